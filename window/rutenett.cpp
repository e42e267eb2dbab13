// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/rutenett.h"

#include <algorithm>

#include "tekst/trygg.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

namespace {
// Lays out, paints and steers a grid that holds no cell contents, only sizes, counts, the active
// cell and a column drag in progress. KolonneX and RadY turn indices into viewport pixels, taking
// the scroll offset from all but index 0; painting, hit testing and scrolling a cell into view
// build on them. Changed counts or sizes recompute the scroll ranges and then repaint. A mouse
// release and Enter or Space end in the same VedMusOpp callback.
constexpr int Linje = 1;       // width of the cell lines
constexpr int Gripesone = 3;   // pixels either side of a column edge that start a resize
const QColor Linjefarge(208, 208, 208);
} // namespace

TRutenett::TRutenett(QWidget* forelder) : QAbstractScrollArea(forelder)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves would arrive only with a button held, and the resize cursor could
    // not appear on hovering.
    viewport()->setMouseTracking(true);
    viewport()->setAutoFillBackground(true);
    horizontalScrollBar()->setTracking(true);
    verticalScrollBar()->setTracking(true);
}

void TRutenett::SettAntall(int kolonner, int rader)
{
    // Columns already there keep their widths and new ones get 64. The active cell is not moved
    // when the grid shrinks, so its users test it against the counts; the next SettAktivCelle
    // clamps it.
    bredder_.resize(static_cast<std::size_t>(kolonner), 64);
    rader_ = rader;
    OppdaterRullefelt();
    viewport()->update();
}

void TRutenett::SettKolonnebredde(int kolonne, int bredde)
{
    bredder_[kolonne] = std::max(1, bredde);
    OppdaterRullefelt();
    viewport()->update();
}

void TRutenett::SettRadhoyde(int hoyde)
{
    // At least 1, since CelleVed and keyPressEvent divide by the row height.
    radhoyde_ = std::max(1, hoyde);
    OppdaterRullefelt();
    viewport()->update();
}

int TRutenett::KolonneX(int kolonne) const
{
    if (kolonne == 0)
        return 0;
    // With widths 100, 64, 64 and scroll 30, column 1 begins at 70 and column 2 at 134.
    int x = bredder_[0] - horizontalScrollBar()->value();
    for (int k = 1; k < kolonne; ++k)
        x += bredder_[k];
    return x;
}

int TRutenett::RadY(int rad) const
{
    if (rad == 0)
        return 0;
    return rad * radhoyde_ - verticalScrollBar()->value();
}

QRect TRutenett::Cellerekt(int kolonne, int rad) const
{
    // The last pixel each way is left for the cell line: a column of 64 and a row of 22 give 63 by
    // 21.
    return {KolonneX(kolonne), RadY(rad), bredder_[kolonne] - Linje, radhoyde_ - Linje};
}

bool TRutenett::CelleVed(QPoint p, int& kolonne, int& rad) const
{
    if (p.x() < 0 || p.y() < 0)
        return false;
    kolonne = -1;
    // The frozen column is tested first, because scrolled columns may lie beneath it at the same
    // x.
    if (!bredder_.empty() && p.x() < bredder_[0]) {
        kolonne = 0;
    } else {
        for (int k = 1; k < Kolonner(); ++k)
            if (p.x() >= KolonneX(k) && p.x() < KolonneX(k) + bredder_[k])
                kolonne = k;
    }
    // The frozen row comes first here too. With height 22 and scroll 30, y 50 gives 80 / 22 = row
    // 3. Both outputs may be written even when the result is false.
    rad = p.y() < radhoyde_ ? 0 : (p.y() + verticalScrollBar()->value()) / radhoyde_;
    return kolonne >= 0 && rad < rader_;
}

void TRutenett::OppdaterRullefelt()
{
    int bredde = 0;
    for (int k = 1; k < Kolonner(); ++k)
        bredde += bredder_[k];
    // Only the room beside the frozen column scrolls. Widths 100 and five times 64 in a viewport
    // of 300 leave 200 for 320, so the range is 0 to 120.
    const int synligBredde = viewport()->width() - (bredder_.empty() ? 0 : bredder_[0]);
    horizontalScrollBar()->setRange(0, std::max(0, bredde - synligBredde));
    horizontalScrollBar()->setPageStep(std::max(1, synligBredde));
    horizontalScrollBar()->setSingleStep(20);
    const int hoyde = std::max(0, rader_ - 1) * radhoyde_;
    const int synligHoyde = viewport()->height() - radhoyde_;
    verticalScrollBar()->setRange(0, std::max(0, hoyde - synligHoyde));
    verticalScrollBar()->setPageStep(std::max(1, synligHoyde));
    verticalScrollBar()->setSingleStep(radhoyde_);
}

void TRutenett::paintEvent(QPaintEvent*)
{
    QPainter maler(viewport());
    maler.fillRect(viewport()->rect(), palette().color(QPalette::Base));
    const int faste = bredder_.empty() ? 0 : bredder_[0];
    // Scrolling cells first, then the frozen column and row over them, the corner last.
    const auto tegn = [&](int k, int r, const QRect& klipp) {
        const QRect celle = Cellerekt(k, r);
        if (!celle.intersects(klipp))
            return;
        maler.save();
        // The clip keeps the owner's drawing inside the cell and out of the frozen parts, with one
        // pixel more for the lines below.
        maler.setClipRect(klipp.intersected(QRect(celle.topLeft(), QSize(celle.width() + Linje,
                                                                          celle.height() + Linje))));
        if (VedTegnCelle)
            VedTegnCelle(maler, k, r, celle);
        // QRect::right() is the last pixel inside, so the line goes one further.
        maler.fillRect(QRect(celle.right() + 1, celle.top(), Linje, celle.height() + Linje), Linjefarge);
        maler.fillRect(QRect(celle.left(), celle.bottom() + 1, celle.width() + Linje, Linje), Linjefarge);
        maler.restore();
    };
    const QRect alt = viewport()->rect();
    const QRect rullende(faste, radhoyde_, alt.width() - faste, alt.height() - radhoyde_);
    // Only the rows in sight, however long the table: row r begins at r · height − scroll.
    const int rulle = verticalScrollBar()->value();
    // Never below 1, as the frozen row is drawn separately. With height 22, scroll 50 and a
    // viewport of 220, the loops run from row 2 through 13; tegn drops those outside the clip.
    const int forste = std::max(1, radhoyde_ > 0 ? rulle / radhoyde_ : 1);
    const int siste = std::min(rader_, radhoyde_ > 0 ? (rulle + alt.height()) / radhoyde_ + 2 : rader_);
    for (int r = forste; r < siste; ++r)
        for (int k = 1; k < Kolonner(); ++k)
            tegn(k, r, rullende);
    for (int r = forste; r < siste; ++r)
        tegn(0, r, QRect(0, radhoyde_, faste, alt.height() - radhoyde_));
    for (int k = 1; k < Kolonner(); ++k)
        tegn(k, 0, QRect(faste, 0, alt.width() - faste, radhoyde_));
    if (rader_ > 0 && Kolonner() > 0)
        tegn(0, 0, QRect(0, 0, faste, radhoyde_));
    // Where the keyboard is: a frame in the highlight colour while the grid has the focus.
    if (hasFocus() && aktivK_ < Kolonner() && aktivR_ < rader_) {
        const QRect c = Cellerekt(aktivK_, aktivR_);
        QPen penn(palette().color(QPalette::Highlight), 2);
        penn.setJoinStyle(Qt::MiterJoin);
        maler.setPen(penn);
        maler.setBrush(Qt::NoBrush);
        // Pulled in one pixel, so that the pen, two wide, stays within the cell.
        maler.drawRect(c.adjusted(1, 1, -1, -1));
    }
}

void TRutenett::resizeEvent(QResizeEvent* e)
{
    QAbstractScrollArea::resizeEvent(e);
    OppdaterRullefelt();
}

// The whole viewport is repainted, since shifting its pixels would carry the frozen row and column
// along.
void TRutenett::scrollContentsBy(int, int) { viewport()->update(); }

int TRutenett::KantVed(QPoint p) const
{
    if (p.y() >= radhoyde_)
        return -1;
    for (int k = 0; k < Kolonner(); ++k) {
        const int kant = KolonneX(k) + bredder_[k];
        // An edge scrolled in under the frozen column cannot be grabbed. Where two edges are
        // within reach, the leftmost column wins.
        if (std::abs(p.x() - kant) <= Gripesone && (k == 0 || kant > bredder_[0]))
            return k;
    }
    return -1;
}

void TRutenett::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int k = e->button() == Qt::LeftButton ? KantVed(p) : -1;
    if (k >= 0) {
        dragKolonne_ = k;
        dragStartX_ = p.x();
        dragStartBredde_ = bredder_[k];
        return;
    }
    // The keyboard goes on from the cell clicked: Left and Enter act from there. It is not
    // scrolled into view, which would move the grid under the pointer between press and release.
    int kolonne = -1, rad = -1;
    if (CelleVed(p, kolonne, rad))
        SettAktivCelle(kolonne, rad, false);
}

void TRutenett::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (dragKolonne_ >= 0) {
        // Reckoned from where the drag began, so rounding or the lower limit of 8 does not add up
        // over moves: width 64, pressed at 164 and now at 150, gives 50.
        SettKolonnebredde(dragKolonne_, std::max(8, dragStartBredde_ + p.x() - dragStartX_));
        return;
    }
    viewport()->setCursor(KantVed(p) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TRutenett::mouseReleaseEvent(QMouseEvent* e)
{
    if (dragKolonne_ >= 0) {
        dragKolonne_ = -1;
        return; // the end of a column resize is no click
    }
    if (VedMusOpp)
        VedMusOpp(e->button(), e->position().toPoint());
}

QString TRutenett::SomTabulatortekst() const
{
    QStringList linjer;
    for (int r = 0; r < rader_; ++r) {
        QStringList celler;
        // A tab or a line break in a file name would add a column or split the row.
        for (int k = 0; k < Kolonner(); ++k)
            celler << QString::fromStdString(TerminalTrygg(Celle(k, r).toStdString()));
        linjer << celler.join(QLatin1Char('\t'));
    }
    // Every line ends in a line break, the last one too; a grid without rows gives a single break.
    return linjer.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool TRutenett::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip && VedCelletips) {
        const auto* hjelp = static_cast<QHelpEvent*>(e);
        int k = -1;
        int r = -1;
        // The column and row are used only when CelleVed has found a cell; otherwise the text is
        // empty and the event goes to the base class.
        const QString tips = CelleVed(hjelp->pos(), k, r) ? VedCelletips(k, r) : QString();
        if (!tips.isEmpty()) {
            QToolTip::showText(hjelp->globalPos(), tips, viewport(), Cellerekt(k, r));
            return true;
        }
    }
    return QAbstractScrollArea::viewportEvent(e);
}

void TRutenett::keyPressEvent(QKeyEvent* e)
{
    if (e->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SomTabulatortekst());
        e->accept();
        return;
    }
    // Rows in view less the frozen one: 220 / 22 - 1 = 9. A very low viewport still moves one row.
    const int side = std::max(1, viewport()->height() / radhoyde_ - 1);
    switch (e->key()) {
    // Steps past the edge are allowed here, since SettAktivCelle clamps them: Left in column 0
    // asks for -1 and stays at 0.
    case Qt::Key_Left: SettAktivCelle(aktivK_ - 1, aktivR_); break;
    case Qt::Key_Right: SettAktivCelle(aktivK_ + 1, aktivR_); break;
    case Qt::Key_Up: SettAktivCelle(aktivK_, aktivR_ - 1); break;
    case Qt::Key_Down: SettAktivCelle(aktivK_, aktivR_ + 1); break;
    case Qt::Key_PageUp: SettAktivCelle(aktivK_, aktivR_ - side); break;
    case Qt::Key_PageDown: SettAktivCelle(aktivK_, aktivR_ + side); break;
    case Qt::Key_Home: SettAktivCelle(0, e->modifiers() & Qt::ControlModifier ? 0 : aktivR_); break;
    case Qt::Key_End:
        SettAktivCelle(Kolonner() - 1, e->modifiers() & Qt::ControlModifier ? rader_ - 1 : aktivR_);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (VedMusOpp && aktivK_ < Kolonner() && aktivR_ < rader_)
            VedMusOpp(Qt::LeftButton, Cellerekt(aktivK_, aktivR_).center());
        break;
    default: QAbstractScrollArea::keyPressEvent(e); return;
    }
    e->accept();
}

void TRutenett::SettAktivCelle(int kolonne, int rad, bool vis)
{
    // An empty grid has no valid cell, and std::clamp with an upper bound of -1 is undefined.
    if (Kolonner() == 0 || rader_ == 0)
        return;
    aktivK_ = std::clamp(kolonne, 0, Kolonner() - 1);
    aktivR_ = std::clamp(rad, 0, rader_ - 1);
    if (vis)
        VisAktivCelle();
    viewport()->update();
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent fokus(this, QAccessible::Focus);
        // Cells are numbered row by row: with 5 columns, row 2 and column 3 is child 13.
        fokus.setChild(aktivR_ * Kolonner() + aktivK_);
        QAccessible::updateAccessibility(&fokus);
    }
}

void TRutenett::VisAktivCelle()
{
    // Scrolled so the cell lies clear of the frozen row and column.
    const QRect c = Cellerekt(aktivK_, aktivR_);
    const int fasteB = bredder_.empty() ? 0 : bredder_[0];
    // Column 0 never scrolls. With a frozen width of 100, a cell at 70 lowers the scroll by 30; in
    // a viewport of 300, a right edge at 320 raises it by 21, to land on pixel 299.
    if (aktivK_ > 0) {
        if (c.left() < fasteB)
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (fasteB - c.left()));
        else if (c.right() > viewport()->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + c.right() - viewport()->width() + 1);
    }
    if (aktivR_ > 0) {
        if (c.top() < radhoyde_)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - (radhoyde_ - c.top()));
        else if (c.bottom() > viewport()->height())
            verticalScrollBar()->setValue(verticalScrollBar()->value() + c.bottom() - viewport()->height() + 1);
    }
}

void TRutenett::focusInEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusInEvent(e);
    // Makes the frame around the active cell appear; focusOutEvent repaints to take it away.
    viewport()->update();
}

void TRutenett::focusOutEvent(QFocusEvent* e)
{
    QAbstractScrollArea::focusOutEvent(e);
    viewport()->update();
}
