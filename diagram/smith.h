// The Smith chart's maths: which reference the chart is normalised to, where a reflection lies
// on screen, and which point of a file lies nearest a place on the chart.
#pragma once

#include "diagram/visning.h"

#include <cstddef>
#include <limits>

// The chart's circle in pixels: centre and radius (the circle |Γ| = 1).
struct TSmithflate {
    double Cx = 0.0;
    double Cy = 0.0;
    double Radius = 1.0;
};

// Room on every side of the circle for its labels.
inline constexpr int SmithMarg = 24;

// The largest circle that fits the plot with the margin, against the plot's right edge so the
// legend at the top left keeps its room.
TSmithflate SmithFlate(const TRekt& plott);

// The reference every shown file was measured against, or 50 Ω when they differ (felles false);
// 50 Ω and felles true without shown files.
double SmithReferanse(const TFilListe& filer, bool& felles);

// Γ = (Z − Z0) / (Z + Z0) for Z = r + jx. Inline: the chart computes it for every point in view.
inline TKompleks Refleksjon(double r, double x, double z0)
{
    // (r − z0 + jx) / (r + z0 + jx)
    const double a = r - z0;
    const double c = r + z0;
    const double n = c * c + x * x;
    if (!(n > 0.0) || n == std::numeric_limits<double>::infinity())
        return {1.0, 0.0}; // an impedance beyond any number: an open circuit
    return {(a * c + x * x) / n, (x * c - a * x) / n};
}

// The pixel of a reflection, Γ = 1 + 0j at the circle's right.
inline double GammaTilX(const TSmithflate& s, TKompleks g) { return s.Cx + g.Re * s.Radius; }
inline double GammaTilY(const TSmithflate& s, TKompleks g) { return s.Cy - g.Im * s.Radius; }

// Points fra … til − 1 of a file lie within the frequency view.
struct TPunktspenn {
    std::size_t Fra = 0;
    std::size_t Til = 0;
};
TPunktspenn PunkterInnenfor(const TS1P& fil, const TVisning& v);

// The point of the view nearest the pixel (x, y) on the chart; the file's point count when the
// view holds none of its points. The first of equally near points wins.
std::size_t NaermestePunkt(const TS1P& fil, const TVisning& v, const TSmithflate& s, double z0,
                           double x, double y);
