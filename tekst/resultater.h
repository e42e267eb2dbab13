// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the results table: per file a dip row and a band row for each band of the plan,
// then two rows comparing B with A. With the bandwidth shown, each file gets a third row with
// its widths at SWR 2 and 1.5 and the Q at its dip, and the comparison a third row with the
// difference at SWR 2.
// Plain C++: the window and the report program share it.
#pragma once

#include "data/tekstmerke.h"

#include "data/maalefil.h"

#include <string>
#include <vector>

inline int Tabellkolonner(const TBaandplan& plan) { return 1 + plan.Antall(); }

enum class TRadart { Ingen, Dipp, Baand, Bredde };

// The file of a table row and what its row is; -1 and Ingen for the header and comparison rows.
struct TRadInfo {
    int Fil = -1;
    TRadart Art = TRadart::Ingen;
};
inline int RaderPerFil(bool medBaandbredde) { return medBaandbredde ? 3 : 2; }
TRadInfo RadTilFil(int rad, int antallFiler, bool medBaandbredde = false);

// Whether a cell holds a dip outside its band, or that dip's width: both are shown grey and in
// italics, in the window and in the report alike. Taken from the dip itself, not from the text.
bool UtenforBaandet(const TFilListe& filer, const TBaandplan& plan, int rad, int kolonne,
                    bool medBaandbredde);

// What a cell of the table is, which decides its look wherever the table is drawn.
enum class TCelleart {
    Hode,     // the header row
    Filnavn,  // a file's name, first in its dip row
    Radnavn,  // the name of a file's other rows ("SWR i båndet", "Båndbredde")
    Dipp,     // a band's dip
    Baand,    // a band's SWR or widths, in the rows under the dip
    Forskjell // the rows comparing B with A
};
struct TCellesort {
    TCelleart Art = TCelleart::Hode;
    int Fil = -1;                // a file's rows: its place in the list
    bool AB = false;             // a file's rows: the file is A or B
    bool Sist = false;           // a file's last row, which closes its group
    bool UtenforBaandet = false; // as UtenforBaandet
};
TCellesort Cellesort(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a, const TMaalefil* b,
                     int rad, int kolonne, bool medBaandbredde);

std::string DippTekst(const TDipp& d);
std::string BaandTekst(const TBaandSWR& s);
std::string DippForskjell(const TForskjell& f);
std::string MidtForskjell(const TForskjell& f);
// "248 / 96": the widths in kHz at SWR 2 and 1.5, "≥ " before one with an open edge, "–" for none.
std::string BreddeTekst(const TBaandbredde& to, const TBaandbredde& enOgEnHalv);
// "Q 47", "Q 9,8", "Q ≤ 47" for an upper bound; empty for none.
std::string QTekst(const TQ& q);
// What follows a file's name in its first row of the table.
inline constexpr const char* Dipphale = TEKST_NOOP("Resultater", ":  dipp MHz / SWR"); // Tekst("Resultater", …)

// After a file's name wherever its values are shown, when its points are from the read before
// (TMaalefil::Foreldet); nothing otherwise.
std::string Foreldetmerke(const TMaalefil& fil);
// After a file's name in the legend, the PDF's list of files and the trim advice: "  (A)",
// "  (B)", "  (A og B)" for one file chosen as both, or nothing.
std::string ABMerke(bool erA, bool erB);
// After "B − A", when A's or B's points are from the read before: " (B fra forrige lesing)".
std::string ForskjellForeldetmerke(const TMaalefil& a, const TMaalefil& b);

// The signed difference of the widths at SWR 2, B − A, in kHz; "–" unless both have one. With
// one edge open the width is a lower bound, and so is the difference ("≥ ") for B's, or an
// upper bound ("≤ ") for A's; with both open, "–".
std::string BreddeForskjell(const TBaandbredde& a, const TBaandbredde& b);
// "Resonans (X = 0): 7,0890 MHz, R = 48,2 Ω (serie)", or that there is none in the window.
std::string ResonansTekst(const TResonans& r);
// The tooltip of a file's band cell: the band's resonance, marked when it lies farther from the
// dip than the band is wide (the crossing then belongs to something else than the dip).
std::string Resonanstips(const TMaalefil& fil, const TBaandplan& plan, int baand);

// The tooltip's line of a file's width cell: how its Q was found, or why there is none.
std::string Qtips(const TMaalefil& fil, const TBaandplan& plan, int baand);

// The number of the table's rows for n files.
int Tabellrader(int antallFiler, bool medBaandbredde);
// One cell's text, as ByggTabelltekster has it: a window asks only for the cells it shows.
std::string Celletekst(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a, const TMaalefil* b,
                       int rad, int kolonne, bool medBaandbredde = false);

// All cell texts, [row][column]; the band analysis runs afresh for each call.
using TTabelltekster = std::vector<std::vector<std::string>>;
TTabelltekster ByggTabelltekster(const TFilListe& filer, const TBaandplan& plan, const TMaalefil* a,
                                 const TMaalefil* b, bool medBaandbredde = false);
