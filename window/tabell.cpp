// The results table: its texts, how each cell is drawn, and the small handlers that repaint.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/lerret.h"
#include "diagram/tegning.h"
#include "window/graatekst.h"
#include "tekst/resultater.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QTreeWidget>

namespace {

const QColor Sammenligning(255, 246, 210);
const QColor ValgtKolonne(232, 240, 252);
const QColor Baandrad(248, 248, 248);
const QColor Skillelinje(200, 200, 200);

} // namespace

void TMainForm::FyllTabell()
{
    const TTabelltekster tekster = ByggTabelltekster(Tilstand.Filer, Tilstand.FilA(), Tilstand.FilB(), Tilstand.VisBaandbredde);
    Tabell->SettAntall(Tabellkolonner, static_cast<int>(tekster.size()));
    for (std::size_t r = 0; r < tekster.size(); ++r)
        for (std::size_t k = 0; k < tekster[r].size(); ++k)
            Tabell->SettCelle(static_cast<int>(k), static_cast<int>(r),
                              QString::fromStdString(tekster[r][k]));
    Tabell->viewport()->update();
}

void TMainForm::TabellTegnCelle(QPainter& maler, int k, int r, const QRect& rekt)
{
    const int n = static_cast<int>(Tilstand.Filer.size());
    const int L = rekt.left();
    const int T = rekt.top();
    const int R = rekt.left() + rekt.width();
    const int B = rekt.top() + rekt.height();
    const bool medBredde = Tilstand.VisBaandbredde;
    const TRadInfo rad = RadTilFil(r, n, medBredde);
    const TS1P* fil = rad.Fil >= 0 && rad.Fil < n ? Tilstand.Filer[rad.Fil].get() : nullptr;
    const bool sammenligning = r > RaderPerFil(medBredde) * n;
    const bool valgtKolonne = k >= 1 && k - 1 == Tilstand.Visning.ValgtBaand;
    const bool dipprad = fil && rad.Art == TRadart::Dipp;
    // The rows under the dip row look alike; the file's last one closes its group with a line.
    const bool baandrad = fil && !dipprad;
    const bool sisteRad = fil && rad.Art == (medBredde ? TRadart::Bredde : TRadart::Baand);
    const QPalette& pal = palette();
    const QColor graaTekst = Graatekst();

    TLerret lerret(maler);
    QColor bakgrunn = pal.color(QPalette::Base);
    if (r == 0)
        bakgrunn = pal.color(QPalette::Button);
    else if (sammenligning)
        bakgrunn = Sammenligning;
    else if (valgtKolonne)
        bakgrunn = ValgtKolonne;
    else if (k == 0)
        bakgrunn = pal.color(QPalette::Button);
    else if (baandrad)
        bakgrunn = Baandrad;
    lerret.SettBorste(bakgrunn);
    lerret.FyllRekt(L, T, R, B);

    if (sisteRad) {
        lerret.SettPensel(Skillelinje);
        lerret.Linje(L, B - 1, R, B - 1);
    }

    const bool erAB = fil && (fil == Tilstand.FilA() || fil == Tilstand.FilB());
    const bool fet = r == 0 || sammenligning || (k == 0 && dipprad && erAB);
    lerret.SettFont(font().family(), font().pointSize(), fet, pal.color(QPalette::Text));
    lerret.SettBorstestil(TBorstestil::Klar);
    const QString tekst = Tabell->Celle(k, r);
    const int y = (T + B - lerret.Teksthoyde(tekst)) / 2;

    if (k == 0 && dipprad) {
        lerret.SettPensel(Qt::black);
        lerret.SettBorste(Filfarge(fil->Fargeindeks));
        lerret.Rektangel(L + 4, T + 6, L + 18, B - 6);
        lerret.SettBorstestil(TBorstestil::Klar);
        if (!fil->Vis)
            lerret.SettFontfarge(graaTekst);
        lerret.Tekst(L + 24, y, tekst);
    } else if (k == 0 && baandrad) {
        lerret.SettFontfarge(graaTekst);
        lerret.Tekst(L + 24, y, tekst);
    } else {
        // A dip outside its band is greyed, and so is the band's width that belongs to it.
        if (UtenforBaandet(Tilstand.Filer, r, k, medBredde)) {
            lerret.SettFontfarge(graaTekst);
            lerret.SettKursiv(true);
        }
        lerret.Tekst(r == 0 ? (L + R - lerret.Tekstbredde(tekst)) / 2 : L + 6, y, tekst);
    }
}

QColor TMainForm::Graatekst() const
{
    const QPalette& pal = palette();
    return LesbarGraa(pal.color(QPalette::Disabled, QPalette::Text),
                      {pal.color(QPalette::Base), pal.color(QPalette::Button),
                       pal.color(QPalette::Window), Sammenligning, ValgtKolonne, Baandrad});
}

void TMainForm::TabellMusOpp(Qt::MouseButton knapp, QPoint p)
{
    if (knapp != Qt::LeftButton)
        return;
    int k = -1;
    int r = -1;
    if (!Tabell->CelleVed(p, k, r))
        return;
    if (k >= 1 && k <= AntallBaand && k - 1 != Tilstand.Visning.ValgtBaand)
        VelgBaand(k - 1);
}

void TMainForm::FilAvkrysset(QTreeWidgetItem* element)
{
    if (Oppdaterer || !element)
        return;
    const int i = FilVisning->indexOfTopLevelItem(element);
    if (i >= 0 && i < static_cast<int>(Tilstand.Filer.size()))
        Tilstand.Filer[i]->Vis = element->checkState(0) == Qt::Checked;
    Tabell->viewport()->update();
    Diagram->update();
}

void TMainForm::ABEndret() { VelgAB(AValg->currentIndex(), BValg->currentIndex()); }

void TMainForm::VelgAB(int a, int b)
{
    Tilstand.VelgA(a);
    Tilstand.VelgB(b);
    AValg->setCurrentIndex(Tilstand.A());
    BValg->setCurrentIndex(Tilstand.B());
    FyllTabell();
    Diagram->update();
}

void TMainForm::BaandbreddeEndret() { VisBaandbredde(VisBaandbreddeBoks->isChecked()); }

void TMainForm::VisBaandbredde(bool vis)
{
    Tilstand.VisBaandbredde = vis;
    VisBaandbreddeBoks->setChecked(vis);
    FyllTabell();
    Diagram->update();
}

QString TMainForm::Celletips(int kolonne, int rad) const
{
    const int n = static_cast<int>(Tilstand.Filer.size());
    const TRadInfo info = RadTilFil(rad, n, Tilstand.VisBaandbredde);
    if (!Tilstand.VisBaandbredde || kolonne < 1 || info.Fil < 0 || info.Fil >= n)
        return {};
    return QString::fromStdString(ResonansTekst(Resonans(*Tilstand.Filer[info.Fil], kolonne - 1)));
}
