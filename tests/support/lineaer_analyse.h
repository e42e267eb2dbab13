// SPDX-License-Identifier: GPL-3.0-or-later
// The band analysis as a plain walk over every point: the reference that the binary-searched
// version must match exactly. Only the search for the points in a window differs; what is done
// with them (judging and refining the minimum, the band statistics) is shared.
#pragma once

#include "data/maalefil.h"

#include <algorithm>

namespace lineaer {

// The sampled minimum as the walk finds it: first point with the lowest SWR among all points
// with fra ≤ f ≤ til; -1 when none.
inline long SampletMinimum(const TMaalefil& fil, double fra, double til)
{
    long m = -1;
    for (long k = 0; k < fil.AntallPunkter(); ++k) {
        const TPunkt& p = fil.Sveip().Punkt(k);
        if (p.FrekvMHz >= fra && p.FrekvMHz <= til && (m < 0 || p.SWR < fil.Sveip().Punkt(m).SWR))
            m = k;
    }
    return m;
}

inline TDipp FinnDipp(const TMaalefil& fil, double fra, double til)
{
    const long m = lineaer::SampletMinimum(fil, fra, til);
    return m < 0 ? TDipp{} : DippVedMinimum(fil, static_cast<std::size_t>(m));
}

// The points strictly inside the band, found by looking at every point.
inline TBaandSWR BaandSWR(const TMaalefil& fil, int i)
{
    const TBaand& b = (*HFPlan())[i];
    std::size_t fra = fil.Sveip().Antall();
    std::size_t til = 0;
    for (std::size_t k = 0; k < fil.Sveip().Antall(); ++k) {
        const double f = fil.Sveip().Punkt(k).FrekvMHz;
        if (f > b.LavMHz && f < b.HoyMHz) {
            fra = std::min(fra, k);
            til = k + 1;
        }
    }
    return BaandSWRMellom(fil, b, fra, std::max(fra, til));
}

} // namespace lineaer
