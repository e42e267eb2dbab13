// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's view: which frequencies are visible, which band is selected and how high the SWR
// axis reaches; with the plot's place on a canvas (see utforming.h), the maps between values and
// pixels.
// No widgets here: everything is a function of the view state and the loaded files.
#pragma once

#include "data/maalefil.h"
#include "data/tidsdomene.h"
#include "diagram/piksel.h"

#include <array>
#include <optional>
#include <vector>

struct TRekt {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

inline constexpr int HelePlanen = -1;
inline constexpr int FrittOmraade = -2;

// The six tops of the SWR axis; selectors and the settings file refer to them by position.
inline constexpr std::array<double, 6> Skalatopper = {2, 3, 5, 10, 20, 50};

// What the diagram shows of the files: a kind of view, listed with its names and class in
// visningsarter.h; the number is its place there, which the settings file stores.
enum class TDiagramtype { SWR = 0, Impedans = 1, Smith = 2, Historikk = 3, Tid = 4 };

// A part of a broken axis: the values Fra to Til, lines at the multiples of Steg between, on the
// stretch Start to Slutt of the plot's length (0 where the axis begins, 1 where it ends).
struct TAksedel {
    double Fra = 0.0, Til = 1.0, Steg = 1.0;
    double Start = 0.0, Slutt = 1.0;
};

// Where on a broken axis of n parts, in order, a value lies (0 … 1): straight within the part it
// falls in, beyond the first and the last on their slope, across a gap straight from the one part
// to the next; and the inverse.
double Andel(const TAksedel* deler, int n, double verdi);
double Verdi(const TAksedel* deler, int n, double andel);

// The ohm axis of the impedance view: Fra at the plot's bottom, Til at its top, lines every Steg.
// Where the curves take stretches far apart it is broken into up to four parts, bottom to top,
// with a gap between each two; without parts it is one straight axis.
struct TOhmAkse {
    double Fra = 0.0;
    double Til = 100.0;
    double Steg = 20.0;
    int AntallDeler = 0;
    std::array<TAksedel, 4> Deler{};
};

// The view along the cable's own choices.
struct TTidsoppsett {
    TVindu Vindu = NormaltVindu;
    bool Lavpass = false;     // the step's impedance up the side, for the sweeps that allow it
    std::optional<double> VF; // typed; none: each file's feedline's, else 1 (electrical length)
    bool Fot = false;         // distances in feet
    std::size_t Tidspunkter = 0;
    friend bool operator==(const TTidsoppsett&, const TTidsoppsett&) = default;
};

struct TVisning {
    TPlan Plan = HFPlan(); // the bands ValgtBaand counts in
    double FraMHz = Plan->FraMHz;
    double TilMHz = Plan->TilMHz;
    int ValgtBaand = HelePlanen; // a band of Plan, HelePlanen, or FrittOmraade
    double SkalaTopp = 10.0;
    TDiagramtype Type = TDiagramtype::SWR;
    // The impedance view's ohm axis, in steps from the one fitted to what matters: each step up
    // doubles its span, each down halves it.
    int OhmSteg = 0;
    TTidsoppsett Tid;

    bool BaandValgt() const { return Plan->Har(ValgtBaand); }
    const TBaand& Baand() const { return (*Plan)[ValgtBaand]; } // when BaandValgt
};

// What the maps between values and pixels read: the view's frequencies and SWR top, and the plot
// and ohm axis its layout found on the canvas.
struct TAkser {
    double FraMHz = 1.0;
    double TilMHz = 30.0;
    double SkalaTopp = 10.0;
    TRekt PlottRekt;
    TOhmAkse Ohm;
    // A broken frequency axis, left to right: the whole view of a plan whose bands lie far apart
    // gives each band's window its own part. None: one straight axis.
    const std::vector<TAksedel>* Frekvensdeler = nullptr;
};

// The pointer over the diagram; only the pointer handlers write it.
struct TPeker {
    bool MusOver = false;
    int MusX = 0;
    int MusY = 0; // the Smith chart's pointer is a place, not a frequency
    bool Drar = false;
    int DraFraX = 0;
    // The keyboard's cursor on the Smith chart is a frequency on the traces, not a place.
    bool LangsSporet = false;
    double SporMHz = 0.0;
    // The trace's point it stands on: of two points at one frequency, which one.
    std::size_t SporPunkt = 0;
};

// Lowest first and highest last frequency of all files; the plan's whole range without files.
void DataOmraade(const TFilListe& filer, const TBaandplan& plan, double& lo, double& hi);

// Points fra … til − 1 of a file lie within the frequency view.
struct TPunktspenn {
    std::size_t Fra = 0;
    std::size_t Til = 0;
};
TPunktspenn PunkterInnenfor(const TMaalefil& fil, double fraMHz, double tilMHz);
inline TPunktspenn PunkterInnenfor(const TMaalefil& fil, const TVisning& v)
{
    return PunkterInnenfor(fil, v.FraMHz, v.TilMHz);
}

// Stores a sensible window: edges in order, at least 2 kHz wide, inside the plan's whole range
// widened to the data; a window that sticks out is shifted back with its span kept.
void SettOmraade(TVisning& v, const TFilListe& filer, double fra, double til);

// The window of a band of the view's plan (its dip-search window), or of the whole plan for a
// negative index.
void VisBaand(TVisning& v, const TFilListe& filer, int indeks);

// Free range: half or double the span about the centre.
void ZoomInn(TVisning& v, const TFilListe& filer);
void ZoomUt(TVisning& v, const TFilListe& filer);


// Rounded to the nearest pixel, ties to even; not clamped to the plot, only kept within
// ±FjernestePiksel so a far neighbour of a narrow view never overflows an int. On a broken axis
// straight within each part and across each gap.
int FrekvensTilX(const TAkser& a, double f);
// The same before rounding and without any bound.
double FrekvensTilPiksel(const TAkser& a, double f);
// Not clamped, not rounded; a plot narrower than one pixel counts as one pixel wide.
double XTilFrekvens(const TAkser& a, int x);
// The same at a point between pixels.
double PikselTilFrekvens(const TAkser& a, double x);
// Logarithmic from SWR 1 at Bottom to SkalaTopp at Top; below 1 counts as 1, and no value lands
// more than 3 % of the plot height above the top.
int SWRTilY(const TAkser& a, double swr);
double SWRTilPiksel(const TAkser& a, double swr); // before rounding
// The SWR at a pixel row: the inverse of SWRTilPiksel within the axis, 1 at the bottom and below.
double YTilSWR(const TAkser& a, int y);

// The smallest step of 1, 2, 2.5, 5 or 10 times a power of ten not below x; 1 for x ≤ 0.
double PentSteg(double x);
// Decimals (0 … 6) needed to show multiples of the step: the first power of ten that makes the
// step a whole number other than zero, within 1e-6.
int AntallDesimaler(double steg);
