#include "diagram/lerret.h"

#include <QFontMetrics>
#include <QPainter>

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
    fontfarge_ = farge;
}

void TLerret::SettFontstorrelse(int punkter) { font_.setPointSize(punkter); }
void TLerret::SettFet(bool fet) { font_.setBold(fet); }
void TLerret::SettKursiv(bool kursiv) { font_.setItalic(kursiv); }
void TLerret::SettFontfarge(QColor farge) { fontfarge_ = farge; }

void TLerret::BrukPensel()
{
    QPen pen(penselfarge_);
    pen.setWidth(penselbredde_);
    pen.setStyle(penselstil_ == TPenselstil::Prikket ? Qt::DotLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    maler_.setPen(pen);
    maler_.setBrush(Qt::NoBrush);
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

void TLerret::Polylinje(const QPolygon& punkter)
{
    if (punkter.size() < 2)
        return;
    BrukPensel();
    maler_.drawPolyline(punkter);
}

void TLerret::Tekst(int x, int y, const QString& tekst)
{
    maler_.setFont(font_);
    const QFontMetrics fm(font_, maler_.device());
    if (borstestil_ == TBorstestil::Hel)
        maler_.fillRect(QRect(x, y, fm.horizontalAdvance(tekst), fm.height()), borstefarge_);
    maler_.setPen(fontfarge_);
    maler_.drawText(QPoint(x, y + fm.ascent()), tekst);
}

int TLerret::Tekstbredde(const QString& tekst) const
{
    return QFontMetrics(font_, maler_.device()).horizontalAdvance(tekst);
}

int TLerret::Teksthoyde(const QString& /*tekst*/) const
{
    // The line height of the font, as a text-extent call reports it for any one-line text.
    return QFontMetrics(font_, maler_.device()).height();
}

void TLerret::Klipp(int x1, int y1, int x2, int y2)
{
    maler_.setClipRect(QRect(x1, y1, x2 - x1, y2 - y1));
    maler_.setClipping(true);
}

void TLerret::SlaaAvKlipp() { maler_.setClipping(false); }
