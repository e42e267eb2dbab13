// SPDX-License-Identifier: GPL-3.0-or-later
// The feedline between the analyser and the antenna, and the measurement referred through it to
// the antenna's feedpoint: from a model of the line, or from the same cable measured with its far
// end open or shorted. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr double Lyshastighet = 299792458.0; // m/s

// Matched loss of a line at one frequency.
struct TTappunkt {
    double MHz = 0.0;
    double DBPer100m = 0.0;
    friend bool operator==(const TTappunkt&, const TTappunkt&) = default;
};

// Matched loss in dB per 100 m at f MHz as k0 + k1·√f + k2·f: the conductors' skin effect grows
// with √f, the dielectric's loss with f, and k0 is the loss that stays at low frequencies where
// a centre of copper-clad steel carries current in its steel (most coax has none).
struct TTapledd {
    double K0 = 0.0;
    double K1 = 0.0;
    double K2 = 0.0;
    friend bool operator==(const TTapledd&, const TTapledd&) = default;

    double DBPer100m(double mhz) const;
    // The line a·√f + b·f through two losses at different frequencies.
    static TTapledd Gjennom(TTappunkt a, TTappunkt b);
};

// A line of real characteristic impedance Z0, its physical length, velocity factor and matched
// loss: a listed cable's by its terms (Ledd); typed by the user, given at one frequency it is taken
// as the conductors' (∝ √f), given at two as a·√f + b·f through both (conductors and dielectric).
struct TKabelmodell {
    std::string Type; // a listed cable's name; empty for values the user typed
    double Z0 = 50.0;
    double LengdeM = 0.0;
    double VF = 0.66;
    std::vector<TTappunkt> Tap;   // one or two, at different frequencies, as typed
    std::optional<TTapledd> Ledd; // a listed cable's loss; Tap is then empty
    friend bool operator==(const TKabelmodell&, const TKabelmodell&) = default;

    // dB per 100 m at f MHz (0 without loss points).
    double TapDB100m(double mhz) const;
};

// Why a model cannot be used, or empty when it can.
std::string Modellfeil(const TKabelmodell& k);

// A cable of the list, and where its figures are from (shown beside it).
struct TKabeltype {
    std::string Navn;
    double Z0 = 50.0;
    double VF = 0.66;
    TTapledd Tap;
    std::string Kilde;
    friend bool operator==(const TKabeltype&, const TKabeltype&) = default;
};
using TKabelliste = std::vector<TKabeltype>;

// The cables Kurvelo has always listed by these names, which settings and command lines keep.
const TKabelliste& Kabeltyper();
// A cable's name as it is compared: letters and digits only, small ("rg213" for "RG-213", "lmr400"
// for "LMR®-400"); letters beyond ASCII (Cyrillic, Latin-1) are kept, small where they have a case.
std::string Kabelnokkel(std::string_view navn);
// By its name in the list: the very name first, then the same letters and digits ignoring case,
// blanks and hyphens ("rg213", "RG 213"), the first such in the list's order; "450" is the window
// line. Null for none.
const TKabeltype* FinnKabeltype(std::string_view navn, const TKabelliste& liste);
// The same among Kabeltyper().
const TKabeltype* FinnKabeltype(std::string_view navn);
// The model of a listed cable of the given length.
TKabelmodell Modell(const TKabeltype& type, double lengdeM);

// The same cable measured with its far end open (or shorted): its reflection at each frequency
// against the cable file's reference. A measurement of another reference is corrected with the
// cable's reflection converted to its own: the cable is taken to be of the measurement's impedance.
struct TMaaltKabel {
    std::string Filnavn;
    bool Kortsluttet = false;
    double Referanse = 50.0; // what Gamma is measured against

    std::vector<double> FrekvMHz; // ascending
    std::vector<TKompleks> Gamma;
    friend bool operator==(const TMaaltKabel&, const TMaaltKabel&) = default;
};
TMaaltKabel MaaltKabel(const TMaalefil& kabelfil, bool kortsluttet);
// Where a measured cable shows it is none: the point that reflects most above what noise allows a
// passive cable (ForMye), else the first that reflects next to nothing (a load, not an open or
// short end); none for a cable that can be one.
struct TKabelavvik {
    bool ForMye = false;
    double MHz = 0.0;
    double Gamma = 0.0;
};
std::optional<TKabelavvik> Kabelavvik(const TMaaltKabel& k);

// What the file's correction is: a model, or a measured cable.
struct TMatekabel {
    enum class TArt { Modell, Maalt };
    TArt Art = TArt::Modell;
    TKabelmodell Modell;
    TMaaltKabel Maalt;
    friend bool operator==(const TMatekabel&, const TMatekabel&) = default;
};

// A feedline as the user names it: a model, or the file of the cable measured open or shorted
// (made into a correction, with the reasons in words, by LagMatekabel in tekst/matekabel.h).
struct TKabelvalg {
    std::optional<TKabelmodell> Modell;
    std::string Fil;
    bool Kortsluttet = false;
};

// The sweep at the far end of the cable, in ohm: frequency kept, R and X of the load, and its SWR
// against the measurement's reference; a point outside a measured cable's range as it was
// measured. Null where the correction is refused.
TKorrigert Korriger(const TSveip& maalt, const TMatekabel& kabel, TSveipPtr& ut);

// What a measured open (or shorted) cable says of itself: its electrical length from the slope of
// the phase, and its matched loss at a frequency (dB, the whole cable).
struct TKabelegenskaper {
    bool Gyldig = false;
    double ElektriskLengdeM = 0.0; // the physical length over the velocity factor
    // VF for a cable of this physical length.
    double VF(double lengdeM) const { return ElektriskLengdeM > 0.0 ? lengdeM / ElektriskLengdeM : 0.0; }
};
TKabelegenskaper Kabelegenskaper(const TMaaltKabel& k);
// The cable's matched loss in dB at f MHz (half its return loss), or none outside its range.
std::optional<double> KabeltapDB(const TMaaltKabel& k, double mhz);
