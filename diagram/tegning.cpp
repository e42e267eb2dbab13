#include "diagram/tegning.h"

#include "diagram/kurve.h"
#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"

#include <QBuffer>
#include <QPainter>
#include <QRegion>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

const QColor Hvit(255, 255, 255);
const QColor Svart(0, 0, 0);
const QColor Baandflate(232, 232, 232);
const QColor Baandnavn(120, 120, 120);
const QColor Drabaand(218, 232, 252);
const QColor Rutenett(222, 222, 222);
const QColor Ramme(150, 150, 150);
const QColor Pekerlinje(110, 110, 110);

constexpr double SWRLinjer[] = {1, 1.2, 1.5, 2, 2.5, 3, 5, 7, 10, 20, 30, 50};

// Everything a step needs: the canvas, the view, the files, and the text height.
struct Maler {
    TLerret& L;
    TVisning& V;
    const TDiagramData& D;
    int TH = 0;

    const TRekt& P() const { return V.PlottRekt; }
    int X(double f) const { return FrekvensTilX(V, f); }
    int Y(double s) const { return SWRTilY(V, s); }

    template <class F>
    void ForHverVistFil(F&& f) const
    {
        for (const auto& fil : D.Filer)
            if (fil->Vis)
                f(*fil);
    }

    void Bakgrunn(int W, int H)
    {
        L.SettBorste(Hvit);
        L.FyllRekt(0, 0, W, H);
    }

    void Baand()
    {
        L.SettFontstorrelse(8);
        for (const TBaand& b : Baandplan) {
            if (!(V.FraMHz < b.HoyMHz && V.TilMHz > b.LavMHz))
                continue;
            int x1 = X(std::max(V.FraMHz, b.LavMHz));
            int x2 = X(std::min(V.TilMHz, b.HoyMHz));
            if (x2 - x1 < 3) {
                x1 = (x1 + x2) / 2 - 1;
                x2 = x1 + 3;
            }
            L.SettBorste(Baandflate);
            L.FyllRekt(x1, P().Top + 1, x2, P().Bottom);
            L.SettBorstestil(TBorstestil::Klar);
            L.SettFontfarge(Baandnavn);
            const QString navn = QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size());
            L.Tekst((x1 + x2 - L.Tekstbredde(navn)) / 2, P().Top + 3, navn);
        }
        L.SettFontstorrelse(9);
        L.SettFontfarge(Svart);
    }

    void Drabaandet()
    {
        if (!D.Peker.Drar)
            return;
        L.SettBorste(Drabaand);
        L.FyllRekt(std::min(D.Peker.MusX, D.Peker.DraFraX), P().Top,
                   std::max(D.Peker.MusX, D.Peker.DraFraX), P().Bottom);
    }

    void Frekvensrutenett()
    {
        const int n = std::max(2, (P().Right - P().Left) / 90);
        const double steg = PentSteg((V.TilMHz - V.FraMHz) / n);
        if (!std::isfinite(steg) || steg <= 0)
            return;
        const int des = AntallDesimaler(steg);
        const double k = std::ceil(V.FraMHz / steg - 1e-9);
        // The running sum, not k × step, gives each next line. A step below the resolution of
        // the frequencies in view would leave the sum standing: lines stop where the next one can
        // no longer be told apart, and never exceed what the span holds.
        int linjer = 0;
        for (double f = k * steg; f <= V.TilMHz + steg * 1e-6 && linjer <= 2 * n + 4;
             f += steg, ++linjer) {
            if (f + steg == f)
                break;
            const int x = X(f);
            L.Linje(x, P().Top, x, P().Bottom);
            const QString etikett = QString::number(f, 'f', des).replace('.', ',');
            L.Tekst(x - L.Tekstbredde(etikett) / 2, P().Bottom + 4, etikett);
        }
    }

    static bool VisSWRLinje(double v, double topp)
    {
        if (!(v < topp * 0.999))
            return false;
        if ((v == 1.2 || v == 2.5) && topp > 5)
            return false;
        return !(v == 7 && topp > 10);
    }

    void SWRRutenett()
    {
        for (const double v : SWRLinjer) {
            if (!VisSWRLinje(v, V.SkalaTopp))
                continue;
            const int y = Y(v);
            if (v != SWRLinjer[0])
                L.Linje(P().Left, y, P().Right, y);
            const QString etikett = Q(FormaterTall(v, "0.#"));
            L.Tekst(P().Left - 6 - L.Tekstbredde(etikett), y - TH / 2, etikett);
        }
        const QString topp = Q(FormaterTall(V.SkalaTopp, "0"));
        L.Tekst(P().Left - 6 - L.Tekstbredde(topp), P().Top - TH / 2, topp);
    }

    void RammeOgTitler()
    {
        L.SettPensel(Ramme);
        L.SettBorstestil(TBorstestil::Klar);
        L.Rektangel(P().Left, P().Top, P().Right + 1, P().Bottom + 1);
        const QString akse = QStringLiteral("Frekvens (MHz)");
        L.Tekst((P().Left + P().Right - L.Tekstbredde(akse)) / 2, P().Bottom + 6 + TH, akse);
        L.SettFet(true);
        L.Tekst(8, 4, QStringLiteral("SWR"));
        L.SettFet(false);
    }

    void IngenFiler()
    {
        const QString hint =
            QStringLiteral("Ingen filer – klikk «Åpne...» eller dra S1P-filer inn i vinduet");
        L.Tekst((P().Left + P().Right - L.Tekstbredde(hint)) / 2, (P().Top + P().Bottom) / 2 - TH,
                hint);
    }

    bool ErAEllerB(const TS1P& fil) const { return &fil == D.A || &fil == D.B; }

    int Kurver()
    {
        int nVist = 0;
        ForHverVistFil([&](const TS1P& fil) {
            ++nVist;
            const QPolygon kurve = ByggKurve(fil, V);
            if (kurve.size() < 2)
                return;
            L.SettPensel(Filfarge(fil.Fargeindeks), ErAEllerB(fil) ? 3 : 2);
            L.Polylinje(kurve);
            L.SettPensel(Filfarge(fil.Fargeindeks), 1);
        });
        return nVist;
    }

    void Dipper()
    {
        if (!D.VisDipper)
            return;
        ForHverVistFil([&](const TS1P& fil) {
            for (int i = 0; i < AntallBaand; ++i) {
                const TDipp d = DippIBaand(fil, i);
                if (!d.Funnet || d.FrekvMHz < V.FraMHz || d.FrekvMHz > V.TilMHz)
                    continue;
                const int x = X(d.FrekvMHz);
                const int y = Y(d.SWR);
                L.SettPensel(Svart);
                L.SettBorste(Filfarge(fil.Fargeindeks));
                L.Ellipse(x - 5, y - 5, x + 6, y + 6);
            }
        });
    }

    void ValgtBaand()
    {
        if (V.ValgtBaand < 0)
            return;
        const TBaand& b = Baandplan[V.ValgtBaand];
        const int xc = X((b.LavMHz + b.HoyMHz) * 0.5);
        L.SettPensel(Ramme, 1, TPenselstil::Prikket);
        L.Linje(xc, P().Top + TH + 4, xc, P().Bottom);
        L.SettPensel(Ramme);
        ForHverVistFil([&](const TS1P& fil) {
            const TBaandSWR s = BaandSWR(fil, V.ValgtBaand);
            if (!s.Gyldig)
                return;
            const int y = Y(s.SWRMidt);
            L.SettBorste(Filfarge(fil.Fargeindeks));
            L.SettPensel(Svart);
            L.Rektangel(xc - 4, y - 4, xc + 5, y + 5);
        });
    }

    // With a band selected: each shown file's stretch at SWR ≤ 2 as a line at SWR 2, with short
    // end ticks where the edge was found (none at an open edge).
    void Baandbredder()
    {
        if (!D.VisBaandbredde || V.ValgtBaand < 0)
            return;
        const int y = Y(2.0);
        ForHverVistFil([&](const TS1P& fil) {
            const TBaandbredde b = Baandbredde(fil, V.ValgtBaand, 2.0);
            if (!b.Finnes)
                return;
            const int x1 = X(b.FraMHz);
            const int x2 = X(b.TilMHz);
            L.SettPensel(Filfarge(fil.Fargeindeks), 2);
            L.Linje(x1, y, x2 + 1, y);
            if (!b.AapenNede)
                L.Linje(x1, y - 5, x1, y + 6);
            if (!b.AapenOppe)
                L.Linje(x2, y - 5, x2, y + 6);
            L.SettPensel(Filfarge(fil.Fargeindeks), 1);
        });
    }

    void Peker()
    {
        const TPeker& p = D.Peker;
        if (!p.MusOver || p.Drar || p.MusX < P().Left || p.MusX > P().Right)
            return;
        L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
        L.Linje(p.MusX, P().Top, p.MusX, P().Bottom);
        L.SettPensel(Pekerlinje);
        const double f = XTilFrekvens(V, p.MusX);
        ForHverVistFil([&](const TS1P& fil) {
            double s = 0.0;
            if (!SWRVed(fil, f, s))
                return;
            const int y = Y(s);
            L.Bilde(p.MusX - 4 - Merkekant, y - 4 - Merkekant,
                    Pekermerke(Filfarge(fil.Fargeindeks), L.Pikselforhold()));
        });
    }

    // The pointer's marker on a curve, an ellipse (x − 4, y − 4, x + 5, y + 5) in white with a
    // 2-pixel pen of the file's colour, drawn once per colour and laid down as an image: with
    // no smoothing its pixels are exactly those of drawing it, and with thousands of files a
    // pointer move stays cheap.
    static constexpr int Merkekant = 2; // room for the pen outside the ellipse's rectangle
    static const QImage& Pekermerke(QColor farge, double dpr)
    {
        static std::map<std::pair<QRgb, double>, QImage> merker;
        QImage& m = merker[{farge.rgb(), dpr}];
        if (m.isNull()) {
            const int side = 9 + 2 * Merkekant;
            m = QImage(qRound(side * dpr), qRound(side * dpr), QImage::Format_ARGB32_Premultiplied);
            m.setDevicePixelRatio(dpr);
            m.fill(Qt::transparent);
            QPainter maler(&m);
            TLerret l(maler);
            l.SettBorste(Hvit);
            l.SettPensel(farge, 2);
            l.Ellipse(Merkekant, Merkekant, Merkekant + 9, Merkekant + 9);
        }
        return m;
    }

    QString Forklaring(const TS1P& fil) const
    {
        std::string s = fil.Visningsnavn();
        if (&fil == D.A)
            s += "  (A)";
        if (&fil == D.B)
            s += "  (B)";
        if (V.ValgtBaand >= 0) {
            const TDipp d = DippIBaand(fil, V.ValgtBaand);
            if (d.Funnet) {
                s += "   dipp " + FormaterMHz(d.FrekvMHz) + " MHz, SWR " + FormaterSWR(d.SWR);
                if (!d.IBaandet)
                    s += " (utenfor båndet)";
            } else {
                s += "   ingen dipp";
            }
            const TBaandSWR b = BaandSWR(fil, V.ValgtBaand);
            if (b.Gyldig)
                s += "   |   i båndet: SWR " + FormaterSWR(b.SWRMidt) + " på " +
                     FormaterMHz(b.MidtMHz) + " MHz, " + FormaterSWR(b.SWRMin) + "–" +
                     FormaterSWR(b.SWRMaks);
            if (D.VisBaandbredde) {
                const TBaandbredde w = Baandbredde(fil, V.ValgtBaand, 2.0);
                const TResonans r = Resonans(fil, V.ValgtBaand);
                s += "   |   SWR ≤ 2: " +
                     (w.Finnes ? (w.Aapen() ? "≥ " : "") + FormaterTall(w.KHz(), "0") + " kHz"
                               : std::string("–")) +
                     ", resonans " + (r.Funnet ? FormaterMHz(r.FrekvMHz) + " MHz" : std::string("–"));
            }
        }
        return Q(s);
    }

    // Returns the y below the last legend line.
    int Forklaringer(int x0, std::vector<QRect>& bokser)
    {
        int y = P().Top + TH + 10;
        ForHverVistFil([&](const TS1P& fil) {
            const QString s = Forklaring(fil);
            L.SettBorste(Hvit);
            const QRect boks(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + L.Tekstbredde(s) - 1, y + TH));
            L.FyllRekt(boks.left(), boks.top(), boks.right() + 1, boks.bottom() + 1);
            bokser.push_back(boks);
            L.SettPensel(Filfarge(fil.Fargeindeks), 3);
            L.Linje(x0, y + TH / 2, x0 + 24, y + TH / 2);
            L.SettPensel(Filfarge(fil.Fargeindeks), 1);
            L.SettBorstestil(TBorstestil::Klar);
            L.SettFontfarge(Svart);
            L.Tekst(x0 + 30, y, s);
            y += TH + 2;
        });
        return y;
    }

    QString ForskjellTekst() const
    {
        const TForskjell f = Forskjell(*D.A, *D.B, V.ValgtBaand);
        std::string t;
        if (f.Dipp)
            t = "dipp " + KHzForskjell(f.FrekvMHz) + " kHz, SWR " + SWRForskjell(f.SWR);
        if (f.Midt)
            t += (t.empty() ? "" : ";   ") + std::string("SWR midt i båndet ") +
                 SWRForskjell(f.SWRMidt);
        return t.empty() ? QString() : Q("B \u2212 A: " + t);
    }

    void ForskjellLinje(int x0, int y, std::vector<QRect>& bokser)
    {
        if (V.ValgtBaand < 0 || !D.A || !D.B || D.A == D.B)
            return;
        const QString t = ForskjellTekst();
        if (t.isEmpty())
            return;
        L.SettFet(true);
        L.SettBorste(Hvit);
        L.FyllRekt(x0 - 4, y + 1, x0 + 34 + L.Tekstbredde(t), y + TH + 3);
        bokser.push_back(QRect(QPoint(x0 - 4, y + 1), QPoint(x0 + 34 + L.Tekstbredde(t) - 1, y + TH + 2)));
        L.SettBorstestil(TBorstestil::Klar);
        L.Tekst(x0 + 30, y + 2, t);
        L.SettFet(false);
    }

    void Overskrift()
    {
        const QString t = Overskriftstekst(V);
        L.SettFet(true);
        L.SettBorstestil(TBorstestil::Klar);
        L.Tekst(P().Right - L.Tekstbredde(t), 4, t);
        L.SettFet(false);
    }
};

} // namespace

QString Overskriftstekst(const TVisning& v)
{
    if (v.ValgtBaand >= 0) {
        const TBaand& b = Baandplan[v.ValgtBaand];
        return QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size()) + " (" +
               Q(FormaterTall(b.LavMHz, "0.000")) + "–" + Q(FormaterTall(b.HoyMHz, "0.000")) +
               " MHz)";
    }
    if (v.ValgtBaand == HeleHF)
        return QStringLiteral("Hele HF");
    return Q(FormaterTall(v.FraMHz, "0.000")) + "–" + Q(FormaterTall(v.TilMHz, "0.000")) + " MHz";
}

QColor Filfarge(int fargeindeks)
{
    static const QColor palett[10] = {
        {0, 90, 200},  {210, 30, 30}, {0, 150, 60}, {230, 130, 0},  {140, 60, 180},
        {0, 160, 170}, {140, 90, 40}, {220, 50, 160}, {60, 60, 60}, {120, 140, 0},
    };
    return palett[((fargeindeks % 10) + 10) % 10];
}

TUnderlag TegnUnderlag(TLerret& lerret, int W, int H, TVisning& v, const TDiagramData& data)
{
    TUnderlag u;
    Maler m{lerret, v, data};
    m.Bakgrunn(W, H);
    lerret.SettFont(DiagramFont, 9, false, Svart);
    m.TH = lerret.Teksthoyde(QStringLiteral("Ag"));
    v.PlottRekt = {56, m.TH + 14, W - 18, H - 2 * m.TH - 14};
    if (v.PlottRekt.Right - v.PlottRekt.Left < 60 || v.PlottRekt.Bottom - v.PlottRekt.Top < 60)
        return u;
    m.Baand();
    m.Drabaandet();
    lerret.SettBorstestil(TBorstestil::Klar);
    lerret.SettPensel(Rutenett);
    m.Frekvensrutenett();
    m.SWRRutenett();
    m.RammeOgTitler();
    if (data.Filer.empty()) {
        m.IngenFiler();
        return u;
    }
    const TRekt& p = v.PlottRekt;
    lerret.Klipp(p.Left, p.Top, p.Right + 1, p.Bottom + 1);
    const int nVist = m.Kurver();
    m.Dipper();
    m.ValgtBaand();
    m.Baandbredder();
    lerret.SlaaAvKlipp();
    u.MedPeker = true;
    if (nVist > 0) {
        const int x0 = p.Left + 10;
        const int y = m.Forklaringer(x0, u.Bokser);
        m.ForskjellLinje(x0, y, u.Bokser);
    }
    m.Overskrift();
    return u;
}

void TegnPeker(TLerret& lerret, TVisning& v, const TDiagramData& data, const TUnderlag& u)
{
    if (!u.MedPeker)
        return;
    // The legend and B − A boxes are painted after the pointer and cover it wholly: leaving them
    // out of the clip gives the pixels of the painting in that order.
    const TRekt& p = v.PlottRekt;
    QRegion klipp(QRect(QPoint(p.Left, p.Top), QPoint(p.Right, p.Bottom)));
    for (const QRect& boks : u.Bokser)
        klipp -= boks;
    lerret.KlippRegion(klipp);
    Maler m{lerret, v, data};
    m.Peker();
    lerret.SlaaAvKlipp();
}

void TegnDiagram(TLerret& lerret, int W, int H, TVisning& v, const TDiagramData& data)
{
    TegnPeker(lerret, v, data, TegnUnderlag(lerret, W, H, v, data));
}

QImage TegnDiagramBilde(int W, int H, TVisning& v, const TDiagramData& data)
{
    QImage bilde(std::max(1, W), std::max(1, H), QImage::Format_RGB32);
    constexpr int PunkterPerMeterVed96 = 3780;
    bilde.setDotsPerMeterX(PunkterPerMeterVed96);
    bilde.setDotsPerMeterY(PunkterPerMeterVed96);
    QPainter maler(&bilde);
    TLerret lerret(maler);
    TegnDiagram(lerret, W, H, v, data);
    return bilde;
}

QByteArray DiagramSomPNG(int W, int H, TVisning& v, const TDiagramData& data)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!TegnDiagramBilde(W, H, v, data).save(&buffer, "PNG"))
        return {};
    return png;
}
