// SPDX-License-Identifier: GPL-3.0-or-later
// The results and the measured points as CSV: numbers with "." in their shortest exact form,
// fields with separators, quotes or control characters quoted, their bytes kept; a field that a
// spreadsheet would take for a formula (=, +, -, @, tab, carriage return first) gets a ' in front.
// Plain C++.
#pragma once

#include "data/maalefil.h"

#include <string>
#include <vector>

// One row per file and band; the columns are named in the header. Then kabel, the feedline
// correction the file is seen through, as --kabel takes it (empty for none), and with medQ last q:
// the Q at the dip from the width at SWR 2.618 (see TQ), empty where there is none or only a bound.
std::string TabellSomCSV(const TFilListe& filer, const TBaandplan& plan,
                        const std::vector<std::string>& navn, bool medQ = false);

// The points of one file (points fra … til − 1) as CSV rows appended to ut: name, frequency, SWR,
// return loss (empty where it is infinite), R, X, |Z| and the feedline correction as in
// TabellSomCSV. The header is PunktHode.
inline constexpr const char* PunktHode = "fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel\n";
// The kabel column of a file.
std::string Kabelfelt(const TMaalefil& fil);
void PunkterSomCSV(const TMaalefil& fil, const std::string& navn, std::string& ut, std::size_t fra,
                   std::size_t til);

// A field with a separator, a quote or any control character quoted, a formula made harmless.
std::string CSVFelt(const std::string& felt);

// The shortest text that reads back as the same double.
std::string KortestTall(double v);
