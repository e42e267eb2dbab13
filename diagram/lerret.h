// SPDX-License-Identifier: GPL-3.0-or-later
// A small canvas over QPainter with the pixel conventions the diagram is drawn in:
// a fill, an outline or an ellipse given as (x1, y1, x2, y2) covers x1 … x2 − 1 and y1 … y2 − 1;
// a line leaves out its end point; text is placed by its top-left corner. No antialiasing, so a
// one-pixel line is one pixel.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QPolygonF>

#include <QFontMetrics>

#include <functional>
#include <optional>
#include <vector>
#include <QRect>
#include <QRegion>
#include <QString>

#include <optional>


// Stiplet: dashes of six pixels with gaps of four; a curve's dashes keep to pixel columns, so
// they stay put when the view of the same columns is painted again.
enum class TPenselstil { Hel, Prikket, Stiplet };
enum class TBorstestil { Hel, Klar };

class TLerret {
public:
    explicit TLerret(QPainter& maler);
    virtual ~TLerret() = default;

    virtual void SettPensel(QColor farge, int bredde = 1, TPenselstil stil = TPenselstil::Hel);
    virtual void SettBorste(QColor farge, TBorstestil stil = TBorstestil::Hel);
    virtual void SettBorstestil(TBorstestil stil);
    virtual void SettFont(const QString& navn, int punkter, bool fet, QColor farge);
    virtual void SettFontstorrelse(int punkter);
    virtual void SettFet(bool fet);
    virtual void SettKursiv(bool kursiv);
    virtual void SettFontfarge(QColor farge);
    // Every letter drawn as itself, no "fi" made one glyph: a PDF's text then copies as it reads.
    void UtenLigaturer();

    virtual void FyllRekt(int x1, int y1, int x2, int y2);
    virtual void Rektangel(int x1, int y1, int x2, int y2);
    virtual void Ellipse(int x1, int y1, int x2, int y2);
    virtual void Linje(int x1, int y1, int x2, int y2);
    // Drawn by our own rules, not Qt's stroker: see lerret.cpp.
    virtual void Polylinje(const QPolygon& punkter);
    // A closed shape, filled with the brush and outlined with the pen.
    virtual void Polygon(const QPolygon& punkter);
    // Smoothed shapes at fractional positions, for the Smith chart's circles and curves: a circle
    // by its centre and radius, a line through points, a filled dot.
    virtual void Sirkel(QPointF sentrum, double radius);
    virtual void GlattPolylinje(const QPolygonF& punkter);
    // A piece of a circle from startgrader through spenngrader (counter-clockwise positive, 0 at
    // the right), smoothed like the circle.
    virtual void Bue(QPointF sentrum, double radius, double startgrader, double spenngrader);
    virtual void Prikk(QPointF sentrum, double radius);
    virtual void Tekst(int x, int y, const QString& tekst);
    // An image with its top-left corner at (x, y), in logical pixels.
    virtual void Bilde(int x, int y, const QImage& bilde);
    double Pikselforhold() const; // device pixels per logical pixel
    // What tegn paints on a fresh canvas of this one's kind, laid over the whole of it as a copy
    // of the image it made the last time the key and the canvas were the same: for a painting that
    // depends on nothing but them. False, with nothing painted, where a copy would not give the
    // same pixels (paper, a transform, a canvas of another kind); tegn is then the caller's to do.
    bool Gjenbruk(const std::vector<double>& nokkel, const std::function<void(TLerret&)>& tegn);
    // A painting made once (a picture file): nothing is kept for another, which would only take
    // as much memory again as the picture itself.
    void SettEngangs() { engangs_ = true; }
    virtual int Tekstbredde(const QString& tekst) const;
    virtual int Teksthoyde(const QString& tekst) const;
    // The text as it is, or cut to fit the width with "…" at its end.
    QString Forkortet(const QString& tekst, int bredde) const;
    // The same with the "…" in the middle: the beginning and the end stay.
    QString ForkortetIMidten(const QString& tekst, int bredde) const;
    virtual void Klipp(int x1, int y1, int x2, int y2);
    virtual void KlippRegion(const QRegion& region);
    virtual void SlaaAvKlipp();
    // A silent canvas draws nothing, while every setting (pen, brush, font, the clip asked for)
    // is kept as if it drew: a painting done in slices goes again through what it painted before,
    // silently, to stand where it stopped.
    void SettStum(bool stum);

protected:
    QPainter& maler_;

private:
    void BrukPensel();
    void BrukRundPensel(); // for lines drawn by Qt: round joins and ends
    // The smoothed shapes are the only ones drawn with antialiasing on.
    template <class F>
    void Glatt(F&& tegn)
    {
        maler_.setRenderHint(QPainter::Antialiasing, true);
        tegn();
        maler_.setRenderHint(QPainter::Antialiasing, false);
    }
    bool engangs_ = false;
    QColor penselfarge_ = Qt::black;
    int penselbredde_ = 1;
    TPenselstil penselstil_ = TPenselstil::Hel;
    QColor borstefarge_ = Qt::white;
    TBorstestil borstestil_ = TBorstestil::Hel;
    QFont font_;
    bool utenLigaturer_ = false;
    QColor fontfarge_ = Qt::black;
    const QFontMetrics& Maal() const;
    mutable std::optional<QFontMetrics> maal_; // of maalFont_ on this canvas
    mutable QFont maalFont_;
    mutable int hoyde_ = 0; // its line height
    std::optional<QRect> klipp_;
    std::optional<QRegion> klippRegion_; // the clip asked for, when it is a region
    bool stum_ = false;
    bool klippErRekt_ = false; // the painter's clip is klipp_ itself, set by Klipp
    // The image a line may be written straight into, or none (see Polylinje).
    QImage* RettIBildet() const;
};
