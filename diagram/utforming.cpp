// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/utforming.h"

#include "diagram/impedans.h"
#include "diagram/smith.h"
#include "diagram/qtekst.h"
#include "diagram/tegning.h"
#include "diagram/tidsakse.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The plot for a canvas of W × H, with room for the axes' labels and titles, and a legend's rows
// above it.
TRekt Plott(int W, int H, int teksthoyde, int venstre = 56, int over = 0)
{
    return {venstre, teksthoyde + 14 + over, W - 18, H - 2 * teksthoyde - 14};
}

// A tick's label: a comma for the point and a true minus sign; from 10 000 Ω on in k, M or G, as
// a ham reads them. Beyond that, and for steps too fine for six decimals (only a broken or
// hostile file gets to either), with a power of ten, so the label stays short.
QString Ohmetikett(double ohm, double steg)
{
    static constexpr std::pair<double, const char*> Prefikser[] = {{1e9, " G"}, {1e6, " M"}, {1e3, " k"}};
    const double a = std::abs(ohm);
    QString tall;
    if (AntallDesimaler(steg) >= 6 || a >= 1e13)
        tall = QString::number(ohm, 'g', 4);
    else if (a >= 1e4) {
        const auto* p = std::find_if(std::begin(Prefikser), std::end(Prefikser),
                                     [&](const auto& q) { return a >= q.first; });
        tall = QString::number(ohm / p->first, 'f', AntallDesimaler(steg / p->first)) +
               QLatin1String(p->second);
    } else
        tall = QString::number(ohm, 'f', AntallDesimaler(steg));
    return tall.replace('.', ',').replace('-', QChar(0x2212));
}

// The lines of the axis, bottom to top, each part of a broken one with its own; computed from the
// index, so a long axis gathers no error.
void Ohmmerker(double fra, double til, double steg, std::vector<TMerke>& merker)
{
    const double n = std::nearbyint((til - fra) / steg);
    for (int k = 0; k <= n && k <= 1000; ++k) {
        double ohm = fra + k * steg;
        if (std::abs(ohm) < steg * 1e-9)
            ohm = 0.0; // no "−0"
        merker.push_back({ohm, Ohmetikett(ohm, steg)});
    }
}

std::vector<TMerke> Ohmmerker(const TOhmAkse& a)
{
    std::vector<TMerke> merker;
    if (a.AntallDeler == 0)
        Ohmmerker(a.Fra, a.Til, a.Steg, merker);
    for (int i = 0; i < a.AntallDeler; ++i) {
        const TAksedel& d = a.Deler[static_cast<std::size_t>(i)];
        const double forste = std::ceil(d.Fra / d.Steg) * d.Steg;
        if (forste <= d.Til)
            Ohmmerker(forste, std::floor(d.Til / d.Steg) * d.Steg, d.Steg, merker);
    }
    return merker;
}

// The axis for the shown files in view, and the plot that leaves room for its widest label.
void OhmAksen(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
              const TTekstmaal& maal, int over)
{
    double lo = 0.0;
    double hi = 0.0;
    if (!TilpassetRXOmraade(data.Filer, v, lo, hi, data.A, data.B))
        lo = hi = 0.0;
    const TRekt plott = Plott(W, H, maal.Hoyde, 56, over);
    // Broken where the curves lie far apart; straight while the user widens or narrows it.
    const int hoyde = plott.Bottom - plott.Top;
    u.Ohm = v.OhmSteg == 0 ? VelgDeltOhmAkse(Ohmstrekk(data.Filer, v, lo, hi, SmithReferanse(data.Filer)), lo, hi,
                                             hoyde, maal.Hoyde + 4)
                           : VelgOhmAkse(lo, hi, hoyde);
    u.Ohmmerker = Ohmmerker(u.Ohm);
    int bredest = 0;
    for (const TMerke& m : u.Ohmmerker)
        bredest = std::max(bredest, maal.Bredde(m.Etikett));
    u.Plott = Plott(W, H, maal.Hoyde, std::max(56, bredest + 12), over);
}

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
        return QString::number(f, 'f', desimaler).replace('.', ',');
    const int siffer = Tierpotens(std::abs(f)) - Stegpotens(steg) + 1;
    return QString::number(f, 'e', std::clamp(siffer, 1, 15) - 1).replace('.', ',');
}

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
std::vector<TMerke> Frekvensmerker(const TUtforming& u, const TVisning& v, const TTekstmaal& maal)
{
    std::vector<TMerke> merker;
    const TAkser a = Akser(v, u);
    int slutt = std::numeric_limits<int>::min();
    for (const TAksedel& d : u.Frekvensdeler) {
        const int bredde = static_cast<int>((d.Slutt - d.Start) * (u.Plott.Right - u.Plott.Left));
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

// The shown files' points in the selected band, the time span they cover (a little wider, so no
// point sits on the frame; an hour each side of a single time), and the axes.
void Historikkflate(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
                    const TTekstmaal& maal)
{
    u.Plott = Plott(W, H, maal.Hoyde);
    u.Plott.Right = W - 12 - maal.Bredde(QStringLiteral("50")) - 8;
    THistorikkflate& h = u.Historikk;
    h.Baand = v.BaandValgt();
    if (!h.Baand)
        return;
    std::vector<const TS1P*> vist;
    for (const auto& f : data.Filer)
        if (f->Valg.Vis)
            vist.push_back(f.get());
    h.Punkter = Historikk(vist, *v.Plan, v.ValgtBaand);
    double fra = 0.0, til = 0.0;
    bool noen = false;
    for (const THistoriepunkt& p : h.Punkter) {
        if (p.Tid.Kilde == TTidskilde::Ingen)
            continue;
        const auto t = static_cast<double>(p.Tid.Tid);
        fra = noen ? std::min(fra, t) : t;
        til = noen ? std::max(til, t) : t;
        noen = true;
    }
    const double kant = til > fra ? (til - fra) * 0.05 : 3600.0;
    h.FraTid = fra - kant;
    h.TilTid = til + kant;
    h.FraMHz = v.Baand().SokFra();
    h.TilMHz = v.Baand().SokTil();
    const int bredde = u.Plott.Right - u.Plott.Left;
    h.Tidsmerker = Tidsmerker(h.FraTid, h.TilTid, std::max(1, bredde / 120));
    h.MHzMerker = Rundemerker(h.FraMHz, h.TilMHz, std::max(2, (u.Plott.Bottom - u.Plott.Top) / 40));
}

// The SWR axis's lines below its top: fewer on a tall scale, where they would crowd.
bool VisSWRLinje(double v, double topp)
{
    if (!(v < topp * 0.999))
        return false;
    if ((v == 1.2 || v == 2.5) && topp > 5)
        return false;
    return !(v == 7 && topp > 10);
}

std::vector<TMerke> SWRMerker(double topp)
{
    std::vector<TMerke> merker;
    for (const double v : SWRLinjer)
        if (VisSWRLinje(v, topp))
            merker.push_back({v, Q(FormaterTall(v, "0.#"))});
    return merker;
}

} // namespace

TUtforming Utforming(const TVisning& v, const TDiagramData& data, int W, int H,
                     const TTekstmaal& maal, int forklaringsrom)
{
    TUtforming u;
    u.Teksthoyde = maal.Hoyde;
    if (v.Type == TDiagramtype::Impedans)
        OhmAksen(u, v, data, W, H, maal, forklaringsrom);
    else if (v.Type == TDiagramtype::Smith)
        // No frequency axis below and no value axis beside it: the chart takes that room too.
        u.Plott = {8, maal.Hoyde + 14, W - 8, H - 8};
    else if (v.Type == TDiagramtype::Historikk)
        Historikkflate(u, v, data, W, H, maal);
    else
        u.Plott = Plott(W, H, maal.Hoyde, 56, forklaringsrom);
    u.Tegnbar = u.Plott.Right - u.Plott.Left >= 60 && u.Plott.Bottom - u.Plott.Top >= 60;
    if (v.Type == TDiagramtype::Smith)
        u.Smith = SmithFlate(u.Plott);
    else if (v.Type != TDiagramtype::Historikk) {
        u.Frekvensdeler = Frekvensdeler(v, data, u.Plott, 12);
        u.Frekvensmerker = u.Frekvensdeler.empty() ? Frekvensmerker(v, u.Plott) : Frekvensmerker(u, v, maal);
    }
    if (v.Type == TDiagramtype::SWR || v.Type == TDiagramtype::Historikk) {
        u.SWRMerker = SWRMerker(v.SkalaTopp);
        u.SWRTopp = Q(FormaterTall(v.SkalaTopp, "0"));
    }
    return u;
}

int TidTilX(const TUtforming& u, double tid)
{
    const THistorikkflate& h = u.Historikk;
    const double t = std::clamp((tid - h.FraTid) / (h.TilTid - h.FraTid), 0.0, 1.0);
    return u.Plott.Left + static_cast<int>(std::lround(InnenforPiksler(t * (u.Plott.Right - u.Plott.Left))));
}

int HistorikkMHzTilY(const TUtforming& u, double mhz)
{
    const THistorikkflate& h = u.Historikk;
    const double t = std::clamp((mhz - h.FraMHz) / (h.TilMHz - h.FraMHz), 0.0, 1.0);
    return u.Plott.Bottom - static_cast<int>(std::lround(InnenforPiksler(t * (u.Plott.Bottom - u.Plott.Top))));
}

int NaermesteHistoriepunkt(const TUtforming& u, int x)
{
    int beste = -1;
    int avstand = 0;
    for (std::size_t i = 0; i < u.Historikk.Punkter.size(); ++i) {
        const int a = std::abs(TidTilX(u, static_cast<double>(u.Historikk.Punkter[i].Tid.Tid)) - x);
        if (beste < 0 || a < avstand) {
            beste = static_cast<int>(i);
            avstand = a;
        }
    }
    return beste;
}
