// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filer.h"
#include "data/maalefil.h"
#include "support/lineaer_analyse.h"
#include "support/utskrift.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>
#include <random>

namespace {

// A point whose SWR comes from a purely resistive load above the reference, so R = 50 · SWR.
TPunkt P(double f, double swr) { return {f, 50.0 * swr, 0.0, swr}; }

TMaalefil Fil(std::vector<TPunkt> punkter)
{
    TMaalefil f;
    f.Filnavn = "/test/fil.s1p";
    f.SettMaalt(Impedanser(punkter), false);
    return f;
}

TEST(SWRVed, InterpolererInnenforOgIngentingUtenfor)
{
    const TMaalefil f = Fil({P(1.0, 1.5), P(2.0, 2.5), P(3.0, 2.0)});
    struct Tilfelle {
        double f;
        bool finnes;
        double swr;
    };
    for (const auto& t : {Tilfelle{1.0, true, 1.5}, Tilfelle{3.0, true, 2.0},
                          Tilfelle{1.5, true, 2.0}, Tilfelle{2.5, true, 2.25},
                          Tilfelle{0.999999, false, 0.0}, Tilfelle{3.000001, false, 0.0}}) {
        double swr = -1.0;
        EXPECT_EQ(SWRVed(f, t.f, swr), t.finnes) << t.f;
        EXPECT_DOUBLE_EQ(swr, t.swr) << t.f;
    }
    double swr = -1.0;
    EXPECT_FALSE(SWRVed(Fil({P(1.0, 1.5)}), 1.0, swr));
    EXPECT_EQ(swr, 0.0);
    // Equal frequencies: the later point of the pair counts, without dividing by zero.
    EXPECT_TRUE(SWRVed(Fil({P(1.0, 1.5), P(2.0, 3.0), P(2.0, 4.0)}), 2.0, swr));
    EXPECT_EQ(swr, 3.0);
}

TEST(FinnDipp, BareEkteLokaleMinimumErDipper)
{
    struct Tilfelle {
        const char* navn;
        std::vector<TPunkt> punkter;
        double fra, til;
        bool funnet;
    };
    const Tilfelle tilfeller[] = {
        {"kurven faller gjennom hele vinduet",
         {P(1, 5), P(2, 4), P(3, 3), P(4, 2), P(5, 1.5)}, 1.5, 4.5, false},
        {"minimum i filens første punkt", {P(1, 1.2), P(2, 2), P(3, 3), P(4, 4)}, 0.5, 3.5, false},
        {"minimum i filens siste punkt", {P(1, 4), P(2, 3), P(3, 2), P(4, 1.2)}, 1.5, 4.5, false},
        {"to like laveste naboer", {P(1, 3), P(2, 1.5), P(3, 1.5), P(4, 3)}, 0.5, 4.5, false},
        {"lik venstre nabo utenfor vinduet", {P(1, 3), P(2, 1.5), P(3, 1.5), P(4, 3)}, 2.5, 4.5,
         true},
        {"total refleksjon overalt", {P(1, 1e9), P(2, 1e9), P(3, 1e9), P(4, 1e9)}, 0.5, 4.5, false},
        {"ingen punkter i vinduet", {P(1, 3), P(2, 1.5), P(3, 3)}, 2.2, 2.8, false},
        {"omvendt vindu", {P(1, 3), P(2, 1.5), P(3, 3)}, 3.0, 1.0, false},
        {"vanlig dipp", {P(1, 3), P(2, 1.5), P(3, 3)}, 1.5, 2.5, true},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const TDipp d = FinnDipp(Fil(t.punkter), t.fra, t.til);
        EXPECT_EQ(d.Funnet, t.funnet) << d;
        if (!d.Funnet) {
            EXPECT_EQ(d.FrekvMHz, 0.0);
        }
    }
}

TEST(FinnDipp, ForfiningMellomNaboene)
{
    // Symmetric about the sample: nothing beats it, the dip is the sampled point.
    const TDipp sym = FinnDipp(Fil({P(1, 2), P(2, 1.2), P(3, 2), P(4, 3)}), 0, 5);
    ASSERT_TRUE(sym.Funnet);
    EXPECT_EQ(sym.FrekvMHz, 2.0);
    EXPECT_EQ(sym.SWR, 1.2);

    // Lopsided: the fitted minimum lies towards the lower neighbour, below the sampled SWR.
    const TDipp skjev = FinnDipp(Fil({P(1, 2), P(2, 1.2), P(3, 1.6), P(4, 3)}), 0, 5);
    ASSERT_TRUE(skjev.Funnet);
    EXPECT_GT(skjev.FrekvMHz, 2.0);
    EXPECT_LT(skjev.FrekvMHz, 3.0);
    EXPECT_LT(skjev.SWR, 1.2);

    // A real resonance through 50 Ω: R rises with f, X crosses zero between samples.
    TMaalefil res = Fil({{6.9, 45, -20, SWRFraImpedans(45, -20, 50)},
                    {7.0, 48, -6, SWRFraImpedans(48, -6, 50)},
                    {7.1, 51, 8, SWRFraImpedans(51, 8, 50)},
                    {7.2, 54, 22, SWRFraImpedans(54, 22, 50)}});
    const TDipp d = DippIBaand(res, *HFPlan(), 2);
    ASSERT_TRUE(d.Funnet);
    EXPECT_GT(d.FrekvMHz, 7.0);
    EXPECT_LT(d.FrekvMHz, 7.1);
    EXPECT_LT(d.SWR, res.Sveip().Punkt(1).SWR);
    EXPECT_GE(d.SWR, 1.0);
    EXPECT_TRUE(d.IBaandet);
}

// Resonant circuits sampled every 0.1 MHz around a resonance that lies between the samples and
// off any coarse grid. Their SWR minimum follows from the formula: X = 0 at f0 = 1/(2π√(LC)),
// where the SWR is R/50 or 50/R. A series circuit is a quadratic in the impedance near f0, a
// parallel one in the admittance, so the refinement only lands on f0 in the domain that fits.
struct TResonans {
    const char* Navn;
    bool Serie;
    double R;      // ohm
    double L;      // henry
    std::vector<double> Frekvenser; // MHz
};

constexpr double Resonansfrekvens = 7.0437; // MHz

TKompleks Impedans(const TResonans& k, double mhz)
{
    const double w = 2 * std::numbers::pi * mhz * 1e6;
    const double w0 = 2 * std::numbers::pi * Resonansfrekvens * 1e6;
    const double C = 1 / (w0 * w0 * k.L);
    if (k.Serie)
        return {k.R, w * k.L - 1 / (w * C)};
    return Invers({1 / k.R, w * C - 1 / (w * k.L)});
}

TMaalefil Samplet(const TResonans& k)
{
    std::vector<TPunkt> punkter;
    for (const double f : k.Frekvenser) {
        const TKompleks z = Impedans(k, f);
        punkter.push_back({f, z.Re, z.Im, SWRFraImpedans(z.Re, z.Im, 50)});
    }
    return Fil(punkter);
}

TEST(FinnDipp, ForfiningTrefferResonansenIRiktigDomene)
{
    const TResonans kretser[] = {
        // Five points: the domain with the smaller error two steps away is the right one.
        {"serie, fem punkter", true, 30, 20e-6, {6.8, 6.9, 7.0, 7.1, 7.2}},
        {"parallell, fem punkter", false, 80, 0.2e-6, {6.8, 6.9, 7.0, 7.1, 7.2}},
        // Three points: no error to compare; |Z| at the minimum against 50 Ω decides.
        {"serie, tre punkter", true, 30, 20e-6, {6.95, 7.0, 7.1}},
        {"parallell, tre punkter", false, 80, 0.2e-6, {6.95, 7.0, 7.1}},
    };
    for (const TResonans& k : kretser) {
        SCOPED_TRACE(k.Navn);
        const TMaalefil fil = Samplet(k);
        const TDipp d = FinnDipp(fil, 6.0, 8.0);
        ASSERT_TRUE(d.Funnet);
        const double swr = k.R < 50 ? 50 / k.R : k.R / 50;
        // Within two steps of the 2001-point grid between the neighbours; the wrong domain
        // misses by 5 to 18 kHz and a grid of 21 points by 3.7 kHz.
        EXPECT_NEAR(d.FrekvMHz, Resonansfrekvens, 1e-4);
        EXPECT_NEAR(d.SWR, swr, 1e-5 * swr);
    }
}

TEST(FinnDipp, ReferansensStorrelseSpillerIngenRolle)
{
    // The same reflections against any reference give the same dips: the refinement works in
    // units near the reference, so its squares neither overflow nor vanish.
    const auto les = [](const std::string& referanse) {
        std::vector<std::string> linjer = {"# MHz S RI R " + referanse};
        for (int k = 0; k <= 40; ++k) {
            // A series circuit sweeping past its resonance near 14.2 MHz, seen as Γ.
            const double f = 13.9 + 0.015 * k;
            const double x = 40.0 * (f / 14.2 - 14.2 / f) * 10;
            const double r = 30.0 / 50.0, xn = x / 50.0;
            const double d = (r + 1) * (r + 1) + xn * xn;
            linjer.push_back(std::to_string(f) + " " + std::to_string((r * r - 1 + xn * xn) / d) +
                             " " + std::to_string(2 * xn / d));
        }
        TMaalefil fil;
        std::string melding;
        EXPECT_TRUE(fil.LesLinjer(linjer, melding)) << melding;
        return fil;
    };
    const TDipp vanlig = DippIBaand(les("50"), *HFPlan(), 4);
    ASSERT_TRUE(vanlig.Funnet);
    for (const char* r0 : {"1e154", "1e300", "1e-150", "1e-300", "75"}) {
        SCOPED_TRACE(r0);
        const TDipp d = DippIBaand(les(r0), *HFPlan(), 4);
        ASSERT_TRUE(d.Funnet);
        EXPECT_NEAR(d.FrekvMHz, vanlig.FrekvMHz, 1e-9);
        EXPECT_NEAR(d.SWR, vanlig.SWR, 1e-9 * vanlig.SWR);
    }
}

TEST(DippIBaand, BaandkantenePaaOgUtenfor)
{
    // A repeated frequency next to the minimum leaves the quadratic undefined, so the dip is
    // exactly the sampled point and the band edges can be tested exactly.
    const auto fil = [](double f) { return Fil({P(f - 0.1, 3), P(f, 1.2), P(f, 2), P(f + 0.1, 3)}); };
    const auto dippVed = [&](double f) { return DippIBaand(fil(f), *HFPlan(), 2); };
    struct Tilfelle {
        double f;
        bool iBaandet;
    };
    for (const auto& t : {Tilfelle{6.9, false}, Tilfelle{7.0, true}, Tilfelle{7.1, true},
                          Tilfelle{7.2, true}, Tilfelle{7.3, false}}) {
        const TDipp d = dippVed(t.f);
        ASSERT_TRUE(d.Funnet) << t.f;
        EXPECT_EQ(d.FrekvMHz, t.f);
        EXPECT_EQ(d.SWR, 1.2);
        EXPECT_EQ(d.IBaandet, t.iBaandet) << t.f;
        // The same search without the band behind it never claims the band.
        const TDipp uten = FinnDipp(fil(t.f), (*HFPlan())[2].SokFra(), (*HFPlan())[2].SokTil());
        EXPECT_EQ(uten.FrekvMHz, d.FrekvMHz);
        EXPECT_FALSE(uten.IBaandet) << t.f;
    }
}

TEST(BaandSWR, DekningOgStatistikk)
{
    std::vector<TPunkt> fra36;
    for (double f = 3.6; f <= 30.0001; f += 0.05)
        fra36.push_back(P(f, 1.5 + 0.01 * f));
    const TMaalefil f = Fil(fra36);

    const TBaandSWR b80 = BaandSWR(f, *HFPlan(), 0);
    EXPECT_FALSE(b80.Gyldig);
    EXPECT_EQ(b80.MidtMHz, (3.8 + 3.5) * 0.5);
    EXPECT_EQ(b80.SWRMidt, 0.0);
    EXPECT_EQ(b80.SWRMin, 1e30);
    EXPECT_EQ(b80.SWRMaks, 0.0);

    const TBaandSWR b40 = BaandSWR(f, *HFPlan(), 2);
    EXPECT_TRUE(b40.Gyldig) << b40;
    EXPECT_NEAR(b40.SWRMidt, 1.5 + 0.071, 1e-9);
    EXPECT_NEAR(b40.SWRMin, 1.57, 1e-9);
    EXPECT_NEAR(b40.SWRMaks, 1.572, 1e-9);

    // 30 m (10.1–10.15) lies between two points: only the interpolated edges count.
    const TBaandSWR b30 = BaandSWR(Fil({P(10.0, 1.0), P(10.2, 3.0), P(10.3, 9.0)}), *HFPlan(), 3);
    EXPECT_TRUE(b30.Gyldig);
    EXPECT_NEAR(b30.SWRMin, 2.0, 1e-9);
    EXPECT_NEAR(b30.SWRMaks, 2.5, 1e-9);
    EXPECT_NEAR(b30.SWRMidt, 2.25, 1e-9);

    // Edges included: a file that ends exactly at the band edge covers it.
    EXPECT_TRUE(BaandSWR(Fil({P(7.0, 2), P(7.1, 1), P(7.2, 2)}), *HFPlan(), 2).Gyldig);
    EXPECT_FALSE(BaandSWR(Fil({P(7.0, 2), P(7.1, 1), P(7.19, 2)}), *HFPlan(), 2).Gyldig);
}

// A file made to trip a window search: plateaus of equal SWR, repeated frequencies, points
// exactly on every window and band edge, and minima right at those edges.
TMaalefil VanskeligFil()
{
    std::mt19937 tilfeldig(20261216);
    std::uniform_int_distribution<int> niva(0, 6);
    std::vector<double> frekvenser;
    for (int i = 0; i < HFPlan()->Antall(); ++i)
        for (double f : {(*HFPlan())[i].SokFra(), (*HFPlan())[i].SokTil(), (*HFPlan())[i].LavMHz, (*HFPlan())[i].HoyMHz})
            for (int k = 0; k < 3; ++k)
                frekvenser.push_back(f);
    for (double f = 1.0; f < 31.0; f += 0.0137)
        frekvenser.push_back(f);
    std::sort(frekvenser.begin(), frekvenser.end());
    std::vector<TPunkt> punkter;
    for (const double f : frekvenser) {
        punkter.push_back(P(f, 1.0 + 0.25 * niva(tilfeldig))); // few levels → plateaus and ties
        punkter.back().R = 10.0 * niva(tilfeldig);
        punkter.back().X = 20.0 * (niva(tilfeldig) - 3);
    }
    TMaalefil fil = Fil(punkter);
    ByggSWRBlokker(fil); // as every read does, so the block path is the one compared
    ByggRXBlokker(fil);
    return fil;
}

// A big file's blocks are made in two halves at once: byte for byte those made in one go, at a
// count of points that is no whole number of blocks, and at one that is.
TEST(Blokker, ToHalvdelerSomEtStrekk)
{
    std::mt19937 tilfeldig(17);
    std::uniform_real_distribution<double> verdi(-500.0, 500.0);
    for (const std::size_t n : {std::size_t{70001}, std::size_t{1} << 17}) {
        std::vector<TPunkt> punkter;
        for (std::size_t k = 0; k < n; ++k) {
            punkter.push_back(P(1.0 + 29.0 * static_cast<double>(k) / n, 1.0 + std::abs(verdi(tilfeldig)) / 50));
            punkter.back().R = std::abs(verdi(tilfeldig));
            punkter.back().X = verdi(tilfeldig);
        }
        TMaalefil en = Fil(punkter);
        ByggSWRBlokker(en);
        ByggRXBlokker(en);
        TMaalefil to = Fil(punkter);
        ByggBlokkene(to);
        const auto likt = [](const auto& a, const auto& b) {
            return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0;
        };
        EXPECT_TRUE(likt(en.Analyse.SWRBlokker, to.Analyse.SWRBlokker)) << n;
        EXPECT_TRUE(likt(en.Analyse.RXBlokker, to.Analyse.RXBlokker)) << n;
        EXPECT_TRUE(likt(en.Analyse.Gammabokser, to.Analyse.Gammabokser)) << n;
        EXPECT_EQ(to.Analyse.Gammabokser.size(), (n + Gammaboksstorrelse - 1) / Gammaboksstorrelse);
    }
}

TEST(Vindussok, SammeSvarSomGjennomgangAvAllePunkter)
{
    const TMaalefil f = VanskeligFil();
    const auto sammeDipp = [](const TDipp& a, const TDipp& b) {
        return a.Funnet == b.Funnet && a.FrekvMHz == b.FrekvMHz && a.SWR == b.SWR;
    };
    int funnet = 0;
    for (int i = 0; i < HFPlan()->Antall(); ++i) {
        SCOPED_TRACE((*HFPlan())[i].Betegnelse);
        const TDipp rask = FinnDipp(f, (*HFPlan())[i].SokFra(), (*HFPlan())[i].SokTil());
        const TDipp fasit = lineaer::FinnDipp(f, (*HFPlan())[i].SokFra(), (*HFPlan())[i].SokTil());
        EXPECT_TRUE(sammeDipp(rask, fasit)) << rask << " ≠ " << fasit;
        funnet += fasit.Funnet;
        const TBaandSWR b = BaandSWR(f, *HFPlan(), i);
        const TBaandSWR bf = lineaer::BaandSWR(f, i);
        EXPECT_TRUE(b.Gyldig == bf.Gyldig && b.SWRMidt == bf.SWRMidt && b.SWRMin == bf.SWRMin &&
                    b.SWRMaks == bf.SWRMaks)
            << b << " ≠ " << bf;
    }
    // Windows whose edges fall exactly on points, in between them, and on a plateau.
    std::mt19937 tilfeldig(7);
    for (int k = 0; k < 2000; ++k) {
        const auto& p = Punktene(f);
        const double a = p[tilfeldig() % p.size()].FrekvMHz + (k % 3 == 0 ? 0.005 : 0.0);
        const double b = a + 0.001 * static_cast<double>(tilfeldig() % 2000);
        const TDipp rask = FinnDipp(f, a, b);
        const TDipp fasit = lineaer::FinnDipp(f, a, b);
        ASSERT_TRUE(sammeDipp(rask, fasit)) << a << "–" << b << ": " << rask << " ≠ " << fasit;
        funnet += fasit.Funnet;
    }
    EXPECT_GT(funnet, 100) << "the file must give dips, or the comparison proves little";
}

TEST(Vindussok, LavesteOgHoyesteSomEnEnkelGjennomgang)
{
    const TMaalefil f = VanskeligFil();
    const auto& p = Punktene(f);
    std::mt19937 tilfeldig(11);
    for (int k = 0; k < 3000; ++k) {
        const std::size_t a = tilfeldig() % p.size();
        const std::size_t b = std::min(p.size(), a + 1 + tilfeldig() % (k % 2 ? 40 : 700));
        std::size_t lav = 0, hoy = 0, fasitLav = a, fasitHoy = a;
        for (std::size_t i = a; i < b; ++i) {
            fasitLav = p[i].SWR < p[fasitLav].SWR ? i : fasitLav;
            fasitHoy = p[i].SWR > p[fasitHoy].SWR ? i : fasitHoy;
        }
        LavesteOgHoyeste(f, a, b, lav, hoy);
        ASSERT_EQ(lav, fasitLav) << a << "–" << b;
        ASSERT_EQ(hoy, fasitHoy) << a << "–" << b;
        ASSERT_EQ(ForsteLaveste(f, a, b), fasitLav) << a << "–" << b;
    }
}

// The R/X answers for points a … b − 1 against a walk over every one of them.
void SjekkOhmMotGjennomgang(const TMaalefil& f, std::size_t a, std::size_t b)
{
    const auto& p = Punktene(f);
    for (const bool reaktans : {false, true}) {
        const auto v = [&](std::size_t i) { return reaktans ? p[i].X : p[i].R; };
        std::size_t lav = 0, hoy = 0, fasitLav = a, fasitHoy = a;
        for (std::size_t i = a; i < b; ++i) {
            fasitLav = v(i) < v(fasitLav) ? i : fasitLav;
            fasitHoy = v(i) > v(fasitHoy) ? i : fasitHoy;
        }
        LavesteOgHoyesteOhm(f, reaktans, a, b, lav, hoy);
        ASSERT_EQ(lav, fasitLav) << a << "–" << b << (reaktans ? " X" : " R");
        ASSERT_EQ(hoy, fasitHoy) << a << "–" << b << (reaktans ? " X" : " R");
    }
    double lo = 0, hi = 0;
    RXGrenser(f, a, b, lo, hi);
    double fasitLo = p[a].R, fasitHi = p[a].R;
    for (std::size_t i = a; i < b; ++i) {
        fasitLo = std::min({fasitLo, p[i].R, p[i].X});
        fasitHi = std::max({fasitHi, p[i].R, p[i].X});
    }
    ASSERT_EQ(lo, fasitLo) << a << "–" << b;
    ASSERT_EQ(hi, fasitHi) << a << "–" << b;
}

TEST(Vindussok, BlokkenesRogXHolderHverSitt)
{
    // R smooth between 40 and 60 Ω; X mostly below it, but in some blocks it rises far above R
    // (and in others falls far below zero): every summary and every range answers as a walk over
    // the points does, so R's bounds and X's cannot stand in for each other.
    std::vector<TPunkt> punkter;
    for (int k = 0; k < 64 * 30 + 17; ++k) {
        const double f = 6.0 + 0.001 * k;
        TPunkt p = P(f, 1.5);
        p.R = 50.0 + 10.0 * std::sin(k * 0.01);
        const bool over = k % 64 == 17 && (k / 64) % 3 == 0;  // X far above R
        const bool under = k % 64 == 40 && (k / 64) % 4 == 1; // X far below zero
        p.X = over ? 400.0 + k : under ? -300.0 - k : 5.0 * std::cos(k * 0.02);
        punkter.push_back(p);
    }
    TMaalefil f = Fil(punkter);
    ByggRXBlokker(f);
    const auto& p = Punktene(f);
    for (std::size_t b = 0; b < f.Analyse.RXBlokker.size(); ++b) {
        const std::size_t fra = b * SWRBlokkstorrelse, til = std::min(p.size(), fra + SWRBlokkstorrelse);
        const TRXBlokk& blokk = f.Analyse.RXBlokker[b];
        double minR = p[fra].R, maksR = p[fra].R, minX = p[fra].X, maksX = p[fra].X;
        double minGRe = 9, maksGRe = -9, minGIm = 9, maksGIm = -9;
        for (std::size_t i = fra; i < til; ++i) {
            minR = std::min(minR, p[i].R);
            maksR = std::max(maksR, p[i].R);
            minX = std::min(minX, p[i].X);
            maksX = std::max(maksX, p[i].X);
            const TKompleks g = Refleksjon(p[i].R, p[i].X, f.Referanse());
            minGRe = std::min(minGRe, g.Re);
            maksGRe = std::max(maksGRe, g.Re);
            minGIm = std::min(minGIm, g.Im);
            maksGIm = std::max(maksGIm, g.Im);
        }
        SCOPED_TRACE(b);
        EXPECT_EQ(blokk.MinR, minR);
        EXPECT_EQ(blokk.MaksR, maksR);
        EXPECT_EQ(blokk.MinX, minX);
        EXPECT_EQ(blokk.MaksX, maksX);
        EXPECT_EQ(blokk.MinGRe, minGRe);
        EXPECT_EQ(blokk.MaksGRe, maksGRe);
        EXPECT_EQ(blokk.MinGIm, minGIm);
        EXPECT_EQ(blokk.MaksGIm, maksGIm);
    }
    for (std::size_t a = 0; a < p.size(); a += 37) {
        for (const std::size_t lengde : {1, 63, 64, 65, 200, 700, 2000}) {
            const std::size_t b = std::min(p.size(), a + lengde);
            SjekkOhmMotGjennomgang(f, a, b);
        }
    }
}

TEST(Vindussok, ResistansOgReaktansSomEnEnkelGjennomgang)
{
    const TMaalefil f = VanskeligFil();
    const auto& p = Punktene(f);
    std::mt19937 tilfeldig(13);
    for (int k = 0; k < 3000; ++k) {
        const std::size_t a = tilfeldig() % p.size();
        const std::size_t b = std::min(p.size(), a + 1 + tilfeldig() % (k % 2 ? 40 : 700));
        SjekkOhmMotGjennomgang(f, a, b);
    }
    double lo = 0, hi = 0;
    RXGrenser(f, 5, 5, lo, hi);
    EXPECT_GT(lo, hi);
}

} // namespace

namespace {

TMaalefil LestFil(const char* navn, TPlan plan)
{
    TMaalefil f;
    f.Analyse.Plan = std::move(plan);
    std::string grunn;
    EXPECT_TRUE(f.LesFil(std::string(KURVELO_FIXTURES) + "/" + navn, grunn)) << grunn;
    return f;
}

// A dipole for 2 m (resonant at 145.5 MHz with R = 62 Ω, R growing with f², so the SWR's minimum
// lies a little below the resonance).
TEST(Baandplaner, EnToMeterDipolIVHFPlanen)
{
    const TPlan vhf = InnebygdPlan("VHF/UHF");
    const TMaalefil fil = LestFil("dipol_145_0.98m.s1p", vhf);
    const int toMeter = vhf->Finn("2 m").value();
    ASSERT_TRUE(BaandminnetFullt(fil, *vhf));
    const TDipp d = DippIBaand(fil, *vhf, toMeter);
    ASSERT_TRUE(d.Funnet);
    EXPECT_TRUE(d.IBaandet);
    EXPECT_NEAR(d.FrekvMHz, 145.30, 0.01);
    EXPECT_NEAR(d.SWR, 1.24, 0.005);
    const ::TResonans r = Resonans(fil, *vhf, toMeter);
    ASSERT_TRUE(r.Funnet);
    EXPECT_NEAR(r.FrekvMHz, 145.5, 0.001);
    EXPECT_TRUE(r.Serie);
    const TBaandbredde b = Baandbredde(fil, *vhf, toMeter, 2.0);
    ASSERT_TRUE(b.Finnes);
    EXPECT_FALSE(b.Aapen());
    EXPECT_LT(b.FraMHz, 144.0);
    EXPECT_GT(b.TilMHz, 146.0);
    for (const char* annet : {"6 m", "4 m", "70 cm"})
        EXPECT_FALSE(DippIBaand(fil, *vhf, vhf->Finn(annet).value()).Funnet) << annet;
    // Every HF band lies outside the sweep.
    for (int i = 0; i < HFPlan()->Antall(); ++i)
        EXPECT_FALSE(DippIBaand(fil, *HFPlan(), i).Funnet) << i;
}

// The analysis kept with a file answers only for its own plan; asked in another, the answers are
// found anew and are the same as that plan's own analysis gives.
TEST(Baandplaner, EnAnnenPlanSpoerresUtenomMinnetMedSammeSvar)
{
    const TPlan alle = InnebygdPlan("Alle");
    const TMaalefil iHF = LestFil("antenne.s1p", HFPlan());
    TMaalefil iAlle = LestFil("antenne.s1p", alle);
    EXPECT_FALSE(BaandminnetGjelder(iHF, *alle));
    ASSERT_TRUE(BaandminnetFullt(iAlle, *alle));
    for (int i = 0; i < alle->Antall(); ++i) {
        const TDipp a = DippIBaand(iHF, *alle, i), b = DippIBaand(iAlle, *alle, i);
        EXPECT_EQ(a.Funnet, b.Funnet) << i;
        EXPECT_EQ(a.FrekvMHz, b.FrekvMHz) << i;
        EXPECT_EQ(BaandSWR(iHF, *alle, i).SWRMidt, BaandSWR(iAlle, *alle, i).SWRMidt) << i;
        EXPECT_EQ(Baandbredde(iHF, *alle, i, 2.0).KHz(), Baandbredde(iAlle, *alle, i, 2.0).KHz()) << i;
        EXPECT_EQ(Resonans(iHF, *alle, i).FrekvMHz, Resonans(iAlle, *alle, i).FrekvMHz) << i;
    }
    // 40 m is band 2 of HF and band 3 of Alle: the same band by name, the same answer.
    EXPECT_EQ(DippIBaand(iHF, *HFPlan(), 2).FrekvMHz, DippIBaand(iAlle, *alle, 3).FrekvMHz);
    // A band the plan does not have: nothing, and no reach beyond its bands.
    EXPECT_FALSE(DippIBaand(iAlle, *alle, alle->Antall()).Funnet);
    EXPECT_FALSE(BaandSWR(iAlle, *HFPlan(), -1).Gyldig);
    EXPECT_FALSE(Baandbredde(iAlle, *alle, 99, 2.0).Finnes);
    EXPECT_FALSE(Resonans(iAlle, *alle, -2).Funnet);
    // Analysed for another plan, a band of the same edges keeps its answers, the others are found:
    // all as a fresh analysis for that plan.
    TMaalefil byttet = iHF;
    byttet.SettBaandplan(alle);
    ASSERT_TRUE(BaandminnetFullt(byttet, *alle));
    for (std::size_t i = 0; i < alle->Baand.size(); ++i) {
        const TBaandsvar& a = byttet.Analyse.Baandene.Baand[i];
        const TBaandsvar& b = iAlle.Analyse.Baandene.Baand[i];
        EXPECT_EQ(a.Dipp.FrekvMHz, b.Dipp.FrekvMHz) << i;
        EXPECT_EQ(a.SWR.SWRMidt, b.SWR.SWRMidt) << i;
        EXPECT_EQ(a.Bredde2.KHz(), b.Bredde2.KHz()) << i;
        EXPECT_EQ(a.Bredde15.KHz(), b.Bredde15.KHz()) << i;
        EXPECT_EQ(a.Resonans.FrekvMHz, b.Resonans.FrekvMHz) << i;
    }
    // Another plan later: the file is analysed anew for it.
    iAlle.SettBaandplan(HFPlan());
    EXPECT_TRUE(BaandminnetFullt(iAlle, *HFPlan()));
    EXPECT_FALSE(BaandminnetGjelder(iAlle, *alle));
}

TEST(Baandplaner, EtBaandMedSammeNedreKantMenEnAnnenOvreFaarFerskeSvar)
{
    // "40 m" of 7,0–7,2 MHz, then a plan whose "40 m" is 7,0–7,3: the same name and lower edge,
    // another band. Its answers are found for 7,0–7,3, as a fresh analysis has them, never kept.
    const auto plan = [](double hoy) {
        auto p = std::make_shared<TBaandplan>();
        p->Navn = "Prøve";
        p->Helhet = "Hele";
        p->Baand = {{"40 m", 7.0, hoy}};
        p->FraMHz = 6.5;
        p->TilMHz = 8.0;
        return TPlan(p);
    };
    const TPlan kort = plan(7.2), lang = plan(7.3);
    TMaalefil fil = LestFil("antenne.s1p", kort);
    const TMaalefil fersk = LestFil("antenne.s1p", lang);
    fil.SettBaandplan(lang);
    ASSERT_TRUE(BaandminnetFullt(fil, *lang));
    const TBaandsvar& a = fil.Analyse.Baandene.Baand[0];
    const TBaandsvar& b = fersk.Analyse.Baandene.Baand[0];
    EXPECT_EQ(a.SWR.MidtMHz, 7.15);
    EXPECT_EQ(a.SWR.SWRMidt, b.SWR.SWRMidt);
    EXPECT_EQ(a.SWR.SWRMaks, b.SWR.SWRMaks);
    EXPECT_EQ(a.Bredde2.KHz(), b.Bredde2.KHz());
    EXPECT_EQ(a.Resonans.FrekvMHz, b.Resonans.FrekvMHz);
    EXPECT_NE(a.SWR.SWRMaks, BaandSWR(LestFil("antenne.s1p", kort), *kort, 0).SWRMaks)
        << "the band's upper edge reaches higher SWR";
}

} // namespace

namespace {

// The refinement's grid walked step by step, every step worked out: what the search must give.
void HvertSteg(const TForfining& g, TDipp& d)
{
    for (int i = 0; i <= GitterSteg; ++i) {
        const double fi = g.F0 + i * (g.F2 - g.F0) / GitterSteg;
        const TKompleks v = Interpoler3(g.Y0, g.Y1, g.Y2, g.F0, g.F1, g.F2, fi);
        const TKompleks z = g.BrukY ? Invers(v) : v;
        if (!(z.Re > 0.0))
            continue;
        const double s = SWRFraImpedans(z.Re, z.Im, g.R0);
        if (s < d.SWR) {
            d.SWR = s;
            d.FrekvMHz = fi;
        }
    }
}

} // namespace

TEST(FinnDipp, SoeketPaaGitteretGirDetSammeSomHvertSteg)
{
    // Quadratics of every kind through three points, evenly and very unevenly spaced, in the
    // impedance and the admittance, near a match and far from it, flat and with ties: the search
    // that works out only the steps near the least must give the very bits of a walk over all.
    std::mt19937_64 tall(20270103);
    const auto jevn = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(tall); };
    int likeVerdier = 0;
    for (int n = 0; n < 14000; ++n) {
        TForfining g{};
        const double f1 = jevn(1.0, 500.0);
        const double skala = std::pow(10.0, jevn(-7.0, 0.0)) * f1;
        const double venstre = skala * (n % 7 == 0 ? std::pow(10.0, jevn(-9.0, 0.0)) : jevn(0.5, 1.5));
        const double hoyre = skala * (n % 11 == 0 ? std::pow(10.0, jevn(-9.0, 0.0)) : jevn(0.5, 1.5));
        g.F0 = f1 - venstre;
        g.F1 = f1;
        g.F2 = f1 + hoyre;
        g.BrukY = n % 2 == 1;
        g.R0 = std::ldexp(1.0, static_cast<int>(jevn(-3.0, 3.0))) * jevn(0.5, 1.0);
        const auto punkt = [&](double r, double x) {
            const TKompleks z{r, x};
            return g.BrukY ? Invers(z) : z;
        };
        const double r = g.R0 * std::pow(10.0, jevn(-2.0, 2.0));
        switch (n % 7) {
        case 0: // a resonance through the middle point
            g.Y0 = punkt(r, -jevn(0.0, 3.0) * g.R0);
            g.Y1 = punkt(r, jevn(-0.1, 0.1) * g.R0);
            g.Y2 = punkt(r, jevn(0.0, 3.0) * g.R0);
            break;
        case 1: // all three alike: a flat quadratic, every step the same
            g.Y0 = g.Y1 = g.Y2 = punkt(r, jevn(-1.0, 1.0) * g.R0);
            ++likeVerdier;
            break;
        case 2: // a near-perfect match
            g.Y0 = punkt(g.R0 * (1 + jevn(-1e-6, 1e-6)), g.R0 * jevn(-1e-6, 1e-6));
            g.Y1 = punkt(g.R0 * (1 + jevn(-1e-9, 1e-9)), g.R0 * jevn(-1e-9, 1e-9));
            g.Y2 = punkt(g.R0 * (1 + jevn(-1e-6, 1e-6)), g.R0 * jevn(-1e-6, 1e-6));
            break;
        case 3: // resistances near zero, where the sign decides
            g.Y0 = punkt(g.R0 * jevn(-1e-3, 1e-2), g.R0 * jevn(-5.0, 5.0));
            g.Y1 = punkt(g.R0 * jevn(-1e-3, 1e-2), g.R0 * jevn(-5.0, 5.0));
            g.Y2 = punkt(g.R0 * jevn(-1e-3, 1e-2), g.R0 * jevn(-5.0, 5.0));
            break;
        case 4: // magnitudes at the ends of the doubles
            g.Y0 = punkt(g.R0 * std::pow(10.0, jevn(-300.0, 300.0)), g.R0 * std::pow(10.0, jevn(-300.0, 300.0)));
            g.Y1 = punkt(g.R0 * std::pow(10.0, jevn(-300.0, 300.0)), -g.R0 * std::pow(10.0, jevn(-300.0, 300.0)));
            g.Y2 = punkt(-g.R0 * std::pow(10.0, jevn(-300.0, 300.0)), g.R0 * std::pow(10.0, jevn(-300.0, 300.0)));
            break;
        case 5: // an open and a short around a match
            g.Y0 = punkt(g.R0 * 1e9, 0.0);
            g.Y1 = punkt(g.R0 * jevn(0.5, 2.0), g.R0 * jevn(-0.5, 0.5));
            g.Y2 = punkt(g.R0 * 1e-9, g.R0 * jevn(-1e-9, 1e-9));
            break;
        default: // anything
            g.Y0 = punkt(g.R0 * jevn(0.0, 100.0), g.R0 * jevn(-100.0, 100.0));
            g.Y1 = punkt(g.R0 * jevn(0.0, 100.0), g.R0 * jevn(-100.0, 100.0));
            g.Y2 = punkt(g.R0 * jevn(0.0, 100.0), g.R0 * jevn(-100.0, 100.0));
        }
        TDipp start;
        start.Funnet = true;
        start.FrekvMHz = f1;
        start.SWR = n % 3 == 0 ? 1e7 : SWRFraImpedans(g.BrukY ? Invers(g.Y1).Re : g.Y1.Re,
                                                       g.BrukY ? Invers(g.Y1).Im : g.Y1.Im, g.R0);
        TDipp vent = start, fant = start;
        HvertSteg(g, vent);
        MinsteSWRPaaGitteret(g, fant);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fant.SWR), std::bit_cast<std::uint64_t>(vent.SWR)) << n;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(fant.FrekvMHz), std::bit_cast<std::uint64_t>(vent.FrekvMHz)) << n;
    }
    EXPECT_GT(likeVerdier, 1000);
}
