// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport --mal: one sweep with the analyser on a pseudo-terminal (each kind), written as
// the dialog writes it and then read as a file given where --lagre stands; a device that fails
// gives its message, status 1 and no file.
#include "support/kjor.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/liten_disk.h"
#include "support/midlertidig.h"
#include "support/pty_enhet.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string LesFil(const std::filesystem::path& sti)
{
    std::ifstream inn(sti, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(inn), {});
}

std::string Maal(const std::string& port, const std::string& fil, int punkter = 101)
{
    // The 1 MHz span gives 10 kHz steps at 101 points and 1 kHz at 1001, so 7.1 MHz is itself a
    // point in both. Port and file go in unquoted, so neither path may hold blanks.
    return "--mal " + port + " --fra 6.5 --til 7.5 --antall " + std::to_string(punkter) + " --lagre " + fil;
}

// The dip of the 40 m row in --csv: 7,1 MHz, where every stand-in's load resonates.
double Dipp40(const std::string& csv, const std::string& fil)
{
    std::istringstream inn(csv);
    for (std::string l; std::getline(inn, l);)
        if (l.rfind(fil + ",40 m,", 0) == 0) {
            // The six characters skipped after the name are ",40 m,", which leaves the found flag
            // and then the dip's frequency. The prefix matches only if the path needs no CSV
            // quotes.
            std::istringstream felt(l.substr(fil.size() + 6));
            std::string funnet, mhz;
            std::getline(felt, funnet, ',');
            std::getline(felt, mhz, ',');
            return std::stod(mhz);
        }
    // No 40 m row gives 0, far enough from 7.1 to fail the caller's check. A row without a dip has
    // an empty frequency field, and std::stod throws on it.
    return 0.0;
}

TEST(RapportMaaling, HverAnalysatorMaalesOgFilenBrukesSomEnGittFil)
{
    MidlertidigMappe m;
    const std::string antenne = std::string(KURVELO_FIXTURES) + "/antenne.s1p";
    {
        TPtyEnhet<TFalskAnalysator> enhet;
        const std::string fil = m.Sti("skall.s1p").string();
        const Kjoring k = Kjor(antenne + " " + Maal(enhet.Sti, fil) + " --csv");
        EXPECT_EQ(k.Status, 0) << k.Feil;
        EXPECT_EQ(k.Feil, "");
        EXPECT_EQ(LesFil(fil).rfind("! Målt med Kurvelo direkte fra analysatoren (bare analysatorens egen kalibrering)\n"
                                    "! Board: NanoVNA-H (test)\n",
                                    0),
                  0u);
        // The file among the files given, where --lagre stands: after antenne.s1p.
        EXPECT_LT(k.Ut.find(antenne + ",40 m,"), k.Ut.find(fil + ",40 m,")) << k.Ut;
        // The tolerance is one step of the 101-point sweep.
        EXPECT_NEAR(Dipp40(k.Ut, fil), 7.1, 0.01);
    }
    {
        TPtyEnhet<TFalskV2> enhet;
        const std::string fil = m.Sti("v2.s1p").string();
        const Kjoring k = Kjor(Maal(enhet.Sti, fil, 1001) + " --csv");
        EXPECT_EQ(k.Status, 0) << k.Feil;
        // The missing calibration is a remark, not a failure: the status stays 0, and the whole
        // error text is compared so that nothing else may be said.
        EXPECT_EQ(k.Feil, "kurvelo-rapport: merk: sveipet fra NanoVNA V2 (maskinvare 2), 1.3 er ukalibrert "
                          "(analysatoren sender målingen uten kalibrering over USB); filen sier det\n");
        EXPECT_EQ(LesFil(fil).rfind("! Målt med Kurvelo direkte fra analysatoren (ukalibrert: ", 0), 0u);
        EXPECT_NE(LesFil(fil).find("! Punkter: 1001, skann: 1, snitt av 1 sveip\n"), std::string::npos);
        EXPECT_NEAR(Dipp40(k.Ut, fil), 7.1, 0.01);
        enhet.Trekk();
        EXPECT_FALSE(enhet.Enhet().Datamodus()) << "USB data mode left";
    }
    {
        TPtyEnhet<TFalskAA> enhet;
        const std::string fil = m.Sti("aa.s1p").string();
        const Kjoring k = Kjor(Maal(enhet.Sti, fil) + " --snitt 2 --punkter");
        EXPECT_EQ(k.Status, 0) << k.Feil;
        EXPECT_EQ(k.Feil, "");
        EXPECT_NE(LesFil(fil).find("! Board: RigExpert AA-55 ZOOM\n! Fastvare: 125\n"), std::string::npos);
        EXPECT_NE(LesFil(fil).find("snitt av 2 sveip"), std::string::npos);
        // Averaging two sweeps must not add rows: 101 points are still 101 lines, not 202.
        EXPECT_EQ(std::count(k.Ut.begin(), k.Ut.end(), '\n'), 102) << "the heading and 101 points";
    }
}

// The first data line of a saved sweep: Hz, Re Γ, Im Γ.
std::array<double, 3> ForstePunkt(const std::string& tekst)
{
    std::istringstream inn(tekst);
    std::array<double, 3> p{};
    for (std::string l; std::getline(inn, l);)
        if (!l.empty() && l[0] != '!' && l[0] != '#') {
            // Lines starting with ! are comments and the one starting with # gives the units and
            // format, so the first line past both is the lowest frequency.
            std::istringstream(l) >> p[0] >> p[1] >> p[2];
            break;
        }
    return p;
}

// A standard as an error box e00 = 0,1, e11 = 0,05 − j0,02, e10e01 = 0,9 + j0,1 measures it.
std::string Standard(std::complex<double> gamma)
{
    const std::complex<double> e00(0.1, 0.0), e11(0.05, -0.02), e1001(0.9, 0.1);
    std::string t = "# MHz S RI R 50\n";
    // From 6.0 to 8.0 MHz in 50 kHz steps, wider than the 6.5–7.5 MHz sweep on both sides, so
    // every measured point lies within the calibration. The box is the same at all frequencies, so
    // values between the standards' points are the same too.
    for (int i = 0; i <= 40; ++i) {
        // With the load, Γ = 0, this is e00 alone, 0.1; the short and the open then settle the
        // other two terms.
        const std::complex<double> m = e00 + e1001 * gamma / (1.0 - e11 * gamma);
        char linje[128];
        std::snprintf(linje, sizeof linje, "%.6f %.17g %.17g\n", 6.0 + 0.05 * i, m.real(), m.imag());
        t += linje;
    }
    return t;
}

// --kalibrering with --mal: a V2's sweep, which comes uncalibrated, is calibrated before it is
// written, says so in its first comment, and is not calibrated a second time when it is read.
TEST(RapportMaaling, EtUkalibrertSveipKalibreresForDetSkrives)
{
    MidlertidigMappe m;
    const auto skriv = [&](const char* navn, const std::string& tekst) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before its path is handed on.
        std::ofstream(m.Sti(navn), std::ios::binary) << tekst;
        return m.Sti(navn).string();
    };
    // The order is fixed: short, open, load, with Γ of −1, 1 and 0.
    const std::string standarder = skriv("kort.s1p", Standard(-1.0)) + "," + skriv("aapen.s1p", Standard(1.0)) + "," +
                                   skriv("last.s1p", Standard(0.0));
    TPtyEnhet<TFalskV2> raa;
    const std::string raaFil = m.Sti("raa.s1p").string();
    ASSERT_EQ(Kjor(Maal(raa.Sti, raaFil)).Status, 0);
    TPtyEnhet<TFalskV2> enhet;
    const std::string fil = m.Sti("kalibrert.s1p").string();
    const Kjoring k = Kjor(Maal(enhet.Sti, fil) + " --kalibrering " + standarder + " --csv");
    ASSERT_EQ(k.Status, 0) << k.Feil;
    EXPECT_EQ(k.Feil.find("ukalibrert"), std::string::npos) << k.Feil;
    EXPECT_NE(k.Feil.find("allerede kalibrert"), std::string::npos) << "read without a second calibration: " << k.Feil;
    const std::string tekst = LesFil(fil);
    EXPECT_NE(tekst.substr(0, tekst.find('\n')).find("(kalibrert av Kurvelo: "), std::string::npos) << tekst.substr(0, 200);
    // The first point through the inverse of the box, by hand.
    const std::array<double, 3> r = ForstePunkt(LesFil(raaFil)), c = ForstePunkt(tekst);
    ASSERT_EQ(r[0], c[0]);
    const std::complex<double> e00(0.1, 0.0), e11(0.05, -0.02), e1001(0.9, 0.1), gm(r[1], r[2]);
    // The forward formula in Standard solved for Γ: with d = m − e00, Γ = d / (e10e01 + e11·d).
    // The three constants must be the same as there, or the expected value belongs to another box.
    const std::complex<double> venter = (gm - e00) / (e1001 + e11 * (gm - e00));
    EXPECT_NEAR(c[1], venter.real(), 1e-6);
    EXPECT_NEAR(c[2], venter.imag(), 1e-6);
}

// A picture is painted from the file written: the painting program does not measure again.
TEST(RapportMaaling, BildetTegnesAvFilenUtenNyMaaling)
{
    MidlertidigMappe m;
    TPtyEnhet<TFalskAnalysator> enhet;
    const std::string fil = m.Sti("-ny.s1p").string();
    const std::string png = m.Sti("ny.png").string();
    const Kjoring k = Kjor(Maal(enhet.Sti, fil) + " --baand 40m --png " + png);
    EXPECT_EQ(k.Status, 0) << k.Feil;
    // A PNG file begins with one byte that is not text, then the letters PNG.
    EXPECT_EQ(LesFil(png).substr(1, 3), "PNG");
    enhet.Trekk();
    EXPECT_EQ(std::count(enhet.Enhet().Logg.begin(), enhet.Enhet().Logg.end(), "info"), 1) << "one session";
}

TEST(RapportMaaling, EnAnalysatorSomSvikterGirMeldingStatusEnOgIngenFil)
{
    MidlertidigMappe m;
    const std::string fil = m.Sti("ny.s1p").string();
    // Looked up anew at each call. The first three failures share this one name, so each must
    // leave it unused.
    const auto ingenFil = [&] { return !std::filesystem::exists(fil); };
    {
        const Kjoring k = Kjor(Maal(m.Sti("ttyACM9").string(), fil));
        EXPECT_EQ(k.Status, 1);
        EXPECT_EQ(k.Feil, "kurvelo-rapport: «" + m.Sti("ttyACM9").string() + "» finnes ikke (er analysatoren koblet fra?)\n");
        EXPECT_EQ(k.Ut, "");
        EXPECT_TRUE(ingenFil());
    }
    {
        TFalskV2Oppsett o;
        o.StilleEtter = 50;
        TPtyEnhet<TFalskV2> enhet(o);
        const Kjoring k = Kjor(Maal(enhet.Sti, fil));
        EXPECT_EQ(k.Status, 1);
        EXPECT_EQ(k.Feil, "kurvelo-rapport: Analysatoren sendte 50 av 101 punkter og så ingenting på 3 s\n");
        EXPECT_TRUE(ingenFil());
        enhet.Trekk();
        // A failed sweep must take the analyser out of data mode just as a finished one does.
        EXPECT_FALSE(enhet.Enhet().Datamodus());
    }
    {
        TFalskAAOppsett o;
        // The limit lies inside the 6.5–7.5 MHz asked for, so the request is refused as a whole: 0
        // points, although the lower part is within reach. FRX100 counts steps, one fewer than the
        // 101 points.
        o.HoyesteHz = 7.2e6;
        TPtyEnhet<TFalskAA> enhet(o);
        const Kjoring k = Kjor(Maal(enhet.Sti, fil));
        EXPECT_EQ(k.Status, 1);
        EXPECT_EQ(k.Feil, "kurvelo-rapport: Analysatoren svarte ERROR på «FRX100» etter 0 av 101 punkter\n");
        EXPECT_TRUE(ingenFil());
    }
    {
        // Another's file by that name is left as it is.
        const std::string annen = "! en annen måling\n# Hz S RI R 50\n7000000 0.1 0.2\n";
        m.Skriv("annen.s1p", annen);
        TPtyEnhet<TFalskAnalysator> enhet;
        const Kjoring k = Kjor(Maal(enhet.Sti, m.Sti("annen.s1p").string()));
        EXPECT_EQ(k.Status, 1);
        EXPECT_EQ(k.Feil, "kurvelo-rapport: Kan ikke skrive «" + m.Sti("annen.s1p").string() +
                              "»: filen finnes og er ikke skrevet av Kurvelo, så den skrives ikke over\n");
        EXPECT_EQ(LesFil(m.Sti("annen.s1p")), annen);
    }
}

TEST(RapportMaaling, FullDiskLagrerIngentingHalvt)
{
    LitenDisk disk(64);
    if (!disk.Montert())
        GTEST_SKIP() << disk.Hvorfor();
    // The disk is filled before the run, so the sweep itself succeeds and only the writing fails.
    disk.Fyll();
    TPtyEnhet<TFalskV2> enhet;
    const Kjoring k = Kjor(Maal(enhet.Sti, disk.Sti("ny.s1p"), 1001));
    EXPECT_EQ(k.Status, 1);
    EXPECT_NE(k.Feil.find("Kan ikke skrive «" + disk.Sti("ny.s1p") + "»"), std::string::npos) << k.Feil;
    std::vector<std::string> filer;
    for (const auto& e : std::filesystem::directory_iterator(disk.Sti("")))
        filer.push_back(e.path().filename().string());
    // The whole folder is listed, not just the name asked for, so a temporary file left under
    // another name would be caught too.
    EXPECT_EQ(filer, std::vector<std::string>{"fyll"}) << "nothing half-written";
}

// Status 2 means the options are wrong, as against 1 for a measurement that fails. The complaints
// concern the options alone, so no analyser is needed at the port named.
TEST(RapportMaaling, Bruksfeil)
{
    struct Tilfelle {
        const char* Argumenter;
        const char* Feil;
    };
    for (const Tilfelle& t : {
             // The first entry names its type so that the loop can deduce the list's type; the
             // bare braces after it could not. The last entry writes 6,5 with a comma and is
             // faulted only for --snitt 0, which shows that the comma is accepted.
             Tilfelle{"--mal /dev/ttyACM0 --fra 6.5 --til 7.5 --antall 101",
                      "--mal trenger --fra MHZ, --til MHZ, --antall N og --lagre FIL.s1p"},
             {"--fra 6.5 a.s1p", "--fra, --til, --antall, --snitt og --lagre hører til --mal PORT"},
             {"--mal /dev/ttyACM0 --fra 7.5 --til 6.5 --antall 101 --lagre a.s1p",
              "--mal kan ikke måle slik: området må gå fra en lavere til en høyere frekvens, mellom 0,001 og 4290 MHz"},
             {"--mal /dev/ttyACM0 --fra 6.5 --til 7.5 --antall 1 --lagre a.s1p",
              "--antall venter et helt tall fra 2 til 100000, ikke «1»"},
             {"--mal /dev/ttyACM0 --fra 6,5 --til 7.5 --antall 101 --snitt 0 --lagre a.s1p",
              "--snitt venter et helt tall fra 1 til 100, ikke «0»"},
         }) {
        SCOPED_TRACE(t.Argumenter);
        const Kjoring k = Kjor(t.Argumenter);
        EXPECT_EQ(k.Status, 2);
        EXPECT_EQ(k.Feil, std::string("kurvelo-rapport: ") + t.Feil + "\nSe «kurvelo-rapport --help».\n");
    }
}

} // namespace
