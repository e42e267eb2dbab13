// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/lnettverk.h"

#include "data/oversettelse.h"
#include "tekst/csv.h"
#include "tekst/tallformat.h"
#include "tekst/teksttabell.h"

#include <cmath>

namespace {

// Three digits, or a standard value as it is written.
std::string Tre(double v, bool standard)
{
    // A standard value has few digits of its own, so it is shown as it is, without padding: 2200
    // nH reaches this line as 2.2 and reads "2,2".
    if (standard)
        return FormaterTallKort(v, "0.###");
    // The size alone picks the decimals: 897 gets none, 57.9 one, 2.3 two ("2,30") and 0.458
    // three. The sign is left out of the choice but stays in the number written.
    const double a = std::abs(v);
    return FormaterTallKort(v, a >= 100 ? "0" : a >= 10 ? "0.0" : a >= 1 ? "0.00" : "0.000");
}

// Formats the magnitude first and sets the minus afterwards, so that the sign follows the rounded
// text and not the raw value: with "0.0", −5.6 gives "−5,6" but −0.04 gives "0,0". The test for a
// digit other than zero counts on the decimal sign being a comma.
std::string Ohm(double v, const char* monster)
{
    const std::string t = FormaterTallKort(std::abs(v), monster);
    return (v < 0 && t.find_first_not_of("0,") != std::string::npos ? "−" : "") + t;
}

// The band the SWR across it is for: "40 m (7,000–7,200 MHz)".
std::string Baandnavn(const TBaand& b)
{
    return b.Betegnelse + " (" + FormaterTallKort(b.LavMHz, "0.000") + "–" + FormaterTallKort(b.HoyMHz, "0.000") +
           " MHz)";
}

// Says why a file has no networks; Tilpasningsoverskrift and Losningslinjer ask for it once they
// have seen that Hinder is not Ingen. The switch has no default, so a compiler that warns about
// unhandled enumerators points here when TNetthinder grows.
std::string Hindertekst(const TTilpasning& t, const TMaalefil& fil, const TBaandplan& plan)
{
    switch (t.Hinder) {
    case TNetthinder::UtenImpedans:
        return Tekst("Tilpasning", "filen har bare SWR, ingen impedans å tilpasse");
    case TNetthinder::UtenforMaalingen:
        return Fyll(Tekst("Tilpasning", "%1 MHz ligger utenfor målingen (%2–%3 MHz)"),
                    {FormaterMHz(t.FrekvMHz), FormaterMHz(fil.ForsteMHz()), FormaterMHz(fil.SisteMHz())});
    case TNetthinder::IkkePassiv:
        return Fyll(Tekst("Tilpasning", "%1 MHz: %2 kan ikke tilpasses med tapsfrie deler"),
                    {FormaterMHz(t.FrekvMHz), Impedanstekst(t.Last)});
    case TNetthinder::UgyldigMaal:
        return Tekst("Tilpasning", "målet er ingen motstand over 0 Ω");
    case TNetthinder::IngenDipp:
        // The plan is indexed only after Har has accepted the band; otherwise the name is left
        // empty.
        return Fyll(Tekst("Tilpasning", "ingen dipp i %1"), {plan.Har(t.Baand) ? plan[t.Baand].Betegnelse : std::string()});
    case TNetthinder::Ingen:
        break;
    }
    return {};
}

std::string SWREllerStrek(const std::optional<double>& s) { return s ? FormaterSWR(*s) : "–"; }

} // namespace

// Verdi is in nH for a coil and in pF for a capacitor, and the larger unit takes over at different
// sizes. A coil changes at 1000 (2300 gives "2,30 µH"), a capacitor not before 10000, so 4700
// stays "4700 pF" while 12000 becomes "12,0 nF".
std::string Delverdi(const TDel& d, bool standard)
{
    switch (d.Art) {
    case TDelart::Spole:
        return d.Verdi >= 1000 ? Tre(d.Verdi / 1000, standard) + " µH" : Tre(d.Verdi, standard) + " nH";
    case TDelart::Kondensator:
        return d.Verdi >= 10000 ? Tre(d.Verdi / 1000, standard) + " nF" : Tre(d.Verdi, standard) + " pF";
    case TDelart::Ingen:
        break;
    }
    return {};
}

std::string Deltekst(const TDel& d, bool standard)
{
    // Ingen must be sorted out first: the choice of letter below calls everything that is not a
    // coil "C".
    if (d.Art == TDelart::Ingen)
        return "–";
    return (d.Art == TDelart::Spole ? "L " : "C ") + Delverdi(d, standard);
}

// The caller says how the part sits, since a TDel does not know its place. Each placement is a
// whole phrase of its own, which lets a translation order the words freely.
std::string Delplassering(const TDel& d, bool shunt)
{
    if (d.Art == TDelart::Ingen)
        return "–";
    return Fyll(shunt ? Tekst("Tilpasning", "%1 parallelt") : Tekst("Tilpasning", "%1 i serie"), {Deltekst(d)});
}

std::string Oppsettnavn(TOppsett o)
{
    return o == TOppsett::ShuntSerie ? Tekst("Tilpasning", "shunt–serie") : Tekst("Tilpasning", "serie–shunt");
}

// Not passed through Tekst and written with a plain hyphen, so the CSV holds the same word
// whatever language the user reads.
const char* Oppsettord(TOppsett o) { return o == TOppsett::ShuntSerie ? "shunt-serie" : "serie-shunt"; }

std::string Impedanstekst(TKompleks z)
{
    return Fyll(Tekst("Tilpasning", "Z = %1 %2 j%3 Ω"),
                {Ohm(z.Re, "0.0"), Ohm(z.Im, "0.0").starts_with("−") ? "−" : "+",
                 FormaterTallKort(std::abs(z.Im), "0.0")});
}

std::string Tilpasningsoverskrift(const TTilpasning& t, const std::string& navn, const TMaalefil& fil,
                                  const TBaandplan& plan)
{
    if (t.Hinder != TNetthinder::Ingen)
        return Fyll(Tekst("Tilpasning", "%1: %2"), {navn, Hindertekst(t, fil, plan)});
    const std::string maal = FormaterTallKort(t.MaalOhm, "0.#");
    // Without a band in the plan there is no name or range to show, and the heading ends with the
    // target.
    if (!plan.Har(t.Baand))
        return Fyll(Tekst("Tilpasning", "%1: %2 MHz, %3, mål %4 Ω"),
                    {navn, FormaterMHz(t.FrekvMHz), Impedanstekst(t.Last), maal});
    return Fyll(Tekst("Tilpasning", "%1: %2 MHz, %3, mål %4 Ω; SWR i båndet %5"),
                {navn, FormaterMHz(t.FrekvMHz), Impedanstekst(t.Last), maal, Baandnavn(plan[t.Baand])});
}

// The first row is the heading; a file without solutions gives that row alone. Numbers start at 1
// and follow the order of Losninger, as in Losningslinjer and the CSV, so a number means the same
// solution in all three.
std::vector<std::vector<std::string>> Losningstabell(const TTilpasning& t)
{
    std::vector<std::vector<std::string>> rader;
    rader.push_back({Tekst("Tilpasning", "Nr"), Tekst("Tilpasning", "Oppsett"), Tekst("Tilpasning", "Ved lasten"),
                     Tekst("Tilpasning", "Ved kilden"), "E12", "SWR", "E24", "SWR",
                     Tekst("Tilpasning", "SWR i båndet: eksakt / E12 / E24")});
    int nr = 0;
    for (const TLosning& l : t.Losninger) {
        const TLNettverk& n = l.Eksakt;
        // The two parts of an L-network sit in opposite ways. With ShuntSerie the part at the load
        // is in parallel and the one at the source in series, hence shuntForst for one and its
        // negation for the other.
        const bool shuntForst = n.Oppsett == TOppsett::ShuntSerie;
        // Joins the standard values, load first, such as "820 pF, 470 nH". The letters L and C are
        // left out because the unit tells the kinds apart; a network with no parts gives a dash.
        const auto standard = [](const TLNettverk& s) {
            std::string v;
            for (const TDel* d : {&s.VedLasten, &s.VedKilden})
                if (d->Art != TDelart::Ingen)
                    v += (v.empty() ? "" : ", ") + Delverdi(*d, true);
            return v.empty() ? std::string("–") : v;
        };
        // The last cell hangs on the exact network's band SWR: without it the cell is a single
        // dash. With it, a missing E12 or E24 figure gets a dash in its own place, as in "1,20 / –
        // / 1,35".
        rader.push_back({std::to_string(++nr), Oppsettnavn(n.Oppsett), Delplassering(n.VedLasten, shuntForst),
                         Delplassering(n.VedKilden, !shuntForst), standard(l.E12), FormaterSWR(l.SWRE12),
                         standard(l.E24), FormaterSWR(l.SWRE24),
                         l.BaandSWR ? SWREllerStrek(l.BaandSWR) + " / " + SWREllerStrek(l.BaandSWRE12) + " / " +
                                          SWREllerStrek(l.BaandSWRE24)
                                    : "–"});
    }
    return rader;
}

std::vector<std::string> Losningslinjer(const TTilpasning& t, std::size_t valgt, const std::string& navn,
                                        const TMaalefil& fil, const TBaandplan& plan)
{
    if (t.Hinder != TNetthinder::Ingen)
        return {Fyll(Tekst("Tilpasning", "L-nettverk for %1: %2"), {navn, Hindertekst(t, fil, plan)})};
    std::vector<std::string> l;
    l.push_back(Fyll(Tekst("Tilpasning", "L-nettverk for %1 ved %2 MHz til %3 Ω"),
                     {navn, FormaterMHz(t.FrekvMHz), FormaterTallKort(t.MaalOhm, "0.#")}));
    // A choice beyond the list, which includes any choice in an empty list, gives the heading line
    // alone. The index below relies on this.
    if (valgt >= t.Losninger.size())
        return l;
    const TLosning& v = t.Losninger[valgt];
    const TLNettverk& n = v.Eksakt;
    const bool shuntForst = n.Oppsett == TOppsett::ShuntSerie;
    l.push_back(Fyll(Tekst("Tilpasning", "Løsning %1 av %2: %3"),
                     {std::to_string(valgt + 1), std::to_string(t.Losninger.size()), Oppsettnavn(n.Oppsett)}));
    l.push_back(Fyll(Tekst("Tilpasning", "ved lasten: %1"), {Delplassering(n.VedLasten, shuntForst)}));
    l.push_back(Fyll(Tekst("Tilpasning", "ved kilden: %1"), {Delplassering(n.VedKilden, !shuntForst)}));
    // Builds the line for one standard series. Unlike the cell in Losningstabell it names each
    // part with its letter, since no column heading explains it here.
    const auto standard = [&](const char* serie, const TLNettverk& s, double swr, const std::optional<double>& baand) {
        std::string deler;
        for (const TDel* d : {&s.VedLasten, &s.VedKilden})
            if (d->Art != TDelart::Ingen)
                deler += (deler.empty() ? "" : ", ") + Deltekst(*d, true);
        if (deler.empty())
            deler = "–";
        // The band is mentioned only when there is a figure for it and the plan has the band; the
        // second test also guards the lookup in the last return.
        if (!baand || !plan.Har(t.Baand))
            return Fyll(Tekst("Tilpasning", "%1: %2 gir SWR %3"), {serie, deler, FormaterSWR(swr)});
        return Fyll(Tekst("Tilpasning", "%1: %2 gir SWR %3, i %4 høyst %5"),
                    {serie, deler, FormaterSWR(swr), plan[t.Baand].Betegnelse, FormaterSWR(*baand)});
    };
    l.push_back(standard("E12", v.E12, v.SWRE12, v.BaandSWRE12));
    l.push_back(standard("E24", v.E24, v.SWRE24, v.BaandSWRE24));
    return l;
}

// Each entry must have Fil set, as the heading dereferences it. A file that cannot be matched gets
// its heading with the reason and no table, and the loop goes on with the next.
std::string TilpasningSomTekst(const std::vector<TTilpasningsfil>& filer, const TBaandplan& plan)
{
    std::string ut;
    bool noen = false;
    for (const TTilpasningsfil& f : filer) {
        if (!ut.empty())
            ut += "\n";
        ut += Tilpasningsoverskrift(f.Svar, f.Navn, *f.Fil, plan) + "\n";
        if (f.Svar.Hinder != TNetthinder::Ingen)
            continue;
        ut += TabellSomTekst(Losningstabell(f.Svar));
        noen = true;
    }
    // What the values assume is said once, after the last file, and left out when no file had a
    // table to which it could apply.
    if (noen)
        ut += "\n" + Tekst("Tilpasning", Tilpasningsforbehold) + "\n";
    return ut;
}

std::string TilpasningSomCSV(const std::vector<TTilpasningsfil>& filer)
{
    std::string ut = TilpasningHode;
    // Gives two fields with the comma between them, such as "C,897". A part that is not there
    // gives the comma alone, so the columns after it keep their places.
    const auto del = [](const TDel& d) {
        if (d.Art == TDelart::Ingen)
            return std::string(",");
        return std::string(d.Art == TDelart::Spole ? "L" : "C") + "," + KortestTall(d.Verdi);
    };
    for (const TTilpasningsfil& f : filer) {
        // The numbering starts anew for each file, so a row is identified by file name and number
        // together. A file without solutions adds no row, and the header stands even when no file
        // has one.
        int nr = 0;
        for (const TLosning& l : f.Svar.Losninger)
            ut += CSVFelt(f.Navn) + "," + KortestTall(f.Svar.FrekvMHz) + "," + std::to_string(++nr) + "," +
                  Oppsettord(l.Eksakt.Oppsett) + "," + del(l.Eksakt.VedLasten) + "," + del(l.Eksakt.VedKilden) + "," +
                  KortestTall(l.SWRE12) + "," + KortestTall(l.SWRE24) + "\n";
    }
    return ut;
}
