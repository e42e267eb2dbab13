// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own calibration of a one-port analyser. A short, an open and a load measured at the
// same frequencies give the three error terms of each frequency (directivity e00, source match
// e11, reflection tracking e10e01), and a sweep measured through the same port is corrected by
// them before any other step:
//     Γ = (Γm − e00) / (e10e01 + e11·(Γm − e00)).
// The standards are ideal, or as a kit describes them: the open and the short an offset line
// (one-way delay, loss, impedance) ending in a capacitance or an inductance that is a cubic in f,
// the load an impedance; or each known by a file of its own. Plain C++.
#pragma once

#include "data/kompleks.h"
#include "data/sveip.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A standard's known reflection from a file of its own, against that file's reference.
struct TKjentStandard {
    std::string Filnavn;
    double Referanse = 50.0;
    std::vector<double> FrekvMHz; // ascending, distinct
    std::vector<TKompleks> Gamma;
    friend bool operator==(const TKjentStandard&, const TKjentStandard&) = default;
};

// The open or the short as a kit's datasheet has it. The offset line is a lossy line of one-way
// delay ForsinkelseS whose resistance is TapOhmPerS · delay at 1 GHz, growing as √f, and whose
// lossless impedance is OffsetZ0; at its end a capacitance (the open) or an inductance (the short)
// of Polynom[0] + Polynom[1]·f + Polynom[2]·f² + Polynom[3]·f³, f in Hz, in farad or henry.
struct TStandardmodell {
    double ForsinkelseS = 0.0;
    double TapOhmPerS = 0.0;
    double OffsetZ0 = 50.0;
    std::array<double, 4> Polynom{};
    std::optional<TKjentStandard> Fil; // known by its own file instead of the model
    friend bool operator==(const TStandardmodell&, const TStandardmodell&) = default;
    bool Ideell() const;
};

struct TLastmodell {
    std::optional<TKompleks> Z; // ohm; none: the reference itself, an ideal load
    std::optional<TKjentStandard> Fil;
    friend bool operator==(const TLastmodell&, const TLastmodell&) = default;
};

// A kit: what the three standards are. Without any value set, three ideal standards.
struct TKalibreringssett {
    TStandardmodell Kort, Aapen;
    TLastmodell Last;
    friend bool operator==(const TKalibreringssett&, const TKalibreringssett&) = default;
    // Ideal against the reference: a short, an open and a load of the reference itself.
    bool Ideelt(double referanse) const;
};

// The standards' own reflections against the reference, at f MHz, as the kit describes them; a
// standard known by a file is its reflection there, interpolated (the caller keeps f inside).
TKompleks KortGamma(const TKalibreringssett& sett, double mhz, double referanse);
TKompleks AapenGamma(const TKalibreringssett& sett, double mhz, double referanse);
TKompleks LastGamma(const TKalibreringssett& sett, double mhz, double referanse);

// The three error terms at one frequency.
struct TFeilledd {
    TKompleks E00, E11, E10E01;
    friend bool operator==(const TFeilledd&, const TFeilledd&) = default;
};

// A calibration: the error terms at each frequency, against its reference, and what it was made
// from (for the file's comments and for telling the user).
struct TKalibrering {
    std::vector<double> FrekvMHz; // ascending, distinct
    std::vector<TFeilledd> Ledd;
    double Referanse = 50.0;
    TKalibreringssett Sett;
    // The kit as the calibration's file names it, when it was read from one.
    std::string Settekst;
    // The standards' files as they were measured, or empty when measured in the window.
    std::string Kortfil, Aapenfil, Lastfil;
    std::int64_t Tid = 0;   // when it was made, local wall time (see maaletid.h)
    std::string Filnavn;    // the file it was read from or saved in; empty before it is saved
    double ForsteMHz() const { return FrekvMHz.empty() ? 0.0 : FrekvMHz.front(); }
    double SisteMHz() const { return FrekvMHz.empty() ? 0.0 : FrekvMHz.back(); }
};

// Why the standards make no calibration: what, where (the standard, the frequency or point), and
// by how much.
struct TKalibreringsfeil {
    enum class TArt : std::uint8_t {
        Ingen,
        UtenFase,          // Standard has SWR alone
        UliktAntall,       // Standard has Verdi points, the short Ventet
        UlikeFrekvenser,   // Standard's point Indeks lies at MHz, the short's at Ventet
        UlikReferanse,     // Standard is against Verdi ohm, the short against Ventet
        ForLikeMaalt,      // Standard and Annen measure Verdi apart at MHz
        ForLikeDefinert,   // the kit's Standard and Annen lie Verdi apart at MHz
        DefinisjonUtenfor, // Standard's file (Verdi … Ventet MHz) does not cover MHz
        IngenTallverdi,    // the error terms are no numbers at MHz
        IkkeStigende,      // Standard's point Indeks at MHz is not above the one before
        IkkeEndelig,       // Standard's point Indeks at MHz has no finite reflection
        UgyldigSett,       // the kit has a value no standard has (Standard)
    };
    enum class TStandard : std::uint8_t { Kort, Aapen, Last };
    TArt Art = TArt::Ingen;
    TStandard Standard = TStandard::Kort;
    TStandard Annen = TStandard::Kort;
    std::size_t Indeks = 0;
    double MHz = 0.0;
    double Verdi = 0.0;
    double Ventet = 0.0;
};

// Measured standards closer than this (|ΔΓ|) at a frequency leave the correction dividing by next
// to nothing: a standard connected twice, or one not connected. A kit's standards must lie ten
// times further apart, since they are what the measured ones are held against.
inline constexpr double MinsteMaalteAvstand = 1e-3;
inline constexpr double MinsteDefinerteAvstand = 1e-2;

// Two frequencies closer than this share of either are the same frequency, as written in
// different units (Hz in one file, MHz in another).
inline constexpr double Frekvenstoleranse = 1e-9;

// The error terms from the standards as measured (each a sweep of the same frequencies against the
// same reference) and the kit; none, with the reason, when they make none.
std::optional<TKalibrering> LagKalibrering(const TSveip& kort, const TSveip& aapen, const TSveip& last,
                                           const TKalibreringssett& sett, TKalibreringsfeil& feil);
// The error terms of three known measurements at one frequency of standards of known reflection
// (the linear system behind LagKalibrering). False where they give no numbers.
bool Feilledd(const std::array<TKompleks, 3>& maalt, const std::array<TKompleks, 3>& kjent, TFeilledd& ledd);

// The error terms at f, linear between the calibration's frequencies, exact at them; false
// outside its range (never extrapolated).
bool FeilleddVed(const TKalibrering& kal, double mhz, TFeilledd& ledd);

// One reflection measured through the error terms, corrected.
TKompleks Korrigert(TKompleks maalt, const TFeilledd& ledd);
// The reverse, for tests and synthetic standards: what the analyser reads for an actual Γ.
TKompleks Maalt(TKompleks faktisk, const TFeilledd& ledd);

// How a calibration of a sweep went: refused where it is plainly wrong or gives no number; else
// how many points came out above 1 and the worst of them, and how many lay outside the
// calibration's range and were left as measured.
struct TKalibrert {
    bool Ok = true;
    bool UtenImpedans = false; // refused: the sweep gives SWR alone
    bool IngenOverlapp = false; // refused: no point within the calibration's range
    double FeilMHz = 0.0;      // refused: the worst point, or the first without a number
    double FeilGamma = 0.0;
    std::size_t OverGrensen = 0; // refused: points above AvvisGamma, of Kalibrerte
    std::size_t OverEn = 0;
    double MestMHz = 0.0, MestGamma = 0.0;
    std::size_t Kalibrerte = 0;
    std::size_t Utenfor = 0;
    double FraMHz = 0.0, TilMHz = 0.0; // the calibration's range
    double SveipFraMHz = 0.0, SveipTilMHz = 0.0; // the sweep's, when they do not overlap
    double Kalibreringsreferanse = 0.0; // the calibration's, when not the sweep's
};

// The sweep corrected by the calibration, against the sweep's own reference (a sweep of another
// reference is taken to be the same analyser's, its Γ converted to the calibration's and back);
// points outside the calibration's range as measured. Null where it is refused.
TKalibrert Kalibrer(const TSveip& maalt, const TKalibrering& kal, TSveipPtr& ut);
