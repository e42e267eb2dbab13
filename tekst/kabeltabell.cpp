// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/kabeltabell.h"
#include "tekst/felter.h"

#include "data/oversettelse.h"
#include "data/tall.h"
#include "data/utf8.h"
#include "tekst/tallformat.h"
#include "tekst/trygg.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <unordered_map>

// Made by the build from tekst/kabeltabell/cables.txt.
std::string_view InnebygdKabeltabell();

namespace {

// What a button, a combo box's row and a settings line can hold.
constexpr std::size_t LengsteNavn = 60;
constexpr std::size_t LengsteKilde = 200;
// A table of cables is some kilobytes; a megabyte is no such table.
constexpr std::uintmax_t StorsteTabell = 1 << 20;
// The bad lines said one by one; beyond them, how many more.
constexpr std::size_t FlestMeldinger = 10;

// One code point as UTF-8; an unpaired surrogate becomes a byte no UTF-8 has, so its line is
// refused for it.
void Utf8(std::string& ut, char32_t c)
{
    if (c >= 0xD800 && c <= 0xDFFF)
        ut += '\xFF';
    else
        LeggTilUtf8(ut, c);
}

std::string FraUtf16(std::string_view b, bool stor)
{
    std::string ut;
    ut.reserve(b.size() / 2 * 3);
    const auto enhet = [&](std::size_t i) -> char32_t {
        const auto h = static_cast<unsigned char>(b[stor ? i : i + 1]);
        const auto l = static_cast<unsigned char>(b[stor ? i + 1 : i]);
        return static_cast<char32_t>(h << 8 | l);
    };
    std::size_t i = 0;
    for (; i + 1 < b.size(); i += 2) {
        const char32_t c = enhet(i);
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < b.size()) {
            const char32_t d = enhet(i + 2);
            if (d >= 0xDC00 && d <= 0xDFFF) {
                Utf8(ut, 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00));
                i += 2;
                continue;
            }
        }
        Utf8(ut, c);
    }
    if (i < b.size())
        ut += '\xFF'; // half a character at the end
    return ut;
}

// The text as UTF-8, whatever of the two it was written in.
std::string SomUtf8(std::string_view b)
{
    if (b.starts_with("\xEF\xBB\xBF"))
        return std::string(b.substr(3));
    switch (Utf16Art(b.substr(0, 256))) {
    case TUtf16::LE: return FraUtf16(b.starts_with("\xFF\xFE") ? b.substr(2) : b, false);
    case TUtf16::BE: return FraUtf16(b.starts_with("\xFE\xFF") ? b.substr(2) : b, true);
    case TUtf16::Nei: break;
    }
    return std::string(b);
}

// ASCII letters compared without case.
bool StarterMed(std::string_view t, std::string_view foran)
{
    if (t.size() < foran.size())
        return false;
    for (std::size_t i = 0; i < foran.size(); ++i) {
        char c = t[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != foran[i])
            return false;
    }
    return true;
}

// The source a comment names: its text without "Source:" or "Kilde:", none where it cannot be shown.
std::string Kildetekst(std::string_view kommentar)
{
    std::string_view t = Trimmet(kommentar);
    for (const std::string_view foran : {std::string_view("source:"), std::string_view("kilde:")})
        if (StarterMed(t, foran))
            t = Trimmet(t.substr(foran.size()));
    if (!ErSkrivbarUtf8(t))
        return {};
    if (t.size() > LengsteKilde) {
        std::size_t slutt = LengsteKilde;
        while (slutt > 0 && (static_cast<unsigned char>(t[slutt]) & 0xC0) == 0x80)
            --slutt;
        return std::string(t.substr(0, slutt)) + "…";
    }
    return std::string(t);
}

std::string Tall(double v) { return FormaterTall(v, "0.######"); }

std::string Sitat(std::string_view s) { return "«" + TerminalTrygg(s) + "»"; }

// A number of the table: "." as the decimal sign (the comma parts the fields).
std::optional<double> Verdi(std::string_view felt)
{
    double v = 0.0;
    if (felt.empty() || !LesTall(felt, v))
        return std::nullopt;
    return v;
}

// Dividing the loss in the line's unit by this gives dB per 100 m.
constexpr double Per100m[] = {0.3048, 0.003048, 1.0, 0.01};

struct TLinjesvar {
    TKabeltype Kabel;
    std::string Feil;
};

TLinjesvar TolkLinje(const std::vector<std::string_view>& felt)
{
    TLinjesvar s;
    const auto feil = [&](std::string grunn) {
        s.Feil = std::move(grunn);
        return s;
    };
    if (felt.size() != 6 && felt.size() != 7)
        return feil(Fyll(Tekst("Kabeltabell", "venter navn, Z0, VF, k1, k2, enhet og gjerne frekvens, skilt med "
                                              "komma (6 eller 7 felt), fant %1"),
                         {std::to_string(felt.size())}));
    const std::string_view navn = felt[0];
    if (navn.empty())
        return feil(Tekst("Kabeltabell", "kabelen mangler navn"));
    std::size_t tegn = 0;
    for (const unsigned char c : navn)
        tegn += (c & 0xC0) != 0x80;
    if (tegn > LengsteNavn)
        return feil(Fyll(Tekst("Kabeltabell", "navnet er lengre enn %1 tegn"), {std::to_string(LengsteNavn)}));
    // A number where a name should be would be read back as a length, and these as a measured cable's file.
    if (LesPositivtTall(navn) || navn == "0")
        return feil(Fyll(Tekst("Kabeltabell", "navnet %1 er et tall; gi kabelen et navn med bokstaver"), {Sitat(navn)}));
    if (navn.starts_with("aapen:") || navn.starts_with("kort:"))
        return feil(Tekst("Kabeltabell", "navnet kan ikke begynne med «aapen:» eller «kort:»"));
    const char* navnene[] = {"Z0", "VF", "k1", "k2", "enhet", "frekvens"};
    double v[6] = {0, 0, 0, 0, 0, 1};
    for (std::size_t i = 1; i < felt.size(); ++i) {
        const std::optional<double> tall = Verdi(felt[i]);
        if (!tall)
            return feil(Fyll(Tekst("Kabeltabell", "%1 %2 er ikke et tall (med punktum som desimaltegn)"),
                             {navnene[i - 1], Sitat(felt[i])}));
        v[i - 1] = *tall;
    }
    const double z0 = v[0], vf = v[1], k1 = v[2], k2 = v[3], enhet = v[4], mhz = v[5];
    if (!(z0 >= 1.0 && z0 <= 1000.0))
        return feil(Fyll(Tekst("Kabeltabell", "Z0 må ligge mellom 1 og 1000 Ω, ikke %1"), {Tall(z0)}));
    if (!(vf >= 0.1 && vf <= 1.0))
        return feil(Fyll(Tekst("Kabeltabell", "hastighetsfaktoren må ligge mellom 0,1 og 1, ikke %1"), {Tall(vf)}));
    if (k1 < 0.0 || k2 < 0.0)
        return feil(Fyll(Tekst("Kabeltabell", "tapet kan ikke være negativt (k1 %1, k2 %2)"), {Tall(k1), Tall(k2)}));
    if (enhet != 0.0 && enhet != 1.0 && enhet != 2.0 && enhet != 3.0)
        return feil(Fyll(Tekst("Kabeltabell", "enheten må være 0 (dB/100 fot), 1 (dB/fot), 2 (dB/100 m) eller 3 "
                                              "(dB/m), ikke %1"),
                         {Sitat(felt[5])}));
    if (mhz < 0.0)
        return feil(Fyll(Tekst("Kabeltabell", "frekvensen tapet gjelder ved må være 0 MHz eller mer, ikke %1"),
                         {Tall(mhz)}));
    const double per100m = 1.0 / Per100m[static_cast<int>(enhet)];
    const double f0 = mhz > 0.0 ? mhz : 1.0;
    s.Kabel.Navn = std::string(navn);
    s.Kabel.Z0 = z0;
    s.Kabel.VF = vf;
    s.Kabel.Tap = {0.0, k1 * per100m / std::sqrt(f0), k2 * per100m / f0};
    if (!std::isfinite(s.Kabel.Tap.K1) || !std::isfinite(s.Kabel.Tap.K2))
        return feil(Tekst("Kabeltabell", "tapet er for stort til å regnes med"));
    return s;
}

} // namespace

TKabeltabell TolkKabeltabell(std::string_view bytes, std::string_view tabell, const TKabelliste& kjente)
{
    TKabeltabell t;
    const std::string tekst = SomUtf8(bytes);
    std::unordered_map<std::string, int> brukt; // each name's key, and the line it is on
    std::unordered_map<std::string, const TKabeltype*> kjent;
    for (const TKabeltype& k : kjente)
        kjent.emplace(Kabelnokkel(k.Navn), &k);
    std::string kilde;
    std::string_view rest = tekst;
    for (int nr = 1; !rest.empty(); ++nr) {
        const std::size_t slutt = rest.find('\n');
        std::string_view linje = rest.substr(0, slutt);
        rest.remove_prefix(slutt == std::string_view::npos ? rest.size() : slutt + 1);
        const std::size_t semikolon = linje.find(';');
        if (semikolon != std::string_view::npos && Trimmet(linje.substr(0, semikolon)).empty()) {
            if (std::string k = Kildetekst(linje.substr(semikolon + 1)); !k.empty())
                kilde = std::move(k);
            continue;
        }
        linje = Trimmet(linje.substr(0, semikolon));
        if (linje.empty())
            continue;
        const auto feil = [&](std::string grunn) { t.Feil.push_back({nr, std::move(grunn)}); };
        if (!ErSkrivbarUtf8(linje)) {
            feil(Tekst("Kabeltabell", "linjen har tegn som verken er UTF-8 eller UTF-16, eller styretegn"));
            continue;
        }
        TLinjesvar s = TolkLinje(Felter(linje, ','));
        if (!s.Feil.empty()) {
            feil(std::move(s.Feil));
            continue;
        }
        const std::string nokkel = Kabelnokkel(s.Kabel.Navn);
        if (const auto k = kjent.find(nokkel); k != kjent.end()) {
            feil(Fyll(Tekst("Kabeltabell", "%1 er navnet på en kabel Kurvelo kjenner fra før (%2); gi den et annet navn"),
                      {Sitat(s.Kabel.Navn), Sitat(k->second->Navn)}));
            continue;
        }
        if (const auto b = brukt.find(nokkel); b != brukt.end()) {
            feil(Fyll(Tekst("Kabeltabell", "navnet %1 er brukt før, på linje %2"),
                      {Sitat(s.Kabel.Navn), std::to_string(b->second)}));
            continue;
        }
        brukt.emplace(nokkel, nr);
        s.Kabel.Kilde = kilde.empty() ? std::string(tabell) : Fyll(Tekst("Kabeltabell", "%1 (%2)"), {kilde, tabell});
        t.Kabler.push_back(std::move(s.Kabel));
    }
    return t;
}

TKabeltabell LesKabeltabell(const std::string& sti, const TKabelliste& kjente)
{
    const std::filesystem::path p(sti);
    const std::string filnavn = p.filename().string();
    TKabeltabell t;
    const auto feil = [&](std::string grunn) {
        t.Feil.push_back({0, std::move(grunn)});
        return t;
    };
    std::error_code e;
    if (!std::filesystem::is_regular_file(p, e))
        return feil(Tekst("Kabeltabell", "filen finnes ikke eller er ingen vanlig fil"));
    const std::uintmax_t storrelse = std::filesystem::file_size(p, e);
    const std::string forStor = Tekst("Kabeltabell", "filen er for stor til å være en kabeltabell (høyst 1 MB)");
    if (e || storrelse > StorsteTabell)
        return feil(forStor);
    std::ifstream inn(p, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(inn), {});
    if (!inn && !inn.eof())
        return feil(Tekst("Kabeltabell", "filen kunne ikke leses"));
    if (bytes.size() > StorsteTabell) // it grew while it was read
        return feil(forStor);
    return TolkKabeltabell(bytes, filnavn, kjente);
}

std::vector<std::string> Kabeltabellmeldinger(const TKabeltabell& tabell, std::string_view filnavn)
{
    std::vector<std::string> m;
    const std::string fil = Sitat(filnavn);
    for (const TKabellinjefeil& f : tabell.Feil) {
        if (m.size() == FlestMeldinger) {
            m.push_back(Fyll(Tekst("Kabeltabell", "%1 linjer til i %2 er ikke tatt med."),
                             {std::to_string(tabell.Feil.size() - FlestMeldinger), fil}));
            break;
        }
        m.push_back(f.Linje == 0 ? Fyll(Tekst("Kabeltabell", "Kabeltabellen %1 er ikke tatt i bruk: %2."), {fil, f.Grunn})
                                 : Fyll(Tekst("Kabeltabell", "Linje %1 i %2 er ikke tatt med: %3."),
                                        {std::to_string(f.Linje), fil, f.Grunn}));
    }
    return m;
}

TKabelliste MedEgneKabler(const TKabelliste& liste, const TKabeltabell& egne)
{
    TKabelliste k = liste;
    k.insert(k.end(), egne.Kabler.begin(), egne.Kabler.end());
    return k;
}

std::string_view AntScope2Kabeltabell() { return InnebygdKabeltabell(); }

const TKabelliste& InnebygdeKabler()
{
    static const TKabelliste kabler = [] {
        TKabelliste k = Kabeltyper();
        TKabeltabell t = TolkKabeltabell(AntScope2Kabeltabell(), "AntScope2");
        k.insert(k.end(), t.Kabler.begin(), t.Kabler.end());
        return k;
    }();
    return kabler;
}

std::vector<std::size_t> SokKabler(const TKabelliste& liste, std::string_view sok)
{
    std::vector<std::string> ord;
    for (std::size_t fra = 0; fra < sok.size();) {
        const std::size_t blank = sok.find_first_of(" \t", fra);
        const std::string n = Kabelnokkel(sok.substr(fra, blank == std::string_view::npos ? blank : blank - fra));
        if (!n.empty())
            ord.push_back(n);
        fra = blank == std::string_view::npos ? sok.size() : blank + 1;
    }
    std::vector<std::size_t> funnet;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const std::string navn = Kabelnokkel(liste[i].Navn), kilde = Kabelnokkel(liste[i].Kilde);
        bool alle = true;
        for (const std::string& o : ord)
            alle = alle && (navn.find(o) != std::string::npos || kilde.find(o) != std::string::npos);
        if (alle)
            funnet.push_back(i);
    }
    return funnet;
}
