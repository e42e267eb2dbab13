// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance view and the Smith chart: the ohm axis, the pixels of R, X and the chart, and
// what the pointer reads out, on circuits whose impedance is known exactly.
#include "data/kilder.h"
#include "diagram/impedanstegning.h"
#include "diagram/smithtegning.h"
#include "diagram/diagramlag.h"
#include "diagram/impedans.h"
#include "tekst/tallformat.h"
#include "diagram/kurve.h"
#include "diagram/lerret.h"
#include "diagram/peker.h"
#include "diagram/smith.h"
#include "diagram/tegning.h"
#include "support/filer.h"

#include <QPainter>

#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <tuple>

#include <gtest/gtest.h>

namespace {

constexpr double F0 = 7.1; // MHz, the series circuit's resonance

// A file of n points fra … til MHz whose impedance at f (MHz) is z(f), against 50 Ω.
std::unique_ptr<TMaalefil> Krets(const std::string& navn, double fra, double til, int n,
                            const std::function<TKompleks(double)>& z, int farge = 0)
{
    auto fil = std::make_unique<TMaalefil>();
    fil->Filnavn = navn;
    fil->Valg.Fargeindeks = farge;
    std::vector<TPunkt> punkter;
    for (int i = 0; i < n; ++i) {
        const double f = fra + (til - fra) * i / (n - 1);
        const TKompleks zf = z(f);
        punkter.push_back({f, zf.Re, zf.Im, SWRFraImpedans(zf.Re, zf.Im, 50.0)});
    }
    fil->SettMaalt(Impedanser(punkter));
    return fil;
}

// The same points said to be against another reference.
void SettReferanse(TMaalefil& fil, double r0) { fil.SettMaalt(Impedanser(Punktene(fil), r0)); }

double Omega(double mhz) { return 2 * std::numbers::pi * mhz * 1e6; }

std::unique_ptr<TMaalefil> Motstand(int farge = 0)
{
    return Krets("motstand", 1, 30, 30, [](double) { return TKompleks{100, 0}; }, farge);
}

std::unique_ptr<TMaalefil> SerieRC(int farge = 0)
{
    constexpr double C = 200e-12;
    return Krets("rc", 1, 30, 59, [](double f) { return TKompleks{50, -1 / (Omega(f) * C)}; },
                 farge);
}

// R 25 Ω, L 2 µH and the C that resonates at F0; sampled every 10 kHz, F0 among the samples.
std::unique_ptr<TMaalefil> SerieRLC(int farge = 0)
{
    constexpr double L = 2e-6;
    return Krets("rlc", 6.5, 7.7, 121,
                 [](double f) {
                     const double c = 1 / (Omega(F0) * Omega(F0) * L);
                     return TKompleks{25, Omega(f) * L - 1 / (Omega(f) * c)};
                 },
                 farge);
}

// The resistor, the RC and the RLC in the first three colours.
TFilListe TreKretser()
{
    TFilListe filer;
    filer.push_back(Motstand(0));
    filer.push_back(SerieRC(1));
    filer.push_back(SerieRLC(2));
    return filer;
}

// The layout of the last painting of Tegn or TeksterI, as the pointer would read it.
TUtforming Sist;
TAkser A(const TVisning& v) { return Akser(v, Sist); }

QImage Tegn(const TVisning& v, const TDiagramData& data, int W = 1300, int H = 560)
{
    return TegnDiagramBilde(W, H, v, data, &Sist);
}

int Fargeavstand(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// Whether a pixel within r of (x, y) has about the colour (smoothed lines blend at their edges).
bool FargeNaer(const QImage& b, double x, double y, QColor farge, int r = 1, int toleranse = 90)
{
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const int px = static_cast<int>(std::lround(x)) + dx;
            const int py = static_cast<int>(std::lround(y)) + dy;
            if (b.valid(px, py) && Fargeavstand(b.pixelColor(px, py), farge) <= toleranse)
                return true;
        }
    return false;
}

bool IkkeHvitNaer(const QImage& b, double x, double y)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (b.pixelColor(int(std::lround(x)) + dx, int(std::lround(y)) + dy) != Qt::white)
                return true;
    return false;
}

struct TTekstopptaker : TLerret {
    using TLerret::TLerret;
    void Tekst(int x, int y, const QString& s) override
    {
        Tekster << s;
        Flater.push_back(QRect(x, y, Tekstbredde(s), Teksthoyde(s)));
        TLerret::Tekst(x, y, s);
    }
    QStringList Tekster;
    std::vector<QRect> Flater; // where each text lies
};

QStringList TeksterI(const TVisning& v, const TDiagramData& data, int W = 1300, int H = 560,
                     std::vector<QRect>* flater = nullptr)
{
    QImage bilde(W, H, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TTekstopptaker l(maler);
    Sist = TegnDiagram(l, W, H, v, data);
    if (flater)
        *flater = l.Flater;
    return l.Tekster;
}

TEST(Ohmakse, RundeStegSomRommerAlt)
{
    struct Tilfelle {
        double Lo, Hi;
        int Hoyde;
        double Fra, Til, Steg;
    };
    const Tilfelle tilfeller[] = {
        {0, 50, 400, 0, 50, 5},             // ten lines of 40 pixels
        {-16, 25, 480, -20, 25, 5},         // zero inside, both edges out to a step
        {40, 60, 400, 0, 60, 10},           // the zero line is always shown
        {-3000, -1000, 200, -3000, 0, 1000}, // only negative reactance
        {0, 0, 400, 0, 1, 0.1},             // nothing but zeros: a small axis
        {0.3, 0.7, 400, 0, 0.7, 0.1},       // below one ohm
        {-7, 9, 0, -10, 10, 10},            // no height: still two steps at least
        {12.5, 12.5, 80, 0, 20, 10},        // a value just on a line
    };
    for (const Tilfelle& t : tilfeller) {
        const TOhmAkse a = VelgOhmAkse(t.Lo, t.Hi, t.Hoyde);
        EXPECT_DOUBLE_EQ(a.Steg, t.Steg) << t.Lo << " … " << t.Hi;
        EXPECT_DOUBLE_EQ(a.Fra, t.Fra) << t.Lo << " … " << t.Hi;
        EXPECT_DOUBLE_EQ(a.Til, t.Til) << t.Lo << " … " << t.Hi;
    }
    // Values at the edge of the doubles still give a finite axis of finite steps.
    const TOhmAkse stor = VelgOhmAkse(-1.7e308, 1.7e308, 400);
    EXPECT_TRUE(std::isfinite(stor.Fra) && std::isfinite(stor.Til) && std::isfinite(stor.Steg));
    EXPECT_LT(stor.Fra, stor.Til);
}

TEST(Ohmakse, OmraadetErDetSomVisesAvViste)
{
    TFilListe filer;
    filer.push_back(SerieRC());
    filer.push_back(Motstand(1));
    TVisning v;
    double lo = 0, hi = 0;
    ASSERT_TRUE(RXOmraade(filer, v, lo, hi));
    EXPECT_NEAR(lo, -1 / (Omega(1) * 200e-12), 1e-9); // the RC at 1 MHz
    EXPECT_EQ(hi, 100); // the resistor
    // Only the view counts, and a hidden file not at all.
    SettOmraade(v, filer, 10.2, 10.4); // between two RC samples: the values at the edges
    ASSERT_TRUE(RXOmraade(filer, v, lo, hi));
    EXPECT_LT(lo, -1 / (Omega(10.2) * 200e-12) + 1);
    EXPECT_GT(lo, -1 / (Omega(10.0) * 200e-12));
    filer[0]->Valg.Vis = false;
    filer[1]->Valg.Vis = false;
    EXPECT_FALSE(RXOmraade(filer, v, lo, hi));
}

TEST(Ohmakse, TilpassetDetSomBetyrOgUtvidetMedStegene)
{
    // Near a parallel resonance one file's X is −1000 Ω: the axis fits the other two, and the
    // reference line and an arrow at the bottom edge show, while Ctrl+Up's steps widen it to all.
    TFilListe filer;
    filer.push_back(Motstand(0));
    filer.push_back(SerieRLC(1));
    filer.push_back(Krets("parallell", 1, 30, 59, [](double) { return TKompleks{60, -1000}; }, 3));
    TVisning v;
    v.Type = TDiagramtype::Impedans;
    VisBaand(v, filer, 2);
    double lo = 0, hi = 0, tlo = 0, thi = 0;
    ASSERT_TRUE(RXOmraade(filer, v, lo, hi));
    ASSERT_TRUE(TilpassetRXOmraade(filer, v, tlo, thi));
    EXPECT_DOUBLE_EQ(lo, -1000);
    EXPECT_GT(tlo, -300);
    EXPECT_GE(thi, 100); // the resistor still shows
    v.OhmSteg = 5; // 32 times as wide
    ASSERT_TRUE(TilpassetRXOmraade(filer, v, tlo, thi));
    EXPECT_LE(tlo, -1000);
    v.OhmSteg = 0;

    const QImage b = Tegn(v, TDiagramData{filer});
    const TAkser a = Akser(v, Sist);
    EXPECT_GT(Sist.Flate<TOhmflate>().Ohm.Fra, -1000);
    // The dashed grey line at 50 Ω, and the arrow of the fourth file's colour at the bottom.
    const int y50 = OhmTilY(a, 50.0);
    int graa = 0;
    for (int x = Sist.Plott.Left; x <= Sist.Plott.Right; ++x)
        graa += Fargeavstand(b.pixelColor(x, y50), QColor(150, 150, 150)) < 10;
    EXPECT_GT(graa, (Sist.Plott.Right - Sist.Plott.Left) / 3);
    bool pil = false;
    for (int x = Sist.Plott.Left; x <= Sist.Plott.Right && !pil; ++x)
        pil = FargeNaer(b, x, Sist.Plott.Bottom - 4, Filfarge(3), 0, 10);
    EXPECT_TRUE(pil);

    // Without a file far out, the axis is what it always was: every curve whole.
    filer.pop_back();
    ASSERT_TRUE(RXOmraade(filer, v, lo, hi));
    ASSERT_TRUE(TilpassetRXOmraade(filer, v, tlo, thi));
    EXPECT_EQ(tlo, lo);
    EXPECT_EQ(thi, hi);
}

TEST(Ohmakse, EnKurveLangtUnnaTrykkerIkkeDeAndre)
{
    // In 20 m B's X lies near −1000 Ω (and its R near 250 Ω), where A and a third file have R and
    // X within ±80 Ω: on one straight axis from −1200 to 400 Ω those four curves shared some
    // 40 pixels. B is chosen, so it stays on the axis; the axis breaks instead.
    const auto dipol = [](const std::string& navn, double f0, double q, int farge) {
        return Krets(navn, 13.0, 15.5, 251, [=](double f) { return TKompleks{50 * (f / f0) * (f / f0), q * (f / f0 - f0 / f)}; },
                     farge);
    };
    TFilListe filer;
    filer.push_back(dipol("a", 14.15, 400, 0));
    filer.push_back(Krets("b", 13.0, 15.5, 251, [](double f) { return TKompleks{250 + 40 * (f - 14), -1000 + 60 * (f - 14)}; }, 1));
    filer.push_back(dipol("c", 14.25, 500, 2));
    TVisning v;
    v.Type = TDiagramtype::Impedans;
    VisBaand(v, filer, 4);
    for (const auto& [W, H] : {std::pair{1300, 560}, std::pair{900, 325}}) {
        SCOPED_TRACE(W);
        const QImage b = Tegn(v, TDiagramData{filer, filer[0].get(), filer[1].get()}, W, H);
        const TAkser a = A(v);
        const int hoyde = Sist.Plott.Bottom - Sist.Plott.Top;
        ASSERT_GE(Sist.Flate<TOhmflate>().Ohm.AntallDeler, 2);
        // Each curve's rows from its lowest to its highest value in view, and none in a gap.
        for (const auto& fil : filer)
            for (const bool reaktans : {false, true}) {
                double lav = 1e300, hoy = -1e300;
                for (const TPunkt& p : Punktene(*fil))
                    if (p.FrekvMHz >= v.FraMHz && p.FrekvMHz <= v.TilMHz) {
                        const double ohm = reaktans ? p.X : p.R;
                        lav = std::min(lav, ohm);
                        hoy = std::max(hoy, ohm);
                        const int y = OhmTilY(a, ohm);
                        bool iEnDel = false;
                        for (int i = 0; i < Sist.Flate<TOhmflate>().Ohm.AntallDeler; ++i)
                            iEnDel = iEnDel || (y <= OhmTilY(a, Sist.Flate<TOhmflate>().Ohm.Deler[i].Fra) && y >= OhmTilY(a, Sist.Flate<TOhmflate>().Ohm.Deler[i].Til));
                        ASSERT_TRUE(iEnDel) << fil->Filnavn << (reaktans ? " X " : " R ") << ohm;
                    }
                const int piksler = OhmTilY(a, lav) - OhmTilY(a, hoy);
                SCOPED_TRACE(fil->Filnavn + (reaktans ? " X" : " R"));
                // Every curve that is not nearly flat has an eighth of the height; A's and the
                // third file's X, some 140 Ω each, a quarter.
                EXPECT_TRUE(hoy - lav < 50 || piksler >= hoyde / 8) << piksler << " of " << hoyde;
                EXPECT_TRUE(!reaktans || fil->Filnavn == "b" || piksler >= hoyde / 4) << piksler << " of " << hoyde;
            }
        // The values come back from the rows, and each part is labelled by its own lines.
        for (const double ohm : {-1000.0, -50.0, 0.0, 40.0, 260.0})
            EXPECT_NEAR(YTilOhm(a, OhmTilY(a, ohm)), ohm, 3 * (Sist.Flate<TOhmflate>().Ohm.Til - Sist.Flate<TOhmflate>().Ohm.Fra) / hoyde) << ohm;
        const QStringList t = TeksterI(v, TDiagramData{filer, filer[0].get(), filer[1].get()}, W, H);
        for (const char* s : {"−1000", "0"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
        // The gap is white across the plot, the curves' colours nowhere in it.
        const int gapp = (OhmTilY(a, Sist.Flate<TOhmflate>().Ohm.Deler[0].Til) + OhmTilY(a, Sist.Flate<TOhmflate>().Ohm.Deler[1].Fra)) / 2;
        int hvite = 0;
        for (int x = Sist.Plott.Left; x <= Sist.Plott.Right; ++x)
            hvite += b.pixelColor(x, gapp) == Qt::white;
        EXPECT_GT(hvite, (Sist.Plott.Right - Sist.Plott.Left) * 2 / 3);
    }

    // Widened or narrowed by the user, the axis is one straight axis again.
    v.OhmSteg = 1;
    Tegn(v, TDiagramData{filer, filer[0].get(), filer[1].get()});
    EXPECT_EQ(Sist.Flate<TOhmflate>().Ohm.AntallDeler, 0);
}

TEST(Ohmakse, DeltAkseErAlltidIOrden)
{
    // Stretches close and far, tiny and huge, at the ends of the doubles: a broken axis's parts
    // follow each other with a gap between, and the rows fall as the ohms rise, everywhere.
    const std::vector<std::vector<TOhmstrekk>> tilfeller = {
        {{-1050, -930, 1}, {-80, 65, 4}, {215, 300, 1}},
        {{0, 1, 1}, {3, 4, 1}, {1e6, 1e6 + 1, 1}},        // a wide total, gaps small beside it
        {{-1e300, -9e299, 1}, {0, 50, 2}, {9e299, 1e300, 1}},
        {{100, 100, 1}, {5000, 5000, 1}},                  // two flat lines: no need to break
        {{-20, 20, 2}, {1000, 1400, 1}, {9000, 9100, 1}, {20000, 20001, 1}, {90000, 90400, 2}},
    };
    for (const auto& strekk : tilfeller) {
        SCOPED_TRACE(strekk.front().Lo);
        for (const int hoyde : {470, 220, 60}) {
            const TOhmAkse o = VelgDeltOhmAkse(strekk, strekk.front().Lo, strekk.back().Hi, hoyde, 19);
            for (int i = 1; i < o.AntallDeler; ++i) {
                EXPECT_LT(o.Deler[i - 1].Til, o.Deler[i].Fra);
                EXPECT_LT(o.Deler[i - 1].Slutt, o.Deler[i].Start);
            }
            TAkser a;
            a.PlottRekt = {56, 30, 1282, 30 + hoyde};
            a.Ohm = o;
            double forrige = OhmTilPiksel(a, strekk.front().Lo);
            for (int k = 1; k <= 400; ++k) {
                const double ohm = strekk.front().Lo + (strekk.back().Hi / 400 - strekk.front().Lo / 400) * k;
                const double y = OhmTilPiksel(a, ohm);
                ASSERT_TRUE(std::isfinite(y)) << ohm;
                ASSERT_LE(y, forrige) << ohm;
                forrige = y;
            }
        }
    }
    // Two flat lines far apart press nothing: one straight axis.
    EXPECT_EQ(VelgDeltOhmAkse(tilfeller[3], 100, 5000, 470, 19).AntallDeler, 0);
    EXPECT_EQ(VelgDeltOhmAkse(tilfeller[0], -1050, 300, 470, 19).AntallDeler, 3);
}

TEST(Impedansvisning, RHeltrukketXStipletIFilfargen)
{
    TFilListe filer;
    filer.push_back(SerieRLC());
    TVisning v;
    v.Type = TDiagramtype::Impedans;
    SettOmraade(v, filer, 6.5, 7.7);
    const TDiagramData data{filer};
    const QImage b = Tegn(v, data);
    const QColor farge = Filfarge(0);
    EXPECT_DOUBLE_EQ(Sist.Flate<TOhmflate>().Ohm.Fra, -20);
    EXPECT_DOUBLE_EQ(Sist.Flate<TOhmflate>().Ohm.Til, 25);

    for (const double f : {6.6, 6.9, 7.1, 7.3, 7.6}) {
        const int x = FrekvensTilX(A(v), f);
        EXPECT_EQ(b.pixelColor(x, OhmTilY(A(v), 25)), farge) << "R ved " << f;
    }
    // X is drawn in dashes of six columns and gaps of four, counted from x = 0.
    int streker = 0, hull = 0;
    for (int x = FrekvensTilX(A(v), 6.55); x < FrekvensTilX(A(v), 6.95); ++x) {
        double r = 0, xo = 0;
        ASSERT_TRUE(ImpedansVed(*filer[0], XTilFrekvens(A(v), x), r, xo));
        const bool farget = FargeNaer(b, x, OhmTilY(A(v), xo), farge, 0, 0) ||
                            FargeNaer(b, x, OhmTilY(A(v), xo) + 1, farge, 0, 0);
        if (x % 10 == 8) {
            EXPECT_FALSE(farget) << "hull ved x " << x;
            ++hull;
        } else if (x % 10 <= 4) {
            EXPECT_TRUE(farget) << "strek ved x " << x;
            ++streker;
        }
    }
    EXPECT_GT(hull, 5);
    EXPECT_GT(streker, 20);
    // The zero line crosses the plot.
    EXPECT_EQ(b.pixelColor(Sist.Plott.Left + 3, OhmTilY(A(v), 0)), QColor(150, 150, 150));

    const QStringList t = TeksterI(v, data);
    for (const char* s : {"R, X (Ω)", "R heltrukket, X stiplet", "−20", "25", "0"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
}

TEST(Impedansvisning, EnormeVerdierGirKorteEtiketter)
{
    // R near the largest double: the axis labels stay short, so the plot keeps its width.
    TFilListe filer;
    filer.push_back(Krets("enorm", 1, 30, 30, [](double f) { return TKompleks{f * 1e306, -1e300}; }));
    TVisning v;
    v.Type = TDiagramtype::Impedans;
    const QStringList t = TeksterI(v, TDiagramData{filer});
    EXPECT_TRUE(t.contains(QStringLiteral("0")));
    EXPECT_LT(Sist.Plott.Left, 120);
    for (const QString& s : t)
        EXPECT_LT(s.size(), 140) << s.toStdString();
}

TEST(Impedansvisning, StoreVerdierMedKOgM)
{
    // An open stub: tens of kilohms on the axis read as k, millions as M.
    for (const auto& [topp, etiketter] :
         {std::pair{35e3, QStringList{"0", "5000", "10 k", "20 k", "30 k", "35 k"}},
          std::pair{2.5e6, QStringList{"0", "250 k", "1,00 M", "2,50 M"}}}) {
        TFilListe filer;
        filer.push_back(Krets("stor", 1, 30, 30, [&](double f) { return TKompleks{topp * f / 30, 0}; }));
        TVisning v;
        v.Type = TDiagramtype::Impedans;
        const QStringList t = TeksterI(v, TDiagramData{filer});
        for (const QString& e : etiketter)
            EXPECT_TRUE(t.contains(e)) << topp << " " << e.toStdString() << "\n"
                                       << t.join('|').toStdString();
        EXPECT_FALSE(t.contains(QStringLiteral("10000"))) << topp;
    }
}

TEST(Impedansvisning, RedusertKurveGirSammePiksler)
{
    MidlertidigMappe mappe;
    const auto fil = SyntetiskFil(mappe, "stor.s1p", 100000);
    ASSERT_TRUE(fil);
    TFilListe filer;
    for (const auto& [fra, til] : {std::pair{1.0, 30.0}, std::pair{6.9, 7.4}}) {
        TVisning visning;
        visning.FraMHz = fra;
        visning.TilMHz = til;
        double lo = 0, hi = 0;
        TFilListe en;
        en.push_back(std::make_unique<TMaalefil>(*fil));
        ASSERT_TRUE(RXOmraade(en, visning, lo, hi));
        TAkser v{fra, til, 10.0, {56, 30, 1282, 500}, VelgOhmAkse(lo, hi, 470)};
        for (const TOhmverdi verdi : {TOhmverdi::R, TOhmverdi::X})
            for (const TPenselstil stil : {TPenselstil::Hel, TPenselstil::Stiplet}) {
                const auto tegn = [&](const QPolygon& kurve) {
                    QImage b(1300, 560, QImage::Format_RGB32);
                    b.fill(Qt::white);
                    QPainter maler(&b);
                    TLerret lerret(maler);
                    lerret.Klipp(56, 30, 1283, 501);
                    lerret.SettPensel(Qt::red, 2, stil);
                    lerret.Polylinje(kurve);
                    return b;
                };
                const QPolygon redusert = ByggKurve(*fil, v, verdi);
                ASSERT_LE(redusert.size(), 4 * (1282 - 56 + 1) + 8);
                EXPECT_TRUE(tegn(redusert) == tegn(ByggFullKurve(*fil, v, verdi)))
                    << fra << "–" << til;
            }
    }
}

TEST(Smithdiagram, FrekvensmerkerPaaSporet)
{
    // Start and end of the trace in view, and the selected band's edges, marked and named; a
    // resistor (one impedance throughout, a spot) gets none.
    TFilListe filer = TreKretser();
    TVisning v;
    v.Type = TDiagramtype::Smith;
    filer[0]->Valg.Vis = false;
    filer[2]->Valg.Vis = false;
    const QStringList hele = TeksterI(v, TDiagramData{filer});
    EXPECT_TRUE(hele.contains(QString::fromStdString(FormaterTall(filer[1]->ForsteMHz(), "0.###") + " MHz")))
        << hele.join('|').toStdString();
    EXPECT_TRUE(hele.contains(QString::fromStdString(FormaterTall(filer[1]->SisteMHz(), "0.###") + " MHz")));
    VisBaand(v, filer, 2);
    const QStringList baand = TeksterI(v, TDiagramData{filer});
    EXPECT_TRUE(baand.contains(QStringLiteral("7 MHz"))) << baand.join('|').toStdString();
    EXPECT_TRUE(baand.contains(QStringLiteral("7,2 MHz")));
    filer[1]->Valg.Vis = false;
    filer[0]->Valg.Vis = true;
    const QStringList motstand = TeksterI(v, TDiagramData{filer});
    EXPECT_FALSE(motstand.filter(QStringLiteral(" MHz")).contains(QStringLiteral("7 MHz")));
}

TEST(Smithdiagram, FrekvensetiketterInnenforOgHverForSeg)
{
    // A and B nearly lossless, their traces on the rim, twenty kilohertz apart, B's a hair
    // farther round: their squares lie in pairs, and at the rim a label beside its square runs
    // off the chart. Every frequency label is inside the chart's square, on none of the others
    // and on none of the scale's labels; most of them are still shown.
    const auto nesten = [](double forskyvning) {
        return [forskyvning](double f) {
            const double l = 1e-6, c = 1 / (Omega(14.2 + forskyvning) * Omega(14.2 + forskyvning) * l);
            return TKompleks{0.5, Omega(f) * l - 1 / (Omega(f) * c)};
        };
    };
    TFilListe filer;
    filer.push_back(Krets("a", 13.5, 14.9, 141, nesten(0.0), 0));
    filer.push_back(Krets("b", 13.5, 14.9, 141, nesten(0.02), 1));
    const TDiagramData data{filer, filer[0].get(), filer[1].get()};
    const QStringList skala = {QStringLiteral("0,2"), QStringLiteral("0,5"), QStringLiteral("1"),
                               QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("SWR 10")};
    struct Tilfelle {
        int W, H, Baand; // the band's index, −1 for the whole range
        std::size_t Minst; // of the 4 or 8 labels, how many at least find room
    };
    for (const Tilfelle t : {Tilfelle{1300, 560, -1, 4}, Tilfelle{1300, 560, 4, 7}, Tilfelle{900, 215, 4, 4},
                             Tilfelle{640, 160, 4, 2}}) {
        SCOPED_TRACE(std::to_string(t.W) + "x" + std::to_string(t.H) + " " + std::to_string(t.Baand));
        TVisning v;
        v.Type = TDiagramtype::Smith;
        if (t.Baand >= 0)
            VisBaand(v, filer, t.Baand);
        std::vector<QRect> flater;
        const QStringList tekster = TeksterI(v, data, t.W, t.H, &flater);
        const TRekt o = Smithomraade(SmithFlate(Sist.Plott), Sist.Plott);
        const QRect innenfor(QPoint(o.Left, o.Top), QPoint(o.Right, o.Bottom));
        std::vector<QRect> etiketter, andre;
        for (qsizetype i = 0; i < tekster.size(); ++i) {
            if (tekster[i].endsWith(QStringLiteral(" MHz")))
                etiketter.push_back(flater[static_cast<std::size_t>(i)]);
            else if (skala.contains(tekster[i]) || tekster[i].contains(QLatin1Char('j')))
                andre.push_back(flater[static_cast<std::size_t>(i)]);
        }
        EXPECT_GE(etiketter.size(), t.Minst);
        for (std::size_t i = 0; i < etiketter.size(); ++i) {
            const QRect& e = etiketter[i];
            EXPECT_TRUE(innenfor.contains(e)) << e.x() << "," << e.y();
            for (std::size_t k = i + 1; k < etiketter.size(); ++k)
                EXPECT_FALSE(e.intersects(etiketter[k])) << e.x() << "," << e.y();
            for (const QRect& a : andre)
                EXPECT_FALSE(e.intersects(a)) << e.x() << "," << e.y() << " " << a.x() << "," << a.y();
        }
    }
}

TEST(Smithdiagram, SirklerOgKurverDerImpedansenSierDe)
{
    TFilListe filer = TreKretser();
    TVisning v;
    v.Type = TDiagramtype::Smith;
    const TDiagramData data{filer};
    const QImage b = Tegn(v, data);
    const TSmithflate s = SmithFlate(Sist.Plott);
    const auto x = [&](TKompleks g) { return GammaTilX(s, g); };
    const auto y = [&](TKompleks g) { return GammaTilY(s, g); };

    // The circles: the edge, r = 1 at its top, the arcs x = ±1 through z = 1 ± j.
    for (const TKompleks g : {TKompleks{0, 1}, TKompleks{0, -1}, TKompleks{-1, 0},
                              TKompleks{0.5, 0.5}, TKompleks{0.2, 0.4}, TKompleks{0.2, -0.4}})
        EXPECT_TRUE(IkkeHvitNaer(b, x(g), y(g))) << g.Re << " " << g.Im;
    // The SWR 10 circle, dashed: much of it drawn, not all (the grid's grey is lighter).
    int tegnet = 0;
    const double gs = 9.0 / 11.0;
    for (int i = 0; i < 144; ++i) {
        const double a = i * std::numbers::pi / 72 + 0.01;
        tegnet += FargeNaer(b, x({gs * std::cos(a), gs * std::sin(a)}),
                            y({gs * std::cos(a), gs * std::sin(a)}), QColor(110, 110, 110), 1, 150);
    }
    EXPECT_GT(tegnet, 50);
    EXPECT_LT(tegnet, 140);

    // A resistor is one spot; the RC lies in the lower half at its own Γ; the series circuit
    // crosses the real axis at its resonance, where Z = 25 Ω.
    const TKompleks motstand = Refleksjon(100, 0, 50);
    EXPECT_NEAR(motstand.Re, 1.0 / 3, 1e-15);
    EXPECT_TRUE(FargeNaer(b, x(motstand), y(motstand), Filfarge(0), 1));
    EXPECT_FALSE(FargeNaer(b, x(motstand), y(motstand) - 5, Filfarge(0), 1));
    for (const double f : {3.0, 7.0, 14.0}) {
        const TKompleks g = Refleksjon(50, -1 / (Omega(f) * 200e-12), 50);
        EXPECT_GT(y(g), s.Cy);
        EXPECT_TRUE(FargeNaer(b, x(g), y(g), Filfarge(1))) << f;
    }
    TVisning rundt = v;
    SettOmraade(rundt, filer, 6.5, 7.7);
    filer[0]->Valg.Vis = false; // the resistor's spot lies where the resonance does
    const QImage c = Tegn(rundt, data);
    const TKompleks res = Refleksjon(25, 0, 50);
    EXPECT_TRUE(FargeNaer(c, x(res), s.Cy, Filfarge(2)));
    // Nowhere else on the axis; above F0 above it.
    EXPECT_FALSE(FargeNaer(c, s.Cx, s.Cy, Filfarge(2), 2));
    EXPECT_FALSE(FargeNaer(c, x(Refleksjon(10, 0, 50)), s.Cy, Filfarge(2), 2));
    const TKompleks over = Refleksjon(25, Omega(7.6) * 2e-6 - Omega(F0) * Omega(F0) * 2e-6 / Omega(7.6), 50);
    EXPECT_LT(y(over), s.Cy - 5);
    EXPECT_TRUE(FargeNaer(c, x(over), y(over), Filfarge(2)));

    // With "40 m" chosen the resonance (X = 0, R = 25 Ω) is a square on the axis, black-edged.
    VisBaand(rundt, filer, 2);
    const QImage d = Tegn(rundt, data);
    const int rx = static_cast<int>(std::lround(x(res)));
    const int ry = static_cast<int>(std::lround(s.Cy));
    EXPECT_EQ(d.pixelColor(rx - 4, ry - 4), QColor(Qt::black));
    EXPECT_EQ(d.pixelColor(rx + 4, ry + 4), QColor(Qt::black));
    EXPECT_EQ(d.pixelColor(rx + 2, ry - 2), Filfarge(2));
}

TEST(Smithdiagram, AktivKretsUtenforDiagrammet)
{
    // Negative resistance, through Z = −50 Ω where Γ has no bound: the chart still paints, and
    // the curve inside the plot keeps to where its points are.
    TFilListe filer;
    filer.push_back(Krets("aktiv", 1, 30, 59, [](double f) {
        return TKompleks{-50, (f - 15) * 1e-12};
    }));
    filer.push_back(Krets("utenfor", 1, 30, 59, [](double f) { return TKompleks{-20, f}; }, 1));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    const QImage b = Tegn(v, TDiagramData{filer});
    const TSmithflate s = SmithFlate(Sist.Plott);
    EXPECT_FALSE(FargeNaer(b, s.Cx, s.Cy, Filfarge(0), 3));
    // With the pointer at the chart's centre each file's nearest point gets its ring: something
    // is drawn, and all of it inside the chart's square.
    TPeker p{true, static_cast<int>(s.Cx), static_cast<int>(s.Cy)};
    const QImage medPeker = Tegn(v, TDiagramData{filer, nullptr, nullptr, true, p});
    const TRekt omraade = Smithomraade(s, Sist.Plott);
    int ulike = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (medPeker.pixel(x, y) != b.pixel(x, y)) {
                ++ulike;
                EXPECT_TRUE(x >= omraade.Left - 8 && x <= omraade.Right + 8 &&
                            y >= omraade.Top - 8 && y <= omraade.Bottom + 8)
                    << x << "," << y;
            }
    EXPECT_GT(ulike, 0);
}

TEST(Smithdiagram, SporetSlutterDerKartetsMargSlutter)
{
    // Reflections of 300 dB (|Γ| = 1e15) between ones of −300 dB: each segment runs from the
    // centre out of the chart, and ends where the margin round the chart does, in every
    // direction, not in the corners of its square.
    TFilListe filer;
    filer.push_back(LesFra("/x/db.s1p", {"# MHz S DB", "1 -300 0", "5 300 45", "7 -300 0", "10 300 135",
                                         "12 -300 0", "20 300 -45", "25 -300 0", "30 300 -135"}));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    const QImage b = Tegn(v, TDiagramData{filer});
    const TSmithflate s = SmithFlate(Sist.Plott);
    const double ytre = s.Radius + SmithMarg;
    for (const double grader : {45.0, 135.0, -45.0, -135.0}) {
        SCOPED_TRACE(grader);
        const double ux = std::cos(grader * std::numbers::pi / 180), uy = -std::sin(grader * std::numbers::pi / 180);
        EXPECT_TRUE(FargeNaer(b, s.Cx + ux * (ytre - 4), s.Cy + uy * (ytre - 4), Filfarge(0), 2));
        for (const double ut : {4.0, 12.0, 20.0})
            EXPECT_FALSE(FargeNaer(b, s.Cx + ux * (ytre + ut), s.Cy + uy * (ytre + ut), Filfarge(0), 1)) << ut;
    }
}

TEST(Smithdiagram, MinusTrehundreDesibelLiggerISentrum)
{
    // −300 dB is |Γ| = 1e-15, the chart's centre; −10000 dB underflows to 0, the centre too;
    // an angle of 1e200 degrees is some angle of a point at the centre. Between them points of
    // 0 dB lie on the rim at 45°, 135°, −45° and −135°: each segment runs from the centre to the
    // rim and no farther, at every size. A second file keeps the frequencies' labels away.
    TFilListe filer;
    filer.push_back(LesFra("/x/db.s1p", {"# MHz S DB", "1 -300 0", "5 0 45", "7 -300 90", "10 0 135",
                                         "12 -10000 0", "20 0 -45", "25 -300 1e200", "30 0 -135"}));
    filer.push_back(LesFra("/x/r.s1p", {"# MHz S RI", "1 -0.5 0", "15 -0.5 0", "30 -0.5 0"}));
    ASSERT_TRUE(filer[0] && filer[1]);
    filer[1]->Valg.Fargeindeks = 1;
    TVisning v;
    v.Type = TDiagramtype::Smith;
    for (const QSize storrelse : {QSize(1300, 560), QSize(900, 400), QSize(420, 260)}) {
        SCOPED_TRACE(storrelse.width());
        const QImage b = Tegn(v, TDiagramData{filer, nullptr, nullptr, false, {}}, storrelse.width(),
                              storrelse.height());
        const TSmithflate s = SmithFlate(Sist.Plott);
        // Each segment from the edge of the first point's square at the centre to the rim.
        for (const double grader : {45.0, 135.0, -45.0, -135.0}) {
            SCOPED_TRACE(grader);
            const double ux = std::cos(grader * std::numbers::pi / 180), uy = -std::sin(grader * std::numbers::pi / 180);
            for (const double r : {6.0, s.Radius * 0.5, s.Radius - 3})
                EXPECT_TRUE(FargeNaer(b, s.Cx + ux * r, s.Cy + uy * r, Filfarge(0), 1)) << r;
        }
        // Nothing of the trace beyond the rim (its line is 2 px wide, smoothed), but for the last
        // point's square there.
        const double sisteX = s.Cx - s.Radius * std::numbers::sqrt2 / 2, sisteY = s.Cy + s.Radius * std::numbers::sqrt2 / 2;
        int utenfor = 0;
        for (int y = 0; y < b.height(); ++y)
            for (int x = 0; x < b.width(); ++x)
                if (std::hypot(x + 0.5 - s.Cx, y + 0.5 - s.Cy) > s.Radius + 3 && x > Sist.Plott.Left + 60 &&
                    std::max(std::abs(x - sisteX), std::abs(y - sisteY)) > 6 &&
                    Fargeavstand(b.pixelColor(x, y), Filfarge(0)) <= 90)
                    ++utenfor;
        EXPECT_EQ(utenfor, 0);
    }
}

TEST(Smithdiagram, StoyFyllerKartetOgHolderSegUnnaForklaringen)
{
    // A sweep whose every point is a chord across the chart, with some points far outside it:
    // each point inside is drawn, and nothing of the curve reaches left of the chart's square,
    // where the legend is.
    std::mt19937 tilfeldig(5);
    std::uniform_real_distribution<double> r(0.0, 0.95), vinkel(-std::numbers::pi, std::numbers::pi);
    std::vector<TKompleks> gamma;
    for (int i = 0; i < 30000; ++i) {
        const double a = i % 100 == 0 ? 50.0 : r(tilfeldig), b = vinkel(tilfeldig);
        gamma.push_back({a * std::cos(b), a * std::sin(b)});
    }
    int k = 0;
    TFilListe filer;
    filer.push_back(Krets("stoy", 1, 30, static_cast<int>(gamma.size()), [&](double) {
        const TKompleks g = gamma[static_cast<std::size_t>(k++)];
        const double n = (1 - g.Re) * (1 - g.Re) + g.Im * g.Im; // Z = 50 (1 + Γ) / (1 − Γ)
        return TKompleks{50 * (1 - g.Re * g.Re - g.Im * g.Im) / n, 50 * 2 * g.Im / n};
    }));
    // And a smooth curve that leaves the chart far: drawn as a line, clipped the same way.
    filer.push_back(Krets("aktiv", 1, 30, 60, [](double f) {
        const TKompleks g = {3 * std::cos(f), 3 * std::sin(f)};
        const double n = (1 - g.Re) * (1 - g.Re) + g.Im * g.Im;
        return TKompleks{50 * (1 - g.Re * g.Re - g.Im * g.Im) / n, 50 * 2 * g.Im / n};
    }, 1));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    const QImage b = Tegn(v, TDiagramData{filer, nullptr, nullptr, false, {}});
    const TSmithflate s = SmithFlate(Sist.Plott);
    const TRekt omraade = Smithomraade(s, Sist.Plott);
    // The resistances' labels on the real axis lie over the traces, on white, to stay readable.
    const auto underEtikett = [&](double x, double y) {
        for (const double r : {0.2, 0.5, 1.0, 2.0, 5.0}) {
            const double lx = GammaTilX(s, {(r - 1) / (r + 1), 0.0});
            if (x >= lx && x <= lx + 32 && y >= s.Cy - 18 && y <= s.Cy + 1)
                return true;
        }
        return false;
    };
    for (std::size_t i = 1; i < gamma.size(); i += 97) {
        const double x = GammaTilX(s, gamma[i]), y = GammaTilY(s, gamma[i]);
        if (Absverdi(gamma[i]) < 1.0 && !underEtikett(x, y)) {
            EXPECT_TRUE(FargeNaer(b, x, y, Filfarge(0))) << i;
        }
    }
    for (int y = Sist.Plott.Top + 60; y < b.height(); ++y)
        for (int x = 0; x < omraade.Left; ++x)
            for (const int farge : {0, 1})
                ASSERT_GT(Fargeavstand(b.pixelColor(x, y), Filfarge(farge)), 90) << x << "," << y;
}

TEST(Smithdiagram, BlokkeneGirSammeSvarSomHverPunkt)
{
    // The block summaries (whole blocks, and their quarters) pass points over only where a walk
    // of every point would not have used them: the same pixels, the same nearest points. The
    // second file is active, its reflection far beyond the chart round Z = −50 Ω, where points are
    // drawn on their own ray.
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(SyntetiskFil(mappe, "stor.s1p", 200000));
    ASSERT_TRUE(filer[0]);
    filer.push_back(Krets("aktiv", 1.0, 30.0, 200000, [](double f) {
        return TKompleks{-50.0 + 3.0 * (f - 15.5), 5.0 * std::sin(f)};
    }, 1));
    ByggRXBlokker(*filer[1]);
    TFilListe utenBlokker, utenKvarter;
    for (const auto& fil : filer) {
        utenBlokker.push_back(std::make_unique<TMaalefil>(*fil));
        utenBlokker.back()->Analyse.RXBlokker.clear();
        utenBlokker.back()->Analyse.Gammabokser.clear();
        utenKvarter.push_back(std::make_unique<TMaalefil>(*fil));
        utenKvarter.back()->Analyse.Gammabokser.clear();
    }
    std::mt19937 tilfeldig(3);
    for (const auto& [fra, til] : {std::pair{1.0, 30.0}, std::pair{6.9, 7.4}, std::pair{14.0, 14.01}}) {
        TVisning v;
        v.Type = TDiagramtype::Smith;
        SettOmraade(v, filer, fra, til);
        TVisning u = v;
        const QImage alle = Tegn(u, TDiagramData{utenBlokker});
        EXPECT_TRUE(Tegn(v, TDiagramData{filer}) == alle) << fra << "–" << til;
        EXPECT_TRUE(Tegn(v, TDiagramData{utenKvarter}) == alle) << fra << "–" << til;
        const TSmithflate s = SmithFlate(Sist.Plott);
        for (int i = 0; i < 300; ++i) {
            const double x = Sist.Plott.Left + tilfeldig() % 1300;
            const double y = tilfeldig() % 560;
            ASSERT_EQ(NaermestePunkt(*filer[0], v, s, 50, x, y),
                      NaermestePunkt(*utenBlokker[0], v, s, 50, x, y))
                << fra << "–" << til << " ved " << x << ", " << y;
        }
    }
}

TEST(Smithdiagram, KopiertGrunnGirSammeBilde)
{
    // The chart's ground comes from a copy of the last one painted the same way: the pixels are
    // those of painting it, whether the copy is made now, used again, or made for another size.
    class TUtenKopi : public TLerret {
    public:
        using TLerret::TLerret; // another kind of canvas: never given a copy
    };
    TFilListe filer;
    filer.push_back(SerieRLC());
    TVisning v;
    v.Type = TDiagramtype::Smith;
    VisBaand(v, filer, 1);
    const TDiagramData data{filer};
    for (const auto& [w, h, topp] : {std::tuple{700, 420, 10.0}, std::tuple{700, 420, 10.0},
                                     std::tuple{700, 420, 3.0}, std::tuple{500, 380, 3.0}}) {
        v.SkalaTopp = topp;
        QImage malt(w, h, QImage::Format_RGB32);
        malt.setDotsPerMeterX(3780);
        malt.setDotsPerMeterY(3780);
        {
            QPainter maler(&malt);
            TUtenKopi lerret(maler);
            TegnDiagram(lerret, w, h, v, data);
        }
        EXPECT_TRUE(TegnDiagramBilde(w, h, v, data) == malt) << w << "×" << h << ", SWR " << topp;
    }
    // A picture made once keeps no copy: it would take as much memory again as the picture.
    QImage bilde(300, 200, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TLerret engangs(maler);
    engangs.SettEngangs();
    bool tegnet = false;
    EXPECT_FALSE(engangs.Gjenbruk({1.0}, [&](TLerret&) { tegnet = true; }));
    EXPECT_FALSE(tegnet);
    TLerret vanlig(maler);
    EXPECT_TRUE(vanlig.Gjenbruk({1.0}, [&](TLerret&) { tegnet = true; }));
    EXPECT_TRUE(tegnet);
}

TEST(Smithdiagram, TeksterOgReferansen)
{
    TFilListe filer;
    filer.push_back(SerieRLC());
    TVisning v;
    v.Type = TDiagramtype::Smith;
    VisBaand(v, filer, 1);
    const TDiagramData data{filer};
    QStringList t = TeksterI(v, data);
    for (const char* s : {"Smith-diagram", "0,2", "0,5", "1", "2", "5", "j1", "−j1", "j0,2",
                          "−j5", "SWR 10"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s;
    EXPECT_TRUE(t.contains(Overskriftstekst(v) +
                           QStringLiteral("   |   Smith, normert til 50 Ω (filenes referanse)")))
        << t.join('\n').toStdString();

    filer.push_back(Motstand(1));
    SettReferanse(*filer[1], 75);
    bool felles = true;
    EXPECT_EQ(SmithReferanse(filer, &felles), 50);
    EXPECT_FALSE(felles);
    t = TeksterI(v, data);
    EXPECT_TRUE(t.filter(QStringLiteral("normert til 50 Ω (filene har ulik referanse)")).size() == 1);
    // The same with the 75 Ω file first: 50 Ω still, not the first file's reference.
    TFilListe omvendt;
    omvendt.push_back(Motstand(1));
    SettReferanse(*omvendt[0], 75);
    omvendt.push_back(SerieRLC());
    EXPECT_EQ(SmithReferanse(omvendt, &felles), 50);
    EXPECT_FALSE(felles);
    EXPECT_TRUE(TeksterI(v, TDiagramData{omvendt})
                    .filter(QStringLiteral("normert til 50 Ω (filene har ulik referanse)"))
                    .size() == 1);
    filer[0]->Valg.Vis = false;
    EXPECT_EQ(SmithReferanse(filer, &felles), 75);
    EXPECT_TRUE(felles);
    t = TeksterI(v, data);
    EXPECT_TRUE(t.filter(QStringLiteral("normert til 75 Ω (filenes referanse)")).size() == 1);
}

class TStilleEier : public TDiagramEier {
public:
    void VelgBaand(int) override {}
    void SlippBaand() override {}
    void SettOmraade(double, double) override {}
    void OppdaterDiagram() override {}
    void SettStatustekst(const std::string&) override {}
};

// Two measured points at one frequency are two steps of the keyboard's cursor on the chart, not
// a place it cannot get past.
TEST(Smithdiagram, TastaturetForbiToPunkterPaaSammeFrekvens)
{
    auto fil = std::make_unique<TMaalefil>();
    fil->Valg.Vis = true;
    std::vector<TPunkt> punkter;
    for (const auto& [f, r] : {std::pair{7.0, 20.0}, {7.1, 30.0}, {7.1, 40.0}, {7.2, 50.0}, {7.3, 60.0}})
        punkter.push_back({f, r, 10.0, SWRFraImpedans(r, 10.0, 50.0)});
    fil->SettMaalt(Impedanser(punkter), false);
    TFilListe filer;
    filer.push_back(std::move(fil));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    v.FraMHz = 6.95;
    v.TilMHz = 7.35;
    TUtforming u;
    TegnDiagramBilde(600, 400, v, TDiagramData{filer}, &u);
    TPeker peker;
    TStilleEier eier;
    TPekerstyring styring(eier, v, u, peker, filer);
    styring.FlyttPekerenTilEnden(-1);
    std::vector<std::size_t> steg = {peker.SporPunkt};
    for (int i = 0; i < 5; ++i) {
        styring.FlyttPekeren(1);
        steg.push_back(peker.SporPunkt);
    }
    EXPECT_EQ(steg, (std::vector<std::size_t>{0, 1, 2, 3, 4, 4}));
    styring.FlyttPekeren(-1);
    styring.FlyttPekeren(-1);
    EXPECT_EQ(peker.SporPunkt, 2u);
    EXPECT_EQ(peker.SporMHz, 7.1);
}

TEST(Ytterpunkter, TallSomIkkeFaarPlassSkrivesMedTierpotens)
{
    // A reference of 1e300 Ω (the Smith chart's heading and the pointer's read-out) and one of
    // 1e-300 Ω (the ohm axis): short texts with a power of ten, no 301 digits, no row of zeros.
    const auto fil = [](double r0) {
        auto f = Krets("r", 1, 30, 30, [r0](double) { return TKompleks{2 * r0, r0}; });
        SettReferanse(*f, r0);
        return f;
    };
    TFilListe stor;
    stor.push_back(fil(1e300));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    const QStringList smith = TeksterI(v, TDiagramData{stor});
    EXPECT_TRUE(smith.contains(
        QStringLiteral("Hele HF   |   Smith, normert til 1e+300 Ω (filenes referanse)")))
        << smith.join('|').toStdString();
    TStilleEier eier;
    TPeker p{true, 900, 280};
    TPekerstyring styring(eier, v, Sist, p, stor);
    EXPECT_LT(styring.MusInfo().size(), 120u) << styring.MusInfo();

    TFilListe liten;
    liten.push_back(fil(1e-300));
    TVisning iv;
    iv.Type = TDiagramtype::Impedans;
    const QStringList etiketter = TeksterI(iv, TDiagramData{liten});
    EXPECT_FALSE(etiketter.contains(QStringLiteral("0,000000")));
    EXPECT_TRUE(std::any_of(etiketter.begin(), etiketter.end(),
                            [](const QString& t) { return t.contains(QStringLiteral("e\u2212300")); }))
        << etiketter.join('|').toStdString();
}

TEST(Ytterpunkter, ForklaringenSierHvorMangeDenUtelot)
{
    // Names as long as a measuring program gives them, so the 40 do not all find room.
    TFilListe filer;
    for (int i = 0; i < 40; ++i)
        filer.push_back(Krets("fil" + std::to_string(i) + "_dipol_40m_hagen_etter_klipp_og_ny_balun", 1, 30, 30,
                              [](double) { return TKompleks{60, 10}; }, i % 10));
    for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans, TDiagramtype::Smith}) {
        TVisning v;
        v.Type = type;
        const QStringList t = TeksterI(v, TDiagramData{filer});
        const auto navn = std::count_if(t.begin(), t.end(), [](const QString& s) {
            return s.startsWith(QStringLiteral("fil"));
        });
        const auto resten = std::find_if(t.begin(), t.end(), [](const QString& s) {
            return s.startsWith(QStringLiteral("… og "));
        });
        ASSERT_NE(resten, t.end()) << static_cast<int>(type);
        EXPECT_EQ(*resten, QStringLiteral("… og ") + QString::number(40 - navn) + QStringLiteral(" til"));
        EXPECT_GT(navn, 5);
    }
}

TEST(Ytterpunkter, FrekvensenVedDeStorsteTallene)
{
    TAkser v;
    v.PlottRekt = {56, 30, 1282, 500};
    v.FraMHz = -1.5e308;
    v.TilMHz = 1.5e308;
    for (const int x : {56, 600, 1282}) {
        const double f = XTilFrekvens(v, x);
        EXPECT_TRUE(std::isfinite(f)) << x;
        EXPECT_GE(f, v.FraMHz);
        EXPECT_LE(f, v.TilMHz);
    }
}

TEST(Ytterpunkter, PekerringenSitterPaaKurvenOgsaaLangtInnzoomet)
{
    // Two points a few hundred kHz apart, seen through a 2 kHz window: the curve is one straight
    // line (in pixels, on the log axis) across the plot, and the ring sits on it.
    TFilListe filer;
    filer.push_back(Krets("glissen", 7.0, 7.3, 2, [](double f) {
        return TKompleks{f < 7.1 ? 60.0 : 450.0, 0.0};
    }));
    TVisning v;
    SettOmraade(v, filer, 7.1495, 7.1515);
    TPeker p{true, 0, 0};
    Tegn(v, TDiagramData{filer}); // lays out the plot
    p.MusX = (Sist.Plott.Left + Sist.Plott.Right) / 2;
    const QImage b = Tegn(v, TDiagramData{filer, nullptr, nullptr, false, p});
    // The curve's row at the ring's sides, outside the ring.
    const auto rad = [&](int x) {
        for (int y = Sist.Plott.Top; y <= Sist.Plott.Bottom; ++y)
            if (Fargeavstand(b.pixelColor(x, y), Filfarge(0)) < 60)
                return y;
        return -1;
    };
    const int venstre = rad(p.MusX - 12), hoyre = rad(p.MusX + 12);
    ASSERT_GE(venstre, 0);
    ASSERT_GE(hoyre, 0);
    // The ring's centre: its white inside, between the ring's two rows of the file's colour.
    int topp = -1, bunn = -1;
    for (int y = Sist.Plott.Top; y <= Sist.Plott.Bottom; ++y)
        if (Fargeavstand(b.pixelColor(p.MusX, y), Filfarge(0)) < 60) {
            if (topp < 0)
                topp = y;
            bunn = y;
        }
    ASSERT_GE(topp, 0);
    EXPECT_NEAR((topp + bunn) / 2.0, (venstre + hoyre) / 2.0, 1.5);
}

// Records the lines and smoothed polylines the diagram is drawn with.
struct TStrekopptaker : TLerret {
    using TLerret::TLerret;
    void SettPensel(QColor farge, int bredde, TPenselstil stil) override
    {
        Farge = farge;
        TLerret::SettPensel(farge, bredde, stil);
    }
    void Linje(int x1, int y1, int x2, int y2) override
    {
        Linjer.push_back({Farge, QLine(x1, y1, x2, y2)});
        TLerret::Linje(x1, y1, x2, y2);
    }
    void GlattPolylinje(const QPolygonF& p) override
    {
        Kurver.push_back({Farge, p});
        TLerret::GlattPolylinje(p);
    }
    QColor Farge;
    std::vector<std::pair<QColor, QLine>> Linjer;
    std::vector<std::pair<QColor, QPolygonF>> Kurver;
};

TEST(Ytterpunkter, SmithOgOhmaksenVedDeStorsteTallene)
{
    // Impedances of ±1e300 Ω and next to −50 Ω (where Γ has no bound): every vertex of the Smith
    // curve lies within |Γ| = 10 of the chart's centre and on the ray of one of the points.
    const std::vector<TKompleks> z = {{-50, 1e-300}, {60, 20}, {-50, -1e-300}, {-1e300, 1e300},
                                      {-50.000001, 1e-3}, {1e300, -1e300}, {-49.999, 0.5},
                                      {-50.000000001, -1e-9}}; // Γ far out on the diagonal
    std::size_t k = 0;
    TFilListe filer;
    filer.push_back(Krets("ytter", 1, 30, static_cast<int>(z.size()),
                          [&](double) { return z[k++ % z.size()]; }));
    TVisning v;
    v.Type = TDiagramtype::Smith;
    QImage bilde(1300, 560, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TStrekopptaker opptak(maler);
    const TSmithflate s =
        TegnDiagram(opptak, 1300, 560, v, TDiagramData{filer, nullptr, nullptr, false, {}}).Flate<TSmithkart>().Sirkel;
    std::size_t hjorner = 0;
    const std::vector<TPunkt> punkter = Punktene(*filer[0]);
    for (const auto& [farge, kurve] : opptak.Kurver) {
        if (farge != Filfarge(0))
            continue;
        for (const QPointF& h : kurve) {
            ++hjorner;
            const double gx = (h.x() - s.Cx) / s.Radius, gy = (s.Cy - h.y()) / s.Radius;
            EXPECT_LE(std::hypot(gx, gy), 10.0 + 1e-9) << gx << "," << gy;
            const bool paaEnStraale = std::any_of(punkter.begin(), punkter.end(),
                                                  [&](const TPunkt& q) {
                const TKompleks g = Refleksjon(q.R, q.X, 50.0);
                const double a = Absverdi(g);
                const double ux = g.Re / a, uy = g.Im / a;
                return std::abs(gx * uy - gy * ux) < 1e-6 * std::max(1.0, std::hypot(gx, gy)) &&
                       gx * ux + gy * uy >= 0.0;
            });
            EXPECT_TRUE(paaEnStraale) << gx << "," << gy;
        }
    }
    EXPECT_GE(hjorner, 4u);

    TAkser a;
    a.PlottRekt = {56, 30, 1282, 500};
    a.Ohm = VelgOhmAkse(-1e300, 1e300, 470);
    for (const double ohm : {-1e300, -1.0, 0.0, 1e-300, 7.5, 1e300, 1e308, -1e308,
                             std::numeric_limits<double>::infinity()}) {
        const int y = OhmTilY(a, ohm);
        EXPECT_GE(y, -FjernestePiksel) << ohm;
        EXPECT_LE(y, FjernestePiksel) << ohm;
    }
    EXPECT_LT(OhmTilY(a, 1e300), OhmTilY(a, 0.0));
    EXPECT_GT(OhmTilY(a, -1e300), OhmTilY(a, 0.0));
    // Back from the pixel row: the ohms of the row, within a pixel's worth.
    const double proPiksel = (a.Ohm.Til - a.Ohm.Fra) / 470.0;
    for (const double ohm : {-1e300, -3e299, 0.0, 4e299})
        EXPECT_NEAR(YTilOhm(a, OhmTilY(a, ohm)), ohm, proPiksel) << ohm;
}

TEST(Baandbreddelinje, StrekOgEndemerkerBareVedFunneKanter)
{
    // 40 m with the bandwidth shown: a line at SWR 2 from edge to edge, a tick at the edge that
    // was found and none at the open one (the sweep starts below SWR 2), and "≥" in the legend.
    TFilListe filer;
    filer.push_back(Krets("aapen", 6.95, 7.6, 14, [](double f) {
        return TKompleks{40, 300 * (f / 7.1 - 7.1 / f)};
    }));
    const TBaandbredde b = Baandbredde(*filer[0], *HFPlan(), 2, 2.0);
    ASSERT_TRUE(b.Finnes);
    ASSERT_TRUE(b.AapenNede);
    ASSERT_FALSE(b.AapenOppe);
    TVisning v;
    VisBaand(v, filer, 2);
    QImage bilde(1300, 560, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TTekstopptaker tekster(maler);
    TegnDiagram(tekster, 1300, 560, v, TDiagramData{filer, nullptr, nullptr, true, {}, true});
    EXPECT_EQ(tekster.Tekster.filter(QStringLiteral("SWR ≤ 2: ≥ ")).size(), 1)
        << tekster.Tekster.join('|').toStdString();
    TStrekopptaker opptak(maler);
    const TAkser a =
        Akser(v, TegnDiagram(opptak, 1300, 560, v, TDiagramData{filer, nullptr, nullptr, true, {}, true}));
    const int y = SWRTilY(a, 2.0);
    const int x1 = FrekvensTilX(a, b.FraMHz), x2 = FrekvensTilX(a, b.TilMHz);
    std::vector<QLine> mine;
    for (const auto& [farge, l] : opptak.Linjer)
        if (farge == Filfarge(0))
            mine.push_back(l);
    EXPECT_NE(std::find(mine.begin(), mine.end(), QLine(x1, y, x2 + 1, y)), mine.end());
    EXPECT_NE(std::find(mine.begin(), mine.end(), QLine(x2, y - 5, x2, y + 6)), mine.end());
    EXPECT_EQ(std::find(mine.begin(), mine.end(), QLine(x1, y - 5, x1, y + 6)), mine.end());

    // A second file of the same width: its line lies 4 pixels lower, not on top of the first.
    filer.push_back(std::make_unique<TMaalefil>(*filer[0]));
    filer[1]->Valg.Fargeindeks = 1;
    TStrekopptaker to(maler);
    TegnDiagram(to, 1300, 560, v, TDiagramData{filer, nullptr, nullptr, true, {}, true});
    const auto har = [&](QColor farge, QLine l) {
        return std::find(to.Linjer.begin(), to.Linjer.end(), std::pair{farge, l}) != to.Linjer.end();
    };
    EXPECT_TRUE(har(Filfarge(0), QLine(x1, y, x2 + 1, y)));
    EXPECT_TRUE(har(Filfarge(1), QLine(x1, y + 4, x2 + 1, y + 4)));
}

TEST(Pekeravlesning, RogXOgNaermestePunkt)
{
    TFilListe filer = TreKretser();
    TVisning v;
    v.Type = TDiagramtype::Impedans;
    SettOmraade(v, filer, 6.5, 7.7);
    TDiagramData data{filer};
    Tegn(v, data);
    TStilleEier eier;
    TPeker p;
    TPekerstyring styring(eier, v, Sist, p, filer);
    p.MusOver = true;
    p.MusX = FrekvensTilX(A(v), 7.0);
    const std::string imp = styring.MusInfo();
    EXPECT_NE(imp.find("motstand: R 100,0 Ω, X 0,0 Ω"), std::string::npos) << imp;
    EXPECT_NE(imp.find("rc: R 50,0 Ω, X −11"), std::string::npos) << imp; // −113,7 Ω at 7 MHz
    EXPECT_NE(imp.find("rlc: R 25,0 Ω, X −"), std::string::npos) << imp;  // below resonance

    // On the chart: the point nearest the pointer, whichever frequency it has.
    v.Type = TDiagramtype::Smith;
    Tegn(v, data);
    const TSmithflate s = SmithFlate(Sist.Plott);
    const TKompleks res = Refleksjon(25, 0, 50);
    p.MusX = static_cast<int>(std::lround(GammaTilX(s, res)));
    p.MusY = static_cast<int>(std::lround(GammaTilY(s, res)));
    std::string smith = styring.MusInfo();
    EXPECT_NE(smith.find("rlc: 7,1000 MHz, R 25,0 Ω, X 0,0 Ω, SWR 2,00"), std::string::npos)
        << smith;
    // All of the resistor's points are equally near: the first in view wins.
    EXPECT_NE(smith.find("motstand: 7,0000 MHz, R 100,0 Ω, X 0,0 Ω, SWR 2,00"), std::string::npos)
        << smith;
    const TKompleks rc = Refleksjon(50, -1 / (Omega(7.5) * 200e-12), 50);
    p.MusX = static_cast<int>(std::lround(GammaTilX(s, rc)));
    p.MusY = static_cast<int>(std::lround(GammaTilY(s, rc)));
    SettOmraade(v, filer, 1, 30);
    smith = styring.MusInfo();
    EXPECT_NE(smith.find("rc: 7,5000 MHz, R 50,0 Ω, X −106,1 Ω, SWR 6,35"), std::string::npos)
        << smith;
    EXPECT_NE(smith.find("motstand: 1,0000 MHz"), std::string::npos) << smith;
    // The place itself is an impedance too, as near as a pixel tells it.
    const std::size_t pekeren = smith.find("     Pekeren: R ");
    ASSERT_NE(pekeren, std::string::npos) << smith;
    std::string r = smith.substr(pekeren + 16, 4);
    std::replace(r.begin(), r.end(), ',', '.');
    EXPECT_NEAR(std::stod(r), 50.0, 1.0) << smith;
    EXPECT_NE(smith.find(", X −10", pekeren), std::string::npos) << smith;
    // A view without points of any shown file says so.
    filer[0]->Valg.Vis = false;
    filer[2]->Valg.Vis = false;
    SettOmraade(v, filer, 10.2, 10.4); // between two of the RC's points
    EXPECT_EQ(styring.MusInfo().rfind("Ingen målepunkter i visningen     Pekeren: R ", 0), 0u)
        << styring.MusInfo();
    // Outside the circle |Γ| = 1 lies no passive load: no impedance for the place.
    p.MusX = static_cast<int>(s.Cx + 1.5 * s.Radius);
    EXPECT_EQ(styring.MusInfo(), "Ingen målepunkter i visningen");
}

TEST(Pekeravlesning, MangeFilerGirFirtiNavnOgEtAntall)
{
    // 100 shown files: the read-out names the first 40 that have a value at the pointer, in list
    // order, and counts the rest; a hidden file is not counted.
    TFilListe filer;
    for (int i = 0; i < 101; ++i)
        filer.push_back(LesFra("/x/f" + std::to_string(100 + i) + ".s1p", {"# MHz S RI", "6 0.5 0", "7 0.2 0", "8 0.5 0"}));
    filer[5]->Valg.Vis = false;
    for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans, TDiagramtype::Smith}) {
        SCOPED_TRACE(static_cast<int>(type));
        TVisning v;
        v.Type = type;
        SettOmraade(v, filer, 6.5, 7.5);
        Tegn(v, TDiagramData{filer});
        TStilleEier eier;
        TPeker p{true, FrekvensTilX(A(v), 7.0), 280};
        TPekerstyring styring(eier, v, Sist, p, filer);
        const std::string t = styring.MusInfo();
        EXPECT_NE(t.find("f140:"), std::string::npos) << t;
        EXPECT_EQ(t.find("f141:"), std::string::npos) << t;
        EXPECT_EQ(t.find("f105:"), std::string::npos) << t;
        EXPECT_NE(t.find("     … og 60 til"), std::string::npos) << t;
    }
}

TEST(Pekeravlesning, AntalletForbiDeNavngitteErDetSammeTaltSomGaatt)
{
    // Past the 40 it names, the read-out counts the files with a value at the pointer from their
    // ranges at once when the window numbers its files' changes, and visits each when it does
    // not: both give the same count, for files that end or begin at the pointer, hidden ones,
    // files of SWR alone in the impedance view, and a single point. A change the window numbers
    // is counted anew.
    struct TNummerertEier : TStilleEier {
        std::uint64_t Utgave = 1;
        std::uint64_t Filutgave() const override { return Utgave; }
    };
    const std::vector<std::vector<std::string>> former = {
        {"# MHz S RI", "6 0.5 0", "7 0.2 0", "8 0.5 0"},         // over the pointer
        {"# MHz S RI", "7 0.2 0", "7.5 0.3 0", "8 0.5 0"},       // begins at it
        {"# MHz S RI", "6 0.5 0", "6.5 0.3 0", "7 0.2 0"},       // ends at it
        {"# MHz S RI", "7.5 0.2 0", "7.8 0.3 0", "8 0.5 0"},     // above it
        {"# MHz S RI", "6 0.5 0", "6.5 0.3 0", "6.9 0.2 0"},     // below it
        {"# MHz S MA", "6 0.3 10", "7 0.1 0", "8 0.6 -10"},
    };
    TFilListe filer;
    for (int i = 0; i < 240; ++i) {
        filer.push_back(LesFra("/x/f" + std::to_string(1000 + i) + ".s1p", former[static_cast<std::size_t>(i) % former.size()]));
        ASSERT_TRUE(filer.back()) << i;
        filer.back()->Valg.Vis = i % 7 != 3;
    }
    auto bareSWR = std::make_unique<TMaalefil>();
    std::string melding;
    ASSERT_TRUE(TolkTabell(*bareSWR, "Frequency (MHz);SWR\n6;1,5\n7;1,2\n8;1,5\n", melding)) << melding;
    ASSERT_FALSE(HarImpedans(*bareSWR));
    bareSWR->Filnavn = "/x/swr.csv";
    filer.push_back(std::move(bareSWR));
    for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans}) {
        SCOPED_TRACE(static_cast<int>(type));
        TVisning v;
        v.Type = type;
        SettOmraade(v, filer, 6.5, 7.5);
        Tegn(v, TDiagramData{filer});
        TStilleEier gaar;
        TNummerertEier teller;
        TPeker p{true, FrekvensTilX(A(v), 7.0), 280};
        TPekerstyring gaatt(gaar, v, Sist, p, filer), talt(teller, v, Sist, p, filer);
        EXPECT_EQ(talt.MusInfo(), gaatt.MusInfo());
        // Counted by hand: of every six, four have a value at 7 MHz; one in seven is hidden; the
        // file of SWR alone has none in the impedance view.
        std::size_t ventet = 0;
        for (int i = 0; i < 240; ++i)
            ventet += (i % 7 != 3 && i % 6 != 3 && i % 6 != 4) ? 1 : 0;
        ventet += type == TDiagramtype::SWR ? 1 : 0;
        EXPECT_NE(talt.MusInfo().find("     … og " + std::to_string(ventet - 40) + " til"), std::string::npos)
            << talt.MusInfo();
        for (int i = 100; i < 130; ++i)
            filer[static_cast<std::size_t>(i)]->Valg.Vis = false;
        ++teller.Utgave;
        EXPECT_EQ(talt.MusInfo(), gaatt.MusInfo());
        for (int i = 100; i < 130; ++i)
            filer[static_cast<std::size_t>(i)]->Valg.Vis = i % 7 != 3;
        ++teller.Utgave;
    }
}

TEST(Diagramlag, SammePikslerSomHelTegningIAlleVisninger)
{
    TFilListe filer;
    filer.push_back(SerieRC(0));
    filer.push_back(SerieRLC(1));
    TVisning v;
    VisBaand(v, filer, 1);
    TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    data.Peker.MusOver = true;
    QImage skjerm(1300, 560, QImage::Format_RGB32);
    skjerm.setDotsPerMeterX(3780);
    skjerm.setDotsPerMeterY(3780);
    TDiagramlag lag;
    for (const TDiagramtype type :
         {TDiagramtype::Impedans, TDiagramtype::Smith, TDiagramtype::SWR, TDiagramtype::Smith}) {
        v.Type = type;
        VisBaand(v, filer, type == TDiagramtype::SWR ? 2 : HelePlanen);
        lag.Forkast();
        for (const QPoint p : {QPoint(80, 60), QPoint(700, 300), QPoint(1100, 200)}) {
            data.Peker.MusX = p.x();
            data.Peker.MusY = p.y();
            {
                QPainter maler(&skjerm);
                lag.Tegn(maler, 1300, 560, v, data);
            }
            TVisning kopi = v;
            EXPECT_TRUE(skjerm == TegnDiagramBilde(1300, 560, kopi, data))
                << static_cast<int>(type) << " ved " << p.x();
        }
    }
}

TEST(Diagramlag, SkiveForSkiveGirSammePikslerSomIEttStrekk)
{
    // Many files are painted a slice at a time. With no time for a slice each stops after one
    // file of one step; the slices together are the very pixels of a painting in one go, in every
    // view, with A and B, dips, the band's markers and widths, the target's line, the legend
    // and the B − A line, the pointer over it.
    TFilListe filer;
    filer.push_back(SerieRC(0));
    filer.push_back(SerieRLC(1));
    filer.push_back(LesFra("/x/v.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.2 0", "7.05 0.1 0", "7.1 0.2 0", "7.3 0.5 0"}));
    filer.push_back(LesFra("/x/skjult.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.1 0", "7.3 0.5 0"}));
    filer.push_back(LesFra("/x/w.s1p", {"# MHz S RI", "6.8 0.6 0.1", "7.02 0.15 0.05", "7.3 0.5 -0.2"}));
    filer[3]->Valg.Vis = false;
    for (std::size_t i = 0; i < filer.size(); ++i)
        filer[i]->Valg.Fargeindeks = static_cast<int>(i);
    TDiagramData data{filer, filer[1].get(), filer[2].get(), true, {}, true, 7.08};
    data.Peker.MusOver = true;
    data.Peker.MusX = 700;
    data.Peker.MusY = 250;
    for (const TDiagramtype type :
         {TDiagramtype::SWR, TDiagramtype::Impedans, TDiagramtype::Smith, TDiagramtype::Historikk}) {
        for (const int baand : {HelePlanen, 2}) {
            SCOPED_TRACE(static_cast<int>(type) * 10 + baand);
            TVisning v;
            v.Type = type;
            VisBaand(v, filer, baand);
            QImage skjerm(1300, 560, QImage::Format_RGB32);
            skjerm.setDotsPerMeterX(3780);
            skjerm.setDotsPerMeterY(3780);
            TDiagramlag lag;
            lag.SettDelvis(std::chrono::milliseconds(0), 0);
            int skiver = 0;
            do {
                QPainter maler(&skjerm);
                lag.Tegn(maler, 1300, 560, v, data);
                ++skiver;
            } while (!lag.Ferdig() && skiver < 1000);
            if (type != TDiagramtype::Historikk) { // a point per file, from the layout: one go
                EXPECT_GT(skiver, 4);
            }
            TVisning kopi = v;
            EXPECT_TRUE(skjerm == TegnDiagramBilde(1300, 560, kopi, data)) << skiver << " skiver";
        }
    }
}

} // namespace
