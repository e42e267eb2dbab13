// SPDX-License-Identifier: GPL-3.0-or-later
// A band's numbers over the measurements' times: how an antenna changed from one measurement to
// the next. Plain C++.
#pragma once

#include "data/maaletid.h"

#include <vector>

struct THistoriepunkt {
    const TMaalefil* Fil = nullptr;
    std::size_t Plass = 0; // in the list it was made from
    TMaaletid Tid;
    TDipp Dipp;
    TBaandSWR SWR;
    TBaandbredde Bredde2; // at SWR 2
    TResonans Resonans;
};

// One point per file in time order; files of equal times keep their order.
std::vector<THistoriepunkt> Historikk(const std::vector<const TMaalefil*>& filer, const TBaandplan& plan,
                                       int baand);
// The files' places in time order, equal times in their order.
std::vector<std::size_t> Tidsrekkefolge(const std::vector<TMaaletid>& tider);
