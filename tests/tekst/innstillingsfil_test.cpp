// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's lines and values, with no Qt in the way: typed values, the codec that lets
// any path read back as its bytes, and the INI line keeper that leaves the user's lines alone.
#include "tekst/inifil.h"
#include "tekst/innstillingsverdier.h"
#include "tekst/lagredevalg.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(Innstillingsverdier, HeltallOgBoolske)
{
    struct Tall {
        const char* verdi;
        std::optional<int> vent;
    };
    for (const auto& t : {Tall{"3", 3}, Tall{"-1", -1}, Tall{"+7", 7}, Tall{"", {}},
                          Tall{"abc", {}}, Tall{"3x", {}}, Tall{"1.5", {}}, Tall{"99999999999", {}},
                          Tall{nullptr, {}}})
        EXPECT_EQ(TolkHeltall(t.verdi), t.vent) << (t.verdi ? t.verdi : "(mangler)");
    struct Bool {
        const char* verdi;
        bool standard, vent;
    };
    for (const auto& t : {Bool{"1", false, true}, Bool{"10", false, true}, Bool{"0", true, false},
                          Bool{"yes", true, false}, Bool{"true", true, false},
                          Bool{"2", true, false}, Bool{"", true, true}, Bool{nullptr, false, false},
                          Bool{nullptr, true, true}})
        EXPECT_EQ(TolkBoolsk(t.verdi, t.standard), t.vent) << (t.verdi ? t.verdi : "(mangler)");
}

// A file as the window writes it today, with every key; read and written back, not a byte moves.
constexpr const char* DagensFil = "[Innstillinger]\n"
                                  "Mappe = /hjem/la1x/målinger/\n"
                                  "Skala = 4\n"
                                  "VisDipper = 0\n"
                                  "VisBaandbredde = 1\n"
                                  "Diagramtype = 2\n"
                                  "Baand = 5\n"
                                  "\n"
                                  "[Vindu]\n"
                                  "Maksimert = 0\n"
                                  "Venstre = 40\n"
                                  "Topp = 30\n"
                                  "Bredde = 1100\n"
                                  "Hoyde = 700\n"
                                  "Tabellhoyde = 250\n"
                                  "\n"
                                  "[Filer]\n"
                                  "Antall = 2\n"
                                  "Fil1 = /hjem/la1x/målinger/a.s1p\n"
                                  "Vis1 = 1\n"
                                  "Lengde1 = 21.6\n"
                                  "Fil2 = \"/x/linje\\nskift.s1p\"\n"
                                  "Vis2 = 0\n"
                                  "A = 1\n"
                                  "B = 0\n";

TEST(LagredeValg, DagensFilLesesOgSkrivesUendret)
{
    const TLagredeValg v = LesValg(TIniFil(DagensFil));
    EXPECT_EQ(v.Mappe, "/hjem/la1x/målinger/");
    EXPECT_EQ(v.Skala, 4);
    EXPECT_FALSE(v.VisDipper);
    EXPECT_TRUE(v.VisBaandbredde);
    EXPECT_EQ(v.Diagramtype, 2);
    EXPECT_EQ(v.Baand, 5);
    EXPECT_FALSE(v.Maksimert);
    EXPECT_EQ(v.Venstre, 40);
    EXPECT_EQ(v.Topp, 30);
    EXPECT_EQ(v.Bredde, 1100);
    EXPECT_EQ(v.Hoyde, 700);
    EXPECT_EQ(v.Tabellhoyde, 250);
    const std::vector<TLagretFil> filer = {
        {"/hjem/la1x/målinger/a.s1p", true, 21.6}, {"/x/linje\nskift.s1p", false, std::nullopt}};
    EXPECT_EQ(v.Filer, filer);
    EXPECT_EQ(v.A, 1);
    EXPECT_EQ(v.B, 0);

    TIniFil igjen(DagensFil);
    SkrivValg(igjen, v);
    EXPECT_EQ(igjen.Tekst(), DagensFil);
    // Into an empty file the same keys come in the same order.
    TIniFil tom;
    SkrivValg(tom, v);
    EXPECT_EQ(tom.Tekst(), DagensFil);
}

// A file from an older version: some keys missing from each section, the user's comments and a
// section of his own between them. Saving adds each missing key in its own section, sets the
// rest where they stand, and keeps every other line as it was and where it was.
TEST(LagredeValg, EldreFilFaarDeManglendeNoklerPaaRettSted)
{
    const std::string eldre = "; mine innstillinger\n"
                              "[Innstillinger]\n"
                              "Skala = 2\n"
                              "; skalaen min\n"
                              "Mappe = /gammel/\n"
                              "\n"
                              "[Vindu]\n"
                              "Venstre = 10\n"
                              "; etter venstre\n"
                              "Topp = 20\n"
                              "[Mitt]\n"
                              "egen = verdi\n";
    TIniFil ini(eldre);
    TLagredeValg v = LesValg(ini);
    v.Mappe = "/ny/";
    v.Skala = 4;
    v.VisBaandbredde = true;
    v.Diagramtype = 1;
    v.Baand = 3;
    v.Maksimert = false;
    v.Venstre = 11;
    v.Topp = 21;
    v.Bredde = 900;
    v.Hoyde = 560;
    v.Tabellhoyde = 240;
    SkrivValg(ini, v);
    EXPECT_EQ(ini.Tekst(), "; mine innstillinger\n"
                           "[Innstillinger]\n"
                           "Skala = 4\n"
                           "; skalaen min\n"
                           "Mappe = /ny/\n"
                           "VisDipper = 1\n"
                           "VisBaandbredde = 1\n"
                           "Diagramtype = 1\n"
                           "Baand = 3\n"
                           "\n"
                           "[Vindu]\n"
                           "Venstre = 11\n"
                           "; etter venstre\n"
                           "Topp = 21\n"
                           "Maksimert = 0\n"
                           "Bredde = 900\n"
                           "Hoyde = 560\n"
                           "Tabellhoyde = 240\n"
                           "[Mitt]\n"
                           "egen = verdi\n"
                           "\n"
                           "[Filer]\n"
                           "Antall = 0\n"
                           "A = -1\n"
                           "B = -1\n");
    // And read back, it is what was saved.
    const TLagredeValg tilbake = LesValg(TIniFil(ini.Tekst()));
    EXPECT_EQ(tilbake.Mappe, "/ny/");
    EXPECT_EQ(tilbake.Topp, 21);
    EXPECT_EQ(tilbake.Tabellhoyde, 240);
    EXPECT_EQ(*TIniFil(ini.Tekst()).Verdi("Mitt", "egen"), "verdi");
}

TEST(LagredeValg, StandardForManglendeOgGaleVerdier)
{
    const TLagredeValg standard;
    const TLagredeValg tom = LesValg(TIniFil(""));
    EXPECT_EQ(tom.Skala, 3);
    EXPECT_TRUE(tom.VisDipper);
    EXPECT_FALSE(tom.Baand);
    EXPECT_FALSE(tom.Bredde);
    EXPECT_EQ(tom.Tabellhoyde, 220);
    EXPECT_EQ(tom.A, -1);

    const TLagredeValg gale = LesValg(TIniFil("[innstillinger]\nskala = x\nVisDipper = ja\nBaand = 3.5\n"
                                              "[Vindu]\nBredde = 9999999999\n"
                                              "[Filer]\nAntall = 2147483647\nFil1 = a.s1p\nFil7 = b.s1p\n"
                                              "Fil2 =\nA = B\nLengde1 = 21,6\n"));
    // Lengths no antenna has are none either, at either end.
    for (const char* lengde : {"1e308", "10000.5", "0.001", "-21.6", "inf", "nan"}) {
        const TLagredeValg v = LesValg(TIniFil(std::string("[Filer]\nAntall = 1\nFil1 = a.s1p\nLengde1 = ") + lengde + "\n"));
        ASSERT_EQ(v.Filer.size(), 1u);
        EXPECT_EQ(v.Filer[0].Lengde, std::nullopt) << lengde;
    }
    EXPECT_EQ(gale.Skala, standard.Skala);
    EXPECT_FALSE(gale.VisDipper) << "a value that does not begin with 1 is false";
    EXPECT_FALSE(gale.Baand);
    EXPECT_FALSE(gale.Bredde);
    // No more files than the section has keys, and a file without a name is none; a length is
    // written with "." only, so "21,6" is none.
    const std::vector<TLagretFil> filer = {{"a.s1p", true, std::nullopt}};
    EXPECT_EQ(gale.Filer, filer);
    EXPECT_EQ(gale.A, -1);

    // A free range has no band to store, a maximized window no place or size.
    TLagredeValg uten;
    uten.Maksimert = true;
    TIniFil ini;
    SkrivValg(ini, uten);
    EXPECT_EQ(ini.Verdi("Innstillinger", "Baand"), nullptr);
    EXPECT_EQ(ini.Verdi("Vindu", "Bredde"), nullptr);
    EXPECT_EQ(*ini.Verdi("Vindu", "Maksimert"), "1");
}

// The calibration and the files marked raw: written only where there are, read back, and a
// calibration let go clears the line there was.
TEST(LagredeValg, KalibreringenOgRaaFilerLesesTilbake)
{
    TLagredeValg valg;
    valg.Kalibrering = "/hjem/la1x/hf.kal";
    valg.Filer = {{"/m/raa.s1p", true, std::nullopt, {}, true}, {"/m/egen.s1p", true, std::nullopt, {}, false}};
    TIniFil ini;
    SkrivValg(ini, valg);
    EXPECT_NE(ini.Tekst().find("Raa1 = 1\n"), std::string::npos) << ini.Tekst();
    EXPECT_EQ(ini.Tekst().find("Raa2"), std::string::npos) << ini.Tekst();
    TLagredeValg lest = LesValg(ini);
    EXPECT_EQ(lest.Filer, valg.Filer);
    EXPECT_EQ(lest.Kalibrering, valg.Kalibrering);

    valg.Kalibrering = "";
    SkrivValg(ini, valg);
    EXPECT_EQ(LesValg(ini).Kalibrering.value_or("ingen linje"), "");
    // None chosen and none before: no line.
    TIniFil tom;
    SkrivValg(tom, valg);
    EXPECT_EQ(tom.Verdi("Innstillinger", "Kalibrering"), nullptr);
}

TEST(LagredeValg, LagrerAldriMerEnnDetLeserTilbake)
{
    constexpr std::size_t Grense = std::size_t{16} << 20;
    // 5 000 files at 3 500-byte paths would take 17.8 MB: as many as fit are kept, in order, and
    // the rest are counted; what is written reads back whole.
    TLagredeValg valg;
    const std::string mappe = "/" + std::string(3480, 'm') + "/";
    for (int i = 0; i < 5000; ++i)
        valg.Filer.push_back({mappe + "fil" + std::to_string(10000 + i) + ".s1p", i % 2 == 0, 21.6});
    valg.A = 3;
    valg.B = 4900; // among those left out
    TIniFil ini("[Mitt]\negen = linje\n");
    ASSERT_TRUE(SkrivValgInnenfor(ini, valg, Grense));
    const std::string tekst = ini.Tekst();
    EXPECT_LE(tekst.size(), Grense);
    const TLagredeValg lest = LesValg(TIniFil(tekst));
    const std::size_t n = lest.Filer.size();
    ASSERT_GT(n, 4000u);
    ASSERT_LT(n, 5000u);
    EXPECT_EQ(lest.Utelatt, static_cast<int>(5000 - n));
    EXPECT_EQ(lest.Filer, std::vector<TLagretFil>(valg.Filer.begin(), valg.Filer.begin() + static_cast<long>(n)));
    EXPECT_EQ(lest.A, 3);
    EXPECT_EQ(lest.B, -1);
    EXPECT_EQ(*TIniFil(tekst).Verdi("Mitt", "egen"), "linje");
    // As many as fit: one more would not have.
    TLagredeValg enTil = valg;
    enTil.Filer.resize(n + 1);
    TIniFil forMye("[Mitt]\negen = linje\n");
    SkrivValg(forMye, enTil);
    EXPECT_GT(forMye.Tekst().size(), Grense);

    // The user's own lines filling the file: nothing the program adds fits, and the file is
    // left as it was, readable.
    const std::string brukerens = "[Mitt]\nfyll = " + std::string(Grense - 100, 'x') + "\n";
    TIniFil full(brukerens);
    TLagredeValg tom;
    EXPECT_FALSE(SkrivValgInnenfor(full, tom, Grense));
    EXPECT_EQ(full.Tekst(), brukerens);

    // Everything fits: no count of files left out.
    TIniFil liten;
    ASSERT_TRUE(SkrivValgInnenfor(liten, valg, std::size_t{64} << 20));
    EXPECT_EQ(liten.Verdi("Filer", "Utelatt"), nullptr);
    EXPECT_EQ(LesValg(liten).Filer.size(), 5000u);
}

TEST(Innstillinger, IniFilenLeserOgSetterUtenAaRoreResten)
{
    TIniFil ini("[A]\nx = 1\n[b]\nX=2\n; k\n[B]\nx=3\ny\n");
    ASSERT_TRUE(ini.Verdi("a", "X"));
    EXPECT_EQ(*ini.Verdi("a", "X"), "1");
    EXPECT_EQ(*ini.Verdi("B", "x"), "3"); // the last of a repeated key in a repeated section
    EXPECT_EQ(ini.Verdi("C", "x"), nullptr);
    EXPECT_EQ(ini.AntallNokler("b"), 2u);
    ini.Sett("b", "x", "3"); // unchanged: the line stays as written
    EXPECT_EQ(ini.Tekst(), "[A]\nx = 1\n[b]\nX=2\n; k\n[B]\nx=3\ny\n");
    ini.Sett("b", "z", "4");
    ini.Sett("Ny", "w", "5");
    EXPECT_EQ(ini.Tekst(), "[A]\nx = 1\n[b]\nX=2\n; k\n[B]\nx=3\nz = 4\ny\n\n[Ny]\nw = 5\n");
    // Headers and keys go; a comment or odd line after a stretch's last key stays with what follows.
    ini.FjernSeksjon("B");
    EXPECT_EQ(ini.Tekst(), "[A]\nx = 1\n; k\ny\n\n[Ny]\nw = 5\n");
    // A section written anew at the end, as every save does, leaves the file as it was.
    ini.FjernSeksjon("Ny");
    ini.LeggTilSeksjon("Ny", {{"w", "5"}});
    EXPECT_EQ(ini.Tekst(), "[A]\nx = 1\n; k\ny\n\n[Ny]\nw = 5\n");
}

TEST(Innstillinger, FilnavnLesesTilbakeByteForByte)
{
    const std::string vanlige[] = {"/hjem/la1x/antenne 1.s1p", "C:\\målinger\\æøå.s1p", ""};
    for (const std::string& v : vanlige)
        EXPECT_EQ(KodetVerdi(v), v) << "plain paths are written as before";
    const std::string vonde[] = {
        "inj\n[Innstillinger]\nSkala=5\n[Filer]\nAntall=0\nx.s1p",
        "evil\nAntall=2147483647\nx.s1p",
        "/x/slutter med mellomrom ",
        " /x/begynner med mellomrom",
        "/x/tab\tog\rvognretur\x1b[31m.s1p",
        "/x/latin1_\xe6\xf8\xe5.s1p",
        "\"/x/i anførselstegn\"",
        "/x/bak\\strek\\\"",
        " /x/bak\\strek i anførsel", // quoted for its blank, with a backslash inside
        "/x/slutter med et styretegn\x01",
        "/x/slutter med en byte\xff",
        std::string("/x/nul\0byte", 11),
    };
    for (const std::string& v : vonde) {
        const std::string k = KodetVerdi(v);
        EXPECT_EQ(k.find_first_of("\r\n"), std::string::npos) << k;
        EXPECT_EQ(DekodetVerdi(k), v) << k;
        // Through a whole file, as the settings are read and written.
        TIniFil ini;
        ini.Sett("Filer", "Fil1", k);
        ini.Sett("Filer", "Antall", "1");
        const TIniFil igjen(ini.Tekst());
        ASSERT_TRUE(igjen.Verdi("Filer", "Fil1")) << ini.Tekst();
        EXPECT_EQ(DekodetVerdi(*igjen.Verdi("Filer", "Fil1")), v);
        EXPECT_EQ(*igjen.Verdi("Filer", "Antall"), "1");
        EXPECT_EQ(igjen.Verdi("Innstillinger", "Skala"), nullptr);
    }
}

} // namespace
