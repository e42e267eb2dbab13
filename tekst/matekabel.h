// SPDX-License-Identifier: GPL-3.0-or-later
// A feedline correction in words: what the file list, the legend and the report say of it, why
// one is refused, and the list of known cables. Plain C++.
#pragma once

#include "data/matekabel.h"

#include <optional>
#include <string>
#include <string_view>

// "RG-213, 25,0 m", "25,0 m, VF 0,66, 4,6 dB/100 m ved 10 MHz", or the measured cable's name.
std::string Kabelbeskrivelse(const TMatekabel& kabel);
// "ved antennen (RG-213, 25,0 m)"
std::string VedAntennen(const TMatekabel& kabel);
// After a file's name where its points are seen through a cable: "  ved antennen (…)"; else empty.
std::string Kabelmerke(const TS1P& fil);
// Why the correction was refused, or what it left as measured; empty when all went well.
std::string Korreksjonstekst(const TKorrigert& svar);
// The known cables, a line each: name, Z0, velocity factor and loss at both frequencies.
std::string Kabeltypetekst();
// What a measured cable says of itself: its electrical length, the velocity factor for a
// physical length where one is known, and its loss at a few frequencies in its range.
std::string Kabelegenskapstekst(const TMaaltKabel& kabel, std::optional<double> lengdeM);

// A model as typed: "LENGDE_M,VF,DB100M@MHZ[,DB100M@MHZ][,Z0=OHM]" or "TYPE,LENGDE_M" (numbers
// with a decimal point); none, with the reason, for anything else.
std::optional<TKabelmodell> TolkKabelmodell(std::string_view tekst, std::string& feil);
// The same form, read back to the same model.
std::string Kabelmodelltekst(const TKabelmodell& m);
// A correction as the settings keep it: the model's form, or "aapen:" or "kort:" before the path
// of the measured cable's file.
std::string LagretKabel(const TMatekabel& kabel);
std::optional<TKabelvalg> TolkLagretKabel(std::string_view tekst);
