// SPDX-License-Identifier: GPL-3.0-or-later
// The Smith chart's maths: which reference the chart is normalised to, where a reflection lies
// on screen, and which point of a file lies nearest a place on the chart.
#pragma once

#include "data/blokkvis.h"
#include "diagram/visning.h"

#include <algorithm>
#include <cstddef>

// The chart's circle in pixels: centre and radius (the circle |Γ| = 1).
struct TSmithflate {
    double Cx = 0.0;
    double Cy = 0.0;
    double Radius = 1.0;
};

// Room beside the circle for its labels ("−j0,2" is wide), and above and below it, where only
// "j1" and "−j1" stand: a low plot gives the chart all it can.
inline constexpr int SmithMarg = 24;
inline constexpr int SmithMargOverUnder = 18;

// The largest circle that fits the plot with the margin, against the plot's right edge so the
// legend at the top left keeps its room.
TSmithflate SmithFlate(const TRekt& plott);

// The chart's square with its margin: curves and markers stay inside it, so a point far outside
// the chart (an active device) never reaches the legend beside it.
TRekt Smithomraade(const TSmithflate& s, const TRekt& plott);

// The reference every shown file was measured against, or 50 Ω when they differ (*felles false);
// 50 Ω and *felles true without shown files.
double SmithReferanse(const TFilListe& filer, bool* felles = nullptr);

// The reflection at a pixel, and the impedance it stands for against z0; false outside the circle
// |Γ| = 1 (no passive load lies there) or at its right edge.
bool ImpedansVedPlass(const TSmithflate& s, double x, double y, double z0, double& r, double& xo,
                      double& swr);

// The pixel of a reflection, Γ = 1 + 0j at the circle's right.
inline double GammaTilX(const TSmithflate& s, TKompleks g) { return s.Cx + g.Re * s.Radius; }
inline double GammaTilY(const TSmithflate& s, TKompleks g) { return s.Cy - g.Im * s.Radius; }

// GjennomgaaBlokkvis over the file's R/X summaries, whose boxes of reflections hold only against
// the file's own reference: against another one every point is visited.
template <class Punkt, class Blokk>
void GjennomgaaRefleksjoner(const TMaalefil& fil, double z0, std::size_t fra, std::size_t til,
                            Punkt&& punkt, Blokk&& blokk)
{
    static const std::vector<TRXBlokk> ingen;
    GjennomgaaBlokkvis(fil, z0 == fil.Referanse() ? fil.Analyse.RXBlokker : ingen, fra, til, punkt, blokk);
}

// Point k's reflection against z0: the sweep's own where that is its reference, else its
// impedance's against z0.
inline TKompleks GammaMot(const TMaalefil& fil, std::size_t k, double z0)
{
    const TSveip& s = fil.Sveip();
    if (z0 == s.Referanse())
        return s.Gamma(k);
    const TKompleks z = s.Impedans(k);
    return Refleksjon(z.Re, z.Im, z0);
}

// The point of the view nearest the pixel (x, y) on the chart; the file's point count when the
// view holds none of its points. The first of equally near points wins. Against the file's own
// reference whole blocks that cannot hold a nearer point are passed over.
std::size_t NaermestePunkt(const TMaalefil& fil, const TVisning& v, const TSmithflate& s, double z0,
                           double x, double y);
