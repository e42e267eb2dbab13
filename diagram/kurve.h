// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels of one file's SWR curve in the current view.
#pragma once

#include "diagram/visning.h"

#include <QPolygon>

// Points in view plus at most one beyond each edge. When there are more of them than the plot
// has pixel columns, each column keeps only its first, lowest, highest and last SWR, in file
// order: without antialiasing that draws the same pixels as every point would.
QPolygon ByggKurve(const TMaalefil& fil, const TAkser& v);

// Every point in view, for comparison with the reduced curve.
QPolygon ByggFullKurve(const TMaalefil& fil, const TAkser& v);

// The same for the impedance view: resistance or reactance on the ohm axis.
enum class TOhmverdi { R, X };
QPolygon ByggKurve(const TMaalefil& fil, const TAkser& v, TOhmverdi verdi);
QPolygon ByggFullKurve(const TMaalefil& fil, const TAkser& v, TOhmverdi verdi);
