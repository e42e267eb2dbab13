// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filer.h"
#include "data/maalefil.h"
#include "support/utskrift.h"

#include <gtest/gtest.h>

namespace {

TPunkt P(double f, double swr, double x = 0.0) { return {f, 50.0 * swr, x, swr}; }

TMaalefil Fil(std::vector<TPunkt> punkter)
{
    TMaalefil f;
    f.Filnavn = "/test/fil.s1p";
    f.SettMaalt(Impedanser(punkter), false);
    ByggSWRBlokker(f);
    return f;
}

TEST(Baandbredde, KanterFunnetAapneOgLikeFrekvenser)
{
    struct Tilfelle {
        const char* navn;
        std::vector<TPunkt> punkter;
        double grense;
        bool finnes;
        double fra, til;
        bool aapenNede, aapenOppe;
    };
    const Tilfelle tilfeller[] = {
        {"begge kanter interpolert", {P(6.8, 3), P(7.0, 1.5), P(7.1, 1.2), P(7.2, 1.8), P(7.4, 4)},
         2, true, 6.8 + (2 - 3.0) * 0.2 / (1.5 - 3.0), 7.2 + (2 - 1.8) * 0.2 / (4 - 1.8), false, false},
        {"nedre kant åpen", {P(6.7, 1.9), P(7.0, 1.5), P(7.1, 1.2), P(7.2, 3)}, 2, true, 6.7,
         7.1 + (2 - 1.2) * 0.1 / (3 - 1.2), true, false},
        {"øvre kant åpen", {P(6.8, 3), P(7.0, 1.5), P(7.1, 1.2), P(7.5, 1.6)}, 2, true,
         6.8 + (2 - 3.0) * 0.2 / (1.5 - 3.0), 7.5, false, true},
        {"like frekvenser ved kanten", {P(6.9, 3), P(7.0, 3), P(7.0, 1.5), P(7.1, 1.2), P(7.2, 1.5),
                                        P(7.2, 3), P(7.3, 3)},
         2, true, 7.0, 7.2, false, false},
        {"SWR akkurat lik grensen", {P(6.9, 3), P(7.0, 2), P(7.1, 1.2), P(7.2, 2), P(7.3, 3)}, 2, true,
         7.0, 7.2, false, false}, // a point at the limit is inside
        {"minimum over grensen", {P(6.9, 3), P(7.0, 2.2), P(7.1, 1.6), P(7.2, 2.2), P(7.3, 3)}, 1.5,
         false, 0, 0, false, false},
        {"ingen dipp", {P(6.9, 3), P(7.0, 2), P(7.1, 1.5), P(7.2, 1.2)}, 2, false, 0, 0, false, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const TBaandbredde b = Baandbredde(Fil(t.punkter), *HFPlan(), 2, t.grense);
        ASSERT_EQ(b.Finnes, t.finnes);
        if (!b.Finnes)
            continue;
        EXPECT_DOUBLE_EQ(b.FraMHz, t.fra);
        EXPECT_DOUBLE_EQ(b.TilMHz, t.til);
        EXPECT_EQ(b.AapenNede, t.aapenNede);
        EXPECT_EQ(b.AapenOppe, t.aapenOppe);
        EXPECT_EQ(b.Aapen(), t.aapenNede || t.aapenOppe) << "one open edge makes the width open";
        EXPECT_DOUBLE_EQ(b.KHz(), (t.til - t.fra) * 1000);
    }
}

TEST(Baandbredde, LangtFlatPartiGjennomBlokker)
{
    // Thousands of points within the limit on both sides: whole blocks are passed, and the
    // edges are those a plain walk finds.
    std::vector<TPunkt> p;
    for (int k = 0; k <= 10000; ++k) {
        const double f = 6.0 + 0.0002 * k;
        const double swr = std::abs(f - 7.1) < 0.9 ? 1.1 + 0.5 * std::abs(f - 7.1) : 3.0;
        p.push_back(P(f, swr));
    }
    const TMaalefil fil = Fil(p);
    const TBaandbredde b = Baandbredde(fil, *HFPlan(), 2, 2.0);
    ASSERT_TRUE(b.Finnes);
    std::size_t m = SampletMinimum(fil, (*HFPlan())[2].SokFra(), (*HFPlan())[2].SokTil());
    std::size_t lo = m, hi = m;
    while (lo > 0 && fil.Sveip().Punkt(lo - 1).SWR <= 2.0)
        --lo;
    while (hi + 1 < fil.Sveip().Antall() && fil.Sveip().Punkt(hi + 1).SWR <= 2.0)
        ++hi;
    EXPECT_GT(fil.Sveip().Punkt(lo).FrekvMHz - fil.Sveip().Punkt(lo - 1).FrekvMHz, 0);
    EXPECT_NEAR(b.FraMHz, fil.Sveip().Punkt(lo - 1).FrekvMHz, 0.0002 + 1e-12);
    EXPECT_NEAR(b.TilMHz, fil.Sveip().Punkt(hi + 1).FrekvMHz, 0.0002 + 1e-12);
    EXPECT_GE(b.FraMHz, fil.Sveip().Punkt(lo - 1).FrekvMHz);
    EXPECT_LE(b.TilMHz, fil.Sveip().Punkt(hi + 1).FrekvMHz);
}

TEST(Baandbredde, PunktAkkuratPaaGrensen)
{
    // A sweep that ends exactly at the limit has an open upper edge there; a sampled minimum
    // exactly at the limit is a width of nothing, not no width.
    const TBaandbredde slutt = Baandbredde(Fil({P(6.8, 3), P(7.0, 1.5), P(7.1, 1.2), P(7.3, 2)}), *HFPlan(), 2, 2.0);
    ASSERT_TRUE(slutt.Finnes);
    EXPECT_EQ(slutt.TilMHz, 7.3);
    EXPECT_TRUE(slutt.AapenOppe);
    EXPECT_FALSE(slutt.AapenNede);

    const TBaandbredde null =
        Baandbredde(Fil({P(6.9, 3), P(7.0, 2.5), P(7.1, 2), P(7.2, 2.5), P(7.3, 3)}), *HFPlan(), 2, 2.0);
    ASSERT_TRUE(null.Finnes);
    EXPECT_EQ(null.FraMHz, 7.1);
    EXPECT_EQ(null.TilMHz, 7.1);
    EXPECT_EQ(null.KHz(), 0.0);
    EXPECT_FALSE(null.Aapen());
}

TEST(Baandbredde, BlokkeneGirKanteneEnEnkelGjennomgangGir)
{
    // A long stretch within the limit with single spikes above it, at every place a block can
    // make a difference: on a block's first point, its last, right after a boundary, inside, and
    // just past a clean block a walk skips (82 and 146 below the dip on a block's last point, 111
    // and 175 above it on a block's first). The edges are those of a plain walk from the sampled
    // minimum, bit for bit.
    const auto fasit = [](const TMaalefil& fil, double grense) {
        const auto& p = Punktene(fil);
        const std::size_t m = SampletMinimum(fil, (*HFPlan())[2].SokFra(), (*HFPlan())[2].SokTil());
        std::size_t lo = m, hi = m;
        while (lo > 0 && p[lo - 1].SWR <= grense)
            --lo;
        while (hi + 1 < p.size() && p[hi + 1].SWR <= grense)
            ++hi;
        const auto krysning = [&](const TPunkt& a, const TPunkt& b) {
            return a.FrekvMHz + (grense - a.SWR) * (b.FrekvMHz - a.FrekvMHz) / (b.SWR - a.SWR);
        };
        return std::pair{lo == 0 ? p.front().FrekvMHz : krysning(p[lo - 1], p[lo]),
                         hi + 1 == p.size() ? p.back().FrekvMHz : krysning(p[hi], p[hi + 1])};
    };
    const std::size_t n = 64 * 40;
    const std::size_t midt = n / 2 + 17;
    for (const std::size_t avstand : {5, 63, 64, 65, 82, 111, 127, 128, 129, 146, 175, 200, 447, 448, 449}) {
        for (const int side : {-1, 1}) {
            SCOPED_TRACE(testing::Message() << avstand << " " << side);
            std::vector<TPunkt> p;
            for (std::size_t k = 0; k < n; ++k) {
                const double f = 6.6 + 0.0004 * static_cast<double>(k);
                p.push_back(P(f, k == midt ? 1.05 : 1.3 + 0.0001 * static_cast<double>(k % 7)));
            }
            const std::size_t spiss = midt + static_cast<std::size_t>(side * static_cast<long>(avstand));
            p[spiss].SWR = 2.5;
            // And a second spike farther out on the other side, a block boundary away.
            p[midt - static_cast<std::size_t>(side * 640)].SWR = 4.0;
            const TMaalefil fil = Fil(p);
            const TBaandbredde b = Baandbredde(fil, *HFPlan(), 2, 2.0);
            ASSERT_TRUE(b.Finnes);
            const auto [fra, til] = fasit(fil, 2.0);
            EXPECT_EQ(b.FraMHz, fra);
            EXPECT_EQ(b.TilMHz, til);
            EXPECT_FALSE(b.Aapen());
        }
    }
}

TEST(Resonans, NaermesteKrysningSerieOgParallell)
{
    struct Tilfelle {
        const char* navn;
        std::vector<TPunkt> punkter;
        bool funnet;
        double f, r;
        bool serie;
    };
    // A dip at 7.1 (sampled minimum; the repeated frequency keeps it exactly there).
    const Tilfelle tilfeller[] = {
        {"serie: X stiger gjennom null",
         {P(6.9, 3, -40), P(7.0, 2, -10), P(7.1, 1.2, 10), P(7.1, 1.5, 20), P(7.3, 3, 40)}, true,
         7.05, 50 * (2 + 0.5 * (1.2 - 2)), true},
        {"parallell: X faller",
         {P(6.9, 3, 40), P(7.0, 2, 10), P(7.1, 1.2, -10), P(7.1, 1.5, -20), P(7.3, 3, -40)}, true,
         7.05, 50 * (2 + 0.5 * (1.2 - 2)), false},
        {"X akkurat null i et punkt",
         {P(6.9, 3, -40), P(7.0, 2, -10), P(7.1, 1.2, 0), P(7.1, 1.5, 20), P(7.3, 3, 40)}, true, 7.1,
         60, true},
        {"flere krysninger: den nærmeste dippen",
         {P(6.7, 3, -5), P(6.8, 3, 5), P(6.9, 3, -5), P(7.0, 2, -10), P(7.1, 1.2, 10), P(7.1, 1.5, 20),
          P(7.4, 3, -20), P(7.5, 3, 20)},
         true, 7.05, 50 * (2 + 0.5 * (1.2 - 2)), true},
        {"lik avstand: den laveste",
         {P(6.9, 3, -10), P(7.0, 2, 10), P(7.1, 1.2, 20), P(7.1, 1.5, 20), P(7.2, 3, 10),
          P(7.3, 3, -10)},
         true, 6.95, 50 * 2.5, true},
        {"ingen krysning i vinduet", {P(6.0, 3, -10), P(6.5, 2, -5), P(7.1, 1.2, -1), P(7.1, 1.5, -2),
                                      P(7.8, 3, -3), P(8.0, 3, 5)},
         false, 0, 0, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const TResonans r = Resonans(Fil(t.punkter), *HFPlan(), 2);
        ASSERT_EQ(r.Funnet, t.funnet);
        if (!r.Funnet)
            continue;
        EXPECT_NEAR(r.FrekvMHz, t.f, 1e-12);
        EXPECT_NEAR(r.R, t.r, 1e-9);
        EXPECT_EQ(r.Serie, t.serie);
    }
}

TEST(Resonans, LikhetVinduetsKanterOgDippensPlass)
{
    struct Tilfelle {
        const char* navn;
        std::vector<TPunkt> punkter;
        bool funnet;
        double f;
        bool serie;
    };
    const double fra = (*HFPlan())[2].SokFra(), til = (*HFPlan())[2].SokTil();
    const Tilfelle tilfeller[] = {
        // Dip exactly at 7.125 between 7.0 and 7.25, where X is exactly zero: a true tie, and the
        // lower crossing wins. All of these are exact in binary.
        {"likhet", {P(6.875, 3, -5), P(7.0, 2, 0), P(7.125, 1.2, 5), P(7.25, 2, 0), P(7.375, 3, -5)},
         true, 7.0, true},
        // Segments that straddle the window's edges: kept when the crossing lies inside it.
        {"over nedre kant, innenfor", {P(fra - 0.01, 3, -6), P(fra + 0.01, 3, 4), P(fra + 0.02, 3, 5)},
         true, fra + 0.002, true},
        {"over nedre kant, utenfor", {P(fra - 0.01, 3, -4), P(fra + 0.01, 3, 6), P(fra + 0.02, 3, 7)},
         false, 0, false},
        {"over øvre kant, innenfor", {P(til - 0.02, 3, 5), P(til - 0.01, 3, 4), P(til + 0.01, 3, -6)},
         true, til - 0.002, false},
        {"over øvre kant, utenfor", {P(til - 0.02, 3, 7), P(til - 0.01, 3, 6), P(til + 0.01, 3, -4)},
         false, 0, false},
        // No dip (the SWR only falls): the crossing nearest the band's centre, 7.1.
        {"uten dipp",
         {P(6.8, 3.0, -10), P(7.0, 2.8, 10), P(7.125, 2.6, 10), P(7.25, 2.4, -10), P(7.5, 2.2, -10)},
         true, 7.1875, false},
        // X exactly zero at a point while falling: parallel.
        {"null i et punkt, fallende", {P(6.9, 3, 10), P(7.0, 2, 5), P(7.1, 1.2, 0), P(7.2, 2, -5),
                                       P(7.3, 3, -10)},
         true, 7.1, false},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const TResonans r = Resonans(Fil(t.punkter), *HFPlan(), 2);
        ASSERT_EQ(r.Funnet, t.funnet);
        if (!r.Funnet)
            continue;
        EXPECT_NEAR(r.FrekvMHz, t.f, 1e-12);
        EXPECT_EQ(r.Serie, t.serie);
    }
}

TEST(Resonans, NaermestDenForfinedeDippenIkkeDenSamplede)
{
    // Sampled coarsely: the sampled minimum at 7.1 lies as far from the crossings at 7.06 and
    // 7.14, but R reaches 50 Ω to the right of it, so the refined dip lies near 7.17 and the
    // crossing at 7.14 is the resonance (with R interpolated to 46 Ω there).
    std::vector<TPunkt> p = {P(6.9, 3, 5), P(7.0, 2, 3), P(7.1, 1.3, -2), P(7.2, 2, 3), P(7.3, 3, 5)};
    p[1].R = 30;
    p[2].R = 40;
    p[3].R = 55;
    const TMaalefil fil = Fil(p);
    const TDipp d = DippIBaand(fil, *HFPlan(), 2);
    ASSERT_TRUE(d.Funnet);
    EXPECT_GT(d.FrekvMHz, 7.14);
    const TResonans r = Resonans(fil, *HFPlan(), 2);
    ASSERT_TRUE(r.Funnet);
    EXPECT_NEAR(r.FrekvMHz, 7.14, 1e-12);
    EXPECT_NEAR(r.R, 46.0, 1e-9);
    EXPECT_TRUE(r.Serie);
}

} // namespace

// Q from the SWR bandwidth. A series resonance Z = 50 + j·500·(f/f0 − f0/f) against 50 Ω has
// Q = X0/R = 500/50 = 10 by definition; at SWR s = φ² its reflection |Γ| = (s − 1)/(s + 1) is
// reached where |X| = R·(s − 1)/√s = 50 Ω, that is f/f0 − f0/f = ±0.1, whose two roots lie
// 0.1·f0 apart: Q = f0/BW = 10, less only what the straight lines between the points make of it.
TEST(Baandbredde, QFraBaandbredden)
{
    MidlertidigMappe mappe;
    const std::string sti = mappe.Sti("dipol_40m.s1p").string();
    ASSERT_TRUE(syntetisk::SkrivDipol(sti, 7.05));
    TMaalefil dipol;
    std::string melding;
    ASSERT_TRUE(dipol.LesFil(sti, melding)) << melding;
    const TQ q = QVedDippen(dipol, *HFPlan(), 2);
    ASSERT_TRUE(q.Finnes);
    EXPECT_FALSE(q.Ovre);
    EXPECT_NEAR(q.Q, 10.0, 0.01);

    // The formula itself: f0/BW · (s − 1)/√s.
    EXPECT_DOUBLE_EQ(QFraBaandbredde(7.1, 0.2, QSWR), 35.5 * (QSWR - 1) / std::sqrt(QSWR));
    EXPECT_NEAR(QFraBaandbredde(7.1, 0.2, QSWR), 35.5, 1e-12);
    EXPECT_DOUBLE_EQ(QFraBaandbredde(7.1, 0.2, 2.0), 35.5 / std::sqrt(2.0));
    EXPECT_EQ(QFraBaandbredde(7.1, 0.0, 2.0), 0.0);

    // Points at SWR φ² at 7.0 and 7.2 MHz are the edges: Q = f0/0.2 with f0 the refined dip (7.1
    // for a dip this even), 35.5; an edge the measurement ends before makes it an upper bound.
    const double s = QSWR;
    const TQ lukket = QVedDippen(Fil({P(6.9, 4), P(7.0, s), P(7.1, 1.0 + 1e-9), P(7.2, s), P(7.3, 4)}),
                                 *HFPlan(), 2);
    ASSERT_TRUE(lukket.Finnes);
    EXPECT_FALSE(lukket.Ovre);
    const TDipp d = DippIBaand(Fil({P(6.9, 4), P(7.0, s), P(7.1, 1.0 + 1e-9), P(7.2, s), P(7.3, 4)}), *HFPlan(), 2);
    EXPECT_NEAR(lukket.Q, d.FrekvMHz / 0.2, 1e-9);
    const TQ aapen = QVedDippen(Fil({P(7.0, 1.8), P(7.1, 1.2), P(7.2, s), P(7.3, 4)}), *HFPlan(), 2);
    ASSERT_TRUE(aapen.Finnes);
    EXPECT_TRUE(aapen.Ovre);
    // No dip, or a dip that is no match (above SWR 1.5, though it has a width at φ²): no Q.
    EXPECT_FALSE(QVedDippen(Fil({P(6.9, 5), P(7.0, 4), P(7.1, 3), P(7.2, 4)}), *HFPlan(), 2).Finnes);
    EXPECT_FALSE(QVedDippen(Fil({P(6.9, 4), P(7.0, s), P(7.1, 1.6), P(7.2, s), P(7.3, 4)}), *HFPlan(), 2).Finnes);
    EXPECT_TRUE(QVedDippen(Fil({P(6.9, 4), P(7.0, s), P(7.1, 1.5), P(7.2, s), P(7.3, 4)}), *HFPlan(), 2).Finnes);
    EXPECT_FALSE(QVedDippen(Fil({P(6.9, 3), P(7.0, 2), P(7.1, 1.5), P(7.2, 1.2)}), *HFPlan(), 2).Finnes);
}
