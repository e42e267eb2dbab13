// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/visning.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TFilListe MedFil(double fra, double til)
{
    TFilListe filer;
    filer.push_back(LesFra("/x/f.s1p", {"# MHz S RI", std::to_string(fra) + " 0 0",
                                        std::to_string((fra + til) / 2) + " 0 0",
                                        std::to_string(til) + " 0 0"}));
    return filer;
}

TEST(SettOmraade, GrenserBytteOgMinsteBredde)
{
    const TFilListe ingen;
    const TFilListe bred = MedFil(0.5, 60.0);
    struct Tilfelle {
        const char* navn;
        const TFilListe& filer;
        double fra, til, fraVent, tilVent;
    };
    const Tilfelle tilfeller[] = {
        {"hele HF", ingen, 1, 30, 1, 30},
        {"byttet om", ingen, 30, 1, 1, 30},
        {"under 2 kHz", ingen, 7.1, 7.1, 7.1 - 0.001, 7.1 + 0.001},
        {"for bredt blir grensene", ingen, 0, 100, 1, 30},
        {"stikker ut over, forskyves ned", ingen, 25, 35, 20, 30},
        {"stikker ut under, forskyves opp", ingen, 0.5, 5.5, 1, 6},
        {"data utvider grensene", bred, 0.5, 60, 0.5, 60},
        {"data utvider, for bredt", bred, 0.1, 100, 0.5, 60},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        TVisning v;
        SettOmraade(v, t.filer, t.fra, t.til);
        EXPECT_DOUBLE_EQ(v.FraMHz, t.fraVent);
        EXPECT_DOUBLE_EQ(v.TilMHz, t.tilVent);
    }
}

TEST(Zoom, InnOgUtMedOgUtenFilerUtenforHF)
{
    const TFilListe ingen;
    TVisning v;
    ZoomUt(v, ingen);
    EXPECT_EQ(v.FraMHz, 1.0);
    EXPECT_EQ(v.TilMHz, 30.0);
    EXPECT_EQ(v.ValgtBaand, FrittOmraade);
    ZoomInn(v, ingen);
    EXPECT_DOUBLE_EQ(v.TilMHz - v.FraMHz, 14.5);
    EXPECT_DOUBLE_EQ((v.TilMHz + v.FraMHz) / 2, 15.5);
    ZoomUt(v, ingen);
    EXPECT_EQ(v.FraMHz, 1.0);
    EXPECT_EQ(v.TilMHz, 30.0);

    SettOmraade(v, ingen, 20, 30);
    ZoomUt(v, ingen);
    EXPECT_DOUBLE_EQ(v.FraMHz, 10.0);
    EXPECT_DOUBLE_EQ(v.TilMHz, 30.0);

    const TFilListe bred = MedFil(0.5, 60.0);
    for (int i = 0; i < 10; ++i)
        ZoomUt(v, bred);
    EXPECT_DOUBLE_EQ(v.FraMHz, 0.5);
    EXPECT_DOUBLE_EQ(v.TilMHz, 60.0);
    VisBaand(v, bred, HelePlanen);
    EXPECT_EQ(v.FraMHz, 1.0);
    EXPECT_EQ(v.TilMHz, 30.0);

    // At the 2 kHz minimum a zoom in keeps 2 kHz about the same centre.
    SettOmraade(v, ingen, 7.1, 7.1);
    ZoomInn(v, ingen);
    EXPECT_NEAR(v.TilMHz - v.FraMHz, 0.002, 1e-12);
    EXPECT_NEAR((v.TilMHz + v.FraMHz) / 2, 7.1, 1e-12);
}

TEST(VisBaand, TiMeterForskyvesNedTil30)
{
    TVisning v;
    VisBaand(v, {}, 0);
    EXPECT_EQ(v.ValgtBaand, 0);
    EXPECT_DOUBLE_EQ(v.FraMHz, 3.5 * 0.94);
    EXPECT_DOUBLE_EQ(v.TilMHz, 3.8 * 1.06);

    const double spenn = 29.7 * 1.06 - 28.0 * 0.94;
    VisBaand(v, {}, 8);
    EXPECT_DOUBLE_EQ(v.TilMHz, 30.0);
    EXPECT_NEAR(v.TilMHz - v.FraMHz, spenn, 1e-12);

    const TFilListe hoy = MedFil(1.0, 32.0);
    VisBaand(v, hoy, 8);
    EXPECT_DOUBLE_EQ(v.FraMHz, 28.0 * 0.94);
    EXPECT_DOUBLE_EQ(v.TilMHz, 29.7 * 1.06);
}

TEST(Omregning, FrekvensPikselOgSWR)
{
    TAkser v;
    v.PlottRekt = {56, 30, 656, 430};
    EXPECT_EQ(FrekvensTilX(v, 1.0), 56);
    EXPECT_EQ(FrekvensTilX(v, 30.0), 656);
    EXPECT_EQ(FrekvensTilX(v, 0.0), 56 - 21); // not clamped
    EXPECT_DOUBLE_EQ(XTilFrekvens(v, 56), 1.0);
    EXPECT_DOUBLE_EQ(XTilFrekvens(v, 656), 30.0);

    // Ties go to the even pixel.
    v.FraMHz = 0.0;
    v.TilMHz = 600.0;
    EXPECT_EQ(FrekvensTilX(v, 0.5), 56);
    EXPECT_EQ(FrekvensTilX(v, 1.5), 58);

    for (const double topp : Skalatopper) {
        v.SkalaTopp = topp;
        EXPECT_EQ(SWRTilY(v, 1.0), 430) << topp;
        EXPECT_EQ(SWRTilY(v, 0.5), 430) << topp;
        EXPECT_EQ(SWRTilY(v, topp), 30) << topp;
        const int tak = static_cast<int>(std::nearbyint(430 - 400 * 1.03));
        EXPECT_EQ(SWRTilY(v, 1e9), tak) << topp;
        EXPECT_EQ(SWRTilY(v, INFINITY), tak) << topp;
        // Back from the pixel row: the value whose row it is, within the axis.
        for (const double swr : {1.0, 1.5, 2.0, topp})
            EXPECT_EQ(SWRTilY(v, YTilSWR(v, SWRTilY(v, swr))), SWRTilY(v, swr)) << topp << " " << swr;
        EXPECT_DOUBLE_EQ(YTilSWR(v, 430), 1.0);
        EXPECT_DOUBLE_EQ(YTilSWR(v, 500), 1.0) << "below the plot";
        EXPECT_NEAR(YTilSWR(v, 30), topp, 1e-9 * topp);
        EXPECT_NEAR(YTilSWR(v, -1000), std::pow(topp, 1.03), 1e-9 * topp) << "the top's 3 % at most";
    }

    TAkser smal;
    smal.PlottRekt = {100, 0, 100, 50};
    EXPECT_DOUBLE_EQ(XTilFrekvens(smal, 101), smal.TilMHz);
}

TEST(Skala, PentStegOgDesimaler)
{
    const std::pair<double, double> steg[] = {{29.0 / 6, 5}, {0.3, 0.5}, {1, 1}, {0.15, 0.2},
                                              {0, 1},        {-3, 1},    {2.2, 2.5}, {7, 10},
                                              {0.033, 0.05}};
    for (const auto& [x, vent] : steg)
        EXPECT_DOUBLE_EQ(PentSteg(x), vent) << x;
    const std::pair<double, int> desimaler[] = {{5, 0},     {2.5, 1},  {0.25, 2}, {0.002, 3},
                                                {1e-7, 6},  {0.05, 2}, {10, 0}};
    for (const auto& [s, vent] : desimaler)
        EXPECT_EQ(AntallDesimaler(s), vent) << s;
}

} // namespace
