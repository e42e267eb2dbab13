// SPDX-License-Identifier: GPL-3.0-or-later
// Computed coordinates made into pixels: the one way a double becomes an int in the drawing.
#pragma once

#include <algorithm>
#include <cmath>

// Far beyond any screen, yet safely inside int: pixels are kept within ±FjernestePiksel.
inline constexpr double FjernestePiksel = 1e9;

// Kept within ±FjernestePiksel, and NaN (∞ − ∞ where a file reaches the ends of the doubles)
// sent as far as +∞ would go, beyond the plot's bottom right, where clipping takes it away.
inline double InnenforPiksler(double v)
{
    return std::isnan(v) ? FjernestePiksel : std::clamp(v, -FjernestePiksel, FjernestePiksel);
}

// The nearest pixel, ties to even.
inline int Piksel(double v) { return static_cast<int>(std::nearbyint(InnenforPiksler(v))); }
