// SPDX-License-Identifier: GPL-3.0-or-later
// How a correction of a measurement went: what the file keeps of it, for every place that tells
// the user. Plain C++.
#pragma once

#include <cstddef>

// Far from resonance an antenna reflects almost all, so noise or a loss figure a hair high puts a
// point or two of a right correction above |Γ| = 1. Those are kept, with SWR ∞ as a measured
// |Γ| ≥ 1 has; only a correction that puts more than half the points above AvvisGamma is plainly
// wrong and refused.
inline constexpr double AvvisGamma = 1.02;

// How a correction went: refused when it is plainly wrong (the loss taken far too high, or the
// wrong cable) or gives no number; else how many points came out above 1 and the worst of them,
// how many lay outside a measured cable's range and were left as measured, and the measured
// cable's reference where it was converted to the measurement's.
struct TKorrigert {
    bool Ok = true;
    bool UtenImpedans = false; // refused: the file gives SWR alone
    double FeilMHz = 0.0;      // refused: the worst point, or the first without a number
    double FeilGamma = 0.0;
    std::size_t OverGrensen = 0; // refused: points above AvvisGamma, of Korrigerte
    std::size_t OverEn = 0;      // points whose reflection came out above 1
    double MestMHz = 0.0, MestGamma = 0.0; // the highest of them
    std::size_t Korrigerte = 0;
    std::size_t Utenfor = 0;
    double FraMHz = 0.0, TilMHz = 0.0; // the measured cable's range
    double Kabelreferanse = 0.0;       // the measured cable's, when not the measurement's
};
