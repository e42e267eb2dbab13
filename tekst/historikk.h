// SPDX-License-Identifier: GPL-3.0-or-later
// A band's history as a terminal table and as CSV, rows in time order. Plain C++.
#pragma once

#include "data/historikk.h"

#include <string>
#include <vector>

// The rows' names, one per point (the terminal table's names or the CSV's paths).
std::string HistorikkSomTekst(const std::vector<THistoriepunkt>& punkter,
                              const std::vector<std::string>& navn, const TBaand& baand);
inline constexpr const char* HistorikkHode =
    "tid,tidskilde,fil,baand,dipp_mhz,dipp_swr,swr_midt,bredde2_khz,resonans_mhz\n";
std::string HistorikkSomCSV(const std::vector<THistoriepunkt>& punkter,
                            const std::vector<std::string>& navn, const TBaand& baand);
// "2024-05-01T12:30:00 (navn)"
std::string Tidstekst(const TMaaletid& t);
