// SPDX-License-Identifier: GPL-3.0-or-later
// How much to cut or add to put a dip where it is wanted. A wire's resonance goes inversely with
// its length, so the ratio of the dip to the target is the ratio of the new length to the old:
// good for a few percent. Two measurements at known lengths also give the end effect n of
// f = c / (L + n), which carries further. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <optional>
#include <string_view>

// The cut is done in two steps: this share of it first, then measured again, since a wire cut too
// short is hard to mend. An addition is made whole.
inline constexpr double ForsteStegAvKlipp = 0.8;
// Beyond this change of length (f_dip / f_target − 1, as the advice shows it) the ratio rule no
// longer holds well.
inline constexpr double Forholdsgrense = 0.05;
// A plain wire's end effect n is positive, a few percent of it; one more negative than this share
// of the shorter wire comes of a length typed wrong, not of the antenna.
inline constexpr double NegativEndeeffektgrense = 0.05;

// A wire antenna is between a centimetre and ten kilometres long; a length beyond that, typed or
// in a name, is a slip (a unit, a typo), and the advice would only print nonsense from it.
inline constexpr double KortesteLengdeM = 0.01;
inline constexpr double LengsteLengdeM = 10'000.0;
inline bool RimeligLengde(double m) { return m >= KortesteLengdeM && m <= LengsteLengdeM; }
// Targets from 1 kHz to 1 THz: every frequency an antenna analyser measures, and no ratio
// to a dip that a double cannot hold.
inline constexpr double LavesteMaalMHz = 0.001;
inline constexpr double HoyesteMaalMHz = 1e6;
inline bool RimeligMaal(double mhz) { return mhz >= LavesteMaalMHz && mhz <= HoyesteMaalMHz; }

enum class TKlipphindring { Ingen, IngenDipp, UgyldigMaal };

// What the target itself says: inside the band, outside it, or a thousand times a frequency in it
// (7100 typed for 7100 kHz).
enum class TMaalSier { IBaandet, UtenforBaandet, TroligKHz };
TMaalSier Maalsjekk(const TBaand& b, double maalMHz);

// What the reactance at the target says of the length: a series resonance has X > 0 above it, so
// a positive X at the target means the dip lies below it and the wire is too long; a parallel
// resonance (X falling through zero) turns that round.
enum class TXSier { Ingenting, ForLang, ForKort, Resonans };

struct TKlipprad {
    TKlipphindring Hindring = TKlipphindring::Ingen;
    double DippMHz = 0.0;
    double MaalMHz = 0.0;
    double Endring = 0.0; // relative change of length, f_dip / f_target − 1; negative: shorten
    bool ForLangtUnna = false; // |Endring| beyond Forholdsgrense
    // With a known length:
    std::optional<double> LengdeM;
    double NyLengdeM = 0.0;
    double EndringCm = 0.0;    // negative for a cut
    double ForsteStegCm = 0.0; // likewise
    // Where the file measures the target:
    std::optional<double> XVedMaal;
    TXSier XSier = TXSier::Ingenting;

    // A target outside the band, or one most likely typed in kHz, is doubted: the numbers above
    // are what it gives, but no cut is advised from them.
    TMaalSier Maal = TMaalSier::IBaandet;

    bool Finnes() const { return Hindring == TKlipphindring::Ingen; }
    // A dip, and a target to cut for.
    bool GirKlipp() const { return Finnes() && Maal == TMaalSier::IBaandet; }
    // The reactance's verdict goes against the dip's.
    bool XMotsier() const
    {
        return Finnes() && ((XSier == TXSier::ForLang && Endring > 0.0) ||
                            (XSier == TXSier::ForKort && Endring < 0.0));
    }
};

// The advice for file's dip in band i (the table's dip) and a target in MHz.
TKlipprad Klipprad(const TMaalefil& fil, const TBaandplan& plan, int baand, double maalMHz,
                   std::optional<double> lengdeM);

enum class TTilpasningshindring { Ingen, ManglerDipp, ManglerLengde, LikeDipper, LikeLengder, Urimelig };

// f = c / (L + n) through two dips at two lengths, and the length for the target.
struct TToMaalinger {
    TTilpasningshindring Hindring = TTilpasningshindring::Ingen;
    double N = 0.0;     // end effect, metres
    double C = 0.0;     // MHz · m
    double LengdeMaalM = 0.0;
    // n below −NegativEndeeffektgrense of the shorter length: its share of it, else 0.
    double NegativAndel = 0.0;
    // With ManglerDipp: which of the two has no dip in the band.
    bool UtenDippA = false;
    bool UtenDippB = false;
    bool Finnes() const { return Hindring == TTilpasningshindring::Ingen; }
};
TToMaalinger ToMaalinger(double fA, double lA, double fB, double lB, double maalMHz);
// The same from two files' dips in band i and their lengths.
TToMaalinger ToMaalinger(const TMaalefil& a, std::optional<double> lA, const TMaalefil& b,
                         std::optional<double> lB, const TBaandplan& plan, int baand,
                         double maalMHz);

// A length in metres that a file's name gives: a number with decimals ("21.60", "21,6"), then
// "m", with or without a blank, not followed by a letter or a digit, and a rimelig length. A whole
// number ("20m") names a band, not a length. Nothing when there is none, or two different ones.
std::optional<double> LengdeFraNavn(std::string_view navn);
// The file's length: the one the user gave, else the one in its name.
std::optional<double> Lengde(const TMaalefil& fil);
