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

    // One larger than a plain wire's could be says where it comes from.
    t.N = -3.3;
    t.NegativAndel = 0.165;
    EXPECT_EQ(Tilpasningstekst(t, 7.1),
              "A+B: endeeffekt n = −3,300 m; 20,500 m gir 7,1000 MHz. Endeeffekten er negativ, 17 % av den "
              "korteste lengden; stemmer lengdene til A og B?");

    EXPECT_EQ(Lengdegrenser(), "lengden må være fra 0,01 til 10000 m");
    EXPECT_EQ(Maalgrenser(), "målet må være fra 0,001 til 1000000 MHz");
}

TEST(KlippradTekst, MerknadeneSierDetTalleneSier)
{
    // Far from the target the remark says what to do: a cut in steps, an addition then a new
    // measurement (an addition was told to cut in steps).
    TKlippfil fil{nullptr, "a", 20.0};
    TKlipprad r;
    r.DippMHz = 7.5;
    r.MaalMHz = 7.1;
    r.LengdeM = 20.0;
    for (const auto& [endring, tekst] : {std::pair{-0.06, LangtUnnaTekst}, std::pair{0.064, LangtUnnaSkjotTekst}}) {
        r.Endring = endring;
        r.ForLangtUnna = true;
        r.EndringCm = endring * 2000.0;
        EXPECT_EQ(KlippradTekster(r, fil)[8], tekst) << endring;
    }

    // The target itself: in the band nothing; typed in kHz by habit; outside the band.
    struct Tilfelle {
        int baand;
        double maal;
        const char* merknad;
    };
    for (const Tilfelle& t : {
             Tilfelle{2, 7.1, ""},
             Tilfelle{2, 7.0, ""},
             Tilfelle{2, 7100, "målet er vel skrevet i kHz: skriv 7,1 for 7100 kHz (7100 MHz ligger langt over 40 m)"},
             Tilfelle{2, 7250, "målet er vel skrevet i kHz: skriv 7,25 for 7250 kHz (7250 MHz ligger langt over 40 m)"},
             Tilfelle{2, 7.3, "målet ligger utenfor 40 m (7,000–7,200 MHz)"},
             Tilfelle{4, 7.1, "målet ligger utenfor 20 m (14,000–14,350 MHz)"},
             Tilfelle{2, 14000, "målet ligger utenfor 40 m (7,000–7,200 MHz)"},
         })
        EXPECT_EQ(Maalmerknad(t.baand, t.maal), t.merknad) << t.maal;
}

} // namespace
