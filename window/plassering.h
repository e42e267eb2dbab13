// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls stand at fixed places, as the design draws them.
#pragma once

#include <QWidget>

// A plain panel, of a fixed height unless 0.
inline QWidget* Panel(QWidget* forelder, int hoyde)
{
    auto* p = new QWidget(forelder);
    if (hoyde > 0)
        p->setFixedHeight(hoyde);
    return p;
}

template <class W>
W* Plasser(W* w, int venstre, int topp, int bredde, int hoyde)
{
    w->setGeometry(venstre, topp, bredde, hoyde);
    return w;
}
