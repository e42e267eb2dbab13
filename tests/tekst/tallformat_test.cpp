// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user reads them, with no Qt in the way.
#include "tekst/tallformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// Holds the number formatters to the exact text a user sees, decimal comma and ∞ included. Each
// table pairs an input with its expected string, and a loop compares the two and reports which row
// failed. Plain patterns come first, then SWR values and signs, then the short form with powers of
// ten, and last the difference between two SWR values.
TEST(Tallformat, MonstreOgAvrunding)
{
    struct Tilfelle {
        double v;
        const char* monster;
        const char* vent;
    };
    // Ties round away from zero, judged by the decimal as written: 2.675 is stored just below the
    // tie yet gives 2,68. A value that rounds to zero loses its minus sign.
    const Tilfelle tilfeller[] = {
        {7.05, "0.0000", "7,0500"},  {1.8, "0.###", "1,8"},      {30, "0.###", "30"},
        {1, "0.#", "1"},             {1.5, "0.#", "1,5"},        {3.29, "0.000", "3,290"},
        {4.028, "0.000", "4,028"},   {2.675, "0.00", "2,68"},    {0.125, "0.00", "0,13"},
        {99.999, "0.00", "100,00"},  {1234567.4, "0", "1234567"}, {0.5, "0", "1"},
        {1.25, "0.#", "1,3"},        {0.0004, "0.00", "0,00"},   {-0.0004, "0.00", "0,00"},
        {-7.25, "0.0", "-7,3"},      {9.9999, "0.000", "10,000"}, {0.001, "0.###", "0,001"},
    };
    for (const auto& t : tilfeller)
        EXPECT_EQ(FormaterTall(t.v, t.monster), t.vent) << t.v << " " << t.monster;
}

TEST(Tallformat, SWROgFortegn)
{
    const std::pair<double, const char*> swr[] = {
        {1.234, "1,23"},     {99.994, "99,99"}, {99.996, "100,00"}, {100, "100"},
        {12345.6, "12346"},  {99999999.4, "99999999"}, {1e8, "∞"},  {1e9, "∞"},
    };
    for (const auto& [v, vent] : swr)
        EXPECT_EQ(FormaterSWR(v), vent) << v;
    EXPECT_EQ(FormaterMHz(7.05), "7,0500");
    EXPECT_EQ(MedFortegn("0,12", -0.12), "\u22120,12");
    EXPECT_EQ(MedFortegn("0,12", 0.12), "+0,12");
    EXPECT_EQ(MedFortegn("10", -10.0), "\u221210");
}

TEST(Tallformat, FortegnPaaNullISammenligningeneMenIkkeIKlippraadet)
{
    // The comparisons keep a zero's side: "+0" for none, "−0" for a difference below zero that
    // rounds to nothing (B's dip a hair below A's).
    struct Tilfelle {
        std::string vist;
        std::string vent;
    };
    for (const Tilfelle& t : {
             Tilfelle{MedFortegn("0", 0.0), "+0"},
             Tilfelle{MedFortegn("0", -0.0), "+0"}, // negative zero is not below zero
             Tilfelle{KHzForskjell(0.0), "+0"},
             Tilfelle{KHzForskjell(-0.0001), "\u22120"},
             Tilfelle{KHzForskjell(-0.0006), "\u22121"},
             Tilfelle{SWRForskjell(0.004), "+0,00"},
             Tilfelle{SWRForskjell(-0.004), "\u22120,00"},
             Tilfelle{SWRForskjell(1.25, 1.5), "\u22120,25"},
             // In the trim advice a value that rounds to zero where it is shown has no side worth
             // telling ("X ved målet −0 Ω" read as if there were a reactance); the least step that
             // shows keeps its sign.
             Tilfelle{MedFortegnUtenomNull("0", -0.4), "0"},
             Tilfelle{MedFortegnUtenomNull("0,00", 0.0001), "0,00"},
             Tilfelle{MedFortegnUtenomNull("1", -0.6), "\u22121"},
             Tilfelle{MedFortegnUtenomNull("0,01", 0.006), "+0,01"},
         })
        EXPECT_EQ(t.vist, t.vent);
}

TEST(TallformatKort, VanligeTallSomFoerOgDeAndreMedTierpotens)
{
    struct Tilfelle {
        double verdi;
        const char* monster;
        std::string vent;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // In power form the pattern no longer sets the decimals: 1.23456e-300 keeps four significant
    // digits although "0.0" asks for one decimal.
    for (const Tilfelle& t : {
             Tilfelle{7.05, "0.0000", "7,0500"},
             Tilfelle{50.0, "0.###", "50"},
             Tilfelle{999999999.0, "0", "999999999"},
             Tilfelle{0.0, "0.0", "0,0"},
             Tilfelle{-12.25, "0.0", "-12,3"},
             Tilfelle{1e9, "0", "1e+09"},
             Tilfelle{1.5e300, "0.###", "1,5e+300"},
             Tilfelle{-2.25e15, "0.0000", "-2,25e+15"},
             Tilfelle{1.23456e-300, "0.0", "1,235e-300"},
             Tilfelle{4e-7, "0.0", "4e-07"},
             Tilfelle{0.04, "0.0", "0,0"}, // an ordinary small value rounds as ever
             Tilfelle{inf, "0.0", "∞"},
         }) {
        SCOPED_TRACE(t.verdi);
        EXPECT_EQ(FormaterTallKort(t.verdi, t.monster), t.vent);
    }
}

TEST(Tallformat, SWRForskjellVedUendelig)
{
    struct Tilfelle {
        double b, a;
        std::string vent;
    };
    // The result is b minus a. Two infinite values have no difference, hence the dash.
    for (const Tilfelle& t : {Tilfelle{1.5, 1.25, "+0,25"}, Tilfelle{1.25, 1.5, "\u22120,25"},
                              Tilfelle{1e9, 1.5, "+∞"}, Tilfelle{1.5, 2e8, "\u2212∞"},
                              Tilfelle{1e9, 1e9, "–"}, Tilfelle{99999999.0, 1.0, "+99999998,00"}}) {
        SCOPED_TRACE(t.vent);
        EXPECT_EQ(SWRForskjell(t.b, t.a), t.vent);
    }
}

} // namespace
