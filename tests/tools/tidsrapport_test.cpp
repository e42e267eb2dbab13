// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport --tid: its options and what they cannot be given with, each file's peaks and
// limits in words, and its CSV.
#include "support/kjor.h"
#include "support/linje.h"
#include "support/midlertidig.h"
#include "support/pdftekst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

// 10 m of 50 Ω, 3 m of 75 Ω and 7 m of 50 Ω at VF 0.66, open at 20 m; n points steg apart.
std::string Linjefil(const MidlertidigMappe& mappe, const std::string& navn, double fraHz, double stegHz,
                     std::size_t n, bool bareSWR = false)
{
    const TSveip s = linje::Sveip({{50.0, 10.0, 0.66}, {75.0, 3.0, 0.66}, {50.0, 7.0, 0.66}}, linje::Aapen, fraHz,
                                  stegHz, n);
    const std::string sti = mappe.Sti(navn).string();
    std::FILE* f = std::fopen(sti.c_str(), "w");
    if (bareSWR) {
        // An analyser's table of SWR alone, with decimal commas.
        std::fputs("Freq(MHz);SWR\n", f);
        for (std::size_t i = 0; i < s.Antall(); ++i) {
            std::string mhz = std::to_string(s.FrekvMHz(i));
            mhz[mhz.find('.')] = ',';
            std::fprintf(f, "%s;1,5\n", mhz.c_str());
        }
    } else {
        std::fputs("# Hz S RI R 50\n", f);
        for (std::size_t i = 0; i < s.Antall(); ++i)
            std::fprintf(f, "%.12g %.15g %.15g\n", s.FrekvMHz(i) * 1e6, s[i].A, s[i].B);
    }
    std::fclose(f);
    return sti;
}

std::vector<std::string> Linjer(const std::string& s)
{
    std::vector<std::string> l;
    std::istringstream inn(s);
    for (std::string linje; std::getline(inn, linje);)
        l.push_back(linje);
    return l;
}

} // namespace

TEST(Tidsrapport, ValgSomIkkeKanBrukesSierHvorfor)
{
    MidlertidigMappe mappe;
    const std::string fil = Linjefil(mappe, "linje.s1p", 0.5e6, 0.5e6, 400);
    struct Tilfelle {
        std::string valg, melding;
    };
    const Tilfelle tilfeller[] = {
        {"--tid --vf 1.5", "--vf venter en hastighetsfaktor fra 0,1 til 1, ikke «1.5»"},
        {"--tid --vf x", "--vf venter en hastighetsfaktor fra 0,1 til 1, ikke «x»"},
        {"--tid --vindu bred", "--vindu må være normal, glatt, skarp, hann, rektangulaer eller kaiser=BETA"},
        {"--tid --vindu kaiser=41", "ikke «kaiser=41»"},
        {"--tid --tidspunkter 8", "--tidspunkter venter et helt tall fra 16 til 16777216, ikke «8»"},
        {"--lavpass", "--lavpass, --vf, --vindu og --tidspunkter gjelder tidsdomenet; bruk dem med --tid eller "
                      "--diagram tid"},
        {"--vf 0.66 --diagram smith --png x.png", "bruk dem med --tid eller --diagram tid"},
        {"--tid --punkter", "--tid skriver sin egen tekst; velg den eller --punkter, --klipprad og --historikk"},
        {"--tid --png x.png", "--tid skriver bare tidsdomenet; lag bildet eller PDF-en i en egen kjøring (med "
                              "--diagram tid)"},
    };
    for (const Tilfelle& c : tilfeller) {
        const Kjoring k = Kjor(c.valg + " " + fil);
        EXPECT_EQ(k.Status, 2) << c.valg;
        EXPECT_NE(k.Feil.find(c.melding), std::string::npos) << c.valg << ": " << k.Feil;
        EXPECT_TRUE(k.Ut.empty()) << c.valg;
    }
    // A window of every kind and the lowest β are taken.
    for (const char* vindu : {"normal", "glatt", "skarp", "hann", "rektangulaer", "kaiser=0", "kaiser=4,5"})
        EXPECT_EQ(Kjor(std::string("--tid --vindu ") + vindu + " " + fil).Status, 0) << vindu;
}

TEST(Tidsrapport, ToppeneMedAvstandOgGrensene)
{
    MidlertidigMappe mappe;
    const std::string fil = Linjefil(mappe, "linje.s1p", 0.5e6, 0.5e6, 400);
    const Kjoring k = Kjor("--tid --lavpass --vf 0.66 " + fil);
    ASSERT_EQ(k.Status, 0) << k.Feil;
    const std::vector<std::string> l = Linjer(k.Ut);
    ASSERT_GE(l.size(), 5u) << k.Ut;
    // c·VF / (2·step) = 197,86 m, c·VF / (2·span) = 0,4959 m.
    EXPECT_EQ(l[0], "linje: rekkevidde 197,9 m, oppløsning 0,50 m (VF 0,66, vindu normal (Kaiser β 6))");
    EXPECT_EQ(l[1], "  mulig feil ved 10,0 m: |Γ| 0,20, Γ +0,20, deretter 75 Ω");
    EXPECT_EQ(l[2].rfind("  mulig feil ved 13,0 m: |Γ| 0,19, Γ −0,19, deretter ", 0), 0u) << l[2];
    EXPECT_EQ(l[3].rfind("  mulig feil ved 20,0 m: |Γ| 0,92, Γ +0,92, deretter ", 0), 0u) << l[3];
    EXPECT_EQ(l.back(), "  Verdien ved 0 Hz er ført ned fra de to laveste punktene.");

    // The velocity factor of the feedline given; a cable longer than the range is told of, with
    // the points that would reach a quarter beyond it: ⌈1,25·300 / 0,4959⌉ = 757 cells, 375,4 m.
    const Kjoring kabel = Kjor("--tid " + fil + " --kabel 1=RG-213,300");
    EXPECT_EQ(kabel.Status, 0) << kabel.Feil;
    EXPECT_NE(kabel.Ut.find("(VF 0,66 fra matekabelen, vindu normal"), std::string::npos) << kabel.Ut;
    EXPECT_NE(kabel.Ut.find("Rekkevidden (197,9 m) er kortere enn matekabelen (300,0 m): det som ligger lenger ute, "
                            "kommer igjen nærmere. 758 punkter over samme spenn rekker 375,4 m."),
              std::string::npos)
        << kabel.Ut;
    // Without one: electrical lengths, 20 m / 0,66 = 30,3 m.
    const Kjoring elektrisk = Kjor("--tid " + fil);
    EXPECT_NE(elektrisk.Ut.find("(VF 1: elektrisk lengde, vindu"), std::string::npos) << elektrisk.Ut;
    EXPECT_NE(elektrisk.Ut.find("mulig feil ved 30,3"), std::string::npos) << elektrisk.Ut;
}

TEST(Tidsrapport, SveipSomIkkeHolderSierHvaSomTrengs)
{
    MidlertidigMappe mappe;
    // Off the harmonic grid: the same stop over the same points starts at 200,8 / 400 = 0,502 MHz.
    const Kjoring skjev = Kjor("--tid --lavpass " + Linjefil(mappe, "skjev.s1p", 1.3e6, 0.5e6, 400));
    EXPECT_EQ(skjev.Status, 1);
    EXPECT_NE(skjev.Ut.find("Lavpass trenger et harmonisk sveip, der første frekvens er et helt antall steg fra 0 Hz; "
                            "dette starter på 1,3 MHz med steg på 0,5 MHz. Med samme stopp og 400 punkter: start på "
                            "0,502 MHz."),
              std::string::npos)
        << skjev.Ut;
    EXPECT_NE(skjev.Ut.find("mulig feil ved"), std::string::npos) << "the band-pass response still";
    // One band's sweep: c / (2·0,2 MHz) = 749,5 m; c / (2·10 m) = 15,0 MHz would give 10 m.
    const Kjoring smal = Kjor("--tid " + Linjefil(mappe, "smal.s1p", 7.0e6, 2e3, 101));
    EXPECT_EQ(smal.Status, 0);
    EXPECT_NE(smal.Ut.find("For smalt: oppløsningen er 749,5 m; et spenn på minst 15,0 MHz gir 10,0 m."),
              std::string::npos)
        << smal.Ut;
    const Kjoring grov = Kjor("--tid " + Linjefil(mappe, "grov.s1p", 0.5e6, 10e6, 11));
    EXPECT_NE(grov.Ut.find("For grovt: 11 punkter deler rekkevidden i bare 10 celler; 21 punkter over samme spenn "
                           "gir 20."),
              std::string::npos)
        << grov.Ut;
    // SWR alone.
    const std::string swr = Linjefil(mappe, "swr.csv", 0.5e6, 0.5e6, 40, true);
    const Kjoring tekst = Kjor("--tid " + swr);
    EXPECT_EQ(tekst.Status, 1);
    EXPECT_EQ(tekst.Ut, "swr: Filen har bare SWR, ingen fase: uten fasen er det ikke noe tidsdomene.\n") << tekst.Feil;
    const Kjoring csv = Kjor("--tid --csv " + swr);
    EXPECT_EQ(csv.Status, 1);
    EXPECT_EQ(csv.Ut, "fil,avstand_m,tid_ns,abs_gamma\n");
    EXPECT_NE(csv.Feil.find("swr: Filen har bare SWR, ingen fase"), std::string::npos) << csv.Feil;
}

TEST(Tidsrapport, CSVEnRadPerPunkt)
{
    MidlertidigMappe mappe;
    const std::string fil = Linjefil(mappe, "linje.s1p", 0.5e6, 0.5e6, 400);
    for (const bool lavpass : {false, true}) {
        const Kjoring k = Kjor(std::string("--tid --csv --vf 0.66 ") + (lavpass ? "--lavpass " : "") + fil);
        ASSERT_EQ(k.Status, 0) << k.Feil;
        const std::vector<std::string> l = Linjer(k.Ut);
        ASSERT_EQ(l[0], lavpass ? "fil,avstand_m,tid_ns,abs_gamma,sprang_ohm" : "fil,avstand_m,tid_ns,abs_gamma");
        EXPECT_EQ(l.size() - 1, 2048u) << "four samples a point, up to a power of two";
        double forrige = -1e9, storst = 0.0, ved = 0.0;
        for (std::size_t i = 1; i < l.size(); ++i) {
            ASSERT_EQ(l[i].rfind(fil + ",", 0), 0u) << l[i];
            std::vector<double> v;
            for (std::size_t p = fil.size() + 1; p <= l[i].size();) {
                const std::size_t komma = std::min(l[i].find(',', p), l[i].size());
                double x = 0;
                std::from_chars(l[i].data() + p, l[i].data() + komma, x);
                v.push_back(x);
                p = komma + 1;
            }
            ASSERT_EQ(v.size(), lavpass ? 4u : 3u) << l[i];
            EXPECT_GT(v[0], forrige);
            forrige = v[0];
            // One way at VF 0.66 over the round trip: d = c·0.66·t / 2.
            EXPECT_NEAR(v[0], 299792458.0 * 0.66 * v[1] * 1e-9 / 2.0, 1e-9);
            if (v[0] > 15.0 && v[2] > storst) {
                storst = v[2];
                ved = v[0];
            }
            if (lavpass && v[0] > 11.0 && v[0] < 12.0) {
                EXPECT_NEAR(v[3], 75.0, 1.5) << "inside the 75 Ω section, at " << v[0] << " m";
            }
        }
        EXPECT_NEAR(ved, 20.0, 0.5);
        EXPECT_NEAR(storst, 0.92, 0.01);
    }
}

// The view along the cable as the report's diagram: its heading gives the range and resolution of
// file A, the legend its faults and why the file of SWR alone has no curve; the options of --tid
// apply to it.
TEST(Tidsrapport, DiagrammetLangsKabelenIPdfOgBilde)
{
    MidlertidigMappe mappe;
    const std::string fil = Linjefil(mappe, "linje.s1p", 0.5e6, 0.5e6, 400);
    const std::string swr = Linjefil(mappe, "swr.csv", 0.5e6, 0.5e6, 40, true);
    const std::string pdf = mappe.Sti("tid.pdf").string(), png = mappe.Sti("tid.png").string();
    const Kjoring k = Kjor("--diagram tid --vf 0.66 --pdf " + pdf + " --png " + png + " " + fil + " " + swr);
    ASSERT_EQ(k.Status, 0) << k.Feil;
    std::string tekst = PdfTekst(pdf);
    if (tekst.empty())
        GTEST_SKIP() << "pdftotext is missing";
    std::replace(tekst.begin(), tekst.end(), '\n', ' '); // a legend's line broken in two
    for (const char* del : {"linje: rekkevidde 197,9 m, oppløsning 0,50 m (VF 0,66, vindu normal (Kaiser β 6))",
                            "mulig feil ved 10,0 m: |Γ| 0,20", "mulig feil ved 20,0 m: |Γ| 0,92",
                            "Filen har bare SWR, ingen fase: uten fasen er det ikke noe tidsdomene.", "Avstand (m)"})
        EXPECT_NE(tekst.find(del), std::string::npos) << del << "\n" << tekst;
    std::FILE* f = std::fopen(png.c_str(), "rb");
    ASSERT_TRUE(f);
    unsigned char hode[8] = {};
    EXPECT_EQ(std::fread(hode, 1, 8, f), 8u);
    std::fclose(f);
    EXPECT_EQ(hode[1], 'P');

    // With low-pass the step's impedance, and the step's level after each fault in the legend.
    const Kjoring lav = Kjor("--diagram tid --lavpass --vf 0.66 --pdf " + pdf + " " + fil);
    ASSERT_EQ(lav.Status, 0) << lav.Feil;
    const std::string lavtekst = PdfTekst(pdf);
    EXPECT_NE(lavtekst.find("Sprangets impedans (Ω)"), std::string::npos) << lavtekst;
    EXPECT_NE(lavtekst.find("mulig feil ved 10,0 m: |Γ| 0,20, Γ +0,20, deretter 75 Ω"), std::string::npos) << lavtekst;

    // A sweep off the harmonic grid keeps |Γ| and says why.
    const Kjoring skjev = Kjor("--diagram tid --lavpass --pdf " + pdf + " " +
                                          Linjefil(mappe, "skjev.s1p", 1.3e6, 0.5e6, 400));
    ASSERT_EQ(skjev.Status, 0) << skjev.Feil;
    std::string skjevtekst = PdfTekst(pdf);
    std::replace(skjevtekst.begin(), skjevtekst.end(), '\n', ' ');
    EXPECT_EQ(skjevtekst.find("Sprangets impedans"), std::string::npos) << skjevtekst;
    EXPECT_NE(skjevtekst.find("Lavpass trenger et harmonisk sveip"), std::string::npos) << skjevtekst;
}
