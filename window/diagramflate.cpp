// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/diagramflate.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Passes Qt's mouse, wheel and key events on to Peker and lets the VedTegning callback paint,
// keeping no diagram state of its own. Positions go over as whole pixels in the widget's
// coordinates. Peker may be unset: mouse and wheel events then have no effect, and keys go to
// QWidget. A key that is handled here ends with the new read-out being announced to assistive
// tools.
TMusknapp Knapp(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return TMusknapp::Venstre;
    case Qt::RightButton: return TMusknapp::Hoyre;
    case Qt::MiddleButton: return TMusknapp::Midt;
    default: return TMusknapp::Annen;
    }
}

int X(const QMouseEvent* e) { return qRound(e->position().x()); }

} // namespace

TDiagramFlate::TDiagramFlate(QWidget* forelder) : QWidget(forelder)
{
    // Without tracking, Qt sends moves only while a button is held, and the pointer could not be
    // followed freely.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus); // Tab reaches it, for the keyboard's cursor
    setAccessibleName(QStringLiteral("Diagram"));
    // Qt then leaves the old pixels in place, so VedTegning has to fill the whole width and height
    // it is given.
    setAttribute(Qt::WA_OpaquePaintEvent); // every painting covers the whole box
}

void TDiagramFlate::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (VedTegning)
        VedTegning(maler, width(), height());
    if (hasFocus()) {
        // The focus frame, the one mark the keyboard adds to the painting.
        QPen pen(palette().color(QPalette::Highlight));
        pen.setStyle(Qt::DotLine);
        maler.setPen(pen);
        maler.setBrush(Qt::NoBrush);
        // A one pixel pen draws its right and bottom lines at x + width and y + height. In a 300
        // by 200 box the rectangle is therefore 299 by 199, or those two lines would fall outside.
        maler.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void TDiagramFlate::mousePressEvent(QMouseEvent* e)
{
    if (Peker)
        Peker->MusNed(Knapp(e->button()), X(e));
}

void TDiagramFlate::mouseMoveEvent(QMouseEvent* e)
{
    // The last argument can be false: while a button is held, Qt keeps sending moves from outside
    // the widget.
    if (Peker)
        Peker->MusFlyttXY(X(e), qRound(e->position().y()), rect().contains(e->position().toPoint()));
}

void TDiagramFlate::mouseReleaseEvent(QMouseEvent* e)
{
    if (Peker)
        Peker->MusOpp(X(e));
}

void TDiagramFlate::mouseDoubleClickEvent(QMouseEvent* e)
{
    // Only the left button's double click is one; another button's second press is a press.
    if (!Peker)
        return;
    // Qt sends this event in place of the second press, so without the else branch a quick second
    // right click would never reach MusNed.
    if (e->button() == Qt::LeftButton)
        Peker->Dobbeltklikk();
    else
        Peker->MusNed(Knapp(e->button()), X(e));
}

void TDiagramFlate::leaveEvent(QEvent*)
{
    if (Peker)
        Peker->MusForlat();
}

void TDiagramFlate::wheelEvent(QWheelEvent* e)
{
    // Accepted even when nothing is done with it, so the wheel does not go on to a parent widget.
    e->accept();
    if (Peker && e->angleDelta().y() != 0)
        Peker->Hjul(e->angleDelta().y(), qRound(e->position().x()));
}

void TDiagramFlate::keyPressEvent(QKeyEvent* e)
{
    if (!Peker) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int steg = e->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (e->key()) {
    case Qt::Key_Left: Peker->FlyttPekeren(-steg); break;
    case Qt::Key_Right: Peker->FlyttPekeren(steg); break;
    case Qt::Key_Home: Peker->FlyttPekerenTilEnden(-1); break;
    case Qt::Key_End: Peker->FlyttPekerenTilEnden(1); break;
    case Qt::Key_PageUp: Peker->Bla(1); break;
    case Qt::Key_PageDown: Peker->Bla(-1); break;
    case Qt::Key_Plus:
    // On many keyboards plus is Shift and the equals key, so the bare key zooms in too.
    case Qt::Key_Equal: Peker->ZoomVedPekeren(true); break;
    case Qt::Key_Minus: Peker->ZoomVedPekeren(false); break;
    case Qt::Key_Escape: Peker->AvbrytDrag(); break;
    // Other keys return here, before the accept and the announcement below, so that a parent can
    // still use them.
    default: QWidget::keyPressEvent(e); return;
    }
    e->accept();
    // Read after the switch, so the announced value is the one that follows from the key.
    if (Avlesning) {
        QAccessibleValueChangeEvent hendelse(this, Avlesning());
        QAccessible::updateAccessibility(&hendelse);
    }
}

void TDiagramFlate::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void TDiagramFlate::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}
