// SPDX-License-Identifier: GPL-3.0-or-later
// A range of points walked block by block, with the block summaries of maalefil.h.
#pragma once

#include "data/maalefil.h"

#include <algorithm>
#include <vector>

// Summaries that do not match the points (a file built point by point, or none) are not used.
template <class B>
bool BlokkeneGjelder(const TMaalefil& fil, const std::vector<B>& blokker)
{
    constexpr std::size_t K = SWRBlokkstorrelse;
    return blokker.size() == (fil.Sveip().Antall() + K - 1) / K;
}

// Points fra … til − 1: each whole block of a matching summary goes to blokk(summary) first, which
// returns true when the summary answers for the block's points; every point not answered for goes
// to punkt(k). Blocks and points come in index order.
template <class B, class Punkt, class Blokk>
void GjennomgaaBlokkvis(const TMaalefil& fil, const std::vector<B>& blokker, std::size_t fra,
                        std::size_t til, Punkt&& punkt, Blokk&& blokk)
{
    constexpr std::size_t K = SWRBlokkstorrelse;
    const bool gjelder = BlokkeneGjelder(fil, blokker);
    const std::size_t forsteHele = gjelder ? std::min(til, (fra + K - 1) / K * K) : til;
    const std::size_t sisteHele = gjelder ? std::max(forsteHele, til / K * K) : til;
    for (std::size_t k = fra; k < forsteHele; ++k)
        punkt(k);
    for (std::size_t b = forsteHele / K; b < sisteHele / K; ++b)
        if (!blokk(blokker[b]))
            for (std::size_t k = b * K; k < (b + 1) * K; ++k)
                punkt(k);
    for (std::size_t k = sisteHele; k < til; ++k)
        punkt(k);
}
