// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/lagredevalg.h"

#include "data/ascii.h"
#include "data/klipprad.h"
#include "data/tall.h"
#include "tekst/csv.h"
#include "tekst/innstillingsverdier.h"
#include "tekst/markorer.h"

#include <algorithm>
#include <charconv>
#include <tuple>

namespace {

// A stored key: its section, its name and the value it holds. Its type is the member's.
template <class T>
struct TNokkel {
    const char* Seksjon;
    const char* Navn;
    T TLagredeValg::*Verdi;
};

constexpr std::tuple Nokler = {
    TNokkel<std::string>{"Innstillinger", "Mappe", &TLagredeValg::Mappe},
    TNokkel<int>{"Innstillinger", "Skala", &TLagredeValg::Skala},
    TNokkel<bool>{"Innstillinger", "VisDipper", &TLagredeValg::VisDipper},
    TNokkel<bool>{"Innstillinger", "VisBaandbredde", &TLagredeValg::VisBaandbredde},
    TNokkel<int>{"Innstillinger", "Diagramtype", &TLagredeValg::Diagramtype},
    TNokkel<std::optional<int>>{"Innstillinger", "Baand", &TLagredeValg::Baand},
    TNokkel<std::optional<int>>{"Innstillinger", "Klippbaand", &TLagredeValg::Klippbaand},
    TNokkel<std::optional<double>>{"Innstillinger", "Klippmaal", &TLagredeValg::Klippmaal},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Baandplan", &TLagredeValg::Baandplan},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Baandnavn", &TLagredeValg::Baandnavn},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Klippbaandnavn", &TLagredeValg::Klippbaandnavn},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Lagringsmappe", &TLagredeValg::Lagringsmappe},
    TNokkel<std::optional<int>>{"Innstillinger", "Lagringstype", &TLagredeValg::Lagringstype},
    TNokkel<std::vector<double>>{"Innstillinger", "Markorer", &TLagredeValg::Markorer},
    TNokkel<std::optional<bool>>{"Innstillinger", "AvstandIFot", &TLagredeValg::AvstandIFot},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Tidsvindu", &TLagredeValg::Tidsvindu},
    TNokkel<std::optional<bool>>{"Innstillinger", "Tidslavpass", &TLagredeValg::Tidslavpass},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Kalibrering", &TLagredeValg::Kalibrering},
    TNokkel<std::optional<std::string>>{"Innstillinger", "Sprak", &TLagredeValg::Sprak},
    TNokkel<bool>{"Vindu", "Maksimert", &TLagredeValg::Maksimert},
    TNokkel<std::optional<int>>{"Vindu", "Venstre", &TLagredeValg::Venstre},
    TNokkel<std::optional<int>>{"Vindu", "Topp", &TLagredeValg::Topp},
    TNokkel<std::optional<int>>{"Vindu", "Bredde", &TLagredeValg::Bredde},
    TNokkel<std::optional<int>>{"Vindu", "Hoyde", &TLagredeValg::Hoyde},
    TNokkel<int>{"Vindu", "Tabellhoyde", &TLagredeValg::Tabellhoyde},
};

constexpr const char* FilSeksjon = "Filer";

// A value from its text: nothing when the text is not of the type.
void Tolk(const std::string& tekst, std::string& v) { v = DekodetVerdi(tekst); }
void Tolk(const std::string& tekst, std::optional<std::string>& v) { v = DekodetVerdi(tekst); }
void Tolk(const std::string& tekst, int& v) { v = TolkHeltall(tekst.c_str()).value_or(v); }
void Tolk(const std::string& tekst, bool& v) { v = TolkBoolsk(tekst.c_str(), v); }
void Tolk(const std::string& tekst, std::optional<bool>& v)
{
    // Only a value that reads as one whatever the default.
    if (const bool b = TolkBoolsk(tekst.c_str(), false); b == TolkBoolsk(tekst.c_str(), true))
        v = b;
}
void Tolk(const std::string& tekst, std::optional<int>& v)
{
    if (const auto tall = TolkHeltall(tekst.c_str()))
        v = tall;
}
// A target in MHz written with ".", within what the advice takes.
void Tolk(const std::string& tekst, std::optional<double>& v)
{
    double mhz = 0.0;
    if (LesTall(tekst, mhz) && RimeligMaal(mhz))
        v = mhz;
}

// Markers in MHz, "7.1;14.2".
void Tolk(const std::string& tekst, std::vector<double>& v) { v = TolkMarkorer(tekst); }

// A value's text; nothing for a value that is not to be written.
std::optional<std::string> Tekst(const std::string& v) { return KodetVerdi(v); }
std::optional<std::string> Tekst(const std::optional<std::string>& v)
{
    return v ? std::optional(KodetVerdi(*v)) : std::nullopt;
}
std::optional<std::string> Tekst(int v) { return std::to_string(v); }
std::optional<std::string> Tekst(bool v) { return v ? "1" : "0"; }
std::optional<std::string> Tekst(const std::optional<bool>& v) { return v ? Tekst(*v) : std::nullopt; }
std::optional<std::string> Tekst(const std::optional<int>& v)
{
    return v ? std::optional(std::to_string(*v)) : std::nullopt;
}
std::optional<std::string> Tekst(const std::vector<double>& v)
{
    return v.empty() ? std::nullopt : std::optional(LagredeMarkorer(v));
}
std::optional<std::string> Tekst(const std::optional<double>& v)
{
    return v ? std::optional(KortestTall(*v)) : std::nullopt;
}

// A length in metres written with ".", as KortestTall writes it, within what an antenna can be.
std::optional<double> TolkLengde(const std::string& tekst)
{
    double v = 0.0;
    return LesTall(tekst, v) && RimeligLengde(v) ? std::optional(v) : std::nullopt;
}

std::string Nummerert(const char* ord, std::size_t n) { return ord + std::to_string(n); }

} // namespace

TLagredeValg LesValg(const TIniFil& ini)
{
    TLagredeValg valg;
    std::apply([&](const auto&... nokkel) {
        const auto les = [&](const auto& n) {
            if (const std::string* tekst = ini.Verdi(n.Seksjon, n.Navn))
                Tolk(*tekst, valg.*n.Verdi);
        };
        (les(nokkel), ...);
    }, Nokler);

    const auto heltall = [&](const std::string& nokkel, int standard) {
        const std::string* v = ini.Verdi(FilSeksjon, nokkel);
        return v ? TolkHeltall(v->c_str()).value_or(standard) : standard;
    };
    const std::size_t antall = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(0, heltall("Antall", 0))), ini.AntallNokler(FilSeksjon));
    // The numbered keys in one pass over the section, not a look-up each: a hundred thousand
    // files are read back in a blink.
    struct TFilnokler {
        const std::string* Fil = nullptr;
        const std::string* Vis = nullptr;
        const std::string* Lengde = nullptr;
        const std::string* Kabel = nullptr;
        const std::string* Raa = nullptr;
    };
    std::vector<TFilnokler> nokler(antall);
    ini.HverNokkel(FilSeksjon, [&](std::string_view nokkel, const std::string& verdi) {
        for (auto [ord, felt] : {std::pair{std::string_view("FIL"), &TFilnokler::Fil},
                                 std::pair{std::string_view("VIS"), &TFilnokler::Vis},
                                 std::pair{std::string_view("LENGDE"), &TFilnokler::Lengde},
                                 std::pair{std::string_view("KABEL"), &TFilnokler::Kabel},
                                 std::pair{std::string_view("RAA"), &TFilnokler::Raa}}) {
            if (nokkel.size() <= ord.size() || !LikUtenAsciiStore(nokkel.substr(0, ord.size()), ord))
                continue;
            const std::string_view tall = nokkel.substr(ord.size());
            std::size_t n = 0;
            // "Fil" and a number in decimal without leading zeros, as Nummerert writes it.
            const auto [slutt, feil] = std::from_chars(tall.data(), tall.data() + tall.size(), n);
            if (feil == std::errc() && slutt == tall.data() + tall.size() && tall[0] != '0' && n >= 1 &&
                n <= antall)
                nokler[n - 1].*felt = &verdi;
            return;
        }
    });
    for (const TFilnokler& f : nokler)
        if (f.Fil && !DekodetVerdi(*f.Fil).empty())
            valg.Filer.push_back({DekodetVerdi(*f.Fil), TolkBoolsk(f.Vis ? f.Vis->c_str() : nullptr, true),
                                  f.Lengde ? TolkLengde(*f.Lengde) : std::nullopt,
                                  f.Kabel ? DekodetVerdi(*f.Kabel) : std::string(),
                                  TolkBoolsk(f.Raa ? f.Raa->c_str() : nullptr, false)});
    valg.A = heltall("A", valg.A);
    valg.B = heltall("B", valg.B);
    valg.Utelatt = std::max(0, heltall("Utelatt", 0));
    return valg;
}

namespace {

// The keys of [Filer] in their order.
std::vector<std::pair<std::string, std::string>> Filnokler(const TLagredeValg& valg)
{
    std::vector<std::pair<std::string, std::string>> filer;
    filer.reserve(3 * valg.Filer.size() + 4);
    filer.emplace_back("Antall", std::to_string(valg.Filer.size()));
    for (std::size_t n = 1; n <= valg.Filer.size(); ++n) {
        const TLagretFil& f = valg.Filer[n - 1];
        filer.emplace_back(Nummerert("Fil", n), KodetVerdi(f.Sti));
        filer.emplace_back(Nummerert("Vis", n), f.Vis ? "1" : "0");
        if (f.Lengde)
            filer.emplace_back(Nummerert("Lengde", n), KortestTall(*f.Lengde));
        if (!f.Kabel.empty())
            filer.emplace_back(Nummerert("Kabel", n), KodetVerdi(f.Kabel));
        if (f.Raa)
            filer.emplace_back(Nummerert("Raa", n), "1");
    }
    filer.emplace_back("A", std::to_string(valg.A));
    filer.emplace_back("B", std::to_string(valg.B));
    if (valg.Utelatt > 0)
        filer.emplace_back("Utelatt", std::to_string(valg.Utelatt));
    return filer;
}

// The bytes the keys take as lines of [Filer].
std::size_t Linjebytes(const std::vector<std::pair<std::string, std::string>>& nokler, std::size_t slutt)
{
    std::size_t n = 0;
    for (const auto& [nokkel, verdi] : nokler)
        n += nokkel.size() + 3 + verdi.size() + slutt;
    return n;
}

// The first `antall` of the files, the rest counted as left out.
TLagredeValg Utvalg(const TLagredeValg& valg, std::size_t antall)
{
    TLagredeValg v = valg;
    v.Filer.resize(antall);
    v.Utelatt = static_cast<int>(valg.Filer.size() - antall);
    if (v.A >= static_cast<int>(antall))
        v.A = -1;
    if (v.B >= static_cast<int>(antall))
        v.B = -1;
    return v;
}

} // namespace

void SkrivValg(TIniFil& ini, const TLagredeValg& valg)
{
    ini.FjernSeksjon(FilSeksjon); // written anew, at the end
    std::apply([&](const auto&... nokkel) {
        const auto skriv = [&](const auto& n) {
            const auto tekst = Tekst(valg.*n.Verdi);
            // The plan and band empty (the default plan, the whole plan) only clear a line there
            // is: a file that never had one gets none.
            const bool tomtValg = std::string_view(n.Navn) == "Baandplan" || std::string_view(n.Navn) == "Baandnavn" ||
                                  std::string_view(n.Navn) == "Kalibrering";
            if (tekst && tomtValg && tekst->empty() && !ini.Verdi(n.Seksjon, n.Navn))
                return;
            if (tekst)
                ini.Sett(n.Seksjon, n.Navn, *tekst);
        };
        (skriv(nokkel), ...);
    }, Nokler);
    // Back at the band's centre: a target typed before must not come back.
    if (!valg.Klippmaal && ini.Verdi("Innstillinger", "Klippmaal"))
        ini.Sett("Innstillinger", "Klippmaal", "");
    // Every marker removed: none comes back.
    if (valg.Markorer.empty() && ini.Verdi("Innstillinger", "Markorer"))
        ini.Sett("Innstillinger", "Markorer", "");
    ini.LeggTilSeksjon(FilSeksjon, Filnokler(valg));
}

bool SkrivValgInnenfor(TIniFil& ini, TLagredeValg valg, std::size_t grense)
{
    valg.Utelatt = 0;
    TIniFil alle = ini;
    SkrivValg(alle, valg);
    if (alle.Tekst().size() <= grense) {
        ini = std::move(alle);
        return true;
    }
    const TLagredeValg ingen = Utvalg(valg, 0);
    TIniFil uten = ini;
    SkrivValg(uten, ingen);
    const std::size_t grunn = uten.Tekst().size();
    if (grunn > grense)
        return false;
    // Only [Filer] differs with the number of files kept, line by line: the most that fit are
    // found by halving over its size, then written once.
    const std::size_t slutt = ini.Linjeslutt().size();
    const std::size_t tomSeksjon = Linjebytes(Filnokler(ingen), slutt);
    const auto storrelse = [&](std::size_t antall) {
        return grunn - tomSeksjon + Linjebytes(Filnokler(Utvalg(valg, antall)), slutt);
    };
    std::size_t lav = 0, hoy = valg.Filer.size(); // lav fits, hoy does not
    while (hoy - lav > 1) {
        const std::size_t midt = lav + (hoy - lav) / 2;
        (storrelse(midt) <= grense ? lav : hoy) = midt;
    }
    for (;; --lav) {
        TIniFil ut = ini;
        SkrivValg(ut, Utvalg(valg, lav));
        if (ut.Tekst().size() <= grense || lav == 0) {
            ini = std::move(ut);
            return true;
        }
    }
}
