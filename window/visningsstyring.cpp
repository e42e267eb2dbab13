// The window's side of the diagram view: band and zoom buttons, the scale and the dips, the
// choice of view, and the painting's inputs.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/diagramlag.h"
#include "diagram/tegning.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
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

void TMainForm::SkalaEndret()
{
    const int i = SkalaValg->currentIndex();
    if (i >= 0 && i < static_cast<int>(Skalatopper.size()))
        Visning.SkalaTopp = Skalatopper[static_cast<std::size_t>(i)];
    Diagram->update();
}

void TMainForm::DipperEndret() { Diagram->update(); }
