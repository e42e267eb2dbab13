// The steps the diagram is painted in, shared by its three views (SWR, impedance, Smith chart):
// one painter holds the canvas, the view and the files for the length of one painting.
#pragma once

#include "diagram/kurve.h"
#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "diagram/tegning.h"
#include "tekst/tallformat.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace maling {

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

    bool NoenVist() const
    {
        return std::any_of(D.Filer.begin(), D.Filer.end(), [](const auto& f) { return f->Vis; });
    }

    // The plot's rectangle for a canvas of W × H.
    TRekt Plott(int W, int H, int venstre = 56) const
    {
        return {venstre, TH + 14, W - 18, H - 2 * TH - 14};
    }

    // Stores the plot's rectangle; false when it is too small to paint in.
    bool SettPlott(int W, int H, int venstre = 56)
    {
        V.PlottRekt = Plott(W, H, venstre);
        return V.PlottRekt.Right - V.PlottRekt.Left >= 60 &&
               V.PlottRekt.Bottom - V.PlottRekt.Top >= 60;
    }

    // What the views over frequency share below their curves: bands, drag band, the frequency
    // grid, the value grid that yRutenett draws, the frame and the titles. False without files,
    // after the hint to open some.
    template <class Y>
    bool Frekvensunderlag(Y&& yRutenett, const QString& tittel)
    {
        Baand();
        Drabaandet();
        L.SettBorstestil(TBorstestil::Klar);
        L.SettPensel(Rutenett);
        Frekvensrutenett();
        yRutenett();
        RammeOgTitler(tittel);
        if (D.Filer.empty()) {
            IngenFiler();
            return false;
        }
        return true;
    }

    void KlippTilPlottet() { L.Klipp(P().Left, P().Top, P().Right + 1, P().Bottom + 1); }

    // The pointer's dotted line, when the pointer is over the plot and no drag is on; false when
    // there is no pointer to show.
    bool Pekerstrek()
    {
        const TPeker& p = D.Peker;
        if (!p.MusOver || p.Drar || p.MusX < P().Left || p.MusX > P().Right)
            return false;
        L.SettPensel(Pekerlinje, 1, TPenselstil::Prikket);
        L.Linje(p.MusX, P().Top, p.MusX, P().Bottom);
        L.SettPensel(Pekerlinje);
        return true;
    }

    // Whether the pointer is over the plot with no drag on.
    bool PekerIPlottet() const
    {
        const TPeker& p = D.Peker;
        return p.MusOver && !p.Drar && p.MusX >= P().Left && p.MusX <= P().Right;
    }

    // The legend and, with A and B chosen in a band, the B − A line under it.
    // Texts wider than tekstbredde end in "…" (the Smith chart keeps its room).
    void ForklaringOgForskjell(std::vector<QRect>& bokser, int tekstbredde = std::numeric_limits<int>::max())
    {
        const int x0 = P().Left + 10;
        const int y = Forklaringer(x0, bokser, tekstbredde);
        ForskjellLinje(x0, y, bokser, tekstbredde);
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

    void RammeOgTitler(const QString& tittel)
    {
        L.SettPensel(Ramme);
        L.SettBorstestil(TBorstestil::Klar);
        L.Rektangel(P().Left, P().Top, P().Right + 1, P().Bottom + 1);
        const QString akse = QStringLiteral("Frekvens (MHz)");
        L.Tekst((P().Left + P().Right - L.Tekstbredde(akse)) / 2, P().Bottom + 6 + TH, akse);
        L.SettFet(true);
        L.Tekst(8, 4, tittel);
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
        if (!Pekerstrek())
            return;
        const TPeker& p = D.Peker;
        const double f = XTilFrekvens(V, p.MusX);
        ForHverVistFil([&](const TS1P& fil) {
            double s = 0.0;
            if (!SWRVed(fil, f, s))
                return;
            const int y = KurvensY(fil, f, p.MusX);
            L.Bilde(p.MusX - 4 - Merkekant, y - 4 - Merkekant,
                    Pekermerke(Filfarge(fil.Fargeindeks), L.Pikselforhold()));
        });
    }

    // Where the drawn curve is at column x: on the straight line (in pixels, on the log axis)
    // between the points around f, as it is drawn. Zoomed in far, two points lie many columns
    // apart, and the SWR interpolated between them would put the ring off that line.
    int KurvensY(const TS1P& fil, double f, int x) const
    {
        const auto& p = fil.Punkter;
        const auto etter = std::upper_bound(p.begin(), p.end(), f, [](double g, const TPunkt& q) {
            return g < q.FrekvMHz;
        });
        if (etter == p.begin() || etter == p.end()) {
            double s = 0.0;
            SWRVed(fil, f, s);
            return Y(s);
        }
        const TPunkt& a = *(etter - 1);
        const TPunkt& b = *etter;
        const double xa = FrekvensTilPiksel(V, a.FrekvMHz), xb = FrekvensTilPiksel(V, b.FrekvMHz);
        const double ya = SWRTilPiksel(V, a.SWR), yb = SWRTilPiksel(V, b.SWR);
        const double t = xb > xa ? std::clamp((x - xa) / (xb - xa), 0.0, 1.0) : 0.0;
        const double y = ya + t * (yb - ya);
        return static_cast<int>(std::nearbyint(std::clamp(y, -FjernestePiksel, FjernestePiksel)));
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

    // A file's mark in the legend; in the impedance view a solid piece for R and a dashed one
    // for X.
    void Forklaringsstrek(QColor farge, int x0, int y)
    {
        L.SettPensel(farge, 3);
        if (V.Type != TDiagramtype::Impedans) {
            L.Linje(x0, y, x0 + 24, y);
        } else {
            L.Linje(x0, y, x0 + 11, y);
            L.SettPensel(farge, 2);
            L.Linje(x0 + 14, y, x0 + 18, y);
            L.Linje(x0 + 21, y, x0 + 25, y);
        }
        L.SettPensel(farge, 1);
    }

    // Returns the y below the last legend line.
    // One line per shown file while the plot has room, the B − A line's room kept below them;
    // a legend that cannot list every file ends in a line that says how many it left out.
    int Forklaringer(int x0, std::vector<QRect>& bokser, int tekstbredde)
    {
        int y = P().Top + TH + 10;
        const int linje = TH + 2;
        const int rom = std::max(1, (P().Bottom - (TH + 4) - y) / linje);
        const int vist = static_cast<int>(
            std::count_if(D.Filer.begin(), D.Filer.end(), [](const auto& f) { return f->Vis; }));
        const int plass = vist > rom ? rom - 1 : vist;
        const auto boks = [&](const QString& s) {
            L.SettBorste(Hvit);
            const QRect b(QPoint(x0 - 4, y - 1), QPoint(x0 + 34 + L.Tekstbredde(s) - 1, y + TH));
            L.FyllRekt(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
            bokser.push_back(b);
        };
        int n = 0;
        ForHverVistFil([&](const TS1P& fil) {
            if (n++ >= plass)
                return;
            const QString s = L.Forkortet(Forklaring(fil), tekstbredde);
            boks(s);
            Forklaringsstrek(Filfarge(fil.Fargeindeks), x0, y + TH / 2);
            L.SettBorstestil(TBorstestil::Klar);
            L.SettFontfarge(Svart);
            L.Tekst(x0 + 30, y, s);
            y += linje;
        });
        if (plass < vist) {
            const QString s = L.Forkortet(
                Q("… og " + FormaterTall(static_cast<double>(vist - plass), "0") + " til"), tekstbredde);
            boks(s);
            L.SettBorstestil(TBorstestil::Klar);
            L.SettFontfarge(Svart);
            L.Tekst(x0 + 30, y, s);
            y += linje;
        }
        return y;
    }

    QString ForskjellTekst() const
    {
        const TForskjell f = Forskjell(*D.A, *D.B, V.ValgtBaand);
        std::string t;
        if (f.Dipp)
            t = "dipp " + KHzForskjell(f.FrekvMHz) + " kHz, SWR " + SWRForskjell(f.SWRB, f.SWRA);
        if (f.Midt)
            t += (t.empty() ? "" : ";   ") + std::string("SWR midt i båndet ") +
                 SWRForskjell(f.SWRMidtB, f.SWRMidtA);
        return t.empty() ? QString() : Q("B \u2212 A: " + t);
    }

    void ForskjellLinje(int x0, int y, std::vector<QRect>& bokser, int tekstbredde)
    {
        if (V.ValgtBaand < 0 || !D.A || !D.B || D.A == D.B)
            return;
        L.SettFet(true);
        const QString t = L.Forkortet(ForskjellTekst(), tekstbredde);
        if (t.isEmpty()) {
            L.SettFet(false);
            return;
        }
        L.SettBorste(Hvit);
        L.FyllRekt(x0 - 4, y + 1, x0 + 34 + L.Tekstbredde(t), y + TH + 3);
        bokser.push_back(QRect(QPoint(x0 - 4, y + 1), QPoint(x0 + 34 + L.Tekstbredde(t) - 1, y + TH + 2)));
        L.SettBorstestil(TBorstestil::Klar);
        L.Tekst(x0 + 30, y + 2, t);
        L.SettFet(false);
    }

    void Overskrift(const QString& tillegg = {})
    {
        const QString t = Overskriftstekst(V) + tillegg;
        L.SettFet(true);
        L.SettBorstestil(TBorstestil::Klar);
        L.Tekst(P().Right - L.Tekstbredde(t), 4, t);
        L.SettFet(false);
    }
};


// The views' own steps, each in its file.
TUnderlag TegnImpedans(Maler& m, int W, int H);
void ImpedansPeker(Maler& m);
TUnderlag TegnSmith(Maler& m, int W, int H);
void SmithPeker(Maler& m);

} // namespace maling
