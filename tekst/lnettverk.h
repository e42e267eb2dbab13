// SPDX-License-Identifier: GPL-3.0-or-later
// The L-networks that match a file at a frequency, as the user reads them: the parts and their
// places, the standard values and the SWR they give, as a terminal table and as CSV. The window
// and the report program share it. Plain C++.
#pragma once

#include "data/lnettverk.h"
#include "data/oversettelse.h"

#include <string>
#include <vector>

// A part's value as a person reads it: "897 pF", "2,30 µH" (three digits), a standard value
// without trailing zeros ("820 pF", "2,2 µH"); empty for none.
std::string Delverdi(const TDel& d, bool standard = false);
// "C 897 pF", "L 2,30 µH"; "–" for none.
std::string Deltekst(const TDel& d, bool standard = false);
// "C 897 pF parallelt" or "L 458 nH i serie" as the part sits in the network; "–" for none.
std::string Delplassering(const TDel& d, bool shunt);
// "shunt–serie" (the first part across the load) or "serie–shunt".
std::string Oppsettnavn(TOppsett o);
// The same in a file: "shunt-serie", "serie-shunt".
const char* Oppsettord(TOppsett o);
// "Z = 57,9 + j3,1 Ω".
std::string Impedanstekst(TKompleks z);

// The heading of a file's networks: "antenne: 7,1068 MHz, Z = 57,9 + j3,1 Ω, mål 50 Ω; SWR i
// båndet 40 m (7,000–7,200 MHz)"; or why there are none.
std::string Tilpasningsoverskrift(const TTilpasning& t, const std::string& navn, const TMaalefil& fil,
                                  const TBaandplan& plan);
// The networks' table: number, setup, the part at the load, the part at the source, the E12 and
// E24 values with their SWR at the frequency, and the worst SWR across the band.
std::vector<std::vector<std::string>> Losningstabell(const TTilpasning& t);
// Every file's heading and table, a blank line between files, and what the values assume.
struct TTilpasningsfil {
    const TMaalefil* Fil = nullptr;
    std::string Navn;
    TTilpasning Svar;
};
std::string TilpasningSomTekst(const std::vector<TTilpasningsfil>& filer, const TBaandplan& plan);
inline constexpr const char* Tilpasningsforbehold = TEKST_NOOP(
    "Tilpasning", "Delene er tapsfrie; E12 og E24 er nærmeste standardverdi etter forholdet, SWR mot målet.");

// What the Smith chart lists beside the networks it draws: the file, frequency and target, then the
// solution valgt (from 0) with its parts, and its E12 and E24 values with their SWR there and across
// the band; for none, why.
std::vector<std::string> Losningslinjer(const TTilpasning& t, std::size_t valgt, const std::string& navn,
                                        const TMaalefil& fil, const TBaandplan& plan);

inline constexpr const char* TilpasningHode =
    "fil,frekv_mhz,losning,oppsett,del1,verdi1,del2,verdi2,swr_e12,swr_e24\n";
// One row per network: del1 is the part at the load, values in nH and pF in their shortest exact
// form; a part the network does without has del and verdi empty.
std::string TilpasningSomCSV(const std::vector<TTilpasningsfil>& filer);
