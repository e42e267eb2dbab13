// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/lnettverk.h"

#include <gtest/gtest.h>

// Values in the units a person buys them in, three digits, standard values as they are written.
TEST(Tilpasningstekster, DelerOgImpedans)
{
    // Del holds its value in nH for a coil and pF for a capacitor: 2297.4 is divided by 1000 and
    // padded to three digits, "2,30 µH", while 2200 with standard set drops the padding, "2,2 µH".
    // An empty part gives a lone dash.
    struct Tilfelle {
        TDel del;
        bool standard;
        const char* tekst;
    };
    const Tilfelle tilfeller[] = {
        {{TDelart::Spole, 458.757}, false, "L 459 nH"},   {{TDelart::Spole, 2297.4}, false, "L 2,30 µH"},
        {{TDelart::Spole, 2200}, true, "L 2,2 µH"},        {{TDelart::Spole, 47}, false, "L 47,0 nH"},
        {{TDelart::Kondensator, 0.9228}, false, "C 0,923 pF"}, {{TDelart::Kondensator, 820}, true, "C 820 pF"},
        {{TDelart::Kondensator, 9999}, false, "C 9999 pF"}, {{TDelart::Kondensator, 15000}, true, "C 15 nF"},
        {{}, false, "–"},
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(Deltekst(t.del, t.standard), t.tekst) << t.del.Verdi;
    EXPECT_EQ(Delplassering({TDelart::Kondensator, 820}, true), "C 820 pF parallelt");
    EXPECT_EQ(Delplassering({TDelart::Spole, 100}, false), "L 100 nH i serie");
    // The sign stands before the j and the magnitude after it, so −5.64 becomes "− j5,6".
    EXPECT_EQ(Impedanstekst({45.06, -5.64}), "Z = 45,1 − j5,6 Ω");
    EXPECT_EQ(Impedanstekst({50, -0.01}), "Z = 50,0 + j0,0 Ω") << "no sign on a zero";
    // The word takes a plain hyphen, the name an en dash.
    EXPECT_STREQ(Oppsettord(TOppsett::ShuntSerie), "shunt-serie");
    EXPECT_EQ(Oppsettnavn(TOppsett::SerieShunt), "serie–shunt");
}
