// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/smith.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Turns the plot rectangle into a circle in pixels, and pixels back into reflections and
// impedances. The circle from SmithFlate is what the other geometry here works from: subtracting
// its centre and dividing by its radius gives Γ, with y flipped because pixels grow downwards.
// SmithReferanse yields a z0 that can serve both the impedance read-out and the search for the
// nearest point.
TSmithflate SmithFlate(const TRekt& plott)
{
    const double b = plott.Right - plott.Left;
    const double h = plott.Bottom - plott.Top;
    TSmithflate s;
    // At least one pixel, so that the divisions by Radius further down stay defined on a plot
    // smaller than its margins. A plot of 400 by 300 gives min(176, 132) = 132.
    s.Radius = std::max(1.0, std::min(b / 2.0 - SmithMarg, h / 2.0 - SmithMargOverUnder));
    s.Cx = plott.Right - SmithMarg - s.Radius;
    s.Cy = plott.Top + h / 2.0;
    return s;
}

TRekt Smithomraade(const TSmithflate& s, const TRekt& plott)
{
    const double r = s.Radius + SmithMarg, h = s.Radius + SmithMargOverUnder;
    // Rounded outwards, then cut to the plot.
    return {std::max(plott.Left, static_cast<int>(std::floor(s.Cx - r))),
            std::max(plott.Top, static_cast<int>(std::floor(s.Cy - h))),
            std::min(plott.Right, static_cast<int>(std::ceil(s.Cx + r))),
            std::min(plott.Bottom, static_cast<int>(std::ceil(s.Cy + h)))};
}

bool ImpedansVedPlass(const TSmithflate& s, double x, double y, double z0, double& r, double& xo,
                      double& swr)
{
    const double gr = (x - s.Cx) / s.Radius, gi = (s.Cy - y) / s.Radius;
    const double a2 = gr * gr + gi * gi;
    if (!(a2 < 1.0))
        return false;
    // Z = z0 (1 + Γ) / (1 − Γ)
    const double n = (1 - gr) * (1 - gr) + gi * gi;
    if (!(n > 0.0))
        return false;
    // Halfway from the centre to the right edge with z0 = 50: a2 = 0.25 and n = 0.25, so r = 150,
    // xo = 0 and swr = 3.
    r = z0 * (1 - a2) / n;
    xo = z0 * 2 * gi / n;
    const double a = std::sqrt(a2);
    swr = (1 + a) / (1 - a);
    return true;
}

double SmithReferanse(const TFilListe& filer, bool* felles)
{
    bool alle = true;
    double z0 = 0.0;
    for (const auto& fil : filer) {
        if (!fil->Valg.Vis || !HarImpedans(*fil))
            continue;
        // Zero means no file has counted yet; the first that does sets the value the rest are
        // compared with.
        if (z0 == 0.0)
            z0 = fil->Referanse();
        else if (fil->Referanse() != z0)
            alle = false;
    }
    if (felles)
        *felles = alle;
    return alle && z0 > 0.0 ? z0 : 50.0;
}

std::size_t NaermestePunkt(const TMaalefil& fil, const TVisning& v, const TSmithflate& s, double z0,
                           double x, double y)
{
    const TPunktspenn spenn = PunkterInnenfor(fil, v);
    // Compared in the plane of Γ, where the chart is a scaled copy: one division per point.
    const TKompleks maal = {(x - s.Cx) / s.Radius, (s.Cy - y) / s.Radius};
    std::size_t best = fil.Sveip().Antall();
    double bestAvstand = std::numeric_limits<double>::infinity();
    GjennomgaaRefleksjoner(
        fil, z0, spenn.Fra, spenn.Til,
        [&](std::size_t k) {
            const TKompleks g = GammaMot(fil, k, z0);
            const double d =
                (g.Re - maal.Re) * (g.Re - maal.Re) + (g.Im - maal.Im) * (g.Im - maal.Im);
            if (d < bestAvstand) {
                bestAvstand = d;
                best = k;
            }
        },
        [&](const TRXBlokk& b) {
            // No point of the block lies nearer than its box; the first of equals has been seen.
            const double dx = std::max({0.0, b.MinGRe - maal.Re, maal.Re - b.MaksGRe});
            const double dy = std::max({0.0, b.MinGIm - maal.Im, maal.Im - b.MaksGIm});
            // True skips the block; before a first point is measured the best distance is
            // infinite, so none is skipped.
            return dx * dx + dy * dy >= bestAvstand;
        });
    return best;
}
