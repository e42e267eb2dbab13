// SPDX-License-Identifier: GPL-3.0-or-later
// The SWR view's painting, and the pointer's rings on the curves.
#include "diagram/swrtegning.h"

#include "diagram/maler.h"
#include "diagram/visningsart.h"

#include <QCoreApplication>
#include <span>

#include <algorithm>
#include <limits>

namespace {

using maling::Maler;

// Plots SWR against frequency, split between a view class that decides the layout and the order of
// painting, and methods of the painter that draw the parts. Utform stores the axes and the SWR
// scale in a TSWRflate, which the grid later fetches, so the layout must be made before anything
// is painted. TegnUnderlag paints the grid, then the curves and marks under a clip, then the
// legend and title; TegnPeker draws the rings. Values at a chosen frequency come from SWRVed,
// whose false result means that the file is passed over there.
class TSWR final : public TFrekvensvisning {
public:
    const TVisningsnavn& Navn() const override { return TSWRVisning::Navn; }

    void Utform(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H, const TTekstmaal& maal,
                int forklaringsrom) const override
    {
        u.Plott = Plott(W, H, maal.Hoyde, 56, forklaringsrom);
        TSWRflate& f = u.Egen.Lag<TSWRflate>();
        // The plot rectangle must be set by now, as the frequency axis is laid out from it.
        Frekvensaksen(f, v, data, u.Plott, maal);
        f.SWR = SWRAkse(v.SkalaTopp);
    }

    TUnderlag TegnUnderlag(Maler& m) const override
    {
        TUnderlag u;
        // An undrawable layout stops before the grid is tried; either failure returns the default
        // result, without legend or title.
        if (!m.U.Tegnbar || !m.Frekvensunderlag([&] { m.SWRRutenett(); }, QString::fromUtf8(Aksetittel())))
            return u;
        // The order is the stacking: the target line lies under the curves, and the dips and band
        // marks over them. The clip must be lifted before the legend and title, or it would cut
        // them too.
        m.KlippTilPlottet();
        m.Klippmaal();
        m.Kurver();
        m.Dipper();
        m.ValgtBaand();
        m.Baandbredder();
        m.L.SlaaAvKlipp();
        u.MedPeker = true;
        if (m.NoenVist())
            u.HelForklaring = m.ForklaringOgForskjell(u.Bokser);
        m.Overskrift();
        return u;
    }

    void TegnPeker(Maler& m) const override { m.Peker(); }

    const char* Aksetittel() const override { return "SWR"; }

    bool Avles(const TMaalefil& fil, double f, std::string& tekst) const override
    {
        double swr = 0.0;
        if (!SWRVed(fil, f, swr))
            return false;
        tekst = "SWR " + FormaterSWR(swr);
        return true;
    }

    // Built by the same ByggKurve as the painted line, so both follow the same pixels.
    std::vector<QPolygon> Kurvene(const TMaalefil& fil, const TAkser& a) const override { return {ByggKurve(fil, a)}; }

    // Adds one pair of pixel rows, upper first: the highest SWR has the smallest y. With points
    // from 1.4 to 1.9 and edges at 2.3 and 1.8, the pair is Y(2.3), Y(1.4).
    void Baandspenn(const Maler& m, const TMaalefil& fil, double fra, double til,
                    std::vector<std::pair<int, int>>& rader) const override
    {
        const TPunktspenn s = PunkterInnenfor(fil, fra, til);
        double lav = std::numeric_limits<double>::infinity(), hoy = -lav;
        bool funnet = false;
        if (s.Fra < s.Til) {
            std::size_t l = 0, h = 0;
            LavesteOgHoyeste(fil, s.Fra, s.Til, l, h);
            lav = fil.Sveip().SWR(l);
            hoy = fil.Sveip().SWR(h);
            funnet = true;
        }
        // The edges count as well, since the curve may be higher or lower there than at the points
        // between them, and a narrow span may hold no point.
        for (const double kant : {fra, til}) {
            double swr = 0.0;
            if (SWRVed(fil, kant, swr)) {
                lav = std::min(lav, swr);
                hoy = std::max(hoy, swr);
                funnet = true;
            }
        }
        if (funnet)
            rader.push_back({m.Y(hoy), m.Y(lav)});
    }

    // The dips it marks: the circles of every shown file's dips in view.
    void Hindringer(const Maler& m, std::vector<QRect>& h) const override
    {
        if (!m.D.VisDipper)
            return;
        for (const auto& f : m.D.Filer) {
            if (!f->Valg.Vis)
                continue;
            for (int i = 0; i < m.V.Plan->Antall(); ++i) {
                const TDipp d = DippIBaand(*f, *m.V.Plan, i);
                // The same test and the same reach of 5 pixels round the centre as in
                // Maler::Dipper; change them together.
                if (d.Funnet && d.FrekvMHz >= m.V.FraMHz && d.FrekvMHz <= m.V.TilMHz)
                    h.push_back(QRect(m.X(d.FrekvMHz) - 5, m.Y(d.SWR) - 5, 11, 11));
            }
        }
    }

    // Away from the bands the curves mostly run high up, where they say little.
    long TaaltDekning(int bredde) const override { return bredde / 4; }
};

} // namespace

const TVisningsart& TSWRVisning::Art()
{
    static const TSWR art;
    return art;
}

namespace maling {

void Maler::SWRRutenett()
{
    const TSWRAkse& swr = U.Flate<TSWRflate>().SWR;
    for (const TMerke& merke : swr.Merker) {
        const int y = Y(merke.Verdi);
        // The first line value keeps its label but gets no line here.
        if (merke.Verdi != SWRLinjer[0])
            L.Linje(P().Left, y, P().Right, y);
        L.Tekst(P().Left - 6 - L.Tekstbredde(merke.Etikett), y - TH / 2, merke.Etikett);
    }
    L.Tekst(P().Left - 6 - L.Tekstbredde(swr.Topp), P().Top - TH / 2, swr.Topp);
}

void Maler::Kurver()
{
    ForHverVistFil([&](const TMaalefil& fil) {
        const QPolygon kurve = ByggKurve(fil, A);
        // Fewer than two points make no line.
        if (kurve.size() < 2)
            return;
        L.SettPensel(Filfarge(fil.Valg.Fargeindeks), ErAEllerB(fil) ? 3 : 2);
        L.Polylinje(kurve);
        L.SettPensel(Filfarge(fil.Valg.Fargeindeks), 1);
    });
}

void Maler::Dipper()
{
    if (!D.VisDipper)
        return;
    ForHverVistFil([&](const TMaalefil& fil) {
        for (int i = 0; i < V.Plan->Antall(); ++i) {
            const TDipp d = DippIBaand(fil, *V.Plan, i);
            if (!d.Funnet || d.FrekvMHz < V.FraMHz || d.FrekvMHz > V.TilMHz)
                continue;
            const int x = X(d.FrekvMHz);
            const int y = Y(d.SWR);
            L.SettPensel(Svart);
            L.SettBorste(Filfarge(fil.Valg.Fargeindeks));
            L.Ellipse(x - 5, y - 5, x + 6, y + 6);
        }
    });
}

void Maler::ValgtBaand()
{
    if (!V.BaandValgt())
        return;
    const TBaand& b = V.Baand();
    // The middle is taken in MHz and then converted: 7.0 and 7.2 give the column of 7.1.
    const int xc = X((b.LavMHz + b.HoyMHz) * 0.5);
    L.SettPensel(Ramme, 1, TPenselstil::Prikket);
    L.Linje(xc, P().Top + TH + 4, xc, P().Bottom);
    L.SettPensel(Ramme);
    ForHverVistFil([&](const TMaalefil& fil) {
        const TBaandSWR s = BaandSWR(fil, *V.Plan, V.ValgtBaand);
        if (!s.Gyldig)
            return;
        const int y = Y(s.SWRMidt);
        L.SettBorste(Filfarge(fil.Valg.Fargeindeks));
        L.SettPensel(Svart);
        L.Rektangel(xc - 4, y - 4, xc + 5, y + 5);
    });
}

void Maler::Baandbredder()
{
    if (!D.VisBaandbredde || !V.BaandValgt())
        return;
    // Each next file's line a few pixels lower, so equal widths do not hide one another; after
    // six the steps begin again, so no line strays far from SWR 2.
    const int y0 = Y(2.0);
    int n = 0;
    ForHverVistFilSamlet([&](const TMaalefil& fil) {
        const TBaandbredde b = Baandbredde(fil, *V.Plan, V.ValgtBaand, 2.0);
        if (!b.Finnes)
            return;
        // Offsets run 0, 4, 8, 12, 16, 20 and then 0 again. Only files with a bandwidth raise n,
        // so the others leave no gap.
        const int y = y0 + 4 * (n % 6);
        const int x1 = X(b.FraMHz);
        const int x2 = X(b.TilMHz);
        L.SettPensel(Filfarge(fil.Valg.Fargeindeks), 2);
        L.Linje(x1, y, x2 + 1, y);
        // An end flagged as open gets no tick.
        if (!b.AapenNede)
            L.Linje(x1, y - 5, x1, y + 6);
        if (!b.AapenOppe)
            L.Linje(x2, y - 5, x2, y + 6);
        L.SettPensel(Filfarge(fil.Valg.Fargeindeks), 1);
        ++n;
    });
}

void Maler::Klippmaal()
{
    // Whether a target exists is tested first, because the comparisons dereference it. A target
    // exactly on the view's edge is still drawn.
    if (!D.MaalMHz || *D.MaalMHz < V.FraMHz || *D.MaalMHz > V.TilMHz)
        return;
    const int x = X(*D.MaalMHz);
    L.SettPensel(Maallinje, 2, TPenselstil::Stiplet);
    L.Linje(x, P().Top, x, P().Bottom);
    L.SettPensel(Maallinje);
    L.SettBorstestil(TBorstestil::Klar);
    L.SettFontfarge(Maallinje);
    L.Tekst(x + 4, P().Bottom - TH - 2, QCoreApplication::translate("Diagram", "mål"));
    L.SettFontfarge(Svart);
}

void Maler::Peker()
{
    if (!Pekerstrek())
        return;
    const TPeker& p = D.Peker;
    const double f = XTilFrekvens(A, p.MusX);
    TPekermerker merker;
    ForHverNavngittFil([&](const TMaalefil& fil) {
        double s = 0.0;
        if (!SWRVed(fil, f, s))
            return false;
        // SWRVed only decides whether the file gets a ring; the height comes from KurvensY, so
        // that the ring sits on the drawn line.
        merker.Legg(p.MusX, KurvensY(fil, f, p.MusX), Filfarge(fil.Valg.Fargeindeks));
        return true;
    });
    merker.Tegn(L);
}

// Interpolates in pixels between the two neighbouring points, because the painted curve is
// straight there. With neighbours at (100, 200) and (110, 180), x = 104 gives t = 0.4 and y = 192.
int Maler::KurvensY(const TMaalefil& fil, double f, int x) const
{
    const std::span<const TSveippunkt> p = fil.Sveip().Punkter();
    // Finds the first point above f, which needs the points in rising order of frequency; a point
    // exactly at f becomes the left neighbour.
    const auto etter = std::upper_bound(p.begin(), p.end(), f, [](double g, const TSveippunkt& q) {
        return g < q.FrekvMHz;
    });
    // No pair surrounds f before the first point, or at or after the last. Peker has already had a
    // value from SWRVed for this f, so s is filled in.
    if (etter == p.begin() || etter == p.end()) {
        double s = 0.0;
        SWRVed(fil, f, s);
        return Y(s);
    }
    const TSveippunkt& a = *(etter - 1);
    const TSveippunkt& b = *etter;
    const double xa = FrekvensTilPiksel(A, a.FrekvMHz), xb = FrekvensTilPiksel(A, b.FrekvMHz);
    const double ya = SWRTilPiksel(A, a.SWR), yb = SWRTilPiksel(A, b.SWR);
    // Two points in the same column would divide by zero, so the left one is used. The clamp keeps
    // a whole-pixel x from running past the segment's ends.
    const double t = xb > xa ? std::clamp((x - xa) / (xb - xa), 0.0, 1.0) : 0.0;
    const double y = ya + t * (yb - ya);
    return Piksel(y);
}

} // namespace maling
