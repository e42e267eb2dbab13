// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/maaletid.h"
#include "data/tekstmerke.h"

#include "data/ascii.h"
#include "data/sti.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

// Days from 1970-01-01 to y-m-d in the proleptic Gregorian calendar (H. Hinnant's algorithm).
std::int64_t DagerFraEpoken(std::int64_t y, unsigned m, unsigned d)
{
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

bool Skuddaar(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DagerIMaaned(int y, int m)
{
    static constexpr int Dager[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && Skuddaar(y) ? 29 : Dager[m - 1];
}

bool ErSiffer(char c) { return c >= '0' && c <= '9'; }

// The number of n digits at s[i], or −1 when they are not all digits.
int Sifre(std::string_view s, std::size_t i, std::size_t n)
{
    if (i + n > s.size())
        return -1;
    int v = 0;
    for (std::size_t k = i; k < i + n; ++k) {
        if (!ErSiffer(s[k]))
            return -1;
        v = v * 10 + (s[k] - '0');
    }
    return v;
}

// Whether the digits of [i, i + n) stand alone: no digit just before or after them.
bool Frittstaaende(std::string_view s, std::size_t i, std::size_t n)
{
    return (i == 0 || !ErSiffer(s[i - 1])) && (i + n >= s.size() || !ErSiffer(s[i + n]));
}

bool GyldigDato(int y, int m, int d)
{
    return y >= 1980 && y <= 2099 && m >= 1 && m <= 12 && d >= 1 && d <= DagerIMaaned(y, m);
}

bool GyldigKlokke(int t, int mi, int s) { return t >= 0 && t < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60; }

bool ErAsciiBokstav(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A date or time of day read from a text, and the part of the text it was read from.
struct TFunn {
    TVeggtid Tid = 0;
    bool MedKlokke = false;
    std::size_t Fra = 0, Til = 0;
};

struct TKlokkefunn {
    int Sekunder = 0;
    std::size_t Til = 0;
};

// How many digits stand at s[i], up to five.
std::size_t Antallsifre(std::string_view s, std::size_t i)
{
    std::size_t n = 0;
    while (n < 5 && i + n < s.size() && ErSiffer(s[i + n]))
        ++n;
    return n;
}

// A time of day at s[i]: HH:MM[:SS], HH.MM[.SS] or HHMM[SS], standing alone; with bindestrek also
// HH-MM[-SS], as names on Windows (which allows no colon) write it after a date.
std::optional<TKlokkefunn> Klokke(std::string_view s, std::size_t i, bool bindestrek = false)
{
    const int t = Sifre(s, i, 2);
    if (t < 0)
        return std::nullopt;
    int mi = -1, sek = 0;
    std::size_t slutt = 0;
    if (i + 2 < s.size() && (s[i + 2] == ':' || s[i + 2] == '.' || (bindestrek && s[i + 2] == '-'))) {
        const char skille = s[i + 2];
        mi = Sifre(s, i + 3, 2);
        slutt = i + 5;
        if (mi >= 0 && slutt < s.size() && s[slutt] == skille && Sifre(s, slutt + 1, 2) >= 0) {
            sek = Sifre(s, slutt + 1, 2);
            slutt += 3;
        }
    } else {
        mi = Sifre(s, i + 2, 2);
        slutt = i + 4;
        if (mi >= 0 && Sifre(s, slutt, 2) >= 0) {
            sek = Sifre(s, slutt, 2);
            slutt += 2;
        }
    }
    if (mi < 0 || !Frittstaaende(s, i, slutt - i) || !GyldigKlokke(t, mi, sek))
        return std::nullopt;
    return TKlokkefunn{t * 3600 + mi * 60 + sek, slutt};
}

// "AM", "PM", "a.m." or "p.m." at s[i] as a word of its own: 1 for the afternoon, 0 for the
// morning, −1 for none; *til is set past it.
int AmPm(std::string_view s, std::size_t i, std::size_t* til)
{
    for (const auto& [ord, pm] : {std::pair{"am", 0}, std::pair{"pm", 1}, std::pair{"a.m.", 0}, std::pair{"p.m.", 1}}) {
        const std::string_view o(ord);
        if (i + o.size() <= s.size() && LikUtenAsciiStore(s.substr(i, o.size()), o) &&
            (i + o.size() == s.size() || !ErAsciiBokstav(s[i + o.size()]))) {
            *til = i + o.size();
            return pm;
        }
    }
    return -1;
}

// A time of day as people write it after a date: H:MM[:SS] or H.MM[.SS], the hour in one or two
// digits, with AM or PM after it on the 12-hour clock (*tolv set then).
std::optional<TKlokkefunn> Klokkeslett(std::string_view s, std::size_t i, bool* tolv)
{
    const std::size_t n = Antallsifre(s, i);
    if (n < 1 || n > 2 || i + n >= s.size() || (s[i + n] != ':' && s[i + n] != '.'))
        return std::nullopt;
    int t = Sifre(s, i, n);
    const char skille = s[i + n];
    const int mi = Sifre(s, i + n + 1, 2);
    std::size_t slutt = i + n + 3;
    int sek = 0;
    if (mi < 0)
        return std::nullopt;
    if (slutt < s.size() && s[slutt] == skille && Sifre(s, slutt + 1, 2) >= 0) {
        sek = Sifre(s, slutt + 1, 2);
        slutt += 3;
    }
    if (slutt < s.size() && ErSiffer(s[slutt]))
        return std::nullopt;
    std::size_t k = slutt;
    while (k < s.size() && s[k] == ' ')
        ++k;
    std::size_t etter = 0;
    if (const int pm = AmPm(s, k, &etter); pm >= 0) {
        if (t < 1 || t > 12)
            return std::nullopt;
        t = t % 12 + 12 * pm;
        slutt = etter;
        *tolv = true;
    }
    if (!GyldigKlokke(t, mi, sek))
        return std::nullopt;
    return TKlokkefunn{t * 3600 + mi * 60 + sek, slutt};
}

std::size_t Hopp(std::string_view s, std::size_t i, std::string_view tegn)
{
    while (i < s.size() && tegn.find(s[i]) != std::string_view::npos)
        ++i;
    return i;
}

// The time of day after a written date at s[i]: after a blank, a comma or "_", and "at" or "kl."
// ("20. februar 2023 kl. 13.56"); none when the text goes on otherwise.
std::optional<TKlokkefunn> KlokkeEtterDato(std::string_view s, std::size_t i, bool* tolv)
{
    std::size_t j = Hopp(s, i, " \t,_");
    if (j == i)
        return std::nullopt;
    for (const std::string_view ord : {"at", "kl.", "kl"})
        if (j + ord.size() < s.size() && LikUtenAsciiStore(s.substr(j, ord.size()), ord) && s[j + ord.size()] == ' ') {
            j = Hopp(s, j + ord.size(), " ");
            break;
        }
    return Klokkeslett(s, j, tolv);
}

TVeggtid Dato(int y, int m, int d) { return DagerFraEpoken(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400; }

// A date at [fra, til) of the text, with the time of day after it when one was read.
TFunn Funn(TVeggtid dato, std::size_t fra, std::size_t til, const std::optional<TKlokkefunn>& klokke)
{
    if (!klokke)
        return {dato, false, fra, til};
    return {dato + klokke->Sekunder, true, fra, klokke->Til};
}

// The date with the time of day after it, if one follows.
TFunn MedKlokkeEtter(std::string_view s, std::size_t fra, std::size_t til, int y, int m, int d)
{
    bool tolv = false;
    return Funn(Dato(y, m, d), fra, til, KlokkeEtterDato(s, til, &tolv));
}

// VNA_YYMMDD_HHMMSS at i (i at the V).
std::optional<TFunn> Lommeanalysator(std::string_view s, std::size_t i)
{
    if (i + 17 > s.size() || !LikUtenAsciiStore(s.substr(i, 4), "VNA_") || s[i + 10] != '_')
        return std::nullopt;
    const int y = Sifre(s, i + 4, 2), m = Sifre(s, i + 6, 2), d = Sifre(s, i + 8, 2);
    const int t = Sifre(s, i + 11, 2), mi = Sifre(s, i + 13, 2), sek = Sifre(s, i + 15, 2);
    if (y < 0 || m < 0 || d < 0 || t < 0 || mi < 0 || sek < 0 || !Frittstaaende(s, i + 11, 6) ||
        !GyldigDato(2000 + y, m, d) || !GyldigKlokke(t, mi, sek))
        return std::nullopt;
    return Funn(Dato(2000 + y, m, d), i, i + 17, TKlokkefunn{t * 3600 + mi * 60 + sek, i + 17});
}

// YYYY-MM-DD[(T| |_)klokke] at i.
std::optional<TFunn> Iso(std::string_view s, std::size_t i)
{
    const int y = Sifre(s, i, 4);
    if (y < 0 || i + 10 > s.size() || s[i + 4] != '-' || s[i + 7] != '-')
        return std::nullopt;
    const int m = Sifre(s, i + 5, 2), d = Sifre(s, i + 8, 2);
    if (m < 0 || d < 0 || !Frittstaaende(s, i, 4) || !Frittstaaende(s, i + 8, 2) || !GyldigDato(y, m, d))
        return std::nullopt;
    if (i + 11 < s.size() && (s[i + 10] == 'T' || s[i + 10] == ' ' || s[i + 10] == '_'))
        if (const auto k = Klokke(s, i + 11, true))
            return Funn(Dato(y, m, d), i, i + 10, k);
    return MedKlokkeEtter(s, i, i + 10, y, m, d);
}

// YYYYMMDD[_HHMM[SS]] at i.
std::optional<TFunn> Kompakt(std::string_view s, std::size_t i)
{
    if (!Frittstaaende(s, i, 8))
        return std::nullopt;
    const int y = Sifre(s, i, 4), m = Sifre(s, i + 4, 2), d = Sifre(s, i + 6, 2);
    if (y < 0 || m < 0 || d < 0 || !GyldigDato(y, m, d))
        return std::nullopt;
    std::optional<TKlokkefunn> klokke;
    if (i + 9 < s.size() && s[i + 8] == '_' && Sifre(s, i + 11, 1) >= 0) // HHMM[SS] only
        klokke = Klokke(s, i + 9);
    return Funn(Dato(y, m, d), i, i + 8, klokke);
}

// D/M/YYYY, D.M.YYYY or D-M-YYYY (M/D/YYYY in the US), or YYYY/M/D and YYYY.M.D, at i. A number
// above 12 is the day; otherwise a time with AM or PM after it says the US order, month first,
// and without one the day comes first, as in Europe.
std::optional<TFunn> Numerisk(std::string_view s, std::size_t i)
{
    const std::size_t n1 = Antallsifre(s, i);
    if ((n1 != 4 && n1 != 1 && n1 != 2) || i + n1 >= s.size())
        return std::nullopt;
    const char skille = s[i + n1];
    if (skille != '/' && skille != '.' && (skille != '-' || n1 == 4))
        return std::nullopt;
    const std::size_t i2 = i + n1 + 1, n2 = Antallsifre(s, i2);
    if (n2 < 1 || n2 > 2 || i2 + n2 >= s.size() || s[i2 + n2] != skille)
        return std::nullopt;
    const std::size_t i3 = i2 + n2 + 1, n3 = Antallsifre(s, i3);
    if (n3 != (n1 == 4 ? 1U : 4U) && n3 != (n1 == 4 ? 2U : 4U))
        return std::nullopt;
    const int a = Sifre(s, i, n1), b = Sifre(s, i2, n2), c = Sifre(s, i3, n3);
    if (n1 == 4)
        return GyldigDato(a, b, c) ? std::optional(MedKlokkeEtter(s, i, i3 + n3, a, b, c)) : std::nullopt;
    bool tolv = false;
    const auto klokke = KlokkeEtterDato(s, i3 + n3, &tolv);
    const bool maanedForst = b > 12 || (a <= 12 && tolv);
    const int m = maanedForst ? a : b, d = maanedForst ? b : a;
    if (!GyldigDato(c, m, d))
        return std::nullopt;
    return Funn(Dato(c, m, d), i, i3 + n3, klokke);
}

bool ErAsciiBokstavOrd(std::string_view s, std::size_t i) { return i < s.size() && ErAsciiBokstav(s[i]); }

// The month a word names, in English or Norwegian, whole or shortened: 1–12, or 0. *til is set
// past the word and a full stop after it.
int Maaned(std::string_view s, std::size_t i, std::size_t* til)
{
    std::size_t j = i;
    while (ErAsciiBokstavOrd(s, j))
        ++j;
    const std::string_view ord = s.substr(i, j - i);
    static constexpr std::pair<const char*, int> Navn[] = {
        {"january", 1}, {"february", 2}, {"march", 3},    {"april", 4},     {"may", 5},       {"june", 6},
        {"july", 7},    {"august", 8},   {"september", 9}, {"october", 10}, {"november", 11}, {"december", 12},
        {"januar", 1},  {"februar", 2},  {"mars", 3},     {"mai", 5},       {"juni", 6},      {"juli", 7},
        {"oktober", 10}, {"desember", 12}, {"jan", 1},    {"feb", 2},       {"mar", 3},       {"apr", 4},
        {"jun", 6},     {"jul", 7},      {"aug", 8},      {"sep", 9},       {"sept", 9},      {"oct", 10},
        {"okt", 10},    {"nov", 11},     {"dec", 12},     {"des", 12}};
    for (const auto& [navn, m] : Navn)
        if (LikUtenAsciiStore(ord, navn)) {
            *til = j < s.size() && s[j] == '.' ? j + 1 : j;
            return m;
        }
    return 0;
}

// A day of one or two digits at s[i], standing alone: 1–31, or 0. *til is set past it.
int Dag(std::string_view s, std::size_t i, std::size_t* til)
{
    const std::size_t n = Antallsifre(s, i);
    if (n < 1 || n > 2)
        return 0;
    *til = i + n;
    return Sifre(s, i, n);
}

// A year of four digits at s[i], standing alone; −1 for none.
int Aar(std::string_view s, std::size_t i) { return Antallsifre(s, i) == 4 ? Sifre(s, i, 4) : -1; }

// "20 February 2023", "20. februar 2023", "20-Feb-2023", with the time after it, at i.
std::optional<TFunn> DagMaanedAar(std::string_view s, std::size_t i)
{
    std::size_t j = 0;
    const int d = Dag(s, i, &j);
    if (d == 0)
        return std::nullopt;
    if (j < s.size() && s[j] == '.')
        ++j;
    const std::size_t ordstart = Hopp(s, j, " -/");
    std::size_t etter = 0;
    const int m = ordstart > j ? Maaned(s, ordstart, &etter) : 0;
    if (m == 0)
        return std::nullopt;
    const std::size_t aarstart = Hopp(s, etter, " -/,");
    const int y = aarstart > etter ? Aar(s, aarstart) : -1;
    if (y < 0 || !GyldigDato(y, m, d))
        return std::nullopt;
    return MedKlokkeEtter(s, i, aarstart + 4, y, m, d);
}

// "February 20, 2023", "Feb 20th 2023" with the time after it, or "Feb 20 13:56:21 2023" as C's
// ctime writes it, at i.
std::optional<TFunn> MaanedDagAar(std::string_view s, std::size_t i)
{
    std::size_t j = 0;
    const int m = Maaned(s, i, &j);
    if (m == 0)
        return std::nullopt;
    const std::size_t dagstart = Hopp(s, j, " ");
    std::size_t etter = 0;
    const int d = dagstart > j ? Dag(s, dagstart, &etter) : 0;
    if (d == 0)
        return std::nullopt;
    for (const std::string_view endelse : {"st", "nd", "rd", "th"})
        if (etter + 2 <= s.size() && LikUtenAsciiStore(s.substr(etter, 2), endelse) && !ErAsciiBokstavOrd(s, etter + 2))
            etter += 2;
    const std::size_t aarstart = Hopp(s, etter, " ,");
    if (aarstart == etter)
        return std::nullopt;
    if (const int y = Aar(s, aarstart); y >= 0)
        return GyldigDato(y, m, d) ? std::optional(MedKlokkeEtter(s, i, aarstart + 4, y, m, d)) : std::nullopt;
    bool tolv = false;
    const auto k = Klokkeslett(s, aarstart, &tolv);
    if (!k)
        return std::nullopt;
    const std::size_t ctimeaar = Hopp(s, k->Til, " ");
    const int y = ctimeaar > k->Til ? Aar(s, ctimeaar) : -1;
    if (y < 0 || !GyldigDato(y, m, d))
        return std::nullopt;
    return Funn(Dato(y, m, d), i, ctimeaar + 4, TKlokkefunn{k->Sekunder, ctimeaar + 4});
}

// Whether the text round a date is a path ("E:\MÅLING_2018-02-19\ANT.S1P"): a slash or backslash
// in the same word. A folder's date says less than a date written out.
bool ISti(std::string_view s, const TFunn& f)
{
    const auto skille = [](char c) { return c == ' ' || c == '\t' || c == '"' || c == '\''; };
    const auto skraa = [](char c) { return c == '/' || c == '\\'; };
    std::size_t a = f.Fra, b = f.Til;
    while (a > 0 && !skille(s[a - 1]))
        --a;
    while (b < s.size() && !skille(s[b]))
        ++b;
    return std::any_of(s.begin() + static_cast<std::ptrdiff_t>(a), s.begin() + static_cast<std::ptrdiff_t>(f.Fra), skraa) ||
           std::any_of(s.begin() + static_cast<std::ptrdiff_t>(f.Til), s.begin() + static_cast<std::ptrdiff_t>(b), skraa);
}

// Every form that may begin at i.
std::optional<TFunn> FunnVed(std::string_view s, std::size_t i)
{
    if (s[i] == 'V' || s[i] == 'v')
        if (const auto t = Lommeanalysator(s, i))
            return t;
    if (ErSiffer(s[i]) && (i == 0 || !ErSiffer(s[i - 1]))) {
        for (const auto form : {Iso, Kompakt, Numerisk, DagMaanedAar})
            if (const auto t = form(s, i))
                return t;
    } else if (ErAsciiBokstav(s[i]) && (i == 0 || !ErAsciiBokstav(s[i - 1]))) {
        return MaanedDagAar(s, i);
    }
    return std::nullopt;
}

} // namespace

TVeggtid Veggtid(const TKalendertid& k)
{
    return Dato(k.Aar, k.Maaned, k.Dag) + k.Time * 3600 + k.Minutt * 60 + k.Sekund;
}

TKalendertid Kalendertid(TVeggtid t)
{
    // The inverse of DagerFraEpoken (H. Hinnant's civil_from_days).
    std::int64_t dager = t >= 0 ? t / 86400 : (t - 86399) / 86400;
    const auto sek = static_cast<int>(t - dager * 86400);
    dager += 719468;
    const std::int64_t era = (dager >= 0 ? dager : dager - 146096) / 146097;
    const auto doe = static_cast<unsigned>(dager - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    TKalendertid k;
    k.Aar = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
    k.Maaned = static_cast<int>(m);
    k.Dag = static_cast<int>(d);
    k.Time = sek / 3600;
    k.Minutt = sek / 60 % 60;
    k.Sekund = sek % 60;
    return k;
}

std::string IsoTid(TVeggtid t)
{
    const TKalendertid k = Kalendertid(t);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", k.Aar, k.Maaned, k.Dag, k.Time,
                  k.Minutt, k.Sekund);
    return buf;
}

int Tidsrang(const TTidsfunn& t) { return (t.ISti ? 0 : 2) + (t.MedKlokke ? 1 : 0); }

std::optional<TTidsfunn> BesteTidITekst(std::string_view tekst)
{
    std::optional<TTidsfunn> beste;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const auto f = FunnVed(tekst, i);
        if (!f)
            continue;
        const TTidsfunn t{f->Tid, f->MedKlokke, ISti(tekst, *f)};
        if (!beste || Tidsrang(t) > Tidsrang(*beste))
            beste = t;
        if (Tidsrang(*beste) == BesteTidsrang)
            break;
        i = f->Til - 1;
    }
    return beste;
}

TVeggtid LokalVeggtid(std::int64_t epokesekunder)
{
    const std::time_t t = static_cast<std::time_t>(epokesekunder);
    std::tm tm{};
    if (!localtime_r(&t, &tm))
        return epokesekunder;
    return Veggtid({tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec});
}

const char* Tidskildenavn(TTidskilde kilde)
{
    switch (kilde) {
    case TTidskilde::Navn: return TEKST_NOOP("Historikk", "navn");
    case TTidskilde::Kommentar: return TEKST_NOOP("Historikk", "kommentar");
    case TTidskilde::Endret: return TEKST_NOOP("Historikk", "endret");
    case TTidskilde::Ingen: break;
    }
    return "";
}

TMaaletid Maaletid(const TMaalefil& fil)
{
    if (const auto t = BesteTidITekst(Filnavndel(fil.Filnavn))) {
        // A name with the day only, and a comment with the time of that day: the comment says more.
        if (!t->MedKlokke && fil.Kommentartid && *fil.Kommentartid / 86400 == t->Tid / 86400 &&
            *fil.Kommentartid != t->Tid)
            return {*fil.Kommentartid, TTidskilde::Kommentar};
        return {t->Tid, TTidskilde::Navn};
    }
    if (fil.Kommentartid)
        return {*fil.Kommentartid, TTidskilde::Kommentar};
    if (fil.Stempel.Finnes)
        return {LokalVeggtid(fil.Stempel.EndretS), TTidskilde::Endret};
    return {};
}
