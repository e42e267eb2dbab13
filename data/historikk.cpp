// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/historikk.h"

#include <algorithm>
#include <numeric>

std::vector<std::size_t> Tidsrekkefolge(const std::vector<TMaaletid>& tider)
{
    std::vector<std::size_t> orden(tider.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    std::stable_sort(orden.begin(), orden.end(),
                     [&](std::size_t a, std::size_t b) { return tider[a].Tid < tider[b].Tid; });
    return orden;
}

std::vector<THistoriepunkt> Historikk(const std::vector<const TMaalefil*>& filer, const TBaandplan& plan,
                                       int baand)
{
    std::vector<TMaaletid> tider;
    tider.reserve(filer.size());
    for (const TMaalefil* f : filer)
        tider.push_back(Maaletid(*f));
    std::vector<THistoriepunkt> punkter;
    punkter.reserve(filer.size());
    for (const std::size_t i : Tidsrekkefolge(tider)) {
        const TMaalefil& f = *filer[i];
        punkter.push_back({&f, i, tider[i], DippIBaand(f, plan, baand),
                           BaandSWR(f, plan, baand), Baandbredde(f, plan, baand, 2.0),
                           Resonans(f, plan, baand)});
    }
    return punkter;
}
