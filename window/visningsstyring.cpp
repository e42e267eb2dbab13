// SPDX-License-Identifier: GPL-3.0-or-later
// The user's choices of what the window shows, as the keys and the panels make them, and the
// painting's inputs.
#include "data/oversettelse.h"
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "window/dialoger.h"
#include "window/statuslinje.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "tekst/tidsdomene.h"
#include "diagram/diagramlag.h"
#include "diagram/tegning.h"
#include "diagram/visningsart.h"

#include <QTimer>

void TMainForm::VelgBaand(int indeks) { Tilstand.VelgBaand(indeks); }

void TMainForm::SlippBaand() { Tilstand.SlippBaand(); }

void TMainForm::SettOmraade(double fra, double til) { Tilstand.SettOmraade(fra, til); }

void TMainForm::OppdaterDiagram() { diagram_->update(); }

void TMainForm::ZoomInn() { Tilstand.ZoomInn(); }

void TMainForm::ZoomUt() { Tilstand.ZoomUt(); }

void TMainForm::VelgDiagramtype(TDiagramtype type) { Tilstand.VelgType(type); }

const TUtforming& TMainForm::Utforming() const { return diagramlag_->Utforming(); }

void TMainForm::DiagramPaint(QPainter& maler, int W, int H)
{
    diagramlag_->Tegn(maler, W, H, Tilstand.Visning(), Tilstand.Diagramdata(Peker));
    // Thousands of curves are painted a slice at a time, the window answering between them.
    if (!diagramlag_->Ferdig())
        QTimer::singleShot(0, diagram_, [d = diagram_] { d->update(); });
    // A screen reader hears of a new view through the description (sent only when it changes);
    // the default view, untitled in the report too, goes unnamed.
    const TVisningsnavn& navn = Visningsnavn(Tilstand.Visning().Type);
    const QString visning = *navn.Tittel ? QStringLiteral(" – ") + QString::fromStdString(Tekst("Visning", navn.Valg)) : QString();
    diagram_->setAccessibleDescription(Overskriftstekst(Tilstand.Visning()) + visning);
}

void TMainForm::SkalaSteg(int steg) { Visningsart(Tilstand.Visning().Type).Skalasteg(*this, steg); }

void TMainForm::SWRSkalasteg(int steg)
{
    VelgSkala(std::clamp(Tilstand.Skala() + steg, 0, static_cast<int>(Skalatopper.size()) - 1));
}

void TMainForm::Ohmsteg(int steg) { Tilstand.SettOhmSteg(Tilstand.Visning().OhmSteg + steg); }

void TMainForm::VelgSkala(int indeks) { Tilstand.VelgSkala(indeks); }

void TMainForm::Tidsvindussteg(int steg)
{
    TTidsoppsett t = Tilstand.Visning().Tid;
    t.Vindu = NesteVindu(t.Vindu, steg);
    Tilstand.SettTidsoppsett(t);
    status_->Sett(tr("Tidsvisningen: vindu %1").arg(Q(Vindusnavn(t.Vindu))));
}

void TMainForm::VelgTidslavpass(bool lavpass)
{
    TTidsoppsett t = Tilstand.Visning().Tid;
    t.Lavpass = lavpass;
    Tilstand.SettTidsoppsett(t);
    status_->Sett(lavpass ? tr("Tidsvisningen: sprangets impedans (lavpass), der sveipet tillater det")
                          : tr("Tidsvisningen: |Γ| (båndpass)"));
}

void TMainForm::VelgAvstandIFot(bool fot)
{
    TTidsoppsett t = Tilstand.Visning().Tid;
    t.Fot = fot;
    Tilstand.SettTidsoppsett(t);
    status_->Sett(fot ? tr("Tidsvisningen: avstand i fot") : tr("Tidsvisningen: avstand i meter"));
}

void TMainForm::SkrivTidsVF()
{
    const TDialoger::TVFSvar svar = dialoger_->SkrivHastighetsfaktor(this, Tilstand.Visning().Tid.VF);
    if (svar.Avbrutt)
        return;
    TTidsoppsett t = Tilstand.Visning().Tid;
    t.VF = svar.VF;
    Tilstand.SettTidsoppsett(t);
    status_->Sett(svar.VF ? tr("Tidsvisningen: hastighetsfaktor %1").arg(Q(FormaterTall(*svar.VF, "0.00#")))
                          : tr("Tidsvisningen: hastighetsfaktoren til hver fils matekabel, ellers 1"));
}

void TMainForm::VisDipper(bool vis) { Tilstand.SettVisDipper(vis); }

void TMainForm::VisBaandbredde(bool vis) { Tilstand.SettVisBaandbredde(vis); }

void TMainForm::FilAvkrysset(int i, bool vis) { Tilstand.SettVis(i, vis); }

void TMainForm::VelgAB(int a, int b)
{
    // The user's own choice ends a choice of the settings still waiting for its file.
    if (a != Tilstand.A())
        oppstart_->GlemVentendeA();
    if (b != Tilstand.B())
        oppstart_->GlemVentendeB();
    const TTilstand::TSamling samlet(Tilstand);
    Tilstand.VelgA(a);
    Tilstand.VelgB(b);
}
