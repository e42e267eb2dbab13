// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport: Kurvelo's results without a window, for scripts and for sharing. Tables and
// CSV are written here; pictures and PDF by kurvelo-rapport-bilder, which this program becomes.
#include "tools/rapport.h"

int main(int argc, char** argv)
{
    const TValg valg = TolkValg(argc, argv);
    if (valg.Punkter)
        return SkrivPunkter(valg);
    if (valg.Bilder()) {
        OverlatTilTegneprogrammet(argv);
        return 1;
    }
    const TLesteFiler lest = LesFilene(valg);
    return SkrivTekstene(valg, lest) ? lest.Status : 1;
}
