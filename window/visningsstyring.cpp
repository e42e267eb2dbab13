// SPDX-License-Identifier: GPL-3.0-or-later
// The window's side of the diagram view: band and zoom buttons, the scale and the dips, the
// choice of view, and the painting's inputs.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/diagramlag.h"
#include "diagram/tegning.h"
#include "window/rutenett.h"

#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QToolButton>

void TMainForm::TrykkBaandknapp(int tag)
{
    for (int i = HeleHF; i < AntallBaand; ++i)
        BaandKnapper[static_cast<std::size_t>(i + 1)]->setChecked(i == tag);
}

void TMainForm::VelgBaand(int indeks) { Tilstand.VelgBaand(indeks); }

void TMainForm::SlippBaand() { Tilstand.SlippBaand(); }

void TMainForm::SettOmraade(double fra, double til) { Tilstand.SettOmraade(fra, til); }

void TMainForm::OppdaterDiagram() { Diagram->update(); }

void TMainForm::BaandknappKlikk(int tag) { VelgBaand(tag); }

void TMainForm::ZoomInn() { Tilstand.ZoomInn(); }

void TMainForm::ZoomUt() { Tilstand.ZoomUt(); }

void TMainForm::DiagramtypeEndret()
{
    VelgDiagramtype(static_cast<TDiagramtype>(std::clamp(DiagramValg->currentIndex(), 0, static_cast<int>(std::size(Diagramtyper)) - 1)));
}

void TMainForm::VelgDiagramtype(TDiagramtype type) { Tilstand.VelgType(type); }

const TUtforming& TMainForm::Utforming() const { return diagramlag_->Utforming(); }

void TMainForm::DiagramPaint(QPainter& maler, int W, int H)
{
    diagramlag_->Tegn(maler, W, H, Tilstand.Visning(), Tilstand.Diagramdata(Peker));
    // Thousands of curves are painted a slice at a time, the window answering between them.
    if (!diagramlag_->Ferdig())
        QTimer::singleShot(0, Diagram, [d = Diagram] { d->update(); });
    // A screen reader hears of a new view through the description (sent only when it changes).
    const TDiagramtype type = Tilstand.Visning().Type;
    const QString visning = type == TDiagramtype::SWR
                                ? QString()
                                : QStringLiteral(" – ") + QString::fromUtf8(Visningsnavn(type).Valg);
    Diagram->setAccessibleDescription(Overskriftstekst(Tilstand.Visning()) + visning);
}

void TMainForm::SkalaEndret() { VelgSkala(SkalaValg->currentIndex()); }

void TMainForm::SkalaSteg(int steg)
{
    if (Tilstand.Visning().Type == TDiagramtype::Impedans)
        Tilstand.SettOhmSteg(Tilstand.Visning().OhmSteg + steg);
    else
        VelgSkala(std::clamp(Tilstand.Skala() + steg, 0, static_cast<int>(Skalatopper.size()) - 1));
}

void TMainForm::VelgSkala(int indeks) { Tilstand.VelgSkala(indeks); }

void TMainForm::DipperEndret() { VisDipper(VisDipperBoks->isChecked()); }

void TMainForm::VisDipper(bool vis) { Tilstand.SettVisDipper(vis); }
