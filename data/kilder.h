// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements in other shapes than a one-port Touchstone file: S11 of a two- to four-port file
// (.s2p … .s4p), a Touchstone 2.0 file (.ts), and the tables antenna analysers export (.csv, .txt):
// frequency with R and X, with |Z| and phase, or with SWR alone. Each becomes the one-port
// measurement the rest of the program reads. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <string>
#include <string_view>

enum class TKildeart { S1P, NPort, Touchstone2, Tabell };

// What a Touchstone file saved in UTF-16 is told (a table in UTF-16 is read).
inline constexpr const char* Utf16Melding = "Filen er lagret som UTF-16; lagre den som vanlig tekst (ASCII eller UTF-8)";

// What a file is by its name: .sNp (N from 2 to 4), .ts, .csv or .txt; anything else, and .s1p,
// a one-port file.
TKildeart Kildeart(std::string_view sti, int& porter);

// Reads a file of another shape into fil (see TMaalefil::LesFil); the message names the line.
bool LesAnnenKilde(TMaalefil& fil, const std::string& sti, TKildeart art, int porter, std::string& melding,
                   TLesestyring* styring);

// The same from a file's text, for tests and for files already read.
bool TolkNPort(TMaalefil& fil, std::string_view tekst, int porter, std::string& melding);
bool TolkTouchstone2(TMaalefil& fil, std::string_view tekst, std::string& melding);
bool TolkTabell(TMaalefil& fil, std::string_view tekst, std::string& melding);
