#include "diagram/kurve.h"

#include <algorithm>

namespace {

struct TIndeksspenn {
    std::size_t Fra = 0; // first point to draw
    std::size_t Til = 0; // one past the last
};

// The points in view and one beyond each edge: skip a point while the next one still lies below
// the view, stop after the first point above it.
TIndeksspenn PunkterIVisningen(const TS1P& fil, const TVisning& v)
{
    const auto& p = fil.Punkter;
    const auto under = std::partition_point(
        p.begin(), p.end(), [&](const TPunkt& q) { return q.FrekvMHz < v.FraMHz; });
    const auto over = std::partition_point(
        p.begin(), p.end(), [&](const TPunkt& q) { return q.FrekvMHz <= v.TilMHz; });
    TIndeksspenn s;
    s.Fra = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, under - p.begin() - 1));
    s.Til = std::min(p.size(), static_cast<std::size_t>(over - p.begin()) + 1);
    if (s.Til < s.Fra)
        s.Til = s.Fra;
    return s;
}

QPoint Piksel(const TS1P& fil, const TVisning& v, std::size_t k)
{
    return {FrekvensTilX(v, fil.Punkter[k].FrekvMHz), SWRTilY(v, fil.Punkter[k].SWR)};
}

} // namespace

QPolygon ByggFullKurve(const TS1P& fil, const TVisning& v)
{
    const TIndeksspenn s = PunkterIVisningen(fil, v);
    QPolygon kurve;
    kurve.reserve(static_cast<qsizetype>(s.Til - s.Fra));
    for (std::size_t k = s.Fra; k < s.Til; ++k)
        kurve.append(Piksel(fil, v, k));
    return kurve;
}

QPolygon ByggKurve(const TS1P& fil, const TVisning& v)
{
    const TIndeksspenn s = PunkterIVisningen(fil, v);
    const std::size_t kolonner =
        static_cast<std::size_t>(std::max(0, v.PlottRekt.Right - v.PlottRekt.Left)) + 1;
    if (s.Til - s.Fra <= kolonner)
        return ByggFullKurve(fil, v);

    const auto& p = fil.Punkter;
    QPolygon kurve;
    kurve.reserve(static_cast<qsizetype>(4 * kolonner + 8));
    for (std::size_t i = s.Fra; i < s.Til;) {
        // The column's points are contiguous: the pixel of a frequency never decreases.
        const int x = FrekvensTilX(v, p[i].FrekvMHz);
        const std::size_t etter = static_cast<std::size_t>(
            std::partition_point(p.begin() + static_cast<std::ptrdiff_t>(i),
                                 p.begin() + static_cast<std::ptrdiff_t>(s.Til),
                                 [&](const TPunkt& q) { return FrekvensTilX(v, q.FrekvMHz) <= x; }) -
            p.begin());
        std::size_t lav = i;
        std::size_t hoy = i;
        LavesteOgHoyeste(fil, i, etter, lav, hoy);
        std::size_t utvalg[] = {i, std::min(lav, hoy), std::max(lav, hoy), etter - 1};
        std::size_t forrige = static_cast<std::size_t>(-1);
        for (const std::size_t k : utvalg) {
            if (k != forrige)
                kurve.append(Piksel(fil, v, k));
            forrige = k;
        }
        i = etter;
    }
    return kurve;
}
