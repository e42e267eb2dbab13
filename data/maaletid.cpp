// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/maaletid.h"

#include "data/ascii.h"
#include "data/sti.h"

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

// A time of day at s[i]: HH:MM[:SS], HH.MM[.SS] or HHMM[SS], standing alone; the seconds of the
// day, or nothing.
std::optional<int> Klokke(std::string_view s, std::size_t i)
{
    const int t = Sifre(s, i, 2);
    if (t < 0)
        return std::nullopt;
    int mi = -1, sek = 0;
    std::size_t slutt = 0;
    if (i + 2 < s.size() && (s[i + 2] == ':' || s[i + 2] == '.')) {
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
    return t * 3600 + mi * 60 + sek;
}

TVeggtid Dato(int y, int m, int d) { return DagerFraEpoken(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) * 86400; }

// VNA_YYMMDD_HHMMSS at i (i at the V).
std::optional<TVeggtid> Lommeanalysator(std::string_view s, std::size_t i)
{
    if (i + 17 > s.size() || !LikUtenAsciiStore(s.substr(i, 4), "VNA_") || s[i + 10] != '_')
        return std::nullopt;
    const int y = Sifre(s, i + 4, 2), m = Sifre(s, i + 6, 2), d = Sifre(s, i + 8, 2);
    const int t = Sifre(s, i + 11, 2), mi = Sifre(s, i + 13, 2), sek = Sifre(s, i + 15, 2);
    if (y < 0 || m < 0 || d < 0 || t < 0 || mi < 0 || sek < 0 || !Frittstaaende(s, i + 11, 6) ||
        !GyldigDato(2000 + y, m, d) || !GyldigKlokke(t, mi, sek))
        return std::nullopt;
    return Dato(2000 + y, m, d) + t * 3600 + mi * 60 + sek;
}

// YYYY-MM-DD[(T| |_)klokke] at i.
std::optional<TVeggtid> Iso(std::string_view s, std::size_t i)
{
    const int y = Sifre(s, i, 4);
    if (y < 0 || i + 10 > s.size() || s[i + 4] != '-' || s[i + 7] != '-')
        return std::nullopt;
    const int m = Sifre(s, i + 5, 2), d = Sifre(s, i + 8, 2);
    if (m < 0 || d < 0 || !Frittstaaende(s, i, 4) || !Frittstaaende(s, i + 8, 2) || !GyldigDato(y, m, d))
        return std::nullopt;
    TVeggtid tid = Dato(y, m, d);
    if (i + 11 < s.size() && (s[i + 10] == 'T' || s[i + 10] == ' ' || s[i + 10] == '_'))
        if (const auto k = Klokke(s, i + 11))
            tid += *k;
    return tid;
}

// YYYYMMDD[_HHMM[SS]] at i.
std::optional<TVeggtid> Kompakt(std::string_view s, std::size_t i)
{
    if (!Frittstaaende(s, i, 8))
        return std::nullopt;
    const int y = Sifre(s, i, 4), m = Sifre(s, i + 4, 2), d = Sifre(s, i + 6, 2);
    if (y < 0 || m < 0 || d < 0 || !GyldigDato(y, m, d))
        return std::nullopt;
    TVeggtid tid = Dato(y, m, d);
    if (i + 9 < s.size() && s[i + 8] == '_')
        if (const auto k = Klokke(s, i + 9); k && Sifre(s, i + 11, 1) >= 0) // HHMM[SS] only
            tid += *k;
    return tid;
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

std::optional<TVeggtid> TidITekst(std::string_view tekst)
{
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] == 'V' || tekst[i] == 'v')
            if (const auto t = Lommeanalysator(tekst, i))
                return t;
        if (!ErSiffer(tekst[i]) || (i > 0 && ErSiffer(tekst[i - 1])))
            continue;
        if (const auto t = Iso(tekst, i))
            return t;
        if (const auto t = Kompakt(tekst, i))
            return t;
    }
    return std::nullopt;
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
    case TTidskilde::Navn: return "navn";
    case TTidskilde::Kommentar: return "kommentar";
    case TTidskilde::Endret: return "endret";
    case TTidskilde::Ingen: break;
    }
    return "";
}

TMaaletid Maaletid(const TS1P& fil)
{
    if (const auto t = TidITekst(Filnavndel(fil.Filnavn)))
        return {*t, TTidskilde::Navn};
    if (fil.Kommentartid)
        return {*fil.Kommentartid, TTidskilde::Kommentar};
    if (fil.Stempel.Finnes)
        return {LokalVeggtid(fil.Stempel.EndretS), TTidskilde::Endret};
    return {};
}
