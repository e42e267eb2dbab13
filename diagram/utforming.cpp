// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/utforming.h"

#include "diagram/qtekst.h"
#include "diagram/tegning.h"
#include "diagram/visningsart.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

TRekt Plott(int W, int H, int teksthoyde, int venstre, int over)
{
    return {venstre, teksthoyde + 14 + over, W - 18, H - 2 * teksthoyde - 14};
}

namespace {

// The power of ten of a positive x's first digit; the logarithm alone rounds 9,99…e307 up to
// 308 and 1e294 down to 293.
int Tierpotens(double x)
{
    int p = static_cast<int>(std::floor(std::log10(x)));
    if (x < std::pow(10.0, p))
        --p;
    else if (x >= std::pow(10.0, p + 1))
        ++p;
    return p;
}

// The power of ten of a round step's last digit: 2,5e306 has one below its first. The step is a
// product that may fall a hair below its power of ten.
int Stegpotens(double steg)
{
    const int p = Tierpotens(steg * (1 + 1e-9));
    const double m = steg / std::pow(10.0, p);
    return std::abs(m - std::nearbyint(m)) > 1e-6 ? p - 1 : p;
}

// A frequency line's label, with the step's decimals. From a billion MHz on (only a broken or
// hostile file or plan gets there) with a power of ten and the digits the step needs, so that a
// label stays short: 300 digits each ran into one black strip.
QString Frekvensetikett(double f, double steg, int desimaler)
{
    if (std::abs(f) < steg * 1e-9)
        f = 0.0; // a running sum across zero, far from it: no "−0", no 1e+291
    if (std::abs(f) < 1e9)
        return QString::number(f, 'f', desimaler).replace(QLatin1Char('.'), QLatin1Char(Desimaltegn()));
    const int siffer = Tierpotens(std::abs(f)) - Stegpotens(steg) + 1;
    return QString::number(f, 'e', std::clamp(siffer, 1, 15) - 1).replace(QLatin1Char('.'), QLatin1Char(Desimaltegn()));
}

} // namespace

// The frequency axis's lines: a round step for about one line per 90 pixels. The running sum,
// not k × step, gives each next line. A step below the resolution of the frequencies in view
// would leave the sum standing: lines stop where the next one can no longer be told apart, and
// never exceed what the span holds.
std::vector<TMerke> Rundemerker(double fra, double til, int n)
{
    std::vector<TMerke> merker;
    // A span beyond the doubles (−1e308 to 1e308) divided before the difference is taken.
    const double steg = PentSteg(std::isfinite(til - fra) ? (til - fra) / n : til / n - fra / n);
    if (!std::isfinite(steg) || steg <= 0)
        return merker;
    const int des = AntallDesimaler(steg);
    const double k = std::ceil(fra / steg - 1e-9);
    int linjer = 0;
    for (double f = k * steg; f <= til + steg * 1e-6 && linjer <= 2 * n + 4; f += steg, ++linjer) {
        if (f + steg == f)
            break;
        merker.push_back({f, Frekvensetikett(f, steg, des)});
    }
    return merker;
}

namespace {

// The whole view of a plan whose bands' windows together take less than half its range: on a
// straight axis the bands far apart (2 m among VHF and UHF) would have a few pixels each. Each
// window, those that overlap joined, gets a part of the width, a gap between each two: a share
// for each band in it, and three more where a shown file has measured, so the bands of the files
// have room and the others stay readable. None for a straight axis: the HF plans' windows cover
// two thirds of theirs.
std::vector<TAksedel> Frekvensdeler(const TVisning& v, const TDiagramData& data, const TRekt& plott, int brudd)
{
    if (v.ValgtBaand != HelePlanen || !(v.TilMHz > v.FraMHz))
        return {};
    struct TVindu {
        double Fra, Til;
        int Baand; // then its shares of the width
    };
    std::vector<TVindu> vinduer;
    for (const TBaand& b : v.Plan->Baand) {
        const double fra = std::max(b.SokFra(), v.FraMHz), til = std::min(b.SokTil(), v.TilMHz);
        if (fra < til)
            vinduer.push_back({fra, til, 1});
    }
    std::sort(vinduer.begin(), vinduer.end(), [](const TVindu& a, const TVindu& b) { return a.Fra < b.Fra; });
    std::vector<TVindu> samlet;
    double dekket = 0.0;
    for (const TVindu& w : vinduer) {
        if (!samlet.empty() && w.Fra <= samlet.back().Til) {
            samlet.back().Til = std::max(samlet.back().Til, w.Til);
            samlet.back().Baand += w.Baand;
        } else {
            samlet.push_back(w);
        }
    }
    for (const TVindu& w : samlet)
        dekket += w.Til - w.Fra;
    const int n = static_cast<int>(samlet.size());
    const int bredde = plott.Right - plott.Left;
    const int plass = bredde - (n - 1) * brudd;
    if (n < 2 || dekket >= 0.5 * (v.TilMHz - v.FraMHz) || plass < 40 * n)
        return {};
    for (TVindu& w : samlet)
        if (std::any_of(data.Filer.begin(), data.Filer.end(), [&](const auto& f) {
                return f->Valg.Vis && f->ForsteMHz() <= w.Til && f->SisteMHz() >= w.Fra;
            }))
            w.Baand += 3;
    int andeler = 0;
    for (const TVindu& w : samlet)
        andeler += w.Baand;
    std::vector<TAksedel> deler;
    double x = 0.0;
    for (const TVindu& w : samlet) {
        const double piksler = double(w.Baand) / andeler * plass;
        deler.push_back({w.Fra, w.Til, 0.0, x / bredde, (x + piksler) / bredde});
        x += piksler + brudd;
    }
    deler.back().Slutt = 1.0;
    return deler;
}

std::vector<TMerke> Frekvensmerker(const TVisning& v, const TRekt& plott)
{
    return Rundemerker(v.FraMHz, v.TilMHz, std::max(2, (plott.Right - plott.Left) / 90));
}

// Each part's own lines; a label that would run into the one before it in the next part is left
// out, its line kept.
std::vector<TMerke> Frekvensmerker(const TFrekvensflate& f, const TAkser& a, const TTekstmaal& maal)
{
    std::vector<TMerke> merker;
    int slutt = std::numeric_limits<int>::min();
    for (const TAksedel& d : f.Frekvensdeler) {
        const int bredde = static_cast<int>((d.Slutt - d.Start) * (a.PlottRekt.Right - a.PlottRekt.Left));
        for (TMerke& m : Rundemerker(d.Fra, d.Til, std::max(2, bredde / 90))) {
            const int x = FrekvensTilX(a, m.Verdi);
            const int w = maal.Bredde(m.Etikett);
            if (x - w / 2 < slutt + 8)
                m.Etikett.clear();
            else
                slutt = x - w / 2 + w;
            merker.push_back(std::move(m));
        }
    }
    return merker;
}

} // namespace

void Frekvensaksen(TFrekvensflate& f, const TVisning& v, const TDiagramData& data, const TRekt& plott,
                   const TTekstmaal& maal, int brudd)
{
    f.Frekvensdeler = Frekvensdeler(v, data, plott, brudd);
    TAkser a = Akser(v, plott);
    f.Akser(a);
    f.Frekvensmerker = f.Frekvensdeler.empty() ? Frekvensmerker(v, plott) : Frekvensmerker(f, a, maal);
}

namespace {

// The SWR axis's lines below its top: fewer on a tall scale, where they would crowd.
bool VisSWRLinje(double v, double topp)
{
    if (!(v < topp * 0.999))
        return false;
    if ((v == 1.2 || v == 2.5) && topp > 5)
        return false;
    return !(v == 7 && topp > 10);
}

} // namespace

TSWRAkse SWRAkse(double topp)
{
    TSWRAkse akse;
    for (const double v : SWRLinjer)
        if (VisSWRLinje(v, topp))
            akse.Merker.push_back({v, Q(FormaterTall(v, "0.#"))});
    akse.Topp = Q(FormaterTall(topp, "0"));
    return akse;
}

TUtforming Utforming(const TVisning& v, const TDiagramData& data, int W, int H,
                     const TTekstmaal& maal, int forklaringsrom)
{
    TUtforming u;
    u.Teksthoyde = maal.Hoyde;
    Visningsart(v.Type).Utform(u, v, data, W, H, maal, forklaringsrom);
    u.Tegnbar = u.Plott.Right - u.Plott.Left >= 60 && u.Plott.Bottom - u.Plott.Top >= 60;
    return u;
}
