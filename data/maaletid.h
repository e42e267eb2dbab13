// SPDX-License-Identifier: GPL-3.0-or-later
// When a measurement was made: from its file's name as analysers and their programs write it, from
// a date in a comment before the data, or from the file's modification time. Local wall time
// with no zone, counted in seconds from 1970-01-01 00:00 as if every day had 86 400 of them, so
// times compare, subtract and print without a calendar library. Plain C++.
#pragma once

#include "data/s1pdata.h"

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

// The first date (with its time of day, when one follows) in a name or comment:
// VNA_YYMMDD_HHMMSS; YYYY-MM-DD, optionally followed by "T", a blank or "_" and HH:MM[:SS],
// HH.MM[.SS] or HHMM[SS]; YYYYMMDD, optionally followed by "_HHMMSS" or "_HHMM". Digits that run
// on into other digits, and dates that do not exist, are none.
std::optional<TVeggtid> TidITekst(std::string_view tekst);

// Seconds since the epoch in UTC as the local wall time of this system's time zone.
TVeggtid LokalVeggtid(std::int64_t epokesekunder);

enum class TTidskilde { Ingen, Navn, Kommentar, Endret };
// "navn", "kommentar", "endret", "" for none.
const char* Tidskildenavn(TTidskilde kilde);

struct TMaaletid {
    TVeggtid Tid = 0;
    TTidskilde Kilde = TTidskilde::Ingen;
};
// The name first, then the comment the reader found, then the modification time.
TMaaletid Maaletid(const TS1P& fil);
