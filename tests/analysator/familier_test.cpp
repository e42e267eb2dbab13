// SPDX-License-Identifier: GPL-3.0-or-later
// The three kinds of analyser behind one face: what answers on a stream is found by its own
// question, each sweep equals what its stand-in measures, and each stand-in's traps give a clear
// message and no half sweep. The V2 is left out of USB data mode however the work ends.
#include "analysator/analysator.h"
#include "analysator/maalejobb.h"
#include "analysator/rigexpert.h"
#include "analysator/v2.h"
#include "data/maalefil.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"

#include <gtest/gtest.h>

#include <complex>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Waits short enough that a silent device fails at once, long enough for a stand-in in memory.
TFrister Korte()
{
    // Each wait here is a fraction of a second, yet the messages expected below say «1 s» for a
    // silent device. Those texts are compared whole, so new waits may call for new texts.
    TFrister f;
    f.SvarMs = 200;
    f.SkannMs = 300;
    f.PerPunktMs = 0;
    f.KjenneMs = 200;
    f.StilleMs = 20;
    f.PerPunktBinaerMs = 1;
    return f;
}

// Familie starts as Skall, which is also a real answer, so it means something only when an
// analyser was found. When none was, Feil holds the message and the rest keeps its defaults.
struct TMaalt {
    bool Ok = false;
    std::string Feil;
    TFamilie Familie = TFamilie::Skall;
    TOpphav Opphav;
    TSveiperesultat R;
};

// Finds the analyser on the stream, asks what it is and sweeps, as the job does.
TMaalt Maal(TStraum& straum, double fra, double til, int punkter, int snitt = 1)
{
    TMaalt m;
    const std::atomic<bool> avbryt{false};
    std::unique_ptr<TAnalysator> a = FinnAnalysator(straum, Korte(), nullptr, {}, m.Feil);
    // Nothing found: m goes back with Ok false and the message FinnAnalysator left in m.Feil.
    if (!a)
        return m;
    m.Familie = a->Familie();
    // The sweep is asked for only when the device has told what it is, so a failure in the first
    // step keeps its own message in m.Feil.
    m.Ok = a->LesOpphav(m.Opphav, m.Feil) && a->Sveip(fra, til, punkter, snitt, avbryt, {}, m.R, m.Feil);
    // Called whether the sweep went well or not: the V2 tests look at Datamodus() after this, on
    // the failing runs too.
    a->Avslutt();
    return m;
}

// Every point at the plan's frequency, fraHz + stegHz · i, and the load's Γ there.
void ErModellen(const TMaalt& m, std::uint64_t fraHz, std::uint64_t stegHz, std::size_t punkter, double toleranse)
{
    // An ASSERT that fails here ends this function but not the test that called it, which goes on
    // to its own checks.
    ASSERT_TRUE(m.Ok) << m.Feil;
    // The count must hold before the loop, which indexes Punkter up to punkter.
    ASSERT_EQ(m.R.Punkter.size(), punkter);
    double storst = 0.0;
    for (std::size_t i = 0; i < punkter; ++i) {
        const TMaalepunkt& p = m.R.Punkter[i];
        // Frequencies are whole Hz and are compared exactly: from 6 500 000 with a step of 1 000,
        // point 1000 must be 7 500 000.
        ASSERT_EQ(p.FrekvHz, fraHz + stegHz * i) << "point " << i;
        const std::complex<double> vent = Lastgamma(7.1e6, static_cast<double>(p.FrekvHz));
        // The worst distance in the complex plane is kept and judged once after the loop, so a bad
        // sweep gives one failure and not one for each point.
        storst = std::max(storst, std::abs(std::complex<double>(p.Re, p.Im) - vent));
    }
    EXPECT_LT(storst, toleranse);
}

TEST(Finn, HverAnalysatorSvarerPaaSittEgetSporsmaal)
{
    struct Tilfelle {
        const char* Navn;
        std::function<std::unique_ptr<TStraum>()> Lag;
        std::optional<TFamilie> Familie; // nothing: none found
    };
    TFalskOppsett nmea;
    nmea.IkkeAnalysator = true; // streams lines of its own, '2's among them
    TFalskV2Oppsett eldre;
    eldre.Nyeste = false;
    TFalskV2Oppsett forlatt;
    forlatt.IDatamodus = true; // a program's FIFO read still streaming
    TFalskAAOppsett zoom;
    zoom.Hastighet = 115200;
    TFalskAAOppsett treg;
    treg.Hastighet = 9600; // a speed Kurvelo never asks for: garbage only
    // The lambdas with [&] read the setups above when they are called in the loop, so those must
    // live as long as this table.
    const Tilfelle tilfeller[] = {
        {"a shell behind a modem manager's bytes", [] { return std::make_unique<TFalskAnalysator>(); }, TFamilie::Skall},
        {"a V2 of the newest firmware", [] { return std::make_unique<TFalskV2>(); }, TFamilie::V2},
        {"a V2 of older firmware", [&] { return std::make_unique<TFalskV2>(eldre); }, TFamilie::V2},
        {"a V2 left in USB data mode", [&] { return std::make_unique<TFalskV2>(forlatt); }, TFamilie::V2},
        {"an AA at 38400 Bd", [] { return std::make_unique<TFalskAA>(); }, TFamilie::RigExpert},
        {"an AA at 115200 Bd", [&] { return std::make_unique<TFalskAA>(zoom); }, TFamilie::RigExpert},
        {"an AA at 9600 Bd", [&] { return std::make_unique<TFalskAA>(treg); }, std::nullopt},
        {"a GPS receiver", [&] { return std::make_unique<TFalskAnalysator>(nmea); }, std::nullopt},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        // The stream is declared before the analyser that speaks over it, so it is also destroyed
        // after it. Keep that order.
        std::unique_ptr<TStraum> s = t.Lag();
        std::string feil;
        const std::unique_ptr<TAnalysator> a = FinnAnalysator(*s, Korte(), nullptr, {}, feil);
        if (!t.Familie) {
            EXPECT_FALSE(a);
            // rfind from position 0 can match only at the start, so this checks the beginning of
            // the message and leaves what follows «svarte på » open.
            EXPECT_EQ(feil.rfind("fant ingen analysator her: ingen «ch>»-ledetekst, ingen NanoVNA V2 og ingen RigExpert "
                                 "svarte på ",
                                 0),
                      0u)
                << feil;
            continue;
        }
        ASSERT_TRUE(a) << feil;
        EXPECT_EQ(a->Familie(), *t.Familie);
    }
}

TEST(V2, SveipetErStandInensModell)
{
    // FraHz and StegHz are the plan the sweep must follow, written out and not computed from Fra,
    // Til and Punkter, so that a fault in the planning can't hide in the test. Deler is the number
    // of parts the sweep is split into.
    struct Tilfelle {
        const char* Navn;
        TFalskV2Oppsett Oppsett;
        double Fra, Til;
        int Punkter, Snitt;
        std::uint64_t FraHz, StegHz; // by hand
        int Deler;
    };
    // Starts from the default setup and lets the case change it, so each row shows just what sets
    // its device apart.
    const auto med = [](auto endre) {
        TFalskV2Oppsett o;
        endre(o);
        return o;
    };
    // The step is a whole number of Hz, so the last point may pass the end asked for: with 2500
    // points it lies at 5 000 000 + 2499 · 1601 = 9 000 899 Hz, 899 Hz above 9 MHz.
    const Tilfelle tilfeller[] = {
        // 1 MHz / 1000 = 1 kHz a step.
        {"1001 points", {}, 6.5, 7.5, 1001, 1, 6'500'000, 1'000, 1},
        {"older firmware: raw waves, no checksum", med([](auto& o) { o.Nyeste = false; }), 6.5, 7.5, 1001, 1,
         6'500'000, 1'000, 1},
        {"answers in pieces of 7 bytes", med([](auto& o) { o.Bit = 7; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1},
        {"the FIFO begins at point 38", med([](auto& o) { o.Forskyvning = 37; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1},
        {"a point lost to a full FIFO", med([](auto& o) { o.MistetVed = 50; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1},
        {"left in USB data mode", med([](auto& o) { o.IDatamodus = true; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1},
        // 4 MHz / 2499 = 1600,64 Hz: 1601 Hz a step; parts of 1024, 1024 and 452.
        {"2500 points in three parts", {}, 5.0, 9.0, 2500, 1, 5'000'000, 1'601, 3},
        {"the mean of three sweeps", {}, 6.5, 7.5, 101, 3, 6'500'000, 10'000, 1},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskV2 enhet(t.Oppsett);
        const TMaalt m = Maal(enhet, t.Fra, t.Til, t.Punkter, t.Snitt);
        ErModellen(m, t.FraHz, t.StegHz, static_cast<std::size_t>(t.Punkter), 1e-6);
        EXPECT_EQ(m.Familie, TFamilie::V2);
        // Skann counts the parts of one sweep and not the repeats: the mean of three sweeps still
        // gives 1.
        EXPECT_EQ(m.R.Skann, t.Deler);
        EXPECT_EQ(m.Opphav.Kalibrering, TKalibreringsstand::Ingen) << "the V2 sends no calibration over USB";
        EXPECT_EQ(m.Opphav.Info, (std::vector<std::string>{"Board: NanoVNA V2 (maskinvare 2)", "Protokoll: 1"}));
        EXPECT_EQ(m.Opphav.Versjon, "1.3");
        EXPECT_EQ(enhet.Start(), t.FraHz + t.StegHz * static_cast<std::uint64_t>(1024 * (t.Deler - 1)))
            << "the last part's start";
        EXPECT_EQ(enhet.Steg(), t.StegHz);
        EXPECT_FALSE(enhet.Datamodus()) << "USB data mode left";
    }
    // Another board number gives another name, so this device can't go in the table, where board 2
    // is expected throughout. Eleven points will do, since it is the name that is looked at.
    TFalskV2Oppsett pluss4;
    pluss4.Maskinvare = 4;
    TFalskV2 enhet(pluss4);
    const TMaalt m = Maal(enhet, 6.5, 7.5, 11);
    ASSERT_TRUE(m.Ok) << m.Feil;
    EXPECT_EQ(Enhetsnavn(m.Opphav), "NanoVNA V2 Plus4 (maskinvare 4), 1.3");
}

TEST(V2, FeilSiesKlartOgIngenHalvePunkterGis)
{
    // Borte comes last and has a default, so the rows that leave the device plugged in can omit
    // it.
    struct Tilfelle {
        const char* Navn;
        TFalskV2Oppsett Oppsett;
        std::string Feil;
        bool Borte = false; // unplugged: nothing more reaches it
    };
    const auto med = [](auto endre) {
        TFalskV2Oppsett o;
        endre(o);
        return o;
    };
    // 201 points: the first read asks for 201; the second the rest.
    const Tilfelle tilfeller[] = {
        {"a record with an index beyond the sweep", med([](auto& o) { o.FeilIndeksVed = 120; }),
         "analysatoren sendte punkt nummer 207 i et sveip av 201 punkter: det hører ikke til sveipet"},
        {"a wrong checksum", med([](auto& o) { o.FeilSjekksumVed = 3; }),
         "analysatoren sendte et punkt med feil sjekksum: bytene kom ikke fram som de ble sendt"},
        {"a FIFO read that falls silent", med([](auto& o) { o.StilleEtter = 150; }),
         "analysatoren sendte 150 av 201 punkter og så ingenting på 1 s"},
        {"half a record, then silence",
         med([](auto& o) {
             o.StilleEtter = 150;
             o.HalvPostForStille = true;
         }),
         "analysatoren sendte 150 av 201 punkter og et halvt til, og så ingenting på 1 s"},
        {"unplugged in the middle", med([](auto& o) { o.KobletFraEtter = 100; }), "analysatoren ble koblet fra", true},
        {"left in USB data mode, then silent",
         med([](auto& o) {
             o.IDatamodus = true;
             o.StilleEtter = 10;
         }),
         "analysatoren sendte 10 av 201 punkter og så ingenting på 1 s"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskV2 enhet(t.Oppsett);
        // 201 points from 6,5 to 7,5 MHz fit in one part, so the counts in the messages are out of
        // the whole sweep.
        const TMaalt m = Maal(enhet, 6.5, 7.5, 201);
        EXPECT_FALSE(m.Ok);
        EXPECT_EQ(m.Feil, t.Feil);
        // Some of these devices had sent many good points before the fault, 150 in two of the
        // cases, and still none may be handed on.
        EXPECT_TRUE(m.R.Punkter.empty()) << "no half sweep";
        // An unplugged device can't hear the command that would take it out of the mode, so its
        // state says nothing about the analyser's tidying up.
        if (!t.Borte) {
            EXPECT_FALSE(enhet.Datamodus()) << "USB data mode left after the fault too";
        }
    }
}

TEST(AA, SveipetErStandInensModell)
{
    struct Tilfelle {
        const char* Navn;
        TFalskAAOppsett Oppsett;
        double Fra, Til;
        int Punkter, Snitt;
        std::uint64_t FraHz, StegHz;
        int Deler;
        std::vector<std::string> Kommandoer; // the first part's, after VER
    };
    const auto med = [](auto endre) {
        TFalskAAOppsett o;
        endre(o);
        return o;
    };
    // FQ is the centre, SW the span and FRX the number of steps, one less than the points. 1001
    // points from 6,5 to 7,5 MHz give 7000000, 1000000 and 1000. The first part of the 2500 has
    // 1000 steps of 1601 Hz: span 1 601 000, centre 5 000 000 + 800 500.
    const Tilfelle tilfeller[] = {
        {"1001 points", TFalskAAOppsett{}, 6.5, 7.5, 1001, 1, 6'500'000, 1'000, 1, {"FQ7000000", "SW1000000", "FRX1000"}},
        {"a firmware that echoes", med([](auto& o) { o.Ekko = true; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1,
         {"FQ7000000", "SW1000000", "FRX200"}},
        {"at 115200 Bd", med([](auto& o) { o.Hastighet = 115200; }), 6.5, 7.5, 201, 1, 6'500'000, 5'000, 1,
         {"FQ7000000", "SW1000000", "FRX200"}},
        // 1601 Hz a step, an odd span in the last part: its centre half a Hz low.
        {"2500 points in three parts", TFalskAAOppsett{}, 5.0, 9.0, 2500, 1, 5'000'000, 1'601, 3,
         {"FQ5800500", "SW1601000", "FRX1000"}},
        {"a frequency a Hz off", med([](auto& o) { o.Avvik = 1.0; }), 6.5, 7.5, 101, 1, 6'500'000, 10'000, 1,
         {"FQ7000000", "SW1000000", "FRX100"}},
        {"the mean of two sweeps", TFalskAAOppsett{}, 6.5, 7.5, 101, 2, 6'500'000, 10'000, 1, {"FQ7000000", "SW1000000", "FRX100"}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskAA enhet(t.Oppsett);
        const TMaalt m = Maal(enhet, t.Fra, t.Til, t.Punkter, t.Snitt);
        ErModellen(m, t.FraHz, t.StegHz, static_cast<std::size_t>(t.Punkter), 1e-5);
        EXPECT_EQ(m.Familie, TFamilie::RigExpert);
        EXPECT_EQ(m.R.Skann, t.Deler);
        // Unlike the V2, whose sweep is marked Ingen, the AA's counts as calibrated by the device
        // itself.
        EXPECT_EQ(m.Opphav.Kalibrering, TKalibreringsstand::Enhetens);
        EXPECT_EQ(Enhetsnavn(m.Opphav), "RigExpert AA-55 ZOOM, 125");
        // At 115200 Bd it also heard the question for a V2 or a shell, and said ERROR to it.
        const auto ver = std::find(enhet.Logg.begin(), enhet.Logg.end(), "VER");
        // Four entries: VER and the three commands after it. If VER was never heard, ver is the
        // end of the log and the distance is 0, so the test stops here before ver + 1 is formed.
        ASSERT_GE(enhet.Logg.end() - ver, 4);
        EXPECT_EQ(std::vector<std::string>(ver + 1, ver + 4), t.Kommandoer);
        // Each part of each repeat sends its three commands anew, and nothing else follows VER: 1
        // + 3 · 3 = 10 entries for the three parts, 1 + 3 · 2 = 7 for the mean of two.
        EXPECT_EQ(enhet.Logg.end() - ver, 1 + 3 * t.Deler * t.Snitt);
    }
}

TEST(AA, FeilSiesKlartOgIngenHalvePunkterGis)
{
    struct Tilfelle {
        const char* Navn;
        TFalskAAOppsett Oppsett;
        std::string Feil;
    };
    // An Avvik of 2000 Hz is less than half the 5 kHz step, so the plan's nearest point would
    // still be the right one, and the sweep must be refused all the same. The 1 Hz in the table of
    // good sweeps must pass.
    const auto med = [](auto endre) {
        TFalskAAOppsett o;
        endre(o);
        return o;
    };
    // 6,5–7,5 MHz in 201 points: 5 kHz a step; the 31st point lies at 6,65 MHz.
    const Tilfelle tilfeller[] = {
        {"nan", med([](auto& o) { o.NanVed = 30; }),
         "analysatoren kunne ikke regne ut impedansen ved 6,6500 MHz (nan): sveipet er ikke lagret"},
        {"ERROR in the middle of the list", med([](auto& o) { o.FeilVed = 30; }),
         "analysatoren svarte ERROR på «FRX200» etter 30 av 201 punkter"},
        {"a range it does not take", med([](auto& o) { o.HoyesteHz = 7.2e6; }),
         "analysatoren svarte ERROR på «FRX200» etter 0 av 201 punkter"},
        {"stops in the middle of the list", med([](auto& o) { o.StoppEtter = 30; }),
         "analysatoren stoppet etter 30 av 201 punkter (ingenting på 1 s)"},
        {"ends the list too early", med([](auto& o) { o.OkEtter = 30; }),
         "analysatoren ga bare 30 av 201 punkter på «FRX200»"},
        {"unplugged in the middle", med([](auto& o) { o.KobletFraEtter = 30; }), "analysatoren ble koblet fra"},
        {"frequencies of another range", med([](auto& o) { o.Avvik = 2000.0; }),
         "analysatoren målte ved 6,5020 MHz der 6,5000 MHz var bedt om"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskAA enhet(t.Oppsett);
        const TMaalt m = Maal(enhet, 6.5, 7.5, 201);
        EXPECT_FALSE(m.Ok);
        // The whole text is compared, counts and command included: 201 points are asked for as
        // FRX200, while the message counts points and says 201.
        EXPECT_EQ(m.Feil, t.Feil);
        EXPECT_TRUE(m.R.Punkter.empty());
    }
}

TEST(AA, LinjeneITolkes)
{
    struct Tilfelle {
        const char* Linje;
        std::optional<aa::TLinje> Svar;
    };
    // The first element names its type so that the bare braces after it can become Tilfelle too.
    // Spaces around a number are allowed. A nan for R or X still gives a point, marked as such,
    // but a nan for the frequency or an inf gives none.
    for (const Tilfelle& t : {Tilfelle{"14.000000,50.12,-3.40", aa::TLinje{14.0, 50.12, -3.4, false}},
                              {" 7.1 , 49 , 0 ", aa::TLinje{7.1, 49.0, 0.0, false}},
                              {"7.100000,nan,2.5", aa::TLinje{7.1, 0.0, 2.5, true}},
                              {"7.100000,12,NaN", aa::TLinje{7.1, 12.0, 0.0, true}},
                              {"7.100000,12", std::nullopt},
                              {"7.100000,12,3,4", std::nullopt},
                              {"7,100000;12;3", std::nullopt},
                              {"nan,12,3", std::nullopt},
                              {"7.1,inf,3", std::nullopt},
                              {"OK", std::nullopt}}) {
        SCOPED_TRACE(t.Linje);
        const std::optional<aa::TLinje> l = aa::TolkLinje(t.Linje);
        // Once both agree on having a value, one test of l is enough: below it t.Svar can be read
        // as well.
        ASSERT_EQ(l.has_value(), t.Svar.has_value());
        if (!l)
            continue;
        EXPECT_EQ(l->MHz, t.Svar->MHz);
        EXPECT_EQ(l->Nan, t.Svar->Nan);
        // With Nan set, the 0.0 in the table merely fills the place of the number that was not
        // there, so R and X are not compared.
        if (!l->Nan) {
            EXPECT_EQ(l->R, t.Svar->R);
            EXPECT_EQ(l->X, t.Svar->X);
        }
    }
    // 50 Ω is a match; 25 Ω is Γ = −1/3; j50 is Γ = j.
    double re = 1, im = 1;
    // re and im start at 1, so the zeros of a match show that the function wrote them. Γ is (Z −
    // 50) / (Z + 50): 25 Ω gives −25 / 75.
    aa::Refleksjon(50, 0, re, im);
    EXPECT_EQ(re, 0.0);
    EXPECT_EQ(im, 0.0);
    aa::Refleksjon(25, 0, re, im);
    EXPECT_DOUBLE_EQ(re, -1.0 / 3.0);
    aa::Refleksjon(0, 50, re, im);
    EXPECT_NEAR(re, 0.0, 1e-15);
    EXPECT_DOUBLE_EQ(im, 1.0);
    // The letters may be small, but something must follow the dash.
    EXPECT_TRUE(aa::ErVersjonslinje("AA-30 ZERO 110"));
    EXPECT_TRUE(aa::ErVersjonslinje("aa-1400 2"));
    EXPECT_FALSE(aa::ErVersjonslinje("AA-"));
    EXPECT_FALSE(aa::ErVersjonslinje("ERROR"));
}

TEST(V2, PosteneTolkesMedSjekksum)
{
    // fwd0 = 2^30, rev0 = −2^29 + j 2^28: S11 = −0,5 + 0,25j; index 300.
    std::string b(32, '\0');
    // Writes a 32-bit number at byte i, lowest byte first. The cast to unsigned makes the shifts
    // plain bit moves for negative numbers too.
    const auto sett = [&](std::size_t i, std::int32_t v) {
        for (int j = 0; j < 4; ++j)
            b[i + static_cast<std::size_t>(j)] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * j)) & 0xff);
    };
    // The real part of fwd0 is at byte 0 and rev0's two parts at 8 and 12. Bytes 4 to 7, fwd0's
    // imaginary part, stay zero, so the division is by a real number.
    sett(0, 1 << 30);
    sett(8, -(1 << 29));
    sett(12, 1 << 28);
    // The index takes two bytes, low byte first: 300 is 0x012c, so 0x2c and then 0x01. It is above
    // 255 so that both bytes count.
    b[24] = static_cast<char>(300 & 0xff);
    b[25] = static_cast<char>(300 >> 8);
    // Byte 31, where the checksum goes, is still zero, and such a record is accepted.
    EXPECT_TRUE(v2::SjekksumHolder(b)) << "older firmware: no checksum";
    const v2::TPost p = v2::TolkPost(b);
    EXPECT_EQ(p.Indeks, 300);
    double re = 0, im = 0;
    v2::Refleksjon(p, re, im);
    // Exact comparison holds because the parts are powers of two: −2^29 / 2^30 and 2^28 / 2^30
    // have no rounding.
    EXPECT_EQ(re, -0.5);
    EXPECT_EQ(im, 0.25);
    // The checksum by hand for a record of zeros: c starts at 0b01000110 and each byte turns it
    // by c = (c ^ ((c << 1) | 1)) ^ byte, kept to 8 bits.
    std::uint8_t c = 0b01000110;
    // 31 turns for a record of 32 bytes, since the last byte is the checksum's own place. The ^
    // byte is left out because the bytes are zero. The first turn takes 0x46 to 0x46 ^ 0x8d =
    // 0xcb.
    for (int i = 0; i < 31; ++i)
        c = static_cast<std::uint8_t>(c ^ ((c << 1) | 1));
    EXPECT_EQ(v2::Sjekksum(std::string(32, '\0')), c);
    // Storing the sum in byte 31 does not change it, since that byte is not summed.
    b[31] = static_cast<char>(v2::Sjekksum(b));
    EXPECT_TRUE(v2::SjekksumHolder(b));
    // One flipped bit is enough for the record to be refused.
    b[31] = static_cast<char>(b[31] ^ 1);
    EXPECT_FALSE(v2::SjekksumHolder(b));
    // The command, the register and then the value's eight bytes, lowest first. The length 10 is
    // given because the zero byte would otherwise end the string after the first byte.
    EXPECT_EQ(v2::Skriv(v2::Skriv8, v2::RegStart, 0x0102030405060708ULL, 8),
              std::string("\x23\x00\x08\x07\x06\x05\x04\x03\x02\x01", 10));
    EXPECT_EQ(v2::LesPunkter(255), std::string("\x18\x30\xff", 3));
}

// A stand-in the test owns, lent to the job as its stream: what the device was left in can be
// looked at when the job has ended.
class TLaant : public TStraum {
public:
    // Holds a reference and owns nothing: the job may destroy this stream while the device lives
    // on, so the device must outlive the job.
    explicit TLaant(TStraum& s) : s_(s) {}
    bool Skriv(std::string_view d, std::string& f) override { return s_.Skriv(d, f); }
    long Les(char* b, std::size_t n, int v, std::string& f) override { return s_.Les(b, n, v, f); }
    bool SettHastighet(int baud, std::string& f) override { return s_.SettHastighet(baud, f); }

private:
    TStraum& s_;
};

TEST(Maalejobb, EnV2ForlaterUSBDatamodusNaarJobbenEnder)
{
    struct Tilfelle {
        const char* Navn;
        TFalskV2Oppsett Oppsett;
        bool BareOpphav, Gjenta;
        bool Ok;
    };
    TFalskV2Oppsett stille;
    // Silent after 20 of the 101 points asked for, so the job ends by way of a fault.
    stille.StilleEtter = 20;
    const Tilfelle tilfeller[] = {
        {"one sweep", {}, false, false, true},
        {"over and over, called off", {}, false, true, true},
        {"only what it is", {}, true, false, true},
        {"a sweep that fails", stille, false, false, false},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskV2 enhet(t.Oppsett);
        TMaaleoppdrag o;
        // Just a name: the job gets its stream from the lambda below, which ignores what it is
        // passed and opens no port.
        o.Port = "/dev/falsk";
        o.FraMHz = 6.5;
        o.TilMHz = 7.5;
        o.Punkter = 101;
        o.BareOpphav = t.BareOpphav;
        o.Gjenta = t.Gjenta;
        std::atomic<int> vekket{0};
        std::vector<TMaalesvar> svar;
        {
            TMaalejobb jobb(o, [&](const std::string&, std::string&) { return std::make_unique<TLaant>(enhet); },
                            [&] { ++vekket; }, Korte());
            // A limit, so that a job that never wakes anyone fails at the check of vekket instead
            // of hanging the test.
            const auto slutt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (vekket.load() < 1 && std::chrono::steady_clock::now() < slutt)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // The repeating job would otherwise go on; the other cases are called off here as
            // well, after their first wake.
            jobb.Avbryt();
        } // waited for
        EXPECT_GE(vekket.load(), 1);
        // Read after the block has ended and the job with it, so nothing is speaking to the device
        // any more.
        EXPECT_FALSE(enhet.Datamodus());
    }
}

TEST(Maalefil, EtUkalibrertSveipSierDetIKommentareneOgLesesTilbake)
{
    TOpphav o;
    o.Info = {"Board: NanoVNA V2 (maskinvare 2)", "Protokoll: 1"};
    o.Versjon = "1.3";
    o.Familie = TFamilie::V2;
    o.Kalibrering = TKalibreringsstand::Ingen;
    o.Skann = 1;
    const std::string tekst = SomTouchstone({{7000000, 0.1, -0.25}, {7100000, 0.0, 0.5}, {7200000, 0.2, 0.1}}, o);
    // Compared up to the Date line, since what follows it changes from run to run.
    EXPECT_EQ(tekst.substr(0, tekst.find("! Date:")),
              "! Målt med Kurvelo direkte fra analysatoren (ukalibrert: analysatoren sender målingen uten kalibrering "
              "over USB)\n! Ukalibrert: tallene er analysatorens rå måling; kalibrer med kortslutning, åpen ende og "
              "last\n! Board: NanoVNA V2 (maskinvare 2)\n! Protokoll: 1\n! Fastvare: 1.3\n");
    EXPECT_TRUE(ErEgenMaaling(tekst));
    o.Kalibrering = TKalibreringsstand::Kurvelos;
    o.Kalibreringsnavn = "SOL 2026-05-01 6,5–7,5 MHz";
    const std::string kalibrert = SomTouchstone({{7000000, 0.1, -0.25}}, o);
    // Board comes straight after the first line here: a sweep that Kurvelo has calibrated no
    // longer carries the «Ukalibrert» line.
    EXPECT_EQ(kalibrert.rfind("! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: SOL 2026-05-01 "
                              "6,5–7,5 MHz)\n! Board:",
                              0),
              0u)
        << kalibrert;
    std::vector<std::string> linjer;
    std::istringstream inn(tekst);
    for (std::string l; std::getline(inn, l);)
        linjer.push_back(l);
    TMaalefil fil;
    std::string melding;
    // The comments added above the data must not keep the reader from finding the three points
    // again.
    ASSERT_TRUE(fil.LesLinjer(linjer, melding)) << melding;
    EXPECT_EQ(fil.AntallPunkter(), 3);
}

} // namespace
