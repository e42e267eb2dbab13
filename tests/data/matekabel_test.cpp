// SPDX-License-Identifier: GPL-3.0-or-later
// The feedline: the loss model, the values a model may have, the list of cables, and a file seen
// through a cable and back without reading it again.
#include "data/matekabel.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

TKabelmodell Kabel(std::vector<TTappunkt> tap, double lengde = 25.0, double vf = 0.66, double z0 = 50.0)
{
    TKabelmodell m;
    m.LengdeM = lengde;
    m.VF = vf;
    m.Z0 = z0;
    m.Tap = std::move(tap);
    return m;
}

std::shared_ptr<const TMatekabel> Som(const TKabelmodell& m)
{
    auto k = std::make_shared<TMatekabel>();
    k->Modell = m;
    return k;
}

} // namespace

TEST(Matekabel, TapetFolgerKvadratrotenEllerGaarGjennomBeggePunktene)
{
    const TKabelmodell en = Kabel({{10.0, 4.6}});
    EXPECT_DOUBLE_EQ(en.TapDB100m(10.0), 4.6);
    EXPECT_DOUBLE_EQ(en.TapDB100m(40.0), 9.2) << "four times the frequency, twice the loss";
    const TKabelmodell to = Kabel({{10.0, 3.0}, {100.0, 10.0}});
    EXPECT_NEAR(to.TapDB100m(10.0), 3.0, 1e-12);
    EXPECT_NEAR(to.TapDB100m(100.0), 10.0, 1e-12);
    // a·√f + b·f: the dielectric's share grows with f, so beyond the points it rises faster than √f.
    EXPECT_GT(to.TapDB100m(400.0), 2.0 * to.TapDB100m(100.0));
    EXPECT_EQ(Kabel({}).TapDB100m(10.0), 0.0);
}

TEST(Matekabel, ModellerSomIkkeKanBrukesSierHvorfor)
{
    struct Tilfelle {
        const char* navn;
        TKabelmodell m;
        bool ok;
    };
    const Tilfelle tilfeller[] = {
        {"a cable as typed", Kabel({{10.0, 4.6}}), true},
        {"no loss at all", Kabel({{10.0, 0.0}}), true},
        {"a velocity factor above 1", Kabel({{10.0, 4.6}}, 25.0, 1.2), false},
        {"no velocity factor", Kabel({{10.0, 4.6}}, 25.0, 0.0), false},
        {"a negative length", Kabel({{10.0, 4.6}}, -1.0), false},
        {"Z0 of none", Kabel({{10.0, 4.6}}, 25.0, 0.66, 0.0), false},
        {"two losses at one frequency", Kabel({{10.0, 4.6}, {10.0, 5.0}}), false},
        {"a loss at 0 MHz", Kabel({{0.0, 4.6}}), false},
        {"a loss that is not a number", Kabel({{10.0, std::nan("")}}), false},
    };
    for (const Tilfelle& c : tilfeller)
        EXPECT_EQ(Modellfeil(c.m).empty(), c.ok) << c.navn << ": " << Modellfeil(c.m);
}

TEST(Matekabel, KjenteKablerFinnesUansettSkrivemaate)
{
    for (const char* navn : {"RG-213", "rg213", "RG 213"})
        ASSERT_NE(FinnKabeltype(navn), nullptr) << navn;
    EXPECT_EQ(FinnKabeltype("rg213")->Navn, "RG-213");
    EXPECT_EQ(FinnKabeltype("450")->Z0, 450.0);
    EXPECT_EQ(FinnKabeltype("RG-999"), nullptr);
    EXPECT_EQ(FinnKabeltype(""), nullptr);
    for (const TKabeltype& t : Kabeltyper)
        EXPECT_TRUE(Modellfeil(Modell(t, 10.0)).empty()) << t.Navn;
}

TEST(Matekabel, KorreksjonenSlaasPaaOgAvUtenAaLeseFilenIgjen)
{
    MidlertidigMappe mappe;
    auto fil = SyntetiskFil(mappe, "a.s1p", 400);
    ASSERT_TRUE(fil);
    const std::vector<TPunkt> maalt = fil->Punkter;
    const TDipp dipp = DippIBaand(*fil, *HFPlan(), 2);

    // A lossless half wave gives the measurement back at the frequency where it is one.
    const TKorrigert svar = fil->SettMatekabel(Som(Kabel({{10.0, 1.0}}, 10.0, 0.66)));
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(fil->MaaltePunkter(), maalt);
    EXPECT_NE(fil->Punkter, maalt);
    EXPECT_TRUE(BaandminnetGjelder(*fil, *HFPlan())) << "the analysis is made anew for the new points";

    // Off again: the very points, and the analysis of them.
    fil->SettMatekabel(nullptr);
    EXPECT_EQ(fil->Punkter, maalt);
    EXPECT_FALSE(fil->Valg.Matekabel);
    EXPECT_DOUBLE_EQ(DippIBaand(*fil, *HFPlan(), 2).FrekvMHz, dipp.FrekvMHz);

    // Loss far beyond what the cable can have: the load would reflect more than it gets. Refused,
    // and nothing changes.
    const TKorrigert for_mye = fil->SettMatekabel(Som(Kabel({{10.0, 400.0}})));
    EXPECT_FALSE(for_mye.Ok);
    EXPECT_GT(for_mye.FeilGamma, 1.0);
    EXPECT_EQ(fil->Punkter, maalt);
    EXPECT_FALSE(fil->Valg.Matekabel);
}

TEST(Matekabel, EnNyLesingFaarSammeKorreksjon)
{
    MidlertidigMappe mappe;
    auto fil = SyntetiskFil(mappe, "a.s1p", 400);
    auto ny = SyntetiskFil(mappe, "b.s1p", 300);
    ASSERT_TRUE(fil && ny);
    const std::vector<TPunkt> nye = ny->Punkter;
    ASSERT_TRUE(fil->SettMatekabel(Som(Kabel({{10.0, 0.0}}))).Ok);
    EXPECT_TRUE(fil->TaMaalingFra(std::move(*ny)));
    ASSERT_TRUE(fil->Valg.Matekabel);
    EXPECT_EQ(fil->MaaltePunkter(), nye);
    EXPECT_EQ(fil->Punkter.size(), nye.size());
    EXPECT_NE(fil->Punkter, nye);
}

TEST(Matekabel, MaaltKabelGirLengdeTapOgLarPunkterUtenforVaere)
{
    // An open 50 Ω cable, 20 m of VF 0.8 with 3 dB/100 m at 10 MHz, measured from 5 to 25 MHz.
    const auto maal = [](double db100m) {
        const TKabelmodell m = Kabel({{10.0, db100m}}, 20.0, 0.8);
        TMaaltKabel k;
        for (int i = 0; i <= 400; ++i) {
            const double f = 5.0 + 20.0 * i / 400;
            const double alfa = m.TapDB100m(f) / 100.0 * std::numbers::ln10 / 20.0;
            const double beta = 2.0 * std::numbers::pi * f * 1e6 / (0.8 * Lyshastighet);
            const std::complex<double> g = std::exp(-2.0 * std::complex<double>(alfa, beta) * 20.0);
            k.FrekvMHz.push_back(f);
            k.Gamma.push_back({g.real(), g.imag()});
        }
        return k;
    };
    const TMaaltKabel k = maal(3.0);
    const TKabelegenskaper e = Kabelegenskaper(k);
    ASSERT_TRUE(e.Gyldig);
    EXPECT_NEAR(e.ElektriskLengdeM, 25.0, 1e-6);
    EXPECT_NEAR(e.VF(20.0), 0.8, 1e-8);
    EXPECT_NEAR(*KabeltapDB(k, 10.0), 0.6, 1e-9) << "3 dB/100 m over 20 m";
    EXPECT_FALSE(KabeltapDB(k, 30.0));

    MidlertidigMappe mappe;
    auto fil = SyntetiskFil(mappe, "a.s1p", 291, 1.0, 30.0); // a point every 0.1 MHz
    ASSERT_TRUE(fil);
    auto kabel = std::make_shared<TMatekabel>();
    kabel->Art = TMatekabel::TArt::Maalt;
    kabel->Maalt = maal(0.0); // the synthetic antenna reflects nearly all far from its dips
    const std::vector<TPunkt> maalt = fil->Punkter;
    const TKorrigert svar = fil->SettMatekabel(kabel);
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(svar.Utenfor, 40u + 50u) << "1–4.9 and 25.1–30 MHz are left as measured";
    EXPECT_EQ(fil->Punkter.front(), maalt.front());
    EXPECT_EQ(fil->Punkter.back(), maalt.back());
}
