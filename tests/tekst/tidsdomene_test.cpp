// SPDX-License-Identifier: GPL-3.0-or-later
// Along the cable in words: the window's words both ways, distances in m and ft to the decimals
// the resolution gives meaning, and a measured cable's length from its peak.
#include "support/linje.h"
#include "tekst/tidsdomene.h"

#include <gtest/gtest.h>

TEST(Tidsdomenetekst, VinduetsOrdBeggeVeier)
{
    struct Tilfelle {
        const char* ord;
        TVindu vindu;
        const char* navn;
    };
    const Tilfelle tilfeller[] = {
        {"normal", NormaltVindu, "normal (Kaiser β 6)"},
        {"glatt", GlattVindu, "glatt (Kaiser β 13)"},
        {"skarp", SkarptVindu, "skarp (rektangulært)"},
        {"hann", {TVindusform::Hann, 0.0}, "Hann"},
        {"rektangulaer", {TVindusform::Rektangulaer, 0.0}, "rektangulært"},
        {"kaiser=4.5", {TVindusform::Kaiser, 4.5}, "Kaiser β 4,5"},
    };
    for (const Tilfelle& c : tilfeller) {
        EXPECT_EQ(TolkVindu(c.ord), c.vindu) << c.ord;
        EXPECT_EQ(Vindusord(c.vindu), c.ord);
        EXPECT_EQ(Vindusnavn(c.vindu), c.navn);
    }
    EXPECT_EQ(TolkVindu("kaiser=6"), NormaltVindu) << "the same window, whatever its word";
    EXPECT_EQ(TolkVindu("kaiser=4,5"), (TVindu{TVindusform::Kaiser, 4.5}));
    for (const char* feil : {"", "Normal", "kaiser", "kaiser=", "kaiser=-1", "kaiser=40.5", "kaiser=x"})
        EXPECT_FALSE(TolkVindu(feil)) << feil;
}

TEST(Tidsdomenetekst, AvstandMedDesimaleneOpplosningenGir)
{
    EXPECT_EQ(Avstandstekst(12.345, false, 0.5), "12,3 m");
    EXPECT_EQ(Avstandstekst(12.345, false, 0.05), "12,35 m");
    EXPECT_EQ(Avstandstekst(12.345, false, 5.0), "12,3 m") << "at least one decimal";
    EXPECT_EQ(Avstandstekst(0.1234567, false, 1e-6), "0,1235 m") << "at most four";
    // 10 m is 32,81 ft; a resolution of 0,5 m is 1,64 ft.
    EXPECT_EQ(Avstandstekst(10.0, true, 0.5), "32,8 ft");
    EXPECT_EQ(Avstandstekst(10.0, true, 0.02), "32,81 ft");
}

TEST(Tidsdomenetekst, KabelensLengdeFraToppen)
{
    // 25 m of cable at VF 0.66, open: 37,88 m electrically; 1–150 MHz: c / (2·149 MHz) = 1,01 m.
    const TSveip s = linje::Sveip({{50.0, 25.0, 0.66, 4.6}}, linje::Aapen, 1e6, 0.25e6, 597);
    TMaaltKabel k;
    for (std::size_t i = 0; i < s.Antall(); ++i) {
        k.FrekvMHz.push_back(s.FrekvMHz(i));
        k.Gamma.push_back(s.Gamma(i));
    }
    EXPECT_EQ(KabellengdeFraTopptekst(k, 25.0),
              "Fra toppen i tidsdomenet: elektrisk lengde 37,88 m (oppløsning 1,01 m), som gir hastighetsfaktor "
              "0,660 for 25,0 m.");
    EXPECT_EQ(KabellengdeFraTopptekst(k, std::nullopt),
              "Fra toppen i tidsdomenet: elektrisk lengde 37,88 m (oppløsning 1,01 m).");
    k.FrekvMHz.resize(3);
    k.Gamma.resize(3);
    EXPECT_EQ(KabellengdeFraTopptekst(k, 25.0), "Filen har 3 punkter; tidsdomenet trenger minst 4.");
}

// The velocity factor typed in the window or given to --vf: a decimal point or comma, 0,1 to 1.
TEST(Tidsdomenetekst, HastighetsfaktorenSomSkrevet)
{
    const std::pair<const char*, std::optional<double>> tilfeller[] = {
        {"0.66", 0.66}, {"0,66", 0.66}, {"1", 1.0}, {"0.1", 0.1}, {".8", 0.8},
        {"0.09", std::nullopt}, {"1.01", std::nullopt}, {"0", std::nullopt}, {"-0.66", std::nullopt},
        {"66%", std::nullopt}, {"", std::nullopt}, {"0,66 ", std::nullopt}, {"nan", std::nullopt},
    };
    for (const auto& [tekst, vf] : tilfeller)
        EXPECT_EQ(TolkHastighetsfaktor(tekst), vf) << "«" << tekst << "»";
}
