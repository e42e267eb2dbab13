// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration's own file written and read back to the bit, files that are no calibration
// refused with their line, the three standards' files made into a calibration or refused naming
// the file and the frequency, and what a file's list, tooltip and a capture say of a calibration.
#include "data/maaletid.h"
#include "support/midlertidig.h"
#include "tekst/kalibrering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdio>
#include <string>

namespace {

// Shared by the round-trip, capture and sweep tests; each takes its own copy and changes what it
// needs. The name of the calibration's own file is left unset here, so a test that wants one in
// its text sets Filnavn itself.
TKalibrering EnKalibrering()
{
    TKalibrering k;
    k.Referanse = 50.0;
    // Values whose shortest texts are long, and one of each sign.
    k.FrekvMHz = {1.0, 7.05, 29.999999999999996};
    // One row per frequency, three re/im pairs each, the tracking last. The tracking must differ
    // from zero and the frequencies must rise, or the reader would refuse the file written from
    // this.
    k.Ledd = {{{0.1, -1.0 / 3.0}, {2e-17, 0.0}, {0.9, 0.1}},
              {{-0.0123456789012345, 1e-300}, {0.3, -0.2}, {0.7, -0.4}},
              {{0.0, 0.0}, {-0.5, 0.5}, {1.0 / 7.0, -1.0 / 9.0}}};
    // The five seconds are there so that a date line cut to the minute would fail the round trip.
    k.Tid = Veggtid({2027, 1, 3, 13, 0, 5});
    k.Settekst = "ideelt";
    k.Kortfil = "/mål/kort.s1p";
    k.Aapenfil = "/mål/åpen.s1p";
    k.Lastfil = "/mål/last.s1p";
    return k;
}

// Builds a measurement file as text: the option line, then frequency, re and im per point. The
// unit and reference are whatever hode says. 17 significant digits bring each double back
// unchanged, which lets the hand calculation further down compare with literals to 1e-15.
std::string Punktfil(const std::string& hode, const std::vector<std::array<double, 3>>& punkter)
{
    std::string t = hode + "\n";
    // Room enough: a double in %.17g takes at most 24 characters, so three with separators,
    // newline and terminator need 76.
    char linje[128];
    for (const auto& p : punkter) {
        std::snprintf(linje, sizeof linje, "%.17g %.17g %.17g\n", p[0], p[1], p[2]);
        t += linje;
    }
    return t;
}

} // namespace

TEST(Kalibreringsfil, SkrevetOgLestTilbakeBitForBit)
{
    const TKalibrering k = EnKalibrering();
    const std::string tekst = Kalibreringsfiltekst(k);
    EXPECT_TRUE(ErKalibreringsfil(tekst));
    // The whole first line as written. Reading needs less of it: the short mark «!
    // Kurvelo-kalibrering» is accepted further down.
    EXPECT_EQ(tekst.substr(0, tekst.find('\n')), "! Kurvelo-kalibrering: én port, feilleddene fra kortslutning, åpen og last");
    // The newlines on both sides make the match a complete line, not a piece of a longer one.
    EXPECT_NE(tekst.find("\n! Dato: 2027-01-03 13:00:05\n"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("\n# MHz KAL RI R 50\n"), std::string::npos) << tekst;
    std::string feil;
    const std::optional<TKalibrering> lest = TolkKalibreringsfil(tekst, feil);
    // ASSERT, not EXPECT, since the lines below dereference the result.
    ASSERT_TRUE(lest) << feil;
    // Exact equality is meant. 29.999999999999996 is the double just below 30; written with 16
    // digits it would become 30 and fail here. The file is in MHz like the field, so no unit
    // scaling can disturb the last bit.
    EXPECT_EQ(lest->FrekvMHz, k.FrekvMHz);
    EXPECT_EQ(lest->Ledd, k.Ledd);
    EXPECT_EQ(lest->Referanse, 50.0);
    EXPECT_EQ(lest->Tid, k.Tid);
    EXPECT_EQ(lest->Settekst, "ideelt");
    EXPECT_EQ(lest->Kortfil, k.Kortfil);
    EXPECT_EQ(lest->Lastfil, k.Lastfil);
    // Opened as a measurement, it is refused for what it is, not read as points.
    MidlertidigMappe mappe;
    TMaalefil som;
    EXPECT_FALSE(som.LesFil(mappe.Skriv("hf.kal", tekst), feil));
    // rfind with position 0 can match only at the start, so this means "begins with"; what follows
    // in the message is left open. The same idiom is used below.
    EXPECT_EQ(feil.rfind("Filen er en kalibrering, ingen måling: velg den med «Kalibrer...»", 0), 0u) << feil;
    // Another unit, CRLF, a byte order mark, comments after numbers and blank lines: the same.
    const std::string annen = "\xEF\xBB\xBF! Kurvelo-kalibrering\r\n\r\n#  khz  kal  ri  r  75 \r\n"
                              "1000 0.1 0 0 0 1 0 ! første\r\n\r\n2000 0.2 0 0 0 1 0\r\n";
    const std::optional<TKalibrering> khz = TolkKalibreringsfil(annen, feil);
    ASSERT_TRUE(khz) << feil;
    // The rows say 1000 and 2000 under a kHz option line: 1000 / 1000 = 1 MHz.
    EXPECT_EQ(khz->FrekvMHz, (std::vector<double>{1.0, 2.0}));
    EXPECT_EQ(khz->Referanse, 75.0);
    // A described kit's lines come back as written.
    TKalibreringssett sett;
    // Only the open and the load are described. The short stays at its default, and the expected
    // text therefore has no line for it.
    sett.Aapen.ForsinkelseS = 29.243e-12;
    sett.Aapen.TapOhmPerS = 2.2e9;
    sett.Aapen.Polynom = {49.433e-15, -310.13e-27, 23.168e-36, -0.15966e-45};
    sett.Last.Z = TKompleks{50.5, 0.3};
    TKalibrering beskrevet = k;
    beskrevet.Settekst = Settekst(sett, 50.0);
    // The stored form: plain SI units, decimal points, one line per described standard.
    EXPECT_EQ(beskrevet.Settekst, "aapen forsinkelse=2.9243e-11 tap=2.2e+09 z0=50 c=4.9433e-14,-3.1013e-25,2.3168e-35,"
                                  "-1.5966e-46\nlast z=50.5,0.3");
    // This set text holds a newline, so the file has to carry it as several lines and join them
    // again in order.
    EXPECT_EQ(TolkKalibreringsfil(Kalibreringsfiltekst(beskrevet), feil)->Settekst, beskrevet.Settekst);
    // The same kit for people: decimal comma, a true minus sign and scaled units. C0 is in fF, and
    // C1 to C3 are in steps of 1e-27, 1e-36 and 1e-45, so −310.13e-27 shows as −310,13.
    EXPECT_EQ(Settbeskrivelse(sett, 50.0),
              "åpen: 29,243 ps, 2,2 GΩ/s, Z0 50 Ω, C0 49,433 fF, C1 −310,13, C2 23,168, C3 −0,15966; last: 50,5 +j0,3 Ω");
    EXPECT_EQ(Settbeskrivelse({}, 50.0), "ideelle standarder");
}

TEST(Kalibreringsfil, DetSomIkkeErEnKalibreringAvvisesMedLinjen)
{
    const std::string hode = "! Kurvelo-kalibrering\n# MHz KAL RI R 50\n";
    // The text is a std::string because one case holds a NUL byte, which a plain C string would
    // end at. That case gives its length: 13 characters of numbers, the NUL and the newline make
    // 15.
    struct Tilfelle {
        const char* navn;
        std::string tekst;
        const char* feil;
    };
    // Each case strays from an accepted file in one respect, and feil is a part of the message
    // that must come. The words nan and inf and the overflowing 1e999 are here because common
    // number readers accept them or turn them into infinity. Two equal frequencies are refused
    // just as falling ones are.
    const Tilfelle tilfeller[] = {
        {"a measurement", "! NanoVNA\n# Hz S RI R 50\n1000000 0.1 0.2\n", "er ingen kalibrering fra Kurvelo"},
        {"empty", "", "er ingen kalibrering fra Kurvelo"},
        {"only the mark", "! Kurvelo-kalibrering\n", "mangler opsjonslinjen"},
        {"no points", hode, "har ingen frekvenser"},
        {"numbers before the option line", "! Kurvelo-kalibrering\n1 0 0 0 0 1 0\n", "linje 2: tall før opsjonslinjen"},
        {"S instead of KAL", "! Kurvelo-kalibrering\n# MHz S RI R 50\n1 0 0 0 0 1 0\n", "linje 2: venter «# MHz KAL RI R 50»"},
        {"MA instead of RI", "! Kurvelo-kalibrering\n# MHz KAL MA R 50\n", "linje 2: venter"},
        {"a reference of 0", "! Kurvelo-kalibrering\n# MHz KAL RI R 0\n", "linje 2: venter"},
        {"a second option line", hode + "1 0 0 0 0 1 0\n# GHz KAL RI R 50\n", "linje 4: en ny opsjonslinje"},
        {"six numbers", hode + "1 0 0 0 0 1 0\n2 0 0 0 0 1\n", "linje 4: venter 7 tall (frekvensen og tre ledd, hvert som re og im), fant 6 ord"},
        {"eight numbers", hode + "1 0 0 0 0 1 0 9\n", "linje 3: venter 7 tall"},
        {"a word", hode + "1 0 0 0 0 1 x\n", "linje 3: «x» er ikke et tall"},
        {"a decimal comma", hode + "1 0,1 0 0 0 1 0\n", "linje 3: «0,1» er ikke et tall"},
        {"nan", hode + "1 nan 0 0 0 1 0\n", "linje 3: «nan» er ikke et tall"},
        {"infinity", hode + "1 0 0 inf 0 1 0\n", "linje 3: «inf» er ikke et tall"},
        {"a number too large for a double", hode + "1 1e999 0 0 0 1 0\n", "linje 3: «1e999» er ikke et tall"},
        {"a negative frequency", hode + "-1 0 0 0 0 1 0\n", "linje 3: frekvensen må være 0 eller mer"},
        {"frequencies not rising", hode + "2 0 0 0 0 1 0\n2 0 0 0 0 1 0\n", "linje 4: 2 MHz er ikke over frekvensen før (2 MHz)"},
        {"a tracking of nothing", hode + "1 0 0 0 0 0 0\n", "linje 3: refleksjonssporingen (e10e01) er null"},
        {"a NUL byte", hode + std::string("1 0 0 0 0 1 0\0\n", 15), "linje 3: «0\\x00» er ikke et tall"},
    };
    for (const Tilfelle& c : tilfeller) {
        // Fresh for each case, so a message left from the one before cannot satisfy the check.
        std::string feil;
        EXPECT_FALSE(TolkKalibreringsfil(c.tekst, feil)) << c.navn;
        EXPECT_NE(feil.find(c.feil), std::string::npos) << c.navn << ": " << feil;
    }
    // From a path: a missing file, a folder, and a file of another kind name themselves.
    MidlertidigMappe mappe;
    std::string feil;
    EXPECT_FALSE(LesKalibreringsfil(mappe.Sti("ingen.kal").string(), feil));
    // The message carries the file's name without its folder.
    EXPECT_EQ(feil, "«ingen.kal» finnes ikke");
    EXPECT_FALSE(LesKalibreringsfil(mappe.Rot().string(), feil));
    EXPECT_NE(feil.find("kan ikke leses"), std::string::npos) << feil;
    EXPECT_FALSE(LesKalibreringsfil(mappe.Skriv("antenne.s1p", "# Hz S RI R 50\n1 0 0\n"), feil));
    EXPECT_EQ(feil.rfind("«antenne.s1p» er ingen kalibrering fra Kurvelo", 0), 0u) << feil;
}

TEST(Kalibreringsfil, TreStandarderBlirEnKalibreringEllerSierHvorfor)
{
    MidlertidigMappe mappe;
    // An analyser a little off: the short, open and load read slightly wrong at 1, 2 and 3 MHz.
    const std::string hode = "# MHz S RI R 50";
    // Ideal readings would be −1 for the short, +1 for the open and 0 for the load. All three
    // files share frequencies and reference, which the refusals below break one at a time.
    const std::string kort = mappe.Skriv("kort.s1p", Punktfil(hode, {{1, -0.98, 0.01}, {2, -0.97, 0.02}, {3, -0.96, 0.03}}));
    const std::string aapen = mappe.Skriv("åpen.s1p", Punktfil(hode, {{1, 0.99, -0.01}, {2, 0.98, -0.02}, {3, 0.97, -0.03}}));
    const std::string last = mappe.Skriv("last.s1p", Punktfil(hode, {{1, 0.01, 0.0}, {2, 0.012, 0.001}, {3, 0.015, 0.002}}));
    const std::int64_t tid = Veggtid({2027, 1, 3, 13, 0, 0});
    std::string feil;
    // The order is short, open, load. The empty kit means ideal standards, and the time is passed
    // in, not read from a clock, so the description below can be compared word for word.
    const auto kal = LagKalibreringFraFiler({kort, aapen, last}, {}, tid, feil);
    ASSERT_TRUE(kal) << feil;
    EXPECT_EQ(kal->FrekvMHz, (std::vector<double>{1.0, 2.0, 3.0}));
    // Hand calculation at 1 MHz: e00 is the load, e11 = (mO + mS − 2mL)/(mO − mS), e10e01 =
    // 2(mL − mS)(mO − mL)/(mO − mS).
    const std::complex<double> mS(-0.98, 0.01), mO(0.99, -0.01), mL(0.01, 0.0);
    // From m = e00 + e10e01·Γ/(1 − e11·Γ). Γ = 0 gives mL = e00; Γ = 1 gives mO − mL = e10e01/(1 −
    // e11); Γ = −1 gives mL − mS = e10e01/(1 + e11). Solving the last two gives these lines, here
    // about −0.005 and 0.985 in the real parts.
    const std::complex<double> e11 = (mO + mS - 2.0 * mL) / (mO - mS), e10e01 = 2.0 * (mL - mS) * (mO - mL) / (mO - mS);
    // 1e-15 is a few rounding steps near 1, leaving room for the same formula evaluated in another
    // order.
    EXPECT_NEAR(kal->Ledd[0].E00.Re, 0.01, 1e-15);
    EXPECT_NEAR(kal->Ledd[0].E11.Re, e11.real(), 1e-15);
    EXPECT_NEAR(kal->Ledd[0].E11.Im, e11.imag(), 1e-15);
    EXPECT_NEAR(kal->Ledd[0].E10E01.Re, e10e01.real(), 1e-15);
    EXPECT_NEAR(kal->Ledd[0].E10E01.Im, e10e01.imag(), 1e-15);
    // It says "ikke lagret" because no file name is set; the span is the first and last frequency.
    EXPECT_EQ(Kalibreringsbeskrivelse(*kal), "ikke lagret, 1–3 MHz, 3 punkter, laget 2027-01-03 13:00, ideelle standarder");

    struct Tilfelle {
        const char* navn;
        TStandardfiler filer;
        const char* feil;
    };
    // Only the third point differs, 5 MHz against 3, and the message counts points from 1.
    const std::string lastVed5 = mappe.Skriv("last5.s1p", Punktfil(hode, {{1, 0.01, 0}, {2, 0.01, 0}, {5, 0.01, 0}}));
    const std::string last75 = mappe.Skriv("last75.s1p", Punktfil("# MHz S RI R 75", {{1, 0.01, 0}, {2, 0.01, 0}, {3, 0.01, 0}}));
    // SWR gives the size of the reflection but not its phase, and the error terms are complex.
    const std::string lastSWR = mappe.Skriv("lastswr.csv", "Frequency,SWR\n1,1.02\n2,1.02\n3,1.03\n");
    // With the open also given as the load, mO = mL, and the formulas above give e11 = −1 and
    // e10e01 = 0, a tracking that no correction can divide by.
    const Tilfelle tilfeller[] = {
        {"the open twice", {kort, aapen, aapen},
         "Den åpne («åpen.s1p») og lasten («åpen.s1p») er målt bare 0,0000 fra hverandre ved 1 MHz: er samme standard "
         "koblet til to ganger, eller en ikke koblet til? Kalibreringen ville dele på nesten null der."},
        {"a load at 5 MHz", {kort, aapen, lastVed5},
         "Punkt 3 av lasten («last5.s1p») ligger ved 5 MHz, kortslutningens ved 3 MHz: standardene må måles ved de samme "
         "frekvensene."},
        {"a load of 75 Ω", {kort, aapen, last75},
         "Lasten («last75.s1p») har referanse 75 Ω, kortslutningen 50 Ω: standardene må ha samme referanse."},
        {"a load of SWR alone", {kort, aapen, lastSWR}, "Lasten («lastswr.csv») har bare SWR, ingen fase"},
        {"a short that is not there", {mappe.Sti("borte.s1p").string(), aapen, last}, "Kunne ikke lese kortslutningen («borte.s1p»): "},
    };
    for (const Tilfelle& c : tilfeller) {
        EXPECT_FALSE(LagKalibreringFraFiler(c.filer, {}, tid, feil)) << c.navn;
        // feil is shared by the cases here, but each expected beginning is different, so a stale
        // message would still fail.
        EXPECT_EQ(feil.rfind(c.feil, 0), 0u) << c.navn << ": " << feil;
    }
    // Exactly three names, none of them empty, in the order short, open, load.
    EXPECT_EQ(TolkStandardfiler("a.s1p,b.s1p,c.s1p")->Aapen, "b.s1p");
    EXPECT_FALSE(TolkStandardfiler("a.s1p,b.s1p"));
    EXPECT_FALSE(TolkStandardfiler("a.s1p,,c.s1p"));
    EXPECT_FALSE(TolkStandardfiler("a,b,c,d"));
}

TEST(Kalibreringsfil, EnFangstSierHvilkenKalibreringDenHar)
{
    TKalibrering kal = EnKalibrering();
    // The name holds the same guillemets that the remark puts round it, the hard case for reading
    // it back.
    kal.Filnavn = "/hjem/la1xyz/mast «nord».kal";
    const std::string merknad = Kalibreringsmerknad(kal);
    EXPECT_EQ(merknad, "«mast «nord».kal» (laget 2027-01-03 13:00)");
    // How the capture's first line carries it, and is read back: the name up to its first «»
    // pair's end is what a name with guillemets of its own can give.
    const std::string linje = "! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: " + merknad + ")";
    // Reading goes from the first « to the first », so «mast «nord».kal» gives "mast «nord" and
    // the rest is lost.
    EXPECT_EQ(KalibrertMed(linje), "mast «nord");
    kal.Filnavn = "/hjem/la1xyz/mast.kal";
    EXPECT_EQ(KalibrertMed("! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: " + Kalibreringsmerknad(kal) + ")"),
              "mast.kal");
    // Without guillemets the name is what stands between the colon and the closing parenthesis.
    EXPECT_EQ(KalibrertMed("! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: SOL i test)"), "SOL i test");
    // "ukalibrert" contains "kalibrert", and the next line has "kalibrering": a bare substring
    // search would take both for calibrated.
    EXPECT_FALSE(KalibrertMed("! Målt med Kurvelo direkte fra analysatoren (ukalibrert: analysatoren sender målingen uten "
                              "kalibrering over USB)"));
    EXPECT_FALSE(KalibrertMed("! Målt med Kurvelo direkte fra analysatoren (bare analysatorens egen kalibrering)"));
    EXPECT_FALSE(KalibrertMed("# Hz S RI R 50 (kalibrert med «x»)")) << "only a comment says it";
    MidlertidigMappe mappe;
    // The other wording, "kalibrert med", in a file with CRLF line ends.
    EXPECT_EQ(KalibrertMedFil(mappe.Skriv("f.s1p", "! Målt med Kurvelo direkte fra analysatoren (kalibrert med «k.kal» (laget 2027-01-03 13:00))\r\n# Hz S RI R 50\n")),
              "k.kal");
    // A file that cannot be found gives no name, the same answer as an uncalibrated one.
    EXPECT_FALSE(KalibrertMedFil(mappe.Sti("ingen.s1p").string()));
}

TEST(Kalibreringsfil, HvaSomSiesOmEnKalibrertSveip)
{
    TKalibrert svar;
    // Nothing to report gives an empty text.
    EXPECT_EQ(Kalibreringstekst(svar), "");
    svar.Utenfor = 26;
    svar.FraMHz = 3.0;
    svar.TilMHz = 30.0;
    svar.OverEn = 1;
    // At |Γ| of 1 or more, (1 + |Γ|)/(1 − |Γ|) has no meaningful finite value, hence SWR ∞ in the
    // text. The value keeps four decimals, or it would read as exactly 1.
    svar.MestGamma = 1.0004;
    svar.MestMHz = 28.5;
    EXPECT_EQ(Kalibreringstekst(svar), "1 punkt over 1 etter kalibreringen, mest 1,0004 ved 28,5 MHz (SWR ∞ der). 26 punkter "
                                       "ligger utenfor kalibreringen (3–30 MHz) og er ikke kalibrert.");
    TKalibrert ingen;
    ingen.Ok = false;
    ingen.IngenOverlapp = true;
    ingen.FraMHz = 1.0;
    ingen.TilMHz = 30.0;
    ingen.SveipFraMHz = 144.0;
    ingen.SveipTilMHz = 146.0;
    EXPECT_EQ(Kalibreringstekst(ingen), "Kalibreringen gjelder 1–30 MHz, målingen 144–146 MHz: ingen punkter å kalibrere. "
                                        "Kalibreringen er ikke brukt.");

    // A file marked raw, without a calibration and then with one; the marks after its name.
    TMaalefil fil;
    fil.Valg.Raa = true;
    // The return value is the reason the calibration was not applied, empty when there is none.
    // The mark and the line below then read the outcome from the file itself.
    EXPECT_EQ(SettKalibreringsvalg(fil, nullptr), "ingen kalibrering er valgt.");
    EXPECT_EQ(Kalibreringsmerke(fil), "  rå: ikke kalibrert");
    EXPECT_EQ(Kalibreringslinje(fil), "Merket som rå måling, men ikke kalibrert: ingen kalibrering er valgt.");
    std::vector<TSveippunkt> p;
    for (int i = 0; i < 5; ++i)
        p.push_back({1.0 + i, 0.2, 0.1, SWRFraGamma(std::hypot(0.2, 0.1))});
    fil.SettMaalt(TSveip(TSveip::TForm::Refleksjon, 50.0, p));
    TKalibrering kal = EnKalibrering();
    // Narrowed to two frequencies, so Ledd has to be cut to two rows with it. The sweep runs 1 to
    // 5 MHz: 4 and 5 fall outside, giving the "2 punkter", while 2 MHz between the rows counts as
    // covered.
    kal.FrekvMHz = {1.0, 3.0};
    // Terms of a perfect analyser: with e00 = e11 = 0 and e10e01 = 1 the corrected value equals
    // the measured one. |Γ| stays near 0.22, so no sentence about points over 1 appears.
    kal.Ledd = {{{0, 0}, {0, 0}, {1, 0}}, {{0, 0}, {0, 0}, {1, 0}}};
    kal.Filnavn = "/k/hf.kal";
    EXPECT_EQ(SettKalibreringsvalg(fil, std::make_shared<const TKalibrering>(kal)), "");
    EXPECT_EQ(Kalibreringsmerke(fil), "  kalibrert");
    EXPECT_EQ(Kalibreringslinje(fil), "Kalibrert med «hf.kal», 1–3 MHz, 2 punkter, laget 2027-01-03 13:00, ideelle standarder\n"
                                      "2 punkter ligger utenfor kalibreringen (1–3 MHz) og er ikke kalibrert.");
    // A file not marked raw takes no calibration even when one is handed over: no reason is
    // returned, the mark goes away and the pointer from the earlier call is cleared.
    fil.Valg.Raa = false;
    EXPECT_EQ(SettKalibreringsvalg(fil, std::make_shared<const TKalibrering>(kal)), "");
    EXPECT_EQ(Kalibreringsmerke(fil), "");
    EXPECT_EQ(fil.Valg.Kalibrering, nullptr);
}
