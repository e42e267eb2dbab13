// SPDX-License-Identifier: GPL-3.0-or-later
// The steps the diagram is painted in, shared by its four views (SWR, impedance, Smith chart, history):
// one painter holds the canvas, the view and the files for the length of one painting.
#pragma once

#include "diagram/delvis.h"
#include "diagram/kurve.h"
#include "diagram/lerret.h"
#include "diagram/qtekst.h"
#include "diagram/tegning.h"
#include "diagram/utforming.h"
#include "diagram/visningsart.h"
#include "tekst/tallformat.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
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
const QColor Maallinje(0, 120, 60);


class TKurvekart;

// Everything a step needs: the canvas, the view and its layout, the files, and the text height.
struct Maler {
    TLerret& L;
    const TVisning& V;
    const TUtforming& U;
    const TDiagramData& D;
    const TVisningsart& Art = Visningsart(V.Type);
    TAkser A = Akser(V, U);
    int TH = U.Teksthoyde;
    TDelvis* Delvis = nullptr; // a painting done in slices; none for one in one go

    const TRekt& P() const { return U.Plott; }
    // A broken frequency axis's parts; none for a straight one, or a view not over frequency.
    std::span<const TAksedel> Frekvensdeler() const
    {
        return A.Frekvensdeler ? std::span<const TAksedel>(*A.Frekvensdeler) : std::span<const TAksedel>();
    }
    int X(double f) const { return FrekvensTilX(A, f); }
    // The columns a band of the plan is painted over (at least three wide); none outside the view.
    std::optional<std::pair<int, int>> Baandkolonner(const TBaand& b) const
    {
        if (!(V.FraMHz < b.HoyMHz && V.TilMHz > b.LavMHz))
            return std::nullopt;
        int x1 = X(std::max(V.FraMHz, b.LavMHz));
        int x2 = X(std::min(V.TilMHz, b.HoyMHz));
        if (x2 - x1 < 3) {
            x1 = (x1 + x2) / 2 - 1;
            x2 = x1 + 3;
        }
        return std::pair{x1, x2};
    }
    int Y(double s) const { return SWRTilY(A, s); }

    // A step that draws each shown file on its own, nothing carried from one to the next: a
    // painting in slices may stop between any two of them.
    template <class F>
    void ForHverVistFil(F&& f) const
    {
        const auto hver = [&](std::size_t i) {
            if (Tegnes(*D.Filer[i]))
                f(*D.Filer[i]);
        };
        if (Delvis)
            Delvis->Steg(D.Filer.size(), hver);
        else
            for (std::size_t i = 0; i < D.Filer.size(); ++i)
                hver(i);
    }
    // A step whose files depend on those before them (a legend's lines, lines set below each
    // other): never split.
    template <class F>
    void ForHverVistFilSamlet(F&& f) const
    {
        const auto alle = [&](std::size_t) {
            for (const auto& fil : D.Filer)
                if (Tegnes(*fil))
                    f(*fil);
        };
        if (Delvis)
            Delvis->Steg(1, alle);
        else
            alle(0);
    }

    // Shown, and has what the view draws: the impedance and the Smith chart need an impedance.
    // The files the pointer's read-out names, in order: each shown file the view draws is given
    // to harVerdi, which says whether it has a value at the pointer, until as many have as are
    // named.
    template <class F>
    void ForHverNavngittFil(F&& harVerdi) const
    {
        std::size_t navngitt = 0;
        for (std::size_t i = 0; i < D.Filer.size() && navngitt < MestNavngitteFiler; ++i)
            if (Tegnes(*D.Filer[i]) && harVerdi(*D.Filer[i]))
                ++navngitt;
    }

    bool Tegnes(const TMaalefil& fil) const { return fil.Valg.Vis && (HarImpedans(fil) || !Art.TrengerImpedans()); }

    bool NoenVist() const
    {
        return std::any_of(D.Filer.begin(), D.Filer.end(), [](const auto& f) { return f->Valg.Vis; });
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
        Frekvensbrudd();
        if (D.Filer.empty()) {
            IngenFiler();
            return false;
        }
        return true;
    }

    void KlippTilPlottet()
    {
        if (Frekvensdeler().empty())
            L.Klipp(P().Left, P().Top, P().Right + 1, P().Bottom + 1);
        else
            L.KlippRegion(Plottflate());
    }
    // The plot less a broken frequency axis's gaps, where nothing is drawn.
    QRegion Plottflate() const;
    // Whether columns x1 … x2 lie within one part of a broken frequency axis.
    bool IEnFrekvensdel(int x1, int x2) const;
    // A broken frequency axis's gaps: white over the plot's height, the frame broken off with
    // two slanted strokes at the top and at the bottom.
    void Frekvensbrudd();

    // The pointer's dotted line, when the pointer is over the plot and no drag is on; false when
    // there is no pointer to show.
    bool Pekerstrek();

    // Whether the pointer is over the plot with no drag on.
    bool PekerIPlottet() const;

    // The legend and, with A and B chosen in a band, the B − A line under it, where the layout
    // put them; the Smith chart's beside the chart, its texts no wider than tekstbredde (longer
    // ones go on over more lines). False when not every shown file got its whole line.
    bool ForklaringOgForskjell(std::vector<QRect>& bokser,
                               int tekstbredde = std::numeric_limits<int>::max());
    // Which files the legend lists, and how.
    struct TForklaringsvalg {
        std::vector<const TMaalefil*> Filer;
        bool Kort = false; // one line each: the name and the dip
        int Utelatt = 0;   // files left out, counted on a line of their own
    };
    // Whole lines while they fit in plass lines (side by side in rows: in plass entries, each
    // whole on one line), then one line per file, then A and B first and how many are left out.
    TForklaringsvalg VelgForklaring(const TForklaringsplass& p) const;
    // Where the design puts the legend: at the plot's top left, leaving half the plot to what it
    // describes.
    TForklaringsplass Standardplass(int tekstbredde = std::numeric_limits<int>::max()) const;
    // The legend's boxes at its place, painted with tegn.
    std::vector<QRect> Forklaringsblokk(const TForklaringsplass& p, const TForklaringsvalg& valg, bool tegn);
    // Each shown curve of the view art over each band in view: the band's columns and the rows the
    // curve takes there, a pen's width more. What the legend must not cover: these and what the
    // view adds (the SWR view's dips).
    std::vector<QRect> Baandflater(const TFrekvensvisning& art) const;
    std::vector<QRect> Hindringer(const TFrekvensvisning& art, const std::vector<QRect>& flater) const;
    // The shift of the boxes to a place in the plot where none covers a hindrance, of the design's
    // place, the other corners, then along the top and the bottom and between the curves over
    // the bands: the first that covers not much more of the curves than the one that covers
    // least (*dekket).
    std::optional<QPoint> LedigPlass(const std::vector<QRect>& bokser, const std::vector<QRect>& flater,
                                     const TKurvekart& kart, long* dekket = nullptr) const;

    void Bakgrunn(int W, int H);

    void Baand();

    void Drabaandet();

    void Frekvensrutenett();

    void RammeOgTitler(const QString& tittel);

    void IngenFiler();

    bool ErAEllerB(const TMaalefil& fil) const { return &fil == D.A || &fil == D.B; }

    // The pointer's marker on a curve, an ellipse (x − 4, y − 4, x + 5, y + 5) in white with a
    // 2-pixel pen of the file's colour, drawn once per colour and laid down as an image: with
    // no smoothing its pixels are exactly those of drawing it, and with thousands of files a
    // pointer move stays cheap.
    static constexpr int Merkekant = 2; // room for the pen outside the ellipse's rectangle
    static const QImage& Pekermerke(QColor farge, double dpr);
    // The pointer's markers in the order the files come, laid down together: every pixel of a
    // marker is opaque or clear, and all have the same shape, so one at the place of a later one
    // is hidden wholly by it and need not be drawn. A hundred thousand files leave a few hundred.
    class TPekermerker {
    public:
        void Legg(int x, int y, QColor farge) { merker_.push_back({QPoint(x, y), farge}); }
        void Tegn(TLerret& l) const;

    private:
        std::vector<std::pair<QPoint, QColor>> merker_; // the marker's centre
    };

    // A file's legend text; short, only its name, A/B marks and the dip.
    QString Forklaring(const TMaalefil& fil, bool kort = false) const;
    // The short one within bredde, the name giving way.
    QString KortForklaring(const TMaalefil& fil, int bredde) const;

    // The chosen files' lines from y on, each in its box (only measured without tegn); a legend
    // that cannot list every file ends in a line that says how many it left out. Returns the y
    // below the last line.
    int Forklaringer(int x0, int y, const TForklaringsvalg& valg, std::vector<QRect>& bokser, int bredde,
                     bool tegn);
    // The same side by side in rows, an entry of one line at each place.
    int Forklaringsrader(const TForklaringsplass& p, const TForklaringsvalg& valg, std::vector<QRect>& bokser,
                         bool tegn);
    // An entry's lines from (x0, y) in their box, with the file's mark when it has one.
    void Oppforing(int x0, int y, const QStringList& linjer, const TMaalefil* fil, std::vector<QRect>& bokser,
                   bool tegn);
    // The view's key to its kinds of line, below the legend.
    void Linjenokkel(int x0, int y, std::vector<QRect>& bokser, bool tegn);
    // The line that counts the files a legend left out.
    QString Utelatttekst(int utelatt, int bredde) const;

    QString ForskjellTekst() const;

    // A legend text as lines no wider than bredde.
    QStringList Linjer(const QString& tekst, int bredde) const;

    void ForskjellLinje(int x0, int y, std::vector<QRect>& bokser, int bredde, bool tegn);

    void Overskrift(const QString& tillegg = {});

    // The SWR view's own steps, in swrtegning.cpp.
    void SWRRutenett();
    void Kurver();
    void Dipper();
    void ValgtBaand();
    // With a band selected: each shown file's stretch at SWR ≤ 2 as a line at SWR 2, with short
    // end ticks where the edge was found (none at an open edge).
    void Baandbredder();
    // The trim advice's target: a dashed line over the plot's height, under the curves.
    void Klippmaal();
    void Peker();
    // Where the drawn curve is at column x: on the straight line (in pixels, on the log axis)
    // between the points around f, as it is drawn. Zoomed in far, two points lie many columns
    // apart, and the SWR interpolated between them would put the ring off that line.
    int KurvensY(const TMaalefil& fil, double f, int x) const;
};

} // namespace maling
