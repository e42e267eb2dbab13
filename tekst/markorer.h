// SPDX-License-Identifier: GPL-3.0-or-later
// The user's markers as text: each marker's frequency and every shown file's values there, and the
// delta between two of them. Shown beside the markers in every view and in the report. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// "M1" for the first.
std::string Markornavn(std::size_t i);
// A file's values at f: "SWR 1,21, R 44,1 Ω, X −5,6 Ω" (SWR alone for a file without impedance),
// or that f lies outside its measurement.
std::string Markorverdier(const TMaalefil& fil, double mhz);
// How they change from fra to til: "SWR +0,35, R +3,2 Ω, X −12,0 Ω"; outside: which one lies out.
std::string Markordelta(const TMaalefil& fil, double fra, double til);
// Every marker with the files' values, then the delta (til − fra) when there are two markers or
// more: a file's values on the marker's line when one file is shown, else a line per file under it,
// at most mestFiler of them and a line that counts the others.
std::vector<std::string> Markorlinjer(const std::vector<double>& mhz, std::pair<std::size_t, std::size_t> delta,
                                      const std::vector<const TMaalefil*>& filer, std::size_t mestFiler = 4);
// A list of markers as the settings store them, "7.1;14.2", and back: numbers outside what a
// frequency can be (see RimeligMaal) and more than eight are left out.
std::string LagredeMarkorer(const std::vector<double>& mhz);
std::vector<double> TolkMarkorer(const std::string& tekst);
