// SPDX-License-Identifier: GPL-3.0-or-later
// The results table: its texts, how each cell is drawn, and the small handlers that repaint.
#include "window/mainform.h"

#include "window/diagramflate.h"
#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "diagram/tabellstil.h"
#include "diagram/tegning.h"
#include "window/graatekst.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QPainter>
#include <QTreeView>

#include <algorithm>
#include <limits>

namespace {

// Column 0 grows for A's and B's names to this width at most: the bands keep their room.
constexpr int StorsteNavnekolonne = 300;
// A name stands after its colour's square and keeps clear of the cell's right edge.
constexpr int NavnInnrykk = 24;
constexpr int NavnHoyreMarg = 4;

} // namespace

void TMainForm::FyllTabell()
{
    // The texts are asked for as the cells are drawn (see Celletekst); here only the size.
    const int rader = Tabellrader(static_cast<int>(Tilstand.Filer().size()), Tilstand.VisBaandbredde());
    Tabell->SettAntall(Tabellkolonner, rader);
    // The comparison's names are bold and fixed: its column grows to show them whole. So it does
    // for A's and B's bold names, up to a width that leaves the bands room; a longer name gives
    // way in its middle, and its tooltip has it whole.
    QFont fet = font();
    fet.setBold(true);
    const QFontMetrics maal(fet);
    const auto plass = [&](int r, int hoyst) {
        const int behov = std::min(hoyst, maal.horizontalAdvance(Tabell->Celle(0, r)) + 12);
        if (Tabell->Kolonnebredde(0) < behov)
            Tabell->SettKolonnebredde(0, behov);
    };
    const int per = RaderPerFil(Tilstand.VisBaandbredde());
    const int forste = static_cast<int>(Tilstand.Filer().size()) * per + 1;
    for (int r = forste; r < rader; ++r)
        plass(r, std::numeric_limits<int>::max());
    for (const int i : {Tilstand.A(), Tilstand.B()})
        if (Tilstand.ErFil(i))
            plass(i * per + 1, StorsteNavnekolonne);
    Tabell->viewport()->update();
    OppdaterKlipprad();
}

void TMainForm::TabellTegnCelle(QPainter& maler, int k, int r, const QRect& rekt)
{
    const int L = rekt.left();
    const int T = rekt.top();
    const int R = rekt.left() + rekt.width();
    const int B = rekt.top() + rekt.height();
    const TCellesort celle = Cellesort(Tilstand.Filer(), Tilstand.FilA(), Tilstand.FilB(), r, k,
                                       Tilstand.VisBaandbredde());
    const TS1P* fil = celle.Fil >= 0 ? Tilstand.Filer()[celle.Fil].get() : nullptr;
    const QPalette& pal = palette();
    const TTabellfarger farger = Skjermfarger(pal.color(QPalette::Base), pal.color(QPalette::Button),
                                              pal.color(QPalette::Text), Graatekst());
    const TCellestil stil = Cellestil(celle, farger, k >= 1 && k - 1 == Tilstand.Visning().ValgtBaand,
                                      fil && !fil->Valg.Vis);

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
        lerret.SettBorste(Filfarge(fil->Valg.Fargeindeks));
        lerret.Rektangel(L + 4, T + 6, L + 18, B - 6);
        lerret.SettBorstestil(TBorstestil::Klar);
    }
    const bool navn = celle.Art == TCelleart::Filnavn || celle.Art == TCelleart::Radnavn;
    const int x = navn ? L + NavnInnrykk : celle.Art == TCelleart::Hode ? (L + R - lerret.Tekstbredde(tekst)) / 2 : L + 6;
    lerret.Tekst(x, y, celle.Art == TCelleart::Filnavn ? Navnetekst(lerret, tekst, R - NavnHoyreMarg - x) : tekst);
}

bool TMainForm::NavnForkortet(int rad) const
{
    const TCellesort celle = Cellesort(Tilstand.Filer(), Tilstand.FilA(), Tilstand.FilB(), rad, 0,
                                       Tilstand.VisBaandbredde());
    QFont f = font();
    f.setBold(Cellestil(celle, Skjermtoner(), false, false).Fet);
    return QFontMetrics(f).horizontalAdvance(Tabell->Celle(0, rad)) > Tabell->Kolonnebredde(0) - NavnInnrykk - NavnHoyreMarg;
}

// A file's first row as it fits: the name gives way in its middle ("dipol_2…60m"), the letter
// before it and what follows it stay whole; the tooltip has the whole of it.
QString TMainForm::Navnetekst(const TLerret& lerret, const QString& tekst, int bredde) const
{
    if (lerret.Tekstbredde(tekst) <= bredde)
        return tekst;
    const QString hale = Q(Dipphale);
    const qsizetype foran = 3; // "A  ", "B  " or blanks
    if (!tekst.endsWith(hale) || tekst.size() <= foran + hale.size())
        return lerret.ForkortetIMidten(tekst, bredde);
    const QString start = tekst.left(foran);
    const QString navn = tekst.mid(foran, tekst.size() - foran - hale.size());
    const int rom = bredde - lerret.Tekstbredde(start) - lerret.Tekstbredde(hale);
    if (rom < lerret.Tekstbredde(QStringLiteral("MMM…")))
        return lerret.ForkortetIMidten(tekst, bredde);
    return start + lerret.ForkortetIMidten(navn, rom) + hale;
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
    if (k >= 1 && k <= AntallBaand && k - 1 != Tilstand.Visning().ValgtBaand)
        VelgBaand(k - 1);
}

void TMainForm::FilAvkrysset(int i, bool vis) { Tilstand.SettVis(i, vis); }

void TMainForm::ABEndret() { VelgAB(AValg->currentIndex(), BValg->currentIndex()); }

void TMainForm::VelgAB(int a, int b)
{
    if (a != Tilstand.A())
        ventendeA_.clear();
    if (b != Tilstand.B())
        ventendeB_.clear();
    const TTilstand::TSamling samlet(Tilstand);
    Tilstand.VelgA(a);
    Tilstand.VelgB(b);
}

void TMainForm::BaandbreddeEndret() { VisBaandbredde(VisBaandbreddeBoks->isChecked()); }

void TMainForm::VisBaandbredde(bool vis) { Tilstand.SettVisBaandbredde(vis); }

QString TMainForm::Celletips(int kolonne, int rad) const
{
    const int n = static_cast<int>(Tilstand.Filer().size());
    const TRadInfo info = RadTilFil(rad, n, Tilstand.VisBaandbredde());
    if (info.Fil < 0 || info.Fil >= n)
        return {};
    // A file's name the column has shortened: whole, with what was read from it.
    if (kolonne == 0 && info.Art == TRadart::Dipp && NavnForkortet(rad))
        return Q(Filbeskrivelse(*Tilstand.Filer()[info.Fil]));
    if (!Tilstand.VisBaandbredde() || kolonne < 1)
        return {};
    return QString::fromStdString(Resonanstips(*Tilstand.Filer()[info.Fil], kolonne - 1));
}
