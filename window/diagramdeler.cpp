// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/diagramdeler.h"

#include <QResizeEvent>

#include <algorithm>

TDiagramdeler::TDiagramdeler(QWidget* forelder) : QSplitter(Qt::Vertical, forelder)
{
    // A drag is the user's choice, kept for a window with more room; it stops where the diagram
    // would get too low.
    connect(this, &QSplitter::splitterMoved, this, [this] {
        if (count() != 2)
            return;
        onsket_ = widget(1)->height();
        Fordel();
        onsket_ = widget(1)->height();
    });
}

int TDiagramdeler::Bunnhoyde(int total, int handtak, int minst, int onsket)
{
    const int plass = total - handtak - MinsteDiagramhoyde;
    return std::max({1, minst, std::min(onsket, plass)});
}

void TDiagramdeler::SettOnsketBunnhoyde(int hoyde)
{
    onsket_ = hoyde;
    Fordel();
}

void TDiagramdeler::resizeEvent(QResizeEvent* e)
{
    QSplitter::resizeEvent(e);
    Fordel();
}

void TDiagramdeler::Fordel()
{
    if (count() != 2)
        return;
    // Before the first layout the height is not known: the default window's.
    const int total = height() > 0 ? height() : 800 - 40 - 34 - 26;
    const int bunn = Bunnhoyde(total, handleWidth(), widget(1)->minimumSizeHint().height(), onsket_);
    const QList<int> storrelser = {std::max(1, total - bunn - handleWidth()), bunn};
    if (sizes() != storrelser)
        setSizes(storrelser);
    widget(1)->resize(widget(1)->width(), bunn);
}
