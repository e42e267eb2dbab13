// SPDX-License-Identifier: GPL-3.0-or-later
// Range questions about SWR, R and X answered block by block. Blocks are visited in index order and a
// later candidate wins only when strictly better, so "first" means the same as in a plain walk.
#include "data/blokkvis.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::size_t K = SWRBlokkstorrelse;

// The lowest and the highest value seen, each with the first index that had it.
struct TYtterst {
    double Min, Maks;
    std::size_t MinIndeks, MaksIndeks;

    TYtterst(double v, std::size_t k) : Min(v), Maks(v), MinIndeks(k), MaksIndeks(k) {}
    void Ta(double min, std::size_t iMin, double maks, std::size_t iMaks)
    {
        if (min < Min) {
            Min = min;
            MinIndeks = iMin;
        }
        if (maks > Maks) {
            Maks = maks;
            MaksIndeks = iMaks;
        }
    }
    void Ta(double v, std::size_t k) { Ta(v, k, v, k); }
};

// f(start, slutt) for each block of points start … slutt − 1, in order.
template <class F>
void ForHverBlokk(std::size_t antall, F&& f)
{
    for (std::size_t start = 0; start < antall; start += K)
        f(start, std::min(antall, start + K));
}

} // namespace

void ByggSWRBlokker(TS1P& fil)
{
    const auto& p = fil.Punkter;
    fil.SWRBlokker.clear();
    fil.SWRBlokker.reserve((p.size() + K - 1) / K);
    ForHverBlokk(p.size(), [&](std::size_t start, std::size_t slutt) {
        TYtterst swr(p[start].SWR, start);
        for (std::size_t k = start + 1; k < slutt; ++k)
            swr.Ta(p[k].SWR, k);
        fil.SWRBlokker.push_back({swr.Min, swr.Maks, swr.MinIndeks, swr.MaksIndeks});
    });
}

void ByggRXBlokker(TS1P& fil)
{
    const auto& p = fil.Punkter;
    constexpr std::size_t F = Gammaboksstorrelse;
    fil.RXBlokker.clear();
    fil.RXBlokker.reserve((p.size() + K - 1) / K);
    fil.Gammabokser.clear();
    fil.Gammabokser.reserve((p.size() + F - 1) / F);
    ForHverBlokk(p.size(), [&](std::size_t start, std::size_t slutt) {
        TYtterst r(p[start].R, start), x(p[start].X, start);
        TGammaboks blokk{};
        for (std::size_t fra = start; fra < slutt; fra += F) {
            const TKompleks g0 = Refleksjon(p[fra].R, p[fra].X, fil.Referanse);
            TGammaboks b{g0.Re, g0.Re, g0.Im, g0.Im};
            for (std::size_t k = fra; k < std::min(slutt, fra + F); ++k) {
                r.Ta(p[k].R, k);
                x.Ta(p[k].X, k);
                const TKompleks g = Refleksjon(p[k].R, p[k].X, fil.Referanse);
                b = {std::min(b.MinRe, g.Re), std::max(b.MaksRe, g.Re), std::min(b.MinIm, g.Im),
                     std::max(b.MaksIm, g.Im)};
            }
            fil.Gammabokser.push_back(b);
            blokk = fra == start ? b
                                 : TGammaboks{std::min(blokk.MinRe, b.MinRe), std::max(blokk.MaksRe, b.MaksRe),
                                              std::min(blokk.MinIm, b.MinIm), std::max(blokk.MaksIm, b.MaksIm)};
        }
        fil.RXBlokker.push_back({r.Min, r.Maks, x.Min, x.Maks, r.MinIndeks, r.MaksIndeks, x.MinIndeks,
                                 x.MaksIndeks, blokk.MinRe, blokk.MaksRe, blokk.MinIm, blokk.MaksIm});
    });
}

std::size_t ForsteLaveste(const TS1P& fil, std::size_t fra, std::size_t til)
{
    if (fra >= til)
        return til;
    const auto& p = fil.Punkter;
    std::size_t m = fra;
    double laveste = p[fra].SWR;
    GjennomgaaBlokkvis(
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
            return true;
        });
    return m;
}

void LavesteOgHoyeste(const TS1P& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                      std::size_t& hoy)
{
    const auto& p = fil.Punkter;
    TYtterst y(p[fra].SWR, fra);
    GjennomgaaBlokkvis(
        fil, fil.SWRBlokker, fra, til, [&](std::size_t k) { y.Ta(p[k].SWR, k); },
        [&](const TSWRBlokk& b) {
            y.Ta(b.MinSWR, b.MinIndeks, b.MaksSWR, b.MaksIndeks);
            return true;
        });
    lav = y.MinIndeks;
    hoy = y.MaksIndeks;
}

void LavesteOgHoyesteOhm(const TS1P& fil, bool reaktans, std::size_t fra, std::size_t til,
                         std::size_t& lav, std::size_t& hoy)
{
    const auto& p = fil.Punkter;
    const auto verdi = [&](std::size_t k) { return reaktans ? p[k].X : p[k].R; };
    TYtterst y(verdi(fra), fra);
    GjennomgaaBlokkvis(
        fil, fil.RXBlokker, fra, til, [&](std::size_t k) { y.Ta(verdi(k), k); },
        [&](const TRXBlokk& b) {
            if (reaktans)
                y.Ta(b.MinX, b.MinXIndeks, b.MaksX, b.MaksXIndeks);
            else
                y.Ta(b.MinR, b.MinRIndeks, b.MaksR, b.MaksRIndeks);
            return true;
        });
    lav = y.MinIndeks;
    hoy = y.MaksIndeks;
}

void RXGrenser(const TS1P& fil, std::size_t fra, std::size_t til, double& lo, double& hi)
{
    const auto& p = fil.Punkter;
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    GjennomgaaBlokkvis(
        fil, fil.RXBlokker, fra, til,
        [&](std::size_t k) {
            lo = std::min({lo, p[k].R, p[k].X});
            hi = std::max({hi, p[k].R, p[k].X});
        },
        [&](const TRXBlokk& b) {
            lo = std::min({lo, b.MinR, b.MinX});
            hi = std::max({hi, b.MaksR, b.MaksX});
            return true;
        });
}
