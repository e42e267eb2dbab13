// The headless report: the results table as text or CSV, and the diagram as a PNG.
#pragma once

#include "data/s1pdata.h"
#include "tekst/csv.h"
#include "tekst/resultater.h"

#include <string>
#include <string_view>
#include <vector>

// The table with every column padded to its widest cell (counted in characters, not bytes).
std::string TabellSomTekst(const TTabelltekster& tekster);

// Text as a terminal may show it: control characters (C0, DEL and C1) and bytes that are not
// UTF-8 become \xNN, so a file name cannot drive the terminal. Everything else stays.
std::string TerminalTrygg(std::string_view s);
