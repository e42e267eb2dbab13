#include "window/diagramflate.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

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
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent); // every painting covers the whole box
}

void TDiagramFlate::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (VedTegning)
        VedTegning(maler, width(), height());
}

void TDiagramFlate::mousePressEvent(QMouseEvent* e)
{
    if (Peker)
        Peker->MusNed(Knapp(e->button()), X(e));
}

void TDiagramFlate::mouseMoveEvent(QMouseEvent* e)
{
    if (Peker)
        Peker->MusFlytt(X(e), rect().contains(e->position().toPoint()));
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
    e->accept();
    if (Peker && e->angleDelta().y() != 0)
        Peker->Hjul(e->angleDelta().y(), qRound(e->position().x()));
}
