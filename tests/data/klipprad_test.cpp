// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filer.h"
#include "data/klipprad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>

namespace {

// A dipole-like antenna with its dip (SWR 1) exactly at f0, measured in 1 kHz steps across 40 m:
// R = 50 and X rising through zero (series), or 50 Ω in parallel with a falling susceptance
// (parallel resonance, X falling through zero).
TMaalefil Antenne(double f0, bool parallell = false, double fra = 6.5, double til = 7.7)
{
    TMaalefil fil;
    std::vector<TPunkt> punkter;
    for (double f = fra; f <= til + 1e-9; f += 0.001) {
        const double u = f / f0 - f0 / f;
        const std::complex<double> z =
            parallell ? 1.0 / std::complex<double>(1.0 / 50.0, u / 300.0) : std::complex<double>(50.0, 500.0 * u);
        punkter.push_back({f, z.real(), z.imag(), SWRFraImpedans(z.real(), z.imag(), 50.0)});
    }
    fil.SettMaalt(Impedanser(punkter));
    return fil;
}

constexpr int Forti = 2;

TEST(Klipprad, ForholdsregelenMedKjentLengde)
{
    // 21.60 m with its dip at 6.950 MHz, wanted at 7.070 MHz: 21.60 · 6.950 / 7.070.
    const TKlipprad r = Klipprad(Antenne(6.95), *HFPlan(), Forti, 7.07, 21.60);
    ASSERT_TRUE(r.Finnes());
    EXPECT_NEAR(r.DippMHz, 6.95, 1e-6);
    EXPECT_NEAR(r.Endring, 6.95 / 7.07 - 1.0, 1e-6);
    EXPECT_NEAR(r.NyLengdeM, 21.2334, 1e-4);
    EXPECT_NEAR(r.EndringCm, -36.66, 0.01);
    EXPECT_NEAR(r.ForsteStegCm, 0.8 * r.EndringCm, 1e-9) << "cut less first, measure again";
    EXPECT_FALSE(r.ForLangtUnna);
    // Above a series resonance X is positive: the wire is too long, as the dip says.
    ASSERT_TRUE(r.XVedMaal);
    EXPECT_GT(*r.XVedMaal, 0.0);
    EXPECT_EQ(r.XSier, TXSier::ForLang);
    EXPECT_FALSE(r.XMotsier());

    // An addition is made whole at once; without a length there are no centimetres.
    const TKlipprad skjot = Klipprad(Antenne(7.15), *HFPlan(), Forti, 7.07, 20.0);
    EXPECT_GT(skjot.EndringCm, 0.0);
    EXPECT_EQ(skjot.ForsteStegCm, skjot.EndringCm);
    EXPECT_EQ(skjot.XSier, TXSier::ForKort);
    const TKlipprad uten = Klipprad(Antenne(7.15), *HFPlan(), Forti, 7.07, std::nullopt);
    EXPECT_TRUE(uten.Finnes());
    EXPECT_FALSE(uten.LengdeM);
}

TEST(Klipprad, ReaktansenVedParallellresonansLesesOmvendt)
{
    // Across a parallel resonance X falls through zero: below the dip it is positive, and still
    // the wire is too short.
    const TKlipprad r = Klipprad(Antenne(7.15, true), *HFPlan(), Forti, 7.07, 20.0);
    ASSERT_TRUE(r.Finnes());
    ASSERT_TRUE(r.XVedMaal);
    EXPECT_GT(*r.XVedMaal, 0.0);
    EXPECT_EQ(r.XSier, TXSier::ForKort);
    EXPECT_FALSE(r.XMotsier());
}

TEST(Klipprad, AdvarselOgHindringer)
{
    // The rule is trusted to a change of length of 5 %, the change the advice shows, the same
    // either way (the target's distance from the dip is not: −4.93 % was flagged, +4.93 % not).
    struct Tilfelle {
        double endring; // f_dip / f_target − 1
        bool forLangt;
    };
    for (const Tilfelle t : {Tilfelle{-0.021, false}, Tilfelle{0.0493, false}, Tilfelle{-0.0493, false},
                             Tilfelle{0.0507, true}, Tilfelle{-0.0507, true}}) {
        const TKlipprad r = Klipprad(Antenne(6.95), *HFPlan(), Forti, 6.95 / (1 + t.endring), 21.6);
        EXPECT_NEAR(r.Endring, t.endring, 1e-12);
        EXPECT_EQ(r.ForLangtUnna, t.forLangt) << t.endring;
    }
    // Just at the limit, as the advice shows it: dips at 7,455 and 6,745 MHz for 7,1 MHz read
    // +5,00 % and −5,00 % (in doubles one a hair above 0,05, the other a hair below), and neither
    // is beyond it; 5,01 % either way is.
    struct Grense {
        double dipp;
        bool forLangt;
    };
    for (const Grense g : {Grense{7.455, false}, Grense{6.745, false}, Grense{7.4562, true}, Grense{6.7438, true}}) {
        const TKlipprad r = Klipprad(Antenne(g.dipp, false, 6.4, 7.8), *HFPlan(), Forti, 7.1, 21.6);
        ASSERT_TRUE(r.Finnes()) << g.dipp;
        EXPECT_EQ(r.ForLangtUnna, g.forLangt) << g.dipp << " gives " << r.Endring;
    }

    // No dip in the band's window, no advice; nor for a target that is no frequency.
    EXPECT_EQ(Klipprad(Antenne(6.95), *HFPlan(), 4, 14.175, 21.6).Hindring, TKlipphindring::IngenDipp);
    EXPECT_EQ(Klipprad(Antenne(6.95), *HFPlan(), Forti, 0.0, 21.6).Hindring, TKlipphindring::UgyldigMaal);
    EXPECT_EQ(Klipprad(Antenne(6.95), *HFPlan(), Forti, NAN, 21.6).Hindring, TKlipphindring::UgyldigMaal);

    // A target beyond the measurement has no reactance to read.
    const TKlipprad utenfor = Klipprad(Antenne(6.95, false, 6.5, 7.0), *HFPlan(), Forti, 7.1, 21.6);
    EXPECT_TRUE(utenfor.Finnes());
    EXPECT_FALSE(utenfor.XVedMaal);
    EXPECT_EQ(utenfor.XSier, TXSier::Ingenting);
}

TEST(Klipprad, ToMaalingerGirEndeeffekten)
{
    // Two files made from f = 150 / (L + 0.2) at 20.0 and 20.5 m give back n = 0.2, and the
    // length for 7.1 MHz is 150 / 7.1 − 0.2.
    const auto f = [](double l) { return 150.0 / (l + 0.2); };
    const TToMaalinger t = ToMaalinger(Antenne(f(20.0)), 20.0, Antenne(f(20.5)), 20.5, *HFPlan(), Forti, 7.1);
    ASSERT_TRUE(t.Finnes());
    EXPECT_NEAR(t.N, 0.2, 1e-3);
    EXPECT_NEAR(t.C, 150.0, 1e-2);
    EXPECT_NEAR(t.LengdeMaalM, 20.927, 1e-3);
    EXPECT_EQ(t.NegativAndel, 0.0);
    // B's length typed 20.4 for 20.5: the fit still goes through, with an end effect no wire has.
    const TToMaalinger feil = ToMaalinger(f(20.0), 20.0, f(20.5), 20.4, 7.1);
    ASSERT_TRUE(feil.Finnes());
    EXPECT_LT(feil.N, -0.05 * 20.0);
    EXPECT_NEAR(feil.NegativAndel, -feil.N / 20.0, 1e-12);
    // A small negative one (insulated wire) is no remark.
    EXPECT_EQ(ToMaalinger(150.0 / 19.9, 20.0, 150.0 / 20.4, 20.5, 7.1).NegativAndel, 0.0);
    // The same from the numbers alone, exactly.
    const TToMaalinger tall = ToMaalinger(f(20.0), 20.0, f(20.5), 20.5, 7.1);
    EXPECT_NEAR(tall.N, 0.2, 1e-12);
    EXPECT_NEAR(tall.LengdeMaalM, 150.0 / 7.1 - 0.2, 1e-12);

    struct Tilfelle {
        double fA, lA, fB, lB;
        TTilpasningshindring hindring;
    };
    for (const Tilfelle& g : {
             Tilfelle{7.0, 20.0, 7.0, 20.5, TTilpasningshindring::LikeDipper},
             Tilfelle{7.0, 20.0, 7.1, 20.0, TTilpasningshindring::LikeLengder},
             // Longer and higher: n would be −55.5 m.
             Tilfelle{7.0, 20.0, 7.1, 20.5, TTilpasningshindring::Urimelig},
             // Longer and lower, but so little lower that n = +49.9 m: longer than the wire.
             Tilfelle{7.000, 20.0, 6.990, 20.1, TTilpasningshindring::Urimelig},
             Tilfelle{7.0, 20.0, 6.9, 20.1, TTilpasningshindring::Ingen},
         })
        EXPECT_EQ(ToMaalinger(g.fA, g.lA, g.fB, g.lB, 7.1).Hindring, g.hindring)
            << g.fA << " " << g.lA << " " << g.fB << " " << g.lB;

    EXPECT_EQ(ToMaalinger(Antenne(7.0), 20.0, Antenne(7.0), std::nullopt, *HFPlan(), Forti, 7.1).Hindring,
              TTilpasningshindring::ManglerLengde);
    EXPECT_EQ(ToMaalinger(Antenne(7.0), 20.0, Antenne(7.0), 20.5, *HFPlan(), 4, 14.1).Hindring,
              TTilpasningshindring::ManglerDipp);
    // One file without a dip in the band: it is that one that is missing, not a reasonable antenna.
    const TToMaalinger utenB = ToMaalinger(Antenne(7.0), 20.0, Antenne(14.1, false, 13.5, 14.7), 10.0, *HFPlan(), Forti, 7.1);
    EXPECT_EQ(utenB.Hindring, TTilpasningshindring::ManglerDipp);
    EXPECT_FALSE(utenB.UtenDippA);
    EXPECT_TRUE(utenB.UtenDippB);
}

TEST(Klipprad, LengdeFraFilnavnet)
{
    struct Tilfelle {
        const char* navn;
        std::optional<double> lengde;
    };
    for (const Tilfelle& t : {
             Tilfelle{"dipol_21.60m", 21.6},
             Tilfelle{"dipol 21,60 m", 21.6},
             Tilfelle{"21.6m", 21.6},
             Tilfelle{"inv-v_10.05m_vaat", 10.05},
             Tilfelle{"DIPOL 21.60 M", 21.6},
             Tilfelle{"dipol_21,6M.s1p", 21.6},
             Tilfelle{"7.1 MHz", std::nullopt},
             Tilfelle{"21.6m og 21,60 m", 21.6}, // the same length twice
             Tilfelle{"20m-band", std::nullopt}, // a band
             Tilfelle{"dipol 40m", std::nullopt},
             Tilfelle{"2024-05-01", std::nullopt},
             Tilfelle{"VNA_240501_123000", std::nullopt},
             Tilfelle{"7.1MHz", std::nullopt},
             Tilfelle{"7.1mhz", std::nullopt},
             Tilfelle{"kabel 2.5mm", std::nullopt},
             Tilfelle{"1.2.3m", std::nullopt},
             Tilfelle{"21.6m mot 22.1m", std::nullopt}, // two lengths: which one?
             Tilfelle{"0.0m", std::nullopt},
             Tilfelle{"21.6mø", std::nullopt},
             Tilfelle{"dipol_100000000000000000000.0m", std::nullopt}, // 1e20 m: no antenna
             Tilfelle{"dipol_10000.0m", 10000.0},
             Tilfelle{"dipol_10000.5m", std::nullopt},
             Tilfelle{"dipol_0.01m", 0.01},
             Tilfelle{"dipol_0.005m", std::nullopt},
             Tilfelle{"", std::nullopt},
         })
        EXPECT_EQ(LengdeFraNavn(t.navn), t.lengde) << t.navn;

    // The length the user gave counts before the name's, and lives through a new read.
    TMaalefil fil;
    fil.Filnavn = "/m/dipol_21.60m.s1p";
    EXPECT_EQ(Lengde(fil), 21.6);
    fil.Valg.Lengde = 21.3;
    EXPECT_EQ(Lengde(fil), 21.3);
    TMaalefil ny;
    ny.Filnavn = fil.Filnavn;
    fil.TaMaalingFra(std::move(ny));
    EXPECT_EQ(fil.Valg.Lengde, 21.3);
}

} // namespace
