// SPDX-License-Identifier: GPL-3.0-or-later
// The analyser's shell without a port: the sweep's plan, its lines, the joined and averaged
// sweep, the file it becomes, and a session with a stand-in device and its traps.
#include "analysator/maalejobb.h"
#include "analysator/protokoll.h"
#include "data/maaletid.h"
#include "data/maalefil.h"
#include "data/skrivfil.h"
#include "support/falsk_analysator.h"
#include "support/midlertidig.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>

namespace {

// Polls until f holds, at most 20 s: a test that would hang fails instead.
template <class F>
bool VentPaa(F f)
{
    const auto slutt = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!f()) {
        if (std::chrono::steady_clock::now() > slutt)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string LesFil(const std::filesystem::path& sti)
{
    std::ifstream inn(sti, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(inn), {});
}

TMaaleoppdrag Gjentaoppdrag()
{
    TMaaleoppdrag o;
    o.Port = "/dev/falsk";
    o.FraMHz = 6.5;
    o.TilMHz = 7.5;
    o.Punkter = 201;
    o.Gjenta = true;
    return o;
}

TEST(Sveipeplan, SkannUtenHullOgUtenDobleFrekvenser)
{
    struct Tilfelle {
        double Fra, Til;
        int Punkter, PerSkann, Skann;
    };
    for (const Tilfelle t : {Tilfelle{1.0, 30.0, 100, 101, 1}, {1.0, 30.0, 101, 101, 2}, {1.0, 30.0, 1000, 101, 10},
                             {7.0, 7.2, 400, 401, 1}, {7.0, 7.2, 5000, 401, 13}, {144.0, 146.0, 2, 101, 1},
                             {1.0, 30.0, 300, 2, 300}}) {
        std::string grunn;
        const std::optional<TSveipeplan> p = Sveipeplan(t.Fra, t.Til, t.Punkter, t.PerSkann, grunn);
        ASSERT_TRUE(p) << grunn;
        EXPECT_EQ(static_cast<int>(p->Skann.size()), t.Skann) << t.Punkter << " / " << t.PerSkann;
        std::vector<std::uint64_t> egne;
        for (const TSkann& s : p->Skann) {
            EXPECT_LE(s.Punkter, t.PerSkann);
            EXPECT_EQ(s.TilHz - s.FraHz, p->StegHz * static_cast<std::uint64_t>(s.Punkter - 1)) << "whole steps";
            for (int i = s.DroppForste ? 1 : 0; i < s.Punkter; ++i)
                egne.push_back(s.FraHz + p->StegHz * static_cast<std::uint64_t>(i));
        }
        ASSERT_EQ(static_cast<int>(egne.size()), t.Punkter);
        for (int i = 0; i < t.Punkter; ++i)
            EXPECT_EQ(egne[static_cast<std::size_t>(i)], p->FrekvensHz(i));
        EXPECT_TRUE(p->Skann.front().DroppForste) << "a step below the sweep is there to take";
        EXPECT_EQ(p->FraHz, static_cast<std::uint64_t>(std::llround(t.Fra * 1e6)));
        EXPECT_LE(std::abs(static_cast<double>(p->TilHz()) - t.Til * 1e6), 0.5 * t.Punkter);
        EXPECT_EQ(p->Skann.front().Kommando().rfind("scan " + std::to_string(p->FraHz - p->StegHz) + " ", 0), 0u);
    }
    std::string grunn;
    EXPECT_FALSE(Sveipeplan(7.2, 7.0, 101, 101, grunn));
    EXPECT_FALSE(Sveipeplan(7.0, 7.2, 1, 101, grunn));
    EXPECT_FALSE(Sveipeplan(0.0, 7.2, 101, 101, grunn));
    EXPECT_FALSE(Sveipeplan(7.0, 5000.0, 101, 101, grunn));
    EXPECT_EQ(grunn, "området må gå fra en lavere til en høyere frekvens, mellom 0,001 og 4290 MHz");
}

TEST(Skannelinjer, PunktumKommaOgAltAnnet)
{
    struct Tilfelle {
        const char* Linje;
        bool Ok;
        TMaalepunkt P;
    };
    for (const Tilfelle& t : {Tilfelle{"7000000 0.123456 -0.5 ", true, {7000000, 0.123456, -0.5}},
                              {"7000000 0,123456 -0,5 \r", true, {7000000, 0.123456, -0.5}},
                              {"  50000\t1e-3 2E-2", true, {50000, 1e-3, 2e-2}},
                              {"7000000 0.1", false, {}},
                              {"7000000 0.1 0.2 0.3 0.4", false, {}},
                              {"-7000000 0.1 0.2", false, {}},
                              {"7e6 0.1 0.2", false, {}},
                              {"7000000 nan 0.2", false, {}},
                              {"7000000 0.2 NaN", false, {}},
                              {"7000000 inf 0.2", false, {}},
                              {"7000000 -inf 0.2", false, {}},
                              {"7000000 1e400 0.2", false, {}},
                              {"7000000 1e308 0.2", true, {7000000, 1e308, 0.2}},
                              {"7000000 0,1,2 0.2", false, {}},
                              {"ch> ", false, {}},
                              {"sweep points exceeds range 101", false, {}}}) {
        TMaalepunkt p;
        EXPECT_EQ(TolkSkannelinje(t.Linje, p), t.Ok) << t.Linje;
        if (t.Ok) {
            EXPECT_EQ(p, t.P) << t.Linje;
        }
    }
    EXPECT_EQ(StorsteAntall("sweep points exceeds range 101"), 101);
    EXPECT_EQ(StorsteAntall("sweep points exceeds range 401"), 401);
    EXPECT_FALSE(StorsteAntall("sweep points exceeds range"));
    EXPECT_FALSE(StorsteAntall("frequency range is invalid"));
}

TEST(Skjoting, FeilFrekvensEllerAntallAvvisesMedGrunn)
{
    std::string grunn;
    const TSveipeplan plan = *Sveipeplan(1.0, 2.0, 5, 3, grunn);
    ASSERT_EQ(plan.Skann.size(), 3u); // two points of its own in each, after the settling one
    // A dropped settling point reads 9; the sweep's own points their index.
    const auto skann = [&](const TSkann& s, std::uint64_t forskyv) {
        std::vector<TMaalepunkt> p;
        for (int i = 0; i < s.Punkter; ++i) {
            const std::uint64_t f = s.FraHz + plan.StegHz * static_cast<std::uint64_t>(i);
            const bool settling = i == 0 && s.DroppForste;
            p.push_back({f + forskyv, settling ? 9.0 : static_cast<double>((f - plan.FraHz) / plan.StegHz), 0.0});
        }
        return p;
    };
    std::vector<std::vector<TMaalepunkt>> alle;
    for (const TSkann& s : plan.Skann)
        alle.push_back(skann(s, 0));
    std::vector<TMaalepunkt> sveip;
    ASSERT_TRUE(SkjotSkann(plan, alle, sveip, grunn)) << grunn;
    ASSERT_EQ(sveip.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sveip[static_cast<std::size_t>(i)].FrekvHz, plan.FrekvensHz(i));
        EXPECT_EQ(sveip[static_cast<std::size_t>(i)].Re, i) << "no settling point kept";
    }

    auto forskjovet = alle;
    forskjovet[1] = skann(plan.Skann[1], 1);
    EXPECT_FALSE(SkjotSkann(plan, forskjovet, sveip, grunn));
    EXPECT_EQ(grunn, "skann 2 ga " + std::to_string(plan.Skann[1].FraHz + 1) + " Hz der " +
                         std::to_string(plan.Skann[1].FraHz) + " Hz var bedt om");
    auto kort = alle;
    kort[1].pop_back();
    EXPECT_FALSE(SkjotSkann(plan, kort, sveip, grunn));
    EXPECT_EQ(grunn, "skann 2 ga 2 punkter, ikke 3");
    alle.pop_back();
    EXPECT_FALSE(SkjotSkann(plan, alle, sveip, grunn));
    EXPECT_EQ(grunn, "analysatoren ga 2 skann av 3");

    const std::vector<TMaalepunkt> snitt = Gjennomsnitt({{{1, 0.2, -0.4}}, {{1, 0.4, 0.0}}});
    ASSERT_EQ(snitt.size(), 1u);
    EXPECT_DOUBLE_EQ(snitt[0].Re, 0.3);
    EXPECT_DOUBLE_EQ(snitt[0].Im, -0.2);
}

TEST(Maalefil, TouchstoneSomLesesTilbakeMedTidOgOpphav)
{
    TOpphav o;
    o.Info = {"Board: NanoVNA-H", "Build time: Jan  1 2027"};
    o.Versjon = "1.2.27";
    o.Tid = Veggtid({2026, 12, 31, 23, 59, 58});
    o.Skann = 3;
    o.Snitt = 2;
    const std::vector<TMaalepunkt> sveip = {{7000000, 0.1, -0.25}, {7100000, 0.0125, 1e-7}, {7200000, -0.5, 0.3}};
    const std::string tekst = SomTouchstone(sveip, o);
    EXPECT_NE(tekst.find("! Board: NanoVNA-H\n! Build time: Jan  1 2027\n! Fastvare: 1.2.27\n! Date: 2026-12-31 23:59:58\n"
                         "! Punkter: 3, skann: 3, snitt av 2 sveip\n# Hz S RI R 50\n7000000 0.1 -0.25\n"),
              std::string::npos)
        << tekst;
    EXPECT_NE(tekst.find("bare analysatorens egen kalibrering"), std::string::npos);
    std::vector<std::string> linjer;
    std::istringstream inn(tekst);
    for (std::string l; std::getline(inn, l);)
        linjer.push_back(l);
    TMaalefil fil;
    std::string melding;
    ASSERT_TRUE(fil.LesLinjer(linjer, melding)) << melding;
    ASSERT_EQ(fil.AntallPunkter(), 3);
    EXPECT_EQ(fil.Sveip().FrekvMHz(1), 7.1);
    EXPECT_EQ(fil.Kommentartid, o.Tid);
    EXPECT_EQ(Tidsnavn(o.Tid), "Kurvelo_20261231_235958.s1p");
    const std::optional<TTidsfunn> navnetid = BesteTidITekst(Tidsnavn(o.Tid));
    ASSERT_TRUE(navnetid);
    EXPECT_EQ(navnetid->Tid, o.Tid) << "the history reads the name's time";
}

TEST(Okt, EnSveipGjennomEnAnalysatorMedFellene)
{
    TFalskOppsett o;
    o.Desimalkomma = true;
    TFalskAnalysator enhet(o);
    TOkt okt(enhet);
    std::string feil;
    ASSERT_TRUE(okt.Start(feil)) << feil << " (a modem manager's bytes before the prompt)";
    TOpphav opphav;
    ASSERT_TRUE(okt.LesOpphav(opphav, feil)) << feil;
    EXPECT_EQ(opphav.Info, (std::vector<std::string>{"Board: NanoVNA-H (test)", "Kernel: ChibiOS"}));
    EXPECT_EQ(opphav.Versjon, "1.2.27-test");

    // 1000 points over a device of 101 per scan, asked first for 401: it says so, and the sweep
    // is planned anew.
    const std::atomic<bool> avbryt{false};
    // Each scan is told as it is asked for, with the commands the device had by then: info,
    // version, the refused scan of 401, and the scans before it.
    std::vector<std::array<int, 3>> fremdrift;
    TSveiperesultat r;
    ASSERT_TRUE(okt.Sveip(6.0, 8.0, 1000, 1, avbryt,
                          [&](int g, int a) { fremdrift.push_back({g, a, static_cast<int>(enhet.Logg.size())}); }, r,
                          feil))
        << feil;
    EXPECT_EQ(okt.PerSkann(), 101);
    EXPECT_EQ(r.Skann, 10);
    ASSERT_EQ(r.Punkter.size(), 1000u);
    std::vector<std::array<int, 3>> ventet = {{1, 3, 2}};
    for (int k = 1; k <= 10; ++k)
        ventet.push_back({k, 10, 2 + k});
    EXPECT_EQ(fremdrift, ventet);
    std::set<std::uint64_t> frekvenser;
    double storst = 0.0;
    for (std::size_t i = 0; i < r.Punkter.size(); ++i) {
        const TMaalepunkt& p = r.Punkter[i];
        frekvenser.insert(p.FrekvHz);
        const std::complex<double> vent = FalskGamma(o, static_cast<double>(p.FrekvHz));
        storst = std::max(storst, std::abs(std::complex<double>(p.Re, p.Im) - vent));
    }
    EXPECT_EQ(frekvenser.size(), 1000u) << "no frequency twice";
    EXPECT_LT(storst, 1e-5) << "no settling spike where two scans join, nor at the start";

    // From the device's lowest frequency no step below is there: the first scan keeps its first.
    const std::optional<TSveipeplan> lav = Sveipeplan(0.01, 1.0, 101, 101, feil);
    ASSERT_TRUE(lav);
    EXPECT_FALSE(lav->Skann.front().DroppForste);
    EXPECT_EQ(lav->Skann.front().FraHz, 10'000u);
}

// Near the device's lowest frequency (10 kHz here) the first scan may have no step below to begin
// at: then it keeps its first point, and every later scan still begins a step early and drops its
// own. The device takes 101 points a scan; the session asks for 401 first.
TEST(Okt, SkannNaerLavesteFrekvensSkjotesUtenSettlingspunktHullEllerDobleFrekvenser)
{
    struct Tilfelle {
        const char* Navn;
        double Fra, Til;
        int Punkter;
        std::uint64_t FraHz, StegHz, SisteHz; // by hand
        bool ForsteBeholdt;            // the sweep's first point is the first one the device gave
        std::vector<std::string> Skann; // the scans asked for, in order
    };
    const Tilfelle tilfeller[] = {
        // (500 − 1) MHz / 200 = 2,495 MHz a step: 1 MHz is less than a step above 10 kHz. The second
        // scan begins at the first one's last point, 1 + 100 · 2,495 = 250,5 MHz.
        {"1–500 MHz in 201 points", 1.0, 500.0, 201, 1'000'000, 2'495'000, 500'000'000, true,
         {"scan 1000000 500000000 201 3", "scan 1000000 250500000 101 3", "scan 250500000 500000000 101 3"}},
        // 0,99 MHz / 100 = 9,9 kHz a step, from the lowest frequency itself.
        {"0,01–1 MHz in 101 points", 0.01, 1.0, 101, 10'000, 9'900, 1'000'000, true, {"scan 10000 1000000 101 3"}},
        // 0,99 MHz / 99 = 10 kHz a step: 20 kHz is one step above 10 kHz, where the first scan can begin.
        {"0,02–1,01 MHz in 100 points", 0.02, 1.01, 100, 20'000, 10'000, 1'010'000, false,
         {"scan 10000 1010000 101 3"}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TFalskOppsett o; // a settling spike of 0,99 + 0j at every scan's first point
        TFalskAnalysator enhet(o);
        TOkt okt(enhet, {50, 50, 0});
        std::string feil;
        TOpphav opphav;
        const std::atomic<bool> avbryt{false};
        TSveiperesultat r;
        ASSERT_TRUE(okt.Start(feil) && okt.LesOpphav(opphav, feil)) << feil;
        ASSERT_TRUE(okt.Sveip(t.Fra, t.Til, t.Punkter, 1, avbryt, {}, r, feil)) << feil;
        EXPECT_EQ(std::vector<std::string>(enhet.Logg.begin() + 2, enhet.Logg.end()), t.Skann);
        ASSERT_EQ(static_cast<int>(r.Punkter.size()), t.Punkter);
        EXPECT_EQ(r.Punkter.front().FrekvHz, t.FraHz);
        EXPECT_EQ(r.Punkter.back().FrekvHz, t.SisteHz);
        int topper = 0;
        for (std::size_t i = 0; i < r.Punkter.size(); ++i) {
            const TMaalepunkt& p = r.Punkter[i];
            EXPECT_EQ(p.FrekvHz, t.FraHz + t.StegHz * i) << "point " << i << ": none missing, none twice";
            topper += p.Re == 0.99 && p.Im == 0.0;
            if (i == 0 && t.ForsteBeholdt) {
                EXPECT_EQ(p, (TMaalepunkt{t.FraHz, 0.99, 0.0})) << "the first point the device gave";
                continue;
            }
            const std::complex<double> vent = FalskGamma(o, static_cast<double>(p.FrekvHz));
            EXPECT_LT(std::abs(std::complex<double>(p.Re, p.Im) - vent), 1e-5) << "point " << i << " at " << p.FrekvHz;
        }
        EXPECT_EQ(topper, t.ForsteBeholdt ? 1 : 0) << "every other scan's first point is dropped";
    }
}

// Lines an earlier command or another program left before a command's echo are not its answer,
// also those that read as a scan's point or as a refusal naming a size.
TEST(Okt, LinjerForEkkoetErIkkeSvaret)
{
    TFalskOppsett o;
    o.StorstePerSkann = 401;
    o.ForEkko = "AT\r\n7000000 0.5 0.5 \r\nsweep points exceeds range 11\r\n";
    TFalskAnalysator enhet(o);
    TOkt okt(enhet, {50, 50, 0});
    std::string feil;
    ASSERT_TRUE(okt.Start(feil)) << feil;
    std::vector<std::string> linjer;
    ASSERT_TRUE(okt.Kommando("version", linjer, 50, feil)) << feil;
    EXPECT_EQ(linjer, std::vector<std::string>{"1.2.27-test"});
    TOpphav opphav;
    ASSERT_TRUE(okt.LesOpphav(opphav, feil)) << feil;
    EXPECT_EQ(opphav.Info, (std::vector<std::string>{"Board: NanoVNA-H (test)", "Kernel: ChibiOS"}));
    EXPECT_EQ(opphav.Versjon, "1.2.27-test");

    // 7,0–7,2 MHz in 101 points: 2 kHz a step, one scan from a step below.
    const std::atomic<bool> avbryt{false};
    TSveiperesultat r;
    ASSERT_TRUE(okt.Sveip(7.0, 7.2, 101, 1, avbryt, {}, r, feil)) << feil;
    EXPECT_EQ(okt.PerSkann(), 401) << "a stray refusal is not the device's size";
    EXPECT_EQ(r.Skann, 1);
    ASSERT_EQ(r.Punkter.size(), 101u);
    for (std::size_t i = 0; i < r.Punkter.size(); ++i) {
        const TMaalepunkt& p = r.Punkter[i];
        EXPECT_EQ(p.FrekvHz, 7'000'000 + 2'000 * i);
        const std::complex<double> vent = FalskGamma(o, static_cast<double>(p.FrekvHz));
        EXPECT_LT(std::abs(std::complex<double>(p.Re, p.Im) - vent), 1e-5) << "point " << i;
    }
}

// A device that refuses even the size it names ends the sweep with a message after one scan of
// that size; it is not planned for again and again. The stand-in is unplugged after 40 commands:
// a session that kept planning anew ends there, with another message, and the test fails on it.
TEST(Okt, EnEnhetSomAvviserSinEgenStorrelseGirEnMelding)
{
    TFalskOppsett o;
    o.AvviserEgenStorrelse = true; // "sweep points exceeds range 101" for 101 too
    o.KobletFraEtter = 40;
    TFalskAnalysator enhet(o);
    TOkt okt(enhet, {50, 50, 0});
    std::string feil;
    TOpphav opphav;
    const std::atomic<bool> avbryt{false};
    TSveiperesultat r;
    ASSERT_TRUE(okt.Start(feil) && okt.LesOpphav(opphav, feil)) << feil;
    EXPECT_FALSE(okt.Sveip(1.0, 30.0, 500, 2, avbryt, {}, r, feil));
    EXPECT_EQ(feil, "analysatoren avviste skannet med 101 punkter");
    // 29 MHz / 499 = 58 116 Hz a step; each scan from a step below 1 MHz, 941 884 Hz: 400 points of
    // its own to 1 + 399 · 0,058116 MHz, then 100 to 1 + 99 · 0,058116 MHz.
    EXPECT_EQ(enhet.Logg, (std::vector<std::string>{"info", "version", "scan 941884 24188284 401 3",
                                                    "scan 941884 6753484 101 3"}));
}

TEST(Okt, FeilSomSiesKlartOgRaskt)
{
    struct Tilfelle {
        const char* Navn;
        TFalskOppsett Oppsett;
        const char* Feil;
    };
    TFalskOppsett ikke;
    ikke.IkkeAnalysator = true;
    TFalskOppsett stille;
    stille.SvarerIkkeEtter = 3; // info, version, then the first scan
    TFalskOppsett fra;
    fra.KobletFraEtter = 4;
    TFalskOppsett smaa;
    smaa.StorstePerSkann = 1;
    const Tilfelle tilfeller[] = {
        {"no analyser", ikke, "fant ingen analysator her: ingen «ch>»-ledetekst"},
        {"falls silent", stille, "analysatoren svarer ikke"},
        {"unplugged", fra, "analysatoren ble koblet fra"},
        {"one point per scan", smaa, "analysatoren tar for få punkter per skann"},
    };
    for (const Tilfelle& t : tilfeller) {
        TFalskAnalysator enhet(t.Oppsett);
        TOkt okt(enhet, {50, 50, 0});
        std::string feil;
        TOpphav opphav;
        const std::atomic<bool> avbryt{false};
        TSveiperesultat r;
        const bool ok = okt.Start(feil) && okt.LesOpphav(opphav, feil) && okt.Sveip(1.0, 30.0, 500, 2, avbryt, {}, r, feil);
        EXPECT_FALSE(ok) << t.Navn;
        EXPECT_EQ(feil.rfind(t.Feil, 0), 0u) << t.Navn << ": " << feil;
    }
}

TEST(Refleksjon, EtSveipSomIngenRefleksjonKanVaereAvvisesMedFrekvensOgVerdi)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::string ikkeLagret = ": ingen refleksjon er større enn 1, og sveipet er ikke lagret (er analysatoren kalibrert?)";
    const std::string uendelig = ": det er ingen refleksjon, og sveipet er ikke lagret";
    struct Tilfelle {
        TMaalepunkt P;
        std::string Grunn; // empty: a reflection
    };
    const Tilfelle tilfeller[] = {
        {{7100000, 0.3, -0.4}, ""},
        {{7100000, -1.5, 0.0}, ""}, // the limit itself: a device a little off its calibration
        {{7100000, 0.6, -0.8}, ""}, // a short or an open: |Γ| = 1
        {{7100000, 1.2, 0.91}, "analysatoren ga |Γ| = 1,51 ved 7,1000 MHz" + ikkeLagret},
        {{7100000, 2.0, 0.0}, "analysatoren ga |Γ| = 2,00 ved 7,1000 MHz" + ikkeLagret},
        {{14250000, 0.0, -1e308}, "analysatoren ga |Γ| = 1e+308 ved 14,2500 MHz" + ikkeLagret},
        {{7100000, nan, 0.0}, "analysatoren ga et tall uten endelig verdi ved 7,1000 MHz" + uendelig},
        {{7100000, 0.0, -inf}, "analysatoren ga et tall uten endelig verdi ved 7,1000 MHz" + uendelig},
    };
    for (const Tilfelle& t : tilfeller) {
        // Between ordinary points: the one that is none is named.
        const std::vector<TMaalepunkt> sveip = {{7000000, 0.5, 0.5}, t.P, {7200000, 3.0, 0.0}};
        std::string grunn;
        const bool ok = ErRefleksjon(sveip, grunn);
        if (t.Grunn.empty()) {
            EXPECT_FALSE(ok) << "the point after, at 7,2 MHz, is none";
            EXPECT_EQ(grunn.rfind("analysatoren ga |Γ| = 3,00 ved 7,2000 MHz", 0), 0u) << grunn;
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(grunn, t.Grunn);
        }
    }

    // Through a session: the device's own lines; a word that is no finite number is no point. The
    // device takes 101 points a scan: the first is the settling point at 6,998 MHz.
    struct Linjer {
        const char* Verdier;
        const char* Feil; // empty: swept
    };
    for (const Linjer& l : {Linjer{"1.4 0", ""}, {"2 0", "analysatoren ga |Γ| = 2,00 ved 7,0000 MHz"},
                            {"1e308 0", "analysatoren ga |Γ| = 1e+308 ved 7,0000 MHz"},
                            {"nan 0", "analysatoren svarte «6998000 nan 0» på «scan 6998000 7198000 101 3»"},
                            {"0 inf", "analysatoren svarte «6998000 0 inf» på «scan 6998000 7198000 101 3»"},
                            {"1e400 0", "analysatoren svarte «6998000 1e400 0» på «scan 6998000 7198000 101 3»"}}) {
        SCOPED_TRACE(l.Verdier);
        TFalskOppsett o;
        o.Verdier = l.Verdier;
        TFalskAnalysator enhet(o);
        TOkt okt(enhet, {50, 50, 0});
        std::string feil;
        TOpphav opphav;
        const std::atomic<bool> avbryt{false};
        TSveiperesultat r;
        ASSERT_TRUE(okt.Start(feil) && okt.LesOpphav(opphav, feil)) << feil;
        const bool ok = okt.Sveip(7.0, 7.2, 101, 1, avbryt, {}, r, feil);
        EXPECT_EQ(ok, *l.Feil == '\0') << feil;
        EXPECT_EQ(feil.rfind(l.Feil, 0), 0u) << "«" << feil << "»";
    }
}

// A scan is waited for by the points it asks for: the device sweeps before it writes, a tenth
// of a second a point and more at a narrow IF bandwidth. On the stand-in's clock, not the
// machine's.
TEST(Okt, EtLangsomtSkannVentesPaaEtterPunkteneDetBerOm)
{
    struct Tilfelle {
        const char* Navn;
        int MsPerPunkt;
        int Punkter; // a scan of these and the settling point
        const char* Feil;
    };
    // The wait: 20 s and a quarter second a point; 45,25 s for 101 points, 120,25 s for 401.
    const Tilfelle tilfeller[] = {
        {"a tenth of a second a point: 10,1 s", 100, 100, ""},
        {"0,3 s a point: 30,3 s, more than 20 s", 300, 100, ""},
        {"401 points at 0,28 s: 112,3 s", 280, 400, ""},
        {"0,6 s a point: 60,6 s, a device that is stuck", 600, 100, "analysatoren svarer ikke (ingenting på 46 s)"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        auto felles = std::make_shared<TFalskFelles>();
        TFalskOppsett o;
        o.StorstePerSkann = 401;
        o.Felles = felles;
        o.MsPerPunkt = t.MsPerPunkt;
        TFalskAnalysator enhet(o);
        TOkt okt(enhet, {}, nullptr, [felles] { return felles->Naa(); });
        std::string feil;
        TOpphav opphav;
        const std::atomic<bool> avbryt{false};
        TSveiperesultat r;
        ASSERT_TRUE(okt.Start(feil) && okt.LesOpphav(opphav, feil)) << feil;
        const bool ok = okt.Sveip(7.0, 7.2, t.Punkter, 1, avbryt, {}, r, feil);
        if (*t.Feil == '\0') {
            ASSERT_TRUE(ok) << feil;
            EXPECT_EQ(static_cast<int>(r.Punkter.size()), t.Punkter);
            EXPECT_EQ(r.Skann, 1);
            EXPECT_GE(felles->Ms.load(), static_cast<std::int64_t>(t.MsPerPunkt) * (t.Punkter + 1));
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(feil, t.Feil);
        }
    }
}

// Names the program picks in the user's folder: a time name that is taken in any way (a file, a
// link, a dangling link, a folder) gives the next; the live file is replaced only while it is
// Kurvelo's own, and never through a link.
TEST(Maalefil, EgneNavnSkrivesAldriGjennomEnLenkeEllerOverEnAnnensFil)
{
    MidlertidigMappe m;
    const std::string mappe = m.Rot().string();
    const std::string annen = "! en annen måling\n# Hz S RI R 50\n7000000 0.1 0.2\n";
    MidlertidigMappe andre; // a measurement elsewhere
    const std::string annenSti = andre.Skriv("annen.s1p", annen);
    const std::int64_t tid = Veggtid({2026, 5, 1, 12, 0, 0});
    ASSERT_EQ(::symlink(annenSti.c_str(), m.Sti("Kurvelo_20260501_120000.s1p").c_str()), 0);
    ASSERT_EQ(::symlink(m.Sti("borte.s1p").c_str(), m.Sti("Kurvelo_20260501_120000_2.s1p").c_str()), 0);
    std::filesystem::create_directory(m.Sti("Kurvelo_20260501_120000_3.s1p"));
    std::string navn, feil;
    ASSERT_TRUE(SkrivNyFil(mappe, [&](int n) { return Tidsnavn(tid, n); }, "ny\n", navn, feil)) << feil;
    EXPECT_EQ(navn, "Kurvelo_20260501_120000_4.s1p");
    EXPECT_EQ(LesFil(m.Sti(navn)), "ny\n");
    EXPECT_EQ(LesFil(annenSti), annen);
    EXPECT_FALSE(std::filesystem::exists(m.Sti("borte.s1p"))) << "a dangling link's target is not made";
    EXPECT_TRUE(std::filesystem::is_symlink(m.Sti("Kurvelo_20260501_120000.s1p")));
    std::size_t antall = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(m.Rot()))
        ++antall;
    EXPECT_EQ(antall, 4u) << "nothing half-written beside";

    TOpphav o;
    o.Tid = tid;
    const std::string egen = SomTouchstone({{7000000, 0.1, 0.2}}, o);
    const std::string ny = SomTouchstone({{7000000, 0.3, 0.4}}, o);
    struct Tilfelle {
        const char* Navn;
        std::function<void(const MidlertidigMappe&)> Lag; // what Kurvelo_live.s1p is before
        std::string Feil;                                  // empty: written
    };
    const std::string lenke = "det er en symbolsk lenke, og Kurvelo skriver ikke gjennom den";
    const Tilfelle tilfeller[] = {
        {"no such file", [](const MidlertidigMappe&) {}, ""},
        {"the live file Kurvelo wrote", [&](const MidlertidigMappe& d) { d.Skriv("Kurvelo_live.s1p", egen); }, ""},
        {"a link to another's file", [&](const MidlertidigMappe& d) { ::symlink(annenSti.c_str(), d.Sti("Kurvelo_live.s1p").c_str()); },
         lenke},
        {"a link to a file Kurvelo wrote",
         [&](const MidlertidigMappe& d) {
             d.Skriv("gammel.s1p", egen);
             ::symlink(d.Sti("gammel.s1p").c_str(), d.Sti("Kurvelo_live.s1p").c_str());
         },
         lenke},
        {"a dangling link", [](const MidlertidigMappe& d) { ::symlink(d.Sti("borte.s1p").c_str(), d.Sti("Kurvelo_live.s1p").c_str()); },
         lenke},
        {"another's file of that name", [&](const MidlertidigMappe& d) { d.Skriv("Kurvelo_live.s1p", annen); },
         "filen finnes og er ikke skrevet av Kurvelo, så den skrives ikke over"},
        {"an empty file", [](const MidlertidigMappe& d) { d.Skriv("Kurvelo_live.s1p", ""); },
         "filen finnes og er ikke skrevet av Kurvelo, så den skrives ikke over"},
        {"a folder", [](const MidlertidigMappe& d) { std::filesystem::create_directory(d.Sti("Kurvelo_live.s1p")); },
         "det er ingen vanlig fil"},
        {"a FIFO", [](const MidlertidigMappe& d) { ::mkfifo(d.Sti("Kurvelo_live.s1p").c_str(), 0600); },
         "det er ingen vanlig fil"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        MidlertidigMappe d;
        t.Lag(d);
        const std::string sti = d.Sti("Kurvelo_live.s1p").string();
        std::string melding;
        const bool ok = SkrivEgenFil(sti, ny, ErEgenMaaling, melding);
        if (t.Feil.empty()) {
            EXPECT_TRUE(ok) << melding;
            EXPECT_EQ(LesFil(sti), ny);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_EQ(melding, "Kan ikke skrive «" + sti + "»: " + t.Feil);
        }
        EXPECT_EQ(LesFil(annenSti), annen) << "the file elsewhere is untouched";
        EXPECT_FALSE(std::filesystem::exists(d.Sti("borte.s1p")));
        if (std::filesystem::exists(d.Sti("gammel.s1p"))) {
            EXPECT_EQ(LesFil(d.Sti("gammel.s1p")), egen);
        }
        std::size_t filer = 0;
        for (const auto& e : std::filesystem::directory_iterator(d.Rot()))
            filer += e.path().filename().string().rfind("Kurvelo_live.s1p.", 0) == 0;
        EXPECT_EQ(filer, 0u) << "no temporary file left";
    }
}

TEST(Maalejobb, GjentaGirBareDetNyesteHeleSveipetTilEnSomHenterSent)
{
    auto felles = std::make_shared<TFalskFelles>();
    TFalskOppsett oppsett;
    oppsett.Felles = felles; // scans at once on its clock; the job keeps the steady one
    std::atomic<int> vekket{0};
    std::string port;
    TMaalejobb jobb(
        Gjentaoppdrag(),
        [&](const std::string& p, std::string&) {
            port = p;
            return std::make_unique<TFalskAnalysator>(oppsett);
        },
        [&] { ++vekket; });
    // A reader slower than the device: three sweeps handed over and none taken.
    ASSERT_TRUE(VentPaa([&] { return vekket.load() >= 3; }));
    jobb.Avbryt();
    ASSERT_TRUE(VentPaa([&] { return felles->Lukket.load(); })) << "the job let the device go";
    const std::vector<TMaalesvar> svar = jobb.Hent();
    EXPECT_EQ(port, "/dev/falsk");
    ASSERT_EQ(svar.size(), 1u) << "only the newest sweep waits to be taken";
    ASSERT_TRUE(svar[0].Ok) << svar[0].Feil;
    EXPECT_EQ(svar[0].Punkter.size(), 201u) << "a half sweep is never handed over";
    EXPECT_EQ(svar[0].Opphav.Skann, 3);
    EXPECT_EQ(svar[0].Opphav.Versjon, "1.2.27-test");
    EXPECT_TRUE(VentPaa([&] { return jobb.Ferdig(); }));
    EXPECT_TRUE(jobb.Hent().empty());

    // A port that cannot be opened: one result with the reason, and the job ends.
    TMaalejobb feil(
        Gjentaoppdrag(), [](const std::string&, std::string& f) -> std::unique_ptr<TStraum> {
            f = "«/dev/ttyACM9» finnes ikke (er analysatoren koblet fra?)";
            return nullptr;
        },
        {});
    std::vector<TMaalesvar> feilsvar;
    ASSERT_TRUE(VentPaa([&] {
        for (TMaalesvar& s : feil.Hent())
            feilsvar.push_back(std::move(s));
        return feil.Ferdig();
    }));
    ASSERT_EQ(feilsvar.size(), 1u);
    EXPECT_FALSE(feilsvar[0].Ok);
    EXPECT_EQ(feilsvar[0].Feil, "«/dev/ttyACM9» finnes ikke (er analysatoren koblet fra?)");
}

// A saved sweep's "Date:" comment and its name are the local wall time of the machine's zone at
// the sweep: the job's clock gives the seconds since 1970 UTC, and the test sets Oslo's zone.
TEST(Maalejobb, EtSveipStemplesMedLokalTid)
{
    // Oslo's zone by name; where the system has no zone files, the same rule written out.
    const TTidssone oslo(std::filesystem::exists("/usr/share/zoneinfo/Europe/Oslo") ? "Europe/Oslo"
                                                                                    : "CET-1CEST,M3.5.0,M10.5.0/3");
    struct Tilfelle {
        const char* Navn;
        std::int64_t Epoke; // UTC
        const char* Dato;
        const char* Navnet;
    };
    // 2027-01-01 is day 20 819 since 1970 (57 years of 365 days and 14 leap days); Oslo's summer
    // time begins at 01:00 UTC on the last Sunday of March, 2027-03-28 (day 20 819 + 86).
    const Tilfelle tilfeller[] = {
        {"2027-01-03 12:00:00 UTC, winter: an hour ahead", (20'819LL + 2) * 86'400 + 12 * 3'600, "2027-01-03 13:00:00",
         "Kurvelo_20270103_130000.s1p"},
        {"2027-07-03 12:00:00 UTC, summer: two hours ahead", (20'819LL + 183) * 86'400 + 12 * 3'600,
         "2027-07-03 14:00:00", "Kurvelo_20270703_140000.s1p"},
        {"the last second of winter time", (20'819LL + 86) * 86'400 + 3'599, "2027-03-28 01:59:59",
         "Kurvelo_20270328_015959.s1p"},
        {"the first of summer time", (20'819LL + 86) * 86'400 + 3'600, "2027-03-28 03:00:00",
         "Kurvelo_20270328_030000.s1p"},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaaleoppdrag oppdrag = Gjentaoppdrag();
        oppdrag.Gjenta = false;
        TUr ur;
        ur.Epoke = [e = t.Epoke] { return e; };
        TMaalejobb jobb(
            oppdrag, [](const std::string&, std::string&) { return std::make_unique<TFalskAnalysator>(); }, {}, {}, ur);
        std::vector<TMaalesvar> svar;
        ASSERT_TRUE(VentPaa([&] {
            for (TMaalesvar& s : jobb.Hent())
                svar.push_back(std::move(s));
            return jobb.Ferdig();
        }));
        ASSERT_EQ(svar.size(), 1u);
        ASSERT_TRUE(svar[0].Ok) << svar[0].Feil;
        const std::string fil = SomTouchstone(svar[0].Punkter, svar[0].Opphav);
        EXPECT_NE(fil.find(std::string("\n! Date: ") + t.Dato + "\n"), std::string::npos) << fil.substr(0, 400);
        EXPECT_EQ(Tidsnavn(svar[0].Opphav.Tid), t.Navnet);
    }
}

// Over and over at most ten sweeps a second of the job's clock, which the test holds: the
// device's time and the job's pauses move it, and nothing here waits for real.
TEST(Maalejobb, GjentaHolderSegTilTiSveipISekundetUtenAaSinkeEnLangsomEnhet)
{
    struct Tilfelle {
        const char* Navn;
        int MsPerSkann;     // the device's time for a sweep (one scan here)
        std::int64_t Pause; // the job's pause after each, in ms; 0: none at all
    };
    for (const Tilfelle& t : {Tilfelle{"a sweep at once", 0, 100}, {"60 ms a sweep", 60, 40}, {"150 ms a sweep", 150, 0}}) {
        SCOPED_TRACE(t.Navn);
        auto felles = std::make_shared<TFalskFelles>();
        TFalskOppsett oppsett;
        oppsett.Felles = felles;
        oppsett.MsPerSkann = t.MsPerSkann;
        TMaaleoppdrag o = Gjentaoppdrag();
        o.Punkter = 100; // one scan of 101 with the settling point
        std::mutex laas;
        std::vector<std::int64_t> pauser;
        TUr ur{[felles] { return felles->Naa(); }, [&](std::chrono::steady_clock::duration d) {
                   const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
                   const std::lock_guard l(laas);
                   pauser.push_back(ms);
                   felles->Ms += ms;
               },
               {}};
        std::atomic<int> vekket{0};
        {
            TMaalejobb jobb(o, [&](const std::string&, std::string&) { return std::make_unique<TFalskAnalysator>(oppsett); },
                            [&] { ++vekket; }, {}, ur);
            ASSERT_TRUE(VentPaa([&] { return vekket.load() >= 6; }));
            jobb.Avbryt();
        } // waited for
        const int skann = felles->Skann;
        const std::int64_t ms = felles->Ms;
        EXPECT_GE(skann, 6);
        EXPECT_LE(skann, ms / 100 + 1) << skann << " sweeps begun in " << ms << " ms";
        const std::lock_guard l(laas);
        if (t.Pause == 0) {
            EXPECT_TRUE(pauser.empty()) << "a slow device is not kept waiting";
        } else {
            EXPECT_GE(pauser.size(), 5u);
            for (const std::int64_t p : pauser)
                EXPECT_EQ(p, t.Pause) << "what remains of the 100 ms since the sweep began";
        }
    }
}

// A window whose renewal costs much asks for a slower pace: from then on each sweep begins 250 ms
// after the one before, on the job's clock, which the test holds.
TEST(Maalejobb, GjentaHolderTaktenVinduetBerOm)
{
    auto felles = std::make_shared<TFalskFelles>();
    TFalskOppsett oppsett;
    oppsett.Felles = felles;
    TMaaleoppdrag o = Gjentaoppdrag();
    o.Punkter = 100;
    std::mutex laas;
    std::vector<std::int64_t> pauser;
    std::atomic<bool> satt{false};
    TUr ur{[felles] { return felles->Naa(); }, [&](std::chrono::steady_clock::duration d) {
               // The first pause waits until the test has asked for its pace, so the next ones keep it.
               VentPaa([&] { return satt.load(); });
               const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
               const std::lock_guard l(laas);
               pauser.push_back(ms);
               felles->Ms += ms;
           },
           {}};
    std::atomic<int> vekket{0};
    {
        TMaalejobb jobb(o, [&](const std::string&, std::string&) { return std::make_unique<TFalskAnalysator>(oppsett); },
                        [&] { ++vekket; }, {}, ur);
        jobb.SettTakt(std::chrono::milliseconds(250));
        satt = true;
        ASSERT_TRUE(VentPaa([&] { return vekket.load() >= 5; }));
        jobb.Avbryt();
    }
    const std::lock_guard l(laas);
    ASSERT_GE(pauser.size(), 4u);
    // The first pause may have been worked out before the pace was asked for, or after.
    EXPECT_TRUE(pauser[0] == 100 || pauser[0] == 250) << pauser[0];
    for (std::size_t i = 1; i < pauser.size(); ++i)
        EXPECT_EQ(pauser[i], 250) << i;
}

TEST(Maalejobb, PausenMellomSveipeneEnderStraksDenAvbrytes)
{
    // A minute's pause on the steady clock: Stopp is not kept waiting for it.
    TFrister frister;
    frister.SveipMs = 60'000;
    std::atomic<int> vekket{0};
    TMaalejobb jobb(Gjentaoppdrag(), [](const std::string&, std::string&) { return std::make_unique<TFalskAnalysator>(); },
                    [&] { ++vekket; }, frister);
    ASSERT_TRUE(VentPaa([&] { return vekket.load() >= 1; }));
    jobb.Avbryt();
    std::vector<TMaalesvar> svar;
    EXPECT_TRUE(VentPaa([&] {
        for (TMaalesvar& s : jobb.Hent())
            svar.push_back(std::move(s));
        return jobb.Ferdig();
    })) << "the pause ended when called off";
    ASSERT_EQ(svar.size(), 1u);
    EXPECT_TRUE(svar[0].Ok);
}

} // namespace
