// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers as the user sees them: decimal comma (a point in English), no grouping, the window's
// picture patterns.
#pragma once

#include <string>
#include <string_view>

// Picture patterns "0", "0.#", "0.00", "0.###", "0.000", "0.0000": after the point, "0" is a
// digit always shown and "#" one shown only when it is not a trailing zero. Rounding is half
// away from zero on the number's shortest decimal form, so 2.675 shows as 2,68.
std::string FormaterTall(double verdi, std::string_view monster);

// The sign between whole and decimals: ',' unless set once at start (see BrukTallformat).
void SettDesimaltegn(char tegn);
char Desimaltegn();

// As FormaterTall, but a number too large for its place (a billion and more) or so small (below a
// millionth) that it would show as zeros is written with a power of ten and four significant
// digits: "1,5e+300".
// Only a broken or hostile file gets there; every ordinary number reads as with FormaterTall.
std::string FormaterTallKort(double verdi, std::string_view monster);

// Frequency in MHz with four decimals: 7.05 → "7,0500".
std::string FormaterMHz(double verdi);

// SWR: two decimals below 100, none up to 1e8, "∞" from there.
std::string FormaterSWR(double verdi);

// "−" (U+2212) before the text for a negative value, "+" otherwise (zero included).
std::string MedFortegn(const std::string& tekst, double verdi);
// The same, but a text of zeros ("0", "0,00") gets no sign: where a value that rounds to zero has
// no side worth telling (the trim advice's reactance at the target and change of length).
std::string MedFortegnUtenomNull(const std::string& tekst, double verdi);

// A signed frequency difference given in MHz, shown in whole kHz: "+20", "−0".
std::string KHzForskjell(double mhz);
// A signed SWR difference with two decimals: "−0,13".
std::string SWRForskjell(double swr);
// B's SWR less A's, as SWRForskjell; beside an SWR shown as "∞" the difference is "+∞" or "−∞",
// and "–" when both are.
std::string SWRForskjell(double b, double a);
