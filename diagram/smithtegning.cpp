// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/smithtegning.h"
#include "data/oversettelse.h"

#include "diagram/dekning.h"
#include "diagram/maler.h"
#include "diagram/peker.h"
#include "diagram/smith.h"
#include "diagram/visningsart.h"
#include "tekst/tallformat.h"

#include <QCoreApplication>
#include <array>
#include <cstdlib>
#include <numbers>
#include <span>

namespace maling {

namespace {

constexpr std::array<double, 5> Smithverdier = {0.2, 0.5, 1, 2, 5};

QPointF Punkt(const TSmithflate& s, TKompleks g) { return {GammaTilX(s, g), GammaTilY(s, g)}; }

QString Smithetikett(double verdi) { return Q(FormaterTall(verdi, "0.#")); }

// The arc x = const inside the chart: from Γ = 1, straight below (above for x < 0) its centre,
// round towards the chart's centre to where it meets the edge at z = jx.
void Reaktansbue(Maler& m, const TSmithflate& s, double x)
{
    const TKompleks kant = {(x * x - 1) / (x * x + 1), 2 * x / (x * x + 1)};
    const double slutt = std::atan2(kant.Im - 1 / x, kant.Re - 1) * 180 / std::numbers::pi;
    const double start = x > 0 ? -90.0 : 90.0;
    double spenn = slutt - start;
    if (x > 0 && spenn > 0)
        spenn -= 360;
    if (x < 0 && spenn < 0)
        spenn += 360;
    m.L.Bue(Punkt(s, {1.0, 1 / x}), s.Radius / std::abs(x), start, spenn);
}

// The circles r = const (centre r / (1 + r), radius 1 / (1 + r)) and the arcs x = const
// (centre 1 + j/x, radius 1 / |x|) inside the chart, the real axis, and the chart's edge.
void SmithRutenett(Maler& m, const TSmithflate& s)
{
    m.L.SettPensel(Rutenett);
    for (const double r : Smithverdier)
        m.L.Sirkel(Punkt(s, {r / (1 + r), 0.0}), s.Radius / (1 + r));
    for (const double x : Smithverdier)
        for (const double fortegn : {1.0, -1.0})
            Reaktansbue(m, s, fortegn * x);
    const int y = Piksel(s.Cy);
    m.L.Linje(Piksel(s.Cx - s.Radius), y, Piksel(s.Cx + s.Radius), y);
    m.L.SettPensel(Ramme);
    m.L.Sirkel({s.Cx, s.Cy}, s.Radius);
}

// A scale label: its text and its top-left corner.
struct TSkalaetikett {
    int X, Y;
    QString T;
};

// r at its circle's left end on the real axis, just above it.
std::vector<TSkalaetikett> Akseetiketter(Maler& m, const TSmithflate& s)
{
    const int th = m.L.Teksthoyde(QStringLiteral("Ag"));
    std::vector<TSkalaetikett> e;
    for (const double r : Smithverdier) {
        const QPointF p = Punkt(s, {(r - 1) / (r + 1), 0.0});
        e.push_back({static_cast<int>(p.x()) + 2, static_cast<int>(p.y()) - th, Smithetikett(r)});
    }
    return e;
}

// x just outside the edge where its arc meets it: z = j·x there, Γ = (jx − 1) / (jx + 1), and
// the label moved outward from the centre by half its size and a little more.
std::vector<TSkalaetikett> Kantetiketter(Maler& m, const TSmithflate& s)
{
    const int th = m.L.Teksthoyde(QStringLiteral("Ag"));
    std::vector<TSkalaetikett> e;
    for (const double x : Smithverdier)
        for (const double fortegn : {1.0, -1.0}) {
            const TKompleks g = {(x * x - 1) / (x * x + 1), fortegn * 2 * x / (x * x + 1)};
            const QString t = (fortegn < 0 ? QString(QChar(0x2212)) : QString()) + QStringLiteral("j") + Smithetikett(x);
            const int b = m.L.Tekstbredde(t);
            const double cx = GammaTilX(s, g) + g.Re * (b / 2.0 + 4);
            const double cy = GammaTilY(s, g) - g.Im * (th / 2.0 + 4);
            e.push_back({static_cast<int>(cx - b / 2.0), static_cast<int>(cy - th / 2.0), t});
        }
    return e;
}

// The resistances along the real axis, where the traces cross most: laid over them, each on a
// white ground, so they stay readable.
void SmithAkseetiketter(Maler& m, const TSmithflate& s)
{
    m.L.SettFontstorrelse(8);
    const int th = m.L.Teksthoyde(QStringLiteral("Ag"));
    for (const TSkalaetikett& e : Akseetiketter(m, s)) {
        m.L.SettBorste(Hvit);
        m.L.FyllRekt(e.X - 1, e.Y + 1, e.X + m.L.Tekstbredde(e.T) + 1, e.Y + th - 1);
        m.L.SettBorstestil(TBorstestil::Klar);
        m.L.SettFontfarge(Baandnavn);
        m.L.Tekst(e.X, e.Y, e.T);
    }
    m.L.SettFontstorrelse(9);
    m.L.SettFontfarge(Svart);
}

void SmithEtiketter(Maler& m, const TSmithflate& s)
{
    m.L.SettFontstorrelse(8);
    m.L.SettFontfarge(Baandnavn);
    m.L.SettBorstestil(TBorstestil::Klar);
    for (const TSkalaetikett& e : Kantetiketter(m, s))
        m.L.Tekst(e.X, e.Y, e.T);
    m.L.SettFontstorrelse(9);
    m.L.SettFontfarge(Svart);
}

// The SWR circle's name, just inside its top.
TSkalaetikett SWRetikett(const Maler& m, const TSmithflate& s)
{
    const double g = (m.V.SkalaTopp - 1) / (m.V.SkalaTopp + 1);
    return {static_cast<int>(s.Cx) + 3, static_cast<int>(s.Cy - g * s.Radius) + 1,
            QStringLiteral("SWR ") + Q(FormaterTall(m.V.SkalaTopp, "0"))};
}

// |Γ| of the SWR scale's top as a dashed circle, named at its top.
void SWRSirkel(Maler& m, const TSmithflate& s)
{
    const double g = (m.V.SkalaTopp - 1) / (m.V.SkalaTopp + 1);
    m.L.SettPensel(Pekerlinje, 1, TPenselstil::Stiplet);
    m.L.Sirkel({s.Cx, s.Cy}, g * s.Radius);
    m.L.SettPensel(Pekerlinje);
    m.L.SettFontstorrelse(8);
    m.L.SettBorstestil(TBorstestil::Klar);
    m.L.SettFontfarge(Pekerlinje);
    const TSkalaetikett e = SWRetikett(m, s);
    m.L.Tekst(e.X, e.Y, e.T);
    m.L.SettFontstorrelse(9);
    m.L.SettFontfarge(Svart);
}

// An active device reflects more than it receives, |Γ| > 1, and near Z = −Z0 without bound.
// Far outside the chart a point is drawn at |Γ| = 10 on its own ray, which keeps the painter's
// coordinates sane; the plot shows up to |Γ| ≈ 1.1.
TKompleks InnenforTegneflaten(TKompleks g)
{
    if (g.Re * g.Re + g.Im * g.Im <= 100.0) // inside without a square root: the usual case
        return g;
    const double a = Absverdi(g);
    if (!(a > 10.0))
        return g;
    return std::isfinite(a) ? TKompleks{g.Re * 10 / a, g.Im * 10 / a} : TKompleks{10.0, 0.0};
}

// The points in view as a line, each kept only where it lies at least a pixel from the last kept
// one: a dense sweep costs the pixels it crosses, not its points, and a line two pixels wide
// shows no difference.
QPolygonF Smithkurve(const TMaalefil& fil, const TVisning& v, const TSmithflate& s, double z0)
{
    const TPunktspenn spenn = PunkterInnenfor(fil, v);
    QPolygonF kurve;
    if (spenn.Fra == spenn.Til)
        return kurve;
    const auto naer = [&](QPointF p) {
        const QPointF d = p - kurve.back();
        return d.x() * d.x() + d.y() * d.y() < 1.0;
    };
    const auto ta = [&](std::size_t k) {
        const QPointF p = Punkt(s, InnenforTegneflaten(GammaMot(fil, k, z0)));
        if (kurve.isEmpty() || !naer(p))
            kurve.append(p);
    };
    // A box of reflections whose four corners are all near the last kept point (and inside
    // |Γ| = 10, where a point is drawn where it lies) keeps none of its points: the box is convex,
    // so every point in it is near too. The corner farthest away is the farther edge on each axis.
    // A block that cannot be passed over whole is looked at in its quarters, and only a quarter
    // that cannot be passed over is walked point by point.
    const auto naerBoks = [&](double minRe, double maksRe, double minIm, double maksIm) {
        // Every corner inside |Γ| = 10 when the four coordinates' squares together are; a box
        // reaching farther (or holding no number) is walked.
        if (kurve.isEmpty() || !(minRe * minRe + maksRe * maksRe + minIm * minIm + maksIm * maksIm <= 100.0))
            return false;
        const QPointF& p = kurve.back();
        const double dx = std::max(std::abs(GammaTilX(s, {minRe, 0.0}) - p.x()),
                                   std::abs(GammaTilX(s, {maksRe, 0.0}) - p.x()));
        const double dy = std::max(std::abs(GammaTilY(s, {0.0, minIm}) - p.y()),
                                   std::abs(GammaTilY(s, {0.0, maksIm}) - p.y()));
        return dx * dx + dy * dy < 1.0;
    };
    const bool fine =
        fil.Analyse.Gammabokser.size() == (fil.Sveip().Antall() + Gammaboksstorrelse - 1) / Gammaboksstorrelse;
    GjennomgaaRefleksjoner(fil, z0, spenn.Fra, spenn.Til - 1, ta, [&](const TRXBlokk& b) {
        if (naerBoks(b.MinGRe, b.MaksGRe, b.MinGIm, b.MaksGIm))
            return true;
        if (!fine)
            return false;
        // The block's own first point: its place in the file, from the box's place in the array.
        const auto blokk = static_cast<std::size_t>(&b - fil.Analyse.RXBlokker.data());
        for (std::size_t q = 0; q < SWRBlokkstorrelse / Gammaboksstorrelse; ++q) {
            const std::size_t forste = blokk * SWRBlokkstorrelse + q * Gammaboksstorrelse;
            const TGammaboks& g = fil.Analyse.Gammabokser[forste / Gammaboksstorrelse];
            if (naerBoks(g.MinRe, g.MaksRe, g.MinIm, g.MaksIm))
                continue;
            for (std::size_t k = forste; k < forste + Gammaboksstorrelse; ++k)
                ta(k);
        }
        return true;
    });
    kurve.append(Punkt(s, InnenforTegneflaten(GammaMot(fil, spenn.Til - 1, z0))));
    return kurve;
}

// A line whose visible part is far longer than its square's edge (a rough or noisy sweep, each
// point a chord across the chart) costs Qt's smoothed stroking minutes; it is drawn as the pixels
// it covers instead, in time that follows those pixels. Every ordinary curve is far below this.
void TegnKurve(Maler& m, const TSmithflate& s, const TRekt& p, const QPolygonF& kurve,
               QColor farge, int bredde)
{
    const int b = p.Right + 1 - p.Left, h = p.Bottom + 1 - p.Top;
    const double grense = 8.0 * 2.0 * ((p.Right - p.Left) + (p.Bottom - p.Top));
    double lengde = 0.0;
    for (qsizetype i = 1; i < kurve.size() && lengde <= grense; ++i)
        lengde += LengdeInnenfor(p.Left, p.Top, b, h, kurve[i - 1].x(), kurve[i - 1].y(), kurve[i].x(),
                                 kurve[i].y());
    if (lengde <= grense) {
        m.L.GlattPolylinje(kurve);
        return;
    }
    TDekning dekning(p.Left, p.Top, b, h);
    dekning.SettSentrum(s.Cx, s.Cy);
    for (qsizetype i = 1; i < kurve.size(); ++i)
        dekning.Strek(kurve[i - 1].x(), kurve[i - 1].y(), kurve[i].x(), kurve[i].y());
    dekning.Utvid(bredde);
    m.L.SettBorste(farge);
    dekning.Strekninger([&](int x1, int y, int x2) { m.L.FyllRekt(x1, y, x2, y + 1); });
}

void Smithkurver(Maler& m, const TSmithflate& s, double z0)
{
    const TRekt omraade = Smithomraade(s, m.P());
    m.ForHverVistFil([&](const TMaalefil& fil) {
        const QPolygonF kurve = Smithkurve(fil, m.V, s, z0);
        const QColor farge = Filfarge(fil.Valg.Fargeindeks);
        const int bredde = m.ErAEllerB(fil) ? 3 : 2;
        m.L.SettPensel(farge, bredde);
        if (kurve.size() == 1 || (kurve.size() == 2 && kurve[0] == kurve[1]))
            m.L.Prikk(kurve[0], m.ErAEllerB(fil) ? 2.5 : 2.0); // one impedance: one spot
        else
            TegnKurve(m, s, omraade, kurve, farge, bredde);
        m.L.SettPensel(farge, 1);
    });
}

QPoint Heltallspunkt(QPointF p)
{
    return {Piksel(p.x()), Piksel(p.y())};
}

// A dip's circle, or in the selected band the resonance's square, where the file's impedance
// there lies.
struct TDippmerke {
    QPoint P;
    QColor Farge;
    bool Resonans;
};

// Every dip in view, as in the SWR view, and in the selected band also the resonance (X = 0) on
// the real axis.
std::vector<TDippmerke> Dippmerker(Maler& m, const TSmithflate& s, double z0)
{
    std::vector<TDippmerke> merker;
    m.ForHverVistFilSamlet([&](const TMaalefil& fil) {
        const QColor farge = Filfarge(fil.Valg.Fargeindeks);
        for (int i = 0; m.D.VisDipper && i < m.V.Plan->Antall(); ++i) {
            const TDipp d = DippIBaand(fil, *m.V.Plan, i);
            double r = 0.0, x = 0.0;
            if (d.Funnet && d.FrekvMHz >= m.V.FraMHz && d.FrekvMHz <= m.V.TilMHz && ImpedansVed(fil, d.FrekvMHz, r, x))
                merker.push_back({Heltallspunkt(Punkt(s, Refleksjon(r, x, z0))), farge, false});
        }
        if (!m.V.BaandValgt())
            return;
        const TResonans res = Resonans(fil, *m.V.Plan, m.V.ValgtBaand);
        if (res.Funnet)
            merker.push_back({Heltallspunkt(Punkt(s, Refleksjon(res.R, 0.0, z0))), farge, true});
    });
    return merker;
}

QRect Dippflate(const TDippmerke& d)
{
    return d.Resonans ? QRect(d.P.x() - 4, d.P.y() - 4, 10, 10) : QRect(d.P.x() - 5, d.P.y() - 5, 12, 12);
}

void SmithMerker(Maler& m, const std::vector<TDippmerke>& merker)
{
    m.L.SettPensel(Svart);
    for (const TDippmerke& d : merker) {
        m.L.SettBorste(d.Farge);
        if (d.Resonans)
            m.L.Rektangel(d.P.x() - 4, d.P.y() - 4, d.P.x() + 5, d.P.y() + 5);
        else
            m.L.Ellipse(d.P.x() - 5, d.P.y() - 5, d.P.x() + 6, d.P.y() + 6);
    }
}

// Where the scale's labels and the dips' marks stand: a frequency's label keeps clear of them.
std::vector<QRect> Opptatt(Maler& m, const TSmithflate& s, const std::vector<TDippmerke>& dipper)
{
    std::vector<QRect> rom;
    m.L.SettFontstorrelse(8);
    const int th = m.L.Teksthoyde(QStringLiteral("Ag"));
    const auto legg = [&](const TSkalaetikett& e) { rom.push_back(QRect(e.X - 1, e.Y, m.L.Tekstbredde(e.T) + 2, th)); };
    for (const TSkalaetikett& e : Akseetiketter(m, s))
        legg(e);
    for (const TSkalaetikett& e : Kantetiketter(m, s))
        legg(e);
    legg(SWRetikett(m, s));
    for (const TDippmerke& d : dipper)
        rom.push_back(Dippflate(d));
    return rom;
}

// Where along a trace its frequencies lie: a small open square at the first and last point in
// view and, with a band selected, at its edges; the frequency beside it for A and B, or for the
// one file shown, on white so the curves under it do not hide it. A label goes inside the chart's
// square where it covers no other label, no mark and none of the scale's labels: right of its
// square, or left, above, below, or at a corner; where none of these is free it is left out.
void Frekvensmerker(Maler& m, const TSmithflate& s, double z0, const std::vector<TDippmerke>& dipper)
{
    const bool alleNavn = std::count_if(m.D.Filer.begin(), m.D.Filer.end(),
                                        [](const auto& f) { return f->Valg.Vis; }) == 1;
    struct TMerke {
        double MHz;
        QPoint P;
        QColor Farge;
        bool Navn;
    };
    std::vector<TMerke> merker;
    m.ForHverVistFilSamlet([&](const TMaalefil& fil) {
        const TPunktspenn spenn = PunkterInnenfor(fil, m.V);
        if (spenn.Til - spenn.Fra < 2)
            return;
        std::vector<double> frekvenser = {fil.Sveip().FrekvMHz(spenn.Fra), fil.Sveip().FrekvMHz(spenn.Til - 1)};
        if (m.V.BaandValgt()) {
            const TBaand& b = m.V.Baand();
            for (const double f : {b.LavMHz, b.HoyMHz})
                if (f > frekvenser[0] && f < frekvenser[1])
                    frekvenser.push_back(f);
        }
        std::vector<TMerke> egne;
        for (const double f : frekvenser) {
            double r = 0.0, x = 0.0;
            if (ImpedansVed(fil, f, r, x))
                egne.push_back({f, Heltallspunkt(Punkt(s, InnenforTegneflaten(Refleksjon(r, x, z0)))),
                                Filfarge(fil.Valg.Fargeindeks), alleNavn || m.ErAEllerB(fil)});
        }
        // A file that is one impedance throughout is a spot, and a square over it would hide it.
        if (std::all_of(egne.begin(), egne.end(), [&](const TMerke& k) { return k.P == egne[0].P; }))
            return;
        merker.insert(merker.end(), egne.begin(), egne.end());
    });
    std::vector<QRect> opptatt = Opptatt(m, s, dipper);
    for (const TMerke& k : merker) {
        opptatt.push_back(QRect(k.P.x() - 3, k.P.y() - 3, 7, 7));
        m.L.SettPensel(k.Farge, 1);
        m.L.SettBorste(Hvit);
        m.L.Rektangel(k.P.x() - 3, k.P.y() - 3, k.P.x() + 4, k.P.y() + 4);
    }
    const TRekt o = Smithomraade(s, m.P());
    const QRect innenfor(QPoint(o.Left, o.Top), QPoint(o.Right, o.Bottom));
    m.L.SettFontstorrelse(7);
    for (const TMerke& k : merker) {
        if (!k.Navn)
            continue;
        const QString t = Q(FormaterTall(k.MHz, "0.###") + " MHz");
        const int w = m.L.Tekstbredde(t);
        const int h = m.L.Teksthoyde(t);
        // The text's white ground, one pixel round it: (x − 1, y) to (x + w + 1, y + h + 1).
        const int hoyre = k.P.x() + 7, venstre = k.P.x() - 8 - w, midt = k.P.x() - w / 2;
        const int over = k.P.y() - 6 - h, ved = k.P.y() - h / 2, under = k.P.y() + 6;
        for (const QPoint hjorne : {QPoint(hoyre, ved), QPoint(venstre, ved), QPoint(midt, over), QPoint(midt, under),
                                    QPoint(hoyre, over), QPoint(hoyre, under), QPoint(venstre, over),
                                    QPoint(venstre, under)}) {
            const QRect flate(hjorne.x() - 1, hjorne.y(), w + 2, h + 1);
            if (!innenfor.contains(flate) ||
                std::any_of(opptatt.begin(), opptatt.end(), [&](const QRect& r) { return r.intersects(flate); }))
                continue;
            m.L.SettBorste(Hvit);
            m.L.FyllRekt(flate.left(), flate.top(), flate.right() + 1, flate.bottom() + 1);
            m.L.SettBorstestil(TBorstestil::Klar);
            m.L.SettFontfarge(k.Farge);
            m.L.Tekst(hjorne.x(), hjorne.y(), t);
            opptatt.push_back(flate);
            break;
        }
    }
    m.L.SettFontfarge(Svart);
    m.L.SettFontstorrelse(9);
    m.L.SettPensel(Svart);
}

// The ground, the circles, their labels, the SWR circle and the title: the same for every chart
// of the same size and scale, and most of the work of one with few points, so a copy of the last
// one painted serves where it gives the same pixels.
void SmithGrunn(Maler& m, const TSmithflate& s)
{
    const auto tegn = [&s](Maler& g) {
        SmithRutenett(g, s);
        SmithEtiketter(g, s);
        SWRSirkel(g, s);
        g.L.SettFet(true);
        g.L.Tekst(8, 4, Q(Tekst("Visning", TSmithvisning::Navn.Tittel)));
        g.L.SettFet(false);
    };
    const bool kopi = m.L.Gjenbruk({s.Cx, s.Cy, s.Radius, m.V.SkalaTopp}, [&](TLerret& l) {
        Maler g{l, m.V, m.U, m.D};
        g.Bakgrunn(100000, 100000);
        l.SettFont(DiagramFont, 9, false, Svart);
        tegn(g);
    });
    if (!kopi) {
        tegn(m);
        return;
    }
    // The canvas as the painting left it.
    m.L.SettBorste(Hvit, TBorstestil::Klar);
    m.L.SettPensel(Pekerlinje);
    m.L.SettFontstorrelse(9);
    m.L.SettFontfarge(Svart);
    m.L.SettFet(false);
}

// Which reference the chart is normalised to, and, with files shown, why.
QString Normering(double z0, bool felles, bool noenVist)
{
    const QString ohm = Q(FormaterTallKort(z0, "0.###"));
    if (!noenVist)
        return QStringLiteral("   |   ") + QCoreApplication::translate("Diagram", "Smith, normert til %1 Ω").arg(ohm);
    return QStringLiteral("   |   ") +
           (felles ? QCoreApplication::translate("Diagram", "Smith, normert til %1 Ω (filenes referanse)")
                   : QCoreApplication::translate("Diagram", "Smith, normert til %1 Ω (filene har ulik referanse)"))
               .arg(ohm);
}

class TSmith final : public TVisningsart {
public:
    const TVisningsnavn& Navn() const override { return TSmithvisning::Navn; }

    void Utform(TUtforming& u, const TVisning&, const TDiagramData&, int W, int H, const TTekstmaal& maal,
                int) const override
    {
        // No frequency axis below and no value axis beside it: the chart takes that room too.
        u.Plott = {8, maal.Hoyde + 14, W - 8, H - 8};
        u.Egen.Lag<TSmithkart>().Sirkel = SmithFlate(u.Plott);
    }

    TUnderlag TegnUnderlag(Maler& m) const override
    {
        TUnderlag u;
        if (!m.U.Tegnbar)
            return u;
        const TSmithflate& s = m.U.Flate<TSmithkart>().Sirkel;
        bool felles = true;
        const double z0 = SmithReferanse(m.D.Filer, &felles);
        SmithGrunn(m, s);
        if (m.D.Filer.empty()) {
            SmithAkseetiketter(m, s);
            m.IngenFiler();
            return u;
        }
        // The traces end where the chart's margin does, all round: a reflection far beyond |Γ| = 1
        // is shown leaving the chart, not crossing the page to a corner or the legend.
        const TRekt omraade = Smithomraade(s, m.P());
        const QRegion firkant(omraade.Left, omraade.Top, omraade.Right + 1 - omraade.Left,
                              omraade.Bottom + 1 - omraade.Top);
        const double r = s.Radius + SmithMarg;
        const QRect sirkel(static_cast<int>(std::floor(s.Cx - r)), static_cast<int>(std::floor(s.Cy - r)),
                           static_cast<int>(std::ceil(2 * r)) + 1, static_cast<int>(std::ceil(2 * r)) + 1);
        m.L.KlippRegion(QRegion(sirkel, QRegion::Ellipse) & firkant);
        Smithkurver(m, s, z0);
        m.L.KlippRegion(firkant); // the labels and marks keep the chart's square
        SmithAkseetiketter(m, s);
        const std::vector<TDippmerke> dipper = Dippmerker(m, s, z0);
        Frekvensmerker(m, s, z0, dipper);
        SmithMerker(m, dipper);
        m.L.SlaaAvKlipp();
        u.MedPeker = true;
        const bool noenVist = m.NoenVist();
        if (noenVist) {
            // Left of the chart and its labels, but never narrower than a file name needs.
            const int rom = static_cast<int>(s.Cx - s.Radius) - SmithMarg - (m.P().Left + 10 + 34);
            u.HelForklaring = m.ForklaringOgForskjell(u.Bokser, std::max(rom, 200));
        }
        m.Overskrift(Normering(z0, felles, noenVist));
        return u;
    }

    void TegnPeker(Maler& m) const override
    {
        if (!m.PekerIPlottet())
            return;
        const TPeker& p = m.D.Peker;
        const TSmithflate& s = m.U.Flate<TSmithkart>().Sirkel;
        const double z0 = SmithReferanse(m.D.Filer);
        // A crosshair through the place, whose impedance the read-out gives, across the chart.
        const TRekt o = Smithomraade(s, m.P());
        if (o.Left <= p.MusX && p.MusX <= o.Right && o.Top <= p.MusY && p.MusY <= o.Bottom) {
            m.L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
            m.L.Linje(o.Left, p.MusY, o.Right + 1, p.MusY);
            m.L.Linje(p.MusX, o.Top, p.MusX, o.Bottom + 1);
            m.L.SettPensel(Pekerlinje);
        }
        Maler::TPekermerker merker;
        m.ForHverVistFil([&](const TMaalefil& fil) {
            // Each file's point nearest the place, or, for the keyboard's cursor, at its frequency.
            TKompleks g;
            if (p.LangsSporet) {
                double r = 0.0, x = 0.0;
                if (!ImpedansVed(fil, p.SporMHz, r, x))
                    return;
                g = Refleksjon(r, x, z0);
            } else {
                const std::size_t k = NaermestePunkt(fil, m.V, s, z0, p.MusX, p.MusY);
                if (k >= fil.Sveip().Antall())
                    return;
                g = GammaMot(fil, k, z0);
            }
            const QPoint c = Heltallspunkt(Punkt(s, g));
            merker.Legg(c.x(), c.y(), Filfarge(fil.Valg.Fargeindeks));
        });
        merker.Tegn(m.L);
    }

    bool TrengerImpedans() const override { return true; }

    // The keyboard's cursor's frequency, or that of spor's point nearest the pointer.
    std::optional<double> FrekvensVedPekeren(const TPekersted& s, const TMaalefil* spor) const override
    {
        if (s.P.LangsSporet)
            return s.P.SporMHz;
        if (!s.U.Tegnbar || !s.P.MusOver || !spor)
            return std::nullopt;
        const std::size_t k = NaermestePunkt(*spor, s.V, SmithFlate(s.U.Plott), SmithReferanse(s.Filer), s.P.MusX,
                                             s.P.MusY);
        if (k >= spor->Sveip().Antall())
            return std::nullopt;
        return spor->Sveip().FrekvMHz(k);
    }

    // Each shown file's point nearest the pointer, with its frequency, R, X and SWR against the
    // chart's reference, and what a load at the place itself would be. The chart is the one the
    // plot holds: a read-out before the next painting reads the plot of the last one.
    std::string Avlesning(const TPekersted& s) const override
    {
        const TSmithflate kart = SmithFlate(s.U.Plott);
        const double z0 = SmithReferanse(s.Filer);
        TAvlesning avlesning({});
        for (const auto& fil : s.Filer) {
            if (!fil->Valg.Vis || !HarImpedans(*fil))
                continue;
            if (s.P.LangsSporet) {
                // The keyboard's cursor: every file at its frequency.
                double r = 0.0, x = 0.0, swr = 0.0;
                if (ImpedansVed(*fil, s.P.SporMHz, r, x) && SWRVed(*fil, s.P.SporMHz, swr))
                    avlesning.Full() ? avlesning.Tell()
                                     : avlesning.LeggTil(Fyll(Tekst("Diagram", "%1: %2 MHz, %3, SWR %4"),
                                                              {fil->Visningsnavn(), FormaterTallKort(s.P.SporMHz, "0.0000"),
                                                               RogX(r, x), FormaterSWR(swr)}));
                continue;
            }
            const std::size_t k = NaermestePunkt(*fil, s.V, kart, z0, s.P.MusX, s.P.MusY);
            if (k >= fil->Sveip().Antall())
                continue;
            if (avlesning.Full()) {
                avlesning.Tell();
                continue;
            }
            const TPunkt q = fil->Sveip().Punkt(k);
            avlesning.LeggTil(Fyll(Tekst("Diagram", "%1: %2 MHz, %3, SWR %4"),
                                   {fil->Visningsnavn(), FormaterTallKort(q.FrekvMHz, "0.0000"), RogX(q.R, q.X),
                                    FormaterSWR(q.SWR)}));
        }
        std::string tekst = avlesning.Tom() ? Tekst("Diagram", "Ingen målepunkter i visningen") : std::move(avlesning).Tekst();
        // The place under the pointer is an impedance too: what a load there would be.
        double r = 0.0, x = 0.0, swr = 0.0;
        if (ImpedansVedPlass(kart, s.P.MusX, s.P.MusY, z0, r, x, swr))
            tekst += "     " + Fyll(Tekst("Diagram", "Pekeren: %1, SWR %2"), {RogX(r, x), FormaterSWR(swr)});
        return tekst;
    }

    // On the chart a place is no frequency: the keyboard's cursor walks along a trace instead (A,
    // or the first shown file), a measured point a step, ten with Shift, or to either end.
    TMarkorflytt FlyttMarkoren(TPeker& p, const TPekersted& s, const TMaalefil* onsket, int steg,
                               bool tilEnden) const override
    {
        const TMaalefil* spor = nullptr;
        for (const auto& f : s.Filer)
            if (f->Valg.Vis && HarImpedans(*f) && (!spor || f.get() == onsket))
                spor = f.get();
        if (!spor)
            return TMarkorflytt::Uendret;
        const TPunktspenn spenn = PunkterInnenfor(*spor, s.V);
        if (spenn.Fra == spenn.Til)
            return TMarkorflytt::Uendret;
        const std::span<const TSveippunkt> punkter = spor->Sveip().Punkter();
        const auto naermest = [&](double mhz) {
            const auto forbi = std::lower_bound(punkter.begin() + static_cast<std::ptrdiff_t>(spenn.Fra),
                                                punkter.begin() + static_cast<std::ptrdiff_t>(spenn.Til), mhz,
                                                [](const TSveippunkt& q, double f) { return q.FrekvMHz < f; });
            auto k = static_cast<std::ptrdiff_t>(forbi - punkter.begin());
            if (k == static_cast<std::ptrdiff_t>(spenn.Til) ||
                (k > static_cast<std::ptrdiff_t>(spenn.Fra) && mhz - punkter[k - 1].FrekvMHz < punkter[k].FrekvMHz - mhz))
                --k;
            return k;
        };
        const auto fra = static_cast<std::ptrdiff_t>(spenn.Fra), til = static_cast<std::ptrdiff_t>(spenn.Til) - 1;
        const bool iGang = p.MusOver && p.LangsSporet && p.SporMHz >= s.V.FraMHz && p.SporMHz <= s.V.TilMHz;
        // Where it stands: the point it was put on, while that is still the point at its frequency.
        const auto her = [&] {
            const auto k = static_cast<std::ptrdiff_t>(p.SporPunkt);
            return k >= fra && k <= til && punkter[p.SporPunkt].FrekvMHz == p.SporMHz ? k : naermest(p.SporMHz);
        };
        const std::ptrdiff_t k = tilEnden ? (steg < 0 ? fra : til)
                                 : iGang  ? std::clamp(her() + steg, fra, til)
                                          : naermest((s.V.FraMHz + s.V.TilMHz) * 0.5);
        const double f = punkter[static_cast<std::size_t>(k)].FrekvMHz;
        double r = 0.0, x = 0.0;
        if (!ImpedansVed(*spor, f, r, x))
            return TMarkorflytt::Uendret;
        p.LangsSporet = true;
        p.SporMHz = f;
        p.SporPunkt = static_cast<std::size_t>(k);
        const TSmithflate kart = SmithFlate(s.U.Plott);
        const TKompleks g = Refleksjon(r, x, SmithReferanse(s.Filer));
        p.MusX = static_cast<int>(std::lround(InnenforPiksler(GammaTilX(kart, g))));
        p.MusY = static_cast<int>(std::lround(InnenforPiksler(GammaTilY(kart, g))));
        p.MusOver = true;
        return TMarkorflytt::Flyttet;
    }

    TTasteord Tasteord() const override
    {
        return {nullptr, TEKST_NOOP("Diagram", "i Smith-diagrammet ett målepunkt, ti med Shift"),
                TEKST_NOOP("Diagram", "i Smith-diagrammet til sporets ende")};
    }
};

} // namespace

} // namespace maling

const TVisningsart& TSmithvisning::Art()
{
    static const maling::TSmith art;
    return art;
}
