// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/tabellstil.h"

// Turns a cell's kind and flags into background, text colour, bold and italics. Cellestil does the
// choosing and takes its colours from the set it is handed, so the same rule serves screen and
// paper. The screen's set starts as the fixed tints here and is completed by Skjermfarger, while
// the paper set is fixed throughout. Both fixed sets are built on first use and shared by
// reference afterwards.
const TTabellfarger& Skjermtoner()
{
    // The values go by position in TTabellfarger, so reordering its fields would shift the
    // colours. The empty ones are invalid QColors until Skjermfarger fills them.
    static const TTabellfarger toner{{},
                                     {},
                                     QColor(248, 248, 248),
                                     QColor(255, 246, 210),
                                     QColor(232, 240, 252),
                                     {},
                                     {},
                                     QColor(200, 200, 200)};
    return toner;
}

TTabellfarger Skjermfarger(QColor base, QColor knapp, QColor tekst, QColor graa)
{
    // Works on a copy, which leaves the shared tints unchanged.
    TTabellfarger f = Skjermtoner();
    f.Grunn = base;
    f.Flate = knapp;
    f.Tekst = tekst;
    f.Graa = graa;
    return f;
}

const TTabellfarger& Utskriftsfarger()
{
    static const TTabellfarger farger{Qt::white,
                                      QColor(240, 240, 240),
                                      QColor(248, 248, 248),
                                      QColor(255, 246, 210),
                                      Qt::white,
                                      Qt::black,
                                      QColor(100, 100, 100),
                                      QColor(208, 208, 208)};
    return farger;
}

TCellestil Cellestil(const TCellesort& celle, const TTabellfarger& farger, bool valgtKolonne,
                     bool skjult)
{
    const bool navn = celle.Art == TCelleart::Filnavn || celle.Art == TCelleart::Radnavn;
    TCellestil s;
    // The first match wins: header and B − A cells keep their background inside the selected
    // column, while names and band rows there take the column's colour.
    if (celle.Art == TCelleart::Hode)
        s.Bakgrunn = farger.Flate;
    else if (celle.Art == TCelleart::Forskjell)
        s.Bakgrunn = farger.Sammenligning;
    else if (valgtKolonne)
        s.Bakgrunn = farger.ValgtKolonne;
    else if (navn)
        s.Bakgrunn = farger.Flate;
    else if (celle.Art == TCelleart::Baand)
        s.Bakgrunn = farger.Baandrad;
    else
        s.Bakgrunn = farger.Grunn;

    s.Fet = celle.Art == TCelleart::Hode || celle.Art == TCelleart::Forskjell ||
            (celle.Art == TCelleart::Filnavn && celle.AB);
    s.Kursiv = celle.UtenforBaandet;
    // skjult greys only the file's name; its other cells keep the normal text colour unless
    // another condition here applies.
    const bool graa = celle.Art == TCelleart::Radnavn || (celle.Art == TCelleart::Filnavn && skjult) ||
                      celle.UtenforBaandet;
    s.Tekst = graa ? farger.Graa : farger.Tekst;
    return s;
}
