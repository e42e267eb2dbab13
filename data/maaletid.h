// SPDX-License-Identifier: GPL-3.0-or-later
// When a measurement was made: from its file's name as analysers and their programs write it, from
// a date in a comment before the data, or from the file's modification time. Local wall time
// with no zone, counted in seconds from 1970-01-01 00:00 as if every day had 86 400 of them, so
// times compare, subtract and print without a calendar library. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Seconds of local wall time since 1970-01-01 00:00.
using TVeggtid = std::int64_t;

struct TKalendertid {
    int Aar = 1970, Maaned = 1, Dag = 1, Time = 0, Minutt = 0, Sekund = 0;
    friend bool operator==(const TKalendertid&, const TKalendertid&) = default;
};

TVeggtid Veggtid(const TKalendertid& k);
TKalendertid Kalendertid(TVeggtid t);
// "2024-05-01T12:30:00"
std::string IsoTid(TVeggtid t);

// A date read from a text: a name or a comment.
struct TTidsfunn {
    TVeggtid Tid = 0;
    bool MedKlokke = false; // with its time of day, not the day alone
    bool ISti = false;      // inside a path (a folder's name), not in the text's own words
};
// How much a date says: one in the text's own words before one inside a path, then one with its
// time of day before a day alone.
int Tidsrang(const TTidsfunn& t);
inline constexpr int BesteTidsrang = 3;

// The date (with its time of day, when one follows) that says most in a name or comment, the
// first of those that say as much:
// - VNA_YYMMDD_HHMMSS; YYYY-MM-DD, optionally followed by "T", a blank or "_" and HH:MM[:SS],
//   HH.MM[.SS], HH-MM[-SS] or HHMM[SS]; YYYYMMDD, optionally followed by "_HHMMSS" or "_HHMM";
// - D/M/YYYY, D.M.YYYY, D-M-YYYY and YYYY/M/D: a number above 12 is the day; otherwise a time with
//   AM or PM says month first, as in the US, and without one the day comes first;
// - months by name in English or Norwegian, whole or shortened, with or without a weekday:
//   "Monday, 20 February 2023 13:56:21", "20. februar 2023 kl. 13.56", "February 20, 2023",
//   "20-Feb-2023", and C's "Mon Feb 20 13:56:21 2023".
// After a date the time is H:MM[:SS] or H.MM[.SS], with AM or PM on the 12-hour clock. Digits that
// run on into other digits, and dates that do not exist, are none.
std::optional<TTidsfunn> BesteTidITekst(std::string_view tekst);

// Seconds since the epoch in UTC as the local wall time of this system's time zone.
TVeggtid LokalVeggtid(std::int64_t epokesekunder);

enum class TTidskilde { Ingen, Navn, Kommentar, Endret };
// "navn", "kommentar", "endret", "" for none.
const char* Tidskildenavn(TTidskilde kilde);

struct TMaaletid {
    TVeggtid Tid = 0;
    TTidskilde Kilde = TTidskilde::Ingen;
};
// The name first (unless it gives the day alone and the comment the time of that day), then the
// comment the reader found, then the modification time.
TMaaletid Maaletid(const TMaalefil& fil);
