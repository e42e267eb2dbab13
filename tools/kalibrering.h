// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport's calibration: --kalibrering (the three standards as measured, with the ideal
// kit, or a saved calibration) corrects every file before any other step; --skriv-kalibrering
// writes the calibration of the three standards to a file. Plain C++.
#pragma once

#include "data/kalibrering.h"
#include "data/maalefil.h"

#include <memory>
#include <string>

// The calibration --kalibrering names: a saved calibration's file, or three standards' files
// separated by commas, made with the ideal kit. A calibration that cannot be made ends the
// program with status 1 and the reason, before anything is written.
std::shared_ptr<const TKalibrering> LagKalibreringen(const std::string& argument);
// Whether --kalibrering names three standards (not a saved calibration).
bool ErTreStandarder(const std::string& argument);

// The calibration set on a file as read, before any other step; false (said on standard error)
// where it is refused for the file: no point within its range, say. A file that says it already
// carries a calibration is not calibrated again, and that is said too.
bool BrukKalibrering(const std::shared_ptr<const TKalibrering>& kal, const std::string& sti, TMaalefil& fil);

// --skriv-kalibrering: the calibration to its file, whole or not at all; false with the reason
// said.
bool SkrivKalibreringen(const TKalibrering& kal, const std::string& sti);

// Below a text: each calibrated file and its calibration. Nothing without one.
std::string Kalibreringslinjer(const TFilListe& filer);
