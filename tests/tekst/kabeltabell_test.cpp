// SPDX-License-Identifier: GPL-3.0-or-later
// Cable tables: AntScope2's built into the program, a user's own beside the settings, the search
// among them, and the ten cables Kurvelo always had held against the table.
#include "tekst/kabeltabell.h"
#include "tekst/matekabel.h"
#include "support/midlertidig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <complex>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <tuple>

namespace {

// UTF-8 as UTF-16, little or big end first: the test's own encoder.
std::string Utf16(std::string_view s, bool stor, bool bom = true)
{
    std::string ut;
    const auto enhet = [&](unsigned v) {
        const char h = static_cast<char>(v >> 8), l = static_cast<char>(v & 0xFF);
        ut += stor ? h : l;
        ut += stor ? l : h;
    };
    if (bom)
        enhet(0xFEFF);
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        unsigned v = c;
        std::size_t n = 1;
        if (c >= 0xF0)
            v = c & 0x07, n = 4;
        else if (c >= 0xE0)
            v = c & 0x0F, n = 3;
        else if (c >= 0xC0)
            v = c & 0x1F, n = 2;
        for (std::size_t k = 1; k < n; ++k)
            v = v << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (v >= 0x10000) {
            enhet(0xD800 + ((v - 0x10000) >> 10));
            enhet(0xDC00 + ((v - 0x10000) & 0x3FF));
        } else {
            enhet(v);
        }
    }
    return ut;
}

// CR LF, as the table from Windows has it.
std::string MedCrLf(std::string_view s)
{
    std::string ut;
    for (const char c : s) {
        if (c == '\n')
            ut += '\r';
        ut += c;
    }
    return ut;
}

constexpr double Fot = 0.3048;

// Lines of every kind: comments, a source named by the one before, each unit, the frequency the
// loss is given at (0, 1, 10, left out), and a bad line of each kind (lines 12 on).
constexpr std::string_view Fixtur = R"(; A table of the test's own
;    fields: name, Z0, VF, k1, k2, unit, MHz

; Source: www.ac6la.com

Per 100 fot, 50, 0.66, 0.2, 0.002, 0, 1
Per fot, 75, 0.8, 0.002, 0.00002, 1, 1      ; a comment at the end
; Kilde: målt selv
Per 100 m, 50, 0.85, 1.2, 0.004, 2, 0
Per meter, 300, 0.91, 0.01, 0.0001, 3
Ved 10 MHz, 50, 0.66, 2, 0.05, 2, 10
Få felt, 50, 0.66, 0.2
, 50, 0.66, 0.2, 0.002, 0, 1
Z0 i ord, femti, 0.66, 0.2, 0.002, 0, 1
Z0 for liten, 0.5, 0.66, 0.2, 0.002, 0, 1
VF for stor, 50, 1.2, 0.2, 0.002, 0, 1
Negativt tap, 50, 0.66, -0.2, 0.002, 0, 1
Ukjent enhet, 50, 0.66, 0.2, 0.002, 4, 1
Negativ frekvens, 50, 0.66, 0.2, 0.002, 0, -1
per-100 FOT, 50, 0.66, 0.2, 0.002, 0, 1
25, 50, 0.66, 0.2, 0.002, 0, 1
RG 213, 50, 0.66, 0.2, 0.002, 0, 1
Et navn som er mye lengre enn seksti tegn og som aldri tar slutt uansett, 50, 0.66, 0.2, 0.002, 0, 1
aapen:x, 50, 0.66, 0.2, 0.002, 0, 1
Tegn)"
                                 "\x01"
                                 R"(, 50, 0.66, 0.2, 0.002, 0, 1
)";

const std::vector<TKabellinjefeil> FixturensFeil = {
    {12, "venter navn, Z0, VF, k1, k2, enhet og gjerne frekvens, skilt med komma (6 eller 7 felt), fant 4"},
    {13, "kabelen mangler navn"},
    {14, "Z0 «femti» er ikke et tall (med punktum som desimaltegn)"},
    {15, "Z0 må ligge mellom 1 og 1000 Ω, ikke 0,5"},
    {16, "hastighetsfaktoren må ligge mellom 0,1 og 1, ikke 1,2"},
    {17, "tapet kan ikke være negativt (k1 -0,2, k2 0,002)"},
    {18, "enheten må være 0 (dB/100 fot), 1 (dB/fot), 2 (dB/100 m) eller 3 (dB/m), ikke «4»"},
    {19, "frekvensen tapet gjelder ved må være 0 MHz eller mer, ikke -1"},
    {20, "navnet «per-100 FOT» er brukt før, på linje 6"},
    {21, "navnet «25» er et tall; gi kabelen et navn med bokstaver"},
    {22, "«RG 213» er navnet på en kabel Kurvelo kjenner fra før («RG-213»); gi den et annet navn"},
    {23, "navnet er lengre enn 60 tegn"},
    {24, "navnet kan ikke begynne med «aapen:» eller «kort:»"},
    {25, "linjen har tegn som verken er UTF-8 eller UTF-16, eller styretegn"},
};

void SjekkFixturen(const TKabeltabell& t, const std::string& hvordan)
{
    SCOPED_TRACE(hvordan);
    struct Ventet {
        const char* navn;
        double z0, vf, k1, k2; // dB per 100 m at f MHz, worked out by hand
        const char* kilde;
    };
    const Ventet ventet[] = {
        {"Per 100 fot", 50, 0.66, 0.2 / Fot, 0.002 / Fot, "www.ac6la.com (test.txt)"},
        {"Per fot", 75, 0.8, 0.2 / Fot, 0.002 / Fot, "www.ac6la.com (test.txt)"}, // a foot's loss ×100
        {"Per 100 m", 50, 0.85, 1.2, 0.004, "målt selv (test.txt)"},
        {"Per meter", 300, 0.91, 1.0, 0.01, "målt selv (test.txt)"},
        // Given at 10 MHz: 2·√(f/10) + 0,05·f/10, so 2,05 dB at 10 MHz.
        {"Ved 10 MHz", 50, 0.66, 2.0 / std::sqrt(10.0), 0.005, "målt selv (test.txt)"},
    };
    ASSERT_EQ(t.Kabler.size(), std::size(ventet));
    for (std::size_t i = 0; i < std::size(ventet); ++i) {
        const TKabeltype& k = t.Kabler[i];
        EXPECT_EQ(k.Navn, ventet[i].navn);
        EXPECT_EQ(k.Z0, ventet[i].z0) << k.Navn;
        EXPECT_EQ(k.VF, ventet[i].vf) << k.Navn;
        EXPECT_EQ(k.Tap.K0, 0.0) << k.Navn;
        EXPECT_NEAR(k.Tap.K1, ventet[i].k1, 1e-12) << k.Navn;
        EXPECT_NEAR(k.Tap.K2, ventet[i].k2, 1e-12) << k.Navn;
        EXPECT_EQ(k.Kilde, ventet[i].kilde) << k.Navn;
    }
    EXPECT_NEAR(t.Kabler[4].Tap.DBPer100m(10.0), 2.05, 1e-12);
    EXPECT_EQ(t.Feil, FixturensFeil);
}

double Tabellens(double k1, double k2, double f) { return (k1 * std::sqrt(f) + k2 * f) / Fot; }

} // namespace

TEST(Kabeltabell, LinjeneLesesOgHverDaarligLinjeSierHvorfor)
{
    // As AntScope2 writes it (UTF-16 LE with a byte order mark, CR LF), and in the other forms a
    // user's editor may save it in: each gives the same cables and the same bad lines.
    SjekkFixturen(TolkKabeltabell(Utf16(MedCrLf(Fixtur), false), "test.txt", Kabeltyper()), "UTF-16 LE, CR LF");
    SjekkFixturen(TolkKabeltabell(Utf16(Fixtur, true), "test.txt", Kabeltyper()), "UTF-16 BE");
    SjekkFixturen(TolkKabeltabell(Utf16(Fixtur, false, false), "test.txt", Kabeltyper()), "UTF-16 LE uten BOM");
    SjekkFixturen(TolkKabeltabell(std::string(Fixtur), "test.txt", Kabeltyper()), "UTF-8");
    SjekkFixturen(TolkKabeltabell("\xEF\xBB\xBF" + MedCrLf(Fixtur), "test.txt", Kabeltyper()), "UTF-8 med BOM, CR LF");

    // Characters that are no text: a lone surrogate in UTF-16, a stray byte in UTF-8. The line is
    // refused; the next is read.
    std::string ensom = Utf16("Første, 50, 0.66, 0.2, 0.002, 0\n", false);
    ensom += std::string("\x00\xD8", 2) + Utf16("x, 50, 0.66, 0.2, 0.002, 0\nSiste, 50, 0.66, 0.2, 0.002, 0\n", false, false);
    const std::string ugyldig = "Første, 50, 0.66, 0.2, 0.002, 0\n\xFFx, 50, 0.66, 0.2, 0.002, 0\nSiste, 50, 0.66, 0.2, 0.002, 0\n";
    for (const std::string& tekst : {ensom, ugyldig}) {
        const TKabeltabell t = TolkKabeltabell(tekst, "t.txt");
        ASSERT_EQ(t.Kabler.size(), 2u);
        EXPECT_EQ(t.Kabler[1].Navn, "Siste");
        EXPECT_EQ(t.Kabler[1].Kilde, "t.txt") << "no comment before it: the table is the source";
        ASSERT_EQ(t.Feil.size(), 1u);
        EXPECT_EQ(t.Feil[0].Linje, 2);
    }
    // A loss beyond the doubles once it is per 100 m.
    const TKabeltabell stor = TolkKabeltabell("Stor, 50, 0.66, 1e308, 0, 3\n", "t.txt");
    ASSERT_EQ(stor.Feil.size(), 1u);
    EXPECT_EQ(stor.Feil[0].Grunn, "tapet er for stort til å regnes med");
    EXPECT_TRUE(TolkKabeltabell("", "t.txt").Kabler.empty());
    EXPECT_TRUE(TolkKabeltabell("; bare en kommentar\n\n", "t.txt").Feil.empty());
}

TEST(Kabeltabell, AntScope2sTabellErInnebygdSomDenEr)
{
    // Byte for byte the file in the tree, every line of it used.
    std::ifstream inn(KURVELO_FIXTURES "/../../tekst/kabeltabell/cables.txt", std::ios::binary);
    const std::string fil((std::istreambuf_iterator<char>(inn)), {});
    ASSERT_FALSE(fil.empty());
    EXPECT_EQ(AntScope2Kabeltabell(), fil);
    const TKabeltabell t = TolkKabeltabell(AntScope2Kabeltabell(), "AntScope2");
    EXPECT_TRUE(t.Feil.empty()) << t.Feil.front().Linje << ": " << t.Feil.front().Grunn;
    ASSERT_EQ(t.Kabler.size(), 111u);

    // Lines of each unit and source, as the file has them (k1, k2 in its unit).
    struct Linje {
        const char* navn;
        double z0, vf, k1, k2;
        bool per100ft;
        const char* kilde;
    };
    const Linje linjer[] = {
        {"Belden 8215 (RG-6A)", 75, 0.66, 0.262926, 0.001588, true, "www.ac6la.com (AntScope2)"},
        {"Wireman CQ110 (RG-213)", 50, 0.66, 0.137574, 0.003661, true, "www.ac6la.com (AntScope2)"},
        {"Одескабель РК 50 (RG-58)", 50, 0.66, 1.431345, 0.016711, false,
         "www.odeskabel.com, processed with BestFit.xls (AntScope2)"},
        {"Fujikura 5D-2V", 50, 0.67, 0.819951, 0.004073, false, "Fujikura cables, processed with BestFit.xls (AntScope2)"},
        {"M&P BROAD-PRO 50/C /.400”", 50, 0.85, 0.355600, 0.001013, false,
         "https://messi.it, processed with BestFit.xls (AntScope2)"},
        {"HELIAX® EC4-50 1/2\"", 50, 0.88, 0.208738, 0.000606, false,
         "https://www.rfparts.com/coax/heliaxcoax.html, processed with BestFit.xls (AntScope2)"},
        {"LMR®-400", 50, 0.84, 0.121879, 0.000276, true, "http://www.timesmicrowave.com/cms/products/cables/lmr/ (AntScope2)"},
        {"ECOFLEX 15", 50, 0.86, 0.081414, 0.000415, true,
         "SSB-Electronic: http://www.servicedocs.com/ARTIKELEN/0800252060001.pdf (AntScope2)"},
    };
    for (const Linje& l : linjer) {
        const TKabeltype* k = FinnKabeltype(l.navn, t.Kabler);
        ASSERT_NE(k, nullptr) << l.navn;
        EXPECT_EQ(k->Navn, l.navn);
        EXPECT_EQ(k->Z0, l.z0) << l.navn;
        EXPECT_EQ(k->VF, l.vf) << l.navn;
        const double per100m = l.per100ft ? 1.0 / Fot : 1.0;
        EXPECT_NEAR(k->Tap.K1, l.k1 * per100m, 1e-12) << l.navn;
        EXPECT_NEAR(k->Tap.K2, l.k2 * per100m, 1e-12) << l.navn;
        EXPECT_EQ(k->Kilde, l.kilde) << l.navn;
    }
    EXPECT_EQ(t.Kabler.back().Navn, "ECOFLEX 15");
    // Its names are told apart by their letters and digits alone.
    for (std::size_t i = 0; i < t.Kabler.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(Kabelnokkel(t.Kabler[i].Navn), Kabelnokkel(t.Kabler[j].Navn)) << t.Kabler[i].Navn;

    // The program's list: the ten first, so a name of theirs means what it always meant, then the table.
    const TKabelliste& alle = InnebygdeKabler();
    ASSERT_EQ(alle.size(), Kabeltyper().size() + 111u);
    for (std::size_t i = 0; i < Kabeltyper().size(); ++i)
        EXPECT_EQ(alle[i], Kabeltyper()[i]);
    EXPECT_EQ(alle.back(), t.Kabler.back());
    EXPECT_EQ(FinnKabeltype("lmr400", alle)->Navn, "LMR-400");
    EXPECT_EQ(FinnKabeltype("LMR®-400", alle)->Navn, "LMR®-400");
}

TEST(Kabeltabell, DeTiKableneMotTabellensLinjer)
{
    // Each of the ten at 1,8 / 10 / 30 / 145 / 435 MHz against the table's line for the same
    // cable (k1, k2 in dB/100 ft as cables.txt has them), the difference said: a tenth at most.
    // RG-59's centre of copper-clad steel loses more below 10 MHz than the table's √f has it: it
    // is held against AC6LA's TLDetails model of Belden 8241 instead, whose k0 is the loss of
    // the conductors' resistance at DC, joined to the skin effect's as Re √(k0² + 2j·(k1·√f)²).
    // The window line has no line in the table: it is held against TLDetails' generic 450 Ω line.
    struct Par {
        const char* vaar;
        const char* tabellens;
        double k1, k2;
    };
    const Par par[] = {
        {"RG-58", "Belden 8259 (RG-58C)", 0.453223, 0.008358},
        {"RG-8X", "Belden 9258 (RG-8X)", 0.269040, 0.005725},
        {"RG-213", "Belden 8267 (RG-213)", 0.189926, 0.002161},
        {"LMR-240", "LMR®-240", 0.242109, 0.000353},
        {"LMR-400", "LMR®-400", 0.121879, 0.000276},
        {"LMR-600", "LMR®-600", 0.075003, 0.000278},
        {"9913", "Belden 9913 (RG-8)", 0.120500, 0.000657},
        {"Ecoflex 10", "ECOFLEX 10", 0.115726, 0.000661},
        {"RG-59", "Belden 8263 (RG-59B)", 0.320735, 0.001740},
    };
    const TKabelliste& alle = InnebygdeKabler();
    for (const Par& p : par) {
        const TKabeltype* vaar = FinnKabeltype(p.vaar, alle);
        const TKabeltype* tabellens = FinnKabeltype(p.tabellens, alle);
        ASSERT_TRUE(vaar && tabellens) << p.vaar;
        std::string linje = std::string(p.vaar) + " mot " + p.tabellens + ":";
        for (const double f : Visningsfrekvenser) {
            const double v = vaar->Tap.DBPer100m(f), t = Tabellens(p.k1, p.k2, f);
            EXPECT_NEAR(tabellens->Tap.DBPer100m(f), t, 1e-9) << p.tabellens << " " << f;
            const double avvik = v / t - 1.0;
            char tall[64];
            std::snprintf(tall, sizeof tall, "  %g MHz %.2f/%.2f (%+.0f %%)", f, v, t, 100.0 * avvik);
            linje += tall;
            if (std::string_view(p.vaar) != "RG-59") {
                EXPECT_LE(std::abs(avvik), 0.10) << p.vaar << " at " << f << " MHz";
            } else if (f < 5.0) {
                EXPECT_GT(avvik, 0.3) << "the steel's loss at 160 m";
            }
        }
        std::printf("%s\n", linje.c_str());
    }
    // At 1,8 MHz the TLDetails model of Belden 8241 (k0 0,594885, k1 0,319915, k2 0,001754
    // dB/100 ft) gives Re √(0,35389 + 0,36843j) + 0,00316 = 0,6607 dB/100 ft, 2,168 dB/100 m.
    const auto tldetails = [](double k0, double k1, double k2, double f) {
        const double s = k1 * std::sqrt(f);
        return (std::sqrt(std::complex<double>(k0 * k0, 2.0 * s * s)).real() + k2 * f) / Fot;
    };
    EXPECT_NEAR(tldetails(0.594885, 0.319915, 0.001754, 1.8), 2.168, 0.001);
    for (const auto& [navn, k0, k1, k2, grense] : {std::tuple{"RG-59", 0.594885, 0.319915, 0.001754, 0.05},
                                                  std::tuple{"450 Ω stigeledning", 0.009651, 0.022439, 0.000459, 0.03}}) {
        const TKabeltype* k = FinnKabeltype(navn);
        std::string linje = std::string(navn) + " mot AC6LA TLDetails:";
        for (const double f : Visningsfrekvenser) {
            const double v = k->Tap.DBPer100m(f), t = tldetails(k0, k1, k2, f);
            EXPECT_NEAR(v, t, t * grense) << navn << " " << f;
            char tall[64];
            std::snprintf(tall, sizeof tall, "  %g MHz %.3f/%.3f (%+.1f %%)", f, v, t, 100.0 * (v / t - 1.0));
            linje += tall;
        }
        std::printf("%s\n", linje.c_str());
    }
}

TEST(Kabeltabell, EnBrukersFilOgHvaDensDaarligeLinjerSier)
{
    MidlertidigMappe mappe;
    // The fixture as a user's file: its cables with the file's name in their source, and a
    // message for each bad line, named by its number and the file, the first ten of them.
    const std::string sti = mappe.Skriv("kabler.txt", Utf16(MedCrLf(Fixtur), false));
    const TKabeltabell t = LesKabeltabell(sti, InnebygdeKabler());
    ASSERT_EQ(t.Kabler.size(), 5u);
    EXPECT_EQ(t.Kabler[2].Kilde, "målt selv (kabler.txt)");
    ASSERT_EQ(t.Feil.size(), FixturensFeil.size());
    const std::vector<std::string> m = Kabeltabellmeldinger(t, "kabler.txt");
    ASSERT_EQ(m.size(), 11u);
    EXPECT_EQ(m[0], "Linje 12 i «kabler.txt» er ikke tatt med: venter navn, Z0, VF, k1, k2, enhet og gjerne "
                    "frekvens, skilt med komma (6 eller 7 felt), fant 4.");
    EXPECT_EQ(m[9], "Linje 21 i «kabler.txt» er ikke tatt med: navnet «25» er et tall; gi kabelen et navn med bokstaver.");
    EXPECT_EQ(m[10], "4 linjer til i «kabler.txt» er ikke tatt med.");
    // Ten bad lines are ten messages; a table without one says nothing.
    TKabeltabell ti = t;
    ti.Feil.resize(10);
    EXPECT_EQ(Kabeltabellmeldinger(ti, "kabler.txt").size(), 10u);
    EXPECT_TRUE(Kabeltabellmeldinger(LesKabeltabell(mappe.Skriv("god.txt", "A, 50, 0.66, 0.2, 0.002, 0\n"), {}),
                                     "god.txt")
                    .empty());

    // After the built-in ones, in the file's order.
    const TKabelliste alle = MedEgneKabler(InnebygdeKabler(), t);
    ASSERT_EQ(alle.size(), InnebygdeKabler().size() + 5u);
    EXPECT_EQ(alle.back().Navn, "Ved 10 MHz");
    EXPECT_EQ(FinnKabeltype("per 100 m", alle)->Navn, "Per 100 m");

    // A file that is no table: the whole file refused, and why; nothing is taken from it.
    const auto hele = [](const TKabeltabell& tabell) {
        EXPECT_TRUE(tabell.Kabler.empty());
        return tabell.Feil.size() == 1 && tabell.Feil[0].Linje == 0 ? tabell.Feil[0].Grunn : "?";
    };
    EXPECT_EQ(hele(LesKabeltabell(mappe.Sti("finnes-ikke.txt").string(), {})),
              "filen finnes ikke eller er ingen vanlig fil");
    EXPECT_EQ(hele(LesKabeltabell(mappe.Rot().string(), {})), "filen finnes ikke eller er ingen vanlig fil");
    const std::string stor = mappe.Skriv("stor.txt", std::string((1 << 20) + 1, ';'));
    EXPECT_EQ(hele(LesKabeltabell(stor, {})), "filen er for stor til å være en kabeltabell (høyst 1 MB)");
    TKabeltabell ulest;
    ulest.Feil.push_back({0, "filen kunne ikke leses"});
    EXPECT_EQ(Kabeltabellmeldinger(ulest, "kabler.txt"),
              std::vector<std::string>{"Kabeltabellen «kabler.txt» er ikke tatt i bruk: filen kunne ikke leses."});
}

TEST(Kabeltabell, SoketFinnerPaaNavnOgKilde)
{
    const TKabelliste& alle = InnebygdeKabler();
    const auto navn = [&](std::string_view sok) {
        std::vector<std::string> n;
        for (const std::size_t i : SokKabler(alle, sok))
            n.push_back(alle[i].Navn);
        return n;
    };
    // Every RG-213 whatever its maker writes, and the ten's RG-213 first.
    EXPECT_EQ(navn("rg213"), (std::vector<std::string>{"RG-213", "Belden 8267 (RG-213)", "Wireman CQ110 (RG-213)",
                                                        "Одескабель РК 50 (RG-213 2-11)", "Одескабель РК 50 (RG-213 7-11)",
                                                        "Одескабель РК 50 (RG-213 7-12)", "M&P RG-213/U /.400\""}));
    EXPECT_EQ(navn("RG 213 wireman"), (std::vector<std::string>{"Wireman CQ110 (RG-213)"})) << "every word";
    // By the source too: the ten's RG-8X is AC6LA's Belden 9258.
    EXPECT_EQ(navn("9258"), (std::vector<std::string>{"RG-8X", "Belden 9258 (RG-8X)"}));
    EXPECT_EQ(navn("fujikura").size(), 14u);
    EXPECT_EQ(navn("ОДЕСКАБЕЛЬ рк 75").size(), 7u) << "Cyrillic without case";
    EXPECT_EQ(navn("LMR®-400-75"), (std::vector<std::string>{"LMR®-400-75"}));
    EXPECT_TRUE(navn("xyz").empty());
    EXPECT_EQ(SokKabler(alle, "").size(), alle.size());
    EXPECT_EQ(SokKabler(alle, " - ").size(), alle.size()) << "no letters, no search";
}

TEST(Kabeltabell, TilfeldigeBytesGirBareGyldigeKabler)
{
    // Bytes of no table, with and without a byte order mark and among pieces of good lines: no
    // crash, and whatever comes out as a cable is one the model takes.
    std::uint32_t tilfeldig = 20240601;
    const auto neste = [&] { return tilfeldig = tilfeldig * 1664525u + 1013904223u; };
    const std::string_view biter[] = {"RG, 50, 0.66, 0.2, 0.002, 0, 1\n", ";", ",", "\r\n", "\xFF\xFE", "\xFE\xFF",
                                      "\xEF\xBB\xBF", "1e308", "-0", "nan", "Ω", "\xD8", "\x00"};
    for (int n = 0; n < 3000; ++n) {
        std::string b;
        const std::uint32_t lengde = neste() % 200;
        while (b.size() < lengde) {
            if (neste() % 3 == 0)
                b += biter[neste() % std::size(biter)];
            else
                b += static_cast<char>(neste() >> 24);
        }
        const TKabeltabell t = TolkKabeltabell(b, "tilfeldig.txt", Kabeltyper());
        for (const TKabeltype& k : t.Kabler) {
            EXPECT_FALSE(k.Navn.empty());
            EXPECT_TRUE(Modellfeil(Modell(k, 10.0)).empty()) << k.Navn;
            EXPECT_GE(k.Tap.K1, 0.0);
            EXPECT_GE(k.Tap.K2, 0.0);
        }
        for (const TKabellinjefeil& f : t.Feil)
            EXPECT_GT(f.Linje, 0);
    }
}
