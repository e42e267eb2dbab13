// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements in other shapes: S11 of multi-port Touchstone files, Touchstone 2.0, and the tables
// antenna analysers export, each against the one-port measurement it stands for; and every
// malformed shape with the message that names its line.
#include "support/filer.h"
#include "data/kilder.h"
#include "data/klipprad.h"
#include "data/matekabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

namespace {

using namespace std::string_literals;

TMaalefil Enport(const std::string& tekst)
{
    TMaalefil f;
    std::vector<std::string> linjer;
    std::istringstream inn(tekst);
    for (std::string l; std::getline(inn, l);)
        linjer.push_back(l);
    std::string melding;
    EXPECT_TRUE(f.LesLinjer(linjer, melding)) << melding;
    return f;
}

const char* const S1P = "! 2024-05-01 12:30\n# MHz S RI R 50\n7.0 0.5 -0.1\n7.1 0.1 0.05\n7.2 0.45 0.2\n";

std::string Fixtur(const char* navn) { return std::string(KURVELO_FIXTURES) + "/vond/" + navn; }

std::string Innhold(const char* navn)
{
    std::ifstream inn(Fixtur(navn), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(inn), {});
}

// The text in UTF-16, little-endian or big, with its byte order mark or without.
std::string Utf16(std::u16string_view tekst, bool lav, bool bom)
{
    std::u16string enheter(tekst);
    if (bom)
        enheter.insert(enheter.begin(), u'\uFEFF');
    std::string b;
    for (const char16_t c : enheter) {
        const char h = static_cast<char>(c >> 8), l = static_cast<char>(c & 0xFF);
        b.push_back(lav ? l : h);
        b.push_back(lav ? h : l);
    }
    return b;
}

TEST(Kilder, FilendelseneSierHvaFilenEr)
{
    struct Tilfelle {
        const char* Sti;
        TKildeart Art;
        int Porter;
    };
    for (const Tilfelle& t : {Tilfelle{"/m/a.s1p", TKildeart::S1P, 1}, {"/m/a.S2P", TKildeart::NPort, 2},
                              {"a.s3p", TKildeart::NPort, 3}, {"a.s4p", TKildeart::NPort, 4},
                              {"a.s5p", TKildeart::Ukjent, 1}, {"a.ts", TKildeart::Touchstone2, 1},
                              {"a.CSV", TKildeart::Tabell, 1}, {"a.txt", TKildeart::Tabell, 1},
                              {"/m.s2p/a", TKildeart::Ukjent, 1}, {"uten", TKildeart::Ukjent, 1},
                              {"a.nwl", TKildeart::Ukjent, 1}, {"a.dat", TKildeart::Ukjent, 1}}) {
        int porter = 0;
        EXPECT_EQ(Kildeart(t.Sti, porter), t.Art) << t.Sti;
        EXPECT_EQ(porter, t.Porter) << t.Sti;
    }
}

// S11 of a two-, three- and four-port file, and of Touchstone 2.0, is the one-port file's to the
// last bit: the numbers are the file's own words.
TEST(Kilder, S11FraFlerportfilerOgTouchstone2ErEnportfilensPunkter)
{
    const TMaalefil fasit = Enport(S1P);
    struct Tilfelle {
        const char* Navn;
        std::string Tekst;
        int Porter; // 0: Touchstone 2.0
        const char* Kilde;
    };
    const Tilfelle tilfeller[] = {
        {"2-port with noise data", "! 2024-05-01 12:30\n# MHz S RI R 50\n"
                                   "7.0 0.5 -0.1 1 2 3 4 5 6 ! S11 S21 S12 S22\n7.1 0.1 0.05 1 2 3 4 5 6\n"
                                   "7.2 0.45 0.2 1 2 3 4 5 6\n! noise\n7.0 1.5 0.5 10 0.3\n7.1 1.6 0.5 10 0.3\n",
         2, "S11 fra 2-port-fil"},
        // The Touchstone rule lets noise data begin at the network data's last frequency.
        {"2-port whose noise data begins at the last frequency", "! 2024-05-01 12:30\n# MHz S RI R 50\n"
                                   "7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.1 0.05 1 2 3 4 5 6\n"
                                   "7.2 0.45 0.2 1 2 3 4 5 6\n7.2 1.5 0.5 10 0.3\n7.3 1.6 0.5 10 0.3\n",
         2, "S11 fra 2-port-fil"},
        {"3-port, a row per line", "! 2024-05-01 12:30\n# MHz S RI R 50\n"
                                   "7.0 0.5 -0.1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n"
                                   "7.1 0.1 0.05 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n"
                                   "7.2 0.45 0.2 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n",
         3, "S11 fra 3-port-fil"},
        {"4-port", [] {
             std::string t = "! 2024-05-01 12:30\n# MHz S RI R 50\n";
             for (const char* s11 : {"7.0 0.5 -0.1", "7.1 0.1 0.05", "7.2 0.45 0.2"})
                 t += std::string(s11) + " 0 0 0 0 0 0\n" + std::string(3, ' ') + "0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n0 0 0 0 0 0 0 0\n";
             return t;
         }(), 4, "S11 fra 4-port-fil"},
        {"Touchstone 2.0, one port", "! 2024-05-01 12:30\n[Version] 2.0\n# MHz S RI R 75\n[Number of Ports] 1\n"
                                     "[Number of Frequencies] 3\n[Reference] 50\n[Begin Information]\nanything\n"
                                     "[End Information]\n[Network Data]\n7.0 0.5 -0.1\n7.1 0.1\n0.05\n7.2 0.45 0.2\n[End]\n",
         0, "Touchstone 2.0"},
        {"Touchstone 2.0, two ports", "! 2024-05-01 12:30\n[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n"
                                      "[Two-Port Data Order] 12_21\n[Number of Frequencies] 3\n[Network Data]\n"
                                      "7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.1 0.05 1 2 3 4 5 6\n7.2 0.45 0.2 1 2 3 4 5 6\n"
                                      "[Noise Data]\n7.0 1.5 0.5 10 0.3\n[End]\n",
         0, "S11 fra 2-port-fil (Touchstone 2.0)"},
        // Mixed modes, the single-ended port 1 the third of the matrix's ports: its S11 is the
        // last element of each record.
        {"Touchstone 2.0, mixed modes with S1", Innhold("blandet_s1_sist.ts"), 0, "S11 fra 3-port-fil (Touchstone 2.0)"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaalefil f;
        std::string melding;
        const bool ok = t.Porter ? TolkNPort(f, t.Tekst, t.Porter, melding) : TolkTouchstone2(f, t.Tekst, melding);
        ASSERT_TRUE(ok) << melding;
        EXPECT_EQ(Punktene(f), Punktene(fasit));
        EXPECT_EQ(f.Referanse(), 50.0) << "[Reference] over the option line";
        EXPECT_EQ(f.Kommentartid, fasit.Kommentartid);
        EXPECT_EQ(f.Leseinfo.Kilde, t.Kilde);
        EXPECT_TRUE(HarImpedans(f));
    }
}

TEST(Kilder, AnalysatortabellerMedHverSinSkilleOgDesimal)
{
    // The points of the one-port file as R and X, |Z| and phase, and SWR.
    const TMaalefil fasit = Enport(S1P);
    // Each row's columns as the table writes them, joined by its separator.
    const auto tabell = [&](const char* hode, char skille, bool komma,
                            const std::function<std::vector<double>(const TPunkt&)>& kolonner) {
        std::string t = hode;
        for (const TPunkt& p : Punktene(fasit)) {
            std::string r;
            for (const double v : kolonner(p)) {
                char b[40];
                std::snprintf(b, sizeof b, "%.12g", v);
                r += (r.empty() ? "" : std::string(1, skille)) + b;
            }
            if (komma)
                for (char& c : r)
                    if (c == '.')
                        c = ',';
            t += r + "\n";
        }
        return t;
    };
    const double grad = 180.0 / std::acos(-1.0);
    struct Tilfelle {
        const char* Navn;
        std::string Tekst;
        const char* Kilde;
        bool Impedans;
    };
    const Tilfelle tilfeller[] = {
        {"semicolons, decimal comma, Norwegian",
         tabell("# fra analysatoren\nFrekvens (MHz);R (Ω);X (Ω);SWR\n", ';', true,
                [](const TPunkt& p) { return std::vector<double>{p.FrekvMHz, p.R, p.X, p.SWR}; }),
         "R/X-tabell", true},
        {"commas, Hz, quoted", tabell("\"Freq(Hz)\",\"Rs\",\"Xs\"\n", ',', false,
                                      [](const TPunkt& p) { return std::vector<double>{p.FrekvMHz * 1e6, p.R, p.X}; }),
         "R/X-tabell", true},
        {"tabs, |Z| and phase", tabell("Frequency [MHz]\t|Z|\tPhase (deg)\n", '\t', true,
                                       [&](const TPunkt& p) {
                                           return std::vector<double>{p.FrekvMHz, std::hypot(p.R, p.X),
                                                                      std::atan2(p.X, p.R) * grad};
                                       }),
         "|Z|/fase-tabell", true},
        {"a byte order mark, as a spreadsheet writes it", tabell("\xEF\xBB\xBF" "Freq(MHz),R,X\n", ',', false,
                                                             [](const TPunkt& p) { return std::vector<double>{p.FrekvMHz, p.R, p.X}; }),
         "R/X-tabell", true},
        {"blanks, SWR alone", tabell("freq_mhz  vswr\n", ' ', false,
                                     [](const TPunkt& p) { return std::vector<double>{p.FrekvMHz, p.SWR}; }),
         "SWR-tabell", false},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, t.Tekst, melding)) << melding << "\n" << t.Tekst;
        ASSERT_EQ(f.AntallPunkter(), 3);
        EXPECT_EQ(f.Leseinfo.Kilde, t.Kilde);
        EXPECT_EQ(HarImpedans(f), t.Impedans);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(f.Sveip().Punkt(i).FrekvMHz, fasit.Sveip().Punkt(i).FrekvMHz, 1e-9);
            EXPECT_NEAR(f.Sveip().Punkt(i).SWR, fasit.Sveip().Punkt(i).SWR, 1e-9);
            if (t.Impedans) {
                EXPECT_NEAR(f.Sveip().Punkt(i).R, fasit.Sveip().Punkt(i).R, 1e-8);
                EXPECT_NEAR(f.Sveip().Punkt(i).X, fasit.Sveip().Punkt(i).X, 1e-8);
            }
        }
    }
}

TEST(Kilder, HverFeilformSiesMedLinjen)
{
    struct Tilfelle {
        const char* Navn;
        int Art; // 0 table, 2–4 ports, 5 Touchstone 2.0
        std::string Tekst;
        const char* Melding;
    };
    const Tilfelle tilfeller[] = {
        {"a header only", 0, "Freq;R;X\n", "linje 1 («Freq;R;X»): tabellen har bare overskriften, ingen rader"},
        {"no table", 0, "\n# bare kommentar\n", "filen har ingen tabell (ingen overskrift med kolonnenavn)"},
        {"no frequency", 0, "Foo;R;X\n1;2;3\n", "linje 1 («Foo;R;X»): fant ingen frekvenskolonne (Freq, Frequency, Frekvens)"},
        {"R without X", 0, "Freq;R;Z\n7;50;50\n", "linje 1 («Freq;R;Z»): fant ikke S11, R og X, |Z| og fase, eller SWR"},
        {"a missing column", 0, "Freq;R;X\n7,0;50;0\n7,1;50\n", "linje 3: 2 felt der overskriften har 3 (skilt med semikolon)"},
        {"mixed separators", 0, "Freq;R;X\n7,0;50;0\n7,1,50,0\n", "linje 3: 1 felt der overskriften har 3 (skilt med semikolon)"},
        {"a word for a number", 0, "Freq,SWR\n7.0,1.5\n7.1,høy\n", "linje 3: «høy» i kolonnen «SWR» er ikke et tall"},
        {"decimal comma with comma separators", 0, "Freq,SWR\n7,0,1,5\n",
         "linje 2: 4 felt der overskriften har 2 (skilt med komma)"},
        {"a separator at the end is fine, a field more is not", 0, "Freq;SWR\n7,0;1,5;\n7,1;1,5;2\n",
         "linje 3: 3 felt der overskriften har 2 (skilt med semikolon)"},
        {"SWR below 1", 0, "Freq;SWR\n7;0,9\n", "SWR 0.9 ved 7 MHz er under 1"},
        {"a one-port file named .s2p", 2, "# MHz S RI R 50\n7.0 0.5 -0.1\n",
         "linje 2: ventet 9 tall for en fil med 2 porter, fant 3 (stemmer filendelsen med antall porter?)"},
        {"a 2-port file named .s3p", 3, "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n",
         "linje 2: ventet 7 tall for en fil med 3 porter, fant 9 (stemmer filendelsen med antall porter?)"},
        {"a 3-port record cut short", 3, "# MHz S RI R 50\n7.0 0.5 -0.1 1 1 1 1\n1 1 1 1 1 1\n",
         "linje 2: posten slutter etter 13 av 19 tall"},
        {"a word in the other parameters", 2, "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 x 4 5 6\n",
         "linje 2: «x» er ikke et tall"},
        {"Y parameters", 2, "# MHz Y RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n", "Bare S-parametre støttes (filen har Y)"},
        {"count against the data", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 3\n"
                                      "[Network Data]\n7.0 0.5 -0.1\n7.1 0.1 0.05\n",
         "[Number of Frequencies] sier 3, men dataene har 2"},
        {"no version", 5, "# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n7.0 0.5 -0.1\n",
         "ikke en Touchstone 2.0-fil: [Version] 2.0 mangler"},
        {"ports beyond four", 5, "[Version] 2.0\n[Number of Ports] 8\n", "linje 2: [Number of Ports] må være fra 1 til 4"},
        {"data before its keyword", 5, "[Version] 2.0\n# MHz S RI R 50\n7.0 0.5 -0.1\n", "linje 3: data før [Network Data]"},
        {"a half matrix", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Matrix Format] Lower\n",
         "linje 4: bare [Matrix Format] Full kan leses"},
        // Nothing after the network data may go missing: not S-parameters after the noise data,
        // nor anything after [End].
        {"a noise line of four", 2, "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.1 0.05 1 2 3 4 5 6\n"
                                    "7.0 1.5 0.5 10 0.3\n7.1 1.5 0.5 10\n",
         "linje 5: ventet 5 tall (støyparametre), fant 4"},
        {"network data after [Noise Data]", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Network Data]\n"
                                              "7.0 0.5 -0.1 1 2 3 4 5 6\n[Noise Data]\n7.0 1.5 0.5 10 0.3\n"
                                              "7.1 0.1 0.05 1 2 3 4 5 6\n[End]\n",
         "linje 8: S-parametre etter [Noise Data]; nettverksdataene må stå foran dem"},
        {"data after [End]", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n7.0 0.5 -0.1\n"
                                "7.1 0.1 0.05\n[End]\n! a comment is fine\n\n7.2 0.45 0.2\n",
         "linje 10: noe etter [End]"},
        {"mixed modes without S1", 5, Innhold("blandet_modus.ts"),
         "linje 6: filen har blandede moduser ([Mixed-Mode Order]) uten port 1 alene (S1); S11 kan ikke leses av den"},
        {"mixed modes for other ports", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n"
                                           "[Mixed-Mode Order] D1,2 C1,2 S1\n[Network Data]\n",
         "linje 4: [Mixed-Mode Order] har 3 porter, filen 2"},
        {"no mode", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Mixed-Mode Order] S1 X2\n[Network Data]\n",
         "linje 4: «X2» er ingen port i [Mixed-Mode Order] (som D1,2, C1,2 eller S1)"},
        // Two points, or one, are too few for a curve; the message says how many there were.
        {"two points", 2, "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.1 0.05 1 2 3 4 5 6\n",
         "Fant bare 2 målepunkter i filen; det trengs minst 3"},
        {"one row", 0, "Freq;SWR\n7;1,5\n", "Fant bare 1 målepunkt i filen; det trengs minst 3"},
        // A frequency beyond the doubles once in MHz, named by the line it stands on.
        {"a frequency no double holds", 3, "# GHz S RI R 50\n7.0 0.5 -0.1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n"
                                           "1e306 0.5 -0.1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n",
         "linje 5: frekvensen er for stor til å regnes om til MHz"},
        {"a table's frequency", 0, "Freq (GHz);SWR\n1;1,5\n1e306;1,5\n", "linje 3: frekvensen er for stor til å regnes om til MHz"},
        // A title is passed over only where no row of numbers comes before the header.
        {"a row before the header", 0, "7,0;50;0\nFreq;R;X\n7,1;50;0\n",
         "linje 1 («7,0;50;0»): fant ingen frekvenskolonne (Freq, Frequency, Frekvens)"},
        {"a row of blanks before the header", 0, "Antenne\n7,0 50 0\nFreq;R;X\n7,1;50;0\n",
         "linje 1 («Antenne»): fant ingen frekvenskolonne (Freq, Frequency, Frekvens)"},
        // A Touchstone file in UTF-16 says so, as a one-port file does.
        {"a two-port file in UTF-16", 2, "\xFF\xFE#\0 \0M\0H\0z\0\n\0"s, "Filen er lagret som UTF-16; lagre den som vanlig tekst (ASCII eller UTF-8)"},
        {"Touchstone 2.0 in UTF-16", 5, "\0[\0V\0e\0r\0s\0i\0o\0n\0]\0 \0\x32\0.\0\x30\0\n"s,
         "Filen er lagret som UTF-16; lagre den som vanlig tekst (ASCII eller UTF-8)"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaalefil f;
        std::string melding;
        const bool ok = t.Art == 0   ? TolkTabell(f, t.Tekst, melding)
                        : t.Art == 5 ? TolkTouchstone2(f, t.Tekst, melding)
                                     : TolkNPort(f, t.Tekst, t.Art, melding);
        EXPECT_FALSE(ok);
        EXPECT_EQ(melding, t.Melding);
    }
}

// The hostile round's files, each through the reader as the window reads it: what each read says.
TEST(Kilder, VondeFilerLesesEllerAvvisesMedLinjen)
{
    struct Tilfelle {
        const char* Fil;
        const char* Melding; // empty: read
        int Punkter;         // of a file read
    };
    for (const Tilfelle& t : {
             Tilfelle{"stoy_midt_i.s2p", "linje 57: S-parametre etter støyparametrene; nettverksdataene må stå foran dem", 0},
             Tilfelle{"blandet_modus.ts", "linje 6: filen har blandede moduser ([Mixed-Mode Order]) uten port 1 alene (S1); "
                                          "S11 kan ikke leses av den", 0},
             Tilfelle{"blandet_s1_sist.ts", "", 3},
             Tilfelle{"negativ_r.csv", "", 4},
             Tilfelle{"stor_gamma.s1p", "", 3},
             Tilfelle{"unicode_tekst.txt", "", 3},
             Tilfelle{"tittel.csv", "", 3},
             Tilfelle{"to_punkter.s1p", "Fant bare 2 målepunkter i filen; det trengs minst 3", 0},
         }) {
        SCOPED_TRACE(t.Fil);
        TMaalefil f;
        std::string melding;
        EXPECT_EQ(f.LesFil(Fixtur(t.Fil), melding), *t.Melding == '\0');
        EXPECT_EQ(melding, t.Melding);
        if (t.Punkter > 0) {
            EXPECT_EQ(f.AntallPunkter(), t.Punkter);
        }
    }
}

// A table's R and X are the measurement's as written: a negative R (which no antenna has, but a
// badly calibrated analyser writes) stays, with SWR ∞ as a Touchstone file's |Γ| above 1 gets;
// R −50 Ω, where Γ has no value, too; a huge R is not rounded through a reflection near 1.
TEST(Kilder, TabellensImpedansErSomMaalt)
{
    TMaalefil f;
    std::string melding;
    ASSERT_TRUE(f.LesFil(Fixtur("negativ_r.csv"), melding)) << melding;
    struct Fasit {
        double R, X, SWR;
    };
    // SWR of 1e12 Ω against 50: (1 + |Γ|) / (1 − |Γ|) = R / 50 for a real R above 50.
    const Fasit fasit[] = {{-50.0, 0.0, TotalRefleksjon}, {-20.0, 5.0, TotalRefleksjon}, {50.0, 0.0, 1.0}, {1e12, 0.0, 2e10}};
    ASSERT_EQ(f.AntallPunkter(), 4);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(f.Sveip().Punkt(i).R, fasit[i].R) << f.Sveip().Punkt(i).FrekvMHz;
        EXPECT_EQ(f.Sveip().Punkt(i).X, fasit[i].X) << f.Sveip().Punkt(i).FrekvMHz;
        EXPECT_NEAR(f.Sveip().Punkt(i).SWR, fasit[i].SWR, 1e-6 * fasit[i].SWR) << f.Sveip().Punkt(i).FrekvMHz;
    }
    // The Touchstone reader's answer for |Γ| beyond the doubles' squares: −50 Ω, SWR ∞, alike.
    TMaalefil t;
    ASSERT_TRUE(t.LesFil(Fixtur("stor_gamma.s1p"), melding)) << melding;
    EXPECT_EQ(t.Sveip().Punkt(0).R, -50.0);
    EXPECT_EQ(t.Sveip().Punkt(0).SWR, TotalRefleksjon);
    EXPECT_EQ(t.Leseinfo.Forkastet, 0);
}

// A spreadsheet's "Unicode text" is UTF-16: little-endian with a byte order mark from Windows, but
// every order, with the mark or without, is read as the same table in UTF-8 would be; bytes that
// are no UTF-16 say so.
TEST(Kilder, TabellIUtf16LesesSomIUtf8)
{
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesFil(Fixtur("unicode_tekst.txt"), melding)) << melding;
    EXPECT_EQ(fil.Leseinfo.Kilde, "R/X-tabell");
    EXPECT_EQ(fil.Leseinfo.Tittellinjer, std::vector<std::int64_t>{1}) << "Antenne 40 m, målt 3. mai";
    ASSERT_EQ(fil.AntallPunkter(), 3);
    EXPECT_EQ(fil.Sveip().Punkt(0).R, 52.5);
    EXPECT_EQ(fil.Sveip().Punkt(0).X, -12.25);
    EXPECT_EQ(fil.Sveip().Punkt(2).X, 11.0);

    const std::u16string tekst = u"Frekvens (MHz);R (Ω);X (Ω);Merknad\r\n7,0;52,5;-12,25;🙂\r\n7,1;50;0;\r\n7,2;48,5;11;ø\r\n";
    TMaalefil fasit;
    ASSERT_TRUE(TolkTabell(fasit, "Frekvens (MHz);R (Ω);X (Ω);Merknad\n7,0;52,5;-12,25;🙂\n7,1;50;0;\n7,2;48,5;11;ø\n", melding))
        << melding;
    for (const bool lav : {true, false})
        for (const bool bom : {true, false}) {
            SCOPED_TRACE(std::string(lav ? "LE" : "BE") + (bom ? " with its mark" : ""));
            TMaalefil f;
            ASSERT_TRUE(TolkTabell(f, Utf16(tekst, lav, bom), melding)) << melding;
            EXPECT_EQ(Punktene(f), Punktene(fasit));
        }
    struct Tilfelle {
        const char* Navn;
        std::string Bytes;
        const char* Melding;
    };
    for (const Tilfelle& t : {
             Tilfelle{"a high surrogate alone", Utf16(u"Freq;SWR\n7;1,5\n", true, true).insert(8, "\x00\xD8"s),
                      "Filen er lagret som UTF-16, men byte 9 og videre er ikke gyldig UTF-16"},
             Tilfelle{"a low surrogate first", Utf16(u"Freq;SWR\n", false, true) + "\xDC\x00"s,
                      "Filen er lagret som UTF-16, men byte 21 og videre er ikke gyldig UTF-16"},
             Tilfelle{"an odd byte at the end", Utf16(u"Freq;SWR\n", true, true) + "7",
                      "Filen er lagret som UTF-16, men byte 21 og videre er ikke gyldig UTF-16"},
         }) {
        TMaalefil f;
        EXPECT_FALSE(TolkTabell(f, t.Bytes, melding)) << t.Navn;
        EXPECT_EQ(melding, t.Melding) << t.Navn;
    }
}

// A title above the header, as a spreadsheet writes one, is passed over and named in the file's
// info; comments between count for nothing. A line that could be a row is never passed over.
TEST(Kilder, TittelOverOverskriftenHoppesOver)
{
    struct Tilfelle {
        const char* Tekst;
        std::vector<std::int64_t> Titler;
    };
    for (const Tilfelle& t : {Tilfelle{"Antenne 40 m, målt 3. mai\nFreq(MHz);R;X\n7,0;50;10\n7,1;50;0\n7,2;50;-10\n", {1}},
                              Tilfelle{"Antenne\n# kommentar\nMålt i hagen; 40 m\nFreq;SWR\n7;1,5\n7,1;1,2\n7,2;1,6\n", {1, 3}},
                              Tilfelle{"! 2024-05-03\nRigExpert\nFrequency,SWR\n7.0,1.5\n7.1,1.2\n7.2,1.6\n", {2}},
                              Tilfelle{"Freq;SWR\n7;1,5\n7,1;1,2\n7,2;1,6\n", {}}}) {
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, t.Tekst, melding)) << t.Tekst << ": " << melding;
        EXPECT_EQ(f.AntallPunkter(), 3) << t.Tekst;
        EXPECT_EQ(f.Leseinfo.Tittellinjer, t.Titler) << t.Tekst;
    }
}

// SWR alone: dips, widths and the advice work; no resonance, no reactance's verdict, no feedline.
TEST(Kilder, SWRAleneHarIngenImpedans)
{
    std::string t = "Frequency (MHz);SWR\n";
    for (int i = 0; i <= 100; ++i) {
        const double f = 6.5 + 0.01 * i;
        t += std::to_string(f) + ";" + std::to_string(1.2 + 40.0 * (f - 7.05) * (f - 7.05)) + "\n";
    }
    for (char& c : t)
        if (c == '.')
            c = ',';
    TMaalefil f;
    std::string melding;
    ASSERT_TRUE(TolkTabell(f, t, melding)) << melding;
    ASSERT_FALSE(HarImpedans(f));
    const TBaandplan& hf = *HFPlan();
    const TDipp d = DippIBaand(f, hf, 2);
    ASSERT_TRUE(d.Funnet);
    EXPECT_NEAR(d.FrekvMHz, 7.05, 0.005);
    EXPECT_NEAR(d.SWR, 1.2, 0.005);
    EXPECT_TRUE(Baandbredde(f, hf, 2, 2.0).Finnes);
    EXPECT_FALSE(Resonans(f, hf, 2).Funnet);
    const TKlipprad r = Klipprad(f, hf, 2, 7.1, 20.0);
    EXPECT_TRUE(r.Finnes());
    EXPECT_EQ(r.XSier, TXSier::Ingenting);
    TMatekabel kabel;
    kabel.Modell = Modell(*FinnKabeltype("RG-213"), 10.0);
    const TKorrigert k = f.SettMatekabel(std::make_shared<TMatekabel>(kabel));
    EXPECT_FALSE(k.Ok);
    EXPECT_TRUE(k.UtenImpedans);
    EXPECT_FALSE(f.Valg.Matekabel);
}

// Real files of the Touchstone examples: a two-port matrix on a line, a four-port row by row
// with comments at the line ends; S11 as scikit-rf reads it (|S11| 0.4108… and 0.60 → SWR 2.3947
// and 4), and a Touchstone 2.0 file with its references on the line after the keyword.
TEST(Kilder, EkteFlerportfiler)
{
    struct Tilfelle {
        const char* Fil;
        std::vector<double> MHz, SWR;
    };
    for (const Tilfelle& t : {Tilfelle{"scikit-rf__scikit-rf__ts_ex_13.s2p", {1000, 2000, 10000}, {2.39474, 2.74386, 2.82912}},
                              Tilfelle{"scikit-rf__scikit-rf__ts_ex_14.s4p", {5000, 6000, 7000}, {4.0, 3.65116, 3.0}}}) {
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(f.LesFil(std::string(KURVELO_FIXTURES) + "/real/" + t.Fil, melding)) << t.Fil << ": " << melding;
        ASSERT_EQ(f.AntallPunkter(), 3) << t.Fil;
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(f.Sveip().Punkt(i).FrekvMHz, t.MHz[i]) << t.Fil;
            EXPECT_NEAR(f.Sveip().Punkt(i).SWR, t.SWR[i], 1e-5) << t.Fil;
        }
        EXPECT_TRUE(f.Stempel.Finnes) << "the file as read, for following it";
    }
    TMaalefil f;
    std::string melding;
    ASSERT_TRUE(TolkTouchstone2(f, "[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 1\n[Reference]\n75\n"
                                   "[Number of Frequencies] 3\n[Network Data]\n1 0.2 0\n2 0.2 0\n3 0.2 0\n[End]",
                                melding))
        << melding;
    EXPECT_EQ(f.Referanse(), 75.0);
}

} // namespace

TEST(Kilder, TabellerSomLesesEtterOverskriftenSierIkkeNoe)
{
    // What a table's header leaves unsaid is read as a user means it, each against a hand
    // calculation: an SWR of exactly 1 is a point (|Γ| 0), numbers too large for MHz are Hz, and
    // a phase headed "(rad)" is in radians.
    struct Tilfelle {
        const char* navn;
        const char* tekst;
        double mhz, swr, r, x;
        bool impedans;
    };
    // 50 Ω ∠ 0,5 rad: R = 50·cos 0,5 = 43,879128…, X = 50·sin 0,5 = 23,971276…
    const Tilfelle tilfeller[] = {
        {"SWR 1,00", "Freq(MHz);SWR\n7,0;1,00\n7,1;1,5\n7,2;2\n", 7.0, 1.0, 50.0, 0.0, false},
        {"Hz without a unit", "Freq;R;X\n7000000;40;-20\n7100000;50;0\n7200000;60;20\n", 7.0,
         SWRFraImpedans(40.0, -20.0, 50.0), 40.0, -20.0, true},
        {"phase in radians", "Freq(MHz);|Z|;Phase (rad)\n7.0;50;0.5\n7.1;50;0\n7.2;50;-0.5\n", 7.0,
         SWRFraImpedans(50.0 * std::cos(0.5), 50.0 * std::sin(0.5), 50.0), 43.87912809451864, 23.971276930210152, true},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.navn);
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, t.tekst, melding)) << melding;
        ASSERT_EQ(f.AntallPunkter(), 3);
        EXPECT_NEAR(f.Sveip().Punkt(0).FrekvMHz, t.mhz, 1e-12);
        EXPECT_NEAR(f.Sveip().Punkt(0).SWR, t.swr, 1e-12);
        EXPECT_EQ(HarImpedans(f), t.impedans);
        if (t.impedans) {
            EXPECT_NEAR(f.Sveip().Punkt(0).R, t.r, 1e-9);
            EXPECT_NEAR(f.Sveip().Punkt(0).X, t.x, 1e-9);
        }
    }
}

namespace {

// One frame of numbers a Touchstone file may hold, in the words a program might write it.
std::string Ordet(double v, int stil)
{
    char b[48];
    std::snprintf(b, sizeof b, stil % 4 == 0 ? "%.9e" : stil % 4 == 1 ? "%.6g" : stil % 4 == 2 ? "%.12f" : "%+.5f", v);
    return b;
}

double Brok(double x) { return x - std::floor(x); }

// S11 of every Touchstone shape, read from a file larger than a block (so records lie across the
// edges of blocks), is the .s1p's of the same words to the last bit in each format: every point,
// the reference, the unit, the format and the date in a comment.
TEST(Kilder, FlerportfilerGirEnportfilensPunkterOverBlokkgrenser)
{
    MidlertidigMappe mappe;
    constexpr int N = 30000;
    for (const std::string format : {"MA", "DB", "RI"}) {
        SCOPED_TRACE(format);
        const std::string topp = "! 2024-05-01 12:30\n", opsjon = "# kHz S " + format + " R 75\n";
        std::string s1p = topp + opsjon, s2p = s1p, s3p = s1p;
        std::string ts1 = topp + "[Version] 2.0\n" + opsjon + "[Number of Ports] 1\n[Network Data]\n";
        std::string ts2 = topp + "[Version] 2.0\n" + opsjon + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                          "[Number of Frequencies] " + std::to_string(N) + "\n[Network Data]\n";
        for (int i = 0; i < N; ++i) {
            // |Γ| above 1 too (SWR ∞), and a dB figure above 0.
            const double u = Brok(i * 0.618034), w = Brok(i * 0.377);
            const double a = format == "MA" ? 0.05 + 1.1 * u : format == "DB" ? -40.0 + 45.0 * u : -1.05 + 2.1 * u;
            const double b = format == "RI" ? -1.05 + 2.1 * w : -180.0 + 360.0 * w;
            const std::string s11 = Ordet(1000.0 + i * 0.37, i) + " " + Ordet(a, i + 1) + " " + Ordet(b, i + 2);
            const std::string resten = std::string(" ").append(Ordet(w, i)).append(" ").append(Ordet(-u, i + 3));
            s1p += s11 + "\n";
            s2p += s11 + resten + resten + resten + "\n";
            const std::string rad = Ordet(u, i) + " " + Ordet(w, i + 1) + resten + resten + "\n";
            s3p += s11 + resten + resten + "\n " + rad + rad;
            ts1 += i % 5 == 0 ? s11.substr(0, s11.rfind(' ')) + "\n" + s11.substr(s11.rfind(' ') + 1) + "\n" : s11 + "\n";
            ts2 += s11 + resten + resten + resten + "\n";
        }
        ts1 += "[End]\n";
        TMaalefil fasit;
        std::string melding;
        ASSERT_TRUE(fasit.LesFil(mappe.Skriv("a.s1p", s1p), melding)) << melding;
        ASSERT_EQ(fasit.AntallPunkter(), N);
        struct Tilfelle {
            const char* Navn;
            const std::string& Tekst;
        };
        for (const Tilfelle& t : {Tilfelle{"a.s2p", s2p}, {"a.s3p", s3p}, {"a.ts", ts1}, {"b.ts", ts2}, {"ts2.s2p", ts2}}) {
            SCOPED_TRACE(t.Navn);
            ASSERT_GT(t.Tekst.size(), std::size_t{1} << 20) << "more than a block";
            TMaalefil f;
            ASSERT_TRUE(f.LesFil(mappe.Skriv(t.Navn, t.Tekst), melding)) << melding;
            ASSERT_TRUE(f.Maalt);
            EXPECT_EQ(f.Maalt->Form(), fasit.Maalt->Form());
            EXPECT_EQ(f.Maalt->Referanse(), 75.0);
            ASSERT_EQ(f.Maalt->Antall(), fasit.Maalt->Antall());
            EXPECT_TRUE(std::equal(f.Maalt->Punkter().begin(), f.Maalt->Punkter().end(), fasit.Maalt->Punkter().begin()));
            EXPECT_EQ(f.Leseinfo.Enhet, "kHz");
            EXPECT_EQ(f.Leseinfo.Format, format);
            EXPECT_EQ(f.Leseinfo.Referanse, 75.0);
            EXPECT_EQ(f.Leseinfo.Forkastet, 0);
            EXPECT_EQ(f.Kommentartid, fasit.Kommentartid);
            ASSERT_TRUE(f.Kommentartid);
        }
    }
}

// Which of two faults a file says: the shape's own (a word, a count, a keyword) wherever it
// stands comes before what the one-port reader finds in the points (a frequency no double holds,
// parameters that are no S-parameters), a record cut short before the noise data's faults, and the
// count of frequencies before the points. Lines are counted at LF alone, as they always were in
// these shapes: a CR before it (CR CR LF) or alone in a line is no line end of its own.
TEST(Kilder, FeilenSomSiesErDenFilenAlltidHarSagt)
{
    struct Tilfelle {
        const char* Navn;
        int Art; // 0 table, 2–4 ports, 5 Touchstone 2.0
        std::string Tekst;
        const char* Melding;
    };
    const Tilfelle tilfeller[] = {
        {"a word after a frequency too large", 2,
         "# GHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n1e306 0.5 -0.1 1 2 3 4 5 6\n7.2 0.5 x 1 2 3 4 5 6\n",
         "linje 4: «x» er ikke et tall"},
        {"a count after Y parameters", 2, "# MHz Y RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.5 -0.1 1 2 3\n",
         "linje 3: ventet 9 tall for en fil med 2 porter, fant 6 (stemmer filendelsen med antall porter?)"},
        {"a record cut short after a frequency too large", 3,
         "# GHz S RI R 50\n1e306 0.5 -0.1 1 1 1 1\n1 1 1 1 1 1\n1 1 1 1 1 1\n7 0.5 -0.1 1 1 1 1\n",
         "linje 5: posten slutter etter 7 av 19 tall"},
        {"a frequency too large after comments and an empty line", 2,
         "! x\n# GHz S RI R 50\n\n7 0.5 0 1 1 1 1 1 1\n1e306 0.5 0 1 1 1 1 1 1\n",
         "linje 5: frekvensen er for stor til å regnes om til MHz"},
        {"data after [End] after a word", 5,
         "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n7.0 0.5 x\n[End]\n7.1\n",
         "linje 7: noe etter [End]"},
        {"the count of frequencies before a frequency too large", 5,
         "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 4\n[Network Data]\n"
         "7 0.5 0\n1e306 0.5 0\n7.2 0.5 0\n",
         "[Number of Frequencies] sier 4, men dataene har 3"},
        {"a record cut short before the noise data's fault", 5,
         "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 2\n[Network Data]\n7.0 0.5 -0.1 1 2 3 4\n5 6\n"
         "7.1 0.1 0.05 1 2 3\n[Noise Data]\n7.0 1.5 0.5 10\n",
         "linje 7: posten slutter etter 6 av 9 tall"},
        {"[Reference] on a later line", 5,
         "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Reference]\n! c\n\n-5\n[Network Data]\n",
         "linje 7: [Reference] må være en motstand over null (ohm)"},
        {"[Reference] without one", 5, "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Reference]\n\n[Network Data]\n",
         "linje 4: [Reference] må være en motstand over null (ohm)"},
        {"a row's fields after a frequency too large", 0, "Freq (GHz);SWR\n1;1,5\n1e306;1,5\n2;1,5;3\n",
         "linje 4: 3 felt der overskriften har 2 (skilt med semikolon)"},
        {"a word after an SWR below 1", 0, "Freq;SWR\n7;0,9\n7,1;x\n", "linje 3: «x» i kolonnen «SWR» er ikke et tall"},
        {"no UTF-16 before a header without a frequency", 0, Utf16(u"Foo;R\n7;1\n", true, true) + "\x00\xD8"s,
         "Filen er lagret som UTF-16, men byte 23 og videre er ikke gyldig UTF-16"},
        {"CR CR LF in a two-port file", 2, "# MHz S RI R 50\r\r\n7.0 0.5 -0.1 1 2 3 4 5 6\r\r\n7.1 0.1 x 1 2 3 4 5 6\r\r\n",
         "linje 3: «x» er ikke et tall"},
        {"CR CR LF in Touchstone 2.0", 5, "[Version] 2.0\r\r\n# MHz S RI R 50\r\r\n[Number of Ports] 8\r\r\n",
         "linje 3: [Number of Ports] må være fra 1 til 4"},
        {"a CR alone in a table's row", 0, "Freq;R;X\r\n7,0;50;0\r7,1;50;0\r\n7,2;50;0\r\n",
         "linje 2: 5 felt der overskriften har 3 (skilt med semikolon)"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaalefil f;
        std::string melding;
        const bool ok = t.Art == 0   ? TolkTabell(f, t.Tekst, melding)
                        : t.Art == 5 ? TolkTouchstone2(f, t.Tekst, melding)
                                     : TolkNPort(f, t.Tekst, t.Art, melding);
        EXPECT_FALSE(ok);
        EXPECT_EQ(melding, t.Melding);
    }
}

// A table's name on a one-port Touchstone file: read as the one-port file it is, in UTF-16 too.
TEST(Kilder, TouchstoneMedTabellnavnLesesSomEnportfil)
{
    MidlertidigMappe mappe;
    const TMaalefil fasit = Enport(S1P);
    const std::u16string tekst = u"! 2024-05-01 12:30\n# MHz S RI R 50\n7.0 0.5 -0.1\n7.1 0.1 0.05\n7.2 0.45 0.2\n";
    for (const std::string& innhold : {std::string(S1P), Utf16(tekst, true, true), Utf16(tekst, false, false)}) {
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(f.LesFil(mappe.Skriv("maaling.txt", innhold), melding)) << melding;
        EXPECT_EQ(Punktene(f), Punktene(fasit));
        EXPECT_EQ(f.Kommentartid, fasit.Kommentartid);
        EXPECT_EQ(f.Leseinfo.Kilde, "");
        EXPECT_EQ(f.Leseinfo.Format, "RI");
    }
}

// The other shapes are read through the read's control as a one-port file is: a read called off
// before it begins reads nothing, and each of a read's two passes counts its bytes.
TEST(Kilder, AndreFormerLesesMedStyringen)
{
    MidlertidigMappe mappe;
    const std::string s2p = "# MHz S RI R 50\n7.0 0.5 -0.1 1 2 3 4 5 6\n7.1 0.1 0.05 1 2 3 4 5 6\n7.2 0.45 0.2 1 2 3 4 5 6\n";
    const std::string tabell = "Freq;SWR\n7;1,5\n7,1;1,2\n7,2;1,6\n";
    for (const auto& [navn, innhold] : {std::pair{"a.s2p", s2p}, {"a.csv", tabell}}) {
        SCOPED_TRACE(navn);
        const std::string sti = mappe.Skriv(navn, innhold);
        TLesestyring styring;
        styring.Avbryt = true;
        TMaalefil f;
        std::string melding;
        EXPECT_FALSE(f.LesFil(sti, melding, &styring));
        EXPECT_EQ(styring.Lest.load(), 0);
        styring.Avbryt = false;
        ASSERT_TRUE(f.LesFil(sti, melding, &styring)) << melding;
        EXPECT_EQ(styring.Lest.load(), static_cast<std::int64_t>(2 * innhold.size()));
    }
}

} // namespace

namespace {

// A big file of another shape: n lines of its data after its header, a line put in before line
// `ved` of them (none when empty), and what ends it.
std::string StorFil(const std::string& form, int n, const std::string& inn = "", int ved = -1, const std::string& slutt = "")
{
    // The same lines again for the next case: made once.
    struct TLaget {
        std::string Tekst;
        std::vector<std::size_t> Sted; // where each record begins
    };
    static std::map<std::pair<std::string, int>, TLaget> laget;
    TLaget& l = laget[{form, n}];
    if (l.Sted.empty()) {
        l.Tekst = form == "csv"   ? "! 2024-05-01 12:00\nFreq (GHz);R;X\n"
                  : form == "swr" ? "Freq;SWR\n"
                  : form == "s2p" ? "! 2024-05-01 12:00\n# GHz S RI R 50\n"
                  : form == "s2p uten opsjon" ? "! 2024-05-01 12:00\n"
                                              : "! 2024-05-01 12:00\n[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] " +
                                          std::string(form == "ts2" ? "2" : "1") + "\n[Network Data]\n";
        char linje[160];
        for (int i = 0; i <= n; ++i) {
            l.Sted.push_back(l.Tekst.size());
            if (i == n)
                break;
            const double f = 1.0 + i * 1e-5, a = 0.5 * std::sin(i * 1e-3), b = 0.4 * std::cos(i * 7e-4);
            if (form == "csv")
                std::snprintf(linje, sizeof linje, "%.6f;%.4f;%.4f\n", f, 50.0 + 40.0 * a, 30.0 * b);
            else if (form == "swr")
                std::snprintf(linje, sizeof linje, "%.6f;%.4f\n", f, 1.5 + a);
            else if (form == "ts1")
                std::snprintf(linje, sizeof linje, "%.6f %.9f %.9f\n", f, a, b);
            else if (form == "ts1 over linjer")
                std::snprintf(linje, sizeof linje, "%.6f %.9f\n%.9f\n", f, a, b);
            else
                std::snprintf(linje, sizeof linje, "%.6f %.9f %.9f 0.1 0.2 0.3 0.4 0.5 0.6\n", f, a, b);
            l.Tekst += linje;
        }
    }
    std::string t = l.Tekst;
    if (ved >= 0)
        t.insert(l.Sted[static_cast<std::size_t>(ved)], inn);
    return t + slutt;
}

// A big file of every other shape read in two halves at once gives what a read in one go gives
// (the same text read from memory): the same points, notes and message naming its line, whichever
// half a fault is in, and where the second half cannot know how to begin (an option line only
// after data, noise data or a record across the middle, a header that changes after the data,
// a first half of comments), read on in one go.
TEST(Kilder, StoreFilerLesesIToHalvdelerSomIEttStrekk)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core: a file is read in one go";
    MidlertidigMappe mappe;
    constexpr int N = 160000;
    const std::string stoy = [] {
        std::string s;
        for (int i = 0; i < 3 * N / 4; ++i)
            s += "1.000000 1.500000000 0.500000000 10.000000 0.300000000\n";
        return s;
    }();
    struct Tilfelle {
        const char* Navn;
        const char* Fil; // its name says what it is
        std::string Tekst;
        const char* Melding = nullptr; // by hand, where it says which line
    };
    const Tilfelle tilfeller[] = {
        {"a two-port file", "a.s2p", StorFil("s2p", N)},
        {"a word in the first half", "a.s2p", StorFil("s2p", N, "7.0 0.5 x 1 2 3 4 5 6\n", N / 4)},
        {"a word in the second half", "a.s2p", StorFil("s2p", N, "7.0 0.5 x 1 2 3 4 5 6\n", 3 * N / 4),
         "linje 120003: «x» er ikke et tall"},
        {"a frequency too large in the second half", "a.s2p", StorFil("s2p", N, "1e306 0.5 0 1 2 3 4 5 6\n", 3 * N / 4),
         "linje 120003: frekvensen er for stor til å regnes om til MHz"},
        {"a frequency too large in the first half, a word in the second", "a.s2p",
         StorFil("s2p", N, "1e306 0.5 0 1 2 3 4 5 6\n", N / 4, "7.0 0.5 x 1 2 3 4 5 6\n"),
         "linje 160004: «x» er ikke et tall"},
        {"the option line only in the second half", "a.s2p", StorFil("s2p uten opsjon", N, "# kHz S MA R 75\n", 3 * N / 4)},
        {"noise data across the middle", "a.s2p", StorFil("s2p", N / 4, "", -1, stoy)},
        {"S-parameters after noise data in the second half", "a.s2p",
         StorFil("s2p", N / 4, "", -1, stoy + "7.0 0.5 -0.1 1 2 3 4 5 6\n")},
        {"a first half of comments", "a.s2p",
         std::string(5u << 20, '!').insert(0, "# MHz S RI R 50\n") + "\n! 2025-06-01 10:00\n" + StorFil("s2p uten opsjon", N)},
        {"Touchstone 2.0, one port", "a.ts", StorFil("ts1", 2 * N, "", -1, "[End]\n")},
        {"Touchstone 2.0, two ports", "a.ts", StorFil("ts2", N, "", -1, "[End]\n")},
        {"Touchstone 2.0, records across lines", "a.ts", StorFil("ts1 over linjer", 2 * N, "", -1, "[End]\n")},
        {"Touchstone 2.0, a word in the second half", "a.ts", StorFil("ts1", 2 * N, "7.0 x 0\n", 3 * N / 2, "[End]\n")},
        {"Touchstone 2.0, [Reference] after the data begin", "a.ts",
         StorFil("ts1", 2 * N, "[Reference] 75\n", 3 * N / 2, "[End]\n")},
        {"Touchstone 2.0, a word, then data after [End]", "a.ts",
         StorFil("ts1", 2 * N, "7.0 x 0\n", N / 2, "[End]\n7.1 0 0\n"), "linje 320008: noe etter [End]"},
        {"Touchstone 2.0, noise data across the middle", "a.ts",
         StorFil("ts2", N / 4, "", -1, "[Noise Data]\n" + stoy + "[End]\n")},
        {"Touchstone 2.0, a wrong count", "a.ts",
         StorFil("ts1", 2 * N, "", -1, "[End]\n").insert(StorFil("ts1", 0).size() - 15, "[Number of Frequencies] 7\n")},
        {"a table", "a.csv", StorFil("csv", 3 * N)},
        {"a table's row cut short in the second half", "a.csv", StorFil("csv", 3 * N, "7,1;50\n", 9 * N / 4)},
        {"a table's frequency too large in the second half", "a.csv", StorFil("csv", 3 * N, "1e306;50;0\n", 9 * N / 4),
         "linje 360003: frekvensen er for stor til å regnes om til MHz"},
        {"an SWR below 1 in the second half", "a.csv", StorFil("swr", 4 * N, "7,5;0,9\n", 3 * N)},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        ASSERT_GT(t.Tekst.size(), std::size_t{8} << 20);
        int porter = 1;
        const TKildeart art = Kildeart(t.Fil, porter);
        TMaalefil delt, hel;
        std::string mDelt, mHel;
        TLesestyring styring;
        const bool okDelt = delt.LesFil(mappe.Skriv(t.Fil, t.Tekst), mDelt, &styring);
        const bool okHel = art == TKildeart::Tabell       ? TolkTabell(hel, t.Tekst, mHel)
                           : art == TKildeart::Touchstone2 ? TolkTouchstone2(hel, t.Tekst, mHel)
                                                           : TolkNPort(hel, t.Tekst, porter, mHel);
        EXPECT_GT(styring.Delingspunkt, 0u) << "not read in two halves";
        EXPECT_EQ(okDelt, okHel);
        EXPECT_EQ(mDelt, mHel);
        if (t.Melding) {
            EXPECT_EQ(mDelt, t.Melding);
        }
        if (!okHel)
            continue;
        ASSERT_TRUE(delt.Maalt && hel.Maalt);
        EXPECT_EQ(delt.Maalt->Form(), hel.Maalt->Form());
        EXPECT_EQ(delt.Maalt->Referanse(), hel.Maalt->Referanse());
        ASSERT_EQ(delt.Maalt->Antall(), hel.Maalt->Antall());
        EXPECT_TRUE(std::equal(delt.Maalt->Punkter().begin(), delt.Maalt->Punkter().end(), hel.Maalt->Punkter().begin()));
        EXPECT_EQ(delt.Leseinfo.Enhet, hel.Leseinfo.Enhet);
        EXPECT_EQ(delt.Leseinfo.Format, hel.Leseinfo.Format);
        EXPECT_EQ(delt.Leseinfo.Referanse, hel.Leseinfo.Referanse);
        EXPECT_EQ(delt.Leseinfo.Kilde, hel.Leseinfo.Kilde);
        EXPECT_EQ(delt.Kommentartid, hel.Kommentartid);
    }
}

} // namespace

namespace {

TEST(Kilder, ZOgYIAndreFormer)
{
    // Touchstone 2.0 holds Z in ohm, not normalised: 50 Ω against 50 Ω is Γ 0, 100 Ω is Γ 1/3.
    TMaalefil ts;
    std::string m;
    ASSERT_TRUE(TolkTouchstone2(ts,
                                "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 1\n[Network Data]\n"
                                "1 50 0\n2 100 0\n3 25 0\n[End]\n",
                                m))
        << m;
    EXPECT_NEAR(ts.Sveip().Gamma(0).Re, 0.0, 1e-15);
    EXPECT_NEAR(ts.Sveip().Gamma(1).Re, 1.0 / 3.0, 1e-15);
    EXPECT_NEAR(ts.Sveip().R(2), 25.0, 1e-12);
    // Z11 of more ports is no S11: refused.
    for (const char* t : {"# MHz Z RI R 50\n7 1 0 0 0 0 0 1 0\n", "# MHz Y RI R 50\n7 1 0 0 0 0 0 1 0\n"}) {
        TMaalefil f;
        EXPECT_FALSE(TolkNPort(f, t, 2, m));
        EXPECT_EQ(m, std::string("Bare S-parametre støttes (filen har ") + t[6] + ")");
    }
    TMaalefil f;
    EXPECT_FALSE(TolkTouchstone2(f,
                                 "[Version] 2.0\n# MHz Z RI R 50\n[Number of Ports] 2\n[Network Data]\n"
                                 "1 50 0 0 0 0 0 50 0\n",
                                 m));
    EXPECT_EQ(m, "Bare S-parametre støttes (filen har Z)");
}

} // namespace

namespace {

TEST(Kilder, S11TabellerIHverSinForm)
{
    // Γ written as analysers write it; the answers by hand: |Γ| 0.1 at 90° is 0.1j (SWR 1.1/0.9),
    // 0.5 at π rad is −0.5 (16.667 Ω), Γ 0.2 is 75 Ω (SWR 1.5).
    struct Tilfelle {
        const char* Navn;
        const char* Tekst;
        double GRe, GIm, SWR, MHz;
    };
    const Tilfelle tilfeller[] = {
        {"NanoVNA-QT", "Freq (MHz),re(S11),im(S11),re(Z),im(Z)\n7.0,0.20000,0.00000,75.000,0.000\n"
                       "7.1,0.2,0,75,0\n7.2,0.2,0,75,0\n",
         0.2, 0.0, 1.5, 7.0},
        {"dB and degrees, Hz, semicolons and decimal commas",
         "Frequency (Hz);S11 dB;S11 Phase (deg)\n7000000;-20;90\n7100000;-20;90\n7200000;-20,0;90,0\n", 0.0, 0.1,
         1.1 / 0.9, 7.0},
        {"|S11| and radians, tabs", "Freq [MHz]\t|S11|\targ(S11) [rad]\n7\t0.5\t3.141592653589793\n8\t0.5\t3.141592653589793\n9\t0.5\t3.141592653589793\n",
         -0.5, 0.0, 3.0, 7.0},
        {"Norwegian, with SWR", "Frekvens (MHz);Re(S11);Im(S11);SWR\n7,1;0,5;0;3\n7,2;0,5;0;3,00\n7,3;0,5;0;3\n", 0.5,
         0.0, 3.0, 7.1},
        {"German", "Frequenz [MHz];Realteil S11;Imaginärteil S11\n7;0,2;0\n8;0,2;0\n9;0,2;0\n", 0.2, 0.0, 1.5, 7.0},
        {"French", "Fréquence (MHz);S11 réel;S11 imaginaire\n7;0,2;0\n8;0,2;0\n9;0,2;0\n", 0.2, 0.0, 1.5, 7.0},
        {"magnitude in dB and return loss", "Freq,S11 Mag (dB),S11 Angle,Return Loss (dB)\n7,-20,0,20.0\n8,-20,0,20\n9,-20,0,20\n",
         0.1, 0.0, 1.1 / 0.9, 7.0},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, t.Tekst, melding)) << melding;
        ASSERT_EQ(f.AntallPunkter(), 3);
        EXPECT_EQ(f.Leseinfo.Kilde, "S11-tabell");
        EXPECT_NEAR(f.Sveip().Gamma(0).Re, t.GRe, 1e-12);
        EXPECT_NEAR(f.Sveip().Gamma(0).Im, t.GIm, 1e-12);
        EXPECT_NEAR(f.Sveip().SWR(0), t.SWR, 1e-12);
        EXPECT_NEAR(f.ForsteMHz(), t.MHz, 1e-12);
    }
    // Return loss alone is |Γ| alone: 20 dB is |Γ| 0.1 (SWR 1.1/0.9), −9.54 dB (as |S11| in dB) is
    // 1/3 (SWR 2), 0 dB total reflection.
    {
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, "Freq (MHz);Return Loss (dB)\n7;20\n8;-9.5424250943932485\n9;0\n", melding))
            << melding;
        EXPECT_EQ(f.Leseinfo.Kilde, "returtap-tabell");
        EXPECT_FALSE(HarImpedans(f));
        EXPECT_NEAR(f.Sveip().SWR(0), 1.1 / 0.9, 1e-12);
        EXPECT_NEAR(f.Sveip().SWR(1), 2.0, 1e-12);
        EXPECT_EQ(f.Sveip().SWR(2), TotalRefleksjon);
    }
    // Γ 0.2 is 75 Ω; the third row's 74 Ω (a table against another reference) disagrees by more
    // than the rounding of five decimals of Γ and three of Z, and is named; so is an SWR or a
    // return loss that says another |Γ|. A number is taken as rounded to its last digit: within
    // that, a column agrees (Z of 75.3 Ω for Γ 0.2 written with one decimal).
    const struct {
        const char* Tekst;
        const char* Melding;
    } uenige[] = {
        {"Freq (MHz),re(S11),im(S11),re(Z),im(Z)\n7.0,0.20000,0.00000,75.000,0.000\n"
         "7.1,0.20000,0.00000,74.000,0.000\n",
         "linje 3: Z i kolonnene «re(Z)» og «im(Z)» (74 + j0 Ω) stemmer ikke med S11 (75 + j0 Ω mot 50 Ω)"},
        {"Frekvens (MHz);Re(S11);Im(S11);SWR\n7,1;0,50000;0,00000;3,000\n7,2;0,50000;0,00000;2,900\n",
         "linje 3: SWR i kolonnen «SWR» (2.9) stemmer ikke med S11 (SWR 3)"},
        {"Freq,S11 Real,S11 Imag,Return Loss (dB)\n7,0.10000,0.00000,20.00\n8,0.10000,0.00000,19.50\n",
         "linje 3: returtapet i kolonnen «Return Loss (dB)» (19.5 dB) stemmer ikke med S11 (20 dB)"},
        {"Freq (MHz),re(S11),im(S11),re(Z),im(Z)\n7.0,0.2,0.0,75.3,0.0\n7.1,0.2,0.0,75.3,0.0\n7.2,0.2,0.0,75.3,0.0\n"
         "7.3,0.20000,0.00000,75.300,0.000\n",
         "linje 5: Z i kolonnene «re(Z)» og «im(Z)» (75.3 + j0 Ω) stemmer ikke med S11 (75 + j0 Ω mot 50 Ω)"},
        {"Freq (MHz),re(S11),im(S11),re(Z),im(Z)\n7.0,0.2,0,75,x\n",
         "linje 2: «x» i kolonnen «im(Z)» er ikke et tall"},
        // No number for Z where Γ is 1 is nothing to check; the other rows are.
        {"Freq (MHz),re(S11),im(S11),re(Z),im(Z)\n7.0,1.00000,0.00000,inf,nan\n7.1,0.20000,0.00000,75.000,0.000\n"
         "7.2,0.20000,0.00000,76.000,0.000\n",
         "linje 4: Z i kolonnene «re(Z)» og «im(Z)» (76 + j0 Ω) stemmer ikke med S11 (75 + j0 Ω mot 50 Ω)"},
    };
    for (const auto& u : uenige) {
        SCOPED_TRACE(u.Tekst);
        TMaalefil f;
        std::string melding;
        EXPECT_FALSE(TolkTabell(f, u.Tekst, melding));
        EXPECT_EQ(melding, u.Melding);
    }
}

TEST(Kilder, AntScope2sFormer)
{
    // Its CSV: a header behind "#" with semicolons, rows with commas, CR LF; its .nwl: a quoted
    // header between slashes and rows of blanks. R and X as written.
    const char* csv = "#Frequency(MHz);R;X\r\n14.000000,48.50,-3.20\r\n14.100000,50.00,0.00\r\n14.200000,52.25,4.75\r\n";
    const char* utenFirkant = "Frequency(MHz);R;X\r\n14.000000,48.50,-3.20\r\n14.100000,50.00,0.00\r\n14.200000,52.25,4.75\r\n";
    const char* nwl = "/\"Freq(MHz)\" \"Rs\" \"Xs\"/\n14.000000 48.50 -3.20\n14.100000 50.00 0.00\n14.200000 52.25 4.75\n";
    // A commented copy of the header above the header itself: the header counts.
    const char* toHoder = "# Freq R X\nFreq(MHz),R,X\n14.000000,48.50,-3.20\n14.100000,50.00,0.00\n14.200000,52.25,4.75\n";
    for (const char* t : {csv, utenFirkant, nwl, toHoder}) {
        SCOPED_TRACE(t);
        TMaalefil f;
        std::string melding;
        ASSERT_TRUE(TolkTabell(f, t, melding)) << melding;
        ASSERT_EQ(f.AntallPunkter(), 3);
        EXPECT_EQ(f.Leseinfo.Kilde, "R/X-tabell");
        EXPECT_EQ(f.Sveip().Punkt(0).FrekvMHz, 14.0);
        EXPECT_EQ(f.Sveip().Punkt(0).R, 48.5);
        EXPECT_EQ(f.Sveip().Punkt(0).X, -3.2);
        EXPECT_EQ(f.Sveip().Punkt(2).R, 52.25);
        EXPECT_EQ(f.Sveip().SWR(1), 1.0);
    }
}

TEST(Kilder, InnholdetAvgjorNaarNavnetIkkeGjor)
{
    // A name of no shape is read as what its content is, or refused with the reason, never read
    // as Touchstone with defaults (MHz values as GHz).
    struct Tilfelle {
        const char* Navn;
        std::string Tekst;
        int Punkter; // 0: refused with Melding
        std::string Melding; // or the source it was read as
        double ForsteMHz;
    };
    const Tilfelle tilfeller[] = {
        {"a.dat", "! x\n# MHz S RI R 50\n1 0 0\n2 0 0\n3 0 0\n", 3, "", 1.0},
        {"uten", "# MHz S RI R 50\n1 0 0 1 0 1 0 0 0\n2 0 0 1 0 1 0 0 0\n3 0 0 1 0 1 0 0 0\n", 3, "S11 fra 2-port-fil",
         1.0},
        {"a.nwl", "/\"Freq(MHz)\" \"Rs\" \"Xs\"/\n14.0 50 0\n14.1 55 5\n14.2 60 10\n", 3, "R/X-tabell", 14.0},
        {"a.dat", "#Frequency(MHz);R;X\r\n14.0,50,0\r\n14.1,55,5\r\n14.2,60,10\r\n", 3, "R/X-tabell", 14.0},
        {"a.dat", "Målt 3. januar\nFreq (MHz),re(S11),im(S11)\n7,0,0\n8,0,0\n9,0,0\n", 3, "S11-tabell", 7.0},
        {"a.x", "[Version] 2.0\n# MHz S RI R 50\n[Number of Ports] 1\n[Network Data]\n1 0 0\n2 0 0\n3 0 0\n[End]\n", 3,
         "Touchstone 2.0", 1.0},
        {"a.dat", "1 0 0\n2 0 0\n3 0 0\n", 0,
         "kjenner ikke igjen formen: linje 1 («1 0 0») er tall uten en opsjonslinje («# MHz S MA R 50») eller en "
         "tabelloverskrift foran seg",
         0},
        {"a.dat", "\n! kommentar\nHei\nhallo\n", 0,
         "kjenner ikke igjen formen: linje 3 («Hei») er verken en Touchstone-opsjonslinje («# MHz S MA R 50») eller "
         "overskriften til en tabell",
         0},
        {"a.dat", "", 0, "kjenner ikke igjen formen: filen har verken en Touchstone-opsjonslinje eller en tabell med "
                         "overskrift",
         0},
    };
    MidlertidigMappe m;
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Tekst);
        const std::string sti = m.Skriv(t.Navn, t.Tekst);
        TMaalefil f;
        std::string melding;
        const bool ok = f.LesFil(sti, melding);
        ASSERT_EQ(ok, t.Punkter > 0) << melding;
        if (!ok) {
            EXPECT_EQ(melding, t.Melding);
            EXPECT_EQ(f.AntallPunkter(), 0);
            continue;
        }
        EXPECT_EQ(f.AntallPunkter(), t.Punkter);
        EXPECT_EQ(f.Leseinfo.Kilde, t.Melding);
        EXPECT_EQ(f.ForsteMHz(), t.ForsteMHz);
    }
    TMaalefil borte;
    std::string melding;
    EXPECT_FALSE(borte.LesFil(m.Sti("borte.dat").string(), melding));
    EXPECT_FALSE(melding.empty());
}

} // namespace

namespace {

TEST(Kilder, EkteAnalysatortabeller)
{
    // NanoVNA-QT's exports of an EFHW transformer (see the shared folder's SOURCES.md), read from
    // there. The answers by hand from the rows (Python): SWR = (1 + |Γ|)/(1 − |Γ|); the lowest
    // over the rows whose |Γ| is below 1 (a row above 1 is total reflection).
    const std::filesystem::path mappe = std::filesystem::path(KURVELO_DELTE_DATA) / "tables";
    if (std::string_view(KURVELO_DELTE_DATA).empty() || !std::filesystem::is_directory(mappe))
        GTEST_SKIP() << "the shared data folder is not here";
    struct Tilfelle {
        const char* Fil;
        double GRe, GIm, SWR0;  // the first row, 0.05 MHz
        double SWR15;           // the row of 15 MHz
        double LavMHz, LavSWR;  // the lowest SWR
    };
    const std::string f = "LieBtrau__zombocalypse-emcomms__";
    const Tilfelle tilfeller[] = {
        {"4p_28s_on_2x_5943001301__prim_secondary_open.csv", -0.97133, 0.17975, 163.22872113107576,
         14.222232879634152, 3.3, 10.99194751553046},
        {"4p_28s_on_2x_5943001301__prim_secondary_short_circuit.csv", -0.99974, 0.00815, 8818.094001408028,
         84.31633817767423, 29.4, 60.81484739010254},
        {"6p_42s_on_material43_5943001301__secondary_close_0.3mm.csv", -0.99533, 0.01565, 438.8531810738749,
         53.362559489772934, 25.55, 37.903890322984864},
        {"6p_42s_on_material43_5943001301__secondary_open_0.3mm.csv", -0.97189, 0.19046, 206.81992922523244,
         2.349254369573713, 14.85, 2.3405794132869286},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Fil);
        const std::filesystem::path sti = mappe / (f + t.Fil);
        if (!std::filesystem::exists(sti)) {
            ADD_FAILURE() << "missing from the shared folder";
            continue;
        }
        TMaalefil fil;
        std::string melding;
        ASSERT_TRUE(fil.LesFil(sti.string(), melding)) << melding;
        EXPECT_EQ(fil.Leseinfo.Kilde, "S11-tabell");
        ASSERT_EQ(fil.AntallPunkter(), 600);
        EXPECT_EQ(fil.ForsteMHz(), 0.05);
        EXPECT_EQ(fil.SisteMHz(), 30.0);
        EXPECT_EQ(fil.Sveip().Gamma(0).Re, t.GRe);
        EXPECT_EQ(fil.Sveip().Gamma(0).Im, t.GIm);
        EXPECT_NEAR(fil.Sveip().SWR(0), t.SWR0, 1e-9 * t.SWR0);
        EXPECT_EQ(fil.Sveip().FrekvMHz(299), 15.0);
        EXPECT_NEAR(fil.Sveip().SWR(299), t.SWR15, 1e-9 * t.SWR15);
        const std::size_t lav = SampletMinimum(fil, 0.0, 1e6);
        ASSERT_LT(lav, 600u);
        EXPECT_EQ(fil.Sveip().FrekvMHz(lav), t.LavMHz);
        EXPECT_NEAR(fil.Sveip().SWR(lav), t.LavSWR, 1e-9 * t.LavSWR);
    }
}

} // namespace
