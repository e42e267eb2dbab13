// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/sprak.h"

#include "tekst/tallformat.h"

#include <atomic>
#include <cstdlib>
#include <string>

// Finds a language from a name, a locale, the environment or the arguments, and holds the one in
// force in a single atomic. The finders only return their answer; it takes effect when passed to
// SettGjeldendeSprak, which sets the decimal sign as well.
std::optional<TSprak> SprakFraNavn(std::string_view navn)
{
    if (navn == "nb")
        return TSprak::Norsk;
    if (navn == "en")
        return TSprak::Engelsk;
    return std::nullopt;
}

const char* Spraknavn(TSprak sprak) { return sprak == TSprak::Engelsk ? "en" : "nb"; }

TSprak SprakFraLokale(std::string_view lokale)
{
    // "en", "en_US", "en_GB.UTF-8", "en@quot"; not "eo" or "enx".
    const bool engelsk = lokale.substr(0, 2) == "en" &&
                         (lokale.size() == 2 || lokale[2] == '_' || lokale[2] == '.' || lokale[2] == '@');
    return engelsk ? TSprak::Engelsk : TSprak::Norsk;
}

TSprak SystemetsSprak()
{
    // An empty variable counts as unset. The first non-empty one decides even if it is not
    // English: LC_ALL=C with LANG=en_US gives Norwegian.
    for (const char* navn : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(navn); v && *v)
            return SprakFraLokale(v);
    return TSprak::Norsk;
}

std::optional<TSprak> SprakFraArgumenter(int argc, char** argv)
{
    std::optional<TSprak> valgt;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--")
            break;
        // The last --sprak wins, so an unknown value after a good one gives nothing.
        if (a == "--sprak" && i + 1 < argc)
            valgt = SprakFraNavn(argv[++i]);
    }
    return valgt;
}

namespace {
std::atomic<TSprak> gjeldende{TSprak::Norsk};
}

void SettGjeldendeSprak(TSprak sprak)
{
    gjeldende.store(sprak, std::memory_order_relaxed);
    SettDesimaltegn(sprak == TSprak::Engelsk ? '.' : ',');
}

TSprak GjeldendeSprak() { return gjeldende.load(std::memory_order_relaxed); }
