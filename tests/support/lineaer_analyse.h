// The band analysis as a plain walk over every point: the reference that the binary-searched
// version must match exactly. Only the window search differs; the judgement and refinement of
// the sampled minimum are shared.
#pragma once

#include "data/s1pdata.h"

namespace lineaer {

// The sampled minimum as the walk finds it: first point with the lowest SWR among all points
// with fra ≤ f ≤ til; -1 when none.
inline long SampletMinimum(const TS1P& fil, double fra, double til)
{
    long m = -1;
    for (long k = 0; k < fil.AntallPunkter(); ++k) {
        const TPunkt& p = fil.Punkter[k];
        if (p.FrekvMHz >= fra && p.FrekvMHz <= til && (m < 0 || p.SWR < fil.Punkter[m].SWR))
            m = k;
    }
    return m;
}

inline TDipp FinnDipp(const TS1P& fil, double fra, double til)
{
    const long m = SampletMinimum(fil, fra, til);
    return m < 0 ? TDipp{} : DippVedMinimum(fil, static_cast<std::size_t>(m));
}

inline TBaandSWR BaandSWR(const TS1P& fil, int i)
{
    const TBaand& b = Baandplan[i];
    TBaandSWR r;
    r.MidtMHz = (b.HoyMHz + b.LavMHz) * 0.5;
    if (fil.AntallPunkter() < 2 || fil.ForsteMHz() > b.LavMHz || fil.SisteMHz() < b.HoyMHz)
        return r;
    const auto oppdater = [&r](double v) {
        if (r.SWRMin > v)
            r.SWRMin = v;
        if (r.SWRMaks < v)
            r.SWRMaks = v;
    };
    double v = 0.0;
    if (SWRVed(fil, b.LavMHz, v))
        oppdater(v);
    if (SWRVed(fil, b.HoyMHz, v))
        oppdater(v);
    for (const TPunkt& p : fil.Punkter)
        if (p.FrekvMHz > b.LavMHz && p.FrekvMHz < b.HoyMHz)
            oppdater(p.SWR);
    r.Gyldig = SWRVed(fil, r.MidtMHz, r.SWRMidt);
    return r;
}

} // namespace lineaer
