// SPDX-License-Identifier: GPL-3.0-or-later
// A feedline in words and in the settings: what may be typed, what is written back, and what a
// file's name says of it.
#include "tekst/lagredevalg.h"
#include "tekst/matekabel.h"

#include <gtest/gtest.h>

TEST(Kabeltekst, SkrevneKablerLesesOgSkrivesTilbakeLikt)
{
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
        std::string feil;
        const std::optional<TKabelmodell> m = TolkKabelmodell(c.skrevet, feil);
        if (!c.tilbake) {
            EXPECT_FALSE(m) << c.skrevet;
            EXPECT_FALSE(feil.empty()) << c.skrevet;
            continue;
        }
        ASSERT_TRUE(m) << c.skrevet << ": " << feil;
        EXPECT_EQ(Kabelmodelltekst(*m), c.tilbake);
        EXPECT_EQ(TolkKabelmodell(Kabelmodelltekst(*m), feil), m) << c.skrevet;
    }
}

TEST(Kabeltekst, InnstillingeneBeholderKabelenTilHverFil)
{
    TMatekabel modell;
    modell.Modell = Modell(*FinnKabeltype("RG-213"), 25.0);
    TMatekabel maalt;
    maalt.Art = TMatekabel::TArt::Maalt;
    maalt.Maalt.Filnavn = "/hjem/la1x/kabel;åpen=1.s1p"; // what a path may hold comes back whole
    maalt.Maalt.Kortsluttet = true;

    TLagredeValg v;
    v.Filer = {{"/a.s1p", true, std::nullopt, LagretKabel(modell)},
               {"/b.s1p", false, 21.6, LagretKabel(maalt)},
               {"/c.s1p", true, std::nullopt, ""}};
    TIniFil ini;
    SkrivValg(ini, v);
    EXPECT_NE(ini.Tekst().find("Kabel1 = RG-213,25\n"), std::string::npos) << ini.Tekst();
    EXPECT_EQ(ini.Tekst().find("Kabel3"), std::string::npos) << "no key for a file without a cable";
    const TLagredeValg lest = LesValg(TIniFil(ini.Tekst()));
    EXPECT_EQ(lest.Filer, v.Filer);

    const std::optional<TKabelvalg> a = TolkLagretKabel(lest.Filer[0].Kabel);
    ASSERT_TRUE(a && a->Modell);
    EXPECT_EQ(*a->Modell, modell.Modell);
    const std::optional<TKabelvalg> b = TolkLagretKabel(lest.Filer[1].Kabel);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Fil, maalt.Maalt.Filnavn);
    EXPECT_TRUE(b->Kortsluttet);
    EXPECT_FALSE(TolkLagretKabel("tull"));
    EXPECT_FALSE(TolkLagretKabel("aapen:"));
}

TEST(Kabeltekst, BeskrivelsenSierHvaSomErTattBort)
{
    TMatekabel k;
    k.Modell = Modell(*FinnKabeltype("RG-213"), 25.0);
    EXPECT_EQ(VedAntennen(k), "ved antennen (RG-213, 25,0 m)");
    k.Modell = {};
    k.Modell.LengdeM = 10.0;
    k.Modell.VF = 0.8;
    k.Modell.Z0 = 75.0;
    k.Modell.Tap = {{10.0, 3.0}, {100.0, 10.0}};
    EXPECT_EQ(Kabelbeskrivelse(k), "10,0 m, VF 0,80, 3,0 dB/100 m ved 10 MHz, 10,0 dB/100 m ved 100 MHz, Z0 75 Ω");
    k.Art = TMatekabel::TArt::Maalt;
    k.Maalt.Filnavn = "/m/kabel_aapen.s1p";
    EXPECT_EQ(Kabelbeskrivelse(k), "kabel_aapen, åpen");
    k.Maalt.Filnavn = "/m/kabel\nto.s1p";
    EXPECT_EQ(Kabelbeskrivelse(k).find('\n'), std::string::npos) << "one line, for the legend and the list";

    TKorrigert svar;
    EXPECT_EQ(Korreksjonstekst(svar), "");
    svar.Utenfor = 12;
    svar.FraMHz = 3;
    svar.TilMHz = 30;
    EXPECT_EQ(Korreksjonstekst(svar), "12 punkter ligger utenfor kabelmålingen (3–30 MHz) og er ikke korrigert.");
    svar.Ok = false;
    svar.FeilMHz = 14.2;
    svar.FeilGamma = 1.0312;
    EXPECT_EQ(Korreksjonstekst(svar).rfind("Korreksjonen gir refleksjon 1,0312 (over 1) ved 14,2000 MHz", 0), 0u)
        << Korreksjonstekst(svar);
}
