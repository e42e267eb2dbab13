// SPDX-License-Identifier: GPL-3.0-or-later
// The live read-out under "Gjenta": the dip and its SWR in figures large enough to read from a
// step away while the antenna is trimmed, and the trim advice's next cut beside them.
#pragma once

#include "tekst/trimavlesning.h"

#include <QFrame>

class QLabel;

class TTrimfelt : public QFrame {
    Q_OBJECT
public:
    explicit TTrimfelt(QWidget* forelder);
    void Vis(const TTrimavlesning& a);

private:
    QLabel* baand_ = nullptr;
    QLabel* dipp_ = nullptr;
    QLabel* swr_ = nullptr;
    QLabel* klipp_ = nullptr;
    QLabel* merknad_ = nullptr;
};
