// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/markorer.h"

#include "support/filer.h"

#include <gtest/gtest.h>

namespace {

// 50 Ω (Γ = 0, SWR 1) at 7.0 and 7.4 MHz and 100 Ω (Γ = 1/3, SWR 2) at 7.2 MHz.
std::unique_ptr<TMaalefil> ToLaster()
{
    return LesFra("/m/to.s1p", {"# MHz S RI R 50", "7.0 0 0", "7.2 0.33333333333333333 0", "7.4 0 0"});
}

} // namespace

// The settings' list: numbers in C's form, what is no frequency left out, at most eight, and the
// list written back reads as the same doubles.
TEST(Markortekster, LagretListe)
{
    struct Tilfelle {
        const char* tekst;
        std::vector<double> mhz;
    };
    const Tilfelle tilfeller[] = {
        {"", {}},
        {"7.1;14.2", {7.1, 14.2}},
        {"x;14.2;", {14.2}},
        {"0;-5;1e308;7", {7.0}},
        {"1;2;3;4;5;6;7;8;9;10", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(TolkMarkorer(t.tekst), t.mhz) << t.tekst;
    const std::vector<double> skjeve = {0.1 + 0.2, 7.0 / 3.0, 14.2};
    EXPECT_EQ(TolkMarkorer(LagredeMarkorer(skjeve)), skjeve);
    EXPECT_EQ(LagredeMarkorer({7.1, 14.2}), "7.1;14.2");
}

// A marker's values and a delta, worked from the two loads; outside the measurement, its range.
TEST(Markortekster, VerdierDeltaOgUtenfor)
{
    const auto fil = ToLaster();
    ASSERT_TRUE(fil);
    EXPECT_EQ(Markorverdier(*fil, 7.0), "SWR 1,00, R 50,0 Ω, X 0,0 Ω");
    EXPECT_EQ(Markorverdier(*fil, 7.2), "SWR 2,00, R 100,0 Ω, X 0,0 Ω");
    EXPECT_EQ(Markorverdier(*fil, 7.5), "utenfor målingen (7,0000–7,4000 MHz)");
    EXPECT_EQ(Markordelta(*fil, 7.0, 7.2), "SWR +1,00, R +50,0 Ω, X 0,0 Ω");
    EXPECT_EQ(Markordelta(*fil, 7.2, 7.0), "SWR −1,00, R −50,0 Ω, X 0,0 Ω");
    EXPECT_EQ(Markordelta(*fil, 6.0, 7.2), "utenfor målingen (7,0000–7,4000 MHz)");
}

// One file: its values on the marker's line; more: a line each under it, the rest counted.
TEST(Markortekster, LinjerForEnOgFlereFiler)
{
    const auto a = ToLaster();
    EXPECT_EQ(Markorlinjer({7.0, 7.2}, {0, 1}, {a.get()}),
              (std::vector<std::string>{"M1  7,0000 MHz: SWR 1,00, R 50,0 Ω, X 0,0 Ω",
                                        "M2  7,2000 MHz: SWR 2,00, R 100,0 Ω, X 0,0 Ω",
                                        "M2 − M1: +200 kHz: SWR +1,00, R +50,0 Ω, X 0,0 Ω"}));
    const std::vector<std::string> tre = Markorlinjer({7.0}, {0, 1}, {a.get(), a.get(), a.get()}, 2);
    EXPECT_EQ(tre, (std::vector<std::string>{"M1  7,0000 MHz", "  to: SWR 1,00, R 50,0 Ω, X 0,0 Ω",
                                             "  to: SWR 1,00, R 50,0 Ω, X 0,0 Ω", "  … og 1 fil til"}));
    EXPECT_TRUE(Markorlinjer({}, {0, 1}, {a.get()}).empty());
    EXPECT_EQ(Markorlinjer({7.0, 7.2}, {1, 1}, {a.get()}).size(), 2u) << "no delta of a marker with itself";
}
