// SPDX-License-Identifier: GPL-3.0-or-later
// The paint box of the diagram: a plain widget whose paint and mouse events go to the handlers
// its owner sets.
#pragma once

#include "diagram/peker.h"

#include <QWidget>

#include <functional>

class QPainter;

class TDiagramFlate : public QWidget {
    Q_OBJECT
public:
    explicit TDiagramFlate(QWidget* forelder = nullptr);

    std::function<void(QPainter&, int, int)> VedTegning;
    // The read-out a screen reader gets as the diagram's value.
    std::function<QString()> Avlesning;
    TPekerstyring* Peker = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent*) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};
