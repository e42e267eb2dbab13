// SPDX-License-Identifier: GPL-3.0-or-later
// Band plans: the built-in ones, the user's plan files and what is refused in them.
#include "tekst/baandplanfil.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Checks band plans from four sides: the built-in plans, text parsed in memory, the rules for
// names, and plan files read from disk. A parse gives either a plan or an error text, so the tests
// assert that a parsed plan is there before they look into it. Error texts are compared whole, so
// a change of wording has to be made here too. The tests share no state; the one that writes files
// makes a folder of its own and removes it at the end.
TEST(Baandplan, DeInnebygdePlaneneOgNavneneDeKjennerBaandeneVed)
{
    ASSERT_EQ(InnebygdePlaner().front(), HFPlan());
    const TBaandplan& hf = *HFPlan();
    ASSERT_EQ(hf.Antall(), 9);
    EXPECT_EQ(hf.Helhet, "Hele HF");
    EXPECT_EQ(hf.FraMHz, 1.0);
    EXPECT_EQ(hf.TilMHz, 30.0);
    // The comparison is exact, so the search window has to be computed as edge times factor: 7.0 ×
    // 0.94 and 7.2 × 1.06, about 6.58 to 7.632 MHz. The same window worked out another way can
    // differ in the last bit and fail.
    EXPECT_EQ(hf[2].SokFra(), 7.0 * 0.94);
    EXPECT_EQ(hf[2].SokTil(), 7.2 * 1.06);

    struct Tilfelle {
        const char* Navn;
        int Baand;
    };
    // Spaces, case and the unit do not matter when a band is looked up, but the number must match:
    // "40" and "40 M" both give index 2, "41 m" gives nothing. A unit alone or an empty name
    // matches no band; −1 stands for the empty optional.
    for (const Tilfelle t : {Tilfelle{"40 m", 2}, {"40m", 2}, {"40", 2}, {"40 M", 2}, {"40 meter", 2},
                             {"10m", 8}, {"41 m", -1}, {"", -1}, {"m", -1}}) {
        const std::optional<int> i = hf.Finn(t.Navn);
        EXPECT_EQ(i.value_or(-1), t.Baand) << t.Navn;
    }
    EXPECT_TRUE(hf.ErHelhet("hele hf"));
    EXPECT_TRUE(hf.ErHelhet("HeleHF"));

    const TPlan alle = InnebygdPlan("Alle");
    ASSERT_TRUE(alle);
    EXPECT_EQ(alle->Baand.front().Betegnelse, "160 m");
    EXPECT_EQ(alle->Baand.back().Betegnelse, "70 cm");
    // The index is taken from the plan's size, so this holds even if bands are added below the
    // last one.
    EXPECT_EQ(alle->Finn("70cm").value_or(-1), alle->Antall() - 1);
    EXPECT_EQ(InnebygdPlan("HF med 160 m")->Antall(), 10);
    EXPECT_EQ(InnebygdPlan("VHF/UHF")->Finn("2 m").value_or(-1), 2);
    EXPECT_FALSE(InnebygdPlan("hf")) << "a plan is named exactly as it is shown";
    // Every built-in plan: bands in order, not overlapping, inside the whole range.
    for (const TPlan& p : InnebygdePlaner())
        for (int i = 0; i < p->Antall(); ++i) {
            EXPECT_LT((*p)[i].LavMHz, (*p)[i].HoyMHz) << p->Navn;
            // At the bottom the whole search window must fit in the plan's range. At the top only
            // the band's lower edge is compared with TilMHz, so a window may reach past it.
            EXPECT_LE(p->FraMHz, (*p)[i].SokFra()) << p->Navn;
            EXPECT_GE(p->TilMHz, (*p)[i].LavMHz) << p->Navn;
            if (i > 0) {
                // Strictly less: neighbours in a built-in plan need a gap, while a user's plan may
                // have bands that share an edge.
                EXPECT_LT((*p)[i - 1].HoyMHz, (*p)[i].LavMHz) << p->Navn;
            }
        }
}

TEST(Baandplan, EnEgenPlanLesesMedKommentarerKommaOgPunktum)
{
    // One text mixes what an editor may leave behind: LF and CRLF endings, a comment after the
    // values, an empty line, one of only blanks, spaces around a field, and a last line without a
    // newline.
    const TPlanlesing l = TolkBaandplan("# min plan\n"
                                        "2 m; 144,0 ; 146.0   # kommentar\r\n"
                                        "\n"
                                        "   \t\n"
                                        "70 cm;430;440\n"
                                        "23 cm;1240;1300",
                                        "Mine", "Mine.txt");
    ASSERT_TRUE(l.Plan) << l.Feil;
    EXPECT_EQ(l.Plan->Navn, "Mine");
    // The name of the whole range is made from the plan's name, which is the second argument to
    // the parser.
    EXPECT_EQ(l.Plan->Helhet, "Hele Mine");
    ASSERT_EQ(l.Plan->Antall(), 3);
    EXPECT_EQ((*l.Plan)[0].Betegnelse, "2 m");
    EXPECT_EQ((*l.Plan)[0].LavMHz, 144.0);
    EXPECT_EQ((*l.Plan)[0].HoyMHz, 146.0);
    EXPECT_EQ((*l.Plan)[2].HoyMHz, 1300.0);
    // A little below the lowest search window and above the highest, at round figures.
    EXPECT_EQ(l.Plan->FraMHz, 100.0);
    // With the same factors as above, the highest window ends at 1300 × 1.06 = 1378 MHz, which
    // goes up to 2000; the lowest begins at 144 × 0.94 = 135.36, which goes down to 100.
    EXPECT_EQ(l.Plan->TilMHz, 2000.0);

    // Bands that touch at an edge do not overlap.
    const TPlanlesing tett = TolkBaandplan("CW;7,0;7,04\nSSB;7,04;7,2\n", "Tett", "Tett.txt");
    ASSERT_TRUE(tett.Plan) << tett.Feil;
    ASSERT_EQ(tett.Plan->Antall(), 2);
    EXPECT_EQ((*tett.Plan)[0].HoyMHz, 7.04);
    EXPECT_EQ((*tett.Plan)[1].LavMHz, 7.04);
}

TEST(Baandplan, EnDaarligLinjeSiesMedFilOgLinjeOgPlanenBrukesIkke)
{
    struct Tilfelle {
        const char* Tekst;
        const char* Feil;
    };
    // Each text breaks one rule, so the message shows which check answered. Comment lines and
    // empty lines count in the line numbers. In the repeated name, "40m" equals "40 m" because
    // spaces are ignored, and 10–11 MHz keeps the overlap check out of it. Where a literal is
    // split after \xAE, the digits that follow would otherwise be read as part of the escape.
    const Tilfelle tilfeller[] = {
        {"40 m;7,0\n", "«p.txt», linje 1: venter navn;fra_MHz;til_MHz (tre felt), fant 2"},
        {"40 m;7,0;7,2;x\n", "«p.txt», linje 1: venter navn;fra_MHz;til_MHz (tre felt), fant 4"},
        {"# først\n;7,0;7,2\n", "«p.txt», linje 2: båndet mangler navn"},
        {"40 m;sju;7,2\n", "«p.txt», linje 1: «sju» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"},
        {"40 m;7,0;-7,2\n", "«p.txt», linje 1: «-7,2» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"},
        {"40 m;7,0;inf\n", "«p.txt», linje 1: «inf» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"},
        {"40 m;7,2;7,0\n", "«p.txt», linje 1: kantene står i feil rekkefølge: fra 7,2 MHz ligger over til 7,0 MHz"},
        {"40 m;7,1;7,1\n", "«p.txt», linje 1: båndet har ingen bredde (fra og til er begge 7,1 MHz)"},
        {"160 m;1,81;2\n40 m;0;7,2\n", "«p.txt», linje 2: «0» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"},
        {"40 m;7,0;0\n", "«p.txt», linje 1: «0» er ikke en frekvens i MHz over null (for eksempel 7,0 eller 7.0)"},
        {"40 m;7,0;7,2\n41 m;7,1;7,3\n", "«p.txt», linje 2: båndet overlapper «40 m» på linje 1 (7,0–7,2 MHz)"},
        {"40 m;7,0;7,2\n\n40m;10;11\n", "«p.txt», linje 3: navnet «40m» er brukt før, på linje 1"},
        {"40\x01m;7,0;7,2\n", "«p.txt», linje 1: navnet har kontrolltegn eller er ikke UTF-8"},
        {"40 \xff;7,0;7,2\n", "«p.txt», linje 1: navnet har kontrolltegn eller er ikke UTF-8"},
        {"40 m;7;7,2\n\xE2\x80\xAE" "02 m;14;14,35\n", "«p.txt», linje 2: navnet har et retningstegn (U+202E), som snur teksten på knappen"},
        {"40\xC2\x85m;7;7,2\n", "«p.txt», linje 1: navnet har kontrolltegn eller er ikke UTF-8"},
        {"bånd nummer tjuefem ja-ja;7;7,2\n", "«p.txt», linje 1: navnet er 25 tegn langt; et båndnavn kan ha høyst 24"},
        {"# bare en kommentar\n\n", "«p.txt»: ingen bånd i filen (ett per linje: navn;fra_MHz;til_MHz)"},
        {"", "«p.txt»: ingen bånd i filen (ett per linje: navn;fra_MHz;til_MHz)"},
    };
    for (const Tilfelle& t : tilfeller) {
        const TPlanlesing l = TolkBaandplan(t.Tekst, "p", "p.txt");
        // One bad line refuses the whole plan, even when the lines before it were good, as with
        // the 160 m band.
        EXPECT_FALSE(l.Plan) << t.Tekst;
        EXPECT_EQ(l.Feil, t.Feil) << t.Tekst;
    }
    // A hundred bands at most; a built-in plan's name is not taken.
    std::string mange;
    for (int i = 0; i <= 100; ++i)
        mange.append("b").append(std::to_string(i)).append(";").append(std::to_string(100 + 2 * i)).append(";")
            .append(std::to_string(101 + 2 * i)).append("\n");
    EXPECT_EQ(TolkBaandplan(mange, "p", "p.txt").Feil, "«p.txt», linje 101: en båndplan kan ha høyst 100 bånd");
    EXPECT_EQ(TolkBaandplan("2 m;144;146\n", "HF", "HF.txt").Feil,
              "«HF.txt»: «HF» er navnet på en innebygd båndplan; gi filen et annet navn");
}

// Wherever a band's name comes in, the one check: printable UTF-8 without the characters that
// turn a text's direction around, and 24 characters at most, counted as characters, not bytes.
TEST(Baandplan, EtBaandnavnErSkrivbartUtenRetningstegnOgKort)
{
    for (const char32_t c : {0x200Eu, 0x200Fu, 0x061Cu, 0x202Au, 0x202Bu, 0x202Cu, 0x202Du, 0x202Eu, 0x2066u, 0x2067u,
                             0x2068u, 0x2069u}) {
        std::string navn = "20 m";
        // The character in UTF-8 (all of these take two or three bytes).
        if (c < 0x800) {
            // Two bytes are enough below U+0800: U+061C becomes D8 9C.
            navn += static_cast<char>(0xC0 | (c >> 6));
        } else {
            // Three bytes for the rest: U+202E becomes E2 80 AE, the same bytes as in the table of
            // bad lines.
            navn += static_cast<char>(0xE0 | (c >> 12));
            navn += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        // The last byte carries the low six bits in both forms, so it is added after the branch.
        navn += static_cast<char>(0x80 | (c & 0x3F));
        char kode[16];
        std::snprintf(kode, sizeof kode, "U+%04X", static_cast<unsigned>(c));
        EXPECT_EQ(BaandnavnFeil(navn), std::string("navnet har et retningstegn (") + kode + "), som snur teksten på knappen")
            << kode;
    }
    struct Tilfelle {
        std::string Navn;
        const char* Feil;
    };
    // An empty name passes here; a missing name is refused by the parser, with a message of its
    // own. The pair with æøå stands on each side of the bound: 7 characters and 17 digits make 24,
    // one more digit makes 25.
    for (const Tilfelle& t : {Tilfelle{"40 m", ""}, Tilfelle{"Hele HF", ""}, Tilfelle{"", ""},
                              Tilfelle{"æøåÆØÅ 12345678901234567", ""}, // 24 characters in 30 bytes
                              Tilfelle{"æøåÆØÅ 123456789012345678", "navnet er 25 tegn langt; et båndnavn kan ha høyst 24"},
                              Tilfelle{std::string(10000, 'x'), "navnet er 10000 tegn langt; et båndnavn kan ha høyst 24"},
                              Tilfelle{"40\tm", "navnet har kontrolltegn eller er ikke UTF-8"},
                              Tilfelle{"40\x7Fm", "navnet har kontrolltegn eller er ikke UTF-8"},
                              Tilfelle{"40\xC2\x9Bm", "navnet har kontrolltegn eller er ikke UTF-8"},     // CSI
                              Tilfelle{"40\xE2\x80\xA8m", "navnet har kontrolltegn eller er ikke UTF-8"}, // line separator
                              Tilfelle{"40\xC0\xA0m", "navnet har kontrolltegn eller er ikke UTF-8"},     // overlong
                              Tilfelle{"\xE2\x80\xAF" "40 m", ""}}) {                                      // a narrow space
        // The name is cut in the failure message, or the longest case would print 10000
        // characters.
        EXPECT_EQ(BaandnavnFeil(t.Navn), t.Feil) << t.Navn.substr(0, 40);
    }
    EXPECT_EQ(TegnFeil(std::string(300, 'x')), "") << "a plan's name has no bound of its own";
}

// A plan file from an editor on Windows begins with a byte order mark: no part of the first
// band's name, which is then found by its name. A plan named with a direction mark is refused as
// any name that cannot stand on a button.
TEST(Baandplan, ByteOrderMarkOgNavnSomSnurKnappen)
{
    const std::string mappe = KURVELO_FIXTURES "/vond/planer/";
    const TPlanlesing bom = LesBaandplanfil(mappe + "bom.txt");
    ASSERT_TRUE(bom.Plan) << bom.Feil;
    EXPECT_EQ((*bom.Plan)[0].Betegnelse, "20 m");
    EXPECT_EQ(bom.Plan->Finn("20 m").value_or(-1), 0);
    EXPECT_EQ(LesBaandplanfil(mappe + "retning.txt").Feil,
              "«retning.txt», linje 2: navnet har et retningstegn (U+202E), som snur teksten på knappen");
    EXPECT_EQ(LesBaandplanfil(mappe + "langt_navn.txt").Feil,
              "«langt_navn.txt», linje 2: navnet er 10000 tegn langt; et båndnavn kan ha høyst 24");
    EXPECT_EQ(TolkBaandplan("2 m;144;146\n", "Mine\xE2\x80\xAE", "Mine\xE2\x80\xAE.txt").Feil,
              "«Mine\xE2\x80\xAE.txt»: filnavnet kan ikke være navnet på en båndplan");
}

TEST(Baandplan, MappenGirPlanerOgMeldingerIFilnavnsorden)
{
    // The process number in the folder's name keeps test runs at the same time apart.
    const std::filesystem::path mappe = std::filesystem::temp_directory_path() /
                                        ("kurvelo_planer_" + std::to_string(::getpid()));
    std::filesystem::create_directories(mappe);
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the folder is read.
    const auto skriv = [&](const char* navn, const std::string& tekst) { std::ofstream(mappe / navn) << tekst; };
    skriv("b_god.txt", "2 m;144;146\n");
    // Written after b_god.txt but expected before it, so the order must come from the names and
    // not from when the files were made.
    skriv("a_feil.txt", "2 m;146;144\n");
    skriv("ikke_plan.csv", "2 m;144;146\n");
    // One byte over 1 MB (1048577). The content is a single comment, so without the size check the
    // message would be that the file has no bands.
    skriv("c_stor.txt", std::string((1 << 20) + 1, '#'));
    skriv("d_ny\nlinje\xff.txt", "2 m;144;146\n");
    const std::vector<TPlanlesing> planer = LesBaandplanmappe(mappe.string());
    // Five files were written but four results come back: the .csv file is passed over without a
    // message. This must be an ASSERT, since the lines below index up to 3.
    ASSERT_EQ(planer.size(), 4u);
    // The newline and the invalid byte are shown as the escapes \x0a and \xff, so the message
    // stays on one line of valid text.
    EXPECT_EQ(planer[3].Feil, "«d_ny\\x0alinje\\xff.txt»: filnavnet kan ikke være navnet på en båndplan")
        << "a name that cannot stand on a button";
    // The file says 146 and 144; the message writes the edges from the parsed numbers, with a
    // decimal comma.
    EXPECT_EQ(planer[0].Feil, "«a_feil.txt», linje 1: kantene står i feil rekkefølge: fra 146,0 MHz ligger over til 144,0 MHz");
    ASSERT_TRUE(planer[1].Plan);
    EXPECT_EQ(planer[1].Plan->Navn, "b_god");
    EXPECT_EQ(planer[2].Feil, "«c_stor.txt» er for stor til å være en båndplan (høyst 1 MB)");
    EXPECT_EQ(FinnPlan("b_god", planer), planer[1].Plan);
    EXPECT_EQ(FinnPlan("Alle", planer), InnebygdPlan("Alle"));
    // A file that was refused has an entry in the list but no plan, so its name finds nothing.
    EXPECT_FALSE(FinnPlan("a_feil", planer));
    // A folder that does not exist gives an empty list, not an error entry.
    EXPECT_TRUE(LesBaandplanmappe((mappe / "finnes_ikke").string()).empty());
    std::filesystem::remove_all(mappe);
}

} // namespace
