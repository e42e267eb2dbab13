// The texts of the results table: per file a dip row and a band row for each of the nine bands,
// then two rows comparing B with A. Plain C++: the window and the report program share it.
#pragma once

#include "data/s1pdata.h"

#include <string>
#include <vector>

inline constexpr int Tabellkolonner = 1 + AntallBaand;

// The file of a table row and whether it is its dip row; -1 for the header and comparison rows.
struct TRadInfo {
    int Fil = -1;
    bool Dipprad = false;
};
TRadInfo RadTilFil(int rad, int antallFiler);

std::string DippTekst(const TDipp& d);
std::string BaandTekst(const TBaandSWR& s);
std::string DippForskjell(const TForskjell& f);
std::string MidtForskjell(const TForskjell& f);

// All cell texts, [row][column], 2n + 3 rows; the band analysis runs afresh for each call.
using TTabelltekster = std::vector<std::vector<std::string>>;
TTabelltekster ByggTabelltekster(const TFilListe& filer, const TS1P* a, const TS1P* b);
