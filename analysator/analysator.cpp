// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/analysator.h"

#include "analysator/leser.h"
#include "analysator/rigexpert.h"
#include "analysator/v2.h"
#include "data/oversettelse.h"

#include <optional>

namespace {

std::string Sekunder(int ms) { return std::to_string((ms + 999) / 1000); }

bool Stopp(TLeser::TUtfall u) { return u == TLeser::TUtfall::Borte || u == TLeser::TUtfall::Avbrutt; }

enum class TSvar { Ingen, Skall, V2, Stopp };

// One question serves the V2 and the shell: eight NOPs (a shell passes control characters by)
// and CR, which a V2 answers with '2' and a shell with an empty line and its prompt. A '2' may
// also come of another device's chatter, so a V2 is asked for its variant and protocol too.
TSvar SporV2EllerSkall(TLeser& l, const TFrister& f, std::string& feil)
{
    if (!l.Skriv(v2::Nullstill() + std::string(1, v2::Indicate), feil))
        return TSvar::Stopp;
    const int vent = f.Kjennefrist();
    const TLeser::TUtfall u = l.LesTil(
        [](std::string_view b) { return b.ends_with(Ledetekst) || b.ends_with('2'); }, vent, l.Om(vent), feil);
    if (Stopp(u))
        return TSvar::Stopp;
    if (u != TLeser::TUtfall::Ok)
        return TSvar::Ingen;
    if (l.Buffer().ends_with(Ledetekst))
        return TSvar::Skall;
    l.Buffer().clear();
    if (!l.Skriv(v2::Nullstill() + v2::Les(v2::RegVariant) + v2::Les(v2::RegProtokoll), feil))
        return TSvar::Stopp;
    const TLeser::TUtfall b = l.LesMinst(2, vent, l.Om(vent), feil);
    if (Stopp(b))
        return TSvar::Stopp;
    const std::string& s = l.Buffer();
    return b == TLeser::TUtfall::Ok && s[0] == 2 && s[1] == 1 ? TSvar::V2 : TSvar::Ingen;
}

// VER at the line's speed: an AA's answer begins "AA-".
std::optional<std::string> SporAA(TLeser& l, const TFrister& f, int baud, std::string& feil, bool& stopp)
{
    stopp = false;
    const int vent = f.Kjennefrist();
    if (!l.Straum().SettHastighet(baud, feil) || !l.Toem(f.StilleMs, l.Om(vent), feil)) {
        stopp = true;
        return std::nullopt;
    }
    // A CR first ends whatever the line held before (the bytes of another speed, say).
    if (!l.Skriv("\rVER\r", feil)) {
        stopp = true;
        return std::nullopt;
    }
    const auto frist = l.Om(vent);
    for (;;) {
        const TLeser::TUtfall u = l.LesTil(
            [](std::string_view b) { return b.find_first_of("\r\n") != std::string_view::npos; }, vent, frist, feil);
        if (Stopp(u)) {
            stopp = true;
            return std::nullopt;
        }
        if (u != TLeser::TUtfall::Ok)
            return std::nullopt;
        std::string& b = l.Buffer();
        const std::size_t slutt = b.find_first_of("\r\n");
        const std::string linje = b.substr(0, slutt);
        b.erase(0, slutt + 1);
        if (aa::ErVersjonslinje(linje)) {
            std::string_view v = linje;
            while (!v.empty() && v.front() == ' ')
                v.remove_prefix(1);
            return std::string(v);
        }
    }
}

} // namespace

bool Rutenett(double fraMHz, double tilMHz, int punkter, TSveipeplan& plan, std::string& grunn)
{
    // One scan of every point: the plan's step and edges, without the shell's scans.
    const std::optional<TSveipeplan> p = Sveipeplan(fraMHz, tilMHz, punkter, punkter + 1, grunn);
    if (!p)
        return false;
    plan = *p;
    plan.Skann.clear();
    return true;
}

bool SveipIDeler(double fraMHz, double tilMHz, int punkter, int snitt, int perDel,
                 const std::function<void(int, int)>& fremdrift, const TDelsveip& del, TSveiperesultat& ut,
                 std::string& feil)
{
    TSveipeplan plan;
    if (!Rutenett(fraMHz, tilMHz, punkter, plan, feil))
        return false;
    const int deler = (punkter + perDel - 1) / perDel;
    std::vector<std::vector<TMaalepunkt>> sveipene;
    for (int s = 0; s < snitt; ++s) {
        std::vector<TMaalepunkt> sveip;
        for (int d = 0; d < deler; ++d) {
            if (fremdrift)
                fremdrift(s * deler + d + 1, snitt * deler);
            const int fra = d * perDel;
            if (!del(plan, fra, std::min(perDel, punkter - fra), sveip, feil))
                return false;
        }
        if (!ErRefleksjon(sveip, feil))
            return false;
        sveipene.push_back(std::move(sveip));
    }
    ut.Punkter = Gjennomsnitt(sveipene);
    ut.Skann = deler;
    return true;
}

bool TSkallanalysator::LesOpphav(TOpphav& opphav, std::string& feil)
{
    if (!okt_.LesOpphav(opphav, feil))
        return false;
    opphav.Familie = TFamilie::Skall;
    opphav.Kalibrering = TKalibreringsstand::Enhetens;
    return true;
}

std::unique_ptr<TAnalysator> FinnAnalysator(TStraum& straum, const TFrister& frister,
                                            const std::atomic<bool>* avbryt, TKlokke naa, std::string& feil)
{
    if (!naa)
        naa = [] { return std::chrono::steady_clock::now(); };
    TLeser l(straum, avbryt, naa);
    const auto start = l.Naa();
    // What a modem manager, the device's own chatter or a V2 left streaming by another program
    // put in the line goes first.
    if (!l.Toem(frister.StilleMs, l.Om(frister.Kjennefrist()), feil))
        return nullptr;
    switch (SporV2EllerSkall(l, frister, feil)) {
    case TSvar::Stopp:
        return nullptr;
    case TSvar::Skall: {
        auto s = std::make_unique<TSkallanalysator>(straum, frister, avbryt, naa);
        if (!s->Start(feil))
            return nullptr;
        return s;
    }
    case TSvar::V2:
        return std::make_unique<TV2analysator>(straum, frister, avbryt, naa);
    case TSvar::Ingen:
        break;
    }
    for (const int baud : {aa::Hastighet, aa::HoyHastighet}) {
        bool stopp = false;
        if (std::optional<std::string> ver = SporAA(l, frister, baud, feil, stopp))
            return std::make_unique<TAAanalysator>(straum, frister, avbryt, naa, std::move(*ver));
        if (stopp)
            return nullptr;
    }
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(l.Naa() - start).count();
    feil = Fyll(Tekst("TAnalysator", "fant ingen analysator her: ingen «ch>»-ledetekst, ingen NanoVNA V2 og ingen "
                                     "RigExpert svarte på %1 s (er det riktig port, og er analysatoren slått på?)"),
                {Sekunder(static_cast<int>(ms))});
    return nullptr;
}
