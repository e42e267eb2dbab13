// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/rigexpert.h"

#include "data/ascii.h"
#include "data/oversettelse.h"
#include "data/tall.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <utility>
#include <cmath>
#include <complex>

namespace aa {

namespace {

// Drives an antenna analyser over text commands: sends them ended by CR, reads its answers line by
// line and turns the listed R and X into reflection points. Sveip hands Del to SveipIDeler as the
// way to measure one part. Del sets centre and span through Kommando, which waits for OK, then
// asks for the list and checks each line against the plan. Both read through NesteLinje, which
// shares leser_'s buffer with them, so a command must have its answer taken before the next one
// clears that buffer. The helpers in aa only judge or convert text and numbers and touch no
// device.
std::string_view Trimmet(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

bool LikUtenomStorrelse(std::string_view a, std::string_view b) { return LikUtenAsciiStore(a, b); }

} // namespace

bool ErOk(std::string_view linje) { return LikUtenomStorrelse(Trimmet(linje), "OK"); }
bool ErFeil(std::string_view linje) { return LikUtenomStorrelse(Trimmet(linje), "ERROR"); }

bool ErVersjonslinje(std::string_view linje)
{
    const std::string_view t = Trimmet(linje);
    // The size test comes first so that a bare "AA-" with no model after it is turned down.
    return t.size() > 3 && LikUtenomStorrelse(t.substr(0, 3), "AA-");
}

// Splits on commas into exactly three fields and leaves the range and order of the values to the
// caller. An empty result means the line is not a list line at all, while a nan still gives a
// result, with Nan set.
std::optional<TLinje> TolkLinje(std::string_view linje)
{
    std::string_view felt[3];
    std::string_view rest = linje;
    for (int i = 0; i < 3; ++i) {
        const std::size_t k = rest.find(',');
        // The first two fields must be followed by a comma and the third must not: "14.0,50.1"
        // fails at i = 1, and "14.0,50.1,3,4" fails at i = 2.
        if ((i < 2) == (k == std::string_view::npos))
            return std::nullopt;
        felt[i] = Trimmet(rest.substr(0, k));
        rest = k == std::string_view::npos ? std::string_view() : rest.substr(k + 1);
    }
    TLinje l;
    if (!LesTall(felt[0], l.MHz) || !std::isfinite(l.MHz))
        return std::nullopt;
    // Each pair holds a field's text and a pointer to the member it fills. A nan leaves that
    // member at 0.0, so R and X mean nothing until Nan has been tested.
    for (const auto& [ord, verdi] : {std::pair{felt[1], &l.R}, std::pair{felt[2], &l.X}}) {
        if (LikUtenomStorrelse(ord, "nan") || LikUtenomStorrelse(ord, "-nan")) {
            l.Nan = true;
            continue;
        }
        if (!LesTall(ord, *verdi) || !std::isfinite(*verdi))
            return std::nullopt;
    }
    return l;
}

// Γ = (z − 50) / (z + 50): 50 + j0 gives 0, and 100 + j0 gives 50 / 150, about 0.333.
void Refleksjon(double r, double x, double& re, double& im)
{
    const std::complex<double> z(r, x);
    const std::complex<double> g = (z - 50.0) / (z + 50.0);
    re = g.real();
    im = g.imag();
}

} // namespace aa

namespace {

// Rounds up, so 1500 ms reads as 2 s and a short wait is not shown as 0 s.
std::string Sekunder(int ms) { return std::to_string((ms + 999) / 1000); }
std::string MHz(double f) { return FormaterMHz(f); }

} // namespace

// Sends nothing: it works from the answer given to the constructor, so it cannot fail and leaves
// feil alone. Without a blank the whole text is the model and the version stays empty.
bool TAAanalysator::LesOpphav(TOpphav& opphav, std::string& feil)
{
    (void)feil;
    // "AA-55 ZOOM 125": the model, then its firmware after the last blank.
    const std::string v = Enhetstekst(versjon_);
    const std::size_t blank = v.rfind(' ');
    const std::string modell = blank == std::string::npos ? v : v.substr(0, blank);
    opphav.Info = {"Board: RigExpert " + modell};
    opphav.Versjon = blank == std::string::npos ? std::string() : v.substr(blank + 1);
    opphav.Familie = TFamilie::RigExpert;
    opphav.Kalibrering = TKalibreringsstand::Enhetens;
    return true;
}

// Takes one line out of the buffer and leaves what follows it for the next call. The deadline
// frist is the caller's and is not renewed for empty lines.
TLeser::TUtfall TAAanalysator::NesteLinje(std::string& linje, int stilleMs, TLeser::Klokke::time_point frist,
                                          std::string& feil)
{
    for (;;) {
        const TLeser::TUtfall u = leser_.LesTil(
            [](std::string_view b) { return b.find_first_of("\r\n") != std::string_view::npos; }, stilleMs, frist, feil);
        if (u != TLeser::TUtfall::Ok)
            return u;
        std::string& b = leser_.Buffer();
        const std::size_t slutt = b.find_first_of("\r\n");
        linje = b.substr(0, slutt);
        // Removes just one end character. After CR LF the LF is still there, gives an empty line
        // on the next round and is skipped, so CR, LF and CR LF all work.
        b.erase(0, slutt + 1);
        if (!linje.empty())
            return u;
    }
}

bool TAAanalysator::Kommando(const std::string& kommando, std::string& feil)
{
    // Bytes left from an earlier exchange would otherwise be read as this command's answer.
    leser_.Buffer().clear();
    if (!leser_.Skriv(kommando + "\r", feil))
        return false;
    // One deadline covers all the lines read below, so a repeated echo cannot prolong the wait.
    const auto frist = leser_.Om(frister_.SvarMs);
    for (;;) {
        std::string linje;
        const TLeser::TUtfall u = NesteLinje(linje, frister_.SvarMs, frist, feil);
        if (u == TLeser::TUtfall::Borte || u == TLeser::TUtfall::Avbrutt)
            return false;
        if (u != TLeser::TUtfall::Ok) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren svarer ikke på «%1» (ingenting på %2 s)"),
                        {kommando, Sekunder(frister_.SvarMs)});
            return false;
        }
        // A command's echo, where a firmware gives one, is no answer.
        if (aa::ErOk(linje))
            return true;
        if (Enhetstekst(linje) == kommando)
            continue;
        feil = aa::ErFeil(linje)
                   ? Fyll(Tekst("TAAanalysator", "analysatoren svarte ERROR på «%1»: den tar ikke et slikt område"),
                          {kommando})
                   : Fyll(Tekst("TAAanalysator", "analysatoren svarte «%1» på «%2»"), {Enhetstekst(linje), kommando});
        return false;
    }
}

// Measures antall points from index fra of the plan; antall must be at least 1, since antall − 1
// is cast to unsigned. Points are gathered in del and reach ut only when the whole list has held,
// so a failure leaves ut as it was.
bool TAAanalysator::Del(const TSveipeplan& plan, int fra, int antall, const std::atomic<bool>& avbryt,
                        std::vector<TMaalepunkt>& ut, std::string& feil)
{
    const std::uint64_t forste = plan.FrekvensHz(fra);
    // The device wants centre and span, not start and stop: 101 points 10000 Hz apart span 1000000
    // Hz, with the centre 500000 Hz above the first.
    const std::uint64_t spenn = plan.StegHz * static_cast<std::uint64_t>(antall - 1);
    if (!Kommando("FQ" + std::to_string(forste + spenn / 2), feil) || !Kommando("SW" + std::to_string(spenn), feil))
        return false;
    if (avbryt) {
        feil = Tekst("TAAanalysator", "avbrutt");
        return false;
    }
    // FRXn lists n + 1 points, hence one less: 101 points are asked for as FRX100.
    const std::string frx = "FRX" + std::to_string(antall - 1);
    leser_.Buffer().clear();
    if (!leser_.Skriv(frx + "\r", feil))
        return false;
    const int tid = frister_.Skannfrist(antall);
    const auto frist = leser_.Om(tid);
    // The analyser works its frequencies out itself, in MHz to the Hz: a tenth of a step off is
    // still the point asked for (and half a Hz where the span is odd).
    const double toleranse = std::max(2.0, static_cast<double>(plan.StegHz) / 10.0);
    std::vector<TMaalepunkt> del;
    for (;;) {
        std::string linje;
        const TLeser::TUtfall u = NesteLinje(linje, frister_.SvarMs, frist, feil);
        if (u == TLeser::TUtfall::Avbrutt) {
            // Any byte stops its measuring, so the device is free for whatever comes next.
            std::string ingen;
            leser_.Skriv("\r", ingen);
        }
        if (u == TLeser::TUtfall::Borte || u == TLeser::TUtfall::Avbrutt)
            return false;
        const std::string n = std::to_string(del.size()), av = std::to_string(antall);
        if (u == TLeser::TUtfall::Stille) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren stoppet etter %1 av %2 punkter (ingenting på %3 s)"),
                        {n, av, Sekunder(frister_.SvarMs)});
            return false;
        }
        if (u == TLeser::TUtfall::Frist) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren ble ikke ferdig: %1 av %2 punkter på %3 s"),
                        {n, av, Sekunder(tid)});
            return false;
        }
        if (Enhetstekst(linje) == frx)
            continue; // an echo
        if (aa::ErOk(linje)) {
            // OK ends the list only when the count is right; an early OK is an error, not a
            // shorter sweep.
            if (static_cast<int>(del.size()) == antall)
                break;
            feil = Fyll(Tekst("TAAanalysator", "analysatoren ga bare %1 av %2 punkter på «%3»"), {n, av, frx});
            return false;
        }
        if (aa::ErFeil(linje)) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren svarte ERROR på «%1» etter %2 av %3 punkter"),
                        {frx, n, av});
            return false;
        }
        const std::optional<aa::TLinje> l = aa::TolkLinje(linje);
        // A line beyond the count is refused here too, which keeps the index used for vent inside
        // this part.
        if (!l || static_cast<int>(del.size()) >= antall) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren svarte «%1» på «%2»"), {Enhetstekst(linje), frx});
            return false;
        }
        // The line's place in the list decides which frequency is expected, so a skipped or
        // repeated line shows up as a wrong frequency once the step exceeds the tolerance.
        const std::uint64_t vent = plan.FrekvensHz(fra + static_cast<int>(del.size()));
        if (std::abs(l->MHz * 1e6 - static_cast<double>(vent)) > toleranse) {
            feil = Fyll(Tekst("TAAanalysator", "analysatoren målte ved %1 MHz der %2 MHz var bedt om"),
                        {MHz(l->MHz), MHz(static_cast<double>(vent) / 1e6)});
            return false;
        }
        // One nan fails the whole part, as a gap would shift the places of the points after it.
        if (l->Nan) {
            feil = Fyll(Tekst("TAAanalysator",
                              "analysatoren kunne ikke regne ut impedansen ved %1 MHz (nan): sveipet er ikke lagret"),
                        {MHz(l->MHz)});
            return false;
        }
        TMaalepunkt p;
        // The planned frequency is stored, not the one printed, so repeated sweeps carry identical
        // frequencies and can be averaged point by point.
        p.FrekvHz = vent;
        aa::Refleksjon(l->R, l->X, p.Re, p.Im);
        del.push_back(p);
    }
    // Appends, so that parts measured one after another join in ut.
    ut.insert(ut.end(), del.begin(), del.end());
    return true;
}

bool TAAanalysator::Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
                          const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil)
{
    // Binds the abort flag, which SveipIDeler's part function has no parameter for; the limit
    // passed below keeps each part within one FRX list.
    const auto del = [&](const TSveipeplan& plan, int fra, int antall, std::vector<TMaalepunkt>& sveip,
                         std::string& f) { return Del(plan, fra, antall, avbryt, sveip, f); };
    return SveipIDeler(fraMHz, tilMHz, punkter, snitt, aa::StorstePerListe, fremdrift, del, ut, feil);
}
