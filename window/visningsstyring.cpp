// The window's side of the diagram view: band buttons, zoom buttons and the painting's inputs.
#include "window/mainform.h"

#include "data/skrivfil.h"
#include "window/diagramflate.h"
#include "diagram/diagramlag.h"
#include "diagram/rapport.h"
#include "diagram/tegning.h"
#include "tekst/csv.h"
#include "window/dialoger.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPrinter>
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

void TMainForm::DiagramtypeEndret()
{
    VelgDiagramtype(static_cast<TDiagramtype>(std::clamp(DiagramValg->currentIndex(), 0, 2)));
}

void TMainForm::VelgDiagramtype(TDiagramtype type)
{
    Visning.Type = type;
    DiagramValg->setCurrentIndex(static_cast<int>(type));
    Peker.Drar = false; // a drag begun in one view means nothing in another
    if (Peker.MusOver)
        pekerstyring_->VisMusInfo();
    Diagram->update();
}

TDiagramData TMainForm::Diagramdata(const TPeker& peker) const
{
    return {FilListe, FilA(), FilB(), VisDipperBoks->isChecked(), peker, MedBaandbredde()};
}

void TMainForm::DiagramPaint(QPainter& maler, int W, int H)
{
    diagramlag_->Tegn(maler, W, H, Visning, Diagramdata(Peker));
    // A screen reader hears of a new view through the description (sent only when it changes).
    const QString visning = Visning.Type == TDiagramtype::Impedans ? QStringLiteral(" – Impedans")
                            : Visning.Type == TDiagramtype::Smith  ? QStringLiteral(" – Smith")
                                                                    : QString();
    Diagram->setAccessibleDescription(Overskriftstekst(Visning) + visning);
}

namespace {

const QString PngType = QStringLiteral("PNG-bilde (*.png)");
const QString PdfType = QStringLiteral("PDF-rapport (*.pdf)");
const QString ResultatType = QStringLiteral("CSV, resultater (*.csv)");
const QString PunktType = QStringLiteral("CSV, målepunkter (*.csv)");

} // namespace

TRapport TMainForm::Rapport() const
{
    return {FilListe, FilA(), FilB(), Visning, VisDipperBoks->isChecked(), MedBaandbredde()};
}

void TMainForm::LagreDiagram()
{
    QString type = QStringList{PngType, PdfType, ResultatType, PunktType}.join(QStringLiteral(";;"));
    const QString navn = dialoger_->VelgLagring(this, QStringLiteral("Lagre diagrammet som bilde"),
                                                SisteMappe, type);
    if (navn.isEmpty())
        return;
    std::string innhold;
    std::string melding;
    if (type == PdfType) {
        const QByteArray pdf = RapportSomPDF(Rapport());
        innhold.assign(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    } else if (type == ResultatType) {
        std::vector<std::string> navnene;
        for (const auto& f : FilListe)
            navnene.push_back(f->Filnavn);
        innhold = TabellSomCSV(FilListe, navnene);
    } else if (type == PunktType) {
        innhold = PunktHode;
        for (const auto& f : FilListe)
            PunkterSomCSV(*f, f->Filnavn, innhold, 0, f->Punkter.size());
    } else {
        TVisning kopi = Visning; // the saved picture must not move the shown plot
        const QByteArray png =
            DiagramSomPNG(Diagram->width(), Diagram->height(), kopi, Diagramdata({}));
        if (png.isEmpty())
            melding = "Bildet kunne ikke lages";
        innhold.assign(png.constData(), static_cast<std::size_t>(png.size()));
    }
    if (melding.empty())
        SkrivHeleFilen(QFile::encodeName(navn).toStdString(), innhold, melding);
    if (!melding.empty())
        dialoger_->VisFeil(this, QStringLiteral("Kunne ikke lagre ") +
                                     QDir::toNativeSeparators(navn) + QStringLiteral(":\n") +
                                     QString::fromStdString(melding));
}

void TMainForm::SkrivUt()
{
    QPrinter skriver(QPrinter::ScreenResolution); // laid out in screen pixels, printed as lines
    if (!dialoger_->VelgSkriver(this, skriver))
        return;
    TegnRapport(skriver, Rapport());
}
