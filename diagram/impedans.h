// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance view's maths: the ohm axis that fits what is shown, and ohms to pixels.
#pragma once

#include "diagram/visning.h"

#include <vector>

// Lowest and highest R and X of the shown files over the frequencies in view, the values at the
// view's edges included; false when no shown file reaches into the view.
bool RXOmraade(const TFilListe& filer, const TVisning& v, double& lo, double& hi);

// The range the ohm axis is fitted to: what the shown files span in the selected band (in view
// without one), by their middle, so that one file far out (X of −1000 Ω near a parallel
// resonance) does not press every other curve to a line; the whole range where no file alone
// makes it more than four times as long. Then widened or narrowed by the view's OhmSteg. False
// as RXOmraade.
// A and B are never the ones left out.
bool TilpassetRXOmraade(const TFilListe& filer, const TVisning& v, double& lo, double& hi,
                        const TMaalefil* a = nullptr, const TMaalefil* b = nullptr);

// An axis from a multiple of a round step (PentSteg) at or below min(lo, 0) to one at or above
// max(hi, 0), with about one line per 40 pixels of the given height and at least two steps.
// Always finite and at least one step wide, whatever the values.
TOhmAkse VelgOhmAkse(double lo, double hi, int pikselhoyde);

// The stretches of ohms the shown curves take in view, R and X of each file on their own (from the
// lowest value to the highest, those at the view's edges included), within lo … hi: those that
// overlap joined, and zero and the reference (within lo … hi) each with the nearest; each with
// the number of curves in it.
struct TOhmstrekk {
    double Lo = 0.0, Hi = 0.0;
    int Kurver = 0;
};
std::vector<TOhmstrekk> Ohmstrekk(const TFilListe& filer, const TVisning& v, double lo, double hi,
                                  double referanse);

// The axis for the stretches: one straight axis as VelgOhmAkse gives it where they lie close, or
// else broken at each gap that is a third or more of what the stretches beside it span together
// and that presses a stretch to less than a quarter of the height (up to four parts), so that no
// curve is pressed to a line by one far away. Each part gets a
// share of the height by the curves in it (a fifth at least), ends a little beyond its values and
// has lines at round values inside; brudd pixels between two parts, room for their labels.
TOhmAkse VelgDeltOhmAkse(const std::vector<TOhmstrekk>& strekk, double lo, double hi, int pikselhoyde,
                         int brudd);

// Whether the axis shows this value (in one of its parts, when it is broken).
bool PaaOhmAksen(const TOhmAkse& a, double ohm);

// From a.Ohm.Fra at the plot's bottom to a.Ohm.Til at its top, straight within each part of a
// broken axis and across each gap between them; before rounding and without a bound.
double OhmTilPiksel(const TAkser& a, double ohm);
// Rounded to the nearest pixel, kept within ±FjernestePiksel.
int OhmTilY(const TAkser& a, double ohm);
// The ohms at a pixel row: the inverse of OhmTilPiksel.
double YTilOhm(const TAkser& a, int y);
