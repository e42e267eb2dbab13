// Range questions about SWR answered block by block. Blocks are visited in index order and a
// later candidate wins only when strictly better, so "first" means the same as in a plain walk.
#include "data/s1pdata.h"

#include <algorithm>

namespace {

constexpr std::size_t K = SWRBlokkstorrelse;

bool BlokkeneGjelder(const TS1P& fil)
{
    return fil.SWRBlokker.size() == (fil.Punkter.size() + K - 1) / K;
}

template <class Punkt, class Blokk>
void Gjennomgaa(const TS1P& fil, std::size_t fra, std::size_t til, Punkt&& punkt, Blokk&& blokk)
{
    if (!BlokkeneGjelder(fil)) {
        for (std::size_t k = fra; k < til; ++k)
            punkt(k);
        return;
    }
    const std::size_t forsteHele = std::min(til, (fra + K - 1) / K * K);
    const std::size_t sisteHele = std::max(forsteHele, til / K * K);
    for (std::size_t k = fra; k < forsteHele; ++k)
        punkt(k);
    for (std::size_t b = forsteHele / K; b < sisteHele / K; ++b)
        blokk(fil.SWRBlokker[b]);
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
        fil, fra, til,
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
        fil, fra, til, [&](std::size_t k) { vurder(p[k].SWR, k, p[k].SWR, k); },
        [&](const TSWRBlokk& b) { vurder(b.MinSWR, b.MinIndeks, b.MaksSWR, b.MaksIndeks); });
}
