// SPDX-License-Identifier: GPL-3.0-or-later
// Tables of cables as RigExpert's AntScope2 writes them: the one built into the program, and the
// user's own beside the settings. A line "name, Z0, VF, k1, k2, unit[, MHz]", ";" starting a
// comment; the comment before a line names its source. Plain C++.
#pragma once

#include "data/matekabel.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A line that could not be used, and why; line 0 is the whole file.
struct TKabellinjefeil {
    int Linje = 0;
    std::string Grunn;
    friend bool operator==(const TKabellinjefeil&, const TKabellinjefeil&) = default;
};

// The cables of a table, and its bad lines; a bad line loses only itself.
struct TKabeltabell {
    TKabelliste Kabler;
    std::vector<TKabellinjefeil> Feil;
};

// The table in a file's bytes: UTF-8 (with or without a byte order mark) or UTF-16 (by its byte
// order mark, or by its zero bytes without one). The loss k1·√f + k2·f is in the line's unit
// (0 = dB/100 ft, 1 = dB/ft, 2 = dB/100 m, 3 = dB/m) at f MHz, or given at the line's frequency
// F0 when it is above 0 (k1·√(f/F0) + k2·f/F0; 0 and 1 are the same). `tabell` is what each
// cable's source says the table is ("kabler.txt"); a name that matches one of `kjente` by its
// letters and digits (Kabelnokkel) is refused, so a stored name keeps its meaning.
TKabeltabell TolkKabeltabell(std::string_view bytes, std::string_view tabell, const TKabelliste& kjente = {});

// A table file of the user's, read (at most 1 MB) and tolked; its cables' source names the file.
// A file that cannot be read is one bad line 0.
TKabeltabell LesKabeltabell(const std::string& sti, const TKabelliste& kjente);
// What a table's bad lines say, a message each (for the first ten, then how many more), naming
// the file: "Linje 3 i «kabler.txt» er ikke tatt med: …".
std::vector<std::string> Kabeltabellmeldinger(const TKabeltabell& tabell, std::string_view filnavn);
// The list with a user's table after it.
TKabelliste MedEgneKabler(const TKabelliste& liste, const TKabeltabell& egne);

// AntScope2's table as it is built into the program: cables.txt byte for byte.
std::string_view AntScope2Kabeltabell();
// Kabeltyper() and then AntScope2's cables.
const TKabelliste& InnebygdeKabler();

// The places in the list of the cables a search finds, in the list's order: those whose name or
// source holds every word of it by its letters and digits ("rg 213", "belden", "lmr400"); every
// cable for a search of none.
std::vector<std::size_t> SokKabler(const TKabelliste& liste, std::string_view sok);
