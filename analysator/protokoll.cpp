// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/protokoll.h"
#include "data/oversettelse.h"

#include "data/maaletid.h"
#include "data/ascii.h"
#include "data/tall.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Splits a wanted sweep into scans a device can take, reads the lines it answers with, joins them
// into one sweep and writes that as Touchstone text. The plan from Sveipeplan is also what
// SkjotSkann checks the answers against, so both must be given the same one. Averaging and the
// test for a real reflection work on joined sweeps. Nothing here talks to a device or keeps state
// between calls; most failures come back with a reason to show the user.
std::vector<std::string_view> Ord(std::string_view s) { return BlankskilteOrd(s); }

// A number with "." or "," as its decimal sign.
bool Desimaltall(std::string_view ord, double& v)
{
    // Only a word with a comma needs a copy: "0,25" is read as "0.25".
    if (ord.find(',') == std::string_view::npos)
        return LesTall(ord, v);
    std::string punktum(ord);
    std::replace(punktum.begin(), punktum.end(), ',', '.');
    return LesTall(punktum, v);
}

std::string Hz(std::uint64_t f) { return std::to_string(f); }

} // namespace

// Punkter includes the extra first point where the scan has one, so the answer is then one line
// longer than what is kept.
std::string TSkann::Kommando() const
{
    return "scan " + Hz(FraHz) + " " + Hz(TilHz) + " " + std::to_string(Punkter) + " 3";
}

// Example: 1 to 2 MHz in 5 points with perSkann 4 gives a step of 250000 Hz. The first scan runs
// from 750000 to 1500000 Hz with 4 points, the second from 1500000 to 2000000 Hz with 3. Each
// loses its first point, which leaves 3 + 2 = 5.
std::optional<TSveipeplan> Sveipeplan(double fraMHz, double tilMHz, int punkter, int perSkann,
                                      std::string& grunn)
{
    // The devices sweep from about 10 kHz to a few GHz; frequencies are 32-bit Hz in their shell.
    constexpr double LavesteHz = 1e3, HoyesteHz = 4.29e9;
    // Written as a negated "less than" so that NaN is refused too. The upper limit lies just under
    // 2^32 Hz, which is 4294967296.
    if (!(fraMHz < tilMHz) || fraMHz * 1e6 < LavesteHz || tilMHz * 1e6 > HoyesteHz) {
        grunn = Tekst("Analysator", "området må gå fra en lavere til en høyere frekvens, mellom 0,001 og 4290 MHz");
        return std::nullopt;
    }
    if (punkter < 2 || punkter > 100'000) {
        grunn = Tekst("Analysator", "antall punkter må være fra 2 til 100000");
        return std::nullopt;
    }
    // One place in a scan can go to the dropped point. With perSkann 1 such a scan would have no
    // points of its own, and the loop below would never get further.
    if (perSkann < 2) {
        grunn = Tekst("Analysator", "analysatoren tar for få punkter per skann");
        return std::nullopt;
    }
    TSveipeplan p;
    p.FraHz = static_cast<std::uint64_t>(std::llround(fraMHz * 1e6));
    const double spenn = tilMHz * 1e6 - static_cast<double>(p.FraHz);
    // The step is whole Hz and at least 1, so the last point can miss tilMHz slightly: 1 to 2 MHz
    // in 4 points gives 333333 Hz and ends at 1999999 Hz.
    p.StegHz = static_cast<std::uint64_t>(std::max(1.0, std::round(spenn / (punkter - 1))));
    p.Punkter = punkter;
    // Each scan takes one point before its own for the settling spike: the first too, where the
    // device reaches a step below the sweep (its lowest frequency is about 10 kHz).
    const bool forran = p.FraHz >= p.StegHz + 10'000;
    for (int i = 0; i < punkter;) {
        const bool drop = i > 0 || forran;
        const int egne = std::min(punkter - i, perSkann - (drop ? 1 : 0));
        TSkann s;
        s.DroppForste = drop;
        s.FraHz = drop ? p.FrekvensHz(i) - p.StegHz : p.FrekvensHz(i);
        s.Punkter = egne + (drop ? 1 : 0);
        s.TilHz = p.FrekvensHz(i + egne - 1);
        p.Skann.push_back(s);
        i += egne;
    }
    return p;
}

// p is written only when the whole line is understood; an echo or other text gives false and
// leaves it as it was.
bool TolkSkannelinje(std::string_view linje, TMaalepunkt& p)
{
    const std::vector<std::string_view> ord = Ord(linje);
    if (ord.size() != 3)
        return false;
    std::uint64_t f = 0;
    const auto [slutt, feil] = std::from_chars(ord[0].data(), ord[0].data() + ord[0].size(), f);
    if (feil != std::errc() || slutt != ord[0].data() + ord[0].size())
        return false;
    double re = 0.0, im = 0.0;
    if (!Desimaltall(ord[1], re) || !Desimaltall(ord[2], im))
        return false;
    p = {f, re, im};
    return true;
}

// Reads the number that follows the phrase: "sweep points exceeds range 101" gives 101. Text after
// the number is ignored; a missing phrase, no number, or one below 1 gives nothing.
std::optional<int> StorsteAntall(std::string_view svar)
{
    constexpr std::string_view Merke = "sweep points exceeds range";
    const std::size_t i = svar.find(Merke);
    if (i == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = svar.substr(i + Merke.size());
    while (!rest.empty() && rest.front() == ' ')
        rest.remove_prefix(1);
    int n = 0;
    const auto [slutt, feil] = std::from_chars(rest.data(), rest.data() + rest.size(), n);
    if (feil != std::errc() || n < 1)
        return std::nullopt;
    return n;
}

// The marks are searched for anywhere in the line, so a single "?" is enough.
bool ErAvvisning(std::string_view linje)
{
    for (const std::string_view merke : {"usage:", "exceeds range", "is invalid", "?"})
        if (linje.find(merke) != std::string_view::npos)
            return true;
    return false;
}

// Use sveip only when the answer is true: after a failure it may hold the points of the scans
// before the faulty one.
bool SkjotSkann(const TSveipeplan& plan, const std::vector<std::vector<TMaalepunkt>>& skann,
                std::vector<TMaalepunkt>& sveip, std::string& grunn)
{
    sveip.clear();
    if (skann.size() != plan.Skann.size()) {
        grunn = Fyll(Tekst("Analysator", "analysatoren ga %1 skann av %2"), {std::to_string(skann.size()), std::to_string(plan.Skann.size())});
        return false;
    }
    for (std::size_t k = 0; k < skann.size(); ++k) {
        const TSkann& s = plan.Skann[k];
        const std::vector<TMaalepunkt>& punkter = skann[k];
        // Must come before the loop, which indexes by the planned count.
        if (static_cast<int>(punkter.size()) != s.Punkter) {
            grunn = Fyll(Tekst("Analysator", "skann %1 ga %2 punkter, ikke %3"),
                         {std::to_string(k + 1), std::to_string(punkter.size()), std::to_string(s.Punkter)});
            return false;
        }
        for (int i = 0; i < s.Punkter; ++i) {
            const std::uint64_t vent = s.FraHz + plan.StegHz * static_cast<std::uint64_t>(i);
            // Frequencies are whole Hz, so exact comparison works. It catches a lost or repeated
            // line that the count alone could miss. The point to be dropped is checked as well.
            if (punkter[static_cast<std::size_t>(i)].FrekvHz != vent) {
                grunn = Fyll(Tekst("Analysator", "skann %1 ga %2 Hz der %3 Hz var bedt om"),
                             {std::to_string(k + 1), Hz(punkter[static_cast<std::size_t>(i)].FrekvHz), Hz(vent)});
                return false;
            }
            if (i == 0 && s.DroppForste)
                continue;
            sveip.push_back(punkter[static_cast<std::size_t>(i)]);
        }
    }
    return true;
}

// Averages the real and imaginary parts separately, so noise of opposite sign cancels: 0.5 and
// -0.5 give 0. Each sweep must have at least as many points as the first, at the same frequencies;
// the frequencies are taken from the first.
std::vector<TMaalepunkt> Gjennomsnitt(const std::vector<std::vector<TMaalepunkt>>& sveip)
{
    if (sveip.empty())
        return {};
    std::vector<TMaalepunkt> snitt = sveip.front();
    for (std::size_t i = 0; i < snitt.size(); ++i) {
        double re = 0.0, im = 0.0;
        for (const auto& s : sveip) {
            re += s[i].Re;
            im += s[i].Im;
        }
        snitt[i].Re = re / static_cast<double>(sveip.size());
        snitt[i].Im = im / static_cast<double>(sveip.size());
    }
    return snitt;
}

bool ErRefleksjon(const std::vector<TMaalepunkt>& sveip, std::string& grunn)
{
    for (const TMaalepunkt& p : sveip) {
        const std::string mhz = FormaterMHz(static_cast<double>(p.FrekvHz) / 1e6);
        const double gamma = std::hypot(p.Re, p.Im);
        // The magnitude is tested too, since hypot of two huge finite numbers can overflow. NaN
        // must be caught here, because the comparison with StorsteGamma below would be false for
        // it.
        if (!std::isfinite(p.Re) || !std::isfinite(p.Im) || !std::isfinite(gamma)) {
            grunn = Fyll(Tekst("Analysator", "analysatoren ga et tall uten endelig verdi ved %1 MHz: det er ingen "
                                             "refleksjon, og sveipet er ikke lagret"),
                         {mhz});
            return false;
        }
        if (gamma > StorsteGamma) {
            grunn = Fyll(Tekst("Analysator", "analysatoren ga |Γ| = %1 ved %2 MHz: ingen refleksjon er større enn 1, og "
                                             "sveipet er ikke lagret (er analysatoren kalibrert?)"),
                         {FormaterTallKort(gamma, "0.00"), mhz});
            return false;
        }
    }
    return true;
}

namespace {
// SomTouchstone writes this and ErEgenMaaling looks for it at the very start of a file. If it is
// changed, files already written are no longer recognised.
constexpr std::string_view Kjennetegn = "! Målt med Kurvelo direkte fra analysatoren";
}

bool ErEgenMaaling(std::string_view tekst) { return tekst.starts_with(Kjennetegn); }

// With "Board: X" in Info and the version "1.2" the result is "X, 1.2"; without a board line it is
// the version alone, which may be empty.
std::string Enhetsnavn(const TOpphav& opphav)
{
    std::string om = opphav.Versjon;
    for (const std::string& l : opphav.Info)
        if (l.rfind("Board:", 0) == 0) {
            std::string_view board = std::string_view(l).substr(6);
            while (!board.empty() && board.front() == ' ')
                board.remove_prefix(1);
            while (!board.empty() && board.back() == ' ')
                board.remove_suffix(1);
            om = std::string(board) + (om.empty() ? "" : ", " + om);
        }
    return om;
}

namespace {

// The file's first line after its mark: which calibration its points carry. A file's own words,
// the same in every language the program speaks.
std::string Kalibreringslinje(const TOpphav& o)
{
    // Each text continues the line the mark began and must end it with a newline. Enhetens leaves
    // the switch and gets the last return.
    switch (o.Kalibrering) {
    case TKalibreringsstand::Ingen:
        return " (ukalibrert: analysatoren sender målingen uten kalibrering over USB)\n"
               "! Ukalibrert: tallene er analysatorens rå måling; kalibrer med kortslutning, åpen ende og last\n";
    case TKalibreringsstand::Kurvelos:
        return " (kalibrert av Kurvelo: " + o.Kalibreringsnavn + ")\n";
    case TKalibreringsstand::Enhetens:
        break;
    }
    return " (bare analysatorens egen kalibrering)\n";
}

} // namespace

std::string SomTouchstone(const std::vector<TMaalepunkt>& sveip, const TOpphav& opphav)
{
    std::string t = std::string(Kjennetegn) + Kalibreringslinje(opphav);
    for (const std::string& linje : opphav.Info)
        t += "! " + linje + "\n";
    if (!opphav.Versjon.empty())
        t += "! Fastvare: " + opphav.Versjon + "\n";
    const TKalendertid k = Kalendertid(opphav.Tid);
    char dato[64];
    std::snprintf(dato, sizeof dato, "! Date: %04d-%02d-%02d %02d:%02d:%02d\n", k.Aar, k.Maaned, k.Dag, k.Time,
                  k.Minutt, k.Sekund);
    t += dato;
    t += "! Punkter: " + std::to_string(sveip.size()) + ", skann: " + std::to_string(opphav.Skann) +
         ", snitt av " + std::to_string(opphav.Snitt) + " sveip\n";
    // Touchstone's option line: frequencies in Hz, S-parameters as real and imaginary parts, 50
    // ohm reference. The lines with "!" are comments to a reader of the format.
    t += "# Hz S RI R 50\n";
    // to_chars, not printf: the window's locale may write decimal commas.
    char buf[32];
    // Without a precision to_chars writes the shortest digits that read back as the same double,
    // which fit well within 32 characters.
    const auto tall = [&](double v) {
        return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
    };
    for (const TMaalepunkt& p : sveip)
        t += Hz(p.FrekvHz) + " " + tall(p.Re) + " " + tall(p.Im) + "\n";
    return t;
}

// The fields run from year to second with leading zeros, so names sorted as text are in time
// order. n adds a number from 2 up, as in "_2.s1p"; lower values add nothing.
std::string Tidsnavn(std::int64_t tid, int n)
{
    const TKalendertid k = Kalendertid(tid);
    char navn[64];
    std::snprintf(navn, sizeof navn, "Kurvelo_%04d%02d%02d_%02d%02d%02d", k.Aar, k.Maaned, k.Dag, k.Time, k.Minutt,
                  k.Sekund);
    std::string t = navn;
    if (n >= 2)
        t += '_' + std::to_string(n);
    return t + ".s1p";
}
