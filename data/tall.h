// SPDX-License-Identifier: GPL-3.0-or-later
// Number words of a measurement file, read the same way whatever the system's locale.
#pragma once

#include <optional>
#include <string_view>

// Reads a finite decimal number ("." as decimal separator, optional sign, "+" included, optional
// exponent) at the start of [start, slutt) and returns where it ends; nullptr when none starts
// there. Words for infinity and not-a-number are no numbers.
const char* LesTallStart(const char* start, const char* slutt, double& verdi);

// A number above zero as a person types it, "." or "," as the decimal sign ("21,6"); nothing for
// any other text.
std::optional<double> LesPositivtTall(std::string_view tekst);

// True when the whole word is such a number: "1,5" and "3.5abc" are not.
inline bool LesTall(std::string_view ord, double& verdi)
{
    const char* slutt = ord.data() + ord.size();
    return LesTallStart(ord.data(), slutt, verdi) == slutt;
}
