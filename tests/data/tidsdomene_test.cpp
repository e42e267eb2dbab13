// SPDX-License-Identifier: GPL-3.0-or-later
// Along the cable: the transform, a line of known sections and ends giving its distances, its
// reflections and the step's impedances (by hand: Γ of each join and the transmission through
// the joins before it), what a sweep allows, and a measured cable's electrical length from its
// peak against the one from its phase.
#include "data/fft.h"
#include "data/tidsdomene.h"
#include "support/linje.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace {

using linje::Aapen;
using linje::Seksjon;

// 10 m of 50 Ω, 3 m of 75 Ω, 7 m of 50 Ω, VF 0.66, and a load at 20 m; 400 points from 0.5 MHz
// at 0.5 MHz steps (a harmonic grid up to 200 MHz).
const std::vector<Seksjon> MedSeksjon = {{50.0, 10.0, 0.66}, {75.0, 3.0, 0.66}, {50.0, 7.0, 0.66}};
constexpr double Steg = 0.5e6;
constexpr std::size_t Punkter = 400;
// c·VF / (2·span) and c·VF / (2·step) for this sweep, by hand.
constexpr double Opplosning = 299792458.0 * 0.66 / (2.0 * 199.5e6); // 0.4959 m
constexpr double Rekkevidde = 299792458.0 * 0.66 / (2.0 * 0.5e6);   // 197.86 m

TTidsvalg Valg(TVindu vindu, bool lavpass = true)
{
    TTidsvalg v;
    v.Vindu = vindu;
    v.Lavpass = lavpass;
    v.VF = 0.66;
    return v;
}

std::size_t Ved(const TTidsrespons& r, double meter)
{
    return static_cast<std::size_t>(std::lround((meter - r.AvstandM(0)) / (r.AvstandM(1) - r.AvstandM(0))));
}

const TTopp* ToppVed(const std::vector<TTopp>& topper, double meter)
{
    for (const TTopp& t : topper)
        if (std::abs(t.AvstandM - meter) <= Opplosning)
            return &t;
    return nullptr;
}

} // namespace

TEST(Tidsdomene, FFTGirDeDirekteSummene)
{
    std::mt19937 tilfeldig(7);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    for (const std::size_t n : {1u, 2u, 8u, 64u}) {
        std::vector<std::complex<double>> x(n);
        for (auto& v : x)
            v = {u(tilfeldig), u(tilfeldig)};
        for (const bool invers : {false, true}) {
            std::vector<std::complex<double>> y = x;
            FFT(y, invers);
            const double fortegn = invers ? 1.0 : -1.0;
            for (std::size_t k = 0; k < n; ++k) {
                std::complex<double> sum;
                for (std::size_t m = 0; m < n; ++m)
                    sum += x[m] * std::polar(1.0, fortegn * 2.0 * std::numbers::pi * double(k * m) / double(n));
                EXPECT_NEAR(std::abs(y[k] - sum), 0.0, 1e-12) << "n " << n << ", k " << k;
            }
        }
    }
    EXPECT_EQ(NesteToerpotens(0), 1u);
    EXPECT_EQ(NesteToerpotens(1025), 2048u);
}

TEST(Tidsdomene, VinduenesLoberErDeKjente)
{
    // The rectangle's first side lobe is −13.26 dB at 1.43 cells, Hann's −31.47 dB; their main
    // lobes reach 1 and 2 cells.
    struct Tilfelle {
        const char* navn;
        TVindu vindu;
        double hovedlobe, sidelobeDB;
    };
    const Tilfelle tilfeller[] = {
        {"rectangle", {TVindusform::Rektangulaer, 0.0}, 1.0, -13.26},
        {"Kaiser β 0", SkarptVindu, 1.0, -13.26},
        {"Hann", {TVindusform::Hann, 0.0}, 2.0, -31.47},
    };
    for (const Tilfelle& c : tilfeller) {
        const TVinduslober& l = Vinduslober(c.vindu);
        EXPECT_NEAR(l.Hovedlobe, c.hovedlobe, 1.0 / TVinduslober::Oppdeling) << c.navn;
        EXPECT_NEAR(20.0 * std::log10(l.Sidelobe), c.sidelobeDB, 0.05) << c.navn;
    }
    // More β, lower side lobes and a wider pulse.
    EXPECT_LT(Vinduslober(GlattVindu).Sidelobe, Vinduslober(NormaltVindu).Sidelobe);
    EXPECT_GT(Vinduslober(GlattVindu).Hovedlobe, Vinduslober(NormaltVindu).Hovedlobe);
    EXPECT_DOUBLE_EQ(Vindusverdi(NormaltVindu, 0.0), 1.0);
}

// The joins reflect 0.2 (50 → 75 Ω) and −0.2 (75 → 50 Ω); what passes them both ways keeps
// (1 + 0.2)(1 − 0.2) = 0.96 each. The load's own Γ is seen × 0.96² = 0.9216. Inside the section
// an echo comes back at 16 m: 1.2·(−0.2)³·0.8 = −0.00768. So the step settles at 0.2 inside the
// section, 0.2 − 0.192 − 0.00768 = 0.00032 after it and that plus 0.9216·Γ_L past the load, until
// the load's echo comes back from the section at 27 m.
TEST(Tidsdomene, LinjeMedSeksjonGirAvstanderNivaaerOgFortegn)
{
    struct Last {
        const char* navn;
        double ohm, gamma;
    };
    const Last laster[] = {{"open", Aapen, 1.0}, {"short", 0.0, -1.0}, {"100 Ω", 100.0, 1.0 / 3.0}, {"25 Ω", 25.0, -1.0 / 3.0}};
    const TVindu vinduer[] = {NormaltVindu, GlattVindu, {TVindusform::Hann, 0.0}};
    for (const Last& last : laster) {
        const TSveip s = linje::Sveip(MedSeksjon, last.ohm, Steg, Steg, Punkter);
        for (const TVindu& vindu : vinduer) {
            SCOPED_TRACE(std::string(last.navn) + ", β " + std::to_string(vindu.Beta));
            const TTidsrespons r = Tidsrespons(s, Valg(vindu));
            ASSERT_TRUE(r.HarLavpass());
            EXPECT_NEAR(OpplosningM(r.Grunnlag, 0.66), Opplosning, 1e-9);
            EXPECT_NEAR(RekkeviddeM(r.Grunnlag, 0.66), Rekkevidde, 1e-6);
            const std::vector<TTopp> topper = StorsteTopper(r, 3);
            ASSERT_EQ(topper.size(), 3u);
            const double avstand[] = {10.0, 13.0, 20.0};
            const double gamma[] = {0.2, -0.192, 0.9216 * last.gamma};
            for (int i = 0; i < 3; ++i) {
                EXPECT_NEAR(topper[i].AvstandM, avstand[i], Opplosning) << "peak " << i;
                EXPECT_NEAR(topper[i].Gamma, std::abs(gamma[i]), 0.01) << "peak " << i;
                EXPECT_EQ(topper[i].Lavpass > 0.0, gamma[i] > 0.0) << "the sign of peak " << i;
            }
            EXPECT_NEAR(r.Sprang[Ved(r, 5.0)], 0.0, 0.005);
            EXPECT_NEAR(r.Sprang[Ved(r, 11.5)], 0.2, 0.01);
            EXPECT_NEAR(r.SprangOhm(Ved(r, 11.5)), 75.0, 1.5);
            EXPECT_NEAR(r.Sprang[Ved(r, 16.5)], 0.00032, 0.005);
            EXPECT_NEAR(r.Sprang[Ved(r, 21.5)], 0.00032 + 0.9216 * last.gamma, 0.005);
        }
    }
}

TEST(Tidsdomene, SkarptVinduGirBareDeEkteToppene)
{
    // The rectangle's side lobes reach a fifth of a peak: of an open end's, more than the joins
    // reflect. Between the joins and the end nothing else is listed.
    const TSveip s = linje::Sveip(MedSeksjon, Aapen, Steg, Steg, Punkter);
    const TTidsrespons r = Tidsrespons(s, Valg(SkarptVindu));
    const std::vector<TTopp> topper = StorsteTopper(r, 10);
    for (const double m : {10.0, 13.0, 20.0})
        EXPECT_NE(ToppVed(topper, m), nullptr) << m << " m";
    for (const TTopp& t : topper)
        EXPECT_FALSE(t.AvstandM > 10.0 + Opplosning && t.AvstandM < 13.0 - Opplosning) << t.AvstandM << " m";
    for (const TTopp& t : topper)
        EXPECT_FALSE(t.AvstandM > 13.0 + Opplosning && t.AvstandM < 20.0 - Opplosning) << t.AvstandM << " m";
    // A matched line reflects nothing to list.
    const TSveip tilpasset = linje::Sveip({{50.0, 20.0, 0.66}}, 50.0, Steg, Steg, Punkter);
    EXPECT_TRUE(StorsteTopper(Tidsrespons(tilpasset, Valg(SkarptVindu)), 10).empty());
}

TEST(Tidsdomene, GitteretAvgjorHvaSomKanLages)
{
    const auto sveip = [](double fraHz, double stegHz, std::size_t n) {
        return linje::Sveip(MedSeksjon, Aapen, fraHz, stegHz, n);
    };
    // Off the harmonic grid: the band-pass response as before, no low-pass one.
    {
        const TTidsrespons r = Tidsrespons(sveip(1.3e6, Steg, Punkter), Valg(NormaltVindu));
        EXPECT_EQ(r.Grunnlag.Lavpasshinder, TLavpasshinder::IkkeHarmonisk);
        EXPECT_FALSE(r.HarLavpass());
        const std::vector<TTopp> topper = StorsteTopper(r, 3);
        ASSERT_EQ(topper.size(), 3u);
        EXPECT_NEAR(topper[2].AvstandM, 20.0, Opplosning);
        EXPECT_TRUE(std::isnan(topper[2].Lavpass));
    }
    // Five points missing below the lowest: made up from the two lowest, which on a plain open
    // line (phase straight in f, |Γ| 1) is exact: the step is 0 up to its end and 1 after.
    {
        const TSveip s = linje::Sveip({{50.0, 20.0, 0.66}}, Aapen, 5 * Steg, Steg, Punkter);
        const TTidsrespons r = Tidsrespons(s, Valg(NormaltVindu));
        ASSERT_TRUE(r.HarLavpass());
        EXPECT_EQ(r.Ekstrapolert, 5u);
        EXPECT_NEAR(r.Sprang[Ved(r, 10.0)], 0.0, 0.005);
        EXPECT_NEAR(r.Sprang[Ved(r, 21.5)], 1.0, 0.005);
        EXPECT_GT(r.SprangOhm(Ved(r, 21.5)), 10000.0);
    }
    // A first point at 4 kHz of 0.5 MHz steps counts as DC, one at 9 kHz is off the grid.
    EXPECT_TRUE(Tidsrespons(sveip(4e3, Steg, Punkter), Valg(NormaltVindu)).HarLavpass());
    EXPECT_FALSE(Tidsrespons(sveip(9e3, Steg, Punkter), Valg(NormaltVindu)).HarLavpass());
    // A hundred points missing of five hundred: too many to make up.
    EXPECT_EQ(Tidsgrunnlag(Tidsinndata(sveip(100 * Steg, Steg, Punkter))).Lavpasshinder, TLavpasshinder::LangtFraNull);

    EXPECT_EQ(Tidsgrunnlag(Tidsinndata(sveip(Steg, Steg, 3))).Hinder, TTidshinder::ForFaaPunkter);
    const TSveip s = sveip(Steg, Steg, 20);
    std::vector<TSveippunkt> p(s.Punkter().begin(), s.Punkter().end());
    // SWR alone: no phase, no time.
    EXPECT_EQ(Tidsrespons(TSveip(TSveip::TForm::BareSWR, 50.0, p), Valg(NormaltVindu)).Grunnlag.Hinder,
              TTidshinder::BareSWR);
    // A point repeated (where two segments of a sweep meet) counts once.
    std::vector<TSveippunkt> dobbel = p;
    dobbel.insert(dobbel.begin() + 8, dobbel[8]);
    EXPECT_EQ(Tidsgrunnlag(Tidsinndata(TSveip(TSveip::TForm::Refleksjon, 50.0, dobbel))).Hinder, TTidshinder::Ingen);
    // A point off the grid by a tenth of a step.
    std::vector<TSveippunkt> skjev = p;
    skjev[12].FrekvMHz += 0.05;
    const TTidsgrunnlag g = Tidsgrunnlag(Tidsinndata(TSveip(TSveip::TForm::Refleksjon, 50.0, skjev)));
    EXPECT_EQ(g.Hinder, TTidshinder::UjevneSteg);
    EXPECT_EQ(g.UjevntVed, 12u);
    std::vector<TSveippunkt> ugyldig = p;
    ugyldig[4].B = std::nan("");
    EXPECT_EQ(Tidsgrunnlag(Tidsinndata(TSveip(TSveip::TForm::Refleksjon, 50.0, ugyldig))).Hinder, TTidshinder::UgyldigPunkt);
}

TEST(Tidsdomene, TidspunkteneGirFinereSteg)
{
    const TSveip s = linje::Sveip(MedSeksjon, Aapen, Steg, Steg, Punkter);
    for (const std::size_t onsket : {0u, 5000u, 70000u}) {
        TTidsvalg v = Valg(NormaltVindu, false);
        v.Tidspunkter = onsket;
        const TTidsrespons r = Tidsrespons(s, v);
        EXPECT_TRUE(ErToerpotens(r.Antall()));
        EXPECT_GE(r.Antall(), std::max<std::size_t>(onsket, 2 * Punkter));
        // One whole period, from a little before the reference plane.
        EXPECT_NEAR(r.StegS * static_cast<double>(r.Antall()), 1.0 / Steg, 1e-15);
        EXPECT_LT(r.StartS, 0.0);
        const std::vector<TTopp> topper = StorsteTopper(r, 3);
        ASSERT_EQ(topper.size(), 3u);
        EXPECT_NEAR(topper[2].AvstandM, 20.0, Opplosning / 10.0) << onsket << " samples";
    }
}

// A cable measured open (or shorted) at its far end: its electrical length from the round trip to
// the end's peak, and from the slope of its phase as the feedline correction finds it, agree
// within the resolution c / (2·span).
TEST(Tidsdomene, KabelensLengdeFraToppenOgFraFasenStemmer)
{
    const std::vector<Seksjon> kabel = {{50.0, 25.0, 0.66, 4.6}};
    for (const double last : {Aapen, 0.0}) {
        const TSveip s = linje::Sveip(kabel, last, 1e6, 0.25e6, 597); // 1–150 MHz
        TMaaltKabel k;
        k.Kortsluttet = last == 0.0;
        for (std::size_t i = 0; i < s.Antall(); ++i) {
            k.FrekvMHz.push_back(s.FrekvMHz(i));
            k.Gamma.push_back(s.Gamma(i));
        }
        const double opplosning = Lyshastighet / (2.0 * 149e6);
        const std::optional<double> fraToppen = ElektriskLengdeFraTopp(k);
        const TKabelegenskaper fraFasen = Kabelegenskaper(k);
        ASSERT_TRUE(fraToppen && fraFasen.Gyldig);
        EXPECT_NEAR(*fraToppen, 25.0 / 0.66, opplosning);
        EXPECT_NEAR(*fraToppen, fraFasen.ElektriskLengdeM, opplosning);
        EXPECT_NEAR(fraFasen.VF(25.0), 25.0 / *fraToppen, 0.66 * opplosning / (25.0 / 0.66));
    }
}

// Ctrl+Up and Ctrl+Down step through the three named windows, sharp (β 0), normal (β 6) and
// smooth (β 13), and stop at the ends; another window (from --vindu's words in the settings) steps
// to the named one beyond it, Hann counting as β 5.
TEST(Tidsdomene, VinduetStegerGjennomDeTreNavngitte)
{
    struct Tilfelle {
        TVindu fra;
        TVindu glattere, skarpere;
    };
    const Tilfelle tilfeller[] = {
        {SkarptVindu, NormaltVindu, SkarptVindu},
        {NormaltVindu, GlattVindu, SkarptVindu},
        {GlattVindu, GlattVindu, NormaltVindu},
        {{TVindusform::Kaiser, 9.0}, GlattVindu, NormaltVindu},
        {{TVindusform::Kaiser, 3.0}, NormaltVindu, SkarptVindu},
        {{TVindusform::Kaiser, 30.0}, GlattVindu, GlattVindu},
        {{TVindusform::Hann, 0.0}, NormaltVindu, SkarptVindu},
        {{TVindusform::Rektangulaer, 0.0}, NormaltVindu, SkarptVindu},
    };
    for (const Tilfelle& c : tilfeller) {
        EXPECT_EQ(NesteVindu(c.fra, +1), c.glattere) << static_cast<int>(c.fra.Form) << " β " << c.fra.Beta;
        EXPECT_EQ(NesteVindu(c.fra, -1), c.skarpere) << static_cast<int>(c.fra.Form) << " β " << c.fra.Beta;
    }
}
