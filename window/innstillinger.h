// Typed reading of settings values: our rules, not the INI library's.
#pragma once

#include <optional>
#include <string>

// An integer is read only when the whole value is one (optional sign, digits).
std::optional<int> TolkHeltall(const char* verdi);
// A missing or empty value gives the default; otherwise true only when it begins with "1".
bool TolkBoolsk(const char* verdi, bool standard);
