// The Smith chart's maths: which reference the chart is normalised to, where a reflection lies
// on screen, and which point of a file lies nearest a place on the chart.
#pragma once

#include "diagram/visning.h"

#include <algorithm>
#include <cstddef>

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

// The pixel of a reflection, Γ = 1 + 0j at the circle's right.
inline double GammaTilX(const TSmithflate& s, TKompleks g) { return s.Cx + g.Re * s.Radius; }
inline double GammaTilY(const TSmithflate& s, TKompleks g) { return s.Cy - g.Im * s.Radius; }

// Points fra … til − 1 of a file lie within the frequency view.
struct TPunktspenn {
    std::size_t Fra = 0;
    std::size_t Til = 0;
};
TPunktspenn PunkterInnenfor(const TS1P& fil, const TVisning& v);

// Walks points fra … til − 1 block by block where the file's summaries hold reflections against
// z0: each whole block goes to blokk(summary) first, which returns true when none of its points
// need a visit; every point not passed over goes to punkt(k), in index order.
template <class Punkt, class Blokk>
void GjennomgaaRefleksjoner(const TS1P& fil, double z0, std::size_t fra, std::size_t til,
                            Punkt&& punkt, Blokk&& blokk)
{
    constexpr std::size_t K = SWRBlokkstorrelse;
    const bool blokker =
        z0 == fil.Referanse && fil.RXBlokker.size() == (fil.Punkter.size() + K - 1) / K;
    const std::size_t forsteHele = blokker ? std::min(til, (fra + K - 1) / K * K) : til;
    const std::size_t sisteHele = blokker ? std::max(forsteHele, til / K * K) : til;
    for (std::size_t k = fra; k < forsteHele; ++k)
        punkt(k);
    for (std::size_t b = forsteHele / K; b < sisteHele / K; ++b)
        if (!blokk(fil.RXBlokker[b]))
            for (std::size_t k = b * K; k < (b + 1) * K; ++k)
                punkt(k);
    for (std::size_t k = sisteHele; k < til; ++k)
        punkt(k);
}

// The point of the view nearest the pixel (x, y) on the chart; the file's point count when the
// view holds none of its points. The first of equally near points wins. Against the file's own
// reference whole blocks that cannot hold a nearer point are passed over.
std::size_t NaermestePunkt(const TS1P& fil, const TVisning& v, const TSmithflate& s, double z0,
                           double x, double y);
