// The headless report: the results table as text or CSV, and the diagram as a PNG.
#pragma once

#include "data/s1pdata.h"
#include "tekst/csv.h"
#include "tekst/resultater.h"
#include "tekst/trygg.h"

#include <string>
#include <string_view>
#include <vector>

// The table with every column padded to its widest cell (counted in characters, not bytes).
std::string TabellSomTekst(const TTabelltekster& tekster);
