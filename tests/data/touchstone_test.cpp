// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/filer.h"
#include "data/lesefil.h"
#include "data/maalefil.h"
#include "data/sti.h"
#include "data/tall.h"
#include "support/midlertidig.h"
#include "support/uprivilegert.h"
#include "support/utskrift.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <random>
#include <system_error>
#include <thread>

#include <unistd.h>

namespace {

struct Lest {
    TMaalefil Fil;
    bool Ok = false;
    std::string Melding;
};

Lest LesLinjene(std::vector<std::string> linjer)
{
    // The object is returned after a failed read too, so a test can still look at the count of
    // discarded lines or the message when Ok is false.
    Lest l;
    l.Ok = l.Fil.LesLinjer(linjer, l.Melding);
    return l;
}

// Three points behind a header, each in the same data format: enough for a successful read.
Lest MedTrePunkter(const std::string& hode, const std::string& data = "0.5 0")
{
    // The frequencies are 1, 2 and 3 in whatever unit the header sets, so the first point's
    // FrekvMHz is the unit's factor to MHz: 1000 for GHz, 0.001 for kHz.
    return LesLinjene({hode, "1 " + data, "2 " + data, "3 " + data});
}

TEST(Tall, OrdErTallBareSomHelhet)
{
    struct Tilfelle {
        const char* ord;
        bool tall;
        double verdi;
    };
    // A word counts only when the whole of it is a finite decimal number. One sign is allowed, and
    // a point may stand first or last, but "1e" lacks its exponent digits and "1e999" is beyond
    // the range of a double. Both are refused, just like the words for infinity and NaN.
    const Tilfelle tilfeller[] = {
        {"7.05", true, 7.05},     {"+7.05", true, 7.05},   {"-7.05", true, -7.05},
        {"1e3", true, 1000.0},    {"1E-3", true, 0.001},   {"2.5e+2", true, 250.0},
        {"3.000000000E+06", true, 3e6},                    {".5", true, 0.5},
        {"5.", true, 5.0},        {"0", true, 0.0},        {"-0", true, 0.0},
        {"1,5", false, 0},        {"3.5abc", false, 0},    {"inf", false, 0},
        {"-inf", false, 0},       {"nan", false, 0},       {"infinity", false, 0},
        {"+-1", false, 0},        {"++1", false, 0},       {"--1", false, 0},
        {"+", false, 0},          {"", false, 0},          {"1e", false, 0},
        {"0x10", false, 0},       {"1e999", false, 0},     {"1 000", false, 0},
        {"1.2.3", false, 0},      {"e5", false, 0},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string("«") + t.ord + "»");
        // No row expects -1, so a LesTall that answers true without storing a value is caught.
        double v = -1.0;
        EXPECT_EQ(LesTall(t.ord, v), t.tall);
        if (t.tall) {
            // Compared exactly, not within a tolerance. "-0" passes against 0.0 because the two
            // zeros compare equal. After a refusal the row says nothing about v.
            EXPECT_EQ(v, t.verdi);
        }
    }
}

TEST(Tall, SammeVerdiSomFromCharsTilSisteBit)
{
    // The quick way for common numbers must give the very double from_chars gives, and stop at
    // the same character, for every form a file writes them in.
    std::mt19937_64 tilfeldig(42);
    // A mantissa below 10 times at most 10^30 stays far inside the range of a double, and even
    // "%.12f" then writes fewer than 50 characters, well within the buffer of 128.
    std::uniform_real_distribution<double> mantisse(-10.0, 10.0);
    std::uniform_int_distribution<int> potens(-30, 30);
    const char* former[] = {"%.9e", "%.17g", "%.3f", "%.12f", "%g", "%.15E", "%.0f", "%.20e",
                            "%025.9e", "%.1e"};
    char tekst[128];
    int sjekket = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = mantisse(tilfeldig) * std::pow(10.0, potens(tilfeldig));
        // The form follows i modulo 10 and the trailing "x" follows i modulo 7. The two have no
        // common factor, so over the rounds each form is tried both with and without the extra
        // character.
        std::snprintf(tekst, sizeof tekst, former[i % std::size(former)], x);
        std::string ord = tekst;
        if (i % 7 == 0)
            ord += "x"; // something after the number
        const char* slutt = ord.data() + ord.size();
        double fasit = 0;
        // from_chars takes no leading plus sign, and none of these forms writes one, so both
        // parsers can be given the very same text.
        const auto ref = std::from_chars(ord.data(), slutt, fasit, std::chars_format::general);
        double v = 0;
        const char* stopp = LesTallStart(ord.data(), slutt, v);
        if (ref.ec != std::errc() || !std::isfinite(fasit)) {
            // Where the reference has no finite value, LesTallStart must signal failure with a
            // null pointer rather than a place in the text.
            ASSERT_EQ(stopp, nullptr) << ord;
            continue;
        }
        ASSERT_EQ(stopp, ref.ptr) << ord;
        // The bits are compared because == would let -0.0 pass for 0.0; "%.3f" writes "-0.000" for
        // a tiny negative number, and its sign must survive.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(fasit)) << ord;
        ++sjekket;
    }
    // Guards the test itself: of 200000 rounds more than 190000 must reach the comparison, so the
    // loop can't pass by skipping its way through.
    EXPECT_GT(sjekket, 190000);
}

TEST(Tall, MangeSifreFoerOgEtterPunktumSomFromChars)
{
    // Digits the random forms above never write: twelve and more significant digits before the
    // point and eight and more after it, on both sides of the nineteen digits the quick way
    // takes, with and without an exponent and leading zeros; each bit for bit as from_chars.
    std::mt19937_64 tilfeldig(2026);
    // Builds a run of n digits. With forsteIkkeNull the first is drawn from 1 to 9, so the number
    // of significant digits before the point is exactly what the caller asked for.
    const auto siffer = [&](int n, bool forsteIkkeNull) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += static_cast<char>('0' + (i == 0 && forsteIkkeNull ? 1 + tilfeldig() % 9 : tilfeldig() % 10));
        return s;
    };
    const char* etter[] = {"", "e0", "e-7", "E+12", "e-300", "x"};
    int sjekket = 0;
    for (int i = 0; i < 60000; ++i) {
        const int foer = 10 + static_cast<int>(tilfeldig() % 7); // 10 … 16
        const int bak = 7 + static_cast<int>(tilfeldig() % 6);   // 7 … 12: 17 to 28 digits
        // The sign goes by i modulo 3 and the two leading zeros by i modulo 5. The zeros add
        // characters but no significant digits, so a parser that counts them towards its limit of
        // digits is still held to the right value.
        std::string ord = i % 3 == 0 ? "-" : i % 3 == 1 ? "+" : "";
        ord.append(i % 5 == 0 ? "00" : "").append(siffer(foer, true)).append(".");
        ord.append(siffer(bak, false)).append(etter[i % std::size(etter)]);
        const char* slutt = ord.data() + ord.size();
        double fasit = 0;
        // from_chars would refuse the plus sign, so the reference starts one character later while
        // LesTallStart gets the whole word. Both end pointers still point into the same string and
        // can be compared directly.
        const auto ref = std::from_chars(ord.data() + (ord[0] == '+' ? 1 : 0), slutt, fasit);
        double v = 0;
        const char* stopp = LesTallStart(ord.data(), slutt, v);
        // Each word must be readable: sixteen digits with E+12 stay below 1e29, and ten digits
        // with e-300 are still about 1e-291, above the smallest normal double.
        ASSERT_EQ(ref.ec, std::errc()) << ord;
        ASSERT_EQ(stopp, ref.ptr) << ord;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(fasit)) << ord;
        ++sjekket;
    }
    EXPECT_EQ(sjekket, 60000);

    // Twelve digits before the point and eight after: taken as one step of eight, the twenty
    // digits would pass 2^64 and wrap to a small number the quick way could take (2^64 + 1 is
    // 18446744073709551617). The quick way must leave these to from_chars.
    for (const char* ord : {"184467440737.09551617", "184467440737.10551616", "-368934881474.19103233",
                            "184467440737.0955161700", "553402322211.28654849e-3"}) {
        const char* slutt = ord + std::strlen(ord);
        double fasit = 0;
        ASSERT_EQ(std::from_chars(ord, slutt, fasit).ec, std::errc()) << ord;
        double v = 0;
        EXPECT_EQ(LesTallStart(ord, slutt, v), slutt) << ord;
        // The first word holds the digits of 2^64 + 1. Wrapped in 64 bits they would become 1, and
        // with eight decimals the result would be 1e-8 instead of about 184467440737.0955. The end
        // pointer would still be right, so only the value reveals it.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(v), std::bit_cast<std::uint64_t>(fasit)) << ord << " read as " << v;
    }
}

TEST(Opsjonslinje, EnhetFormatOgReferanse)
{
    struct Tilfelle {
        const char* navn;
        const char* hode;
        double faktor; // FrekvMHz of the number 1
        const char* format;
        double referanse;
    };
    const Tilfelle tilfeller[] = {
        {"ingen opsjonslinje", "! bare kommentar", 1000.0, "MA", 50.0},
        {"vanlig", "# MHz S RI R 50", 1.0, "RI", 50.0},
        {"små bokstaver", "# mhz s ri r 50", 1.0, "RI", 50.0},
        {"blanke og tabulatorer", " \t #\tMHz   S\t\tRI  R   50  ", 1.0, "RI", 50.0},
        {"ord limt til #", "#MHz S RI", 1000.0, "RI", 50.0},
        {"GHz DB R 75", "# GHz S DB R 75", 1000.0, "DB", 75.0},
        {"kHz ma", "# kHz s ma", 0.001, "MA", 50.0},
        {"Hz", "# Hz S RI", 1e-6, "RI", 50.0},
        {"R 0", "# MHz S RI R 0", 1.0, "RI", 50.0},
        {"R negativ", "# MHz S RI R -50", 1.0, "RI", 50.0},
        {"R ikke tall", "# MHz S RI R x", 1.0, "RI", 50.0},
        {"R uendelig", "# MHz S RI R inf", 1.0, "RI", 50.0},
        {"R med plusstegn", "# MHz S RI R +75", 1.0, "RI", 75.0},
        {"R sist", "# MHz S RI R", 1.0, "RI", 50.0},
        {"ordet etter R er aldri et opsjonsord", "# MHz S RI R DB", 1.0, "RI", 50.0},
        {"kommentar bak", "# MHz S RI R 75 ! R 100", 1.0, "RI", 75.0},
        {"ord i anførselstegn", "# \"MHz\" S \"RI\" R \"75\"", 1.0, "RI", 75.0},
        {"ukjente ord", "# MHz S RI R 50 XYZ 2.0", 1.0, "RI", 50.0},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        const Lest l = MedTrePunkter(t.hode, "0.5 0");
        ASSERT_TRUE(l.Ok) << l.Melding;
        EXPECT_EQ(l.Fil.Sveip().Punkt(0).FrekvMHz, t.faktor);
        EXPECT_EQ(l.Fil.Leseinfo.Format, t.format);
        EXPECT_EQ(l.Fil.Referanse(), t.referanse);
    }
}

TEST(Opsjonslinje, GjelderForLinjeneEtterSeg)
{
    const Lest l = LesLinjene({"1 0 0", "# MHz S RI R 75", "2 0.5 0", "# kHz", "3000 0.5 0"});
    ASSERT_TRUE(l.Ok) << l.Melding;
    ASSERT_EQ(l.Fil.AntallPunkter(), 3);
    EXPECT_EQ(l.Fil.Sveip().Punkt(0).FrekvMHz, 2.0);  // 2 MHz sorts before 1 GHz
    EXPECT_EQ(l.Fil.Sveip().Punkt(0).R, 225.0);       // read with R 75
    EXPECT_EQ(l.Fil.Sveip().Punkt(1).FrekvMHz, 3.0);  // 3000 kHz
    EXPECT_EQ(l.Fil.Sveip().Punkt(2).FrekvMHz, 1000.0);
    EXPECT_EQ(l.Fil.Sveip().Punkt(2).R, 50.0);        // read before the option line, with R 50
}

TEST(Opsjonslinje, HOgGAvvisesMedGrunnen)
{
    for (const char* type : {"H", "G", "h"}) {
        SCOPED_TRACE(type);
        const Lest l = LesLinjene({"1 0 0", "2 0 0", "3 0 0", std::string("# MHz ") + type + " RI R 50",
                                   "4 0 0"});
        EXPECT_FALSE(l.Ok);
        const char stor = static_cast<char>(std::toupper(static_cast<unsigned char>(type[0])));
        EXPECT_EQ(l.Melding, std::string("Filen har ") + stor +
                                 "-parametre, som bare finnes for toporter; en enport-fil må ha S-, Z- eller "
                                 "Y-parametre");
    }
}

TEST(Opsjonslinje, ZOgYBlirRefleksjonMotReferansen)
{
    // Version 1 holds Z and Y normalised to R: z = Z/R, y = Y·R, and Γ = (z − 1)/(z + 1). The
    // answers by hand (numpy): z = 0.99∠−4° gives Γ = −0.005031253413621509 − 0.03491988660109088j
    // and Z = 75·z = 74.06913073179194 − 5.179418175501303j Ω; y = 0.5∠30° gives
    // Γ = 0.35443808881436417 − 0.23629205920957613j and Z = 50/y = 86.60254037844388 − 50j Ω.
    struct Tilfelle {
        const char* hode;
        const char* data;
        double gRe, gIm, r, x, swr;
    };
    const Tilfelle tilfeller[] = {
        {"# MHz Z RI R 50", "1 0", 0.0, 0.0, 50.0, 0.0, 1.0},
        {"# mhz z ri r 50", "2 0", 1.0 / 3.0, 0.0, 100.0, 0.0, 2.0},
        {"# MHz Z MA R 75", "0.99 -4", -0.005031253413621509, -0.03491988660109088, 74.06913073179194,
         -5.179418175501303, 1.0731414161035036},
        {"# MHz Y MA R 50", "0.5 30", 0.35443808881436417, -0.23629205920957613, 86.60254037844388, -50.0,
         (1 + 0.4259815677325498) / (1 - 0.4259815677325498)},
        {"# MHz Y RI R 50", "2 0", -1.0 / 3.0, 0.0, 25.0, 0.0, 2.0},
        // A short and an open: Z 0 is Γ −1, Y 0 is Γ 1 (total reflection).
        {"# MHz Z RI R 50", "0 0", -1.0, 0.0, 0.0, 0.0, TotalRefleksjon},
        {"# MHz Y RI R 50", "0 0", 1.0, 0.0, TotalRefleksjon, 0.0, TotalRefleksjon},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(std::string(t.hode) + " / " + t.data);
        const Lest l = MedTrePunkter(t.hode, t.data);
        ASSERT_TRUE(l.Ok) << l.Melding;
        const TSveip& s = l.Fil.Sveip();
        EXPECT_NEAR(s.Gamma(0).Re, t.gRe, 1e-12);
        EXPECT_NEAR(s.Gamma(0).Im, t.gIm, 1e-12);
        EXPECT_NEAR(s.R(0), t.r, 1e-9 * std::max(1.0, t.r));
        EXPECT_NEAR(s.X(0), t.x, 1e-9);
        EXPECT_NEAR(s.SWR(0), t.swr, 1e-9 * t.swr);
        EXPECT_EQ(l.Fil.Leseinfo.Parameter, static_cast<char>(std::toupper(static_cast<unsigned char>(t.hode[6]))));
    }
    // −R is beyond any Γ: total reflection at −Z0, as a Touchstone S file's Γ beyond any number.
    const Lest minus = MedTrePunkter("# MHz Z RI R 50", "-1 0");
    ASSERT_TRUE(minus.Ok) << minus.Melding;
    EXPECT_EQ(minus.Fil.Sveip().SWR(0), TotalRefleksjon);
    EXPECT_EQ(minus.Fil.Sveip().R(0), -50.0);
    // An S line after a Z line makes the points after it reflections again.
    const Lest begge = LesLinjene({"# MHz Z RI R 50", "1 1 0", "# S", "2 0 0", "3 0 0"});
    ASSERT_TRUE(begge.Ok) << begge.Melding;
    EXPECT_NEAR(begge.Fil.Sveip().R(0), 50.0, 1e-12);
    EXPECT_NEAR(begge.Fil.Sveip().R(1), 50.0, 1e-12);
}

TEST(Datalinjer, BareLinjerMedTreTallBlirPunkter)
{
    struct Tilfelle {
        const char* linje;
        bool brukt;
    };
    // Only the first three words matter: numbers or text after them are ignored, quotes around a
    // number are dropped, and a comment is cut off. A decimal comma or a value that is not finite
    // makes the line unusable.
    const Tilfelle tilfeller[] = {
        {"3.5 0.2", false},
        {"3,5 0,2 10", false},
        {"3.5 abc 10", false},
        {"3.5 0.2 10 99 7", true},
        {"3.5 0.2 10 ord etter", true},
        {"1.0 0.5 0 ! note", true},
        {"\"3.5\" 0.2 10", true},
        {"[Version] 2.0", false},
        {"[Reference] 50.0", false},
        {"3.5 nan 10", false},
        {"3.5 0.2 inf", false},
        {"\t 3.5\t0.2 \t 10 \t", true},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.linje);
        // The line under test is the third candidate and a read needs three points, so Ok tells
        // whether this very line became one.
        const Lest l = LesLinjene({"# MHz S MA", "1 0 0", "2 0 0", t.linje});
        EXPECT_EQ(l.Ok, t.brukt) << l.Melding;
        EXPECT_EQ(l.Fil.Leseinfo.Forkastet, t.brukt ? 0 : 1);
    }
}

TEST(Datalinjer, KommentarerOgTommeLinjerTellesIkkeSomForkastet)
{
    // "!2 0 0" would be a fourth point if the mark were overlooked, and the blank lines would
    // raise the discarded count if they were treated as bad data.
    const Lest l = LesLinjene({"! kommentar", "", "   ", "# MHz", "1 0 0 ! note", "!2 0 0",
                               "2 0 0", "3 0 0"});
    ASSERT_TRUE(l.Ok) << l.Melding;
    EXPECT_EQ(l.Fil.AntallPunkter(), 3);
    EXPECT_EQ(l.Fil.Leseinfo.Forkastet, 0);
}

TEST(Datalinjer, ImpedansOgSWRFraHvertFormat)
{
    struct Tilfelle {
        const char* hode;
        const char* data;
        double r, x, swr;
    };
    const Tilfelle tilfeller[] = {
        {"# MHz S RI R 50", "0 0", 50.0, 0.0, 1.0},
        {"# MHz S RI R 50", "1 0", 1e9, 0.0, 1e9},
        {"# MHz S RI R 50", "-1 0", 0.0, 0.0, 1e9},
        {"# MHz S RI R 50", "0.5 0", 150.0, 0.0, 3.0},
        {"# MHz S RI R 75", "0.5 0", 225.0, 0.0, 3.0},
        {"# MHz S MA R 50", "0.5 90", 30.0, 40.0, 3.0},
        {"# MHz S DB R 50", "-20 0", 50.0 * 1.1 / 0.9, 0.0, 11.0 / 9.0},
        {"# MHz S RI R 50", "0.999999999999 0", 1e9, 0.0, 1e9},
        {"# MHz S RI R 50", "1.2 0", -550.0, 0.0, 1e9},
        // |Γ| too large to square: Z = Z0 (1 + Γ) / (1 − Γ) is −Z0 to the last digit.
        {"# MHz S RI R 50", "1e308 0", -50.0, 0.0, 1e9},
        {"# MHz S RI R 75", "-1e308 1e308", -75.0, 0.0, 1e9},
        {"# MHz S MA R 50", "1e308 180", -50.0, 0.0, 1e9},
        // 3000 dB is |Γ| 1e150 (its square still a double); 1e300 dB no magnitude at all, the limit.
        {"# MHz S DB R 50", "3000 45", -50.0, 0.0, 1e9},
        {"# MHz S DB R 50", "1e300 30", -50.0, 0.0, 1e9},
        // An angle whose radians leave the doubles: 1e308° is 296° on the circle (Python's
        // math.fmod(1e308, 360)), so Γ = 0.5∠296°: Z = Z0 (1 − |Γ|² + 2j Im Γ) / |1 − Γ|².
        {"# MHz S MA R 50", "0.5 1e308", 50.0 * 0.75 / (1.25 - std::cos(296.0 * M_PI / 180.0)),
         50.0 * std::sin(296.0 * M_PI / 180.0) / (1.25 - std::cos(296.0 * M_PI / 180.0)), 3.0},
    };
    for (const auto& t : tilfeller) {
        SCOPED_TRACE(std::string(t.hode) + " / " + t.data);
        const Lest l = MedTrePunkter(t.hode, t.data);
        ASSERT_TRUE(l.Ok) << l.Melding;
        const TPunkt& p = l.Fil.Sveip().Punkt(0);
        EXPECT_NEAR(p.R, t.r, 1e-9 * std::max(1.0, std::abs(t.r))) << p;
        EXPECT_NEAR(p.X, t.x, 1e-9) << p;
        EXPECT_NEAR(p.SWR, t.swr, 1e-12 * t.swr) << p;
    }
}

TEST(Datalinjer, SorteresStabiltUtenAaMisteNoe)
{
    // The SWR column tells the points apart: 0.1 → 1.222…, 0.2 → 1.5, 0.5 → 3.
    const Lest l = LesLinjene({"# MHz S MA", "5 0.1 0", "2 0.2 0", "5 0.5 0", "1 0.2 0", "5 0.2 0"});
    ASSERT_TRUE(l.Ok) << l.Melding;
    ASSERT_EQ(l.Fil.AntallPunkter(), 5);
    const double f[] = {1, 2, 5, 5, 5};
    const double swr[] = {1.5, 1.5, 11.0 / 9.0, 3.0, 1.5};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(l.Fil.Sveip().Punkt(i).FrekvMHz, f[i]) << i;
        EXPECT_NEAR(l.Fil.Sveip().Punkt(i).SWR, swr[i], 1e-12) << i;
    }
}

TEST(Lesing, ForFaaPunkterGirMelding)
{
    const char* const meldinger[] = {"Fant ingen målepunkter i filen",
                                     "Fant bare 1 målepunkt i filen; det trengs minst 3",
                                     "Fant bare 2 målepunkter i filen; det trengs minst 3"};
    for (const int antall : {0, 1, 2}) {
        std::vector<std::string> linjer{"# MHz S RI"};
        for (int i = 0; i < antall; ++i)
            linjer.push_back(std::to_string(i + 1) + " 0 0");
        linjer.push_back("tull");
        const Lest l = LesLinjene(linjer);
        EXPECT_FALSE(l.Ok) << antall;
        EXPECT_EQ(l.Melding, meldinger[antall]) << antall;
    }
    const Lest tre = MedTrePunkter("# MHz S RI");
    EXPECT_TRUE(tre.Ok);
    EXPECT_TRUE(tre.Melding.empty());
}

TEST(TMaalefil, VisningsnavnOgTomtObjekt)
{
    const std::pair<const char*, const char*> tilfeller[] = {
        {"/hjem/la1x/antenne1.s1p", "antenne1"},
        {"C:\\maalinger\\antenne1.s1p", "antenne1"},
        {"D:antenne1.s1p", "antenne1"},
        {"/x/dipol.ny.s1p", "dipol.ny"},
        {"/x/.s1p", ".s1p"},
        {"/x/uten_endelse", "uten_endelse"},
        {"/x.y/uten_endelse", "uten_endelse"},
        // Only a drive's colon ends a folder; a timestamp keeps its colons.
        {"/x/dipol 2024-05-01T12:30:00.s1p", "dipol 2024-05-01T12:30:00"},
        {"C:\\m\\dipol 12:30.s1p", "dipol 12:30"},
        {"dipol 12:30.s1p", "dipol 12:30"},
        {"1:2.s1p", "1:2"},
    };
    for (const auto& [sti, navn] : tilfeller) {
        TMaalefil f;
        f.Filnavn = sti;
        EXPECT_EQ(f.Visningsnavn(), navn) << sti;
    }
    // Messages name a file by the same rule, extension and all; its folder is one this system
    // can open, so a backslash in a name here is part of the name.
    const std::tuple<const char*, const char*, const char*> deler[] = {
        {"/hjem/la1x/antenne1.s1p", "antenne1.s1p", "/hjem/la1x/"},
        {"/x/a\\b.s1p", "b.s1p", "/x/"},
        {"C:\\m\\a.s1p", "a.s1p", ""},
        {"D:a.s1p", "a.s1p", ""},
        {"1:2.s1p", "1:2.s1p", ""},
        {"/", "", "/"},
        {"", "", ""},
    };
    for (const auto& [sti, navn, mappe] : deler) {
        EXPECT_EQ(Filnavndel(sti), navn) << sti;
        EXPECT_EQ(Mappedel(sti), mappe) << sti;
    }
    const TMaalefil tom;
    EXPECT_EQ(tom.AntallPunkter(), 0);
    EXPECT_EQ(tom.ForsteMHz(), 0.0);
    EXPECT_EQ(tom.SisteMHz(), 0.0);
    EXPECT_EQ(tom.Referanse(), 50.0);
    EXPECT_TRUE(tom.Valg.Vis);
}

TEST(Linjer, TrimmesIBeggeEnderForDeDeles)
{
    // An unclosed quote runs to the end of the line, and the blanks at that end are gone first:
    // the quoted unit counts, and so does the quoted number.
    const Lest enhet = LesLinjene({"# RI \"MHz  \t", "1 0 0", "2 0 0", "3 0 0"});
    ASSERT_TRUE(enhet.Ok) << enhet.Melding;
    EXPECT_EQ(enhet.Fil.Leseinfo.Enhet, "MHz");
    // The unit left at its default, GHz, would have made this 1000.
    EXPECT_EQ(enhet.Fil.ForsteMHz(), 1.0);

    // The comment is cut before the end is trimmed. What is left of the third word is then an
    // unclosed quote around "0", with no blank after it to spoil the number.
    const Lest tall = LesLinjene({"# MHz RI", "1 0 0", "2 0 0", "7.1 0 \"0 ! merknad"});
    ASSERT_TRUE(tall.Ok) << tall.Melding;
    EXPECT_EQ(tall.Fil.SisteMHz(), 7.1);
    EXPECT_EQ(tall.Fil.Leseinfo.Forkastet, 0);
}

TEST(Kompleks, InversAbsverdiOgInterpolasjon)
{
    // The inverse of zero is a huge finite number instead of a division by zero, so later
    // arithmetic isn't handed an infinity.
    EXPECT_EQ(Invers(Kompleks(0, 0)), Kompleks(1e300, 0));
    EXPECT_EQ(Invers(Kompleks(2, 0)), Kompleks(0.5, 0));
    EXPECT_EQ(Invers(Kompleks(0, 2)), Kompleks(0, -0.5));
    EXPECT_EQ(Absverdi(Kompleks(3, -4)), 5.0);
    // A quadratic is reproduced exactly between and beyond its three points.
    const auto q = [](double x) { return Kompleks(2 * x * x - 3 * x + 1, -x * x + 4); };
    for (const double x : {0.0, 1.5, 2.25, 5.0}) {
        // The three known points lie unevenly, at 1, 2 and 4. Only one quadratic passes through
        // three points, so the result must follow q outside them too: 1 + 4j at 0 and 36 − 21j at
        // 5.
        const TKompleks v = Interpoler3(q(1), q(2), q(4), 1, 2, 4, x);
        EXPECT_NEAR(v.Re, q(x).Re, 1e-12) << x;
        EXPECT_NEAR(v.Im, q(x).Im, 1e-12) << x;
    }
}

TEST(Kompleks, RefleksjonVedAlleStorrelser)
{
    // Γ of Z against Z0 is the same however both are scaled, also where their squares leave the
    // doubles; an open circuit where Z + Z0 is nothing or beyond any number.
    const TKompleks g = Refleksjon(1.5, 0.5, 1.0);
    for (const double skala : {1.0, 1e150, 1e300, 1e-150, 1e-300}) {
        const TKompleks s = Refleksjon(1.5 * skala, 0.5 * skala, skala);
        EXPECT_NEAR(s.Re, g.Re, 1e-15) << skala;
        EXPECT_NEAR(s.Im, g.Im, 1e-15) << skala;
    }
    EXPECT_EQ(Refleksjon(-50, 0, 50), Kompleks(1, 0));
    EXPECT_EQ(Refleksjon(std::numeric_limits<double>::infinity(), 0, 50), Kompleks(1, 0));
    EXPECT_EQ(Refleksjon(50, 0, 50), Kompleks(0, 0));
}

TEST(Kompleks, SWRAvGammaOgImpedans)
{
    EXPECT_EQ(SWRFraGamma(0.0), 1.0);
    EXPECT_EQ(SWRFraGamma(0.5), 3.0);
    // (1 + Γ) / (1 − Γ) is 2 / 1e-11 = 2e11, larger than the 1e9 returned closer to full
    // reflection. So 1e9 is a fixed answer for that case, not an upper bound on the result. The
    // wide tolerance allows for digits lost when subtracting from 1.
    EXPECT_NEAR(SWRFraGamma(0.99999999999), 2e11, 2e11 * 1e-6); // one nine short: no clamp
    EXPECT_EQ(SWRFraGamma(0.999999999999), 1e9);
    EXPECT_EQ(SWRFraGamma(1.0), 1e9);
    EXPECT_EQ(SWRFraGamma(1.2), 1e9);

    struct Tilfelle {
        double r, x, swr;
    };
    for (const auto& t : {Tilfelle{50, 0, 1}, Tilfelle{100, 0, 2}, Tilfelle{25, 0, 2},
                          Tilfelle{0, 0, 1e9}, Tilfelle{-50, 0, 1e9}, Tilfelle{30, 40, 3}}) {
        // For 30 + 40j, |Z − 50| is 44.7 and |Z + 50| is 89.4, so |Γ| is 0.5 and SWR 3. At 1e9
        // neighbouring doubles lie further apart than the tolerance, so those rows demand the
        // exact value.
        EXPECT_NEAR(SWRFraImpedans(t.r, t.x, 50), t.swr, 1e-12) << t.r << " " << t.x;
    }
}

TEST(Baandplan, SokevinduerOgOverlapp)
{
    EXPECT_EQ((*HFPlan())[0].Betegnelse, "80 m");
    EXPECT_EQ((*HFPlan())[8].Betegnelse, "10 m");
    EXPECT_EQ((*HFPlan())[2].SokFra(), 7.0 * 0.94);
    EXPECT_EQ((*HFPlan())[2].SokTil(), 7.2 * 1.06);
    EXPECT_EQ((*HFPlan())[0].SokFra(), 3.5 * 0.94);
    EXPECT_EQ((*HFPlan())[0].SokTil(), 3.8 * 1.06);
    EXPECT_LT((*HFPlan())[8].SokFra(), (*HFPlan())[7].SokTil()); // the 12 m and 10 m windows overlap
    for (int i = 0; i < HFPlan()->Antall(); ++i)
        EXPECT_LT((*HFPlan())[i].LavMHz, (*HFPlan())[i].HoyMHz) << i;
}

// --- files ---------------------------------------------------------------------------------------

TEST(Fil, LinjeslutterBomOgBlokkgrenser)
{
    MidlertidigMappe mappe;
    // Every kind of line end, a BOM, a CR LF split by the block edge, and no final line end.
    const std::string innhold = "\xEF\xBB\xBF# MHz S RI R 50\r\n1 0 0\r2 0.5 0\n\n3 0 0.5\r\n"
                                "! slutt\r\r4 0.2 0";
    const std::string sti = mappe.Skriv("linjer.s1p", innhold);
    const Lest fasit = LesLinjene({"# MHz S RI R 50", "1 0 0", "2 0.5 0", "", "3 0 0.5",
                                   "! slutt", "", "4 0.2 0"});
    ASSERT_EQ(fasit.Fil.AntallPunkter(), 4);
    std::string melding;
    for (std::size_t blokk = 1; blokk <= innhold.size() + 1; ++blokk) {
        TMaalefil f;
        ASSERT_TRUE(LesTouchstoneIBlokker(f, sti, blokk, melding)) << blokk << ": " << melding;
        EXPECT_EQ(Punktene(f), Punktene(fasit.Fil)) << "blokk " << blokk;
    }
}

TEST(Fil, KanIkkeAapnesGirStiOgGrunn)
{
    MidlertidigMappe mappe;
    const std::string mangler = mappe.Sti("finnes-ikke.s1p").string();
    const std::string mappesti = mappe.Rot().string();
    struct Tilfelle {
        std::string sti;
        int feil;
    };
    for (const auto& t : {Tilfelle{mangler, ENOENT}, Tilfelle{mappesti, EISDIR}}) {
        TMaalefil f;
        std::string melding;
        EXPECT_FALSE(f.LesFil(t.sti, melding));
        EXPECT_NE(melding.find(t.sti), std::string::npos) << melding;
        EXPECT_NE(melding.find(std::system_category().message(t.feil)), std::string::npos)
            << melding;
        EXPECT_EQ(f.Filnavn, t.sti);
    }
}

TEST(Fil, UtenLesetillatelse)
{
    MidlertidigMappe mappe;
    const std::string sti = mappe.Skriv("laast.s1p", "1 0 0\n2 0 0\n3 0 0\n");
    std::filesystem::permissions(sti, std::filesystem::perms::none);
    // The message names the path and the system's reason.
    const auto les = [&] {
        TMaalefil f;
        std::string melding;
        const bool ok = f.LesFil(sti, melding);
        const bool riktig = !ok && melding.find(sti) != std::string::npos &&
                            melding.find(std::system_category().message(EACCES)) != std::string::npos;
        if (!riktig)
            std::fprintf(stderr, "lest: %d, melding: %s\n", ok, melding.c_str());
        return riktig ? 0 : 1;
    };
    if (::access(sti.c_str(), R_OK) != 0) {
        EXPECT_EQ(les(), 0);
        return;
    }
    // Root reads everything; the same read as an ordinary user is refused.
    std::string hvorfor;
    const auto status = uprivilegert::SomNobody(les, hvorfor);
    if (!status)
        GTEST_SKIP() << "kan ikke lese som vanlig bruker: " << hvorfor;
    EXPECT_EQ(*status, 0);
}

TEST(Fil, UTF16FaarEnErligMelding)
{
    // Little- and big-endian, with a byte-order mark and without one.
    MidlertidigMappe mappe;
    struct Tilfelle {
        std::string bom;
        bool lavForst;
    };
    for (const Tilfelle& t : {Tilfelle{"\xFF\xFE", true}, Tilfelle{"\xFE\xFF", false},
                              Tilfelle{"", true}, Tilfelle{"", false}}) {
        std::string innhold = t.bom;
        for (const char c : std::string("! Målt på taket\n# MHz S RI\n1 0 0\n2 0 0\n3 0 0\n"))
            innhold += t.lavForst ? std::string{c, '\0'} : std::string{'\0', c};
        TMaalefil f;
        std::string melding;
        EXPECT_FALSE(f.LesFil(mappe.Skriv("utf16.s1p", innhold), melding)) << t.bom.size() << t.lavForst;
        EXPECT_EQ(melding, "Filen er lagret som UTF-16; lagre den som vanlig tekst (ASCII eller UTF-8)");
    }
}

TEST(TMaalefil, NyMaalingBeholderBrukerensValg)
{
    // A file read again takes everything of the new read, and keeps its colour and check mark.
    TMaalefil gammel, ny;
    std::string melding;
    ASSERT_TRUE(gammel.LesLinjer({"# MHz S RI R 50", "7.0 0.5 0", "7.1 0.1 0", "7.2 0.5 0"}, melding));
    ASSERT_TRUE(ny.LesLinjer({"# kHz S MA R 75", "7000 0.4 10", "7100 0.2 0", "7200 0.3 5",
                              "tull"}, melding));
    gammel.Filnavn = ny.Filnavn = "/a.s1p";
    gammel.Valg.Fargeindeks = 7;
    gammel.Valg.Vis = false;
    ny.Stempel.Finnes = true;
    ny.Stempel.Storrelse = 42;
    const TMaalefil kopi = ny;
    gammel.TaMaalingFra(std::move(ny));
    EXPECT_EQ(gammel.Valg.Fargeindeks, 7);
    EXPECT_FALSE(gammel.Valg.Vis);
    EXPECT_EQ(Punktene(gammel), Punktene(kopi));
    EXPECT_EQ(gammel.Referanse(), 75.0);
    EXPECT_EQ(gammel.Leseinfo.Enhet, "kHz");
    EXPECT_EQ(gammel.Leseinfo.Forkastet, 1);
    EXPECT_EQ(gammel.Stempel, kopi.Stempel);
    EXPECT_EQ(gammel.Analyse.SWRBlokker.size(), kopi.Analyse.SWRBlokker.size());
    EXPECT_EQ(gammel.Analyse.RXBlokker.size(), kopi.Analyse.RXBlokker.size());
    const TDipp d = DippIBaand(gammel, *HFPlan(), 2), fasit = DippIBaand(kopi, *HFPlan(), 2);
    EXPECT_EQ(d.Funnet, fasit.Funnet);
    EXPECT_EQ(d.FrekvMHz, fasit.FrekvMHz);
}

TEST(Fil, UavhengigAvDesimalkommaILocale)
{
    MidlertidigMappe mappe;
    const std::string sti =
        mappe.Skriv("lokal.s1p", "# MHz S MA R 50\n7.05 0.25 -12.5\n7.1 1.5e-1 3.25E+1\n"
                                 "7.15 +0.3 -4.75\n");
    TMaalefil iC;
    std::string melding;
    ASSERT_TRUE(iC.LesFil(sti, melding)) << melding;
    EXPECT_EQ(iC.Sveip().Punkt(0).FrekvMHz, 7.05);

    const char* valgt = nullptr;
    for (const char* navn : {"nb_NO.UTF-8", "de_DE.UTF-8", "nb_NO.utf8", "de_DE.utf8"})
        if (std::setlocale(LC_ALL, navn)) {
            valgt = navn;
            break;
        }
    if (!valgt)
        GTEST_SKIP() << "ingen locale med desimalkomma er installert";
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    TMaalefil iKomma;
    const bool ok = iKomma.LesFil(sti, melding);
    std::setlocale(LC_ALL, "C");
    ASSERT_TRUE(ok) << valgt << ": " << melding;
    EXPECT_EQ(Punktene(iKomma), Punktene(iC)) << valgt;
}

TEST(Fil, EkteMaalefiler)
{
    struct Tilfelle {
        const char* fil;
        int punkter; // 0: the read fails with melding
        double forste, siste;
        const char* melding;
    };
    const Tilfelle tilfeller[] = {
        {"NanoVNA-Saver__nanovna-saver__bug_455.s1p", 505, 3.0, 29.999784, ""},
        {"andypfau__sparameterviewer__dipole.s1p", 1003, 20.0, 10000.0, ""},
        {"andypfau__sparameterviewer__short.s1p", 2501, 10.0, 8000.0, ""},
        {"rigexpert__AntScope2__cal_open.s1p", 501, 0.0001, 0.2296, ""},
        {"scikit-rf__scikit-rf__HFSS_2019R2_test_multiport.s1p", 5, 900.0, 1100.0, ""},
        {"scikit-rf__scikit-rf__P1-MSL_Open_50.s1p", 10000, 1.0, 10000.0, ""},
        {"scikit-rf__scikit-rf__metas_tdr_short_10ps_dc_40g.s1p", 5, 0.0, 40000.0, ""},
        {"scikit-rf__scikit-rf__ts_ex_8.s1p", 0, 0, 0, "Fant bare 1 målepunkt i filen; det trengs minst 3"},
        {"scikit-rf__scikit-rf__ts_ex_9.s1p", 5, 100.0, 500.0, ""},
    };
    std::size_t antallFiler = 0;
    for (const auto& e : std::filesystem::directory_iterator(KURVELO_FIXTURES "/real"))
        antallFiler += e.path().extension() == ".s1p";
    EXPECT_EQ(antallFiler, std::size(tilfeller)) << "every real file has a row here";

    for (const auto& t : tilfeller) {
        SCOPED_TRACE(t.fil);
        TMaalefil f;
        std::string melding;
        const bool ok = f.LesFil(std::string(KURVELO_FIXTURES "/real/") + t.fil, melding);
        ASSERT_EQ(ok, t.punkter > 0) << melding;
        EXPECT_EQ(melding, t.melding);
        if (!ok)
            continue;
        EXPECT_EQ(f.AntallPunkter(), t.punkter);
        EXPECT_NEAR(f.ForsteMHz(), t.forste, 1e-9 * t.siste);
        EXPECT_NEAR(f.SisteMHz(), t.siste, 1e-9 * t.siste);
        for (const TPunkt& p : Punktene(f))
            ASSERT_GE(p.SWR, 1.0) << p;
    }
}

} // namespace

namespace {

TEST(Fil, LinjerSomIkkeErDataNavngis)
{
    // The lines passed over are named by number, the first ten of them, in a small file and in
    // one big enough to be read in two halves (a line in each half), CR LF and lone CR alike.
    MidlertidigMappe m;
    const std::string liten = m.Skriv("liten.s1p", "! a\r\n# MHz S RI R 50\r\n1 0 0\r\nx y z\r\n2 0 0\rnei\r3 0 0\r\n");
    TMaalefil f;
    std::string melding;
    ASSERT_TRUE(f.LesFil(liten, melding)) << melding;
    EXPECT_EQ(f.Leseinfo.Forkastet, 2);
    EXPECT_EQ(f.Leseinfo.Forkastede, (std::vector<std::int64_t>{4, 6}));

    std::string tekst = "# MHz S RI R 50\n1 0 0\nikke data\n";
    const std::size_t linjer = 1'200'000; // about 9.6 MB: two halves
    for (std::size_t i = 0; i < linjer; ++i)
        tekst += "2 0.5 0\n";
    tekst += "heller ikke\n3 0 0\n";
    const std::string stor = m.Skriv("stor.s1p", tekst);
    TLesestyring styring;
    TMaalefil s;
    ASSERT_TRUE(s.LesFil(stor, melding, &styring)) << melding;
    if (std::thread::hardware_concurrency() >= 2) {
        EXPECT_NE(styring.Delingspunkt, 0u) << "read in two halves";
    }
    EXPECT_EQ(s.Leseinfo.Forkastede, (std::vector<std::int64_t>{3, static_cast<std::int64_t>(linjer) + 4}));

    std::string mange = "# MHz S RI R 50\n1 0 0\n2 0 0\n3 0 0\n";
    for (int i = 0; i < 12; ++i)
        mange += "x\n";
    const std::string mangeSti = m.Skriv("mange.s1p", mange);
    TMaalefil g;
    ASSERT_TRUE(g.LesFil(mangeSti, melding)) << melding;
    EXPECT_EQ(g.Leseinfo.Forkastet, 12);
    EXPECT_EQ(g.Leseinfo.Forkastede, (std::vector<std::int64_t>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
}

} // namespace
