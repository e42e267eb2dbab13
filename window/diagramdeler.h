// SPDX-License-Identifier: GPL-3.0-or-later
// The splitter between the diagram and the panel below it: the panel keeps the height the user
// chose while there is room, and gives way in a low window so the diagram stays readable (a
// Smith chart of 250 pixels with its labels, an SWR plot more than half as high again).
#pragma once

#include <QSplitter>

class TDiagramdeler : public QSplitter {
    Q_OBJECT
public:
    // The diagram's height that a low window keeps, as far as the panel's smallest size allows.
    static constexpr int MinsteDiagramhoyde = 325;

    explicit TDiagramdeler(QWidget* forelder = nullptr);

    // The panel's chosen height (a drag, or the settings'), which is what the settings keep.
    int OnsketBunnhoyde() const { return onsket_; }
    void SettOnsketBunnhoyde(int hoyde);

    // The panel's height for a splitter of this height, a panel of this smallest height and the
    // chosen one.
    static int Bunnhoyde(int total, int handtak, int minst, int onsket);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void Fordel();
    int onsket_ = 220;
};
