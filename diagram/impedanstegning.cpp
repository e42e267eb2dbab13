// The impedance view: R and X of every shown file over the same frequency axis as the SWR view,
// on a linear ohm axis that fits them.
#include "diagram/impedans.h"
#include "diagram/maler.h"

namespace maling {

namespace {

// A tick's label: a comma for the point and a true minus sign; from ten million ohms on, and for
// steps too fine for six decimals (only a broken or hostile file gets to either), with a power
// of ten, so the label stays short and tells the ticks apart.
QString Ohmetikett(double ohm, int desimaler)
{
    QString tall = std::abs(ohm) >= 1e7 || desimaler >= 6 ? QString::number(ohm, 'g', 4)
                                                          : QString::number(ohm, 'f', desimaler);
    return tall
        .replace('.', ',')
        .replace('-', QChar(0x2212));
}

// The lines of the axis, bottom to top; computed from the index, so a long axis gathers no error.
template <class F>
void ForHverOhmLinje(const TOhmAkse& a, F&& f)
{
    const double n = std::nearbyint((a.Til - a.Fra) / a.Steg);
    for (int k = 0; k <= n && k <= 1000; ++k) {
        double ohm = a.Fra + k * a.Steg;
        if (std::abs(ohm) < a.Steg * 1e-9)
            ohm = 0.0; // no "−0"
        f(ohm);
    }
}

// The axis for the shown files in the view, and the plot's left edge that leaves room for its
// widest label.
int VelgAksen(Maler& m, int W, int H)
{
    double lo = 0.0;
    double hi = 0.0;
    if (!RXOmraade(m.D.Filer, m.V, lo, hi))
        lo = hi = 0.0;
    const TRekt plott = m.Plott(W, H);
    const int hoyde = plott.Bottom - plott.Top;
    m.V.Ohm = VelgOhmAkse(lo, hi, hoyde);
    const int des = AntallDesimaler(m.V.Ohm.Steg);
    int bredest = 0;
    ForHverOhmLinje(m.V.Ohm, [&](double ohm) {
        bredest = std::max(bredest, m.L.Tekstbredde(Ohmetikett(ohm, des)));
    });
    return std::max(56, bredest + 12);
}

void OhmRutenett(Maler& m)
{
    const int des = AntallDesimaler(m.V.Ohm.Steg);
    ForHverOhmLinje(m.V.Ohm, [&](double ohm) {
        const int y = OhmTilY(m.V, ohm);
        if (ohm != m.V.Ohm.Fra)
            m.L.Linje(m.P().Left, y, m.P().Right, y);
        const QString etikett = Ohmetikett(ohm, des);
        m.L.Tekst(m.P().Left - 6 - m.L.Tekstbredde(etikett), y - m.TH / 2, etikett);
    });
}

// Zero ohm, where X changes sign, drawn like the frame.
void Nullinje(Maler& m)
{
    const int y = OhmTilY(m.V, 0.0);
    m.L.SettPensel(Ramme);
    m.L.Linje(m.P().Left, y, m.P().Right + 1, y);
}

void RogXKurver(Maler& m)
{
    m.ForHverVistFil([&](const TS1P& fil) {
        const int bredde = m.ErAEllerB(fil) ? 3 : 2;
        const QColor farge = Filfarge(fil.Fargeindeks);
        m.L.SettPensel(farge, bredde);
        m.L.Polylinje(ByggKurve(fil, m.V, TOhmverdi::R));
        m.L.SettPensel(farge, bredde, TPenselstil::Stiplet);
        m.L.Polylinje(ByggKurve(fil, m.V, TOhmverdi::X));
        m.L.SettPensel(farge, 1);
    });
}

// The band centre of the selected band, as in the SWR view.
void Baandmidte(Maler& m)
{
    if (m.V.ValgtBaand < 0)
        return;
    const TBaand& b = Baandplan[m.V.ValgtBaand];
    const int xc = m.X((b.LavMHz + b.HoyMHz) * 0.5);
    m.L.SettPensel(Ramme, 1, TPenselstil::Prikket);
    m.L.Linje(xc, m.P().Top + m.TH + 4, xc, m.P().Bottom);
    m.L.SettPensel(Ramme);
}

// What the two kinds of line mean, under the legend.
void Linjenokkel(Maler& m, std::vector<QRect>& bokser)
{
    const int x0 = m.P().Left + 10;
    int y = m.P().Top + m.TH + 10;
    for (const QRect& b : bokser)
        y = std::max(y, b.bottom() + 3);
    const QString t = QStringLiteral("R heltrukket, X stiplet");
    m.L.SettBorste(Hvit);
    const QRect boks(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + m.L.Tekstbredde(t) - 1, y + m.TH));
    m.L.FyllRekt(boks.left(), boks.top(), boks.right() + 1, boks.bottom() + 1);
    bokser.push_back(boks);
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettFontfarge(Svart);
    m.L.Tekst(x0 + 30, y, t);
}

} // namespace

TUnderlag TegnImpedans(Maler& m, int W, int H)
{
    TUnderlag u;
    if (!m.SettPlott(W, H, VelgAksen(m, W, H)) ||
        !m.Frekvensunderlag([&] { OhmRutenett(m); }, QStringLiteral("R, X (Ω)")))
        return u;
    m.KlippTilPlottet();
    Nullinje(m);
    RogXKurver(m);
    Baandmidte(m);
    m.L.SlaaAvKlipp();
    u.MedPeker = true;
    if (m.NoenVist()) {
        m.ForklaringOgForskjell(u.Bokser);
        Linjenokkel(m, u.Bokser);
    }
    m.Overskrift();
    return u;
}

void ImpedansPeker(Maler& m)
{
    if (!m.Pekerstrek())
        return;
    const TPeker& p = m.D.Peker;
    const double f = XTilFrekvens(m.V, p.MusX);
    m.ForHverVistFil([&](const TS1P& fil) {
        double r = 0.0, x = 0.0;
        if (!ImpedansVed(fil, f, r, x))
            return;
        const QImage& merke = Maler::Pekermerke(Filfarge(fil.Fargeindeks), m.L.Pikselforhold());
        for (const double ohm : {r, x})
            m.L.Bilde(p.MusX - 4 - Maler::Merkekant, OhmTilY(m.V, ohm) - 4 - Maler::Merkekant, merke);
    });
}

} // namespace maling
