// SPDX-License-Identifier: GPL-3.0-or-later
// The user's calibration as the step a capture applies to a sweep that came without one (a V2's),
// in the window's «Mål...» and in kurvelo-rapport --mal alike. Plain C++.
#pragma once

#include "analysator/analysator.h"
#include "data/kalibrering.h"

#include <memory>

// kal over the whole sweep, its origin saying so, or refused with why (a sweep that goes beyond
// it: half a sweep calibrated would read as all of it); empty for none.
TKalibreringssteg Kalibreringssteg(std::shared_ptr<const TKalibrering> kal);
