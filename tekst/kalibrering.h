// SPDX-License-Identifier: GPL-3.0-or-later
// The user's calibration in words and as a file: the calibration's own file (the three error terms
// per frequency, with the kit, the standards' files and the date in comments), a calibration made
// from three measured standards' files, the kit as text, why standards make no calibration, what a
// calibration of a sweep says of itself, and the marks a calibrated file carries. Plain C++.
#pragma once

#include "data/kalibrering.h"
#include "data/maalefil.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// --- the calibration's file ---

// What a calibration's file begins with, so that nothing else is taken for one.
inline constexpr std::string_view Kalibreringskjennetegn = "! Kurvelo-kalibrering";
// The whole file: the mark, "! Dato:", "! Sett:" lines of the kit, the standards' files, the
// option line "# MHz KAL RI R <referanse>" and a line per frequency of MHz and the real and
// imaginary parts of e00, e11 and e10e01, each as the shortest text that reads back the same.
std::string Kalibreringsfiltekst(const TKalibrering& kal);
// A file's text read back: none, with the reason and the line, for anything Kalibreringsfiltekst
// would not have written (a comment may say anything).
std::optional<TKalibrering> TolkKalibreringsfil(std::string_view tekst, std::string& feil);
// The file of a path read (a regular file of at most 64 MB) and interpreted, Filnavn its path;
// null with the reason, which names the file.
std::shared_ptr<const TKalibrering> LesKalibreringsfil(const std::string& sti, std::string& feil);
// True when the text begins as a calibration's file does.
bool ErKalibreringsfil(std::string_view tekst);

// --- made from the standards' files ---

struct TStandardfiler {
    std::string Kort, Aapen, Last;
};
// "KORT.s1p,AAPEN.s1p,LAST.s1p" as typed: three paths; none for any other count.
std::optional<TStandardfiler> TolkStandardfiler(std::string_view tekst);
// The three files read (each a measurement file the reader takes, with phase) and made into a
// calibration with the kit, stamped tid (local wall time); null with the reason, which names the
// file and the frequency or line.
std::shared_ptr<const TKalibrering> LagKalibreringFraFiler(const TStandardfiler& filer, const TKalibreringssett& sett,
                                                           std::int64_t tid, std::string& feil);
// A standard known by a file of its own (its reflection against its reference).
std::optional<TKjentStandard> LesKjentStandard(const std::string& sti, std::string& feil);

// --- the kit as text ---

// The datasheet units of the kit's figures, in SI: the delay in ps, the loss in GΩ/s, C0 … C3 in
// fF, 10⁻²⁷ F/Hz, 10⁻³⁶ F/Hz², 10⁻⁴⁵ F/Hz³, and L0 … L3 in pH, 10⁻²⁴ H/Hz, 10⁻³³ H/Hz², 10⁻⁴² H/Hz³.
inline constexpr double Pikosekund = 1e-12;
inline constexpr double GigaohmPerSekund = 1e9;
inline constexpr std::array<double, 4> CEnheter = {1e-15, 1e-27, 1e-36, 1e-45};
inline constexpr std::array<double, 4> LEnheter = {1e-12, 1e-24, 1e-33, 1e-42};

// The kit as the calibration's file keeps it in "! Sett:" lines, a line per standard not ideal
// (numbers in SI, "." as decimal sign); "ideelt" for an ideal kit.
std::string Settekst(const TKalibreringssett& sett, double referanse);
// The same in the user's words, for the dialog and the file's description: "ideelle standarder",
// or each standard's figures in datasheet units.
std::string Settbeskrivelse(const TKalibreringssett& sett, double referanse);

// --- words ---

// Why the standards make no calibration: the standard by its file's name where it has one, the
// frequency, and what is wrong.
std::string Kalibreringsfeiltekst(const TKalibreringsfeil& feil, const TStandardfiler& filer = {});
// Why a sweep's calibration was refused, or what it says of what it made (points above 1, points
// left as measured); empty when there is nothing to say.
std::string Kalibreringstekst(const TKalibrert& svar);
// "«kal.kal», 1–30 MHz, 291 punkter, laget 2027-01-03 13:00, ideelle standarder"
std::string Kalibreringsbeskrivelse(const TKalibrering& kal);
// How a calibrated capture names its calibration (the origin's Kalibreringsnavn, which its first
// comment carries as "(kalibrert av Kurvelo: …)"): "«navn» (laget 2027-01-03 13:00)".
std::string Kalibreringsmerknad(const TKalibrering& kal);
// The calibration a file says in its first comment it already carries: the name in «» after
// "(kalibrert av Kurvelo: " (or "(kalibrert med "), else all of what follows the colon; none
// where it says none. The file's head is read.
std::optional<std::string> KalibrertMed(std::string_view forsteLinje);
std::optional<std::string> KalibrertMedFil(const std::string& sti);

// After a file's name where its points are calibrated: "  kalibrert"; where the user marked it
// raw and no calibration is in force, "  rå: ikke kalibrert"; else empty.
std::string Kalibreringsmerke(const TMaalefil& fil);
// The tooltip's and the report's line for a calibrated or raw file; empty for any other.
std::string Kalibreringslinje(const TMaalefil& fil);
// The calibration set on the file (null: none) as the user's raw mark asks: in force where it fits,
// or not, with the reason in Valg.Kalibreringsgrunn. Gives that reason, empty when in force.
std::string SettKalibreringsvalg(TMaalefil& fil, const std::shared_ptr<const TKalibrering>& kal);
