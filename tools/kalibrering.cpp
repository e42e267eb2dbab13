// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kalibrering.h"

#include "data/oversettelse.h"

#include "data/maaletid.h"
#include "data/skrivfil.h"
#include "data/sti.h"
#include "tekst/kalibrering.h"
#include "tekst/trygg.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace {

// Settles which calibration a run uses, puts it on measured files and saves it. The argument of
// --kalibrering becomes one shared, read-only TKalibrering, or the run ends with status 1;
// BrukKalibrering then sets it on one file at a time, before the feedline correction in
// tools/rapport.cpp. What is said of a file goes to standard error, while Kalibreringslinjer gives
// its lines back to the caller for standard output.
void Skriv(const std::string& fil, const std::string& tekst)
{
    std::fprintf(stderr, "%s: %s\n", TerminalTrygg(Filnavndel(fil)).c_str(), TerminalTrygg(tekst).c_str());
}

bool ErFil(const std::string& sti)
{
    // The error_code overload does not throw, so a path that cannot be looked up counts as no
    // file.
    std::error_code feil;
    return std::filesystem::is_regular_file(sti, feil);
}

} // namespace

bool ErTreStandarder(const std::string& argument) { return !ErFil(argument) && TolkStandardfiler(argument); }

std::shared_ptr<const TKalibrering> LagKalibreringen(const std::string& argument)
{
    std::string feil;
    std::shared_ptr<const TKalibrering> kal;
    // The file test comes first: an existing file whose name could also be read as three names is
    // taken as a saved calibration.
    if (ErFil(argument) || !TolkStandardfiler(argument))
        kal = LesKalibreringsfil(argument, feil);
    else
        kal = LagKalibreringFraFiler(*TolkStandardfiler(argument), {}, LokalVeggtid(std::time(nullptr)), feil);
    if (!kal) {
        std::fprintf(stderr, "kurvelo-rapport: %s\n",
                     Fyll(Tekst("Kalibrering", "ingen kalibrering: %1"), {TerminalTrygg(feil)}).c_str());
        std::exit(1);
    }
    return kal;
}

bool BrukKalibrering(const std::shared_ptr<const TKalibrering>& kal, const std::string& sti, TMaalefil& fil)
{
    if (!kal)
        return true;
    if (const std::optional<std::string> med = KalibrertMedFil(sti)) {
        Skriv(sti, Fyll(Tekst("Kalibrering", "allerede kalibrert med «%1»; den kalibreres ikke en gang til"), {*med}));
        return true;
    }
    // Set only past the two early returns, so a file that carries a calibration keeps its own Raa.
    fil.Valg.Raa = true;
    const std::string grunn = SettKalibreringsvalg(fil, kal);
    if (!grunn.empty()) {
        Skriv(sti, grunn);
        return false;
    }
    if (const std::string t = Kalibreringstekst(fil.Kalibrert); !t.empty())
        Skriv(sti, t);
    return true;
}

bool SkrivKalibreringen(const TKalibrering& kal, const std::string& sti)
{
    // The text is made from a copy named after its destination; the caller's calibration keeps its
    // Filnavn.
    TKalibrering lagret = kal;
    lagret.Filnavn = sti;
    std::string feil;
    if (!SkrivHeleFilen(sti, Kalibreringsfiltekst(lagret), feil)) {
        std::fprintf(stderr, "kurvelo-rapport: %s\n", TerminalTrygg(feil).c_str());
        return false;
    }
    return true;
}

std::string Kalibreringslinjer(const TFilListe& filer)
{
    std::string t;
    for (const auto& f : filer) {
        const std::string linje = Kalibreringslinje(*f);
        if (linje.empty())
            continue;
        if (t.empty())
            t += '\n';
        t += f->Visningsnavn() + ": " + linje + '\n';
    }
    return t;
}
