// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport --match: the L-networks that match each file at a frequency, as text or CSV.
#pragma once

#include "data/lnettverk.h"
#include "tools/rapport.h"

#include <functional>
#include <string>

// Takes --match, --maal-ohm, --losning and --markor into valg; false for any other option. verdi gives the option's
// value (or ends the run for a missing one).
bool TolkTilpasningsvalg(const std::string& valg, const std::function<const char*()>& verdi, TValg& v);
// What --match cannot go with, once every option is read.
void SjekkTilpasningsvalg(const TValg& v);
// The networks of one file as the options ask for them: at --match's frequency, or at its dip in
// --baand; against --maal-ohm or 50 Ω.
TTilpasning Nettverkene(const TMaalefil& fil, const TValg& valg);
// The markers' values for every file read, after the table; empty without markers.
std::string Markortekst(const TValg& valg, const TLesteFiler& lest);
// The networks of every file read.
std::string Tilpasningstekst(const TValg& valg, const TLesteFiler& lest);
