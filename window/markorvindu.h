// SPDX-License-Identifier: GPL-3.0-or-later
// The markers beside the main window (Ctrl+Shift+E): each marker with every shown file's values,
// one typed or taken at the pointer (Ctrl+E), removed one by one or all, and the two the delta is
// between. Drawn from the window's state.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TMainForm;

class TMarkorvindu : public QDialog {
    Q_OBJECT
public:
    explicit TMarkorvindu(TMainForm& vindu);
    ~TMarkorvindu() override;

    void Fyll();
    // Beside the main window the first time, so the diagram stays in sight; where the user put it after.
    void PlasserForsteGang();

    QListWidget* Liste = nullptr;
    QLineEdit* Felt = nullptr;
    QPushButton* LeggTil = nullptr;
    QPushButton* Fjern = nullptr;
    QPushButton* FjernAlle = nullptr;
    QComboBox* Fra = nullptr;
    QComboBox* Til = nullptr;
    QLabel* Verdier = nullptr;

private:
    void LeggTilSkrevet();
    void DeltaValgt();

    TMainForm& vindu_;
    bool fyller_ = false;
    bool plassert_ = false; // beside the main window, the first time it is shown
};
