// SPDX-License-Identifier: GPL-3.0-or-later
// What the analysis of one band of one measurement answers: its dip, its SWR, its widths and its
// resonance. Plain values.
#pragma once

struct TDipp {
    bool Funnet = false;
    double FrekvMHz = 0.0;
    double SWR = 0.0;
    bool IBaandet = false;
};

struct TBaandSWR {
    bool Gyldig = false;
    double MidtMHz = 0.0;
    double SWRMidt = 0.0;
    double SWRMin = 1e30;
    double SWRMaks = 0.0;
};

// How wide the dip of band i is usable: the stretch around its sampled minimum where the SWR
// stays at or below the limit, each edge interpolated between the last point at or below and
// the first above it. An edge the measurement ends before is open, at the first or last point.
struct TBaandbredde {
    bool Finnes = false; // the band has a dip, and its sampled minimum is at or below the limit
    double FraMHz = 0.0;
    double TilMHz = 0.0;
    bool AapenNede = false;
    bool AapenOppe = false;
    double KHz() const { return (TilMHz - FraMHz) * 1000.0; }
    bool Aapen() const { return AapenNede || AapenOppe; }
};

// Where the reactance crosses zero in the band's dip-search window, the crossing nearest the
// refined dip (the band centre without a dip), the lower one of two as near; with R there and
// whether X rises through zero (series resonance) or falls (parallel).
struct TResonans {
    bool Funnet = false;
    double FrekvMHz = 0.0;
    double R = 0.0;
    bool Serie = false;
};

// What the analysis of one band gives.
struct TBaandsvar {
    TDipp Dipp;
    TBaandSWR SWR;
    TBaandbredde Bredde2, Bredde15; // at SWR 2 and 1.5
    TResonans Resonans;
};

