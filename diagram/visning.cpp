// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/visning.h"
#include "data/oversettelse.h"

#include "diagram/visningsarter.h"

#include <span>

#include <algorithm>
#include <cmath>

namespace {

// Nearest integer, ties to even (the default rounding mode).
int RundTilPar(double x) { return Piksel(x); }

} // namespace

// Sets which frequencies the diagram shows and converts between values and pixels on its axes.
// Band selection and both zooms go through SettOmraade, the only function here that writes the
// window, which takes its limits from the plan and from DataOmraade. The maps keep no state: they
// read a TAkser, and on a broken frequency axis use Andel one way and Verdi the other. The rest
// picks tick steps, finds a file's points in a window and looks views up in the list of names.
void DataOmraade(const TFilListe& filer, const TBaandplan& plan, double& lo, double& hi)
{
    if (filer.empty()) {
        lo = plan.FraMHz;
        hi = plan.TilMHz;
        return;
    }
    lo = 1e30;
    hi = -1e30;
    for (const auto& f : filer) {
        lo = std::min(lo, f->ForsteMHz());
        hi = std::max(hi, f->SisteMHz());
    }
}

void SettOmraade(TVisning& v, const TFilListe& filer, double fra, double til)
{
    double lo = 0.0;
    double hi = 0.0;
    DataOmraade(filer, *v.Plan, lo, hi);
    const double l = std::min(lo, v.Plan->FraMHz);
    const double h = std::max(hi, v.Plan->TilMHz);
    if (til < fra)
        std::swap(fra, til);
    // Widening comes before the limits are applied, so a window widened at an edge is still
    // shifted inside. 14 to 14.001 becomes 13.9995 to 14.0015.
    if (til - fra < 0.002) {
        const double m = fra * 0.5 + til * 0.5; // no overflow near the largest doubles
        fra = m - 0.001;
        til = m + 0.001;
    }
    const double s = til - fra;
    // A window that no double can hold (edges that overflowed, or a span beyond the largest
    // double) is the whole limits: the view stays finite whatever zooming out asks for.
    if (!std::isfinite(fra) || !std::isfinite(til) || !std::isfinite(s) || s > h - l) {
        fra = l;
        til = h;
    } else if (fra < l) {
        // Shifting keeps the span: with limits 1 to 30, a request for 28 to 34 becomes 24 to 30.
        // The test above has ensured that the span fits, so the other edge stays inside too.
        fra = l;
        til = l + s;
    } else if (til > h) {
        til = h;
        fra = h - s;
    }
    v.FraMHz = fra;
    v.TilMHz = til;
}

void VisBaand(TVisning& v, const TFilListe& filer, int indeks)
{
    // Stored first because Baand() below reads it; an index the plan lacks falls back to the whole
    // plan.
    v.ValgtBaand = v.Plan->Har(indeks) ? indeks : HelePlanen;
    if (v.ValgtBaand < 0)
        SettOmraade(v, filer, v.Plan->FraMHz, v.Plan->TilMHz);
    else
        SettOmraade(v, filer, v.Baand().SokFra(), v.Baand().SokTil());
}

void ZoomInn(TVisning& v, const TFilListe& filer)
{
    const double m = (v.TilMHz + v.FraMHz) * 0.5;
    // A quarter of the span on each side leaves half of it: 10 to 20 becomes 12.5 to 17.5.
    const double q = (v.TilMHz - v.FraMHz) * 0.25;
    v.ValgtBaand = FrittOmraade;
    SettOmraade(v, filer, m - q, m + q);
}

void ZoomUt(TVisning& v, const TFilListe& filer)
{
    const double m = (v.TilMHz + v.FraMHz) * 0.5;
    const double d = v.TilMHz - v.FraMHz;
    v.ValgtBaand = FrittOmraade;
    SettOmraade(v, filer, m - d, m + d);
}

// Needs at least one part, each with Til different from Fra. With parts 1–2 on 0–0.4 and 7–8 on
// 0.6–1, the value 4.5 lies halfway across the gap and gives 0.4 + 0.5 · 0.2 = 0.5.
double Andel(const TAksedel* d, int n, double verdi)
{
    const auto paa = [](const TAksedel& del, double v) {
        return del.Start + (v - del.Fra) / (del.Til - del.Fra) * (del.Slutt - del.Start);
    };
    // Written as a negation so that NaN also stops here and comes out as NaN.
    if (!(verdi > d[0].Til) || n == 1)
        return paa(d[0], verdi);
    for (int i = 1; i < n; ++i) {
        // Reached only with a value above the previous part's Til, so parts that touch never cause
        // a division by zero here.
        if (verdi < d[i].Fra)
            return d[i - 1].Slutt +
                   (verdi - d[i - 1].Til) / (d[i].Fra - d[i - 1].Til) * (d[i].Start - d[i - 1].Slutt);
        if (verdi <= d[i].Til || i == n - 1)
            return paa(d[i], verdi);
    }
    return paa(d[n - 1], verdi);
}

// Mirrors Andel with values and stretches swapped, so here each part needs Slutt different from
// Start. With the parts of the example there, 0.5 gives 2 + 0.5 · 5 = 4.5.
double Verdi(const TAksedel* d, int n, double andel)
{
    const auto paa = [](const TAksedel& del, double t) {
        return del.Fra + (t - del.Start) / (del.Slutt - del.Start) * (del.Til - del.Fra);
    };
    if (!(andel > d[0].Slutt) || n == 1)
        return paa(d[0], andel);
    for (int i = 1; i < n; ++i) {
        if (andel < d[i].Start)
            return d[i - 1].Til +
                   (andel - d[i - 1].Slutt) / (d[i].Start - d[i - 1].Slutt) * (d[i].Fra - d[i - 1].Til);
        if (andel <= d[i].Slutt || i == n - 1)
            return paa(d[i], andel);
    }
    return paa(d[n - 1], andel);
}

double FrekvensTilPiksel(const TAkser& a, double f)
{
    // Halves on both sides give the same quotient to the last bit, and no difference of two
    // frequencies near the largest doubles overflows to infinity on the way.
    const TRekt& r = a.PlottRekt;
    if (a.Frekvensdeler && !a.Frekvensdeler->empty())
        return r.Left + Andel(a.Frekvensdeler->data(), static_cast<int>(a.Frekvensdeler->size()), f) *
                            (r.Right - r.Left);
    const double t = (f * 0.5 - a.FraMHz * 0.5) / (a.TilMHz * 0.5 - a.FraMHz * 0.5);
    return r.Left + t * (r.Right - r.Left);
}

int FrekvensTilX(const TAkser& a, double f) { return RundTilPar(FrekvensTilPiksel(a, f)); }

double XTilFrekvens(const TAkser& a, int x)
{
    const TRekt& r = a.PlottRekt;
    const double w = r.Right - r.Left < 1 ? 1.0 : r.Right - r.Left;
    const double t = (x - r.Left) / w;
    if (a.Frekvensdeler && !a.Frekvensdeler->empty())
        return Verdi(a.Frekvensdeler->data(), static_cast<int>(a.Frekvensdeler->size()), t);
    const double spenn = a.TilMHz - a.FraMHz;
    if (std::isfinite(spenn))
        return a.FraMHz + t * spenn;
    return a.FraMHz * (1.0 - t) + a.TilMHz * t; // edges near ±the largest double: no overflow
}

double PikselTilFrekvens(const TAkser& a, double x)
{
    const TRekt& r = a.PlottRekt;
    const double t = (x - r.Left) / std::max(1, r.Right - r.Left);
    if (a.Frekvensdeler && !a.Frekvensdeler->empty())
        return Verdi(a.Frekvensdeler->data(), static_cast<int>(a.Frekvensdeler->size()), t);
    return a.FraMHz + t * (a.TilMHz - a.FraMHz);
}

double SWRTilPiksel(const TAkser& a, double swr)
{
    const TRekt& r = a.PlottRekt;
    // The negated test also turns NaN into 1, which lands on the bottom line.
    if (!(swr >= 1.0))
        swr = 1.0;
    // The top must be above 1, or the divisor is zero or negative. With top 10, SWR 3 gives t =
    // 0.477; an infinite SWR is held at 1.03, so the result stays finite.
    const double t = std::min(std::log(swr) / std::log(a.SkalaTopp), 1.03);
    return r.Bottom - (r.Bottom - r.Top) * t;
}

int SWRTilY(const TAkser& a, double swr) { return RundTilPar(SWRTilPiksel(a, swr)); }

double YTilSWR(const TAkser& a, int y)
{
    const TRekt& r = a.PlottRekt;
    const double t = (r.Bottom - y) / static_cast<double>(std::max(1, r.Bottom - r.Top));
    // The top raised to the power t: halfway up an axis with top 10 reads about 3.16. The clamp
    // uses the same 1.03 as SWRTilPiksel.
    return std::exp(std::clamp(t, 0.0, 1.03) * std::log(a.SkalaTopp));
}

double PentSteg(double x)
{
    if (x <= 0)
        return 1.0;
    // Splits x into a power of ten and a factor of about 1 to 10, which is then rounded up: 0.03
    // is 3 · 0.01 and gives 0.05.
    const double p = std::pow(10.0, std::floor(std::log10(x)));
    const double r = x / p;
    if (r <= 1)
        return p;
    if (r <= 2)
        return 2 * p;
    if (r <= 2.5)
        return 2.5 * p;
    if (r <= 5)
        return 5 * p;
    return 10 * p;
}

int AntallDesimaler(double steg)
{
    // A scaled step that rounds to zero would label every tick 0: it needs more decimals.
    for (int i = 0; i <= 5; ++i) {
        // 0.25 scales to 0.25, 2.5 and then 25, so it needs two decimals; 20 is whole at once and
        // needs none.
        const double skalert = std::pow(10.0, i) * steg;
        const double hel = std::nearbyint(skalert);
        if (hel != 0.0 && std::abs(skalert - hel) <= 1e-6)
            return i;
    }
    return 6;
}

// Both binary searches rely on the sweep's points being sorted by frequency. Both edges count as
// inside: of points at 7.0, 7.1, 7.2 and 7.3, the window 7.1 to 7.2 gives 1 … 3. With no point
// inside, Fra equals Til.
TPunktspenn PunkterInnenfor(const TMaalefil& fil, double fraMHz, double tilMHz)
{
    const std::span<const TSveippunkt> p = fil.Sveip().Punkter();
    const auto fra = std::partition_point(
        p.begin(), p.end(), [&](const TSveippunkt& q) { return q.FrekvMHz < fraMHz; });
    const auto til = std::partition_point(
        fra, p.end(), [&](const TSveippunkt& q) { return q.FrekvMHz <= tilMHz; });
    return {static_cast<std::size_t>(fra - p.begin()), static_cast<std::size_t>(til - p.begin())};
}

std::optional<TDiagramtype> VisningNummer(long long nummer)
{
    // Checked while still signed and wide, before the cast below could turn a negative number into
    // a huge index.
    if (nummer < 0 || nummer >= static_cast<long long>(Visningsnavnene().size()))
        return std::nullopt;
    return Visningsnavnene()[static_cast<std::size_t>(nummer)].Type;
}

std::optional<TDiagramtype> VisningMedOrd(std::string_view ord)
{
    for (const TVisningsnavn& n : Visningsnavnene())
        if (ord == n.Ord)
            return n.Type;
    return std::nullopt;
}

TDiagramtype NesteVisning(TDiagramtype type)
{
    // Uses the type as its own position, which the static_assert in visningsarter.h guarantees;
    // the remainder takes the last view, 4 of five, back to 0.
    return Visningsnavnene()[(static_cast<std::size_t>(type) + 1) % Visningsnavnene().size()].Type;
}

std::string Oppramsing(const char* TVisningsnavn::*navn, std::string_view skille, std::string_view sist)
{
    std::string t;
    const std::size_t n = Visningsnavnene().size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            t += i + 1 == n ? sist : skille;
        const char* tekst = Visningsnavnene()[i].*navn;
        // VisningMedOrd compares with the untranslated Ord, so a translated word would not be
        // found there.
        t += navn == &TVisningsnavn::Ord ? std::string(tekst) : Tekst("Visning", tekst); // the word is the option's
    }
    return t;
}
