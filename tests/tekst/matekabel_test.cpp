// SPDX-License-Identifier: GPL-3.0-or-later
// A feedline in words and in the settings: what may be typed, what is written back, and what a
// file's name says of it.
#include "tekst/lagredevalg.h"
#include "tekst/matekabel.h"
#include "support/midlertidig.h"

#include <gtest/gtest.h>

// Pins the text forms of a feedline, which is either a model (length, velocity factor, losses, Z0)
// or a measured cable file. Typed text goes through TolkKabelmodell and back through
// Kabelmodelltekst; LagretKabel, SkrivValg, LesValg and TolkLagretKabel carry a cable through the
// settings. LagMatekabel turns a choice into a cable, or gives the reason it can't. The remaining
// checks fix the Norwegian sentences shown for a cable and for the outcome of a correction.
TEST(Kabeltekst, SkrevneKablerLesesOgSkrivesTilbakeLikt)
{
    // Two forms are accepted: a cable type and a length, or length, velocity factor and one or
    // more losses written as loss@MHz, with Z0= allowed last. A type is written back under its
    // full name, so "rg213" returns as "RG-213" and "450" as "450 Ω stigeledning".
    struct Tilfelle {
        const char* skrevet;
        const char* tilbake; // null: refused
    };
    const Tilfelle tilfeller[] = {
        {"25,0.66,4.6@10", "25,0.66,4.6@10"},
        {"10,0.8,3@10,10@100,Z0=75", "10,0.8,3@10,10@100,Z0=75"},
        {"7,0.98,0@10", "7,0.98,0@10"},
        {"RG-213,25", "RG-213,25"},
        {"rg213,25.5", "RG-213,25.5"},
        {"450,30", "450 Ω stigeledning,30"},
        {"25,0.66", nullptr},                     // no loss
        {"25,1.5,4.6@10", nullptr},               // a velocity factor above 1
        {"25,0.66,4.6@10,5@10", nullptr},         // two losses at one frequency
        {"25,0.66,4.6", nullptr},                 // a loss without its frequency
        {"RG-999,25", nullptr},                   // no such cable
        {"RG-213,lang", nullptr},
        {"25,0.66,Z0=75", nullptr},               // Z0 where a loss must be
        {"", nullptr},
    };
    for (const Tilfelle& c : tilfeller) {
        // A fresh string for each case, so a message left by an earlier refusal can't pass for
        // this one's.
        std::string feil;
        const std::optional<TKabelmodell> m = TolkKabelmodell(c.skrevet, feil);
        if (!c.tilbake) {
            EXPECT_FALSE(m) << c.skrevet;
            EXPECT_FALSE(feil.empty()) << c.skrevet;
            continue;
        }
        ASSERT_TRUE(m) << c.skrevet << ": " << feil;
        EXPECT_EQ(Kabelmodelltekst(*m), c.tilbake);
        // Equal text alone could hide a lost value, so what is written back is parsed again and
        // must equal the first model.
        EXPECT_EQ(TolkKabelmodell(Kabelmodelltekst(*m), feil), m) << c.skrevet;
    }
}

TEST(Kabeltekst, InnstillingeneBeholderKabelenTilHverFil)
{
    // Art is left at its default, which selects the model; the measured cable below has to set it.
    TMatekabel modell;
    modell.Modell = Modell(*FinnKabeltype("RG-213"), 25.0);
    TMatekabel maalt;
    maalt.Art = TMatekabel::TArt::Maalt;
    maalt.Maalt.Filnavn = "/hjem/la1x/kabel;åpen=1.s1p"; // what a path may hold comes back whole
    maalt.Maalt.Kortsluttet = true;

    // A line of the user's own with a Z0 other than 50 Ω.
    TMatekabel egen;
    egen.Modell.LengdeM = 12.5;
    egen.Modell.VF = 0.78;
    egen.Modell.Z0 = 35.0;
    // Tap holds the frequency first and the loss second, the reverse of the text: {14.0, 2.5} is
    // written "2.5@14".
    egen.Modell.Tap = {{14.0, 2.5}};

    // The cable keys are numbered from 1 by the file's place in the list. The third file has no
    // cable, so Kabel3 is left out, and the fourth still gets Kabel4; numbering only the files
    // with cables would move its cable to another file.
    TLagredeValg v;
    v.Filer = {{"/a.s1p", true, std::nullopt, LagretKabel(modell)},
               {"/b.s1p", false, 21.6, LagretKabel(maalt)},
               {"/c.s1p", true, std::nullopt, ""},
               {"/d.s1p", true, std::nullopt, LagretKabel(egen)}};
    TIniFil ini;
    SkrivValg(ini, v);
    EXPECT_NE(ini.Tekst().find("Kabel1 = RG-213,25\n"), std::string::npos) << ini.Tekst();
    EXPECT_EQ(ini.Tekst().find("Kabel3"), std::string::npos) << "no key for a file without a cable";
    // Read from the written text, not from the same object, so the semicolon, equals sign and å in
    // the measured cable's path must survive the file format as well.
    const TLagredeValg lest = LesValg(TIniFil(ini.Tekst()));
    EXPECT_EQ(lest.Filer, v.Filer);

    // A stored cable comes back as a choice: a model is filled in at once, while a measured one
    // gives its path and how its end was terminated. The measured path is never created here, so
    // reading the settings must not depend on the file being there.
    const std::optional<TKabelvalg> a = TolkLagretKabel(lest.Filer[0].Kabel);
    ASSERT_TRUE(a && a->Modell);
    EXPECT_EQ(*a->Modell, modell.Modell);
    const std::optional<TKabelvalg> b = TolkLagretKabel(lest.Filer[1].Kabel);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Fil, maalt.Maalt.Filnavn);
    EXPECT_TRUE(b->Kortsluttet);
    EXPECT_NE(ini.Tekst().find("Kabel4 = 12.5,0.78,2.5@14,Z0=35\n"), std::string::npos) << ini.Tekst();
    const std::optional<TKabelvalg> d = TolkLagretKabel(lest.Filer[3].Kabel);
    ASSERT_TRUE(d && d->Modell);
    EXPECT_EQ(d->Modell->Z0, 35.0);
    EXPECT_EQ(*d->Modell, egen.Modell);
    EXPECT_FALSE(TolkLagretKabel("tull"));
    // The prefix of a measured cable with no path after it is refused, just as plain nonsense is.
    EXPECT_FALSE(TolkLagretKabel("aapen:"));
}

TEST(Kabeltekst, BeskrivelsenSierHvaSomErTattBort)
{
    TMatekabel k;
    k.Modell = Modell(*FinnKabeltype("RG-213"), 25.0);
    EXPECT_EQ(VedAntennen(k), "ved antennen (RG-213, 25,0 m)");
    // Start from an empty model, so nothing of RG-213, its name included, stays in the
    // description; the values are then spelled out one by one.
    k.Modell = {};
    k.Modell.LengdeM = 10.0;
    k.Modell.VF = 0.8;
    k.Modell.Z0 = 75.0;
    k.Modell.Tap = {{10.0, 3.0}, {100.0, 10.0}};
    EXPECT_EQ(Kabelbeskrivelse(k), "10,0 m, VF 0,80, 3,0 dB/100 m ved 10 MHz, 10,0 dB/100 m ved 100 MHz, Z0 75 Ω");
    // Art decides which half is described: the model is still filled in but no longer shows. A
    // measured cable is named by its file without folder or extension, and Kortsluttet, left
    // unset, reads as "åpen".
    k.Art = TMatekabel::TArt::Maalt;
    k.Maalt.Filnavn = "/m/kabel_aapen.s1p";
    EXPECT_EQ(Kabelbeskrivelse(k), "kabel_aapen, åpen");
    k.Maalt.Filnavn = "/m/kabel\nto.s1p";
    EXPECT_EQ(Kabelbeskrivelse(k).find('\n'), std::string::npos) << "one line, for the legend and the list";

    // A default result counts as a success with nothing to report, hence the empty text.
    TKorrigert svar;
    EXPECT_EQ(Korreksjonstekst(svar), "");
    svar.Utenfor = 12;
    svar.FraMHz = 3;
    svar.TilMHz = 30;
    EXPECT_EQ(Korreksjonstekst(svar), "12 punkter ligger utenfor kabelmålingen (3–30 MHz) og er ikke korrigert.");
    // Points above 1 are kept and named with the worst; a cable measured against another
    // reference says it was converted.
    svar.OverEn = 12;
    svar.MestGamma = 1.00434;
    svar.MestMHz = 1.1;
    svar.Kabelreferanse = 75.0;
    EXPECT_EQ(Korreksjonstekst(svar),
              "Kabelmålingen har referanse 75 Ω og er regnet om til målingens. 12 punkter over 1 etter korreksjonen, "
              "mest 1,0043 ved 1,10 MHz: tapet er kanskje satt litt for høyt (SWR ∞ der). 12 punkter ligger utenfor "
              "kabelmålingen (3–30 MHz) og er ikke korrigert.");
    // Clears the converted reference and the points outside the range, so only the sentence on
    // points above 1 is left, now with the singular "punkt".
    svar = {};
    svar.OverEn = 1;
    svar.MestGamma = 1.5;
    svar.MestMHz = 28.0;
    EXPECT_EQ(Korreksjonstekst(svar),
              "1 punkt over 1 etter korreksjonen, mest 1,5000 ved 28,00 MHz: tapet er kanskje satt litt for høyt (SWR ∞ der).");
    // Refused: plainly wrong, or no number at all.
    svar.Ok = false;
    // OverEn is still 1 from the case above, but a refusal reports only OverGrensen out of
    // Korrigerte, with FeilGamma and FeilMHz as the worst point.
    svar.Korrigerte = 400;
    svar.OverGrensen = 312;
    svar.FeilMHz = 14.2;
    svar.FeilGamma = 1.0312;
    EXPECT_EQ(Korreksjonstekst(svar), "Korreksjonen gir refleksjon over 1,02 i 312 av 400 punkter (mest 1,0312 ved "
                                      "14,20 MHz): tapet i kabelen er satt for høyt, eller kabelen er en annen. "
                                      "Korreksjonen er ikke brukt.");
    // With Ok false and no points over the limit, the failure is a missing number. FeilGamma still
    // holds 1.0312 and must not be quoted; only the frequency is.
    svar.OverGrensen = 0;
    EXPECT_EQ(Korreksjonstekst(svar),
              "Korreksjonen gir ingen tallverdi ved 14,20 MHz: kabelen passer ikke til målingen. Korreksjonen er ikke brukt.");
}

TEST(Kabeltekst, KabelfilerSomIkkeErEnMaaltKabelAvvisesMedGrunnen)
{
    MidlertidigMappe mappe;
    struct Tilfelle {
        const char* navn;
        const char* innhold;
        const char* melding; // empty: a cable
    };
    // The reflections are picked so the messages can be worked by hand: 0 + j1.05 at 2 MHz has |Γ|
    // 1.05, hence "5,0 % over 1", and the zeros are reported at the first point, 1 MHz. The
    // accepted cable turns in phase but stays just below 1, at 0.99, 0.98 and 0.97.
    const Tilfelle tilfeller[] = {
        {"aapen.s1p", "# MHz S RI R 50\n1 0.99 0\n2 0 0.98\n3 -0.97 0\n", ""},
        {"bare_swr.csv", "Freq(MHz);SWR\n1;9,5\n2;9,8\n3;9,1\n",
         "Kabelfilen har bare SWR, ingen impedans: en målt kabel trenger refleksjonen med fase (S11, eller R og X)"},
        {"forsterker.s1p", "# MHz S RI R 50\n1 0.99 0\n2 0 1.05\n3 -0.97 0\n",
         "Kabelmålingen reflekterer mer enn alt: |Γ| 1,0500 ved 2,00 MHz, 5,0 % over 1. En passiv kabel reflekterer "
         "høyst alt; er analysatoren kalibrert?"},
        {"last.s1p", "# MHz S RI R 50\n1 0 0\n2 0 0\n3 0 0\n",
         "Kabelmålingen reflekterer nesten ingenting ved 1,00 MHz (|Γ| 0,0000): en kabel med åpen eller kortsluttet "
         "ende reflekterer. Er det en last som er målt?"},
    };
    for (const Tilfelle& c : tilfeller) {
        TKabelvalg valg;
        valg.Fil = mappe.Skriv(c.navn, c.innhold);
        std::string melding;
        const auto kabel = LagMatekabel(valg, melding);
        EXPECT_EQ(melding, c.melding) << c.navn;
        // A cable and a message exclude each other: the pointer is set exactly when the expected
        // message is empty.
        EXPECT_EQ(kabel != nullptr, *c.melding == '\0') << c.navn;
    }
}
