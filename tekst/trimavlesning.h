// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out while an antenna is trimmed over and over: the dip in the band and its SWR, in
// figures to be read from a step away, and the trim advice's next cut. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <optional>
#include <string>

struct TTrimavlesning {
    std::string Baand;   // "Dipp i 40 m"
    std::string Dipp;    // "7,0842 MHz"; "–" without a dip
    std::string SWR;     // "SWR 1,23"; empty without a dip
    std::string Klipp;   // the next cut: "klipp 3,2 cm", "skjøt på 2,1 cm", "−0,42 %" without a length; "–"
    std::string Merknad; // what goes with it: the whole cut, the target, or why there is none
};

// For band i of the plan (none: a word on how to get one) and a target in MHz; the length in
// metres, when known, gives the cut in centimetres.
TTrimavlesning Trimavlesning(const TMaalefil& fil, const TBaandplan& plan, int baand, double maalMHz,
                     std::optional<double> lengdeM);
