// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/kurve.h"

#include "diagram/impedans.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// Points in view and one beyond each edge, so the curve runs on to the plot's edges.
TPunktspenn PunkterIVisningen(const TMaalefil& fil, const TAkser& v)
{
    const TPunktspenn inne = PunkterInnenfor(fil, v.FraMHz, v.TilMHz);
    return {inne.Fra > 0 ? inne.Fra - 1 : 0, std::min(fil.Sveip().Antall(), inne.Til + 1)};
}

// First index in [a, b) whose frequency is not below grense, searched outward from the guess g
// in growing steps: a good guess costs a few probes close together, a bad one a logarithm.
std::size_t ForsteIkkeUnder(std::span<const TSveippunkt> p, std::size_t a, std::size_t b,
                            std::size_t g, double grense)
{
    const auto under = [&](std::size_t k) { return p[k].FrekvMHz < grense; };
    g = std::clamp(g, a, b);
    std::size_t lo = a;
    std::size_t hi = b;
    if (g < b && under(g)) {
        lo = g + 1;
        for (std::size_t steg = 1;; steg *= 2) {
            const std::size_t k = lo + steg - 1;
            if (k >= b)
                break;
            if (!under(k)) {
                hi = k;
                break;
            }
            lo = k + 1;
        }
    } else {
        hi = g;
        for (std::size_t steg = 1;; steg *= 2) {
            if (hi - a < steg)
                break;
            const std::size_t k = hi - steg;
            if (under(k)) {
                lo = k + 1;
                break;
            }
            hi = k;
        }
    }
    return static_cast<std::size_t>(
        std::partition_point(p.begin() + static_cast<std::ptrdiff_t>(lo),
                             p.begin() + static_cast<std::ptrdiff_t>(hi),
                             [&](const TSveippunkt& q) { return q.FrekvMHz < grense; }) -
        p.begin());
}

// One past the last point of pixel column x, starting at its first point i. The column's points
// are contiguous, since the pixel of a frequency never decreases. The frequency where the next
// column begins is looked up near where the previous column's width predicts it; the exact
// rounding of FrekvensTilX then settles the edge.
std::size_t KolonneSlutt(const TMaalefil& fil, const TAkser& v, std::size_t i, std::size_t til, int x,
                         std::size_t forrigeBredde)
{
    const std::span<const TSveippunkt> p = fil.Sveip().Punkter();
    const TRekt& r = v.PlottRekt;
    const double grense =
        v.Frekvensdeler ? PikselTilFrekvens(v, x + 0.5)
                        : v.FraMHz + (x + 0.5 - r.Left) / std::max(1, r.Right - r.Left) * (v.TilMHz - v.FraMHz);
    std::size_t j = ForsteIkkeUnder(p, i + 1, til, i + forrigeBredde, grense);
    while (j < til && FrekvensTilX(v, p[j].FrekvMHz) <= x)
        ++j;
    while (j > i + 1 && FrekvensTilX(v, p[j - 1].FrekvMHz) > x)
        --j;
    return j;
}

// What a curve plots of each point, and where: SWR on its log axis, R or X on the ohm axis.
struct TSWRverdi {
    static double Verdi(const TSveip& s, std::size_t k) { return s.SWR(k); }
    static double Piksel(const TAkser& v, double s) { return SWRTilPiksel(v, s); }
    static int Y(const TAkser& v, double s) { return SWRTilY(v, s); }
    // The block summaries answer this.
    static void LavOgHoy(const TMaalefil& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                         std::size_t& hoy)
    {
        LavesteOgHoyeste(fil, fra, til, lav, hoy);
    }
};

template <TOhmverdi V>
struct TOhmkurve {
    static double Verdi(const TSveip& s, std::size_t k) { return V == TOhmverdi::R ? s.R(k) : s.X(k); }
    static double Piksel(const TAkser& v, double ohm) { return OhmTilPiksel(v, ohm); }
    static int Y(const TAkser& v, double ohm) { return OhmTilY(v, ohm); }
    static void LavOgHoy(const TMaalefil& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                         std::size_t& hoy)
    {
        LavesteOgHoyesteOhm(fil, V == TOhmverdi::X, fra, til, lav, hoy);
    }
};

template <class K>
QPoint Piksel(const TMaalefil& fil, const TAkser& v, std::size_t k)
{
    const TSveip& s = fil.Sveip();
    return {FrekvensTilX(v, s.FrekvMHz(k)), K::Y(v, K::Verdi(s, k))};
}

// The pixel of point `ute` beyond the view, seen from its neighbour `inne`: where its pixel lies
// out of int range, the point of the same straight segment (in pixels, as it is drawn) at the
// bound instead. Only its x would be bounded otherwise, and the segment inside the plot bent.
template <class K>
QPoint PikselMotNabo(const TMaalefil& fil, const TAkser& v, std::size_t ute, std::size_t inne)
{
    const TSveip& s = fil.Sveip();
    const double xu = FrekvensTilPiksel(v, s.FrekvMHz(ute));
    if (std::abs(xu) <= FjernestePiksel)
        return Piksel<K>(fil, v, ute);
    const double xi = FrekvensTilPiksel(v, s.FrekvMHz(inne));
    const double yu = K::Piksel(v, K::Verdi(s, ute));
    const double yi = K::Piksel(v, K::Verdi(s, inne));
    const double x = InnenforPiksler(xu);
    double t = (x - xi) / (xu - xi);
    if (!std::isfinite(t)) // both ends beyond any double's reach: the inner point's height
        t = 0.0;
    return {::Piksel(x), ::Piksel(yi + t * (yu - yi))};
}

// The curve's first and last point may lie far beyond the view.
template <class K>
void RettYtterpunkter(QPolygon& kurve, const TMaalefil& fil, const TAkser& v, std::size_t fra,
                      std::size_t til)
{
    if (kurve.size() < 2 || til - fra < 2)
        return;
    kurve.front() = PikselMotNabo<K>(fil, v, fra, fra + 1);
    kurve.back() = PikselMotNabo<K>(fil, v, til - 1, til - 2);
}

template <class K>
QPolygon FullKurve(const TMaalefil& fil, const TAkser& v)
{
    const TPunktspenn s = PunkterIVisningen(fil, v);
    QPolygon kurve;
    kurve.reserve(static_cast<qsizetype>(s.Til - s.Fra));
    for (std::size_t k = s.Fra; k < s.Til; ++k)
        kurve.append(Piksel<K>(fil, v, k));
    RettYtterpunkter<K>(kurve, fil, v, s.Fra, s.Til);
    return kurve;
}

template <class K>
QPolygon Kurve(const TMaalefil& fil, const TAkser& v)
{
    const TPunktspenn s = PunkterIVisningen(fil, v);
    const std::size_t kolonner =
        static_cast<std::size_t>(std::max(0, v.PlottRekt.Right - v.PlottRekt.Left)) + 1;
    if (s.Til - s.Fra <= kolonner)
        return FullKurve<K>(fil, v);

    const std::span<const TSveippunkt> p = fil.Sveip().Punkter();
    QPolygon kurve;
    kurve.reserve(static_cast<qsizetype>(4 * kolonner + 8));
    std::size_t bredde = 1; // points in the column before
    for (std::size_t i = s.Fra; i < s.Til;) {
        const int x = FrekvensTilX(v, p[i].FrekvMHz);
        const std::size_t etter = KolonneSlutt(fil, v, i, s.Til, x, bredde);
        bredde = etter - i;
        std::size_t lav = i;
        std::size_t hoy = i;
        K::LavOgHoy(fil, i, etter, lav, hoy);
        std::size_t utvalg[] = {i, std::min(lav, hoy), std::max(lav, hoy), etter - 1};
        std::size_t forrige = static_cast<std::size_t>(-1);
        for (const std::size_t k : utvalg) {
            if (k != forrige)
                kurve.append(Piksel<K>(fil, v, k));
            forrige = k;
        }
        i = etter;
    }
    RettYtterpunkter<K>(kurve, fil, v, s.Fra, s.Til);
    return kurve;
}

} // namespace

QPolygon ByggFullKurve(const TMaalefil& fil, const TAkser& v) { return FullKurve<TSWRverdi>(fil, v); }

QPolygon ByggKurve(const TMaalefil& fil, const TAkser& v) { return Kurve<TSWRverdi>(fil, v); }

QPolygon ByggFullKurve(const TMaalefil& fil, const TAkser& v, TOhmverdi verdi)
{
    return verdi == TOhmverdi::R ? FullKurve<TOhmkurve<TOhmverdi::R>>(fil, v)
                                 : FullKurve<TOhmkurve<TOhmverdi::X>>(fil, v);
}

QPolygon ByggKurve(const TMaalefil& fil, const TAkser& v, TOhmverdi verdi)
{
    return verdi == TOhmverdi::R ? Kurve<TOhmkurve<TOhmverdi::R>>(fil, v)
                                 : Kurve<TOhmkurve<TOhmverdi::X>>(fil, v);
}
