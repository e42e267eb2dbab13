// SPDX-License-Identifier: GPL-3.0-or-later
// The live read-out: the dip and its SWR, and the next cut worked out by hand from the ratio rule
// (a wire's resonance goes inversely with its length; a cut in two steps, the first 80 %).
#include "support/filer.h"
#include "tekst/trimavlesning.h"

#include <gtest/gtest.h>

#include <complex>

namespace {

// 6,5–7,7 MHz in 1 kHz steps over a series resonance of 50 Ω at resonansMHz: the dip lies there
// with SWR 1.
TMaalefil Maaling(double resonansMHz)
{
    TMaalefil fil;
    std::vector<TPunkt> punkter;
    for (int k = 0; k <= 1200; ++k) {
        const double f = 6.5 + k * 0.001;
        const double x = 500.0 * (f / resonansMHz - resonansMHz / f);
        punkter.push_back({f, 50.0, x, SWRFraImpedans(50.0, x, 50.0)});
    }
    fil.SettMaalt(Impedanser(punkter));
    return fil;
}

TEST(Trimavlesning, DippenSWROgNesteKlipp)
{
    const TPlan plan = HFPlan(); // band 2 is 40 m, 7,0–7,2 MHz
    struct Tilfelle {
        const char* Navn;
        double Resonans, Maal;
        std::optional<double> Lengde;
        TTrimavlesning Vent;
    };
    const Tilfelle tilfeller[] = {
        // 7,0 / 7,1 − 1 = −1,408 %: of 20 m, 28,17 cm to cut, 22,54 cm first.
        {"too long, a length known", 7.0, 7.1, 20.0,
         {"Dipp i 40 m", "7,0000 MHz", "SWR 1,00", "klipp 22,5 cm", "Første steg av 28,2 cm i alt, så mål igjen; målet er 7,1000 MHz."}},
        // 7,2 / 7,1 − 1 = +1,408 %: 28,17 cm to add, all at once.
        {"too short", 7.2, 7.1, 20.0, {"Dipp i 40 m", "7,2000 MHz", "SWR 1,00", "skjøt på 28,2 cm", "Målet er 7,1000 MHz."}},
        {"no length", 7.0, 7.1, std::nullopt,
         {"Dipp i 40 m", "7,0000 MHz", "SWR 1,00", "−1,41 %", "Endring av lengden; skriv lengden i klipprådet for centimeter. Målet er 7,1000 MHz."}},
        // 6,6 / 7,1 − 1 = −7,04 %, beyond the ratio rule's 5 %: 140,85 cm, 112,68 first.
        {"far off", 6.6, 7.1, 20.0,
         {"Dipp i 40 m", "6,6000 MHz", "SWR 1,00", "klipp 112,7 cm",
          "Første steg av 140,8 cm i alt, så mål igjen; målet er 7,1000 MHz. Dippen er for langt unna til at "
          "forholdsregelen holder; klipp i flere steg."}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        const TTrimavlesning a = Trimavlesning(Maaling(t.Resonans), *plan, 2, t.Maal, t.Lengde);
        EXPECT_EQ(a.Baand, t.Vent.Baand);
        EXPECT_EQ(a.Dipp, t.Vent.Dipp);
        EXPECT_EQ(a.SWR, t.Vent.SWR);
        EXPECT_EQ(a.Klipp, t.Vent.Klipp);
        EXPECT_EQ(a.Merknad, t.Vent.Merknad);
    }
    // No band, no dip in it, and a target typed in kHz: the read-out says what stands in the way.
    const TTrimavlesning utenBaand = Trimavlesning(Maaling(7.0), *plan, -1, 7.1, 20.0); // the whole plan
    EXPECT_EQ(utenBaand.Dipp, "–");
    EXPECT_EQ(utenBaand.Merknad, "Velg et bånd i «Område» for dippen og klipprådet.");
    const TTrimavlesning utenDipp = Trimavlesning(Maaling(7.0), *plan, 3, 10.1, 20.0); // 30 m lies beyond the points
    EXPECT_EQ(utenDipp.Baand, "Dipp i 30 m");
    EXPECT_EQ(utenDipp.Dipp, "–");
    EXPECT_EQ(utenDipp.Klipp, "–");
    EXPECT_EQ(utenDipp.Merknad, "Ingen dipp i 30 m.");
    const TTrimavlesning kHz = Trimavlesning(Maaling(7.0), *plan, 2, 7100.0, 20.0);
    EXPECT_EQ(kHz.Dipp, "7,0000 MHz");
    EXPECT_EQ(kHz.Klipp, "–");
    EXPECT_EQ(kHz.Merknad.rfind("Målet er vel skrevet i kHz", 0), 0u) << kHz.Merknad;
}

} // namespace
