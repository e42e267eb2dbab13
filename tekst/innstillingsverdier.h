// SPDX-License-Identifier: GPL-3.0-or-later
// Typed reading of settings values, and how a string value is written so it reads back as the
// very same bytes. Our rules, not an INI library's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// An integer is read only when the whole value is one (optional sign, digits).
std::optional<int> TolkHeltall(const char* verdi);
// A missing or empty value gives the default; otherwise true only when it begins with "1".
bool TolkBoolsk(const char* verdi, bool standard);

// A string value as written in the file. A value that reads back as it stands (no control
// character, no blank at either end, well-formed UTF-8, no double quote first) is written
// unchanged, as every ordinary path is; any other goes in double quotes, with \\, \", \n, \r, \t
// and \xNN for the other control characters and for bytes that are not UTF-8.
std::string KodetVerdi(std::string_view bytes);
// The bytes a written value stands for: the inverse of KodetVerdi.
std::string DekodetVerdi(std::string_view skrevet);
