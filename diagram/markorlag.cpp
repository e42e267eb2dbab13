// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/markorlag.h"

#include "diagram/historikktegning.h"
#include "diagram/maler.h"
#include "diagram/nettverkslag.h"
#include "diagram/piksel.h"
#include "diagram/smith.h"
#include "diagram/smithtegning.h"
#include "tekst/markorer.h"

#include <QCoreApplication>

#include <algorithm>

using namespace maling;

namespace {

// Draws the user's frequency markers over three kinds of view, with one layer class for each. Each
// Tegn reads the markers from m.D.Markorer and draws nothing when there are no markers, no
// drawable surface or no files. Otherwise it sets a clip, draws the marks, lifts the clip and adds
// the box of values last, so that the box covers the marks. Boksen supplies the box's text in all
// three; the Smith layer leaves the framing to TekstboksNede, the other two use Verdiboks.
const QColor Markorfarge(150, 0, 80);

// The files shown, A and B first: the box names them before the others.
std::vector<const TMaalefil*> Vist(const Maler& m)
{
    // The pointers are borrowed from m.D and own nothing.
    std::vector<const TMaalefil*> filer;
    // A and B may be null, may be the same file and may also stand in Filer, so each is looked up
    // before it is added: with A and B both f, and Filer holding f and g, the result is f, g when
    // both are drawn.
    for (const TMaalefil* ab : {m.D.A, m.D.B})
        if (ab && m.Tegnes(*ab) && std::find(filer.begin(), filer.end(), ab) == filer.end())
            filer.push_back(ab);
    for (const auto& f : m.D.Filer)
        if (m.Tegnes(*f) && std::find(filer.begin(), filer.end(), f.get()) == filer.end())
            filer.push_back(f.get());
    return filer;
}

std::vector<std::string> Boksen(const Maler& m)
{
    // The heading must stay first: Boksmaal, Verdiboks and TekstboksNede all set the first text in
    // bold.
    std::vector<std::string> l = {QCoreApplication::translate("TMarkorlag", "Markører").toStdString()};
    const std::vector<std::string> verdier = Markorlinjer(m.D.Markorer.MHz, m.D.Markorer.Delta, Vist(m));
    l.insert(l.end(), verdier.begin(), verdier.end());
    return l;
}

// A name on white at (x, y), in the markers' colour.
void Navn(Maler& m, int x, int y, const QString& t)
{
    // The size is set before measuring, so that the white patch fits the small text.
    m.L.SettFontstorrelse(8);
    const int w = m.L.Tekstbredde(t), h = m.L.Teksthoyde(t);
    m.L.SettBorste(Hvit);
    m.L.FyllRekt(x - 1, y, x + w + 1, y + h);
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettFontfarge(Markorfarge);
    m.L.Tekst(x, y, t);
    m.L.SettFontfarge(Svart);
    // The box is measured and written without setting a size of its own, so 8 must not be left
    // behind here.
    m.L.SettFontstorrelse(9);
}

// The box's text's width and height, its heading bold.
QSize Boksmaal(Maler& m, const std::vector<std::string>& tekster)
{
    int w = 0;
    for (std::size_t i = 0; i < tekster.size(); ++i) {
        // Measured in the weight Verdiboks draws with, since bold text can be wider.
        m.L.SettFet(i == 0);
        w = std::max(w, m.L.Tekstbredde(Q(tekster[i])));
    }
    m.L.SettFet(false);
    // The line height must be the one Verdiboks steps by: four lines with TH at 14 give 4 * 16 =
    // 64.
    return {w, static_cast<int>(tekster.size()) * (m.TH + 2)};
}

// The box of values with its text's top left at hjorne, on white in a frame.
void Verdiboks(Maler& m, const std::vector<std::string>& tekster, QPoint hjorne)
{
    const QSize maal = Boksmaal(m, tekster);
    const int x0 = hjorne.x(), y0 = hjorne.y();
    m.L.SettPensel(Ramme);
    m.L.SettBorste(Hvit);
    m.L.Rektangel(x0 - 4, y0 - 3, x0 + maal.width() + 5, y0 + maal.height() + 3);
    m.L.SettBorstestil(TBorstestil::Klar);
    for (std::size_t i = 0; i < tekster.size(); ++i) {
        m.L.SettFet(i == 0);
        m.L.SettFontfarge(i == 0 ? Markorfarge : Svart);
        m.L.Tekst(x0, y0 + static_cast<int>(i) * (m.TH + 2), Q(tekster[i]));
    }
    m.L.SettFet(false);
    m.L.SettFontfarge(Svart);
}

// Markers as upright lines over a frequency axis, with the box moved from corner to corner until
// it clears the legend.
class TFrekvensmarkorer final : public TLag {
public:
    void Tegn(Maler& m) const override
    {
        const std::vector<double>& mhz = m.D.Markorer.MHz;
        if (mhz.empty() || !m.U.Tegnbar || m.D.Filer.empty())
            return;
        m.KlippTilPlottet();
        for (std::size_t i = 0; i < mhz.size(); ++i) {
            // A marker outside the view's range gets no line, but Boksen still passes it on with
            // the others. The name comes from the index in the full list, so skipping one doesn't
            // renumber the rest.
            if (mhz[i] < m.V.FraMHz || mhz[i] > m.V.TilMHz)
                continue;
            const int x = m.X(mhz[i]);
            // Where the axis is divided into parts, a marker whose column falls in none of them
            // gets no line.
            if (!m.Frekvensdeler().empty() && !m.IEnFrekvensdel(x, x))
                continue;
            m.L.SettPensel(Markorfarge, 1, TPenselstil::Stiplet);
            m.L.Linje(x, m.P().Top, x, m.P().Bottom + 1);
            Navn(m, x + 3, m.P().Top + 2, Q(Markornavn(i)));
        }
        m.L.SlaaAvKlipp();
        m.L.SettPensel(Svart);
        // The values at the plot's upper right.
        const std::vector<std::string> tekster = Boksen(m);
        const QSize maal = Boksmaal(m, tekster);
        // Clear of the legend: the plot's upper right, its lower right, lower left, upper left.
        const TForklaringsplass p = m.U.Forklaring.Satt ? m.U.Forklaring : m.Standardplass();
        const std::vector<QRect> forklaring = m.Forklaringsblokk(p, m.VelgForklaring(p), false);
        // A box wider than the plot keeps its left edge inside: with the plot from 60 to 500, a
        // width of 120 starts at 370, while a width of 450 would start at 40 and is held at 70.
        // The lower place is likewise never above the upper one.
        const int hoyre = std::max(m.P().Left + 10, m.P().Right - 10 - maal.width()), venstre = m.P().Left + 10;
        const int oppe = m.P().Top + m.TH + 8, nede = std::max(oppe, m.P().Bottom - 8 - maal.height());
        // Stays the choice if the legend touches the box in all four corners.
        QPoint hjorne(hoyre, oppe);
        for (const QPoint h : {QPoint(hoyre, oppe), QPoint(hoyre, nede), QPoint(venstre, nede), QPoint(venstre, oppe)}) {
            // The same extent as the frame in Verdiboks, 4 and 5 pixels beside the text and 3
            // above and below; change the two together.
            const QRect boks(h.x() - 4, h.y() - 3, maal.width() + 10, maal.height() + 7);
            if (std::none_of(forklaring.begin(), forklaring.end(), [&](const QRect& r) { return r.intersects(boks); })) {
                hjorne = h;
                break;
            }
        }
        Verdiboks(m, tekster, hjorne);
        m.L.SettPensel(Svart);
    }
};

// Markers as points on the Smith chart, one for each shown file that has an impedance at the
// frequency.
class TSmithmarkorer final : public TLag {
public:
    void Tegn(Maler& m) const override
    {
        const std::vector<double>& mhz = m.D.Markorer.MHz;
        if (mhz.empty() || !m.U.Tegnbar || m.D.Filer.empty())
            return;
        const TSmithflate& s = m.U.Flate<TSmithkart>().Sirkel;
        // One reference for all the files, so that their marks can be compared on the same chart.
        const double z0 = SmithReferanse(m.D.Filer);
        const TRekt o = Smithomraade(s, m.P());
        m.L.Klipp(o.Left, o.Top, o.Right + 1, o.Bottom + 1);
        for (const TMaalefil* fil : Vist(m))
            for (std::size_t i = 0; i < mhz.size(); ++i) {
                double r = 0.0, x = 0.0;
                // A file without an impedance at this frequency gets no mark there; its other
                // markers are still tried.
                if (!ImpedansVed(*fil, mhz[i], r, x))
                    continue;
                // An impedance equal to z0 gives 0, the chart's centre; 100 ohms against 50 gives
                // 50/150, a third of the way out to the right.
                const TKompleks g = Refleksjon(r, x, z0);
                const int px = Piksel(GammaTilX(s, g)), py = Piksel(GammaTilY(s, g));
                // A triangle pointing down at the place, its name above it.
                m.L.SettPensel(Markorfarge);
                m.L.SettBorste(Markorfarge);
                m.L.Polygon(QPolygon({QPoint(px, py - 2), QPoint(px - 4, py - 9), QPoint(px + 4, py - 9)}));
                Navn(m, px + 5, py - 20, Q(Markornavn(i)));
            }
        m.L.SlaaAvKlipp();
        m.L.SettPensel(Svart);
        // Nettverkslistetopp only measures the networks' box, so this one can be stacked above it
        // whichever layer is drawn first.
        TekstboksNede(m, s, Boksen(m), Nettverkslistetopp(m));
    }
};

// In the history, whose rows are frequencies: a dashed line across at each marker within the band's
// window, named at the left; the values at the plot's lower right, clear of the legend at its top.
class THistorikkmarkorer final : public TLag {
public:
    void Tegn(Maler& m) const override
    {
        const std::vector<double>& mhz = m.D.Markorer.MHz;
        if (mhz.empty() || !m.U.Tegnbar || m.D.Filer.empty())
            return;
        const THistorikkflate& h = m.U.Flate<THistorikkflate>();
        // Without a band the rows have no frequencies to place a marker by.
        if (!h.Baand)
            return;
        m.KlippTilPlottet();
        for (std::size_t i = 0; i < mhz.size(); ++i) {
            // The limits are those of the history's own window, not the view's range in m.V.
            if (mhz[i] < h.FraMHz || mhz[i] > h.TilMHz)
                continue;
            const int y = HistorikkMHzTilY(m.U, mhz[i]);
            m.L.SettPensel(Markorfarge, 1, TPenselstil::Stiplet);
            m.L.Linje(m.P().Left, y, m.P().Right + 1, y);
            Navn(m, m.P().Left + 3, y - m.TH - 1, Q(Markornavn(i)));
        }
        m.L.SlaaAvKlipp();
        m.L.SettPensel(Svart);
        const std::vector<std::string> tekster = Boksen(m);
        const QSize maal = Boksmaal(m, tekster);
        // The box is held at least two text lines and 12 pixels below the plot's top, even when it
        // is too tall for the space: with Top at 20 and TH at 14 it starts no higher than 60.
        Verdiboks(m, tekster,
                  {std::max(m.P().Left + 10, m.P().Right - 10 - maal.width()),
                   std::max(m.P().Top + 2 * m.TH + 12, m.P().Bottom - 8 - maal.height())});
    }
};

} // namespace

const TLag& Markorlaget()
{
    // Built at the first call and kept until the program ends, so the reference stays valid; the
    // layer has no state of its own, and the views can share it.
    static const TFrekvensmarkorer lag;
    return lag;
}

const TLag& Smithmarkorlaget()
{
    static const TSmithmarkorer lag;
    return lag;
}

const TLag& Historikkmarkorlaget()
{
    static const THistorikkmarkorer lag;
    return lag;
}
