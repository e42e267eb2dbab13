// SPDX-License-Identifier: GPL-3.0-or-later
// Matching a load to a resistance with an L-network of two lossless parts: one across the line and
// one in series with it, in either order, each an inductor or a capacitor. For an impedance at one
// frequency every network that matches it exactly, the nearest standard values (E12, E24) for its
// parts, and what those give at that frequency and across a band. Plain C++.
#pragma once

#include "data/kompleks.h"
#include "data/maalefil.h"

#include <cstdint>
#include <optional>
#include <vector>

// Which part sits at the load: across it (shunt) and then the series part towards the source, or
// in series with it and then the shunt part across the source's side.
enum class TOppsett : std::uint8_t { ShuntSerie, SerieShunt };

enum class TDelart : std::uint8_t { Ingen, Spole, Kondensator };

// One part: an inductor in nH or a capacitor in pF; none where the network needs only the other.
struct TDel {
    TDelart Art = TDelart::Ingen;
    double Verdi = 0.0; // nH or pF
    friend bool operator==(const TDel&, const TDel&) = default;
};

// The reactance of a part in series, ohm, at f MHz (0 for none).
double Reaktans(const TDel& d, double frekvMHz);
// The susceptance of a part across the line, siemens, at f MHz (0 for none).
double Susceptans(const TDel& d, double frekvMHz);
// The part in series that has reactance x at f; the part across the line that has susceptance b.
TDel SeriedelFor(double x, double frekvMHz);
TDel ShuntdelFor(double b, double frekvMHz);

struct TLNettverk {
    TOppsett Oppsett = TOppsett::ShuntSerie;
    TDel VedLasten; // the first part seen from the load: across it in ShuntSerie, in series in SerieShunt
    TDel VedKilden; // the other
    friend bool operator==(const TLNettverk&, const TLNettverk&) = default;
    const TDel& Shunt() const { return Oppsett == TOppsett::ShuntSerie ? VedLasten : VedKilden; }
    const TDel& Serie() const { return Oppsett == TOppsett::ShuntSerie ? VedKilden : VedLasten; }
};

// What the source sees through the network with the load at f.
TKompleks Inngangsimpedans(const TLNettverk& n, TKompleks last, double frekvMHz);

// Every L-network that matches the load to maalOhm at f: two where the load lies inside one of
// the circles R = maalOhm or G = 1/maalOhm, four outside both, fewer where two of them are one
// network (a load already on one of the circles needs one part there); none for a load that
// gives no power (R ≤ 0) or no number, or a target that is no resistance. Those with the shunt
// part at the load first, each pair the one with the larger shunt susceptance first.
std::vector<TLNettverk> LNettverk(TKompleks last, double maalOhm, double frekvMHz);

// The standard series of values per decade.
enum class TESerie : std::uint8_t { E12, E24 };
// The value of the series nearest v by ratio (a value of 0 or below, or no number, is left as
// it is); exact decimals such as 4.7 or 820 as the doubles nearest them.
double Standardverdi(double v, TESerie serie);
TLNettverk MedStandardverdier(const TLNettverk& n, TESerie serie);

// The SWR of an impedance against a resistance (the network's input against its target).
double SWRMot(TKompleks z, double r0);

// Why a file's point gives no network.
enum class TNetthinder : std::uint8_t {
    Ingen,
    UtenImpedans,      // SWR alone: no phase
    UtenforMaalingen,  // the frequency is outside the file's points
    IkkePassiv,        // R ≤ 0 or total reflection there: no lossless network matches it
    UgyldigMaal,       // the target is no resistance above zero
    IngenDipp,         // asked for at the dip of a band that has none (Baand)
};

// One network with the SWR it gives: with its exact values at the frequency (1 within rounding)
// and with the nearest E12 and E24 values; across the band, the worst over the band's edges and
// the file's points between them, with each value set (none without a band the file covers).
struct TLosning {
    TLNettverk Eksakt, E12, E24;
    double SWRE12 = 1.0, SWRE24 = 1.0;
    std::optional<double> BaandSWR, BaandSWRE12, BaandSWRE24;
};

struct TTilpasning {
    TNetthinder Hinder = TNetthinder::Ingen;
    double FrekvMHz = 0.0;
    double MaalOhm = 50.0;
    TKompleks Last;   // the file's impedance at the frequency, interpolated between its points
    int Baand = -1;   // the band of the plan the SWR across the band is for; −1 for none
    std::vector<TLosning> Losninger;
};

// The networks for a file at f against maalOhm, and their SWR across band baand of the plan (a
// band the plan does not have: the first band that holds f, if any).
TTilpasning Tilpass(const TMaalefil& fil, const TBaandplan& plan, double frekvMHz, double maalOhm,
                    int baand = -1);
// The worst SWR of the network against maalOhm over f in fra … til: at the edges and at the
// file's points between them; none where the file covers no part of it.
std::optional<double> VerstePaaBaandet(const TMaalefil& fil, const TLNettverk& n, double maalOhm, double fra,
                                       double til);
