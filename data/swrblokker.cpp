// Range questions about SWR, R and X answered block by block. Blocks are visited in index order and a
// later candidate wins only when strictly better, so "first" means the same as in a plain walk.
#include "data/s1pdata.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t K = SWRBlokkstorrelse;

// Blocks that do not match the points (a file built point by point) are not used.
template <class B>
bool BlokkeneGjelder(const TS1P& fil, const std::vector<B>& blokker)
{
    return blokker.size() == (fil.Punkter.size() + K - 1) / K;
}

template <class B, class Punkt, class Blokk>
void Gjennomgaa(const TS1P& fil, const std::vector<B>& blokker, std::size_t fra, std::size_t til,
                Punkt&& punkt, Blokk&& blokk)
{
    if (!BlokkeneGjelder(fil, blokker)) {
        for (std::size_t k = fra; k < til; ++k)
            punkt(k);
        return;
    }
    const std::size_t forsteHele = std::min(til, (fra + K - 1) / K * K);
    const std::size_t sisteHele = std::max(forsteHele, til / K * K);
    for (std::size_t k = fra; k < forsteHele; ++k)
        punkt(k);
    for (std::size_t b = forsteHele / K; b < sisteHele / K; ++b)
        blokk(blokker[b]);
    for (std::size_t k = sisteHele; k < til; ++k)
        punkt(k);
}

} // namespace

void ByggSWRBlokker(TS1P& fil)
{
    const auto& p = fil.Punkter;
    fil.SWRBlokker.clear();
    fil.SWRBlokker.reserve((p.size() + K - 1) / K);
    for (std::size_t start = 0; start < p.size(); start += K) {
        TSWRBlokk b{p[start].SWR, p[start].SWR, start, start};
        for (std::size_t k = start + 1; k < std::min(p.size(), start + K); ++k) {
            if (p[k].SWR < b.MinSWR) {
                b.MinSWR = p[k].SWR;
                b.MinIndeks = k;
            }
            if (p[k].SWR > b.MaksSWR) {
                b.MaksSWR = p[k].SWR;
                b.MaksIndeks = k;
            }
        }
        fil.SWRBlokker.push_back(b);
    }
}

std::size_t ForsteLaveste(const TS1P& fil, std::size_t fra, std::size_t til)
{
    if (fra >= til)
        return til;
    const auto& p = fil.Punkter;
    std::size_t m = fra;
    double laveste = p[fra].SWR;
    Gjennomgaa(
        fil, fil.SWRBlokker, fra, til,
        [&](std::size_t k) {
            if (p[k].SWR < laveste) {
                laveste = p[k].SWR;
                m = k;
            }
        },
        [&](const TSWRBlokk& b) {
            if (b.MinSWR < laveste) {
                laveste = b.MinSWR;
                m = b.MinIndeks;
            }
        });
    return m;
}

void LavesteOgHoyeste(const TS1P& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                      std::size_t& hoy)
{
    const auto& p = fil.Punkter;
    lav = hoy = fra;
    double laveste = p[fra].SWR;
    double hoyeste = p[fra].SWR;
    const auto vurder = [&](double minSWR, std::size_t iMin, double maksSWR, std::size_t iMaks) {
        if (minSWR < laveste) {
            laveste = minSWR;
            lav = iMin;
        }
        if (maksSWR > hoyeste) {
            hoyeste = maksSWR;
            hoy = iMaks;
        }
    };
    Gjennomgaa(
        fil, fil.SWRBlokker, fra, til, [&](std::size_t k) { vurder(p[k].SWR, k, p[k].SWR, k); },
        [&](const TSWRBlokk& b) { vurder(b.MinSWR, b.MinIndeks, b.MaksSWR, b.MaksIndeks); });
}

void ByggRXBlokker(TS1P& fil)
{
    const auto& p = fil.Punkter;
    fil.RXBlokker.clear();
    fil.RXBlokker.reserve((p.size() + K - 1) / K);
    for (std::size_t start = 0; start < p.size(); start += K) {
        const TKompleks g0 = Refleksjon(p[start].R, p[start].X, fil.Referanse);
        TRXBlokk b{p[start].R, p[start].R, p[start].X, p[start].X, start, start, start, start,
                   g0.Re, g0.Re, g0.Im, g0.Im};
        for (std::size_t k = start + 1; k < std::min(p.size(), start + K); ++k) {
            const TKompleks g = Refleksjon(p[k].R, p[k].X, fil.Referanse);
            b.MinGRe = std::min(b.MinGRe, g.Re);
            b.MaksGRe = std::max(b.MaksGRe, g.Re);
            b.MinGIm = std::min(b.MinGIm, g.Im);
            b.MaksGIm = std::max(b.MaksGIm, g.Im);
            if (p[k].R < b.MinR) {
                b.MinR = p[k].R;
                b.MinRIndeks = k;
            }
            if (p[k].R > b.MaksR) {
                b.MaksR = p[k].R;
                b.MaksRIndeks = k;
            }
            if (p[k].X < b.MinX) {
                b.MinX = p[k].X;
                b.MinXIndeks = k;
            }
            if (p[k].X > b.MaksX) {
                b.MaksX = p[k].X;
                b.MaksXIndeks = k;
            }
        }
        fil.RXBlokker.push_back(b);
    }
}

void LavesteOgHoyesteOhm(const TS1P& fil, bool reaktans, std::size_t fra, std::size_t til,
                         std::size_t& lav, std::size_t& hoy)
{
    const auto& p = fil.Punkter;
    const auto verdi = [&](std::size_t k) { return reaktans ? p[k].X : p[k].R; };
    lav = hoy = fra;
    double laveste = verdi(fra);
    double hoyeste = laveste;
    const auto vurder = [&](double min, std::size_t iMin, double maks, std::size_t iMaks) {
        if (min < laveste) {
            laveste = min;
            lav = iMin;
        }
        if (maks > hoyeste) {
            hoyeste = maks;
            hoy = iMaks;
        }
    };
    Gjennomgaa(
        fil, fil.RXBlokker, fra, til, [&](std::size_t k) { vurder(verdi(k), k, verdi(k), k); },
        [&](const TRXBlokk& b) {
            if (reaktans)
                vurder(b.MinX, b.MinXIndeks, b.MaksX, b.MaksXIndeks);
            else
                vurder(b.MinR, b.MinRIndeks, b.MaksR, b.MaksRIndeks);
        });
}

void RXGrenser(const TS1P& fil, std::size_t fra, std::size_t til, double& lo, double& hi)
{
    const auto& p = fil.Punkter;
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    Gjennomgaa(
        fil, fil.RXBlokker, fra, til,
        [&](std::size_t k) {
            lo = std::min({lo, p[k].R, p[k].X});
            hi = std::max({hi, p[k].R, p[k].X});
        },
        [&](const TRXBlokk& b) {
            lo = std::min({lo, b.MinR, b.MinX});
            hi = std::max({hi, b.MaksR, b.MaksX});
        });
}
