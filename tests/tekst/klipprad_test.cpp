// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/klipprad.h"

#include <gtest/gtest.h>

namespace {

TEST(KlippradTekst, TilpasningOgGrenser)
{
    // A negative end effect (one length mistyped, or a loaded element) with the same minus sign
    // as every other negative number.
    TToMaalinger t;
    t.N = -0.223;
    t.LengdeMaalM = 20.5;
    EXPECT_EQ(Tilpasningstekst(t, 7.1), "A+B: endeeffekt n = −0,223 m; 20,500 m gir 7,1000 MHz.");
    t.N = -0.0001; // shows as zero: no sign
    EXPECT_EQ(Tilpasningstekst(t, 7.1), "A+B: endeeffekt n = 0,000 m; 20,500 m gir 7,1000 MHz.");

    EXPECT_EQ(Lengdegrenser(), "lengden må være fra 0,01 til 10000 m");
    EXPECT_EQ(Maalgrenser(), "målet må være fra 0,001 til 1000000 MHz");
}

} // namespace
