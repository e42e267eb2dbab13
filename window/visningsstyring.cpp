// The window's side of the diagram view: band buttons, zoom buttons and the painting's inputs.
#include "window/mainform.h"

#include "data/skrivfil.h"
#include "window/diagramflate.h"
#include "diagram/diagramlag.h"
#include "diagram/tegning.h"
#include "window/dialoger.h"
#include "window/rutenett.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QToolButton>

void TMainForm::TrykkBaandknapp(int tag)
{
    for (int i = HeleHF; i < AntallBaand; ++i)
        BaandKnapper[static_cast<std::size_t>(i + 1)]->setChecked(i == tag);
}

void TMainForm::VelgBaand(int indeks)
{
    VisBaand(Visning, FilListe, indeks);
    if (indeks >= HeleHF)
        TrykkBaandknapp(indeks);
    Tabell->viewport()->update();
    Diagram->update();
}

void TMainForm::SlippBaand()
{
    Visning.ValgtBaand = FrittOmraade;
    TrykkBaandknapp(FrittOmraade); // no button has that tag: all come up
    Tabell->viewport()->update();
}

void TMainForm::SettOmraade(double fra, double til) { ::SettOmraade(Visning, FilListe, fra, til); }

void TMainForm::OppdaterDiagram() { Diagram->update(); }

void TMainForm::BaandknappKlikk(int tag) { VelgBaand(tag); }

void TMainForm::ZoomInn()
{
    SlippBaand();
    ::ZoomInn(Visning, FilListe);
    Diagram->update();
}

void TMainForm::ZoomUt()
{
    SlippBaand();
    ::ZoomUt(Visning, FilListe);
    Diagram->update();
}

TDiagramData TMainForm::Diagramdata(const TPeker& peker) const
{
    return {FilListe, FilA(), FilB(), VisDipperBoks->isChecked(), peker, MedBaandbredde()};
}

void TMainForm::DiagramPaint(QPainter& maler, int W, int H)
{
    diagramlag_->Tegn(maler, W, H, Visning, Diagramdata(Peker));
}

void TMainForm::LagreDiagram()
{
    const QString navn =
        dialoger_->VelgLagring(this, QStringLiteral("Lagre diagrammet som bilde"), SisteMappe,
                               QStringLiteral("PNG-bilde (*.png)"));
    if (navn.isEmpty())
        return;
    TVisning kopi = Visning; // the saved picture must not move the shown plot
    const QImage bilde =
        TegnDiagramBilde(Diagram->width(), Diagram->height(), kopi, Diagramdata({}));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    std::string melding;
    if (!bilde.save(&buffer, "PNG"))
        melding = "Bildet kunne ikke lages";
    else
        SkrivHeleFilen(QFile::encodeName(navn).toStdString(),
                       std::string_view(png.constData(), static_cast<std::size_t>(png.size())),
                       melding);
    if (!melding.empty())
        dialoger_->VisFeil(this, QStringLiteral("Kunne ikke lagre ") +
                                     QDir::toNativeSeparators(navn) + QStringLiteral(":\n") +
                                     QString::fromStdString(melding));
}
