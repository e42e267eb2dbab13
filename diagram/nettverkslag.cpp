// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/nettverkslag.h"

#include "diagram/maler.h"
#include "diagram/piksel.h"
#include "diagram/smith.h"
#include "diagram/smithtegning.h"
#include "tekst/lnettverk.h"

#include <cmath>
#include <functional>

using namespace maling;

namespace {

// The chosen solution's line, the others', and the target's cross.
const QColor Valgtfarge(0, 0, 0);
const QColor Andrefarge(140, 140, 140);

// The place on the chart of the impedance z, in fractions of a pixel, so that Bue can judge short
// distances and draw smoothly. An impedance equal to z0 lies at the centre.
QPointF Plass(const TSmithflate& s, TKompleks z, double z0)
{
    const TKompleks g = Refleksjon(z.Re, z.Im, z0);
    return {GammaTilX(s, g), GammaTilY(s, g)};
}

// The points of z(t) for t from 0 to 1, halved where two lie more than two pixels apart (a part
// across the line moves fast near the short circuit), a segment at most halved twelve times.
QPolygonF Bue(const std::function<TKompleks(double)>& z, const TSmithflate& s, double z0)
{
    QPolygonF linje;
    // Appends only the end point of each piece, and the first half before the second, so the
    // points come out in order and none is added twice; the start is appended once, before the
    // loop. The end points are passed down to avoid working them out again.
    const std::function<void(double, QPointF, double, QPointF, int)> del = [&](double t0, QPointF p0, double t1,
                                                                              QPointF p1, int dybde) {
        const QPointF d = p1 - p0;
        // Compares squared lengths: (1, 1) gives 2 and ends here, (3, 0) gives 9 and is halved.
        // The depth limit ends the recursion where the distance doesn't shrink enough, at up to
        // 4096 pieces for each step.
        if (dybde >= 12 || d.x() * d.x() + d.y() * d.y() <= 4.0) {
            linje.append(p1);
            return;
        }
        const double tm = (t0 + t1) / 2;
        const QPointF pm = Plass(s, z(tm), z0);
        del(t0, p0, tm, pm, dybde + 1);
        del(tm, pm, t1, p1, dybde + 1);
    };
    // Fixed steps come first because the distance test sees only end points: an arc that ends
    // within two pixels of its start would otherwise be drawn as a single short line.
    const int steg = 16;
    QPointF forrige = Plass(s, z(0.0), z0);
    linje.append(forrige);
    for (int k = 1; k <= steg; ++k) {
        const double t = static_cast<double>(k) / steg;
        const QPointF p = Plass(s, z(t), z0);
        del(static_cast<double>(k - 1) / steg, forrige, t, p, 0);
        forrige = p;
    }
    return linje;
}

TKompleks Pluss(TKompleks a, TKompleks b) { return {a.Re + b.Re, a.Im + b.Im}; }

} // namespace

int TekstboksNede(Maler& m, const TSmithflate& s, const std::vector<std::string>& tekster, int bunn, bool tegn)
{
    if (tekster.empty())
        return bunn;
    const int x0 = m.P().Left + 10;
    // The room between the plot's left edge and the chart, but at least 160 pixels, so on a narrow
    // plot the box may reach in over the chart. With Cx 500, Radius 200, a margin of 20 and x0 at
    // 30 it is 240.
    const int bredde = std::max(160, static_cast<int>(s.Cx - s.Radius) - SmithMarg - x0 - 10);
    // The heading in bold, measured so.
    QStringList linjer;
    std::vector<bool> fet;
    int w = 0;
    for (const std::string& l : tekster) {
        // Settled before the text is wrapped, so that each piece of a long heading is bold.
        const bool overskrift = linjer.isEmpty();
        m.L.SettFet(overskrift);
        for (const QString& del : m.Linjer(Q(l), bredde)) {
            linjer += del;
            fet.push_back(overskrift);
            w = std::max(w, m.L.Tekstbredde(del));
        }
    }
    m.L.SettFet(false);
    const int linje = m.TH + 2;
    const int h = static_cast<int>(linjer.size()) * linje;
    // The box grows upwards from bunn: three lines with TH at 14 are 48 high, so bunn 500 gives y0
    // 452 and a returned top of 449.
    const int y0 = bunn - h;
    // Measuring and drawing share everything above this point, so both give the same top.
    if (!tegn)
        return y0 - 3;
    m.L.SettPensel(Ramme);
    m.L.SettBorste(Hvit);
    m.L.Rektangel(x0 - 4, y0 - 3, x0 + w + 5, y0 + h + 3);
    m.L.SettBorstestil(TBorstestil::Klar);
    for (int i = 0; i < linjer.size(); ++i) {
        m.L.SettFet(fet[static_cast<std::size_t>(i)]);
        m.L.Tekst(x0, y0 + i * linje, linjer[i]);
    }
    m.L.SettFet(false);
    m.L.SettPensel(Svart);
    return y0 - 3;
}

int Nettverkslistetopp(Maler& m)
{
    const TNettverksbilde* b = m.D.Nettverk.get();
    // The same conditions as in TNettverkslag::Tegn; if they differed, room would be kept for a
    // box that isn't drawn, or none for one that is.
    if (!b || !b->Fil || !m.U.Tegnbar || m.D.Filer.empty())
        return m.P().Bottom - 6;
    const TSmithflate& s = m.U.Flate<TSmithkart>().Sirkel;
    const std::vector<std::string> l = Losningslinjer(b->Svar, b->Valgt, b->Navn, *b->Fil, *m.V.Plan);
    // Must use the same lines and foot as Liste, or the measured top won't match the drawn one.
    // The last 6 pixels are the gap to the box above.
    return TekstboksNede(m, s, l, m.P().Bottom - 6, false) - 6;
}

std::vector<QPolygonF> Nettverksbane(const TLNettverk& n, TKompleks last, double frekvMHz, const TSmithflate& s,
                                     double z0)
{
    std::vector<QPolygonF> baner;
    TKompleks z = last;
    // Adds one part's arc and moves z to its end, so the next part starts where this one stopped.
    const auto gjennom = [&](const TDel& d, bool shunt) {
        // A part that is absent gives no line, so the result holds from none to two lines, and
        // callers must not count on two.
        if (d.Art == TDelart::Ingen)
            return;
        const TKompleks fra = z;
        if (shunt) {
            // Admittances add across the line, so the arc is followed in y and turned back into z:
            // a load of 100 ohms is 0.01 S, and b = 0.01 S takes it to 50 - j50 ohms.
            const TKompleks y = Invers(fra);
            const double b = Susceptans(d, frekvMHz);
            baner.push_back(Bue([&](double t) { return Invers({y.Re, y.Im + t * b}); }, s, z0));
            z = Invers({y.Re, y.Im + b});
        } else {
            const double x = Reaktans(d, frekvMHz);
            // In series only the reactance grows: from 50 - j50 ohms, x = 50 ends at 50 ohms.
            baner.push_back(Bue([&](double t) { return Pluss(fra, {0.0, t * x}); }, s, z0));
            z = Pluss(fra, {0.0, x});
        }
    };
    // One part is across the line and the other in series, so the second call takes the opposite
    // of the first. The load's part must be followed first.
    const bool shuntForst = n.Oppsett == TOppsett::ShuntSerie;
    gjennom(n.VedLasten, shuntForst);
    gjennom(n.VedKilden, !shuntForst);
    return baner;
}

namespace {

// The matching networks' paths on the chart and the box that lists them.
class TNettverkslag final : public TLag {
public:
    void Tegn(Maler& m) const override
    {
        const TNettverksbilde* b = m.D.Nettverk.get();
        if (!b || !b->Fil || !m.U.Tegnbar || m.D.Filer.empty())
            return;
        const TSmithflate& s = m.U.Flate<TSmithkart>().Sirkel;
        const TTilpasning& t = b->Svar;
        // A hindrance leaves out the paths, the load and the target, but the list is drawn either
        // way.
        if (t.Hinder == TNetthinder::Ingen)
            Baner(m, s, *b);
        Liste(m, s, *b);
    }

private:
    static void Baner(Maler& m, const TSmithflate& s, const TNettverksbilde& b)
    {
        const double z0 = SmithReferanse(m.D.Filer);
        const TTilpasning& t = b.Svar;
        // Inside the chart's circle and a margin, as the traces are.
        const TRekt o = Smithomraade(s, m.P());
        const double r = s.Radius + SmithMarg;
        // Rounded outwards, so that whole pixels don't cut into the circle.
        const QRect sirkel(static_cast<int>(std::floor(s.Cx - r)), static_cast<int>(std::floor(s.Cy - r)),
                           static_cast<int>(std::ceil(2 * r)) + 1, static_cast<int>(std::ceil(2 * r)) + 1);
        m.L.KlippRegion(QRegion(sirkel, QRegion::Ellipse) &
                        QRegion(o.Left, o.Top, o.Right + 1 - o.Left, o.Bottom + 1 - o.Top));
        const auto tegn = [&](std::size_t i, bool valgt) {
            const TLNettverk& n = t.Losninger[i].Eksakt;
            const std::vector<QPolygonF> baner = Nettverksbane(n, t.Last, t.FrekvMHz, s, z0);
            m.L.SettPensel(valgt ? Valgtfarge : Andrefarge, valgt ? 2 : 1);
            for (const QPolygonF& bane : baner)
                m.L.GlattPolylinje(bane);
            // Where the first part leaves the load for the second: the solution's number beside it.
            if (baner.size() == 2) {
                m.L.SettBorste(valgt ? Valgtfarge : Andrefarge);
                m.L.Prikk(baner[0].back(), valgt ? 3.0 : 2.0);
            }
            if (!baner.empty()) {
                // Bue appends the start point before anything else, so a path is not empty and
                // back() is valid.
                const QPointF p = baner[0].back();
                m.L.SettFontstorrelse(8);
                m.L.SettFontfarge(valgt ? Valgtfarge : Andrefarge);
                m.L.SettBorstestil(TBorstestil::Klar);
                m.L.Tekst(Piksel(p.x()) + 5, Piksel(p.y()) - m.L.Teksthoyde(QStringLiteral("1")) - 1,
                          QString::number(i + 1));
                m.L.SettFontstorrelse(9);
                m.L.SettFontfarge(Svart);
            }
        };
        // The others first, so that the chosen one lies on top where they cross.
        for (std::size_t i = 0; i < t.Losninger.size(); ++i)
            if (i != b.Valgt)
                tegn(i, false);
        // A choice beyond the list leaves all the solutions thin.
        if (b.Valgt < t.Losninger.size())
            tegn(b.Valgt, true);
        // The load, a ring, and the target, a cross.
        const QPointF last = Plass(s, t.Last, z0);
        m.L.SettPensel(Valgtfarge, 2);
        m.L.Sirkel(last, 5.0);
        // The target is a pure resistance, so the cross lies on the chart's horizontal axis.
        const QPointF maal = Plass(s, {t.MaalOhm, 0.0}, z0);
        const int mx = Piksel(maal.x()), my = Piksel(maal.y());
        m.L.SettPensel(Valgtfarge, 1);
        m.L.Linje(mx - 5, my, mx + 6, my);
        m.L.Linje(mx, my - 5, mx, my + 6);
        m.L.SlaaAvKlipp();
        m.L.SettPensel(Svart);
    }

    // The chosen solution's parts and standard values at the plot's lower left, beside the chart.
    static void Liste(Maler& m, const TSmithflate& s, const TNettverksbilde& b)
    {
        TekstboksNede(m, s, Losningslinjer(b.Svar, b.Valgt, b.Navn, *b.Fil, *m.V.Plan), m.P().Bottom - 6);
    }
};

} // namespace

const TLag& Nettverkslaget()
{
    // Created once and without state, so the same layer can be handed out each time.
    static const TNettverkslag lag;
    return lag;
}
