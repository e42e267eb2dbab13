// SPDX-License-Identifier: GPL-3.0-or-later
// The user's calibration: the error terms of known error boxes found again, kits described by
// datasheet figures against scikit-rf's standards of the same figures, the correction against
// scikit-rf's, the terms between and beyond the calibration's frequencies, standards that make no
// calibration, and the calibration as the first step of a file's sweep.
#include "data/kalibrering.h"
#include "data/matekabel.h"
#include "data/maalefil.h"
#include "data/tall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Kx = std::complex<double>;
Kx K(TKompleks z) { return {z.Re, z.Im}; }
TKompleks T(Kx z) { return {z.real(), z.imag()}; }
double Avstand(TKompleks a, TKompleks b) { return std::abs(K(a) - K(b)); }

// A sweep of reflections as a measurement gives them.
TSveip Refleksjoner(const std::vector<double>& mhz, const std::vector<TKompleks>& g, double referanse = 50.0)
{
    std::vector<TSveippunkt> p;
    for (std::size_t i = 0; i < mhz.size(); ++i)
        p.push_back({mhz[i], g[i].Re, g[i].Im, SWRFraGamma(Absverdi(g[i]))});
    return TSveip(TSveip::TForm::Refleksjon, referanse, std::move(p));
}

// A made-up error box that changes with f: linear in f, so the calibration's linear
// interpolation between its frequencies is exact.
TFeilledd LineaerBoks(double mhz)
{
    const double t = mhz / 30.0;
    return {{0.03 + 0.02 * t, -0.01 + 0.04 * t}, {0.1 - 0.05 * t, 0.08 * t}, {0.85 - 0.1 * t, -0.3 * t}};
}

// Standards measured through a box: ideal short, open and load.
struct TStandarder {
    TSveip Kort, Aapen, Last;
};
TStandarder GjennomBoksen(const std::vector<double>& mhz, TFeilledd (*boks)(double), const TKalibreringssett& sett = {})
{
    std::vector<TKompleks> k, a, l;
    for (const double f : mhz) {
        k.push_back(Maalt(KortGamma(sett, f, 50.0), boks(f)));
        a.push_back(Maalt(AapenGamma(sett, f, 50.0), boks(f)));
        l.push_back(Maalt(LastGamma(sett, f, 50.0), boks(f)));
    }
    return {Refleksjoner(mhz, k), Refleksjoner(mhz, a), Refleksjoner(mhz, l)};
}

std::vector<double> Rutenett(double fra, double til, int n)
{
    std::vector<double> f;
    for (int i = 0; i < n; ++i)
        f.push_back(fra + (til - fra) * i / (n - 1));
    return f;
}

// A load that changes with f: a series resonance near 14 MHz.
TKompleks Antenne(double mhz)
{
    const double u = mhz / 14.0;
    return Refleksjon(35.0 + 40.0 * u * u, 400.0 * (u - 1.0 / u), 50.0);
}

// One kit of the fixture scikit-rf made (tests/tools/kalibrering_fasit.py --lag-fixtur).
struct TSettfasit {
    TKalibreringssett Sett;
    std::vector<double> MHz;
    // Per frequency: the short, open and load measured, the same as the kit has them, the sweep
    // measured and the sweep scikit-rf corrected.
    std::vector<std::array<TKompleks, 8>> Rader;
};

bool LesSettfasit(const std::string& navn, TSettfasit& fasit)
{
    std::ifstream inn(std::string(KURVELO_FIXTURES) + "/kalibrering/" + navn);
    std::string linje;
    const auto tall = [](std::istringstream& s) {
        std::string ord;
        double v = NAN;
        s >> ord;
        return LesTall(ord, v) ? v : NAN;
    };
    while (std::getline(inn, linje)) {
        if (linje.empty() || linje[0] == '#')
            continue;
        std::istringstream s(linje);
        if (linje.rfind("kort ", 0) == 0 || linje.rfind("aapen ", 0) == 0) {
            std::string hva;
            s >> hva;
            TStandardmodell& m = hva == "kort" ? fasit.Sett.Kort : fasit.Sett.Aapen;
            m.ForsinkelseS = tall(s);
            m.TapOhmPerS = tall(s);
            m.OffsetZ0 = tall(s);
            for (double& p : m.Polynom)
                p = tall(s);
        } else if (linje.rfind("last ", 0) == 0) {
            std::string hva;
            s >> hva;
            const double r = tall(s), x = tall(s);
            fasit.Sett.Last.Z = TKompleks{r, x};
        } else {
            fasit.MHz.push_back(tall(s) / 1e6);
            std::array<TKompleks, 8> rad;
            for (TKompleks& g : rad) {
                g.Re = tall(s);
                g.Im = tall(s);
            }
            fasit.Rader.push_back(rad);
        }
    }
    return !fasit.Rader.empty();
}

} // namespace

TEST(Kalibrering, FeilleddeneTilEnKjentFeilboksFinnesIgjen)
{
    // Boxes as literals; the ideal standards measured through each by the box's own formula
    // m = e00 + e10e01·Γ / (1 − e11·Γ) written out here, not by the code under test.
    const TFeilledd bokser[] = {
        {{0.0, 0.0}, {0.0, 0.0}, {1.0, 0.0}},            // a perfect analyser
        {{0.1, 0.0}, {0.0, 0.2}, {0.9, 0.0}},
        {{-0.05, 0.03}, {0.15, -0.1}, {0.3, -0.7}},      // a cable's worth of turn and loss
        {{0.3, 0.2}, {-0.4, 0.35}, {0.02, 0.01}},         // an analyser that sees little
    };
    for (const TFeilledd& b : bokser) {
        const auto m = [&](Kx g) { return T(K(b.E00) + K(b.E10E01) * g / (1.0 - K(b.E11) * g)); };
        TFeilledd ledd;
        ASSERT_TRUE(Feilledd({m(-1.0), m(1.0), m(0.0)}, {{{-1, 0}, {1, 0}, {0, 0}}}, ledd));
        EXPECT_LT(Avstand(ledd.E00, b.E00), 1e-14);
        EXPECT_LT(Avstand(ledd.E11, b.E11), 1e-13);
        EXPECT_LT(Avstand(ledd.E10E01, b.E10E01), 1e-13);
        // Standards of other reflections than the ideal ones do as well.
        const Kx k1(-0.98, 0.1), k2(0.9, -0.3), k3(0.05, 0.02);
        ASSERT_TRUE(Feilledd({m(k1), m(k2), m(k3)}, {T(k1), T(k2), T(k3)}, ledd));
        EXPECT_LT(Avstand(ledd.E10E01, b.E10E01), 1e-12);
        // And a reflection measured through the box comes back.
        const Kx dut(0.3, -0.45);
        EXPECT_LT(Avstand(Korrigert(m(dut), ledd), T(dut)), 1e-12);
    }
}

TEST(Kalibrering, SettBeskrevetAvDatabladetStemmerMedScikitRf)
{
    // Each kit: its standards as the model makes them against scikit-rf's, and the sweep
    // corrected against scikit-rf's OnePort on the same measured standards, within 1e-9.
    for (const char* navn : {"sett_85033e.txt", "sett_85032f.txt", "sett_flush.txt"}) {
        TSettfasit fasit;
        ASSERT_TRUE(LesSettfasit(navn, fasit)) << navn;
        ASSERT_FALSE(fasit.Sett.Ideelt(50.0)) << navn;
        double standarder = 0.0, rettet = 0.0;
        std::vector<TKompleks> kort, aapen, last, dut;
        for (std::size_t i = 0; i < fasit.MHz.size(); ++i) {
            const double f = fasit.MHz[i];
            const auto& r = fasit.Rader[i];
            standarder = std::max({standarder, Avstand(KortGamma(fasit.Sett, f, 50.0), r[3]),
                                   Avstand(AapenGamma(fasit.Sett, f, 50.0), r[4]),
                                   Avstand(LastGamma(fasit.Sett, f, 50.0), r[5])});
            kort.push_back(r[0]);
            aapen.push_back(r[1]);
            last.push_back(r[2]);
            dut.push_back(r[6]);
        }
        TKalibreringsfeil feil;
        const auto kal = LagKalibrering(Refleksjoner(fasit.MHz, kort), Refleksjoner(fasit.MHz, aapen),
                                        Refleksjoner(fasit.MHz, last), fasit.Sett, feil);
        ASSERT_TRUE(kal) << navn << ": " << static_cast<int>(feil.Art) << " ved " << feil.MHz;
        TSveipPtr ut;
        const TKalibrert svar = Kalibrer(Refleksjoner(fasit.MHz, dut), *kal, ut);
        ASSERT_TRUE(svar.Ok && ut) << navn;
        EXPECT_EQ(svar.Kalibrerte, fasit.MHz.size());
        EXPECT_EQ(svar.Utenfor, 0u);
        for (std::size_t i = 0; i < fasit.MHz.size(); ++i)
            rettet = std::max(rettet, Avstand(ut->Gamma(i), fasit.Rader[i][7]));
        std::printf("%-16s standardene: største |ΔΓ| %.3g, rettet sveip: %.3g\n", navn, standarder, rettet);
        EXPECT_LE(standarder, 1e-9) << navn;
        EXPECT_LE(rettet, 1e-9) << navn;
    }
}

TEST(Kalibrering, MellomFrekvenseneInterpolertUtenforSomMaalt)
{
    // A box linear in f: the terms between the calibration's 11 points are exact, so the
    // antenna comes back at every one of 201 points inside; beyond the range nothing is guessed.
    const std::vector<double> kalf = Rutenett(3.0, 30.0, 11);
    const TStandarder s = GjennomBoksen(kalf, LineaerBoks);
    TKalibreringsfeil feil;
    const auto kal = LagKalibrering(s.Kort, s.Aapen, s.Last, {}, feil);
    ASSERT_TRUE(kal);
    EXPECT_DOUBLE_EQ(kal->ForsteMHz(), 3.0);
    EXPECT_DOUBLE_EQ(kal->SisteMHz(), 30.0);

    const std::vector<double> f = Rutenett(1.0, 32.0, 201); // 1,0 … 32,0 in steps of 0,155
    std::vector<TKompleks> maalt;
    for (const double x : f)
        maalt.push_back(Maalt(Antenne(x), LineaerBoks(x)));
    const TSveip sveip = Refleksjoner(f, maalt);
    TSveipPtr ut;
    const TKalibrert svar = Kalibrer(sveip, *kal, ut);
    ASSERT_TRUE(svar.Ok && ut);
    // Below 3 MHz: 1,0 … 2,86 (13 points); above 30: 30,14 … 32 (13 points).
    EXPECT_EQ(svar.Utenfor, 26u);
    EXPECT_EQ(svar.Kalibrerte, 175u);
    EXPECT_EQ(svar.FraMHz, 3.0);
    EXPECT_EQ(svar.TilMHz, 30.0);
    double verst = 0.0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] < 3.0 || f[i] > 30.0) {
            EXPECT_EQ((*ut)[i], sveip[i]) << "left as measured at " << f[i];
            continue;
        }
        verst = std::max(verst, Avstand(ut->Gamma(i), Antenne(f[i])));
    }
    EXPECT_LT(verst, 1e-12);

    // Wholly outside: refused, with both ranges, and nothing made.
    const TSveip utenfor = Refleksjoner(Rutenett(50.0, 54.0, 5), std::vector<TKompleks>(5, {0.2, 0.1}));
    const TKalibrert ingen = Kalibrer(utenfor, *kal, ut);
    EXPECT_FALSE(ingen.Ok);
    EXPECT_TRUE(ingen.IngenOverlapp);
    EXPECT_EQ(ingen.SveipFraMHz, 50.0);
    EXPECT_EQ(ingen.SveipTilMHz, 54.0);
    EXPECT_FALSE(ut);
}

TEST(Kalibrering, EnAnnenReferanseRegnesOmOgTilbake)
{
    // A sweep saved against 75 Ω by the analyser's program (renormalised from its 50): its Γ
    // converted back to 50 before the correction and after it to 75 again.
    const std::vector<double> f = Rutenett(5.0, 10.0, 6);
    const TStandarder s = GjennomBoksen(f, LineaerBoks);
    TKalibreringsfeil feil;
    const auto kal = LagKalibrering(s.Kort, s.Aapen, s.Last, {}, feil);
    ASSERT_TRUE(kal);
    std::vector<TKompleks> mot75;
    for (const double x : f) {
        const Kx m = K(Maalt(Antenne(x), LineaerBoks(x)));
        const Kx z = 50.0 * (1.0 + m) / (1.0 - m); // what the analyser saw, as an impedance
        mot75.push_back(T((z - 75.0) / (z + 75.0)));
    }
    TSveipPtr ut;
    const TKalibrert svar = Kalibrer(Refleksjoner(f, mot75, 75.0), *kal, ut);
    ASSERT_TRUE(svar.Ok && ut);
    EXPECT_EQ(svar.Kalibreringsreferanse, 50.0);
    EXPECT_EQ(ut->Referanse(), 75.0);
    for (std::size_t i = 0; i < f.size(); ++i) {
        const Kx za = 50.0 * (1.0 + K(Antenne(f[i]))) / (1.0 - K(Antenne(f[i])));
        EXPECT_LT(std::abs(K(ut->Gamma(i)) - (za - 75.0) / (za + 75.0)), 1e-12) << f[i];
    }
}

TEST(Kalibrering, StandarderSomIkkeGirEnKalibreringSierHvorOgHvorfor)
{
    using A = TKalibreringsfeil::TArt;
    using S = TKalibreringsfeil::TStandard;
    const std::vector<double> f = Rutenett(1.0, 30.0, 30);
    const TStandarder god = GjennomBoksen(f, LineaerBoks);

    std::vector<TSveippunkt> flyttet(god.Aapen.Punkter().begin(), god.Aapen.Punkter().end());
    flyttet[7].FrekvMHz += 0.001; // one point of the open 1 kHz off
    const TSveip aapenFlyttet(TSveip::TForm::Refleksjon, 50.0, flyttet);
    std::vector<TSveippunkt> kortere(god.Last.Punkter().begin(), god.Last.Punkter().end() - 1);
    const TSveip lastKortere(TSveip::TForm::Refleksjon, 50.0, kortere);
    std::vector<TSveippunkt> p(god.Last.Punkter().begin(), god.Last.Punkter().end());
    const TSveip last75(TSveip::TForm::Refleksjon, 75.0, p);
    const TSveip lastBareSWR(TSveip::TForm::BareSWR, 50.0, p);
    // The open connected twice: the "load" is the open again.
    const TSveip aapenIgjen = god.Aapen;
    // The load left off at 12 MHz and above: it reads the open there (the cable's open end).
    std::vector<TSveippunkt> loes(god.Last.Punkter().begin(), god.Last.Punkter().end());
    for (std::size_t i = 11; i < loes.size(); ++i)
        loes[i] = god.Aapen[i];
    const TSveip lastLoes(TSveip::TForm::Refleksjon, 50.0, loes);

    // An open whose offset turns it half round at 25 MHz: it is the short there.
    TKalibreringssett halvRundt;
    halvRundt.Aapen.ForsinkelseS = 1.0 / (4.0 * 25e6);
    TKalibreringssett negativ;
    negativ.Kort.ForsinkelseS = -1e-12;
    TKalibreringssett smal;
    smal.Last.Fil = TKjentStandard{"last.s1p", 50.0, {5.0, 20.0}, {{0.01, 0.0}, {0.012, 0.001}}};
    TKalibreringssett annenRef;
    annenRef.Aapen.Fil = TKjentStandard{"aapen.s1p", 75.0, {0.5, 40.0}, {{1.0, 0.0}, {0.99, -0.1}}};

    struct Tilfelle {
        const char* navn;
        const TSveip& kort;
        const TSveip& aapen;
        const TSveip& last;
        TKalibreringssett sett;
        A art;
        S hvilken;
        double mhz;
    };
    const Tilfelle tilfeller[] = {
        {"a point of the open at another frequency", god.Kort, aapenFlyttet, god.Last, {}, A::UlikeFrekvenser, S::Aapen, 8.001},
        {"a load of fewer points", god.Kort, god.Aapen, lastKortere, {}, A::UliktAntall, S::Last, 0.0},
        {"a load against 75 Ω", god.Kort, god.Aapen, last75, {}, A::UlikReferanse, S::Last, 0.0},
        {"a load of SWR alone", god.Kort, god.Aapen, lastBareSWR, {}, A::UtenFase, S::Last, 0.0},
        {"the open measured twice", god.Kort, god.Aapen, aapenIgjen, {}, A::ForLikeMaalt, S::Aapen, 1.0},
        {"the load off from 12 MHz", god.Kort, god.Aapen, lastLoes, {}, A::ForLikeMaalt, S::Aapen, 12.0},
        {"an open the kit turns into a short", god.Kort, god.Aapen, god.Last, halvRundt, A::ForLikeDefinert, S::Kort, 25.0},
        {"a negative delay", god.Kort, god.Aapen, god.Last, negativ, A::UgyldigSett, S::Kort, 0.0},
        {"a load's file of 5–20 MHz", god.Kort, god.Aapen, god.Last, smal, A::DefinisjonUtenfor, S::Last, 1.0},
        {"an open's file against 75 Ω", god.Kort, god.Aapen, god.Last, annenRef, A::UlikReferanse, S::Aapen, 0.0},
    };
    for (const Tilfelle& c : tilfeller) {
        TKalibreringsfeil feil;
        EXPECT_FALSE(LagKalibrering(c.kort, c.aapen, c.last, c.sett, feil)) << c.navn;
        EXPECT_EQ(feil.Art, c.art) << c.navn;
        EXPECT_EQ(feil.Standard, c.hvilken) << c.navn;
        EXPECT_NEAR(feil.MHz, c.mhz, 1e-9) << c.navn;
    }
}

TEST(Kalibrering, ErFoersteStegFoerMatekabelenOgKanTasBortIgjen)
{
    // A file measured through the box and then a cable: calibrated, then seen through the cable,
    // which is the cable's correction of the calibrated sweep, not the other way about.
    const std::vector<double> f = Rutenett(1.0, 30.0, 59);
    const TStandarder s = GjennomBoksen(f, LineaerBoks);
    TKalibreringsfeil feil;
    const auto kal = std::make_shared<const TKalibrering>(*LagKalibrering(s.Kort, s.Aapen, s.Last, {}, feil));
    std::vector<TKompleks> maalt;
    for (const double x : f)
        maalt.push_back(Maalt(Antenne(x), LineaerBoks(x)));
    TMaalefil fil;
    fil.SettMaalt(Refleksjoner(f, maalt));
    const std::vector<TPunkt> som = fil.Sveip().AllePunkter();

    auto kabel = std::make_shared<TMatekabel>();
    kabel->Modell = Modell(*FinnKabeltype("RG-213"), 10.0);
    ASSERT_TRUE(fil.SettMatekabel(kabel).Ok);
    const TKalibrert svar = fil.SettKalibrering(kal);
    ASSERT_TRUE(svar.Ok);
    EXPECT_EQ(fil.Kalibrert.Kalibrerte, f.size());
    EXPECT_EQ(fil.Valg.Kalibrering, kal);
    TSveipPtr kalibrert, ved;
    ASSERT_TRUE(Kalibrer(*fil.Maalt, *kal, kalibrert).Ok);
    ASSERT_TRUE(Korriger(*kalibrert, *kabel, ved).Ok);
    EXPECT_EQ(fil.Sveip().AllePunkter(), ved->AllePunkter());

    // Without the cable: the calibrated sweep itself, the antenna again.
    ASSERT_TRUE(fil.SettMatekabel(nullptr).Ok);
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_LT(Avstand(fil.Sveip().Gamma(i), Antenne(f[i])), 1e-12);
    // And without the calibration the very points measured.
    ASSERT_TRUE(fil.SettKalibrering(nullptr).Ok);
    EXPECT_EQ(fil.Sveip().AllePunkter(), som);
    EXPECT_EQ(fil.Sveip().AllePunkter(), fil.Maalt->AllePunkter());

    // A new read of other frequencies keeps the calibration where it fits, and drops it where
    // the new points lie wholly outside it, telling why.
    ASSERT_TRUE(fil.SettKalibrering(kal).Ok);
    TMaalefil ny;
    ny.SettMaalt(Refleksjoner(Rutenett(2.0, 20.0, 10), std::vector<TKompleks>(10, {0.1, 0.2})));
    TKalibrert igjen;
    fil.TaMaalingFra(std::move(ny), &igjen);
    EXPECT_TRUE(igjen.Ok);
    EXPECT_EQ(fil.Valg.Kalibrering, kal);
    TMaalefil langt;
    langt.SettMaalt(Refleksjoner(Rutenett(144.0, 146.0, 10), std::vector<TKompleks>(10, {0.1, 0.2})));
    fil.TaMaalingFra(std::move(langt), &igjen);
    EXPECT_FALSE(igjen.Ok);
    EXPECT_TRUE(igjen.IngenOverlapp);
    EXPECT_EQ(fil.Valg.Kalibrering, nullptr);
    EXPECT_EQ(fil.Sveip().AllePunkter(), fil.Maalt->AllePunkter());
}
