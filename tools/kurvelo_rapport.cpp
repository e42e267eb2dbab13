// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport: Kurvelo's results without a window, for scripts and for sharing. Tables and
// CSV are written here; pictures and PDF by kurvelo-rapport-bilder, which this program becomes.
#include "tekst/engelsk.h"
#include "tools/kalibrering.h"
#include "tools/maaling.h"
#include "tools/rapport.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    BrukSprakUtenQt(SprakFraArgumenter(argc, argv).value_or(SystemetsSprak()));
    const TValg valg = TolkValg(argc, argv);
    if (valg.Maaling && !MaalOgLagre(*valg.Maaling))
        return 1;
    // Written here only: the painting program is this run's too, with the same arguments.
    if (!valg.SkrivKalibrering.empty() && !SkrivKalibreringen(*valg.Kalibrering, valg.SkrivKalibrering))
        return 1;
    if (valg.Filer.empty())
        return 0;
    if (valg.Tid.Vis)
        return SkrivTid(valg);
    if (valg.Punkter)
        return SkrivPunkter(valg);
    if (valg.Bilder()) {
        // The painting program reads the file the sweep was written to; it does not measure again.
        std::vector<std::string> argumenter = UtenMaalevalg(argc, argv);
        std::vector<char*> a;
        for (std::string& s : argumenter)
            a.push_back(s.data());
        a.push_back(nullptr);
        OverlatTilTegneprogrammet(a.data());
        return 1;
    }
    const TLesteFiler lest = LesFilene(valg);
    return SkrivTekstene(valg, lest) ? lest.Status : 1;
}
