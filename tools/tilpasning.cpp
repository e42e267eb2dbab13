// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tilpasning.h"

#include "data/klipprad.h"
#include "data/oversettelse.h"
#include "data/tall.h"
#include "tekst/klipprad.h"
#include "tekst/lnettverk.h"
#include "tekst/markorer.h"
#include "tekst/trygg.h"

#include <cstdio>

#include <optional>

namespace {

// Reads the options for matching and markers, refuses combinations that do not fit, and builds the
// text or CSV for the files read. TolkTilpasningsvalg takes one option at a time into TValg;
// SjekkTilpasningsvalg has to wait for the last one, since options may come in any order.
// Tilpasningstekst then asks Nettverkene for each file's answer, which needs valg.Nettverk to be
// set. The code after each Bruksfeil relies on it not returning: Tall, for one, reads the value
// right after it.
double Tall(const std::string& valg, const std::string& tekst)
{
    const std::optional<double> v = LesPositivtTall(tekst);
    if (!v)
        Bruksfeil(Fyll(Tekst("kurvelo-rapport", "%1 venter et tall over null, ikke «%2»"), {valg, tekst}));
    return *v;
}

} // namespace

bool TolkTilpasningsvalg(const std::string& valg, const std::function<const char*()>& verdi, TValg& v)
{
    if (valg == "--match") {
        const std::string tekst = verdi();
        TValg::TNettvalg t = v.Nettverk.value_or(TValg::TNettvalg{});
        if (tekst == "dipp") {
            t.VedDippen = true;
        } else {
            t.MHz = Tall(valg, tekst);
            if (!RimeligMaal(t.MHz))
                Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--match: %1, ikke «%2»"), {Maalgrenser(), tekst}));
        }
        v.Nettverk = t;
        return true;
    }
    if (valg == "--losning") {
        const std::string tekst = verdi();
        // The length is tested first, so an empty value never reaches tekst[0]; "12" is refused
        // for its length and "5" for its range.
        if (tekst.size() != 1 || tekst[0] < '1' || tekst[0] > '4')
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--losning venter et helt tall fra 1 til 4, ikke «%1»"), {tekst}));
        v.Losning = tekst[0] - '0';
        return true;
    }
    if (valg == "--markor") {
        const std::string tekst = verdi();
        const double mhz = Tall(valg, tekst);
        if (!RimeligMaal(mhz))
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--markor: %1, ikke «%2»"), {Maalgrenser(), tekst}));
        // Tested before the marker is added, so eight fit and the ninth is refused.
        if (v.Markorer.size() >= 8)
            Bruksfeil(Tekst("kurvelo-rapport", "høyst åtte markører (--markor)"));
        v.Markorer.push_back(mhz);
        return true;
    }
    if (valg == "--maal-ohm") {
        const std::string tekst = verdi();
        const double ohm = Tall(valg, tekst);
        if (ohm < 1.0 || ohm > 10000.0)
            Bruksfeil(Fyll(Tekst("kurvelo-rapport", "--maal-ohm venter en motstand fra 1 til 10000 Ω, ikke «%1»"), {tekst}));
        v.MaalOhm = ohm;
        return true;
    }
    // verdi has not been called and v is unchanged, so the caller can still try the option
    // elsewhere.
    return false;
}

void SjekkTilpasningsvalg(const TValg& v)
{
    // Comes before the return below, or these two would be ignored in silence without --match.
    if ((v.MaalOhm || v.Losning) && !v.Nettverk)
        Bruksfeil(Tekst("kurvelo-rapport", "--maal-ohm og --losning hører til --match"));
    if (!v.Nettverk)
        return;
    if (v.Punkter || v.Klipprad || v.Historikk)
        Bruksfeil(Tekst("kurvelo-rapport", "--match, --punkter, --klipprad og --historikk skriver hver sin tekst; velg én av dem"));
    // A dip is searched for within one band, while a typed frequency does without.
    if (v.Nettverk->VedDippen && v.Baand == HelePlanen)
        Bruksfeil(Tekst("kurvelo-rapport", "--match dipp trenger et bånd: --baand \"40 m\" eller et annet"));
}

std::string Tilpasningstekst(const TValg& valg, const TLesteFiler& lest)
{
    std::vector<TTilpasningsfil> filer;
    const TBaandplan& plan = *valg.Plan;
    for (std::size_t i = 0; i < lest.Filer.size(); ++i) {
        const TMaalefil& fil = *lest.Filer[i];
        // CSV names the file by its path, the text by its display name. The entry only points to
        // the measurement, so lest must outlive filer.
        TTilpasningsfil f{&fil, valg.CSV ? lest.Stier[i] : fil.Visningsnavn(), {}};
        f.Svar = Nettverkene(fil, valg);
        // In CSV the reason a file has no network goes to standard error, apart from the rows.
        if (valg.CSV && f.Svar.Hinder != TNetthinder::Ingen)
            std::fprintf(stderr, "%s\n",
                         TerminalTrygg(Tilpasningsoverskrift(f.Svar, fil.Visningsnavn(), fil, plan)).c_str());
        filer.push_back(std::move(f));
    }
    return valg.CSV ? TilpasningSomCSV(filer) : TilpasningSomTekst(filer, plan);
}

std::string Markortekst(const TValg& valg, const TLesteFiler& lest)
{
    if (valg.Markorer.empty())
        return {};
    std::vector<const TMaalefil*> filer;
    for (const auto& f : lest.Filer)
        filer.push_back(f.get());
    // The blank line sets the markers apart from the table; without markers not even that is
    // written.
    std::string t = "\n";
    for (const std::string& l : Markorlinjer(valg.Markorer, {0, 1}, filer, filer.size()))
        t += l + "\n";
    return t;
}

TTilpasning Nettverkene(const TMaalefil& fil, const TValg& valg)
{
    const TValg::TNettvalg& t = *valg.Nettverk;
    const double ohm = valg.MaalOhm.value_or(50.0);
    // The choice of the whole plan is passed to Tilpass as -1, a chosen band as it is.
    const int baand = valg.Baand == HelePlanen ? -1 : valg.Baand;
    if (!t.VedDippen)
        return Tilpass(fil, *valg.Plan, t.MHz, ohm, baand);
    const TDipp d = DippIBaand(fil, *valg.Plan, valg.Baand);
    if (!d.Funnet) {
        // No dip is an answer too: the file keeps its place in the report, with the reason and the
        // band that was searched.
        TTilpasning ingen;
        ingen.Hinder = TNetthinder::IngenDipp;
        ingen.Baand = valg.Baand;
        return ingen;
    }
    return Tilpass(fil, *valg.Plan, d.FrekvMHz, ohm, baand);
}
