// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/markorer.h"

#include "data/klipprad.h"
#include "data/oversettelse.h"
#include "data/tall.h"
#include "tekst/csv.h"
#include "tekst/tallformat.h"

#include <cmath>

namespace {

// Ohms with a decimal; what rounds to nothing is 0,0, a value beyond a billion in powers of ten.
std::string Ohmtall(double a) { return a < 1e9 ? FormaterTall(a, "0.0") : FormaterTallKort(a, "0.0"); }
// For differences: the magnitude is formatted first and the sign of v is put on the finished text,
// a plus included, as in "+3,2 Ω".
std::string OhmMedTegn(double v) { return MedFortegnUtenomNull(Ohmtall(std::abs(v)), v) + " Ω"; }
// For values at a marker: a minus where there is one, but no plus. The sign is dropped when the
// rounded text holds nothing but zeros, so −0.04 reads "0,0 Ω".
std::string Minus(double v)
{
    const std::string t = Ohmtall(std::abs(v));
    return (v < 0 && t.find_first_not_of("0,") != std::string::npos ? "−" : "") + t + " Ω";
}

bool Innenfor(const TMaalefil& fil, double mhz)
{
    // An empty sweep is ruled out before its ends are asked for. Both ends count as inside.
    return !fil.Sveip().Tom() && mhz >= fil.ForsteMHz() && mhz <= fil.SisteMHz();
}

std::string Utenfor(const TMaalefil& fil)
{
    return Fyll(Tekst("Markorer", "utenfor målingen (%1–%2 MHz)"), {FormaterMHz(fil.ForsteMHz()), FormaterMHz(fil.SisteMHz())});
}

} // namespace

std::string Markornavn(std::size_t i) { return "M" + std::to_string(i + 1); }

std::string Markorverdier(const TMaalefil& fil, double mhz)
{
    double swr = 0.0, r = 0.0, x = 0.0;
    // SWRVed fills swr, so it must have succeeded before either text below is made; the same holds
    // for r and x in the next test.
    if (!Innenfor(fil, mhz) || !SWRVed(fil, mhz, swr))
        return Utenfor(fil);
    if (!HarImpedans(fil) || !ImpedansVed(fil, mhz, r, x))
        return Fyll(Tekst("Markorer", "SWR %1"), {FormaterSWR(swr)});
    return Fyll(Tekst("Markorer", "SWR %1, R %2, X %3"), {FormaterSWR(swr), Minus(r), Minus(x)});
}

std::string Markordelta(const TMaalefil& fil, double fra, double til)
{
    double s0 = 0.0, s1 = 0.0, r0 = 0.0, x0 = 0.0, r1 = 0.0, x1 = 0.0;
    // A difference needs both ends, so one marker outside is enough to give the range instead.
    // Below, the values at fra are subtracted from those at til: SWR 1.20 at fra and 1.55 at til
    // is a rise.
    if (!Innenfor(fil, fra) || !Innenfor(fil, til) || !SWRVed(fil, fra, s0) || !SWRVed(fil, til, s1))
        return Utenfor(fil);
    if (!HarImpedans(fil) || !ImpedansVed(fil, fra, r0, x0) || !ImpedansVed(fil, til, r1, x1))
        return Fyll(Tekst("Markorer", "SWR %1"), {SWRForskjell(s1, s0)});
    return Fyll(Tekst("Markorer", "SWR %1, R %2, X %3"), {SWRForskjell(s1, s0), OhmMedTegn(r1 - r0), OhmMedTegn(x1 - x0)});
}

std::vector<std::string> Markorlinjer(const std::vector<double>& mhz, std::pair<std::size_t, std::size_t> delta,
                                      const std::vector<const TMaalefil*>& filer, std::size_t mestFiler)
{
    std::vector<std::string> l;
    const bool en = filer.size() == 1;
    // Writes one block: a heading and what verdier says of each file. With one file they share a
    // line. Otherwise six files and mestFiler 4 give the heading, four file lines and "… og 2
    // filer til"; with five files the singular form is used.
    const auto perFil = [&](const std::string& hode, auto&& verdier) {
        if (en) {
            l.push_back(hode + ": " + verdier(*filer[0]));
            return;
        }
        l.push_back(hode);
        for (std::size_t i = 0; i < filer.size() && i < mestFiler; ++i)
            l.push_back("  " + filer[i]->Visningsnavn() + ": " + verdier(*filer[i]));
        if (filer.size() > mestFiler)
            l.push_back("  " + Fyll(filer.size() - mestFiler == 1 ? Tekst("Markorer", "… og %1 fil til")
                                                                  : Tekst("Markorer", "… og %1 filer til"),
                                    {std::to_string(filer.size() - mestFiler)}));
    };
    for (std::size_t i = 0; i < mhz.size(); ++i)
        perFil(Markornavn(i) + "  " + FormaterMHz(mhz[i]) + " MHz", [&](const TMaalefil& f) { return Markorverdier(f, mhz[i]); });
    // Plain names: clang 14 lets no lambda take a structured binding.
    const std::size_t fra = delta.first, til = delta.second;
    // The pair comes from the caller and may name a marker that is not in the list, so both places
    // are checked before mhz is indexed. A marker against itself gives no delta.
    if (mhz.size() >= 2 && fra < mhz.size() && til < mhz.size() && fra != til)
        perFil(Fyll(Tekst("Markorer", "%1 − %2: %3 kHz"),
                    {Markornavn(til), Markornavn(fra), KHzForskjell(mhz[til] - mhz[fra])}),
               [&](const TMaalefil& f) { return Markordelta(f, mhz[fra], mhz[til]); });
    return l;
}

// KortestTall keeps enough digits for TolkMarkorer to read the same numbers back; an empty list
// gives an empty text.
std::string LagredeMarkorer(const std::vector<double>& mhz)
{
    std::string t;
    for (const double f : mhz)
        t += (t.empty() ? "" : ";") + KortestTall(f);
    return t;
}

std::vector<double> TolkMarkorer(const std::string& tekst)
{
    std::vector<double> mhz;
    std::size_t fra = 0;
    // The limit counts accepted markers, so a field that is skipped takes no place from a later
    // one.
    while (fra <= tekst.size() && mhz.size() < 8) {
        // With no more semicolons the field runs to the end of the text. In "7.1;14.2" the first
        // field ends at 3 and the second at 8; fra then becomes 9, past the size, and the loop
        // stops.
        const std::size_t slutt = std::min(tekst.find(';', fra), tekst.size());
        double f = 0.0;
        if (LesTall(std::string_view(tekst).substr(fra, slutt - fra), f) && RimeligMaal(f))
            mhz.push_back(f);
        fra = slutt + 1;
    }
    return mhz;
}
