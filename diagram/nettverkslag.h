// SPDX-License-Identifier: GPL-3.0-or-later
// The L-networks over the Smith chart: from the load through each part to the target, along arcs
// of constant resistance (a part in series) or conductance (a part across the line), every
// solution thin and the one chosen bold, with its parts and standard values listed beside it.
#pragma once

#include "data/lnettverk.h"

#include <QPolygonF>

#include <string>
#include <vector>

struct TSmithflate;
class TLag;
namespace maling {
struct Maler;
}

// What the chart shows of a matching: the file, its networks and the one chosen.
struct TNettverksbilde {
    const TMaalefil* Fil = nullptr;
    std::string Navn;
    TTilpasning Svar;
    std::size_t Valgt = 0;
};

// A network's way on the chart against z0, one line per part from the load: for a part in series
// R stays and X moves, for one across the line G stays and B moves; points a pixel or two apart.
std::vector<QPolygonF> Nettverksbane(const TLNettverk& n, TKompleks last, double frekvMHz, const TSmithflate& s,
                                     double z0);

// A box of lines at the plot's lower left beside the chart, its lowest line's foot at bunn, the
// first line bold; returns its top. None for no lines; only measured without tegn.
int TekstboksNede(maling::Maler& m, const TSmithflate& s, const std::vector<std::string>& linjer, int bunn,
                  bool tegn = true);
// Where the networks' box begins (what goes above it ends there), or the plot's foot without one.
int Nettverkslistetopp(maling::Maler& m);

// The overlay, over the Smith chart only.
const TLag& Nettverkslaget();
