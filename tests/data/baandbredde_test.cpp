#include "data/s1pdata.h"
#include "support/utskrift.h"

#include <gtest/gtest.h>

namespace {

TPunkt P(double f, double swr, double x = 0.0) { return {f, 50.0 * swr, x, swr}; }

TS1P Fil(std::vector<TPunkt> punkter)
{
    TS1P f;
    f.Filnavn = "/test/fil.s1p";
    f.Punkter = std::move(punkter);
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
        const TBaandbredde b = Baandbredde(Fil(t.punkter), 2, t.grense);
        ASSERT_EQ(b.Finnes, t.finnes);
        if (!b.Finnes)
            continue;
        EXPECT_DOUBLE_EQ(b.FraMHz, t.fra);
        EXPECT_DOUBLE_EQ(b.TilMHz, t.til);
        EXPECT_EQ(b.AapenNede, t.aapenNede);
        EXPECT_EQ(b.AapenOppe, t.aapenOppe);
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
    const TS1P fil = Fil(p);
    const TBaandbredde b = Baandbredde(fil, 2, 2.0);
    ASSERT_TRUE(b.Finnes);
    std::size_t m = SampletMinimum(fil, SokFra(2), SokTil(2));
    std::size_t lo = m, hi = m;
    while (lo > 0 && fil.Punkter[lo - 1].SWR <= 2.0)
        --lo;
    while (hi + 1 < fil.Punkter.size() && fil.Punkter[hi + 1].SWR <= 2.0)
        ++hi;
    EXPECT_GT(fil.Punkter[lo].FrekvMHz - fil.Punkter[lo - 1].FrekvMHz, 0);
    EXPECT_NEAR(b.FraMHz, fil.Punkter[lo - 1].FrekvMHz, 0.0002 + 1e-12);
    EXPECT_NEAR(b.TilMHz, fil.Punkter[hi + 1].FrekvMHz, 0.0002 + 1e-12);
    EXPECT_GE(b.FraMHz, fil.Punkter[lo - 1].FrekvMHz);
    EXPECT_LE(b.TilMHz, fil.Punkter[hi + 1].FrekvMHz);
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
        const TResonans r = Resonans(Fil(t.punkter), 2);
        ASSERT_EQ(r.Funnet, t.funnet);
        if (!r.Funnet)
            continue;
        EXPECT_NEAR(r.FrekvMHz, t.f, 1e-12);
        EXPECT_NEAR(r.R, t.r, 1e-9);
        EXPECT_EQ(r.Serie, t.serie);
    }
}

} // namespace
