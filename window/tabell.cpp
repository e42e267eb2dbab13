// SPDX-License-Identifier: GPL-3.0-or-later
// The results table: its texts, how each cell is drawn, and the small handlers that repaint.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/lerret.h"
#include "diagram/tabellstil.h"
#include "diagram/tegning.h"
#include "window/graatekst.h"
#include "tekst/resultater.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QTreeView>

void TMainForm::FyllTabell()
{
    // The texts are asked for as the cells are drawn (see Celletekst); here only the size.
    const int rader = Tabellrader(static_cast<int>(Tilstand.Filer.size()), Tilstand.VisBaandbredde);
    Tabell->SettAntall(Tabellkolonner, rader);
    // The comparison's names are bold and fixed: its column grows to show them whole (a file's
    // long name may be cut, its tooltip has it).
    QFont fet = font();
    fet.setBold(true);
    const QFontMetrics maal(fet);
    const int forste = static_cast<int>(Tilstand.Filer.size()) * RaderPerFil(Tilstand.VisBaandbredde) + 1;
    for (int r = forste; r < rader; ++r) {
        const int behov = maal.horizontalAdvance(Tabell->Celle(0, r)) + 12;
        if (Tabell->Kolonnebredde(0) < behov)
            Tabell->SettKolonnebredde(0, behov);
    }
    Tabell->viewport()->update();
    OppdaterKlipprad();
}

void TMainForm::TabellTegnCelle(QPainter& maler, int k, int r, const QRect& rekt)
{
    const int L = rekt.left();
    const int T = rekt.top();
    const int R = rekt.left() + rekt.width();
    const int B = rekt.top() + rekt.height();
    const TCellesort celle = Cellesort(Tilstand.Filer, Tilstand.FilA(), Tilstand.FilB(), r, k,
                                       Tilstand.VisBaandbredde);
    const TS1P* fil = celle.Fil >= 0 ? Tilstand.Filer[celle.Fil].get() : nullptr;
    const QPalette& pal = palette();
    const TTabellfarger farger = Skjermfarger(pal.color(QPalette::Base), pal.color(QPalette::Button),
                                              pal.color(QPalette::Text), Graatekst());
    const TCellestil stil = Cellestil(celle, farger, k >= 1 && k - 1 == Tilstand.Visning.ValgtBaand,
                                      fil && !fil->Vis);

    TLerret lerret(maler);
    lerret.SettBorste(stil.Bakgrunn);
    lerret.FyllRekt(L, T, R, B);
    if (celle.Sist) {
        lerret.SettPensel(farger.Linje);
        lerret.Linje(L, B - 1, R, B - 1);
    }

    lerret.SettFont(font().family(), font().pointSize(), stil.Fet, stil.Tekst);
    lerret.SettBorstestil(TBorstestil::Klar);
    const QString tekst = Tabell->Celle(k, r);
    const int y = (T + B - lerret.Teksthoyde(tekst)) / 2;
    if (stil.Kursiv)
        lerret.SettKursiv(true);
    if (celle.Art == TCelleart::Filnavn) {
        lerret.SettPensel(Qt::black);
        lerret.SettBorste(Filfarge(fil->Fargeindeks));
        lerret.Rektangel(L + 4, T + 6, L + 18, B - 6);
        lerret.SettBorstestil(TBorstestil::Klar);
    }
    const bool navn = celle.Art == TCelleart::Filnavn || celle.Art == TCelleart::Radnavn;
    const int x = navn ? L + 24 : celle.Art == TCelleart::Hode ? (L + R - lerret.Tekstbredde(tekst)) / 2 : L + 6;
    lerret.Tekst(x, y, tekst);
}

QColor TMainForm::Graatekst() const
{
    const QPalette& pal = palette();
    const TTabellfarger& toner = Skjermtoner();
    return LesbarGraa(pal.color(QPalette::Disabled, QPalette::Text),
                      {pal.color(QPalette::Base), pal.color(QPalette::Button),
                       pal.color(QPalette::Window), toner.Sammenligning, toner.ValgtKolonne,
                       toner.Baandrad});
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

void TMainForm::FilAvkrysset(int i, bool vis)
{
    if (Tilstand.ErFil(i))
        Tilstand.Filer[static_cast<std::size_t>(i)]->Vis = vis;
    Tabell->viewport()->update();
    Diagram->update();
    OppdaterKlipprad();
}

void TMainForm::ABEndret() { VelgAB(AValg->currentIndex(), BValg->currentIndex()); }

void TMainForm::VelgAB(int a, int b)
{
    if (a != Tilstand.A())
        ventendeA_.clear();
    if (b != Tilstand.B())
        ventendeB_.clear();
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
    return QString::fromStdString(Resonanstips(*Tilstand.Filer[info.Fil], kolonne - 1));
}
