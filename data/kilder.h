// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements in other shapes than a one-port Touchstone file: S11 of a two- to four-port file
// (.s2p … .s4p), a Touchstone 2.0 file (.ts), and the tables antenna analysers export (.csv, .txt):
// frequency with R and X, with |Z| and phase, or with SWR alone. Each becomes the one-port
// measurement the rest of the program reads. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <string>
#include <string_view>

// Ukjent: a name of no shape, whose content tells (see Gjenkjenn).
enum class TKildeart { S1P, NPort, Touchstone2, Tabell, Ukjent };

// What a Touchstone file saved in UTF-16 is told (a table in UTF-16 is read).
inline constexpr const char* Utf16Melding = "Filen er lagret som UTF-16; lagre den som vanlig tekst (ASCII eller UTF-8)";

// What a file is by its name: .s1p, .sNp (N from 2 to 4), .ts, .csv or .txt; anything else is
// Ukjent.
TKildeart Kildeart(std::string_view sti, int& porter);

// What a file of no known name is by its first lines: a Touchstone file by its option line (its
// ports by its first record's numbers) or [Version], a table by its header. False, with the
// reason ("kjenner ikke igjen formen: …"), when it is neither: it is not read with defaults.
bool Gjenkjenn(std::string_view start, TKildeart& art, int& porter, std::string& melding);
// The same for a file; a file that cannot be opened is left to the read to tell of.
bool GjenkjennFil(const std::string& sti, TKildeart& art, int& porter, std::string& melding);

// Reads a file of another shape into fil (see TMaalefil::LesFil); the message names the line.
bool LesAnnenKilde(TMaalefil& fil, const std::string& sti, TKildeart art, int porter, std::string& melding,
                   TLesestyring* styring);

// The same from a file's text, for tests and for files already read.
bool TolkNPort(TMaalefil& fil, std::string_view tekst, int porter, std::string& melding);
bool TolkTouchstone2(TMaalefil& fil, std::string_view tekst, std::string& melding);
bool TolkTabell(TMaalefil& fil, std::string_view tekst, std::string& melding);
