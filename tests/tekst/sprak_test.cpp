// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/sprak.h"
#include "tekst/tallformat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Pins how the program picks its language and what that choice changes. The language can come from
// a locale name, from the environment or from --sprak among the arguments, and it then sets the
// decimal sign in formatted numbers. The current language is shared by the whole process, as are
// the environment variables, so tests that touch them put them in a known state before they end.
// The last test runs the build's tool on a small translation file and compares the table it
// writes.
TEST(Sprak, LokaletsSpraak)
{
    struct Tilfelle {
        const char* Lokale;
        TSprak Ventet;
    };
    // Only the language part counts, and it ends at "_", ".", "@" or the end of the name:
    // "en@quot" is English, "enx" is not. Whatever is not English, an empty name and "C" included,
    // falls back to Norwegian.
    const Tilfelle tilfeller[] = {
        {"en_US.UTF-8", TSprak::Engelsk}, {"en_GB", TSprak::Engelsk}, {"en", TSprak::Engelsk},
        {"en@quot", TSprak::Engelsk},     {"en.UTF-8", TSprak::Engelsk},
        {"nb_NO.UTF-8", TSprak::Norsk},   {"nn_NO", TSprak::Norsk},     {"no_NO", TSprak::Norsk},
        {"C", TSprak::Norsk},             {"C.UTF-8", TSprak::Norsk},   {"POSIX", TSprak::Norsk},
        {"de_DE.UTF-8", TSprak::Norsk},   {"eo", TSprak::Norsk},        {"enx", TSprak::Norsk},
        {"", TSprak::Norsk},
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(SprakFraLokale(t.Lokale), t.Ventet) << t.Lokale;
}

TEST(Sprak, SystemetsVelgerSomCBiblioteket)
{
    // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "en_US.UTF-8", 1);
    setenv("LANG", "nb_NO.UTF-8", 1);
    EXPECT_EQ(SystemetsSprak(), TSprak::Engelsk);
    // A C locale in LC_ALL is an answer, not a gap: it gives Norwegian although LC_MESSAGES still
    // says English.
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(SystemetsSprak(), TSprak::Norsk);
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    // Only LANG is left now, so it decides, first as Norwegian and then as English.
    EXPECT_EQ(SystemetsSprak(), TSprak::Norsk);
    setenv("LANG", "en_AU.UTF-8", 1);
    EXPECT_EQ(SystemetsSprak(), TSprak::Engelsk);
    // The environment outlives the test; with LANG gone too, none of the three variables is left
    // for the tests that follow.
    unsetenv("LANG");
}

TEST(Sprak, ValgetPaaKommandolinjen)
{
    struct Tilfelle {
        std::vector<std::string> Argumenter;
        std::optional<TSprak> Ventet;
    };
    const Tilfelle tilfeller[] = {
        {{"a.s1p"}, std::nullopt},
        {{"--sprak", "en", "a.s1p"}, TSprak::Engelsk},
        {{"a.s1p", "--sprak", "nb"}, TSprak::Norsk},
        {{"--sprak", "en", "--sprak", "nb"}, TSprak::Norsk}, // the last counts
        {{"--sprak", "de"}, std::nullopt},                   // left to the parser to refuse
        {{"--sprak"}, std::nullopt},
        {{"--", "--sprak", "en"}, std::nullopt},             // files after --
    };
    for (const Tilfelle& t : tilfeller) {
        // The first element stands for the program's name, as in a real argv. The pointers further
        // down go into these strings, so the vector must be complete before they are taken:
        // growing it afterwards could move the strings and leave the pointers dangling.
        std::vector<std::string> a = {"program"};
        a.insert(a.end(), t.Argumenter.begin(), t.Argumenter.end());
        std::vector<char*> argv;
        for (std::string& s : a)
            argv.push_back(s.data());
        EXPECT_EQ(SprakFraArgumenter(static_cast<int>(argv.size()), argv.data()), t.Ventet) << a.size();
    }
    // A language's name must read back as the same language, or a stored choice would be lost.
    EXPECT_EQ(SprakFraNavn(Spraknavn(TSprak::Engelsk)), TSprak::Engelsk);
    EXPECT_EQ(SprakFraNavn(Spraknavn(TSprak::Norsk)), TSprak::Norsk);
}

TEST(Sprak, EngelskeTallHarDesimalpunktum)
{
    SettGjeldendeSprak(TSprak::Engelsk);
    EXPECT_EQ(GjeldendeSprak(), TSprak::Engelsk);
    // The double nearest 2.675 lies slightly below it, yet 2.68 is expected: rounding follows the
    // decimal digits as written, not the binary value.
    EXPECT_EQ(FormaterTall(2.675, "0.00"), "2.68");
    EXPECT_EQ(FormaterTall(-0.001, "0.00"), "0.00"); // rounds to zero: no sign
    EXPECT_EQ(FormaterTall(-1.5, "0.#"), "-1.5");
    EXPECT_EQ(FormaterMHz(7.05), "7.0500");
    EXPECT_EQ(FormaterTallKort(1.5e300, "0.00"), "1.5e+300");
    // Differences use the true minus sign U+2212 in English too, while FormaterTall keeps the
    // plain hyphen.
    EXPECT_EQ(SWRForskjell(1.0, 1.13), "\u22120.13");
    // Back to Norwegian, both to see the comma return and because the setting stays for later
    // tests in the same process, which expect commas.
    SettGjeldendeSprak(TSprak::Norsk);
    EXPECT_EQ(FormaterTall(2.675, "0.00"), "2,68");
    EXPECT_EQ(FormaterTallKort(1.5e300, "0.00"), "1,5e+300");
}

// The table the report program speaks English from, made of a .ts file by the build's tool.
TEST(Sprak, TstabellenTarDeFerdigeOversettelsene)
{
    const std::string ts = testing::TempDir() + "/prove_en.ts";
    const std::string cpp = testing::TempDir() + "/prove_en.cpp";
    // The stream is a temporary, closed at the end of this statement, so the whole text is on disk
    // before the tool reads it.
    std::ofstream(ts) << R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nb_NO">
<context>
    <name>Tall</name>
    <message>
        <source>Hele HF</source>
        <translation>All HF</translation>
    </message>
    <message>
        <source>«%1» &amp; &lt;%2&gt; &quot;x&quot; &apos;y&apos; &#x2212;</source>
        <translation>“%1” &amp; &lt;%2&gt; &#8722;
ny linje</translation>
    </message>
    <message>
        <source>uferdig</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>borte</source>
        <translation type="vanished">gone</translation>
    </message>
    <message>
        <source>tom</source>
        <translation/>
    </message>
</context>
<context>
    <name>Annen</name>
    <message>
        <source>a?b\c</source>
        <translation>"q"</translation>
    </message>
</context>
</TS>
)";
    // Stop here if the tool fails: without its output there is no table to compare.
    ASSERT_EQ(std::system((std::string(KURVELO_TSTABELL) + " " + ts + " " + cpp).c_str()), 0);
    std::stringstream ut;
    ut << std::ifstream(cpp).rdbuf();
    const std::string tabell = ut.str();
    // Sorted by context, then source; only the finished ones.
    const std::string ventet = "const TOversatttekst EngelskeTekster[] = {\n"
                               "    {\"Annen\", \"a\\077b\\\\c\", \"\\\"q\\\"\"},\n"
                               "    {\"Tall\", \"Hele HF\", \"All HF\"},\n"
                               "    {\"Tall\", \"«%1» & <%2> \\\"x\\\" 'y' −\", \"“%1” & <%2> −\\012ny linje\"},\n"
                               "};\n"
                               "const std::size_t AntallEngelskeTekster = 3;\n";
    // Searched for rather than compared whole, so text around the table is allowed. Entities are
    // decoded, &#8722; and &#x2212; both to the same minus sign, then the text is escaped for C++:
    // "?" becomes \077, which rules out trigraphs, and the line break \012. Octal escapes end
    // after three digits, so the letters that follow can't be drawn in. Of the six messages, the
    // unfinished, vanished and empty ones drop out, which leaves the count of 3.
    EXPECT_NE(tabell.find(ventet), std::string::npos) << tabell;
}
