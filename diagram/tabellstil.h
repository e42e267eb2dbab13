// SPDX-License-Identifier: GPL-3.0-or-later
// How the results table looks, from what each cell is: one set of colours for the screen (from
// the desktop's palette) and one for paper, and one rule that maps a cell to its look.
#pragma once

#include "tekst/resultater.h"

#include <QColor>

struct TTabellfarger {
    QColor Grunn;         // a cell with nothing else to say
    QColor Flate;         // the header row and the names' column
    QColor Baandrad;      // the rows under a file's dip row
    QColor Sammenligning; // the B − A rows
    QColor ValgtKolonne;  // the selected band's column, on the screen
    QColor Tekst;
    QColor Graa;          // the rows' names, a hidden file's name, a dip outside its band
    QColor Linje;         // between files on the screen, around every cell on paper
};

// The screen's colours, from the palette's: base, button, text and a readable grey.
TTabellfarger Skjermfarger(QColor base, QColor knapp, QColor tekst, QColor graa);
// The tints the screen puts on the palette's base, which its grey must be readable on.
const TTabellfarger& Skjermtoner();
// Paper's: light greys that print.
const TTabellfarger& Utskriftsfarger();

struct TCellestil {
    QColor Bakgrunn;
    QColor Tekst;
    bool Fet = false;
    bool Kursiv = false;
};
// valgtKolonne: the cell is in the selected band's column; skjult: its file is not shown.
TCellestil Cellestil(const TCellesort& celle, const TTabellfarger& farger, bool valgtKolonne,
                     bool skjult);
