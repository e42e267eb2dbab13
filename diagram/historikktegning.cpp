// SPDX-License-Identifier: GPL-3.0-or-later
// A file without a dip is marked at the bottom edge; A and B stand out as elsewhere.
#include "diagram/historikktegning.h"
#include "data/oversettelse.h"

#include "diagram/maler.h"
#include "diagram/tegning.h"
#include "diagram/tidsakse.h"
#include "diagram/visningsart.h"
#include "tekst/historikk.h"
#include "tekst/tallformat.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The shown files' points in the selected band, the time span they cover (a little wider, so no
// point sits on the frame; an hour each side of a single time), and the axes.
void Historikkutforming(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
                        const TTekstmaal& maal)
{
    u.Plott = Plott(W, H, maal.Hoyde);
    // The right edge moves in by the width of "50" and 20 pixels more, since Aksene writes the SWR
    // labels outside the plot, starting 6 pixels to the right of it.
    u.Plott.Right = W - 12 - maal.Bredde(QStringLiteral("50")) - 8;
    THistorikkflate& h = u.Egen.Lag<THistorikkflate>();
    h.SWR = SWRAkse(v.SkalaTopp);
    h.Baand = v.BaandValgt();
    // Without a band the points stay empty and both spans keep their default 0 to 1, so the maps
    // still have a span to divide by. TegnUnderlag tests the same flag before it draws any axis.
    if (!h.Baand)
        return;
    std::vector<const TMaalefil*> vist;
    for (const auto& f : data.Filer)
        if (f->Valg.Vis)
            vist.push_back(f.get());
    // The points carry plain pointers to the files, which data.Filer owns, and drawing follows
    // them through Fil. They must not be used after the files are gone; GlemFiler empties the
    // list.
    h.Punkter = Historikk(vist, *v.Plan, v.ValgtBaand);
    double fra = 0.0, til = 0.0;
    bool noen = false;
    for (const THistoriepunkt& p : h.Punkter) {
        // A point without a time source does not stretch the axis, but it stays in Punkter and is
        // still drawn, where the clamp in TidTilX keeps its column within the plot.
        if (p.Tid.Kilde == TTidskilde::Ingen)
            continue;
        const auto t = static_cast<double>(p.Tid.Tid);
        fra = noen ? std::min(fra, t) : t;
        til = noen ? std::max(til, t) : t;
        noen = true;
    }
    // Times 1000 and 5000 give a margin of 200, so the axis runs from 800 to 5200. With one time,
    // or none, til equals fra and the fixed hour keeps the span above zero, which TidTilX divides
    // by.
    const double kant = til > fra ? (til - fra) * 0.05 : 3600.0;
    h.FraTid = fra - kant;
    h.TilTid = til + kant;
    h.FraMHz = v.Baand().SokFra();
    h.TilMHz = v.Baand().SokTil();
    const int bredde = u.Plott.Right - u.Plott.Left;
    // One time mark for each 120 pixels of width and one frequency mark for each 40 of height: a
    // plot of 600 by 300 asks for 5 and 7. The lower limits keep a tiny plot from asking for none.
    h.Tidsmerker = Tidsmerker(h.FraTid, h.TilTid, std::max(1, bredde / 120));
    h.MHzMerker = Rundemerker(h.FraMHz, h.TilMHz, std::max(2, (u.Plott.Bottom - u.Plott.Top) / 40));
}

} // namespace

namespace {

int TidTilX(const THistorikkflate& h, const TRekt& p, double tid)
{
    // On an axis from 800 to 5200, time 1000 gives t = 200/4400, which is 20 pixels into a plot
    // 440 wide. Times outside the span land on the nearest edge.
    const double t = std::clamp((tid - h.FraTid) / (h.TilTid - h.FraTid), 0.0, 1.0);
    return p.Left + static_cast<int>(std::lround(InnenforPiksler(t * (p.Right - p.Left))));
}

int MHzTilY(const THistorikkflate& h, const TRekt& p, double mhz)
{
    const double t = std::clamp((mhz - h.FraMHz) / (h.TilMHz - h.FraMHz), 0.0, 1.0);
    // Rows grow downwards, so the share is taken off Bottom: in a window from 14.0 to 14.5 MHz,
    // 14.25 lies half the plot's height above the bottom edge.
    return p.Bottom - static_cast<int>(std::lround(InnenforPiksler(t * (p.Bottom - p.Top))));
}

} // namespace

int TidTilX(const TUtforming& u, double tid) { return TidTilX(u.Flate<THistorikkflate>(), u.Plott, tid); }

int HistorikkMHzTilY(const TUtforming& u, double mhz) { return MHzTilY(u.Flate<THistorikkflate>(), u.Plott, mhz); }

// Compares whole-pixel columns, not times, and counts points without a dip too. TegnPeker and
// Avlesning both ask here, so the marked file is the one whose reading is given.
int NaermesteHistoriepunkt(const TUtforming& u, int x)
{
    const THistorikkflate& h = u.Flate<THistorikkflate>();
    int beste = -1;
    int avstand = 0;
    for (std::size_t i = 0; i < h.Punkter.size(); ++i) {
        const int a = std::abs(TidTilX(h, u.Plott, static_cast<double>(h.Punkter[i].Tid.Tid)) - x);
        // The first point is taken whatever its distance. After that only a strictly nearer one
        // wins, so with points in columns 100 and 110 and x at 105 the earlier in the list stays.
        if (beste < 0 || a < avstand) {
            beste = static_cast<int>(i);
            avstand = a;
        }
    }
    return beste;
}

namespace maling {

namespace {

const THistorikkflate& H(const Maler& m) { return m.U.Flate<THistorikkflate>(); }
// The maps on the painting's plot, with the layout looked up once per step.
int Tx(const Maler& m, const THistorikkflate& h, const THistoriepunkt& p)
{
    return TidTilX(h, m.P(), static_cast<double>(p.Tid.Tid));
}
int Fy(const Maler& m, const THistorikkflate& h, double mhz) { return MHzTilY(h, m.P(), mhz); }
// A value exactly at the top still counts as on the axis. Sy and Punkter share this test, so a
// mark becomes an arrow exactly when its row was moved to the top edge.
bool OverSWRAksen(const Maler& m, double swr) { return swr > m.A.SkalaTopp; }
// An SWR above the right axis sits on its top edge, where its mark says so.
int Sy(const Maler& m, double swr) { return OverSWRAksen(m, swr) ? m.P().Top : m.Y(swr); }

void Aksene(Maler& m)
{
    const THistorikkflate& h = H(m);
    auto& L = m.L;
    const TRekt& P = m.P();
    const TBaand& b = m.V.Baand();
    L.SettBorste(Baandflate);
    // The higher frequency has the smaller row, so it gives the top of the shaded area. This is
    // painted first, so that the grid, lines and marks come on top of it.
    L.FyllRekt(P.Left + 1, Fy(m, h, b.HoyMHz), P.Right, Fy(m, h, b.LavMHz) + 1);
    // Rektangel fills with the current brush, so it must be cleared here, or the frame drawn
    // further down would cover the shading and the grid.
    L.SettBorstestil(TBorstestil::Klar);
    L.SettPensel(Rutenett);
    for (const TMerke& merke : h.Tidsmerker) {
        const int x = TidTilX(h, P, merke.Verdi);
        L.Linje(x, P.Top, x, P.Bottom);
        L.Tekst(x - L.Tekstbredde(merke.Etikett) / 2, P.Bottom + 4, merke.Etikett);
    }
    for (const TMerke& merke : h.MHzMerker) {
        const int y = Fy(m, h, merke.Verdi);
        L.Linje(P.Left, y, P.Right, y);
        L.Tekst(P.Left - 6 - L.Tekstbredde(merke.Etikett), y - m.TH / 2, merke.Etikett);
    }
    // The SWR axis on the right: its labels only, its lines would cross the frequency's.
    for (const TMerke& merke : h.SWR.Merker)
        L.Tekst(P.Right + 6, m.Y(merke.Verdi) - m.TH / 2, merke.Etikett);
    L.Tekst(P.Right + 6, P.Top - m.TH / 2, h.SWR.Topp);
    L.SettPensel(Ramme);
    L.Rektangel(P.Left, P.Top, P.Right + 1, P.Bottom + 1);
    const QString akse = QCoreApplication::translate("Historikk", "Tid");
    L.Tekst((P.Left + P.Right - L.Tekstbredde(akse)) / 2, P.Bottom + 6 + m.TH, akse);
    L.SettFet(true);
    L.Tekst(8, 4, QCoreApplication::translate("Historikk", "Dipp (MHz)"));
    const QString swr = QCoreApplication::translate("Historikk", "SWR i dippen");
    L.Tekst(P.Right - L.Tekstbredde(swr), P.Bottom + 6 + m.TH, swr);
    L.SettFet(false);
}

// The lines joining the dips, and the SWRs, in time order.
void Linjer(Maler& m)
{
    const THistorikkflate& h = H(m);
    QPolygonF dipper, swr;
    // A file without a dip adds to neither line, so its neighbours are joined straight past it.
    // Both lines get a point each time, which is why one size test serves for both.
    for (const THistoriepunkt& p : h.Punkter)
        if (p.Dipp.Funnet) {
            dipper << QPointF(Tx(m, h, p), Fy(m, h, p.Dipp.FrekvMHz));
            swr << QPointF(Tx(m, h, p), Sy(m, p.Dipp.SWR));
        }
    if (dipper.size() < 2)
        return;
    // The dashed SWR line goes first, so the thicker dip line lies on top where they cross.
    m.L.SettPensel(Pekerlinje, 1, TPenselstil::Stiplet);
    m.L.GlattPolylinje(swr);
    m.L.SettPensel(Pekerlinje, 2);
    m.L.GlattPolylinje(dipper);
}

void Punkter(Maler& m)
{
    const THistorikkflate& h = H(m);
    for (const THistoriepunkt& p : h.Punkter) {
        // Pen and brush are set anew for every point, so clearing the brush for the letter further
        // down does not affect the next mark.
        const int x = Tx(m, h, p);
        const bool ab = m.ErAEllerB(*p.Fil);
        const int r = ab ? 6 : 4;
        m.L.SettPensel(Svart, ab ? 2 : 1);
        m.L.SettBorste(Filfarge(p.Fil->Valg.Fargeindeks));
        if (!p.Dipp.Funnet) {
            // No dip in the band: a triangle on the bottom edge, so the file is not lost.
            m.L.Polygon(QPolygon({QPoint(x - r, m.P().Bottom), QPoint(x + r, m.P().Bottom),
                                  QPoint(x, m.P().Bottom - 2 * r)}));
            // Without a dip there is no frequency or SWR to place, so the circle, the square and
            // the letter are all skipped; A and B still show by their larger triangle and thicker
            // outline.
            continue;
        }
        const int y = Fy(m, h, p.Dipp.FrekvMHz);
        m.L.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
        const int ys = Sy(m, p.Dipp.SWR);
        // Sy has already put ys on the top edge here, so the arrow is drawn downwards from it, its
        // tip one pixel inside the plot.
        if (OverSWRAksen(m, p.Dipp.SWR)) // an arrow up at the top edge instead of a square
            m.L.Polygon(QPolygon({QPoint(x, ys + 1), QPoint(x - 4, ys + 9), QPoint(x + 4, ys + 9)}));
        else
            m.L.Rektangel(x - 3, ys - 3, x + 4, ys + 4);
        if (ab) {
            m.L.SettBorstestil(TBorstestil::Klar);
            m.L.SettFet(true);
            m.L.Tekst(x + r + 3, y - m.TH, p.Fil == m.D.A ? QStringLiteral("A") : QStringLiteral("B"));
            m.L.SettFet(false);
        }
    }
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettPensel(Svart);
}

void Forklaring(Maler& m, std::vector<QRect>& bokser)
{
    auto& L = m.L;
    const QString tekst = QCoreApplication::translate(
        "Historikk", "●  dippens frekvens (venstre akse)    ■  SWR i dippen (høyre akse)    ▲  ingen dipp i båndet");
    const int x = m.P().Left + 8, y = m.P().Top + 6;
    const QRect boks(x - 4, y - 2, L.Tekstbredde(tekst) + 8, m.TH + 4);
    L.SettBorste(Hvit);
    L.SettPensel(Ramme);
    // QRect's right() and bottom() are one less than left plus width and top plus height, so
    // adding one gives back the full size.
    L.Rektangel(boks.left(), boks.top(), boks.right() + 1, boks.bottom() + 1);
    L.SettBorstestil(TBorstestil::Klar);
    L.Tekst(x, y, tekst);
    // The box is handed back through TUnderlag, so the caller knows which area the legend covers.
    bokser.push_back(boks);
}

class THistorikk final : public TVisningsart {
public:
    const TVisningsnavn& Navn() const override { return THistorikkvisning::Navn; }

    void Utform(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H, const TTekstmaal& maal,
                int) const override
    {
        Historikkutforming(u, v, data, W, H, maal);
    }

    TUnderlag TegnUnderlag(Maler& m) const override
    {
        TUnderlag u;
        // Each early return hands back u before MedPeker is set, so the pointer is asked for only
        // with a band selected and files loaded.
        if (!m.U.Tegnbar)
            return u;
        if (!H(m).Baand) {
            m.L.SettPensel(Ramme);
            m.L.Rektangel(m.P().Left, m.P().Top, m.P().Right + 1, m.P().Bottom + 1);
            const QString hint = QCoreApplication::translate("Historikk", "Velg et bånd for å se historikken");
            m.L.Tekst((m.P().Left + m.P().Right - m.L.Tekstbredde(hint)) / 2, (m.P().Top + m.P().Bottom) / 2 - m.TH, hint);
            return u;
        }
        Aksene(m);
        if (m.D.Filer.empty()) {
            m.IngenFiler();
            return u;
        }
        // Marks reach up to 6 pixels out from their point and may stand on an edge, so they are
        // clipped to the plot. The clip must be off again before the heading is drawn.
        m.KlippTilPlottet();
        Linjer(m);
        Punkter(m);
        m.L.SlaaAvKlipp();
        u.MedPeker = true;
        // Files may be loaded with none of them shown; then the axes stand alone, without a
        // legend.
        if (!H(m).Punkter.empty())
            Forklaring(m, u.Bokser);
        m.Overskrift();
        return u;
    }

    void TegnPeker(Maler& m) const override
    {
        if (!m.PekerIPlottet())
            return;
        // The line snaps to the nearest file's column instead of following the mouse. With no band
        // or no shown file the list is empty and the index is −1, so nothing is drawn.
        const int i = NaermesteHistoriepunkt(m.U, m.D.Peker.MusX);
        if (i < 0)
            return;
        const THistorikkflate& h = H(m);
        const THistoriepunkt& p = h.Punkter[static_cast<std::size_t>(i)];
        const int x = Tx(m, h, p);
        m.L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
        m.L.Linje(x, m.P().Top, x, m.P().Bottom);
        if (p.Dipp.Funnet) {
            const int y = Fy(m, h, p.Dipp.FrekvMHz);
            m.L.SettPensel(Filfarge(p.Fil->Valg.Fargeindeks), 2);
            m.L.SettBorstestil(TBorstestil::Klar);
            // A radius of 9 leaves the ring clear of the largest mark, whose radius is 6, and the
            // cleared brush lets that mark show through.
            m.L.Ellipse(x - 9, y - 9, x + 10, y + 10);
        }
    }

    // The file nearest the pointer in time: its name, time, dip and width.
    std::string Avlesning(const TPekersted& s) const override
    {
        const int i = NaermesteHistoriepunkt(s.U, s.P.MusX);
        if (i < 0)
            return {};
        const THistoriepunkt& p = s.U.Flate<THistorikkflate>().Punkter[static_cast<std::size_t>(i)];
        const std::string hvem = p.Fil->Visningsnavn() + ": " + Tidstekst(p.Tid);
        if (!p.Dipp.Funnet)
            return Fyll(Tekst("Historikk", "%1, ingen dipp i båndet"), {hvem});
        std::string t = Fyll(Tekst("Historikk", "%1, dipp %2 MHz, SWR %3"),
                             {hvem, FormaterMHz(p.Dipp.FrekvMHz), FormaterSWR(p.Dipp.SWR)});
        // The width is added only when one was found. An open one gets "≥" in front, since the
        // number is then just a lower bound.
        if (p.Bredde2.Finnes)
            t += Fyll(Tekst("Historikk", ", bredde (SWR 2) %1 kHz"),
                      {std::string(p.Bredde2.Aapen() ? "≥ " : "") + FormaterTall(p.Bredde2.KHz(), "0")});
        return t;
    }

    // Its axes are the band's and the files' times, not the view's range.
    bool ViserOmraadet() const override { return false; }
};

} // namespace

} // namespace maling

const TVisningsart& THistorikkvisning::Art()
{
    // Made at the first call and kept until the program ends, so the reference stays valid. The
    // class has no fields, so one object can serve every caller; what belongs to a single drawing
    // lives in TUtforming.
    static const maling::THistorikk art;
    return art;
}
