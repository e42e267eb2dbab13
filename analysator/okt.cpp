// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/okt.h"
#include "data/oversettelse.h"

#include "tekst/trygg.h"

#include <algorithm>
#include <chrono>

namespace {

// Talks to a text shell: sends a command, reads lines until the prompt, and builds sweeps from the
// answers. LesLinje cuts lines from buf_ and holds the two time limits; Kommando gathers one whole
// answer on top of it, and LesOpphav and EttSveip parse such answers. Sveip plans the scans,
// averages the sweeps and plans again when the device names a smaller scan size. Start comes
// first, since it clears the buffer and finds the prompt the commands rely on.
std::string Sekunder(int ms) { return std::to_string((ms + 999) / 1000); }

// The two silences a start tries again after; told apart from other faults by their text.
std::string SvarerIkke(int ms)
{
    return Fyll(Tekst("Analysator", "analysatoren svarer ikke (ingenting på %1 s)"), {Sekunder(ms)});
}
std::string IkkeFerdig() { return Tekst("Analysator", "analysatoren ble ikke ferdig med svaret"); }

// The result is a view into the caller's text, so LesLinje copies it before it erases from buf_.
std::string_view UtenHale(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\r'))
        s.remove_suffix(1);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    return s;
}

} // namespace

// Text from the device passes through here before it is shown or stored. Only the first 200 bytes
// are kept, and the ellipsis tells that more came.
std::string Enhetstekst(std::string_view s)
{
    std::string t = TerminalTrygg(s.substr(0, 200));
    return s.size() > 200 ? t + "…" : t;
}

// Gives one line, or the text before a closing prompt with ledetekst set. The caller must set
// frist_ first: it bounds the whole answer, while ventMs bounds each silence and starts afresh
// whenever bytes arrive.
bool TOkt::LesLinje(std::string& linje, bool& ledetekst, int ventMs, std::string& feil)
{
    ledetekst = false;
    for (;;) {
        // Whole lines go before the prompt test, so lines that arrived together with the prompt
        // are handed out first, one a call.
        if (const std::size_t nl = buf_.find('\n'); nl != std::string::npos) {
            linje.assign(UtenHale(std::string_view(buf_).substr(0, nl)));
            buf_.erase(0, nl + 1);
            return true;
        }
        // The prompt ends an answer without a line break of its own.
        if (buf_.ends_with(Ledetekst)) {
            linje.assign(UtenHale(std::string_view(buf_).substr(0, buf_.size() - Ledetekst.size())));
            buf_.clear();
            ledetekst = true;
            return true;
        }
        // A device that streams without end is no shell we know.
        if (buf_.size() > (1u << 20)) {
            feil = Tekst("Analysator", "analysatoren skriver linjer uten ende; er det en annen slags enhet?");
            return false;
        }
        // Silence is waited for in slices, so that calling off is heard at once.
        const Klokke::time_point stille = naa_() + std::chrono::milliseconds(ventMs);
        long n = 0;
        char b[4096];
        while (n == 0) {
            if (avbryt_ && *avbryt_) {
                feil = Tekst("Analysator", "avbrutt");
                return false;
            }
            const Klokke::time_point naa = naa_();
            // The answer's deadline is tested before the silence, so when both have passed the
            // fault is the unfinished answer.
            if (naa >= frist_) {
                feil = IkkeFerdig();
                return false;
            }
            if (naa >= stille) {
                feil = SvarerIkke(ventMs);
                return false;
            }
            const auto igjen = std::chrono::duration_cast<std::chrono::milliseconds>(std::min(frist_, stille) - naa);
            n = straum_.Les(b, sizeof b, static_cast<int>(std::min<long long>(100, igjen.count() + 1)), feil);
            if (n < 0)
                return false;
        }
        buf_.append(b, static_cast<std::size_t>(n));
    }
}

bool TOkt::Start(std::string& feil)
{
    buf_.clear();
    // An empty line gets a prompt from the shell, whatever was typed before (a modem manager's
    // probes, say). A device that only streams lines of its own is not one.
    for (int forsok = 0; forsok < 2; ++forsok) {
        frist_ = naa_() + std::chrono::milliseconds(frister_.SvarMs);
        if (!straum_.Skriv("\r", feil))
            return false;
        std::string linje;
        bool ledetekst = false;
        std::string stille;
        // Lines before the prompt are dropped. The fault goes to a string of its own, since a
        // first silence is not yet the final answer.
        while (LesLinje(linje, ledetekst, frister_.SvarMs, stille))
            if (ledetekst)
                return true;
        // Only silence and an unfinished answer earn a second try; a read fault, a call-off or an
        // endless line ends the search with its own reason.
        if (stille != SvarerIkke(frister_.SvarMs) && stille != IkkeFerdig()) {
            feil = stille;
            return false;
        }
    }
    // The time told covers both tries, rounded up: with SvarMs at 1200 it is 2400 ms, said as 3 s.
    feil = Fyll(Tekst("Analysator", "fant ingen analysator her: ingen «ch>»-ledetekst på %1 s (er det riktig port, og er "
                                    "analysatoren slått på?)"),
                {Sekunder(2 * frister_.SvarMs)});
    return false;
}

// Sends one command and collects the answer up to the prompt, without the echo. Lines before the
// echo belong to something earlier and are skipped; a later line equal to the command is kept as
// part of the answer.
bool TOkt::Kommando(std::string_view kommando, std::vector<std::string>& linjer, int ventMs, std::string& feil,
                    std::size_t maxLinjer)
{
    linjer.clear();
    if (!straum_.Skriv(std::string(kommando) + "\r", feil))
        return false;
    // Silence is waited for ventMs at a time; the whole answer gets ten seconds more.
    frist_ = naa_() + std::chrono::milliseconds(ventMs + 10'000);
    bool ekko = false;
    for (;;) {
        // Tested before each read, so the limit stops a device that keeps sending lines: with
        // maxLinjer 109, the 110th kept line ends the command.
        if (linjer.size() > maxLinjer) {
            feil = Fyll(Tekst("Analysator", "analysatoren svarte med flere linjer enn ventet på «%1»"), {Enhetstekst(kommando)});
            return false;
        }
        std::string linje;
        bool ledetekst = false;
        if (!LesLinje(linje, ledetekst, ventMs, feil))
            return false;
        if (!ekko && linje == UtenHale(kommando)) {
            ekko = true;
            continue;
        }
        if (ledetekst) {
            // An answer whose last line lacks a line break shares its line with the prompt, and
            // that text must not be lost.
            if (!linje.empty())
                linjer.push_back(linje);
            return true;
        }
        if (ekko)
            linjer.push_back(linje);
    }
}

bool TOkt::LesOpphav(TOpphav& opphav, std::string& feil)
{
    if (!Kommando("info", opphav.Info, frister_.SvarMs, feil))
        return false;
    std::vector<std::string> versjon;
    if (!Kommando("version", versjon, frister_.SvarMs, feil))
        return false;
    // Only the first line of the version answer is used; an empty answer gives an empty version
    // and is no fault.
    opphav.Versjon = versjon.empty() ? std::string() : versjon.front();
    for (std::string& l : opphav.Info)
        l = Enhetstekst(l);
    opphav.Versjon = Enhetstekst(opphav.Versjon);
    return true;
}

// Runs the plan's scans once, one list of points for each. It may return false with nyStorrelse
// set and no fault text, so the caller must look at nyStorrelse before it reports feil.
bool TOkt::EttSveip(const TSveipeplan& plan, const std::atomic<bool>& avbryt,
                    const std::function<void(int, int)>& fremdrift, int forran, int av,
                    std::vector<std::vector<TMaalepunkt>>& skann, std::optional<int>& nyStorrelse, std::string& feil)
{
    skann.clear();
    for (const TSkann& s : plan.Skann) {
        if (avbryt) {
            feil = Tekst("Analysator", "avbrutt");
            return false;
        }
        if (fremdrift)
            fremdrift(++forran, av);
        std::vector<std::string> linjer;
        // The line limit follows the points asked for, with room for eight more: a scan of 101
        // points may give 109 lines.
        if (!Kommando(s.Kommando(), linjer, frister_.Skannfrist(s.Punkter), feil, static_cast<std::size_t>(s.Punkter) + 8))
            return false;
        std::vector<TMaalepunkt> punkter;
        for (const std::string& l : linjer) {
            TMaalepunkt p;
            if (TolkSkannelinje(l, p)) {
                punkter.push_back(p);
                continue;
            }
            // A line that is no point may be the device naming its largest scan. That is not a
            // fault yet, as Sveip can plan for it.
            if (const std::optional<int> n = StorsteAntall(l)) {
                nyStorrelse = n;
                return false;
            }
            feil = Fyll(Tekst("Analysator", "analysatoren svarte «%1» på «%2»"), {Enhetstekst(l), s.Kommando()});
            return false;
        }
        skann.push_back(std::move(punkter));
    }
    return true;
}

// Makes snitt whole sweeps and averages them. The scan size learned from a refusal stays in
// perSkann_, so later sweeps start with it.
bool TOkt::Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
                 const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil)
{
    for (;;) {
        const std::optional<TSveipeplan> plan = Sveipeplan(fraMHz, tilMHz, punkter, perSkann_, feil);
        if (!plan)
            return false;
        std::vector<std::vector<TMaalepunkt>> sveipene;
        std::optional<int> nyStorrelse;
        // Progress counts scans across all sweeps: 3 sweeps of 4 scans make 12, and the second
        // sweep reports 5 to 8.
        const int av = snitt * static_cast<int>(plan->Skann.size());
        for (int i = 0; i < snitt; ++i) {
            std::vector<std::vector<TMaalepunkt>> skann;
            if (!EttSveip(*plan, avbryt, fremdrift, i * static_cast<int>(plan->Skann.size()), av, skann,
                          nyStorrelse, feil))
                break;
            std::vector<TMaalepunkt> sveip;
            if (!SkjotSkann(*plan, skann, sveip, feil) || !ErRefleksjon(sveip, feil))
                return false;
            sveipene.push_back(std::move(sveip));
        }
        // The device takes fewer points per scan than asked: planned anew for its size.
        if (nyStorrelse && *nyStorrelse < perSkann_) {
            // Every sweep is made anew, since those already taken followed the old plan. Going on
            // only with a smaller size keeps the loop finite: from 401 to 101 it tries again, but
            // a second 101 is a fault.
            perSkann_ = *nyStorrelse;
            continue;
        }
        if (nyStorrelse) {
            feil = Fyll(Tekst("Analysator", "analysatoren avviste skannet med %1 punkter"), {std::to_string(perSkann_)});
            return false;
        }
        // A scan that failed for another reason left the loop early, and feil already holds why; a
        // mean of fewer sweeps than asked is not given.
        if (static_cast<int>(sveipene.size()) != snitt)
            return false;
        ut.Punkter = Gjennomsnitt(sveipene);
        ut.Skann = static_cast<int>(plan->Skann.size());
        return true;
    }
}
