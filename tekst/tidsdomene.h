// SPDX-License-Identifier: GPL-3.0-or-later
// Along the cable in words: the window's name, the range and resolution a sweep allows, why a
// file has no time domain or no low-pass one and what sweep would do, the peaks as possible
// faults, the report program's text and CSV, and a measured cable's length from its peak.
// Plain C++.
#pragma once

#include "data/tidsdomene.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "normal (Kaiser β 6)", "Hann", "Kaiser β 4,5".
std::string Vindusnavn(const TVindu& v);
// The words kurvelo-rapport and the settings take: normal, glatt, skarp, hann, rektangulaer,
// kaiser=B (B a number, "." or "," as the decimal sign, 0 … StorsteBeta); none for another.
std::optional<TVindu> TolkVindu(std::string_view ord);
// A velocity factor as typed ("0.66" or "0,66"), from 0,1 to 1; nothing for anything else.
std::optional<double> TolkHastighetsfaktor(std::string_view tekst);
// The word TolkVindu reads back to the same window.
std::string Vindusord(const TVindu& v);

inline constexpr double MeterPerFot = 0.3048;
// A distance in m, or in ft, to the decimals the resolution gives meaning: "12,3 m".
std::string Avstandstekst(double meter, bool fot, double opplosningM);

// Why a sweep has no time domain; empty where it has one.
std::string Tidshindertekst(const TTidsgrunnlag& g);
// Why it has no low-pass one, and the start that would give it on the same stop and points;
// empty where it has one.
std::string Lavpasshindertekst(const TTidsgrunnlag& g);
// What the low-pass transform made up below the lowest point; empty where it made nothing up.
std::string Ekstrapolasjonstekst(const TTidsrespons& r);
// "rekkevidde 197,9 m, oppløsning 0,50 m"
std::string Grensetekst(const TTidsgrunnlag& g, double vf, bool fot);
// "VF 0,66 fra matekabelen"
std::string VFtekst(const TVFValg& vf);
// A sweep too coarse or too narrow to find a fault by, or shorter in range than a cable of known
// length: each in a sentence that says what span or points would do.
std::vector<std::string> Tidsadvarsler(const TTidsgrunnlag& g, double vf, std::optional<double> kabelM, bool fot);
// "mulig feil ved 12,3 m: |Γ| 0,31", with the low-pass responses ", Γ +0,30, deretter 75 Ω".
std::string Topptekst(const TTopp& t, bool fot, double opplosningM);

// kurvelo-rapport --tid: each file's range, resolution and largest peaks.
inline constexpr std::size_t ToppeneIRapporten = 5;
std::string TidSomTekst(const std::string& navn, const TTidsrespons& r, const TVFValg& vf,
                        std::optional<double> kabelM);
// --tid --csv: samples fra … til − 1 of a file's responses appended as rows to ut. The header
// is TidHode, with --lavpass TidHodeLavpass; a file without a low-pass response leaves the step
// empty.
inline constexpr const char* TidHode = "fil,avstand_m,tid_ns,abs_gamma\n";
inline constexpr const char* TidHodeLavpass = "fil,avstand_m,tid_ns,abs_gamma,sprang_ohm\n";
void TidSomCSV(const TTidsrespons& r, const std::string& navn, bool lavpass, std::string& ut, std::size_t fra,
               std::size_t til);

// A measured cable's electrical length from its end's peak, beside the one from its phase (see
// Kabelegenskapstekst): "Fra toppen i tidsdomenet: elektrisk lengde 37,88 m (oppløsning 1,01 m), som
// gir hastighetsfaktor 0,660 for 25 m."
std::string KabellengdeFraTopptekst(const TMaaltKabel& kabel, std::optional<double> lengdeM);
