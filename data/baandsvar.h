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

// The antenna's Q at a band's dip from its SWR bandwidth: Q ≈ (f0 / BW)·(s − 1)/√s for the width
// BW at SWR s, as holds for an antenna matched at its resonance; taken at s = φ² = 2.618, where
// (s − 1)/√s is 1 and Q is f0 / BW. An edge the measurement ends before makes the width a lower
// bound and Q an upper one. A dip that is no match is no such antenna: its width reads Q too high
// or too low by the ratio of its resistance to the reference (a series resonance at SWR 1.2 by
// some 10 %, at SWR 2 by half), so there is a Q only for a dip at SWR 1.5 or below.
inline constexpr double QSWR = 2.6180339887498949; // (3 + √5) / 2
inline constexpr double QDippgrense = 1.5;
struct TQ {
    bool Finnes = false;
    double Q = 0.0;
    bool Ovre = false; // an upper bound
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

