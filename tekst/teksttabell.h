// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as text for a terminal: every column padded to its widest cell.
#pragma once

#include "tekst/resultater.h"

#include <string>

// Widths are counted in characters, not bytes; control characters and bytes that are not UTF-8
// are written as \xNN first (TerminalTrygg), so a file name cannot drive the terminal.
std::string TabellSomTekst(const TTabelltekster& tekster);
