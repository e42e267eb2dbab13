// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/lerret.h"
#include "diagram/piksel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <functional>
#include <typeinfo>

TLerret::TLerret(QPainter& maler) : maler_(maler)
{
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, true);
    font_ = maler_.font();
}

void TLerret::SettPensel(QColor farge, int bredde, TPenselstil stil)
{
    penselfarge_ = farge;
    penselbredde_ = bredde;
    penselstil_ = stil;
}

void TLerret::SettBorste(QColor farge, TBorstestil stil)
{
    borstefarge_ = farge;
    borstestil_ = stil;
}

void TLerret::SettBorstestil(TBorstestil stil) { borstestil_ = stil; }

void TLerret::SettFont(const QString& navn, int punkter, bool fet, QColor farge)
{
    font_ = QFont(navn, punkter, fet ? QFont::Bold : QFont::Normal);
    if (utenLigaturer_)
        font_.setStyleStrategy(QFont::PreferNoShaping);
    fontfarge_ = farge;
}

void TLerret::UtenLigaturer()
{
    utenLigaturer_ = true;
    font_.setStyleStrategy(QFont::PreferNoShaping);
}

void TLerret::SettFontstorrelse(int punkter) { font_.setPointSize(punkter); }
void TLerret::SettFet(bool fet) { font_.setBold(fet); }
void TLerret::SettKursiv(bool kursiv) { font_.setItalic(kursiv); }
void TLerret::SettFontfarge(QColor farge) { fontfarge_ = farge; }

void TLerret::BrukPensel()
{
    QPen pen(penselfarge_);
    pen.setWidth(penselbredde_);
    pen.setStyle(penselstil_ == TPenselstil::Prikket   ? Qt::DotLine
                 : penselstil_ == TPenselstil::Stiplet ? Qt::DashLine
                                                       : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    maler_.setPen(pen);
    maler_.setBrush(Qt::NoBrush);
}

void TLerret::BrukRundPensel()
{
    BrukPensel();
    QPen pen = maler_.pen();
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    maler_.setPen(pen);
}

void TLerret::FyllRekt(int x1, int y1, int x2, int y2)
{
    if (x2 > x1 && y2 > y1)
        maler_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), borstefarge_);
}

void TLerret::Rektangel(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    if (borstestil_ == TBorstestil::Hel)
        maler_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), borstefarge_);
    // The outline as four strips, so it lies exactly on the rectangle's outer pixels.
    const int b = std::max(1, penselbredde_);
    maler_.fillRect(QRect(x1, y1, x2 - x1, b), penselfarge_);
    maler_.fillRect(QRect(x1, y2 - b, x2 - x1, b), penselfarge_);
    maler_.fillRect(QRect(x1, y1, b, y2 - y1), penselfarge_);
    maler_.fillRect(QRect(x2 - b, y1, b, y2 - y1), penselfarge_);
}

void TLerret::Ellipse(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1)
        return;
    BrukPensel();
    if (borstestil_ == TBorstestil::Hel)
        maler_.setBrush(borstefarge_);
    // An aliased Qt ellipse covers one pixel more than its rectangle in each direction.
    maler_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TLerret::Linje(int x1, int y1, int x2, int y2)
{
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    if (dx == 0 && dy == 0)
        return;
    // Leave out the end point: stop one pixel short along the longer axis.
    const int steg = std::max(std::abs(dx), std::abs(dy));
    const int ex = x1 + (dx * (steg - 1)) / steg;
    const int ey = y1 + (dy * (steg - 1)) / steg;
    BrukPensel();
    if (penselbredde_ <= 1 && penselstil_ == TPenselstil::Hel && (dx == 0 || dy == 0)) {
        maler_.fillRect(QRect(QPoint(std::min(x1, ex), std::min(y1, ey)),
                              QPoint(std::max(x1, ex), std::max(y1, ey))),
                        penselfarge_);
        return;
    }
    maler_.drawLine(x1, y1, ex, ey);
}

namespace {

// The pixels of a polyline, column by column: each segment covers in column x the pixels from
// its rounded height at x towards its rounded height at x + 1, the latter left out (it starts
// the next column), and a vertical segment its own column up to its end point, left out too.
// Every column is worked out from the segment's equation alone, so a segment that starts far
// outside costs only the columns it crosses inside. Runs in one column are joined before they
// are handed on, so a dense curve costs a few runs per column.
class TKolonnelop {
public:
    TKolonnelop(QRect innenfor, std::function<void(int x, int y1, int y2)> fyll)
        : innenfor_(innenfor), fyll_(std::move(fyll))
    {
    }
    ~TKolonnelop() { Tom(); }

    void Segment(QPoint a, QPoint b)
    {
        if (a.x() == b.x()) {
            if (a.y() != b.y())
                Lop(a.x(), a.y(), b.y() + (b.y() > a.y() ? -1 : 1));
            return;
        }
        if (b.x() < a.x()) {
            // Drawn from its other end, the end point left out all the same.
            Segment(b, a);
            return;
        }
        const double helning = double(b.y() - a.y()) / (b.x() - a.x());
        const int fra = std::max(a.x(), innenfor_.left());
        const int til = std::min(b.x(), innenfor_.right() + 1);
        for (int x = fra; x < til; ++x) {
            const int y1 = Piksel(a.y() + (x - a.x()) * helning);
            const int y2 = Piksel(a.y() + (x + 1 - a.x()) * helning);
            Lop(x, y1, y1 == y2 ? y1 : y2 + (y2 > y1 ? -1 : 1));
        }
    }

private:
    void Lop(int x, int y1, int y2)
    {
        if (y2 < y1)
            std::swap(y1, y2);
        y1 = std::max(y1, innenfor_.top());
        y2 = std::min(y2, innenfor_.bottom());
        if (x < innenfor_.left() || x > innenfor_.right() || y1 > y2)
            return;
        if (har_ && x == x_ && y1 <= ymaks_ + 1 && y2 >= ymin_ - 1) {
            ymin_ = std::min(ymin_, y1);
            ymaks_ = std::max(ymaks_, y2);
            return;
        }
        Tom();
        har_ = true;
        x_ = x;
        ymin_ = y1;
        ymaks_ = y2;
    }
    void Tom()
    {
        if (har_)
            fyll_(x_, ymin_, ymaks_);
        har_ = false;
    }

    QRect innenfor_;
    std::function<void(int, int, int)> fyll_;
    bool har_ = false;
    int x_ = 0, ymin_ = 0, ymaks_ = 0;
};

} // namespace

void TLerret::Polygon(const QPolygon& punkter)
{
    BrukPensel();
    maler_.setBrush(borstestil_ == TBorstestil::Hel ? QBrush(borstefarge_) : QBrush());
    maler_.drawPolygon(punkter);
    maler_.setBrush(Qt::NoBrush);
}

void TLerret::Polylinje(const QPolygon& punkter)
{
    if (punkter.size() < 2)
        return;
    // On paper (a PDF, a printer) a curve is a line, sharp at any resolution; the pixel rules
    // below are for screens and images.
    const int art = maler_.device()->devType();
    if (art != QInternal::Image && art != QInternal::Widget && art != QInternal::Pixmap) {
        BrukRundPensel();
        maler_.drawPolyline(punkter);
        return;
    }
    if (stum_)
        return; // the pixels below go past the painter and its clip
    // Each pixel of the one-pixel line becomes a square of the pen's width, so a curve reduced
    // to the first, lowest, highest and last point of each column paints the very pixels of the
    // full one: in a column both cover everything between its lowest and highest point.
    const int b = std::max(1, penselbredde_);
    const int forskyv = (b - 1) / 2;
    const QPaintDevice* enhet = maler_.device();
    const QSizeF flate = QSizeF(enhet->width(), enhet->height()) / enhet->devicePixelRatioF();
    QRect innenfor = klipp_.value_or(QRect(0, 0, qCeil(flate.width()), qCeil(flate.height())));
    innenfor.adjust(-b, -b, b, b); // squares of pixels just outside reach in
    const QColor farge = penselfarge_;
    const bool stiplet = penselstil_ == TPenselstil::Stiplet;
    // Thousands of curves make millions of these squares: onto a plain image they are written
    // straight into its pixels, which is what filling them with an opaque colour comes to.
    QImage* bilde = RettIBildet();
    const QRect grense = bilde ? (klipp_ ? klipp_->intersected(bilde->rect()) : bilde->rect()) : QRect();
    const QRgb piksel = farge.rgba() | 0xFF000000u;
    uchar* start = bilde ? bilde->bits() : nullptr; // detached once, not once per row
    const qsizetype linje = bilde ? bilde->bytesPerLine() : 0;
    const auto fyll = [&](int x, int y, int bredde, int hoyde) {
        if (!bilde) {
            maler_.fillRect(QRect(x, y, bredde, hoyde), farge);
            return;
        }
        const int x1 = std::max(x, grense.left()), x2 = std::min(x + bredde - 1, grense.right());
        const int y1 = std::max(y, grense.top()), y2 = std::min(y + hoyde - 1, grense.bottom());
        for (int r = y1; x1 <= x2 && r <= y2; ++r) {
            auto* rad = reinterpret_cast<QRgb*>(start + r * linje);
            std::fill(rad + x1, rad + x2 + 1, piksel);
        }
    };
    TKolonnelop lop(innenfor, [&](int x, int y1, int y2) {
        if (stiplet && ((x % 10) + 10) % 10 >= 6)
            return;
        fyll(x - forskyv, y1 - forskyv, b, y2 - y1 + b);
    });
    for (qsizetype i = 1; i < punkter.size(); ++i)
        lop.Segment(punkter[i - 1], punkter[i]);
}

QImage* TLerret::RettIBildet() const
{
    // An opaque colour onto an image of 32-bit pixels, one pixel per logical pixel, untransformed,
    // clipped to nothing but the canvas's own rectangle, by this very canvas (one that records what
    // it is asked to paint must be asked).
    if (typeid(*this) != typeid(TLerret) || maler_.device()->devType() != QInternal::Image ||
        penselfarge_.alpha() != 255 || !maler_.transform().isIdentity() || maler_.opacity() != 1.0 ||
        maler_.compositionMode() != QPainter::CompositionMode_SourceOver ||
        (maler_.hasClipping() && !klippErRekt_))
        return nullptr;
    auto* bilde = static_cast<QImage*>(maler_.device());
    const bool format = bilde->format() == QImage::Format_RGB32 ||
                        bilde->format() == QImage::Format_ARGB32_Premultiplied ||
                        bilde->format() == QImage::Format_ARGB32;
    return format && bilde->devicePixelRatio() == 1.0 && bilde->isDetached() ? bilde : nullptr;
}

void TLerret::Sirkel(QPointF sentrum, double radius)
{
    BrukPensel();
    Glatt([&] { maler_.drawEllipse(sentrum, radius, radius); });
}

void TLerret::Bue(QPointF sentrum, double radius, double startgrader, double spenngrader)
{
    BrukPensel();
    const QRectF rekt(sentrum.x() - radius, sentrum.y() - radius, 2 * radius, 2 * radius);
    Glatt([&] { maler_.drawArc(rekt, qRound(startgrader * 16), qRound(spenngrader * 16)); });
}

void TLerret::GlattPolylinje(const QPolygonF& punkter)
{
    BrukRundPensel();
    // In short pieces: Qt strokes a wide smoothed line as one outline, and a long curve that
    // crosses itself many times makes that outline costly. Round caps join the pieces seamlessly.
    constexpr qsizetype Stykke = 32;
    Glatt([&] {
        for (qsizetype i = 0; i + 1 < punkter.size(); i += Stykke)
            maler_.drawPolyline(punkter.constData() + i,
                                static_cast<int>(std::min(Stykke + 1, punkter.size() - i)));
    });
}

void TLerret::Prikk(QPointF sentrum, double radius)
{
    maler_.setPen(Qt::NoPen);
    maler_.setBrush(penselfarge_);
    Glatt([&] { maler_.drawEllipse(sentrum, radius, radius); });
    maler_.setBrush(Qt::NoBrush);
}

void TLerret::Tekst(int x, int y, const QString& tekst)
{
    maler_.setFont(font_);
    const QFontMetrics& fm = Maal();
    if (borstestil_ == TBorstestil::Hel)
        maler_.fillRect(QRect(x, y, fm.horizontalAdvance(tekst), fm.height()), borstefarge_);
    maler_.setPen(fontfarge_);
    maler_.drawText(QPoint(x, y + fm.ascent()), tekst);
}

void TLerret::Bilde(int x, int y, const QImage& bilde) { maler_.drawImage(QPoint(x, y), bilde); }

double TLerret::Pikselforhold() const { return maler_.device()->devicePixelRatioF(); }

bool TLerret::Gjenbruk(const std::vector<double>& nokkel, const std::function<void(TLerret&)>& tegn)
{
    // Only onto an image, untransformed, unclipped, by this very canvas (one that records what
    // it is asked to paint must be asked), and not for a painting made once.
    if (engangs_ || typeid(*this) != typeid(TLerret) || maler_.device()->devType() != QInternal::Image ||
        !maler_.transform().isIdentity() || (stum_ ? klipp_.has_value() : maler_.hasClipping()))
        return false;
    if (stum_)
        return true; // as if laid over: the painting goes on as it would after the copy
    const auto& maal = *static_cast<const QImage*>(maler_.device());
    std::vector<double> hele = nokkel;
    hele.insert(hele.end(), {double(maal.width()), double(maal.height()), double(maal.format()),
                             maal.devicePixelRatio(), double(maal.dotsPerMeterX()),
                             double(maal.dotsPerMeterY())});
    // One image per thread: a window repaints the same chart again and again.
    thread_local std::vector<double> sistNokkel;
    thread_local QImage sist;
    if (sist.isNull() || sistNokkel != hele) {
        QImage bilde(maal.size(), maal.format());
        bilde.setDevicePixelRatio(maal.devicePixelRatio());
        bilde.setDotsPerMeterX(maal.dotsPerMeterX());
        bilde.setDotsPerMeterY(maal.dotsPerMeterY());
        QPainter maler(&bilde);
        TLerret lerret(maler);
        tegn(lerret);
        maler.end();
        sist = std::move(bilde);
        sistNokkel = std::move(hele);
    }
    maler_.drawImage(QPoint(0, 0), sist);
    return true;
}

QString TLerret::ForkortetIMidten(const QString& tekst, int bredde) const
{
    return Maal().elidedText(tekst, Qt::ElideMiddle, std::max(0, bredde));
}

const QFontMetrics& TLerret::Maal() const
{
    // Finding a font's metrics is a search of the font database: done once per font, not once per
    // text, which a chart with its many labels would otherwise pay for again and again.
    if (!maal_ || maalFont_ != font_) {
        maal_.emplace(font_, maler_.device());
        maalFont_ = font_;
        hoyde_ = maal_->height();
    }
    return *maal_;
}

int TLerret::Tekstbredde(const QString& tekst) const
{
    return Maal().horizontalAdvance(tekst);
}

QString TLerret::Forkortet(const QString& tekst, int bredde) const
{
    if (Tekstbredde(tekst) <= bredde)
        return tekst;
    return Maal().elidedText(tekst, Qt::ElideRight, std::max(0, bredde));
}

int TLerret::Teksthoyde(const QString& /*tekst*/) const
{
    // The line height of the font, as a text-extent call reports it for any one-line text.
    Maal();
    return hoyde_;
}

void TLerret::Klipp(int x1, int y1, int x2, int y2)
{
    klipp_ = QRect(x1, y1, x2 - x1, y2 - y1);
    klippErRekt_ = true;
    klippRegion_.reset();
    if (!stum_)
        maler_.setClipRect(*klipp_); // which turns clipping on
}

void TLerret::KlippRegion(const QRegion& region)
{
    klipp_ = region.boundingRect();
    klippErRekt_ = false;
    klippRegion_ = region;
    if (stum_)
        return;
    // A region set straight after a rectangle clip was switched off is not honoured by Qt's raster
    // engine (6.4); replacing the clip by a rectangle first and narrowing it to the region is.
    maler_.setClipRect(region.boundingRect());
    maler_.setClipRegion(region, Qt::IntersectClip);
}

void TLerret::SlaaAvKlipp()
{
    klipp_.reset();
    klippErRekt_ = false;
    klippRegion_.reset();
    if (!stum_)
        maler_.setClipping(false);
}

void TLerret::SettStum(bool stum)
{
    if (stum == stum_)
        return;
    stum_ = stum;
    if (stum) {
        maler_.setClipRect(QRect(0, 0, 0, 0)); // nothing lies inside it
        return;
    }
    if (klippRegion_)
        KlippRegion(QRegion(*klippRegion_));
    else if (klipp_)
        maler_.setClipRect(*klipp_);
    else
        maler_.setClipping(false);
}
