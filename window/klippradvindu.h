// SPDX-License-Identifier: GPL-3.0-or-later
// The trim advice beside the main window (Ctrl+K): for the band chosen last, each shown file's dip,
// the target and how much to cut or add, with the lengths editable; drawn from the window's state.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class TMainForm;

class TKlippradVindu : public QDialog {
    Q_OBJECT
public:
    explicit TKlippradVindu(TMainForm& vindu);

    // Drawn anew from the state.
    void Fyll();

    QLabel* Overskrift = nullptr;
    QLineEdit* MaalFelt = nullptr;
    QLabel* Maalmerknad = nullptr; // what is wrong with the target, when something is
    QTableWidget* Tabell = nullptr;
    QLabel* Tilpasning = nullptr;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void MaalEndret();
    void LengdeEndret(QTableWidgetItem* celle);

    TMainForm& vindu_;
    bool fyller_ = false;
};
