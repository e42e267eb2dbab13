// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/maaling.h"

#include "analysator/port.h"
#include "data/maaletid.h"
#include "data/oversettelse.h"
#include "data/skrivfil.h"
#include "tekst/trygg.h"
#include "tools/rapport.h"

#include <atomic>
#include <cstdio>
#include <ctime>

namespace {

// Takes the capture's options off the command line, checks them as a whole, and runs one sweep
// into a file that the rest of the run reads like any other. TolkMaalevalg gathers values in
// v.Maaling as they come, in any order; SjekkMaalevalg must follow once the line is read, since
// MaalOgLagre dereferences the optional frequencies and point count without testing them. The
// table of names here also decides what UtenMaalevalg leaves out, so a new option belongs both
// here and in TolkMaalevalg, and must take a value.
constexpr const char* Valgene[] = {"--mal", "--fra", "--til", "--antall", "--snitt", "--lagre"};

bool ErMaalevalg(const std::string& a)
{
    for (const char* v : Valgene)
        if (a == v)
            return true;
    return false;
}

void Si(const std::string& melding) { std::fprintf(stderr, "kurvelo-rapport: %s\n", TerminalTrygg(melding).c_str()); }

// A message from below begins in lower case, for the middle of a sentence.
std::string Setning(std::string s)
{
    // Only a to z are raised, so "port" becomes "Port"; a first letter outside ASCII, such as å in
    // UTF-8, stays as it is.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

} // namespace

bool TolkMaalevalg(const std::string& a, const std::function<const char*()>& verdi, TValg& v)
{
    if (!ErMaalevalg(a))
        return false;
    // Made by whichever option comes first, --mal or not, so that SjekkMaalevalg can tell a lone
    // --fra from a run without a capture.
    if (!v.Maaling)
        v.Maaling = std::make_shared<TMaalevalg>();
    TMaalevalg& m = *v.Maaling;
    if (a == "--mal") {
        m.Port = verdi();
        if (m.Port.empty())
            Valgfeil(Tekst("kurvelo-rapport", "--mal venter en port, for eksempel /dev/ttyACM0"));
    } else if (a == "--fra") {
        m.FraMHz = TallValg(a, verdi());
    } else if (a == "--til") {
        m.TilMHz = TallValg(a, verdi());
    } else if (a == "--antall") {
        m.Punkter = HeltallsValg(a, verdi(), 2, 100'000);
    } else if (a == "--snitt") {
        m.Snitt = HeltallsValg(a, verdi(), 1, 100);
    } else if (a == "--lagre") {
        if (!m.Fil.empty())
            Valgfeil(Tekst("kurvelo-rapport", "--lagre kan gis bare én gang"));
        m.Fil = verdi();
        if (m.Fil.empty())
            Valgfeil(Tekst("kurvelo-rapport", "--lagre venter et filnavn"));
        v.Filer.push_back(m.Fil);
    }
    return true;
}

void SjekkMaalevalg(const TValg& v)
{
    if (!v.Maaling)
        return;
    const TMaalevalg& m = *v.Maaling;
    // An empty port here means --mal was never given: an empty value for it has already ended the
    // run in TolkMaalevalg.
    if (m.Port.empty())
        Valgfeil(Tekst("kurvelo-rapport", "--fra, --til, --antall, --snitt og --lagre hører til --mal PORT"));
    if (!m.FraMHz || !m.TilMHz || !m.Punkter || m.Fil.empty())
        Valgfeil(Tekst("kurvelo-rapport", "--mal trenger --fra MHZ, --til MHZ, --antall N og --lagre FIL.s1p"));
    std::string grunn;
    TSveipeplan plan;
    // Only the verdict and its reason are used; the plan is dropped, and MaalOgLagre hands the
    // same three numbers to Sveip.
    if (!Rutenett(*m.FraMHz, *m.TilMHz, *m.Punkter, plan, grunn))
        Valgfeil(Fyll(Tekst("kurvelo-rapport", "--mal kan ikke måle slik: %1"), {grunn}));
}

bool MaalOgLagre(const TMaalevalg& m, const TFrister& frister)
{
    std::string feil;
    TSerieport port;
    if (!port.Aapne(m.Port, feil)) {
        Si(Setning(feil));
        return false;
    }
    const std::atomic<bool> avbryt{false};
    std::unique_ptr<TAnalysator> analysator = FinnAnalysator(port, frister, nullptr, {}, feil);
    TOpphav opphav;
    TSveiperesultat r;
    // The chain stops at its first failure, so no later step runs and feil is left for the message
    // after the port is closed.
    bool ok = analysator && analysator->LesOpphav(opphav, feil) &&
              analysator->Sveip(*m.FraMHz, *m.TilMHz, *m.Punkter, m.Snitt, avbryt, {}, r, feil);
    // Reached after a failed sweep too, and before the port closes.
    if (analysator)
        analysator->Avslutt();
    port.Lukk();
    if (!ok) {
        Si(Setning(feil));
        return false;
    }
    opphav.Tid = LokalVeggtid(static_cast<std::int64_t>(std::time(nullptr)));
    opphav.Skann = r.Skann;
    opphav.Snitt = m.Snitt;
    // A sweep that came without calibration gets the one given, or says so.
    if (opphav.Kalibrering == TKalibreringsstand::Ingen && m.Kalibrering &&
        !m.Kalibrering(r.Punkter, opphav, feil)) {
        Si(Fyll(Tekst("kurvelo-rapport", "Kalibreringen passer ikke til sveipet: %1"), {feil}));
        return false;
    }
    if (opphav.Kalibrering == TKalibreringsstand::Ingen)
        Si(Fyll(Tekst("kurvelo-rapport", "merk: sveipet fra %1 er ukalibrert (analysatoren sender målingen uten "
                                         "kalibrering over USB); filen sier det"),
                {Enhetsnavn(opphav)}));
    // As the dialog's live file: replaced only while it is Kurvelo's own, never through a link.
    if (!SkrivEgenFil(m.Fil, SomTouchstone(r.Punkter, opphav), ErEgenMaaling, feil)) {
        Si(feil);
        return false;
    }
    return true;
}

std::vector<std::string> UtenMaalevalg(int argc, char** argv)
{
    std::vector<std::string> ut;
    bool bareFiler = false;
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        // The flag is set before the test below, so "--" itself is passed on, and so is what
        // follows it.
        if (i > 0 && !bareFiler && a == "--")
            bareFiler = true;
        // With "prog --mal P --lagre -x.s1p --csv" the result is "prog ./-x.s1p --csv": --mal goes
        // with its value, --lagre leaves its file in place.
        if (i == 0 || bareFiler || !ErMaalevalg(a)) {
            ut.push_back(a);
            continue;
        }
        if (i + 1 < argc && a == "--lagre") {
            // A name that begins with '-' would read as an option where it now stands.
            const std::string fil = argv[i + 1];
            ut.push_back(fil.size() > 1 && fil[0] == '-' ? "./" + fil : fil);
        }
        ++i; // every one of them takes a value
    }
    return ut;
}
