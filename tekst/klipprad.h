// SPDX-License-Identifier: GPL-3.0-or-later
// The trim advice as the user reads it: one row of texts per file, the two-measurement fit for A
// and B, as a terminal table and as CSV. The window and the report program share it. Plain C++.
#pragma once

#include "data/tekstmerke.h"

#include "data/klipprad.h"

#include <optional>
#include <string>
#include <vector>

// One file the advice is asked for: the name it is shown by and its length, if known.
struct TKlippfil {
    const TMaalefil* Fil = nullptr;
    std::string Navn;
    std::optional<double> LengdeM;
};

struct TKlippgrunnlag {
    std::vector<TKlippfil> Filer;
    TPlan Plan = HFPlan();
    int Baand = 0; // of Plan
    double MaalMHz = 0.0;
    // The fit through two lengths, for A and B (places in Filer) when both are there.
    int A = -1;
    int B = -1;
    bool MedTilpasning() const
    {
        const auto n = static_cast<int>(Filer.size());
        return A >= 0 && A < n && B >= 0 && B < n;
    }
};

// What a file's row shows, column by column (see Klippkolonner).
// Shown translated: Tekst("Klipprad", …).
inline constexpr const char* Klippkolonner[] = {
    TEKST_NOOP("Klipprad", "Fil"),           TEKST_NOOP("Klipprad", "Lengde (m)"),
    TEKST_NOOP("Klipprad", "Dipp (MHz)"),    TEKST_NOOP("Klipprad", "Endring av lengden"),
    TEKST_NOOP("Klipprad", "Ny lengde (m)"), TEKST_NOOP("Klipprad", "Klipp / skjøt"),
    TEKST_NOOP("Klipprad", "Første steg"),   TEKST_NOOP("Klipprad", "X ved målet"),
    TEKST_NOOP("Klipprad", "Merknad")};
inline constexpr int AntallKlippkolonner = 9;
std::vector<std::string> KlippradTekster(const TKlipprad& r, const TKlippfil& f);
// File i's row of the advice, A's and B's names marked as in the legend (ABMerke).
std::vector<std::string> KlippradTekster(const TKlippgrunnlag& g, std::size_t i);

// "A+B: endeeffekt n = 0,200 m; 20,927 m gir 7,1000 MHz", or why there is no fit; a negative
// end effect larger than a plain wire has is said to come of a length.
std::string Tilpasningstekst(const TToMaalinger& t, double maalMHz);
// The fit through A's and B's lengths (MedTilpasning must hold).
TToMaalinger Tilpasning(const TKlippgrunnlag& g);
// The same as the advice shows it: for a doubted target, the end effect without a length.
std::string Tilpasningstekst(const TKlippgrunnlag& g);
// The target lies outside the band or was most likely typed in kHz: the advice gives no cut for
// it, only what is wrong with it (the cut columns empty, in CSV too).
bool TviletMaal(const TKlippgrunnlag& g);
// What no ratio rule knows about.
inline constexpr const char* Klippforbehold =
    TEKST_NOOP("Klipprad", "Antenner med spoler eller feller og flerbåndsantenner følger ikke forholdsregelen.");
inline constexpr const char* LangtUnnaTekst =
    TEKST_NOOP("Klipprad", "for langt unna til at forholdsregelen holder; klipp i flere steg");
inline constexpr const char* LangtUnnaSkjotTekst =
    TEKST_NOOP("Klipprad", "for langt unna til at forholdsregelen holder; skjøt på og mål igjen");

// What is wrong with the target itself, plainly, or nothing: "målet ligger utenfor 40 m
// (7,000–7,200 MHz)", or that 7100 was most likely meant in kHz.
std::string Maalmerknad(const TBaand& baand, double maalMHz);

// Why a typed length or target cannot be used: "lengden må være fra 0,01 til 10000 m".
std::string Lengdegrenser();
std::string Maalgrenser();

// The heading: "Klippråd for 40 m, mål 7,1000 MHz".
std::string Klippoverskrift(const TBaand& baand, double maalMHz);

std::string KlippradSomTekst(const TKlippgrunnlag& g);
inline constexpr const char* KlippHode = "fil,baand,dipp_mhz,maal_mhz,endring_prosent,lengde_m,"
                                         "ny_lengde_m,endring_cm,forste_steg_cm,x_ved_maal_ohm,"
                                         "merknad\n";
std::string KlippradSomCSV(const TKlippgrunnlag& g);
