// Numbers as the user reads them, with no Qt in the way.
#include "tekst/tallformat.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

TEST(TallformatKort, VanligeTallSomFoerOgDeAndreMedTierpotens)
{
    struct Tilfelle {
        double verdi;
        const char* monster;
        std::string vent;
    };
    const double inf = std::numeric_limits<double>::infinity();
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
    for (const Tilfelle& t : {Tilfelle{1.5, 1.25, "+0,25"}, Tilfelle{1.25, 1.5, "\u22120,25"},
                              Tilfelle{1e9, 1.5, "+∞"}, Tilfelle{1.5, 2e8, "\u2212∞"},
                              Tilfelle{1e9, 1e9, "–"}, Tilfelle{99999999.0, 1.0, "+99999998,00"}}) {
        SCOPED_TRACE(t.vent);
        EXPECT_EQ(SWRForskjell(t.b, t.a), t.vent);
    }
}

} // namespace
