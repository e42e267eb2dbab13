// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lnettverk.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace {

using K = std::complex<double>;
constexpr double Pi = std::numbers::pi;

// A part as the textbook gives it: a series reactance X or a shunt susceptance B at f, turned into
// nH or pF by X = ωL, X = −1/(ωC), B = ωC, B = −1/(ωL).
struct TVentet {
    TDelart Art;
    double Verdi;
};
TVentet AvX(double x, double f) // f in Hz
{
    const double w = 2 * Pi * f;
    return x > 0 ? TVentet{TDelart::Spole, x / w * 1e9} : TVentet{TDelart::Kondensator, -1 / (w * x) * 1e12};
}
TVentet AvB(double b, double f)
{
    const double w = 2 * Pi * f;
    return b > 0 ? TVentet{TDelart::Kondensator, b / w * 1e12} : TVentet{TDelart::Spole, -1 / (w * b) * 1e9};
}
constexpr TVentet Ingen{TDelart::Ingen, 0};

struct TVentetNett {
    TOppsett Oppsett;
    TVentet VedLasten, VedKilden;
};

void SjekkDel(const TDel& d, const TVentet& v)
{
    ASSERT_EQ(d.Art, v.Art);
    if (v.Art != TDelart::Ingen) {
        EXPECT_NEAR(d.Verdi, v.Verdi, 1e-9 * v.Verdi);
    }
}

// What the source sees, worked with std::complex from the parts' values at f (Hz): an independent
// reckoning of the network.
K Inngang(const TLNettverk& n, K last, double f)
{
    const double w = 2 * Pi * f;
    const auto z = [&](const TDel& d) -> K {
        return d.Art == TDelart::Spole ? K(0, w * d.Verdi * 1e-9) : K(0, -1 / (w * d.Verdi * 1e-12));
    };
    const auto shunt = [&](K zl, const TDel& d) { return d.Art == TDelart::Ingen ? zl : 1.0 / (1.0 / zl + 1.0 / z(d)); };
    const auto serie = [&](K zl, const TDel& d) { return d.Art == TDelart::Ingen ? zl : zl + z(d); };
    if (n.Oppsett == TOppsett::ShuntSerie)
        return serie(shunt(last, n.VedLasten), n.VedKilden);
    return shunt(serie(last, n.VedLasten), n.VedKilden);
}

double SWR(K z, double r0)
{
    const double g = std::abs((z - r0) / (z + r0));
    return (1 + g) / (1 - g);
}

} // namespace

// Worked cases from the textbook formulas (Pozar, Microwave Engineering, 5.1). With the shunt part
// at the load: Y_L = G + jB_L, and Re 1/(G + j(B_L + b)) = R0 gives (B_L + b)² = G/R0 − G²; the
// series part cancels what is left, x = −Im 1/(G + j(B_L + b)). With the series part at the load:
// Re 1/(R_L + j(X_L + x)) = 1/R0 gives (X_L + x)² = R_L·R0 − R_L², and the shunt part b = −Im of
// that admittance.
TEST(LNettverk, LaerebokasTilfeller)
{
    struct Tilfelle {
        const char* navn;
        K last;
        double r0, fHz;
        std::vector<TVentetNett> ventet;
    };
    const double f40 = 7.1e6;
    const double s6 = std::sqrt(6.0);
    const Tilfelle tilfeller[] = {
        // Pozar's example 5.1: Z_L = 200 − j100 Ω to 100 Ω at 500 MHz. R_L > R0: only the shunt part
        // at the load. Y_L = (200 + j100)/50 000 = 0.004 + j0.002 S; G/R0 − G² = 4e−5 − 1.6e−5
        // = 2.4e−5 = (0.002·√6)², so b = −0.002 ± 0.002·√6 = 2.899e−3 or −6.899e−3 S (his
        // b = 0.29 and −0.69 of 1/100 Ω). Then x = 0.5/b − 50 (his X = 1/B + X_L·Z0/R_L − Z0/(B·R_L))
        // = +122.5 or −122.5 Ω: 0.92 pF across and 38.9 nH in series, or 46.1 nH and 2.60 pF.
        {"Pozar 5.1",
         {200, -100},
         100,
         500e6,
         {{TOppsett::ShuntSerie, AvB(-0.002 + 0.002 * s6, 500e6), AvX(0.5 / (-0.002 + 0.002 * s6) - 50, 500e6)},
          {TOppsett::ShuntSerie, AvB(-0.002 - 0.002 * s6, 500e6), AvX(0.5 / (-0.002 - 0.002 * s6) - 50, 500e6)}}},
        // 10 + j30 Ω to 50 Ω: outside both circles, four networks. Y_L = (10 − j30)/1000 = 0.01 − j0.03;
        // G/R0 − G² = 2e−4 − 1e−4 = 0.01², b = 0.03 ± 0.01 = 0.04 or 0.02 S, leaving 1/(0.01 ± j0.01)
        // = 50 ∓ j50 Ω, so x = +50 or −50 Ω. R_L·R0 − R_L² = 500 − 100 = 20², x = −30 ± 20 = −10 or
        // −50 Ω, leaving 1/(10 ± j20) = 0.02 ∓ j0.04 S, so b = +0.04 or −0.04 S.
        {"10 + j30 Ω, fire løsninger",
         {10, 30},
         50,
         f40,
         {{TOppsett::ShuntSerie, AvB(0.04, f40), AvX(50, f40)},
          {TOppsett::ShuntSerie, AvB(0.02, f40), AvX(-50, f40)}, // two capacitors
          {TOppsett::SerieShunt, AvX(-10, f40), AvB(0.04, f40)}, // two capacitors
          {TOppsett::SerieShunt, AvX(-50, f40), AvB(-0.04, f40)}}},
        // Its mirror 10 − j30 Ω: every sign turns. b = −0.03 ± 0.01 and x = 30 ± 20.
        {"10 − j30 Ω, speilet",
         {10, -30},
         50,
         f40,
         {{TOppsett::ShuntSerie, AvB(-0.02, f40), AvX(50, f40)},
          {TOppsett::ShuntSerie, AvB(-0.04, f40), AvX(-50, f40)},
          {TOppsett::SerieShunt, AvX(50, f40), AvB(0.04, f40)},
          {TOppsett::SerieShunt, AvX(10, f40), AvB(-0.04, f40)}}}, // two inductors
        // 25 Ω to 50 Ω: G = 0.04 S > 1/R0, only the series part at the load; 25·50 − 625 = 25²,
        // x = ±25 Ω, leaving 1/(25 ± j25) = 0.02 ∓ j0.02 S: the low-pass and the high-pass network.
        {"25 Ω, lavpass og høypass",
         {25, 0},
         50,
         f40,
         {{TOppsett::SerieShunt, AvX(25, f40), AvB(0.02, f40)},
          {TOppsett::SerieShunt, AvX(-25, f40), AvB(-0.02, f40)}}},
        // 50 + j50 Ω to 50 Ω: on the circle R = R0, where one series capacitor of −50 Ω does it (the
        // ± of the series part's root meet there); the shunt part's: G = 0.01, G/R0 − G² = 0.01²,
        // b = 0.01 ± 0.01 = 0.02 S (then 1/(0.01 + j0.01) = 50 − j50, x = +50 Ω), or 0: the same
        // capacitor alone.
        {"50 + j50 Ω, én del",
         {50, 50},
         50,
         f40,
         {{TOppsett::ShuntSerie, AvB(0.02, f40), AvX(50, f40)}, {TOppsett::SerieShunt, AvX(-50, f40), Ingen}}},
        // Matched already: no part.
        {"50 Ω", {50, 0}, 50, f40, {{TOppsett::ShuntSerie, Ingen, Ingen}}},
        // No power into the load, or no target: nothing to match.
        {"negativ R", {-5, 10}, 50, f40, {}},
        {"ren reaktans", {0, 50}, 50, f40, {}},
        {"mål 0 Ω", {10, 30}, 0, f40, {}},
        {"ikke et tall", {NAN, 30}, 50, f40, {}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const std::vector<TLNettverk> nett = LNettverk({t.last.real(), t.last.imag()}, t.r0, t.fHz / 1e6);
        ASSERT_EQ(nett.size(), t.ventet.size());
        for (std::size_t i = 0; i < nett.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(nett[i].Oppsett, t.ventet[i].Oppsett);
            SjekkDel(nett[i].VedLasten, t.ventet[i].VedLasten);
            SjekkDel(nett[i].VedKilden, t.ventet[i].VedKilden);
            // And the network does what it is for: the source sees R0.
            const K inn = Inngang(nett[i], t.last, t.fHz);
            EXPECT_NEAR(inn.real(), t.r0, 1e-9 * t.r0);
            EXPECT_NEAR(inn.imag(), 0.0, 1e-9 * t.r0);
        }
    }
    // Pozar's rounded values, to see the reckoning is his.
    const std::vector<TLNettverk> p = LNettverk({200, -100}, 100, 500);
    EXPECT_NEAR(p[0].VedLasten.Verdi, 0.92, 0.005);
    EXPECT_NEAR(p[0].VedKilden.Verdi, 38.9, 0.1);
    EXPECT_NEAR(p[1].VedLasten.Verdi, 46.1, 0.05);
    EXPECT_NEAR(p[1].VedKilden.Verdi, 2.60, 0.005);
}

// Loads all over the chart, targets and frequencies: every network found gives the target back,
// worked both by the program's own reckoning and independently; as many as the circles allow.
TEST(LNettverk, InngangenErMaaletOverAltDiagrammet)
{
    std::mt19937 tilfeldig(20240611);
    std::uniform_real_distribution<double> logR(-1.0, 4.0), tegn(-1.0, 1.0);
    int fire = 0, to = 0;
    for (int k = 0; k < 5000; ++k) {
        const double r0 = std::array{50.0, 75.0, 300.0, 12.5}[k % 4];
        const double f = std::array{1.8, 7.1, 145.0}[k % 3];
        const K last(std::pow(10.0, logR(tilfeldig)), tegn(tilfeldig) * std::pow(10.0, logR(tilfeldig)));
        const std::vector<TLNettverk> nett = LNettverk({last.real(), last.imag()}, r0, f);
        const double g = (1.0 / last).real();
        const std::size_t ventet = (last.real() <= r0 ? 2 : 0) + (g <= 1 / r0 ? 2 : 0);
        ASSERT_EQ(nett.size(), ventet) << last << " mot " << r0;
        (ventet == 4 ? fire : to)++;
        for (const TLNettverk& n : nett) {
            const K inn = Inngang(n, last, f * 1e6);
            ASSERT_NEAR(inn.real(), r0, 1e-9 * r0) << last << " mot " << r0;
            ASSERT_NEAR(inn.imag(), 0.0, 1e-9 * r0) << last << " mot " << r0;
            const TKompleks egen = Inngangsimpedans(n, {last.real(), last.imag()}, f);
            ASSERT_NEAR(egen.Re, r0, 1e-9 * r0);
            ASSERT_NEAR(egen.Im, 0.0, 1e-9 * r0);
        }
    }
    EXPECT_GT(fire, 500);
    EXPECT_GT(to, 500);
}

TEST(LNettverk, NaermesteStandardverdiEtterForholdet)
{
    struct Tilfelle {
        double v, e12, e24;
    };
    const Tilfelle tilfeller[] = {
        {896.6, 820, 910},    // 896.6/820 = 1.093 < 1000/896.6 = 1.115; E24: 910/896.6 = 1.015
        {9.5, 10, 9.1},       // 10/9.5 = 1.053 < 9.5/8.2 = 1.159; E24: 9.5/9.1 = 1.044 < 1.053
        {9.05, 8.2, 9.1},     // under √(8.2·10) = 9.055
        {9.06, 10, 9.1},      // over it
        {1.04, 1.0, 1.0},
        {0.0115, 0.012, 0.012}, // E24: 0.012/0.0115 = 1.043 < 0.0115/0.011 = 1.045
        {47, 47, 47},
        {4.7, 4.7, 4.7},
        {0.99999, 1.0, 1.0},  // just under a power of ten
        {2241.5, 2200, 2200}, // 2241.5/2200 = 1.019; E24 2400/2241.5 = 1.071
        {1.3e5, 1.2e5, 1.3e5},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.v);
        EXPECT_EQ(Standardverdi(t.v, TESerie::E12), t.e12);
        EXPECT_EQ(Standardverdi(t.v, TESerie::E24), t.e24);
    }
    EXPECT_EQ(Standardverdi(0.0, TESerie::E12), 0.0);
    EXPECT_TRUE(std::isnan(Standardverdi(NAN, TESerie::E24)));
}

namespace {

// A load of the same impedance at every frequency, 6.9 … 7.4 MHz in steps of 10 kHz.
TMaalefil FastLast(K z)
{
    std::vector<TPunkt> p;
    for (int k = 0; k <= 50; ++k)
        p.push_back({6.9 + 0.01 * k, z.real(), z.imag(), SWR(z, 50)});
    TMaalefil f;
    f.Filnavn = "/test/last.s1p";
    f.SettMaalt(Impedanser(p));
    return f;
}

} // namespace

// For a file: the networks at the frequency, their standard values and what those give there and
// across the band, worked independently with std::complex.
TEST(Tilpass, StandardverdierOgBaandet)
{
    const K z(10, 30);
    const TMaalefil fil = FastLast(z);
    const TTilpasning t = Tilpass(fil, *HFPlan(), 7.1, 50);
    ASSERT_EQ(t.Hinder, TNetthinder::Ingen);
    EXPECT_EQ(t.Baand, 2) << "40 m holds 7.1 MHz";
    EXPECT_NEAR(t.Last.Re, 10, 1e-12);
    EXPECT_NEAR(t.Last.Im, 30, 1e-12);
    ASSERT_EQ(t.Losninger.size(), 4u);
    // The third: 10 Ω of series capacitance, 1/(ω·10) = 2241.6 pF (E12 and E24 2200), and 0.04 S
    // across, 0.04/ω = 896.6 pF (E12 820, E24 910).
    const TLosning& l = t.Losninger[2];
    EXPECT_EQ(l.E12.VedLasten.Verdi, 2200);
    EXPECT_EQ(l.E12.VedKilden.Verdi, 820);
    EXPECT_EQ(l.E24.VedLasten.Verdi, 2200);
    EXPECT_EQ(l.E24.VedKilden.Verdi, 910);
    const double w = 2 * Pi * 7.1e6;
    const auto serieC = [&](double pf, double om) { return K(0, -1 / (w * om * pf * 1e-12)); };
    const auto inn = [&](double cSerie, double cShunt, double om) {
        const K z1 = z + serieC(cSerie, om);
        return 1.0 / (1.0 / z1 + K(0, w * om * cShunt * 1e-12));
    };
    EXPECT_NEAR(l.SWRE12, SWR(inn(2200, 820, 1), 50), 1e-9);
    EXPECT_NEAR(l.SWRE24, SWR(inn(2200, 910, 1), 50), 1e-9);
    EXPECT_GT(l.SWRE12, l.SWRE24) << "910 pF lies nearer 896.6 than 820 does";
    // Across 7.0 … 7.2 MHz the worst is at an edge: the parts' reactances change with frequency,
    // the load does not.
    const auto verst = [&](double cSerie, double cShunt) {
        double v = 1;
        for (int k = 0; k <= 20; ++k)
            v = std::max(v, SWR(inn(cSerie, cShunt, (7.0 + 0.01 * k) / 7.1), 50));
        return v;
    };
    const double cs = 1e12 / (w * 10), cp = 0.04 / w * 1e12;
    ASSERT_TRUE(l.BaandSWR && l.BaandSWRE12 && l.BaandSWRE24);
    EXPECT_NEAR(*l.BaandSWR, verst(cs, cp), 1e-9);
    EXPECT_NEAR(*l.BaandSWRE12, verst(2200, 820), 1e-9);
    EXPECT_NEAR(*l.BaandSWRE24, verst(2200, 910), 1e-9);
    EXPECT_GT(*l.BaandSWR, 1.01) << "the exact values match at 7.1 MHz only";
    for (const TLosning& m : t.Losninger)
        EXPECT_NEAR(SWRMot(Inngangsimpedans(m.Eksakt, t.Last, 7.1), 50), 1.0, 1e-9);

    // A band named: its edges, whatever the frequency.
    EXPECT_EQ(Tilpass(fil, *HFPlan(), 6.95, 50, 2).Baand, 2);
    // Outside every band: no SWR across one.
    const TTilpasning utenfor = Tilpass(fil, *HFPlan(), 7.35, 50);
    EXPECT_EQ(utenfor.Baand, -1);
    ASSERT_FALSE(utenfor.Losninger.empty());
    EXPECT_FALSE(utenfor.Losninger[0].BaandSWR);
}

TEST(Tilpass, HinderSomSies)
{
    EXPECT_EQ(Tilpass(FastLast({10, 30}), *HFPlan(), 7.5, 50).Hinder, TNetthinder::UtenforMaalingen);
    EXPECT_EQ(Tilpass(FastLast({10, 30}), *HFPlan(), 7.1, 0).Hinder, TNetthinder::UgyldigMaal);
    EXPECT_EQ(Tilpass(FastLast({-10, 30}), *HFPlan(), 7.1, 50).Hinder, TNetthinder::IkkePassiv);
    EXPECT_EQ(Tilpass(FastLast({TotalRefleksjon, 0}), *HFPlan(), 7.1, 50).Hinder, TNetthinder::IkkePassiv);
    const auto bareSWR = LesFra("/test/swr.csv", {"# MHz S MA R 50", "7.0 0.3 0", "7.1 0.2 0", "7.2 0.3 0"});
    ASSERT_TRUE(bareSWR);
    bareSWR->Leseinfo.UtenImpedans = true;
    EXPECT_EQ(Tilpass(*bareSWR, *HFPlan(), 7.1, 50).Hinder, TNetthinder::UtenImpedans);
}
