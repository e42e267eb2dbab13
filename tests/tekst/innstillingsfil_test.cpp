// The settings file's lines and values, with no Qt in the way: typed values, the codec that lets
// any path read back as its bytes, and the INI line keeper that leaves the user's lines alone.
#include "tekst/inifil.h"
#include "tekst/innstillingsverdier.h"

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
