// SPDX-License-Identifier: GPL-3.0-or-later
// A feedline correction in words: what the file list, the legend and the report say of it, why
// one is refused, and the list of known cables. Plain C++.
#pragma once

#include "data/matekabel.h"
#include "tekst/kabeltabell.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

// "RG-213, 25,0 m", "25,0 m, VF 0,66, 4,6 dB/100 m ved 10 MHz", or the measured cable's name.
std::string Kabelbeskrivelse(const TMatekabel& kabel);
// "ved antennen (RG-213, 25,0 m)"
std::string VedAntennen(const TMatekabel& kabel);
// After a file's name where its points are seen through a cable: "  ved antennen (…)"; where the
// user's cable is not in force, "  som målt: kabelen er ikke brukt"; else empty.
std::string Kabelmerke(const TMaalefil& fil);
// Why the correction was refused, or what it says of what it made (points above 1, points left
// as measured, a cable measured against another reference); empty when there is nothing to say.
std::string Korreksjonstekst(const TKorrigert& svar);
// The correction the feedline makes, the cable's file read if it has one; null, with the reason,
// when that file cannot be read or is no measured cable, or the model cannot be used.
std::shared_ptr<const TMatekabel> LagMatekabel(const TKabelvalg& valg, std::string& melding);
// The cable a stored correction names (LagretKabel's form), made, its file read; null with the
// reason where it cannot be.
std::shared_ptr<const TMatekabel> LagLagretKabel(std::string_view lagret, std::string& grunn,
                                                 const TKabelliste& kjente = InnebygdeKabler());
// The path of the measured cable's file a stored correction names; empty for a model.
std::string LagretKabelfil(std::string_view lagret);
// The feedline the user chose (Valg.Kabelvalg) set on the file, made already as kabel, or null
// with the reason it could not be made: where it is not in force, Valg.Kabelgrunn says why, and
// the choice stays for when it can be. Gives that reason, empty when the cable is in force.
std::string SettKabelvalg(TMaalefil& fil, const std::shared_ptr<const TMatekabel>& kabel, std::string grunn);
// A loss in dB/100 m as the dialog and the list of cables show it: "1,969".
std::string Taptekst(double dbPer100m);
// The frequencies a listed cable's loss is shown at: 160 m, 30 m, 10 m, 2 m and 70 cm.
inline constexpr double Visningsfrekvenser[] = {1.8, 10.0, 30.0, 145.0, 435.0};
// The known cables, a line each: name, Z0, velocity factor, the loss at Visningsfrekvenser and
// where the figures are from; below them the notice of AntScope2's table.
std::string Kabeltypetekst(const TKabelliste& kabler = InnebygdeKabler());
// What a measured cable says of itself: its electrical length, the velocity factor for a
// physical length where one is known, and its loss at a few frequencies in its range.
std::string Kabelegenskapstekst(const TMaaltKabel& kabel, std::optional<double> lengdeM);

// A model as typed: "LENGDE_M,VF,DB100M@MHZ[,DB100M@MHZ][,Z0=OHM]" or "TYPE,LENGDE_M" with TYPE
// one of `kjente` (numbers with a decimal point); none, with the reason, for anything else.
std::optional<TKabelmodell> TolkKabelmodell(std::string_view tekst, std::string& feil,
                                            const TKabelliste& kjente = InnebygdeKabler());
// The same form, read back to the same model.
std::string Kabelmodelltekst(const TKabelmodell& m);
// A correction as the settings keep it: the model's form, or "aapen:" or "kort:" before the path
// of the measured cable's file.
std::string LagretKabel(const TMatekabel& kabel);
std::optional<TKabelvalg> TolkLagretKabel(std::string_view tekst, const TKabelliste& kjente = InnebygdeKabler());
