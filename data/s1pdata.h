// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement unit: one loaded one-port Touchstone file, the band plan and the band analysis.
// Plain C++; nothing here knows about the window.
#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/baandplan.h"
#include "data/korreksjon.h"

// --- complex numbers and SWR -------------------------------------------------------------------

struct TKompleks {
    double Re = 0.0;
    double Im = 0.0;
    friend bool operator==(const TKompleks&, const TKompleks&) = default;
};

// Stands for total reflection wherever an SWR is stored.
inline constexpr double TotalRefleksjon = 1e9;

// The small operations below run thousands of times per dip refinement; they are inline so the
// compiler can keep what does not change between calls out of the loop.

inline TKompleks Kompleks(double re, double im) { return {re, im}; }

// 1/z; a zero (|z|² below 1e-300) gives (1e300, 0) instead of dividing by zero.
inline TKompleks Invers(TKompleks z)
{
    const double q = z.Re * z.Re + z.Im * z.Im;
    if (q < 1e-300)
        return {1e300, 0.0};
    return {z.Re / q, -z.Im / q};
}

inline double Absverdi(TKompleks z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

// Value at x of the quadratic through (x0, y0), (x1, y1), (x2, y2); the x values must be distinct.
inline TKompleks Interpoler3(TKompleks y0, TKompleks y1, TKompleks y2, double x0, double x1,
                             double x2, double x)
{
    const double l0 = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
    const double l1 = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
    const double l2 = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
    return {l0 * y0.Re + l1 * y1.Re + l2 * y2.Re, l0 * y0.Im + l1 * y1.Im + l2 * y2.Im};
}

// SWR of a reflection magnitude; 1e9 (total reflection) from 0.999999999999 up, not from 1:
// an SWR that close to total reflection would only be rounding noise.
inline double SWRFraGamma(double g)
{
    if (g >= 0.999999999999)
        return TotalRefleksjon;
    return (1.0 + g) / (1.0 - g);
}

// SWR of r + jx against the reference r0, clamped like SWRFraGamma.
inline double SWRFraImpedans(double r, double x, double r0)
{
    const double n = (r - r0) * (r - r0) + x * x;
    const double m = (r + r0) * (r + r0) + x * x;
    if (!(m > 0.0))
        return TotalRefleksjon;
    return SWRFraGamma(std::sqrt(n / m));
}

// Γ = (Z − Z0) / (Z + Z0) for Z = r + jx; (1, 0), an open circuit, where Z + Z0 is zero or
// beyond any number. Γ does not change when Z and Z0 are scaled alike: impedances whose squares
// leave the doubles (a file referred to 1e300 Ω) are scaled to ones near 1 first.
inline TKompleks Refleksjon(double r, double x, double z0)
{
    // (r − z0 + jx) / (r + z0 + jx)
    const auto brok = [](double r, double x, double z0, bool& ok) -> TKompleks {
        const double a = r - z0;
        const double c = r + z0;
        const double n = c * c + x * x;
        ok = n > 0.0 && n != std::numeric_limits<double>::infinity();
        return ok ? TKompleks{(a * c + x * x) / n, (x * c - a * x) / n} : TKompleks{1.0, 0.0};
    };
    bool ok = false;
    const TKompleks g = brok(r, x, z0, ok);
    if (ok)
        return g;
    const double s = std::max({std::abs(r), std::abs(x), std::abs(z0)});
    if (!(s > 0.0) || s == std::numeric_limits<double>::infinity())
        return g;
    return brok(r / s, x / s, z0 / s, ok);
}

// --- one measurement file ----------------------------------------------------------------------

struct TPunkt {
    double FrekvMHz = 0.0;
    double R = 0.0;  // ohm
    double X = 0.0;  // ohm
    double SWR = 1.0;
    friend bool operator==(const TPunkt&, const TPunkt&) = default;
};

// What the reader found, for telling the user how a file was understood.
struct TLeseinfo {
    std::string Enhet = "GHz";  // frequency unit in force after the last line
    std::string Format = "MA";  // data format in force after the last line
    double Referanse = 50.0;    // reference resistance in force after the last line
    std::int64_t Forkastet = 0; // non-empty, non-comment lines that gave no point
    // What the points were taken from when the file is no one-port Touchstone file ("S11 fra
    // 2-port-fil", "R/X-tabell"); empty for one.
    std::string Kilde;
    // SWR alone was given: the points' R and X are a stand-in (a resistance of that SWR), not
    // the antenna's impedance.
    bool UtenImpedans = false;
    // The lines above a table's header passed over as its title (numbers from 1).
    std::vector<std::int64_t> Tittellinjer;
};


// Lowest and highest SWR of each block of neighbouring points, so that questions about a range of
// points visit its whole blocks once each instead of every point.
struct TSWRBlokk {
    double MinSWR;
    double MaksSWR;
    std::size_t MinIndeks;  // first point of the block with MinSWR
    std::size_t MaksIndeks; // first point of the block with MaksSWR
};
inline constexpr std::size_t SWRBlokkstorrelse = 64;

// The same for resistance and reactance, over the same blocks, for the impedance view, and the
// box that holds the block's reflections against the file's reference, for the Smith chart.
struct TRXBlokk {
    double MinR, MaksR, MinX, MaksX;
    std::size_t MinRIndeks, MaksRIndeks, MinXIndeks, MaksXIndeks; // first point with the value
    double MinGRe, MaksGRe, MinGIm, MaksGIm; // of Refleksjon(R, X, Referanse)
};

// The box of a quarter block's reflections against the file's reference: a smooth sweep of a
// million points moves a pixel on the Smith chart every few hundred points, and a finer box lets
// the chart pass over most of the points of a block it has to enter.
struct TGammaboks {
    double MinRe, MaksRe, MinIm, MaksIm;
};
inline constexpr std::size_t Gammaboksstorrelse = SWRBlokkstorrelse / 4;

// A file as it lay on disk: enough to tell that it has been written or replaced since.
struct TFilstempel {
    bool Finnes = false;
    // Modification time, seconds since the epoch and nanoseconds within the second: apart, since
    // a file system may hold times that nanoseconds since the epoch cannot (past 2262 in 64 bits).
    std::int64_t EndretS = 0;
    std::int64_t EndretNs = 0;
    // Status change time: a copy that keeps the modification time (cp -p) or a file made
    // readable again changes only this.
    std::int64_t StatusS = 0;
    std::int64_t StatusNs = 0;
    std::int64_t Storrelse = 0;
    std::uint64_t Enhet = 0;
    std::uint64_t Inode = 0;
    friend bool operator==(const TFilstempel&, const TFilstempel&) = default;
};
// The stamp of the file a path names now (following links); Finnes false when there is none.
TFilstempel Filstempel(const std::string& sti);

// Lets a read on another thread be stopped and followed: Avbryt is looked at between blocks of the
// file, and Lest counts the bytes read so far (a file is read twice, so up to twice its size).
struct TLesestyring {
    std::atomic<bool> Avbryt{false};
    std::atomic<std::int64_t> Lest{0};
    // The byte a read in two halves began its second half at; 0 when it was not split. Set on the
    // reading thread before the halves are read, for whoever looks after the read.
    std::uint64_t Delingspunkt = 0;
};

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

// Every band's analysis as found in one array of points: the table, every painting and every band
// click ask for it again and again, and a dip costs a refinement. It answers only for the very
// points it was found in (a copy of the file, whose points are the same, answers for its own),
// and only in the plan it was found for.
struct TBaandminne {
    TPlan Plan;
    std::vector<TBaandsvar> Baand;
    bool Fullt = false; // more than the dips: they come first, the rest is found from them
    const TPunkt* Data = nullptr;
    std::size_t Antall = 0;
    TPunkt Forste, Siste;
};

// What one read of a file found: the points, the reference they were measured against, how the
// reader understood the file, a date in its comments and the file as the read opened it. A new
// read replaces it whole.
struct TMaaling {
    std::string Filnavn;
    double Referanse = 50.0;
    std::vector<TPunkt> Punkter; // ascending in FrekvMHz; equal frequencies keep file order
    TLeseinfo Leseinfo;
    TFilstempel Stempel; // the file as it was opened by the read
    // A date in a "!" comment before the data, as local wall time (see maaletid.h).
    std::optional<std::int64_t> Kommentartid;
};

// What is derived from one measurement's points, made once for them (see Analyser): the block
// summaries every range question walks, and every band's analysis.
struct TAnalyse {
    TPlan Plan = HFPlan(); // the bands Baandene is found for
    std::vector<TSWRBlokk> SWRBlokker;
    std::vector<TRXBlokk> RXBlokker;
    std::vector<TGammaboks> Gammabokser; // for every Gammaboksstorrelse points
    TBaandminne Baandene;
};

struct TMatekabel;

// What the user chose for a file; a new read of it keeps them.
struct TFilvalg {
    std::int32_t Fargeindeks = 0;
    bool Vis = true;
    // The antenna's length in metres as the user gave it, for trim advice; without it, the one in
    // the file's name counts (see Lengde).
    std::optional<double> Lengde;
    // The feedline the file was measured through, to be seen through to the antenna; none: the
    // measurement as it is (see TS1P::SettMatekabel).
    std::shared_ptr<const TMatekabel> Matekabel;
    // The feedline as the user chose it, in the settings' form, whether it is in force or not;
    // empty for none. Kept when it cannot be used (its file gone, a correction that no longer
    // fits), with the reason in Kabelgrunn, so it is used again once it can be.
    std::string Kabelvalg;
    std::string Kabelgrunn;
};

// One loaded file: its measurement, the analysis made from it, and the user's choices for it.
class TS1P : public TMaaling {
public:
    TAnalyse Analyse;
    TFilvalg Valg;
    // The file changed or went, and could not be read again: the points are from the read before.
    bool Foreldet = false;
    // How the feedline correction in force went (points above 1, outside a measured cable).
    TKorrigert Korreksjon;

    TS1P() = default;
    TS1P(const TS1P& a);
    TS1P& operator=(const TS1P& a);
    TS1P(TS1P&&) noexcept = default;
    TS1P& operator=(TS1P&&) noexcept = default;

    // Takes the measurement and analysis of a new read of the file, keeping the user's choices;
    // its points are no longer from an older read. The feedline correction is made anew; where it
    // no longer fits the new points (not Ok) it is dropped, and the points are the measurement's own.
    TKorrigert TaMaalingFra(TS1P&& ny);

    // The points seen through a feedline: Punkter becomes the sweep at the antenna, made from the
    // measurement's own points (kept aside), and is analysed anew; none gives them back. Nothing is
    // read again. A correction that is plainly wrong (see TKorrigert) is refused, and nothing
    // changes; one that is not is kept in Korreksjon.
    TKorrigert SettMatekabel(std::shared_ptr<const TMatekabel> kabel);
    // The measurement's own points: Punkter, unless a feedline correction stands there.
    const std::vector<TPunkt>& MaaltePunkter() const { return Valg.Matekabel ? maalte_ : Punkter; }

    // Reads the file and analyses it; on failure the message names the reason and the object is
    // of no further use.
    bool LesS1P(const std::string& filnavn, std::string& melding,
                TLesestyring* styring = nullptr);
    // The lines of a file already read; a message about a data line names it by its number in
    // linjenr (the line's place among them, from 1, without).
    bool LesLinjer(const std::vector<std::string>& linjer, std::string& melding,
                   const std::vector<std::size_t>* linjenr = nullptr);
    // Points made from another shape (a table), with the lines before them (comments and the
    // option line) read as a file's: a date in the comments counts, fewer than three points fail.
    bool LesPunkter(const std::vector<std::string>& foer, const std::vector<TPunkt>& punkter,
                    std::string& melding);
    // Makes the analysis anew from the current points.
    void Analyser();
    // Analyses the bands of another plan (the blocks stay as they are).
    void SettBaandplan(TPlan plan);

    // File name without folder and extension.
    std::string Visningsnavn() const;
    int AntallPunkter() const { return static_cast<int>(Punkter.size()); }
    double ForsteMHz() const { return Punkter.empty() ? 0.0 : Punkter.front().FrekvMHz; }
    double SisteMHz() const { return Punkter.empty() ? 0.0 : Punkter.back().FrekvMHz; }

private:
    std::vector<TPunkt> maalte_; // the measurement's own points while a correction stands
};

// --- band analysis -----------------------------------------------------------------------------
// Band i of a plan: the answers come from the file's analysis when it was made for that plan,
// and are found anew otherwise. An index the plan does not have gives empty answers.

// Linear interpolation of SWR at f; false (and swr 0) outside the measured range.
bool SWRVed(const TS1P& fil, double f, double& swr);
// The same for resistance and reactance (ohm); false (and 0, 0) outside the measured range.
bool ImpedansVed(const TS1P& fil, double f, double& r, double& x);
// SWR minimum in fra … til that is a true local minimum of the whole file, refined between
// its neighbours by a quadratic fit of impedance or admittance.
TDipp FinnDipp(const TS1P& fil, double fra, double til);
// The first point with the lowest SWR among those with fra ≤ f ≤ til; the file's point count
// when there is none.
std::size_t SampletMinimum(const TS1P& fil, double fra, double til);
// First point with the lowest SWR among points fra … til − 1 (til when the range is empty).
std::size_t ForsteLaveste(const TS1P& fil, std::size_t fra, std::size_t til);
// First points with the lowest and with the highest SWR among points fra … til − 1 (non-empty).
void LavesteOgHoyeste(const TS1P& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                      std::size_t& hoy);
// Builds SWRBlokker for the current points.
void ByggSWRBlokker(TS1P& fil);
// Builds RXBlokker and Gammabokser for the current points.
void ByggRXBlokker(TS1P& fil);
// Both of the above, a big file's in two halves at once.
void ByggBlokkene(TS1P& fil);
// Analyses every band of the file's plan (Analyse.Plan) in the current points, for DippIBaand,
// BaandSWR, Baandbredde (at 2 and 1.5) and Resonans to answer from.
void ByggBaandminne(TS1P& fil);
// Whether the analysis kept with the file answers for its points in the plan: its dips, and
// (Fullt) the rest.
bool BaandminnetGjelder(const TS1P& fil, const TBaandplan& plan);
bool BaandminnetFullt(const TS1P& fil, const TBaandplan& plan);
// First points with the lowest and the highest resistance (reaktans false) or reactance among
// points fra … til − 1 (non-empty).
void LavesteOgHoyesteOhm(const TS1P& fil, bool reaktans, std::size_t fra, std::size_t til,
                         std::size_t& lav, std::size_t& hoy);
// Lowest and highest of R and X together among points fra … til − 1; lo > hi when empty.
void RXGrenser(const TS1P& fil, std::size_t fra, std::size_t til, double& lo, double& hi);
// Whether the sampled minimum at index m is a dip: a true local minimum of the whole file.
bool ErDipp(const TS1P& fil, std::size_t m);
// The second half of FinnDipp: is the sampled minimum at index m a dip, and where is it refined to.
TDipp DippVedMinimum(const TS1P& fil, std::size_t m);
TDipp DippIBaand(const TS1P& fil, const TBaandplan& plan, int i);
TBaandSWR BaandSWR(const TS1P& fil, const TBaandplan& plan, int i);
// How B differs from A in one band: dip frequency (MHz) and SWR when both have a dip, SWR at the
// band centre when both cover the band.
struct TForskjell {
    bool Dipp = false;
    double FrekvMHz = 0.0;
    double SWR = 0.0;
    bool Midt = false;
    double SWRMidt = 0.0;
    double SWRA = 0.0, SWRB = 0.0;         // the two dips' SWR, when Dipp
    double SWRMidtA = 0.0, SWRMidtB = 0.0; // the two SWRs at the centre, when Midt
};
TForskjell Forskjell(const TS1P& a, const TS1P& b, const TBaandplan& plan, int i);

// Band i's width at the limit (see TBaandbredde).
TBaandbredde Baandbredde(const TS1P& fil, const TBaandplan& plan, int i, double grense);
// Band i's resonance (see TResonans).
TResonans Resonans(const TS1P& fil, const TBaandplan& plan, int i);

// BaandSWR once the points strictly inside the band are known to be fra … til − 1.
TBaandSWR BaandSWRMellom(const TS1P& fil, const TBaand& b, std::size_t fra, std::size_t til);

// Whether the file's points carry the antenna's impedance (not so for SWR alone).
inline bool HarImpedans(const TS1P& fil) { return !fil.Leseinfo.UtenImpedans; }

// The loaded files in the order they were added; a file's position is its identity.
using TFilListe = std::vector<std::unique_ptr<TS1P>>;
