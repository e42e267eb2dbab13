// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/lerret.h"
#include "diagram/tegning.h"
#include "support/filer.h"
#include "support/vindu.h"
#include "window/graatekst.h"
#include "window/resultatpanel.h"
#include "tekst/resultater.h"
#include "window/rutenett.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <QScrollBar>

#include <fstream>
#include <set>

namespace {

std::string S(const QString& s) { return s.toStdString(); }

TPunkt P(double f, double swr) { return {f, 50.0 * swr, 0.0, swr}; }

// A dip exactly at f with SWR s: the repeated frequency beside it leaves nothing to refine.
std::unique_ptr<TMaalefil> DippVed(double f, double s)
{
    auto fil = std::make_unique<TMaalefil>();
    fil->Filnavn = "/x/dipp.s1p";
    fil->SettMaalt(Impedanser({P(6.5, 3), P(f, s), P(f, s + 1), P(7.6, 3)}), false);
    return fil;
}

TEST(Tabelltekster, DippBaandOgForskjell)
{
    EXPECT_EQ(DippTekst({}), "–");
    EXPECT_EQ(DippTekst({true, 7.05, 1.23, true}), "7,0500 / 1,23");
    EXPECT_EQ(DippTekst({true, 7.3, 1.45, false}), "(7,3000 / 1,45)");
    EXPECT_EQ(DippTekst({true, 7.1, 1e9, true}), "7,1000 / ∞");
    EXPECT_EQ(BaandTekst({}), "–");
    EXPECT_EQ(BaandTekst({true, 7.1, 1.35, 1.2, 1.8}), "1,35  (1,20–1,80)");
    EXPECT_EQ(BaandTekst({true, 7.1, 99.996, 100, 1e8}), "100,00  (100–∞)");

    struct Tilfelle {
        double fa, sa, fb, sb;
        const char* vent;
    };
    for (const auto& t : {Tilfelle{7.05, 1.23, 7.07, 1.10, "+20 / −0,13"},
                          Tilfelle{7.05, 1.23, 7.05, 1.23, "+0 / +0,00"},
                          Tilfelle{7.05, 1.23, 7.0499, 1.23, "−0 / +0,00"},
                          Tilfelle{7.05, 1.5, 6.95, 1.504, "−100 / +0,00"}}) {
        const auto a = DippVed(t.fa, t.sa);
        const auto b = DippVed(t.fb, t.sb);
        EXPECT_EQ(DippForskjell(Forskjell(*a, *b, *HFPlan(), 2)), t.vent) << t.fb;
    }
    const auto utenDipp = DippVed(20, 2);
    EXPECT_EQ(DippForskjell(Forskjell(*DippVed(7.05, 1.2), *utenDipp, *HFPlan(), 2)), "–");
}

TEST(Tabelltekster, RaderForNullEnOgToFiler)
{
    TFilListe filer;
    auto t = ByggTabelltekster(filer, *HFPlan(), nullptr, nullptr);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0][0], "Fil");
    EXPECT_EQ(t[0][3], "40 m");
    EXPECT_EQ(t[1][0], "");
    EXPECT_EQ(t[2][0], "");

    filer.push_back(DippVed(7.05, 1.2));
    t = ByggTabelltekster(filer, *HFPlan(), filer[0].get(), filer[0].get());
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1][0], "B  dipp:  dipp MHz / SWR"); // A = B: marked B
    EXPECT_EQ(t[2][0], "SWR i båndet: midt (min–maks)");
    EXPECT_EQ(t[1][3], "7,0500 / 1,20");
    EXPECT_EQ(t[3][0], "B − A: velg to filer");
    EXPECT_EQ(t[3][3], "");
    EXPECT_EQ(t[4][0], "");

    filer.push_back(DippVed(7.07, 1.1));
    filer[1]->Filnavn = "/y/annen.s1p";
    t = ByggTabelltekster(filer, *HFPlan(), filer[0].get(), filer[1].get());
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[1][0], "A  dipp:  dipp MHz / SWR");
    EXPECT_EQ(t[3][0], "B  annen:  dipp MHz / SWR");
    EXPECT_EQ(t[5][0], "B − A: dipp kHz / SWR");
    EXPECT_EQ(t[5][3], "+20 / −0,10");
    EXPECT_EQ(t[6][0], "B − A: SWR midt i båndet");
    EXPECT_EQ(t[6][1], "–");
    t = ByggTabelltekster(filer, *HFPlan(), nullptr, filer[1].get());
    EXPECT_EQ(t[1][0], "    dipp:  dipp MHz / SWR");
    EXPECT_EQ(t[5][0], "B − A: velg to filer");
}

struct Tabelltest : ::testing::Test {
    TTestvindu t;
    TMainForm* f = nullptr;

    void SetUp() override { f = &t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p")}); }

    QImage Celle(int k, int r)
    {
        QImage b(118, 22, QImage::Format_RGB32);
        b.fill(Qt::magenta);
        QPainter m(&b);
        Tabell(*f)->VedTegnCelle(m, k, r, QRect(0, 0, 117, 21)); // as the table draws it
        return b;
    }
    QColor Bakgrunn(int k, int r) { return Celle(k, r).pixelColor(2, 2); }
    void Klikk(Qt::MouseButton knapp, int k, int r)
    {
        QTest::mouseClick(Tabell(*f)->viewport(), knapp, {}, Tabell(*f)->Cellerekt(k, r).center());
    }
};

TEST_F(Tabelltest, BakgrunnEtterRegel)
{
    const QPalette& p = f->palette();
    f->VelgBaand(2);
    EXPECT_EQ(Bakgrunn(3, 0), p.color(QPalette::Button));    // header keeps its colour
    EXPECT_EQ(Bakgrunn(3, 5), QColor(255, 246, 210));        // comparison row stays yellow
    EXPECT_EQ(Bakgrunn(3, 1), QColor(232, 240, 252));        // the selected band's column
    EXPECT_EQ(Bakgrunn(0, 1), p.color(QPalette::Button));
    EXPECT_EQ(Bakgrunn(4, 2), QColor(248, 248, 248));
    EXPECT_EQ(Bakgrunn(4, 1), p.color(QPalette::Base));
    EXPECT_EQ(Celle(4, 2).pixelColor(50, 20), QColor(200, 200, 200)); // separator on the last line
    EXPECT_EQ(Celle(4, 1).pixelColor(50, 20), p.color(QPalette::Base));
    EXPECT_EQ(Celle(0, 1).pixelColor(10, 10), Filfarge(0)); // swatch
    ZoomInnKnapp(*f)->click();
    EXPECT_EQ(Bakgrunn(3, 1), p.color(QPalette::Base)); // no column after a zoom
}

bool HarFarge(const QImage& b, const QColor& c)
{
    for (int y = 0; y < b.height(); ++y)
        for (int x = 24; x < b.width(); ++x)
            if (b.pixelColor(x, y) == c)
                return true;
    return false;
}

// The darkest pixel of a cell: its text where the text is the darkest thing drawn.
QColor Morkest(const QImage& b)
{
    QColor m = Qt::white;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 24; x < b.width(); ++x) // right of the swatch in column 0
            if (b.pixelColor(x, y).lightness() < m.lightness())
                m = b.pixelColor(x, y);
    return m;
}

TEST_F(Tabelltest, GraaTekstKanLeses)
{
    SettKryss(*f, 0, false);
    struct Tilfelle {
        const char* hva;
        int k, r;
    };
    const auto sjekk = [&](const Tilfelle& t) {
        const QImage b = Celle(t.k, t.r);
        const QColor bakgrunn = b.pixelColor(2, 2);
        EXPECT_GE(Kontrast(Morkest(b), bakgrunn), 4.5) << t.hva << ": " << S(Morkest(b).name())
                                                        << " på " << S(bakgrunn.name());
    };
    for (const Tilfelle& t : {Tilfelle{"skjult fil", 0, 1}, Tilfelle{"båndrad", 0, 2},
                              Tilfelle{"dipp utenfor båndet", 4, 1}})
        sjekk(t);
    f->VelgBaand(3); // the dip outside its band now in the light-blue column
    sjekk({"dipp utenfor båndet i valgt kolonne", 4, 1});
    EXPECT_GE(Kontrast(ForklaringEtikett(*f)->palette().color(QPalette::WindowText),
                       PanelFor(AValg(*f))->palette().color(QPalette::Window)),
              4.5);
}

TEST_F(Tabelltest, GraaSkjultAFilOgDippUtenforBaandet)
{
    const QColor graa = Graatekst(f->palette());
    const QColor svart = f->palette().color(QPalette::Text);
    EXPECT_TRUE(HarFarge(Celle(0, 1), svart));
    SettKryss(*f, 0, false);
    ASSERT_FALSE(f->Tilstand.Filer()[0]->Valg.Vis);
    ASSERT_EQ(f->Tilstand.FilA(), f->Tilstand.Filer()[0].get());
    EXPECT_TRUE(HarFarge(Celle(0, 1), graa));
    EXPECT_FALSE(HarFarge(Celle(0, 1), svart));

    // The synthetic antenna's 30 m dip lies below the band, in parentheses.
    ASSERT_TRUE(Tabell(*f)->Celle(4, 1).startsWith('(')) << S(Tabell(*f)->Celle(4, 1));
    EXPECT_TRUE(HarFarge(Celle(4, 1), graa));
    EXPECT_FALSE(HarFarge(Celle(4, 1), svart));
    ASSERT_FALSE(Tabell(*f)->Celle(3, 1).startsWith('('));
    EXPECT_TRUE(HarFarge(Celle(3, 1), svart));
}

TEST_F(Tabelltest, KlikkIBaandkolonner)
{
    Klikk(Qt::RightButton, 3, 1);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    Klikk(Qt::LeftButton, 0, 1);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    Klikk(Qt::LeftButton, 3, 5); // a comparison row selects as well
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    EXPECT_TRUE(Baandknapper(*f)[3]->isChecked());
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().FraMHz, 6.58) << "6 % below the band's 7,0 MHz";

    // The selected column again: nothing happens, not even a fresh band window.
    f->SettOmraade(7.0, 7.1);
    Klikk(Qt::LeftButton, 3, 0);
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().FraMHz, 7.0);

    ZoomUtKnapp(*f)->click();
    Klikk(Qt::LeftButton, 3, 2);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().FraMHz, 6.58) << "6 % below the band's 7,0 MHz";
}

TEST_F(Tabelltest, ValgAvABOgAvkrysningUnderOppfylling)
{
    EXPECT_EQ(S(Tabell(*f)->Celle(0, 1)), "A  a:  dipp MHz / SWR");
    EXPECT_EQ(S(Tabell(*f)->Celle(0, 3)), "B  b:  dipp MHz / SWR");
    AValg(*f)->setCurrentIndex(1);
    emit AValg(*f)->activated(1);
    EXPECT_EQ(S(Tabell(*f)->Celle(0, 1)), "    a:  dipp MHz / SWR");
    EXPECT_EQ(S(Tabell(*f)->Celle(0, 3)), "B  b:  dipp MHz / SWR");
    EXPECT_EQ(S(Tabell(*f)->Celle(0, 5)), "B − A: velg to filer");

    // A refill of the list leaves the check marks as they are.
    {
        const TTilstand::TSamling samlet(f->Tilstand);
        f->Tilstand.Flytt(0, 1);
        f->Tilstand.Flytt(1, 0);
    }
    EXPECT_TRUE(f->Tilstand.Filer()[0]->Valg.Vis);
    EXPECT_EQ(Kryss(*f, 0), Qt::Checked);
}

TEST_F(Tabelltest, BaandbreddeRaderTipsOgLagring)
{
    // Ticked with a real click: a third row per file and a third comparison row.
    QTest::mouseClick(VisBaandbreddeBoks(*f), Qt::LeftButton, {},
                      QPoint(8, VisBaandbreddeBoks(*f)->height() / 2));
    ASSERT_TRUE(VisBaandbreddeBoks(*f)->isChecked());
    ASSERT_EQ(Tabell(*f)->Rader(), 3 * 2 + 4);
    EXPECT_EQ(Tabell(*f)->Celle(0, 3), QStringLiteral("SWR ≤ 2 / ≤ 1,5 (kHz), Q"));
    EXPECT_EQ(Tabell(*f)->Celle(3, 3), QStringLiteral("156 / 103  Q 33"));
    // The width cell's tooltip says how its Q was found.
    EXPECT_TRUE(Celletips(*f, 3, 3).contains(QStringLiteral("\nQ ≈ f0 / B = 7,"))) << Celletips(*f, 3, 3).toStdString();
    EXPECT_EQ(Tabell(*f)->Celle(0, 9), QStringLiteral("B − A: båndbredde SWR ≤ 2 (kHz)"));
    QFont fet = f->font();
    fet.setBold(true);
    EXPECT_GE(Tabell(*f)->Kolonnebredde(0),
              QFontMetrics(fet).horizontalAdvance(Tabell(*f)->Celle(0, 9)) + 6) << "shown whole";
    EXPECT_EQ(Tabell(*f)->Celle(3, 9), QStringLiteral("+0")); // two copies of one antenna

    // This antenna's 80 m dip lies outside the band, with no width under SWR 2 (see the test
    // below for one that has a width).
    ASSERT_TRUE(Tabell(*f)->Celle(4, 1).startsWith('('));
    EXPECT_EQ(Tabell(*f)->Celle(4, 3), QStringLiteral("–"));

    // A band cell's tooltip names the resonance; column 0 keeps the table's own.
    EXPECT_EQ(Celletips(*f, 3, 2), QStringLiteral("Resonans (X = 0): ingen i søkevinduet"));
    EXPECT_TRUE(Celletips(*f, 0, 1).isEmpty());
    const QPoint midt = Tabell(*f)->Cellerekt(3, 2).center();
    QHelpEvent hjelp(QEvent::ToolTip, midt, Tabell(*f)->viewport()->mapToGlobal(midt));
    QApplication::sendEvent(Tabell(*f)->viewport(), &hjelp);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Resonans (X = 0): ingen i søkevinduet"));

    // Clicks in a band column of the new rows select the band, as in any row.
    Klikk(Qt::LeftButton, 5, 6);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 4);

    t.Lukk();
    TMainForm& g = t.Start();
    EXPECT_TRUE(VisBaandbreddeBoks(g)->isChecked());
    EXPECT_EQ(Tabell(g)->Rader(), 3 * 2 + 4);
    VisBaandbreddeBoks(g)->click();
    EXPECT_EQ(Tabell(g)->Rader(), 2 * 2 + 3);
    EXPECT_TRUE(Celletips(g, 3, 2).isEmpty());
}

TEST(Tabellnavn, AogBHeleEllerForkortetIMidtenMedTips)
{
    // A's short name whole: column 0 grows for it (it was cut at 230 without "…"); B's long name
    // gives way in its middle at the column's widest, the letter and the row's words whole, and
    // its tooltip has it; C, in plain type, keeps the table's own tooltip.
    TTestvindu t;
    const std::string lang = "en antenne med et svært langt navn fra analysatoren 2024-05-01";
    TMainForm& f = t.Start({t.Antenne("dipol_21.60m.s1p"), t.Antenne(lang + ".s1p"), t.Antenne("c.s1p")});
    f.VelgAB(0, 1);
    QFont fet = f.font();
    fet.setBold(true);
    const QFontMetrics maal(fet);
    EXPECT_GE(Tabell(f)->Kolonnebredde(0) - 28, maal.horizontalAdvance(Tabell(f)->Celle(0, 1)));
    EXPECT_TRUE(Celletips(f, 0, 1).isEmpty());
    EXPECT_EQ(Tabell(f)->Kolonnebredde(0), 300);
    ASSERT_FALSE(Celletips(f, 0, 3).isEmpty()) << "a shortened name has its tooltip";
    EXPECT_TRUE(Celletips(f, 0, 3).contains(QString::fromStdString(lang))) << Celletips(f, 0, 3).toStdString();
    EXPECT_TRUE(Celletips(f, 0, 5).isEmpty());

    QImage bilde(10, 10, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TLerret lerret(maler);
    lerret.SettFont(f.font().family(), f.font().pointSize(), true, Qt::black);
    const int rom = Tabell(f)->Kolonnebredde(0) - 28;
    const QString vist = Navnetekst(lerret, Tabell(f)->Celle(0, 3), rom);
    EXPECT_TRUE(vist.startsWith(QStringLiteral("B  en anten"))) << vist.toStdString();
    EXPECT_TRUE(vist.endsWith(QStringLiteral("-01:  dipp MHz / SWR"))) << vist.toStdString();
    EXPECT_TRUE(vist.contains(QStringLiteral("…"))) << vist.toStdString();
    EXPECT_LE(lerret.Tekstbredde(vist), rom);
    EXPECT_EQ(Navnetekst(lerret, Tabell(f)->Celle(0, 1), rom), Tabell(f)->Celle(0, 1));
}

TEST(Tabellfarger, BreddenTilEnDippUtenforBaandetErGraa)
{
    // A series circuit that resonates at 6.9 MHz, below 40 m but inside its search window: the
    // dip is shown in brackets and grey, and so is its width, which it has.
    TTestvindu t;
    const std::string sti = t.Mappe.Sti("under.s1p").string();
    {
        std::ofstream ut(sti);
        ut << "# MHz S RI R 50\n";
        for (int k = 0; k <= 20; ++k) {
            const double f = 6.6 + 0.04 * k;
            const double r = 55.0 / 50.0, x = 300.0 * (f / 6.9 - 6.9 / f) / 50.0;
            const double n = (r + 1) * (r + 1) + x * x;
            ut << f << " " << (r * r - 1 + x * x) / n << " " << 2 * x / n << "\n";
        }
    }
    TMainForm& f = t.StartMedStier({sti});
    VisBaandbreddeBoks(f)->click();
    ASSERT_TRUE(Tabell(f)->Celle(3, 1).startsWith('(')) << Tabell(f)->Celle(3, 1).toStdString();
    ASSERT_NE(Tabell(f)->Celle(3, 3), QStringLiteral("–"));
    QImage b(118, 22, QImage::Format_RGB32);
    b.fill(Qt::magenta);
    QPainter m(&b);
    Tabell(f)->VedTegnCelle(m, 3, 3, QRect(0, 0, 117, 21)); // as the table draws it
    m.end();
    EXPECT_TRUE(HarFarge(b, Graatekst(f.palette())));
}

} // namespace

namespace {

TEST(Rutenett, TegnerBareRadeneSomSees)
{
    // A table of thousands of files paints the rows in sight, wherever it is scrolled to.
    TRutenett rutenett(nullptr);
    rutenett.SettAntall(10, 3000);
    rutenett.resize(600, 300);
    std::set<int> rader;
    rutenett.VedTegnCelle = [&](QPainter&, int, int r, const QRect&) { rader.insert(r); };
    const int synlige = 300 / rutenett.Radhoyde() + 2;
    for (const int rulle : {0, 1000 * rutenett.Radhoyde() + 7, rutenett.verticalScrollBar()->maximum()}) {
        rutenett.verticalScrollBar()->setValue(rulle);
        rader.clear();
        (void)rutenett.grab();
        ASSERT_FALSE(rader.empty());
        EXPECT_LE(static_cast<int>(rader.size()), synlige + 2) << rulle;
        // Every row that shows is painted: the first below the header and the last in sight.
        const int forste = std::max(1, (rulle + rutenett.Radhoyde()) / rutenett.Radhoyde());
        EXPECT_LE(*std::next(rader.begin()), forste) << rulle; // row 0 is the header
        EXPECT_GE(*rader.rbegin(), std::min(2999, (rulle + rutenett.viewport()->height()) / rutenett.Radhoyde() - 1))
            << rulle;
    }
}

} // namespace
