// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/inifil.h"

#include "data/ascii.h"

namespace {

constexpr std::size_t Ingen = static_cast<std::size_t>(-1);

bool ErBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmet(std::string_view s)
{
    while (!s.empty() && ErBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && ErBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool LikUtenStore(std::string_view a, std::string_view b) { return LikUtenAsciiStore(a, b); }

// Section and key in one string, ASCII letters in upper case, for the index.
std::string Foldet(std::string_view seksjon, std::string_view nokkel)
{
    std::string s;
    s.reserve(seksjon.size() + nokkel.size() + 1);
    for (const std::string_view del : {seksjon, std::string_view("\0", 1), nokkel})
        for (const char c : del)
            s += StorAscii(c);
    return s;
}

} // namespace

TIniFil::TIniFil(std::string_view tekst)
{
    if (tekst.find("\r\n") != std::string_view::npos)
        linjeslutt_ = "\r\n";
    std::size_t p = 0;
    while (p < tekst.size()) {
        std::size_t ende = tekst.find_first_of("\r\n", p);
        std::size_t neste = ende;
        if (ende == std::string_view::npos)
            ende = neste = tekst.size();
        else
            neste = ende + (tekst.compare(ende, 2, "\r\n") == 0 ? 2 : 1);
        linjer_.push_back(Tolk(std::string(tekst.substr(p, ende - p)),
                               std::string(tekst.substr(ende, neste - ende))));
        p = neste;
    }
    Nummerer();
}

TIniFil::TLinje TIniFil::Tolk(std::string tekst, std::string slutt)
{
    TLinje l;
    std::string_view s = tekst;
    if (s.starts_with("\xEF\xBB\xBF"))
        s.remove_prefix(3); // a byte-order mark before the first line
    s = Trimmet(s);
    if (s.starts_with('[') && s.find(']') != std::string_view::npos) {
        l.Art = TArt::Seksjon;
        l.Navn = Trimmet(s.substr(1, s.rfind(']') - 1));
    } else if (!s.empty() && s.front() != ';' && s.front() != '#' &&
               s.find('=') != std::string_view::npos) {
        l.Art = TArt::Nokkel;
        const auto lik = s.find('=');
        l.Navn = Trimmet(s.substr(0, lik));
        l.Verdi = Trimmet(s.substr(lik + 1));
    }
    l.Tekst = std::move(tekst);
    l.Slutt = std::move(slutt);
    return l;
}

void TIniFil::Nummerer()
{
    indeksGjelder_ = false;
    std::size_t seksjon = Ingen;
    for (std::size_t i = 0; i < linjer_.size(); ++i) {
        if (linjer_[i].Art == TArt::Seksjon)
            seksjon = i;
        linjer_[i].Seksjon = seksjon;
    }
}

std::string TIniFil::Tekst() const
{
    std::string ut;
    for (const TLinje& l : linjer_)
        ut += l.Tekst + l.Slutt;
    return ut;
}

std::size_t TIniFil::SisteNokkel(std::string_view seksjon, std::string_view nokkel) const
{
    if (!indeksGjelder_) {
        indeks_.clear();
        for (std::size_t i = 0; i < linjer_.size(); ++i) {
            const TLinje& l = linjer_[i];
            if (l.Art == TArt::Nokkel && l.Seksjon != Ingen)
                indeks_[Foldet(linjer_[l.Seksjon].Navn, l.Navn)] = i;
        }
        indeksGjelder_ = true;
    }
    const auto funnet = indeks_.find(Foldet(seksjon, nokkel));
    return funnet == indeks_.end() ? Ingen : funnet->second;
}

const std::string* TIniFil::Verdi(std::string_view seksjon, std::string_view nokkel) const
{
    const std::size_t i = SisteNokkel(seksjon, nokkel);
    return i == Ingen ? nullptr : &linjer_[i].Verdi;
}

void TIniFil::HverNokkel(std::string_view seksjon,
                         const std::function<void(std::string_view, const std::string&)>& f) const
{
    for (const TLinje& l : linjer_)
        if (l.Art == TArt::Nokkel && l.Seksjon != Ingen && LikUtenStore(linjer_[l.Seksjon].Navn, seksjon))
            f(l.Navn, l.Verdi);
}

std::size_t TIniFil::AntallNokler(std::string_view seksjon) const
{
    std::size_t n = 0;
    for (const TLinje& l : linjer_)
        n += l.Art == TArt::Nokkel && l.Seksjon != Ingen &&
             LikUtenStore(linjer_[l.Seksjon].Navn, seksjon);
    return n;
}

void TIniFil::Sett(std::string_view seksjon, std::string_view nokkel, std::string_view verdi)
{
    std::string tekst = std::string(nokkel) + " = " + std::string(verdi);
    if (const std::size_t i = SisteNokkel(seksjon, nokkel); i != Ingen) {
        if (linjer_[i].Verdi == verdi)
            return; // the line as the user wrote it
        const std::string slutt = linjer_[i].Slutt;
        linjer_[i] = Tolk(std::move(tekst), slutt);
        Nummerer();
        return;
    }
    // After the last key or header of the section; a new section goes at the end.
    std::size_t etter = Ingen;
    for (std::size_t i = 0; i < linjer_.size(); ++i) {
        const TLinje& l = linjer_[i];
        const bool iSeksjonen = l.Seksjon != Ingen && LikUtenStore(linjer_[l.Seksjon].Navn, seksjon);
        if (iSeksjonen && l.Art != TArt::Annet)
            etter = i;
    }
    if (etter == Ingen) {
        NySeksjon(seksjon);
        etter = linjer_.size() - 1;
    }
    if (linjer_[etter].Slutt.empty())
        linjer_[etter].Slutt = linjeslutt_;
    linjer_.insert(linjer_.begin() + static_cast<std::ptrdiff_t>(etter) + 1,
                   Tolk(std::move(tekst), linjeslutt_));
    Nummerer();
}

void TIniFil::NySeksjon(std::string_view seksjon)
{
    if (!linjer_.empty()) {
        if (linjer_.back().Slutt.empty())
            linjer_.back().Slutt = linjeslutt_;
        // A blank line between sections; one already there will do, or every save that
        // writes a section anew at the end would leave one more.
        if (linjer_.back().Tekst.find_first_not_of(" \t") != std::string::npos)
            linjer_.push_back(Tolk("", linjeslutt_));
    }
    linjer_.push_back(Tolk(std::string("[").append(seksjon).append("]"), linjeslutt_));
    linjer_.back().Seksjon = linjer_.size() - 1;
}

void TIniFil::LeggTilSeksjon(std::string_view seksjon,
                             const std::vector<std::pair<std::string, std::string>>& nokler)
{
    NySeksjon(seksjon);
    indeksGjelder_ = false;
    const std::size_t hode = linjer_.size() - 1;
    for (const auto& [nokkel, verdi] : nokler) {
        linjer_.push_back(Tolk(nokkel + " = " + verdi, linjeslutt_));
        linjer_.back().Seksjon = hode;
    }
}

void TIniFil::FjernSeksjon(std::string_view seksjon)
{
    // Each of the section's stretches goes from its header to its last key line; what follows
    // that line stays. One pass from the end finds every stretch's last key line first.
    std::vector<bool> fjern(linjer_.size(), false);
    std::size_t sisteNokkel = Ingen; // of the stretch being walked backwards, while there is one
    for (std::size_t i = linjer_.size(); i-- > 0;) {
        const TLinje& l = linjer_[i];
        const bool iSeksjonen =
            l.Seksjon != Ingen && LikUtenStore(linjer_[l.Seksjon].Navn, seksjon);
        if (!iSeksjonen) {
            sisteNokkel = Ingen;
            continue;
        }
        if (sisteNokkel == Ingen && l.Art != TArt::Annet)
            sisteNokkel = i;
        fjern[i] = sisteNokkel != Ingen;
        if (l.Art == TArt::Seksjon)
            sisteNokkel = Ingen;
    }
    std::vector<TLinje> igjen;
    igjen.reserve(linjer_.size());
    for (std::size_t i = 0; i < linjer_.size(); ++i)
        if (!fjern[i])
            igjen.push_back(std::move(linjer_[i]));
    linjer_ = std::move(igjen);
    Nummerer();
}
