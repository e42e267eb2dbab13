// SPDX-License-Identifier: GPL-3.0-or-later
// The measurement unit: one loaded file of a sweep (a one-port Touchstone file or any other shape
// it was read from), the band plan and the band analysis. Plain C++; nothing here knows about the
// window.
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
#include "data/baandsvar.h"
#include "data/filstempel.h"
#include "data/kalibrering.h"
#include "data/kompleks.h"
#include "data/korreksjon.h"
#include "data/sveip.h"

// --- one measurement file ----------------------------------------------------------------------

// What the reader found, for telling the user how a file was understood.
struct TLeseinfo {
    std::string Enhet = "GHz";  // frequency unit in force after the last line
    std::string Format = "MA";  // data format in force after the last line
    char Parameter = 'S';       // S, or Z or Y made reflections against the reference
    double Referanse = 50.0;    // reference resistance in force after the last line
    std::int64_t Forkastet = 0; // non-empty, non-comment lines that gave no point
    // The first few of them (numbers from 1), to name them.
    std::vector<std::int64_t> Forkastede;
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

// Every band's analysis as found in one array of points: the table, every painting and every band
// click ask for it again and again, and a dip costs a refinement. It answers only for the very
// points it was found in (a copy of the file, whose points are the same, answers for its own),
// and only in the plan it was found for.
struct TBaandminne {
    TPlan Plan;
    std::vector<TBaandsvar> Baand;
    bool Fullt = false; // more than the dips: they come first, the rest is found from them
    TSveipPtr Sveip;    // the very sweep it was found in
};

// What one read of a file found: the sweep as measured, how the reader understood the file, a date
// in its comments and the file as the read opened it. A new read replaces it whole.
struct TMaaling {
    std::string Filnavn;
    TSveipPtr Maalt; // ascending in FrekvMHz; equal frequencies keep file order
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

struct TKalibrering;
struct TMatekabel;

// What the user chose for a file; a new read of it keeps them.
struct TFilvalg {
    std::int32_t Fargeindeks = 0;
    bool Vis = true;
    // The antenna's length in metres as the user gave it, for trim advice; without it, the one in
    // the file's name counts (see Lengde).
    std::optional<double> Lengde;
    // The feedline the file was measured through, to be seen through to the antenna; none: the
    // measurement as it is (see TMaalefil::SettMatekabel).
    std::shared_ptr<const TMatekabel> Matekabel;
    // The feedline as the user chose it, in the settings' form, whether it is in force or not;
    // empty for none. Kept when it cannot be used (its file gone, a correction that no longer
    // fits), with the reason in Kabelgrunn, so it is used again once it can be.
    std::string Kabelvalg;
    std::string Kabelgrunn;
    // The user marked the file as raw: measured without the analyser's own calibration (or
    // beyond it), to be corrected by the calibration the window has chosen before any other
    // step. Kalibrering is that calibration while it is in force on the file; where it is not (none
    // chosen, or one that does not fit the file), Kalibreringsgrunn says why.
    bool Raa = false;
    std::shared_ptr<const TKalibrering> Kalibrering;
    std::string Kalibreringsgrunn;
};

// One loaded file: its measurement, the analysis made from it, and the user's choices for it.
class TMaalefil : public TMaaling {
public:
    TAnalyse Analyse;
    TFilvalg Valg;
    // The file changed or went, and could not be read again: the points are from the read before.
    bool Foreldet = false;
    // How the feedline correction in force went (points above 1, outside a measured cable).
    TKorrigert Korreksjon;
    // How the calibration in force went (points above 1, outside its range).
    TKalibrert Kalibrert;

    // The sweep every view, table and answer is made from: the measurement's, through the steps
    // the user chose for it (a calibration, a feedline). Empty before a read.
    const TSveip& Sveip() const { return sveip_ ? *sveip_ : Tomt(); }
    const TSveipPtr& SveipPtr() const { return sveip_; }
    // What Γ and SWR are against, ohm.
    double Referanse() const { return Sveip().Referanse(); }

    // Takes the measurement and analysis of a new read of the file, keeping the user's choices;
    // its points are no longer from an older read. The calibration and the feedline correction
    // are made anew; where one no longer fits the new points (not Ok) it is dropped, and the sweep
    // is as before it. How the calibration went is told in kalibrert.
    TKorrigert TaMaalingFra(TMaalefil&& ny, TKalibrert* kalibrert = nullptr);

    // The sweep seen through a feedline, made anew from the measurement (none gives it back), and
    // analysed anew. Nothing is read again. A correction that is plainly wrong (see TKorrigert)
    // is refused, and nothing changes; one that is not is kept in Korreksjon.
    TKorrigert SettMatekabel(std::shared_ptr<const TMatekabel> kabel);
    // The same for the calibration (none: the measurement uncalibrated), before the feedline.
    TKalibrert SettKalibrering(std::shared_ptr<const TKalibrering> kalibrering);

    // Reads the file, in whatever shape it has, and analyses it; on failure the message names the
    // reason and the object is of no further use.
    bool LesFil(const std::string& filnavn, std::string& melding,
                TLesestyring* styring = nullptr);
    // The lines of a file already read; a message about a data line names it by its number in
    // linjenr (the line's place among them, from 1, without).
    bool LesLinjer(const std::vector<std::string>& linjer, std::string& melding,
                   const std::vector<std::size_t>* linjenr = nullptr);
    // A measurement made elsewhere (a test's points, a sweep of the analyser) taken as the file's;
    // without analysis the sweep stands alone (no block summaries, no band answers: every question
    // walks the points).
    void SettMaalt(TSveip sveip, bool analyser = true);
    // The sweep through the steps, and its analysis, made anew from the measurement.
    void Analyser();
    // Analyses the bands of another plan (the blocks stay as they are).
    void SettBaandplan(TPlan plan);

    // File name without folder and extension.
    std::string Visningsnavn() const;
    int AntallPunkter() const { return static_cast<int>(Sveip().Antall()); }
    double ForsteMHz() const { return Sveip().ForsteMHz(); }
    double SisteMHz() const { return Sveip().SisteMHz(); }

private:
    static const TSveip& Tomt();
    // What the steps made anew keep: a step that no longer fits is dropped.
    void BeholdDetSomPasset(const TKalibrert& kalibrert, const TKorrigert& kabel);
    // The analysis of the sweep in force: blocks and bands.
    void AnalyserSveipet();
    TSveipPtr sveip_; // Maalt through the steps
};

// --- band analysis -----------------------------------------------------------------------------
// Band i of a plan: the answers come from the file's analysis when it was made for that plan,
// and are found anew otherwise. An index the plan does not have gives empty answers.

// Linear interpolation of SWR at f; false (and swr 0) outside the measured range.
bool SWRVed(const TMaalefil& fil, double f, double& swr);
// The same for resistance and reactance (ohm); false (and 0, 0) outside the measured range.
bool ImpedansVed(const TMaalefil& fil, double f, double& r, double& x);
// SWR minimum in fra … til that is a true local minimum of the whole file, refined between
// its neighbours by a quadratic fit of impedance or admittance.
TDipp FinnDipp(const TMaalefil& fil, double fra, double til);
// The first point with the lowest SWR among those with fra ≤ f ≤ til; the file's point count
// when there is none.
std::size_t SampletMinimum(const TMaalefil& fil, double fra, double til);
// First point with the lowest SWR among points fra … til − 1 (til when the range is empty).
std::size_t ForsteLaveste(const TMaalefil& fil, std::size_t fra, std::size_t til);
// First points with the lowest and with the highest SWR among points fra … til − 1 (non-empty).
void LavesteOgHoyeste(const TMaalefil& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                      std::size_t& hoy);
// Builds SWRBlokker for the current points.
void ByggSWRBlokker(TMaalefil& fil);
// Builds RXBlokker and Gammabokser for the current points.
void ByggRXBlokker(TMaalefil& fil);
// Both of the above, a big file's in two halves at once.
void ByggBlokkene(TMaalefil& fil);
// Analyses every band of the file's plan (Analyse.Plan) in the current points, for DippIBaand,
// BaandSWR, Baandbredde (at 2 and 1.5) and Resonans to answer from.
void ByggBaandminne(TMaalefil& fil);
// Whether the analysis kept with the file answers for its points in the plan: its dips, and
// (Fullt) the rest.
bool BaandminnetGjelder(const TMaalefil& fil, const TBaandplan& plan);
bool BaandminnetFullt(const TMaalefil& fil, const TBaandplan& plan);
// First points with the lowest and the highest resistance (reaktans false) or reactance among
// points fra … til − 1 (non-empty).
void LavesteOgHoyesteOhm(const TMaalefil& fil, bool reaktans, std::size_t fra, std::size_t til,
                         std::size_t& lav, std::size_t& hoy);
// Lowest and highest of R and X together among points fra … til − 1; lo > hi when empty.
void RXGrenser(const TMaalefil& fil, std::size_t fra, std::size_t til, double& lo, double& hi);
// Whether the sampled minimum at index m is a dip: a true local minimum of the whole file.
bool ErDipp(const TMaalefil& fil, std::size_t m);
// The second half of FinnDipp: is the sampled minimum at index m a dip, and where is it refined to.
TDipp DippVedMinimum(const TMaalefil& fil, std::size_t m);
// The refinement's quadratic through the immittances (impedance, or admittance when BrukY) at
// three frequencies, and the reference in the same units: searched on a grid of GitterSteg steps
// from F0 to F2 for the least SWR of a passive load.
inline constexpr int GitterSteg = 2000;
struct TForfining {
    TKompleks Y0, Y1, Y2;
    double F0, F1, F2;
    bool BrukY;
    double R0;
};
// d becomes the grid's first step with the lowest SWR where that is below d.SWR (d unchanged
// otherwise), exactly as a walk over every step finds it.
void MinsteSWRPaaGitteret(const TForfining& g, TDipp& d);
TDipp DippIBaand(const TMaalefil& fil, const TBaandplan& plan, int i);
TBaandSWR BaandSWR(const TMaalefil& fil, const TBaandplan& plan, int i);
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
TForskjell Forskjell(const TMaalefil& a, const TMaalefil& b, const TBaandplan& plan, int i);

// Band i's width at the limit (see TBaandbredde).
TBaandbredde Baandbredde(const TMaalefil& fil, const TBaandplan& plan, int i, double grense);
// Q from a width in MHz at SWR s around f0 (see TQ); 0 for no width.
double QFraBaandbredde(double f0MHz, double breddeMHz, double swr);
// Band i's Q at its dip, from its width at QSWR (see TQ).
TQ QVedDippen(const TMaalefil& fil, const TBaandplan& plan, int i);
// Band i's resonance (see TResonans).
TResonans Resonans(const TMaalefil& fil, const TBaandplan& plan, int i);

// BaandSWR once the points strictly inside the band are known to be fra … til − 1.
TBaandSWR BaandSWRMellom(const TMaalefil& fil, const TBaand& b, std::size_t fra, std::size_t til);

// Whether the file's points carry the antenna's impedance (not so for SWR alone).
inline bool HarImpedans(const TMaalefil& fil) { return !fil.Leseinfo.UtenImpedans; }

// The loaded files in the order they were added; a file's position is its identity.
using TFilListe = std::vector<std::unique_ptr<TMaalefil>>;
