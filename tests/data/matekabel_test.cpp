// SPDX-License-Identifier: GPL-3.0-or-later
// The feedline: the loss model, the values a model may have, the list of cables, and a file seen
// through a cable and back without reading it again.
#include "data/matekabel.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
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
        // What no cable has: the numbers it would give mean nothing.
        {"a velocity factor of 1e-9", Kabel({{10.0, 4.6}}, 25.0, 1e-9), false},
        {"a velocity factor just below 0.1", Kabel({{10.0, 4.6}}, 25.0, 0.0999), false},
        {"a velocity factor of 0.1", Kabel({{10.0, 4.6}}, 25.0, 0.1), true},
        {"Z0 of 1e-300 Ω", Kabel({{10.0, 4.6}}, 25.0, 0.66, 1e-300), false},
        {"Z0 just below 1 Ω", Kabel({{10.0, 4.6}}, 25.0, 0.66, 0.999), false},
        {"Z0 of 1 Ω", Kabel({{10.0, 4.6}}, 25.0, 0.66, 1.0), true},
        {"Z0 of 1 kΩ", Kabel({{10.0, 4.6}}, 25.0, 0.66, 1000.0), true},
        {"Z0 just above 1 kΩ", Kabel({{10.0, 4.6}}, 25.0, 0.66, 1000.5), false},
    };
    for (const Tilfelle& c : tilfeller)
        EXPECT_EQ(Modellfeil(c.m).empty(), c.ok) << c.navn << ": " << Modellfeil(c.m);
}

TEST(Matekabel, TapetMedK0ErKonstantPlussRotPlussLinear)
{
    // k0 + k1·√f + k2·f by hand: 0,5 + 2·√4 + 0,01·4 = 4,54 dB/100 m at 4 MHz, and at 100 MHz
    // 0,5 + 20 + 1 = 21,5; the constant stays where √f and f fall away.
    TKabelmodell m;
    m.Ledd = TTapledd{0.5, 2.0, 0.01};
    EXPECT_NEAR(m.TapDB100m(4.0), 4.54, 1e-12);
    EXPECT_NEAR(m.TapDB100m(100.0), 21.5, 1e-12);
    EXPECT_NEAR(m.TapDB100m(1e-6), 0.5, 0.01);
    EXPECT_EQ(m.TapDB100m(0.0), 0.0);
    // The terms win over any points the model holds.
    m.Tap = {{10.0, 99.0}};
    EXPECT_NEAR(m.TapDB100m(4.0), 4.54, 1e-12);
    // Through two points: 3 at 10 and 10 at 100 MHz give a = 200 / 216,228 = 0,92495 and
    // b = 1,6228 / 216,228 = 0,0075049 (solved by hand).
    const TTapledd to = TTapledd::Gjennom({10.0, 3.0}, {100.0, 10.0});
    EXPECT_EQ(to.K0, 0.0);
    EXPECT_NEAR(to.K1, 0.92495, 1e-5);
    EXPECT_NEAR(to.K2, 0.0075049, 1e-7);
    EXPECT_NEAR(to.DBPer100m(10.0), 3.0, 1e-12);
    EXPECT_NEAR(to.DBPer100m(100.0), 10.0, 1e-12);
    TKabelmodell uendelig;
    uendelig.Ledd = TTapledd{std::nan(""), 1.0, 0.0};
    EXPECT_EQ(Modellfeil(uendelig), "kabelens tap er ikke et tall");
}

TEST(Matekabel, KjenteKablerFinnesUansettSkrivemaate)
{
    for (const char* navn : {"RG-213", "rg213", "RG 213"})
        ASSERT_NE(FinnKabeltype(navn), nullptr) << navn;
    EXPECT_EQ(FinnKabeltype("rg213")->Navn, "RG-213");
    EXPECT_EQ(FinnKabeltype("450")->Z0, 450.0);
    EXPECT_EQ(FinnKabeltype("RG-999"), nullptr);
    EXPECT_EQ(FinnKabeltype(""), nullptr);
    // A name is found whole: the start of another's is none of it.
    EXPECT_EQ(FinnKabeltype("RG-8"), nullptr) << "RG-8 is not RG-8X";
    EXPECT_EQ(FinnKabeltype("lmr"), nullptr);
    EXPECT_EQ(FinnKabeltype("RG-5"), nullptr);
    EXPECT_EQ(FinnKabeltype("rg8x")->Navn, "RG-8X");
    EXPECT_EQ(FinnKabeltype("RG-59")->Navn, "RG-59");
    EXPECT_EQ(FinnKabeltype("lmr 400")->Navn, "LMR-400");
    for (const TKabeltype& t : Kabeltyper())
        EXPECT_TRUE(Modellfeil(Modell(t, 10.0)).empty()) << t.Navn;

    // In a longer list the very name comes first, then the first of the same letters and digits.
    TKabelliste liste = Kabeltyper();
    liste.push_back({"LMR®-400", 50.0, 0.84, {0.0, 0.4, 0.0009}, "x"});
    liste.push_back({"Одескабель РК 50 (RG-58)", 50.0, 0.66, {0.0, 1.43, 0.0167}, "y"});
    EXPECT_EQ(FinnKabeltype("LMR®-400", liste)->Navn, "LMR®-400");
    EXPECT_EQ(FinnKabeltype("lmr400", liste)->Navn, "LMR-400");
    EXPECT_EQ(FinnKabeltype("одескабель рк 50 rg58", liste)->Navn, "Одескабель РК 50 (RG-58)") << "Cyrillic in any case";
    EXPECT_EQ(FinnKabeltype("50 rg58", liste), nullptr) << "the Cyrillic letters count";
    EXPECT_EQ(Kabelnokkel("HELIAX® FSJ1-50A - 1/4\""), "heliaxfsj150a14");
    EXPECT_EQ(Kabelnokkel("450 Ω stigeledning"), "450stigeledning");
    EXPECT_EQ(Kabelnokkel("Åpen LØKKE"), "åpenløkke");
}

TEST(Matekabel, DeTiKableneHarTalleneFraKildeneSine)
{
    // Z0, velocity factor and the loss at two frequencies of a datasheet (dB per 100 ft of the
    // American sheets, per 100 m of Ecoflex's), or AC6LA's terms in dB per 100 ft: k0 + k1·√f + k2·f.
    struct Kilde {
        const char* navn;
        double z0, vf;
        double mhz1, tap1, mhz2, tap2; // a sheet's two losses, or none (0)
        double k0, k1, k2;              // a table's terms
        bool per100ft;
    };
    const Kilde kilder[] = {
        {"RG-58", 50, 0.66, 10, 1.4, 100, 4.9, 0, 0, 0, true},
        {"RG-8X", 50, 0.82, 0, 0, 0, 0, 0, 0.269040, 0.005725, true},
        {"RG-213", 50, 0.66, 0, 0, 0, 0, 0, 0.189926, 0.002161, true},
        {"LMR-240", 50, 0.84, 30, 1.3, 450, 5.3, 0, 0, 0, true},
        {"LMR-400", 50, 0.85, 30, 0.7, 450, 2.7, 0, 0, 0, true},
        {"LMR-600", 50, 0.87, 30, 0.4, 450, 1.7, 0, 0, 0, true},
        {"9913", 50, 0.84, 0, 0, 0, 0, 0, 0.1205, 0.000657, true},
        {"Ecoflex 10", 50, 0.85, 10, 1.2, 100, 3.9, 0, 0, 0, false},
        {"RG-59", 75, 0.66, 0, 0, 0, 0, 0.2679, 0.2637, 0.004183, true},
        {"450 Ω stigeledning", 450, 0.91, 0, 0, 0, 0, 0, 0.022439, 0.000459, true},
    };
    ASSERT_EQ(std::size(kilder), Kabeltyper().size());
    for (const Kilde& k : kilder) {
        const TKabeltype* t = FinnKabeltype(k.navn);
        ASSERT_NE(t, nullptr) << k.navn;
        EXPECT_EQ(t->Navn, k.navn);
        EXPECT_EQ(t->Z0, k.z0) << k.navn;
        EXPECT_EQ(t->VF, k.vf) << k.navn;
        EXPECT_FALSE(t->Kilde.empty()) << k.navn;
        const TKabelmodell m = Modell(*t, 10.0);
        const double fot = k.per100ft ? 0.3048 : 1.0; // dB per 100 m times 0.3048 is per 100 ft
        if (k.mhz1 > 0) {
            EXPECT_NEAR(m.TapDB100m(k.mhz1) * fot, k.tap1, 1e-12) << k.navn;
            EXPECT_NEAR(m.TapDB100m(k.mhz2) * fot, k.tap2, 1e-12) << k.navn;
            continue;
        }
        for (const double f : {1.8, 10.0, 30.0, 145.0, 435.0})
            EXPECT_NEAR(m.TapDB100m(f) * fot, k.k0 + k.k1 * std::sqrt(f) + k.k2 * f, 1e-12) << k.navn << " " << f;
    }
    // Every one loses more the higher the frequency, from 100 kHz to 3 GHz.
    for (const TKabeltype& t : Kabeltyper())
        for (double f = 0.1; f < 3000.0; f *= 1.5)
            EXPECT_LT(t.Tap.DBPer100m(f), t.Tap.DBPer100m(f * 1.5)) << t.Navn << " " << f;
}

TEST(Matekabel, KorreksjonenSlaasPaaOgAvUtenAaLeseFilenIgjen)
{
    MidlertidigMappe mappe;
    auto fil = SyntetiskFil(mappe, "a.s1p", 400);
    ASSERT_TRUE(fil);
    const std::vector<TPunkt> maalt = Punktene(*fil);
    const TDipp dipp = DippIBaand(*fil, *HFPlan(), 2);
    const TBaandSWR midt = BaandSWR(*fil, *HFPlan(), 2);

    // A lossless line of the reference's impedance only turns Γ: at the antenna it is the
    // measured Γ times e^(+2jβl), of the same magnitude.
    const TKorrigert svar = fil->SettMatekabel(Som(Kabel({{10.0, 0.0}}, 10.0, 0.66)));
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(MaaltePunkter(*fil), maalt);
    ASSERT_EQ(fil->Sveip().Antall(), maalt.size());
    for (std::size_t i = 0; i < maalt.size(); ++i) {
        const TKompleks m = Refleksjon(maalt[i].R, maalt[i].X, 50.0);
        const double beta = 2.0 * std::numbers::pi * maalt[i].FrekvMHz * 1e6 / (0.66 * Lyshastighet);
        const std::complex<double> vent = std::complex<double>(m.Re, m.Im) * std::polar(1.0, 2.0 * beta * 10.0);
        const TKompleks g = Refleksjon(fil->Sveip().Punkt(i).R, fil->Sveip().Punkt(i).X, 50.0);
        ASSERT_NEAR(g.Re, vent.real(), 1e-9) << maalt[i].FrekvMHz;
        ASSERT_NEAR(g.Im, vent.imag(), 1e-9) << maalt[i].FrekvMHz;
    }
    // Through a lossy cable every band's answers are those of the corrected points read afresh,
    // not kept from the measurement.
    ASSERT_TRUE(fil->SettMatekabel(Som(Modell(*FinnKabeltype("RG-213"), 3.0))).Ok);
    EXPECT_TRUE(BaandminnetGjelder(*fil, *HFPlan())) << "the analysis is made anew for the new points";
    TMaalefil fersk;
    fersk.Filnavn = "fersk.s1p";
    fersk.SettMaalt(Impedanser(Punktene(*fil)));
    for (int b = 0; b < HFPlan()->Antall(); ++b) {
        const TDipp d = DippIBaand(*fil, *HFPlan(), b), e = DippIBaand(fersk, *HFPlan(), b);
        EXPECT_EQ(d.Funnet, e.Funnet) << b;
        EXPECT_EQ(d.FrekvMHz, e.FrekvMHz) << b;
        EXPECT_EQ(d.SWR, e.SWR) << b;
        const TBaandSWR s = BaandSWR(*fil, *HFPlan(), b), t = BaandSWR(fersk, *HFPlan(), b);
        EXPECT_EQ(s.SWRMidt, t.SWRMidt) << b;
        EXPECT_EQ(s.SWRMin, t.SWRMin) << b;
        EXPECT_EQ(s.SWRMaks, t.SWRMaks) << b;
        EXPECT_EQ(Baandbredde(*fil, *HFPlan(), b, 2.0).KHz(), Baandbredde(fersk, *HFPlan(), b, 2.0).KHz()) << b;
        EXPECT_EQ(Resonans(*fil, *HFPlan(), b).FrekvMHz, Resonans(fersk, *HFPlan(), b).FrekvMHz) << b;
    }
    // The loss taken away: every point reflects more at the antenna than it was measured, so the
    // band's SWR is higher; the dip moves with the line's turn.
    EXPECT_NE(DippIBaand(*fil, *HFPlan(), 2).SWR, dipp.SWR);
    EXPECT_GT(BaandSWR(*fil, *HFPlan(), 2).SWRMidt, midt.SWRMidt);

    // Off again: the very points, and the analysis of them.
    fil->SettMatekabel(nullptr);
    EXPECT_EQ(Punktene(*fil), maalt);
    EXPECT_FALSE(fil->Valg.Matekabel);
    EXPECT_DOUBLE_EQ(DippIBaand(*fil, *HFPlan(), 2).FrekvMHz, dipp.FrekvMHz);

    // Loss far beyond what the cable can have: the load would reflect more than it gets. Refused,
    // and nothing changes.
    const TKorrigert for_mye = fil->SettMatekabel(Som(Kabel({{10.0, 400.0}})));
    EXPECT_FALSE(for_mye.Ok);
    EXPECT_GT(for_mye.FeilGamma, 1.0);
    EXPECT_EQ(Punktene(*fil), maalt);
    EXPECT_FALSE(fil->Valg.Matekabel);
}

TEST(Matekabel, EnNyLesingFaarSammeKorreksjon)
{
    MidlertidigMappe mappe;
    auto fil = SyntetiskFil(mappe, "a.s1p", 400);
    auto ny = SyntetiskFil(mappe, "b.s1p", 300);
    ASSERT_TRUE(fil && ny);
    const std::vector<TPunkt> nye = Punktene(*ny);
    ASSERT_TRUE(fil->SettMatekabel(Som(Kabel({{10.0, 0.0}}))).Ok);
    EXPECT_TRUE(fil->TaMaalingFra(std::move(*ny)).Ok);
    ASSERT_TRUE(fil->Valg.Matekabel);
    EXPECT_EQ(MaaltePunkter(*fil), nye);
    EXPECT_EQ(fil->Sveip().Antall(), nye.size());
    EXPECT_NE(Punktene(*fil), nye);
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
    const std::vector<TPunkt> maalt = Punktene(*fil);
    const TKorrigert svar = fil->SettMatekabel(kabel);
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(svar.Utenfor, 40u + 50u) << "1–4.9 and 25.1–30 MHz are left as measured";
    EXPECT_EQ(Punktene(*fil).front(), maalt.front());
    EXPECT_EQ(Punktene(*fil).back(), maalt.back());
}

namespace {

// A point of the given reflection against 50 Ω, at f.
TPunkt MedGamma(double f, std::complex<double> g)
{
    const std::complex<double> z = 50.0 * (1.0 + g) / (1.0 - g);
    return {f, z.real(), z.imag(), 0.0};
}

} // namespace

TEST(Matekabel, PunkterOverEnBeholdesMedUendeligSWROgBareEnKlarFeilAvvises)
{
    // A cable of no length gives every point back as it is, so the points' own |Γ| decide. Points
    // a hair above 1 are kept with SWR ∞, counted with the worst; more than half of the points
    // above 1.02 is a correction that is plainly wrong.
    const auto korriger = [](const std::vector<double>& g, std::vector<TPunkt>& ut) {
        std::vector<TPunkt> inn;
        for (std::size_t i = 0; i < g.size(); ++i)
            inn.push_back(MedGamma(1.0 + static_cast<double>(i), -g[i]));
        TMatekabel k;
        k.Modell = Kabel({{10.0, 0.0}}, 0.0);
        TSveipPtr ved;
        const TKorrigert svar = Korriger(Impedanser(inn), k, ved);
        ut = ved ? ved->AllePunkter() : std::vector<TPunkt>{};
        return svar;
    };
    std::vector<TPunkt> ut;
    TKorrigert svar = korriger({0.5, 1.0043, 0.5, 1.001, 0.3}, ut);
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(svar.OverEn, 2u);
    EXPECT_NEAR(svar.MestGamma, 1.0043, 1e-12);
    EXPECT_DOUBLE_EQ(svar.MestMHz, 2.0);
    ASSERT_EQ(ut.size(), 5u);
    EXPECT_EQ(ut[1].SWR, TotalRefleksjon);
    EXPECT_LT(ut[1].R, 0.0) << "the resistance as it came out, not another number";
    EXPECT_NEAR(ut[0].SWR, 3.0, 1e-12);

    // The edge: half the points above 1.02 is kept, one more is refused.
    svar = korriger({1.0201, 1.0201, 0.5, 0.5}, ut);
    EXPECT_TRUE(svar.Ok);
    EXPECT_EQ(svar.OverEn, 2u);
    svar = korriger({1.0201, 1.0201, 1.0201, 0.5}, ut);
    EXPECT_FALSE(svar.Ok);
    EXPECT_EQ(svar.OverGrensen, 3u);
    EXPECT_EQ(svar.Korrigerte, 4u);
    EXPECT_NEAR(svar.FeilGamma, 1.0201, 1e-12);
    EXPECT_TRUE(ut.empty());
    // 1.0199 is above 1 but not above the limit.
    svar = korriger({1.0199, 1.0199, 1.0199, 0.5}, ut);
    EXPECT_TRUE(svar.Ok);
    EXPECT_EQ(svar.OverEn, 3u);
    EXPECT_EQ(svar.OverGrensen, 0u);
}

TEST(Matekabel, EnRiktigKorreksjonMedStoyAvvisesIkke)
{
    // A 1–30 MHz dipole behind 17 m of RG-213 measured with noise of 0.002 in Γ, corrected with
    // the cable's exact loss: far from resonance the antenna reflects nearly all, and some points
    // come out just above 1. That is kept.
    const TKabelmodell rg213 = Modell(*FinnKabeltype("RG-213"), 17.0);
    std::vector<TPunkt> maalt;
    std::uint32_t tilfeldig = 12345;
    const auto stoy = [&] {
        tilfeldig = tilfeldig * 1664525u + 1013904223u;
        return (static_cast<double>(tilfeldig) / 4294967296.0 - 0.5) * 0.004;
    };
    for (int i = 0; i <= 580; ++i) {
        const double f = 1.0 + 29.0 * i / 580.0;
        const std::complex<double> zA(60.0, 900.0 * (f / 7.1 - 7.1 / f));
        const std::complex<double> gA = (zA - 50.0) / (zA + 50.0);
        const double alfa = rg213.TapDB100m(f) / 100.0 * std::numbers::ln10 / 20.0;
        const double beta = 2.0 * std::numbers::pi * f * 1e6 / (rg213.VF * Lyshastighet);
        const std::complex<double> gInn = gA * std::exp(-2.0 * std::complex<double>(alfa, beta) * 17.0) +
                                          std::complex<double>(stoy(), stoy());
        maalt.push_back(MedGamma(f, gInn));
    }
    TMatekabel k;
    k.Modell = rg213;
    TSveipPtr ved;
    const TKorrigert svar = Korriger(Impedanser(maalt), k, ved);
    const std::vector<TPunkt> ut = ved ? ved->AllePunkter() : std::vector<TPunkt>{};
    ASSERT_TRUE(svar.Ok);
    EXPECT_GT(svar.OverEn, 0u) << "the case this is about: some points above 1";
    EXPECT_LT(svar.MestGamma, 1.01);
    EXPECT_EQ(ut.size(), maalt.size());
}

TEST(Matekabel, KabelMaaltMotEnAnnenReferanseRegnesOm)
{
    // A 50 Ω line of 5 m, VF 0.66, without loss, open at its far end: its file written against
    // 75 Ω. The antenna (93 + j20 Ω) is measured through the line against 50 Ω; corrected with the
    // 75 Ω cable file it comes back, not as another impedance.
    TMaaltKabel k;
    k.Referanse = 75.0;
    std::vector<TPunkt> maalt;
    const std::complex<double> zA(93.0, 20.0);
    const std::complex<double> gA = (zA - 50.0) / (zA + 50.0);
    for (int i = 0; i <= 50; ++i) {
        const double f = 5.0 + 0.2 * i;
        const std::complex<double> linje = std::exp(std::complex<double>(0.0, -2.0 * 2.0 * std::numbers::pi * f * 1e6 /
                                                                                 (0.66 * Lyshastighet) * 5.0));
        const std::complex<double> zAapen = 50.0 * (1.0 + linje) / (1.0 - linje);
        const std::complex<double> g75 = (zAapen - 75.0) / (zAapen + 75.0);
        k.FrekvMHz.push_back(f);
        k.Gamma.push_back({g75.real(), g75.imag()});
        maalt.push_back(MedGamma(f, gA * linje));
    }
    TMatekabel kabel;
    kabel.Art = TMatekabel::TArt::Maalt;
    kabel.Maalt = k;
    TSveipPtr ved;
    const TKorrigert svar = Korriger(Impedanser(maalt), kabel, ved);
    const std::vector<TPunkt> ut = ved ? ved->AllePunkter() : std::vector<TPunkt>{};
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(svar.Kabelreferanse, 75.0);
    ASSERT_EQ(ut.size(), maalt.size());
    for (const TPunkt& p : ut) {
        EXPECT_NEAR(p.R, 93.0, 1e-9) << p.FrekvMHz;
        EXPECT_NEAR(p.X, 20.0, 1e-9) << p.FrekvMHz;
    }
}

TEST(Matekabel, EnKabelmaalingSomIkkeKanVaereEnKabelSiesHvor)
{
    struct Tilfelle {
        const char* navn;
        std::vector<double> g; // |Γ| at 1, 2, 3 … MHz
        bool finnes;
        bool forMye;
        double mhz;
    };
    const Tilfelle tilfeller[] = {
        {"an open cable", {0.99, 0.98, 0.97}, false, false, 0.0},
        {"noise a hair above 1", {1.015, 0.99, 1.019}, false, false, 0.0},
        {"a cable with gain: the worst point is named", {1.03, 1.05, 1.04}, true, true, 2.0},
        {"a load that reflects nothing", {0.5, 0.0, 0.0}, true, false, 2.0},
        {"gain is said before a load", {0.0, 1.05, 0.5}, true, true, 2.0},
    };
    for (const Tilfelle& c : tilfeller) {
        TMaaltKabel k;
        for (std::size_t i = 0; i < c.g.size(); ++i) {
            k.FrekvMHz.push_back(1.0 + static_cast<double>(i));
            k.Gamma.push_back({0.0, c.g[i]});
        }
        const std::optional<TKabelavvik> a = Kabelavvik(k);
        ASSERT_EQ(a.has_value(), c.finnes) << c.navn;
        if (!a)
            continue;
        EXPECT_EQ(a->ForMye, c.forMye) << c.navn;
        EXPECT_EQ(a->MHz, c.mhz) << c.navn;
    }
}
