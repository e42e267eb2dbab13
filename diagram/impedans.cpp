// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/impedans.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Values beyond this would make the axis's span or its steps infinite.
constexpr double StorsteOhm = 1e300;

void Ta(double verdi, double& lo, double& hi)
{
    lo = std::min(lo, verdi);
    hi = std::max(hi, verdi);
}

} // namespace

bool RXOmraade(const TFilListe& filer, const TVisning& v, double& lo, double& hi)
{
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    for (const auto& fil : filer) {
        if (!fil->Vis)
            continue;
        const TPunktspenn spenn = PunkterInnenfor(*fil, v);
        double l = 0.0, h = 0.0;
        RXGrenser(*fil, spenn.Fra, spenn.Til, l, h);
        if (l <= h) {
            Ta(l, lo, hi);
            Ta(h, lo, hi);
        }
        // A sparse sweep may have no point in a narrow view, yet its lines cross it.
        for (const double kant : {v.FraMHz, v.TilMHz}) {
            double r = 0.0, x = 0.0;
            if (ImpedansVed(*fil, kant, r, x)) {
                Ta(r, lo, hi);
                Ta(x, lo, hi);
            }
        }
    }
    return lo <= hi;
}

TOhmAkse VelgOhmAkse(double lo, double hi, int pikselhoyde)
{
    lo = std::clamp(std::min(lo, 0.0), -StorsteOhm, 0.0);
    hi = std::clamp(std::max(hi, 0.0), 0.0, StorsteOhm);
    if (!(lo < hi)) // nothing but zeros (or no numbers): a small axis round the zero line
        hi = 1.0;
    const int n = std::max(2, pikselhoyde / 40);
    // Halves first, so a span of nearly two times the largest double stays finite.
    const double steg = PentSteg(hi / n - lo / n);
    TOhmAkse a;
    a.Steg = steg;
    a.Fra = std::floor(lo / steg) * steg;
    a.Til = std::ceil(hi / steg) * steg;
    if (a.Til - a.Fra < steg) // a value just above a line the division rounded away
        a.Til = a.Fra + steg;
    return a;
}

double OhmTilPiksel(const TAkser& a, double ohm)
{
    const TRekt& p = a.PlottRekt;
    const double span = a.Ohm.Til - a.Ohm.Fra;
    return p.Bottom - (ohm - a.Ohm.Fra) / span * (p.Bottom - p.Top);
}

double YTilOhm(const TAkser& a, int y)
{
    const TRekt& p = a.PlottRekt;
    const double t = (p.Bottom - y) / static_cast<double>(std::max(1, p.Bottom - p.Top));
    return a.Ohm.Fra + t * (a.Ohm.Til - a.Ohm.Fra);
}

int OhmTilY(const TAkser& a, double ohm)
{
    const double y = OhmTilPiksel(a, ohm);
    if (std::isnan(y))
        return a.PlottRekt.Bottom;
    return Piksel(y);
}
