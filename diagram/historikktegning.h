// SPDX-License-Identifier: GPL-3.0-or-later
// The history view: for the selected band, each shown file's dip over its time, joined in time
// order, with the band's edges shaded; the SWR in the dip on the right axis.
#pragma once

#include "data/historikk.h"
#include "diagram/utforming.h"

// Its layout: the shown files' points of the selected band in time order, a time axis across and
// the band's dip-search window up the left side (SWR on the right, as the SWR view's).
struct THistorikkflate : TFlate {
    bool Baand = false; // a band is selected; without one there is nothing to show
    double FraTid = 0.0, TilTid = 1.0; // wall time
    double FraMHz = 0.0, TilMHz = 1.0;
    std::vector<TMerke> Tidsmerker, MHzMerker;
    std::vector<THistoriepunkt> Punkter;
    TSWRAkse SWR;
    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<THistorikkflate>(*this); }
    void GlemFiler() override { Punkter.clear(); }
};

// The history view's maps: a time to a column, a frequency to a row.
int TidTilX(const TUtforming& u, double tid);
int HistorikkMHzTilY(const TUtforming& u, double mhz);
// The point of the history nearest column x; −1 with none.
int NaermesteHistoriepunkt(const TUtforming& u, int x);
