// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks: Norwegian, as its texts are written, or English. The
// system's locale chooses, unless the user did (--sprak, or the window's choice in the settings).
#pragma once

#include <optional>
#include <string_view>

enum class TSprak { Norsk, Engelsk };

// "nb" or "en", as --sprak and the settings take it; nothing for any other.
std::optional<TSprak> SprakFraNavn(std::string_view navn);
// The name SprakFraNavn reads.
const char* Spraknavn(TSprak sprak);

// The language of a locale name such as "en_GB.UTF-8": English for en, Norwegian for all else
// (nb, nn, no, C, POSIX and the languages we have no translation for).
TSprak SprakFraLokale(std::string_view lokale);
// The system's: the first set of LC_ALL, LC_MESSAGES and LANG, as the C library picks.
TSprak SystemetsSprak();

// "--sprak X" among the arguments before a "--"; nothing when none is given. A
// value that is no language is left for the option parser to refuse.
std::optional<TSprak> SprakFraArgumenter(int argc, char** argv);

// The language the program speaks this run, Norwegian until set. The numbers' decimal sign
// follows it: a comma in Norwegian, a point in English. Set once at start, before any thread
// writes a number; the translation itself is installed beside it (see BrukSprak, BrukSprakUtenQt).
void SettGjeldendeSprak(TSprak sprak);
TSprak GjeldendeSprak();
