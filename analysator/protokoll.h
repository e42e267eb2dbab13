// SPDX-License-Identifier: GPL-3.0-or-later
// The text shell of the small open-hardware vector network analysers ("ch> " prompt, commands
// echoed, lines ended by CR LF): the sweep split into the device's scans, the scans' lines read,
// joined and averaged, and the result written as a Touchstone file. Plain C++, no port: the
// session (okt.h) carries the bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view Ledetekst = "ch> ";

// One point as the device gave it: frequency in Hz and S11.
struct TMaalepunkt {
    std::uint64_t FrekvHz = 0;
    double Re = 0.0;
    double Im = 0.0;
    friend bool operator==(const TMaalepunkt&, const TMaalepunkt&) = default;
};

// One "scan START STOP POINTS 3" the device is asked for. A scan begins one step early and its
// first point is dropped: the first point after a new start often comes before the oscillator has
// settled, a spike where two scans join and at the sweep's start.
struct TSkann {
    std::uint64_t FraHz = 0;
    std::uint64_t TilHz = 0;
    int Punkter = 0;
    bool DroppForste = false;
    std::string Kommando() const;
};

// The whole sweep: N points from FraHz on, StegHz apart (a whole number of Hz, so every scan's
// frequencies are exactly the sweep's: the device computes them in whole Hz), split into scans of
// at most perSkann points.
struct TSveipeplan {
    std::uint64_t FraHz = 0;
    std::uint64_t StegHz = 0;
    int Punkter = 0;
    std::vector<TSkann> Skann;
    std::uint64_t TilHz() const { return FraHz + StegHz * static_cast<std::uint64_t>(Punkter - 1); }
    std::uint64_t FrekvensHz(int i) const { return FraHz + StegHz * static_cast<std::uint64_t>(i); }
};

// The plan for fra … til MHz in n points (2 or more), or why not: the step is rounded to a whole
// Hz, so the last point may lie up to half a Hz per point from til.
std::optional<TSveipeplan> Sveipeplan(double fraMHz, double tilMHz, int punkter, int perSkann,
                                      std::string& grunn);

// A line of a scan's output: "FREQ RE IM", blanks between and after, "." or "," as the decimal
// sign (a firmware setting prints commas). False for any other line.
bool TolkSkannelinje(std::string_view linje, TMaalepunkt& p);

// What a command's answer says when it is refused: the largest number of points the device
// takes ("sweep points exceeds range 101"), or any other refusal text.
std::optional<int> StorsteAntall(std::string_view svar);
bool ErAvvisning(std::string_view linje);

// The scans' points joined into the sweep: each scan's expected frequencies checked, its dropped
// first point left out. False, with the reason, when a scan gave other frequencies or another
// number of points than it was asked for.
bool SkjotSkann(const TSveipeplan& plan, const std::vector<std::vector<TMaalepunkt>>& skann,
                std::vector<TMaalepunkt>& sveip, std::string& grunn);

// Above this |Γ| at any point, or with a number that is not finite, a sweep is no reflection: no
// passive load reflects more than it gets, and a calibrated device's noise stays far below.
inline constexpr double StorsteGamma = 1.5;
// False with the reason (the first such point's frequency and value) when the sweep is none.
bool ErRefleksjon(const std::vector<TMaalepunkt>& sveip, std::string& grunn);

// The complex mean of several sweeps of the same frequencies.
std::vector<TMaalepunkt> Gjennomsnitt(const std::vector<std::vector<TMaalepunkt>>& sveip);

// The kinds of analyser Kurvelo speaks with: the text shell of the pocket VNAs, the binary
// register protocol of the NanoVNA V2 and LiteVNA, and RigExpert's AA analysers.
enum class TFamilie : std::uint8_t { Skall, V2, RigExpert };

// Which calibration the points carry: the device's own (it applies it before it sends them),
// none (the V2 and LiteVNA send their raw measurement over USB), or one Kurvelo applied.
enum class TKalibreringsstand : std::uint8_t { Enhetens, Ingen, Kurvelos };

// What the file says of where it came from.
struct TOpphav {
    std::vector<std::string> Info; // what the device says of itself ("Board: …" first)
    std::string Versjon;
    std::int64_t Tid = 0; // local wall time, seconds (see data/maaletid.h)
    int Skann = 0;
    int Snitt = 1;
    TFamilie Familie = TFamilie::Skall;
    TKalibreringsstand Kalibrering = TKalibreringsstand::Enhetens;
    std::string Kalibreringsnavn; // with Kurvelos: which calibration, as its comment names it
};

// The device as the port list shows it: "NanoVNA-H, 1.2.27" (the board and the firmware).
std::string Enhetsnavn(const TOpphav& opphav);

// A one-port Touchstone file of the sweep in Hz, S RI, R 50, with "!" comments of its origin and a
// "Date:" line the history reads.
std::string SomTouchstone(const std::vector<TMaalepunkt>& sveip, const TOpphav& opphav);

// True when the text begins as SomTouchstone's do: a file this program wrote.
bool ErEgenMaaling(std::string_view tekst);

// "Kurvelo_YYYYMMDD_HHMMSS.s1p", the name a sweep is saved under; from n = 2 on a number is added
// ("…_HHMMSS_2.s1p"), for a second sweep in the same second.
std::string Tidsnavn(std::int64_t tid, int n = 1);
