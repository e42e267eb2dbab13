// SPDX-License-Identifier: GPL-3.0-or-later
// The history as CSV and as text: each column holds its own value, in its unit.
#include "tekst/historikk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Three measurements whose every value differs from the others', so a column that takes its
// neighbour's value shows: a dip with a closed width and a resonance; no dip, an open width; no
// time at all.
std::vector<THistoriepunkt> Punkter()
{
    THistoriepunkt a;
    a.Tid = {Veggtid({2024, 5, 1, 12, 30, 0}), TTidskilde::Navn};
    a.Dipp = {true, 7.0955, 1.13, true};
    a.SWR = {true, 7.1, 1.24, 1.13, 1.9};
    a.Bredde2 = {true, 7.0, 7.5, false, false};
    a.Resonans = {true, 7.101, 48.0, true};
    THistoriepunkt b;
    b.Tid = {Veggtid({2024, 5, 2, 8, 0, 5}), TTidskilde::Endret};
    b.SWR = {true, 7.1, 3.5, 3.2, 4.0};
    b.Bredde2 = {true, 7.0, 7.25, false, true};
    THistoriepunkt c;
    return {a, b, c};
}

const std::vector<std::string> Navn = {"dipol, vaat", "b", "c"};

TEST(HistorikkTekst, CSVKolonneForKolonne)
{
    EXPECT_EQ(HistorikkSomCSV(Punkter(), Navn, (*HFPlan())[2]),
              "tid,tidskilde,fil,baand,dipp_mhz,dipp_swr,swr_midt,bredde2_khz,resonans_mhz\n"
              "2024-05-01T12:30:00,navn,\"dipol, vaat\",40 m,7.0955,1.13,1.24,500,7.101\n"
              "2024-05-02T08:00:05,endret,b,40 m,,,3.5,250,\n"
              ",,c,40 m,,,,,\n");
}

// A line of the text table as its cells: the columns stand two or more blanks apart.
std::vector<std::string> Celler(std::string_view linje)
{
    std::vector<std::string> celler;
    std::size_t i = 0;
    while (i < linje.size()) {
        const std::size_t slutt = std::min(linje.find("  ", i), linje.size());
        celler.emplace_back(linje.substr(i, slutt - i));
        i = linje.find_first_not_of(' ', slutt);
        if (i == std::string_view::npos)
            break;
    }
    return celler;
}

TEST(HistorikkTekst, TekstKolonneForKolonne)
{
    const std::string tekst = HistorikkSomTekst(Punkter(), Navn, (*HFPlan())[2]);
    std::vector<std::vector<std::string>> rader;
    std::size_t start = tekst.find("\n\n") + 2;
    while (start < tekst.size()) {
        const std::size_t slutt = std::min(tekst.find('\n', start), tekst.size());
        rader.push_back(Celler(std::string_view(tekst).substr(start, slutt - start)));
        start = slutt + 1;
    }
    EXPECT_EQ(tekst.rfind("Historikk for 40 m\n\n", 0), 0u);
    ASSERT_EQ(rader.size(), 4u) << tekst;
    EXPECT_EQ(rader[0], (std::vector<std::string>{"Tid", "Kilde", "Fil", "Dipp (MHz)", "SWR i dippen", "SWR midt",
                                                  "Bredde SWR 2 (kHz)", "Resonans (MHz)"}));
    EXPECT_EQ(rader[1], (std::vector<std::string>{"2024-05-01T12:30:00", "navn", "dipol, vaat", "7,0955", "1,13",
                                                  "1,24", "500", "7,1010"}));
    EXPECT_EQ(rader[2], (std::vector<std::string>{"2024-05-02T08:00:05", "endret", "b", "–", "–", "3,50", "≥ 250",
                                                  "–"}));
    EXPECT_EQ(rader[3], (std::vector<std::string>{"–", "–", "c", "–", "–", "–", "–", "–"}));
}

} // namespace
