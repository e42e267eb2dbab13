// SPDX-License-Identifier: GPL-3.0-or-later
// The L-networks beside the main window (Ctrl+T): for A (or the first shown file with an
// impedance) at a frequency typed, taken at the pointer or at the dip in the chosen band, to a
// resistance; every solution with its parts and standard values, the one chosen drawn bold on the
// Smith chart. Drawn from the window's state.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QTableWidget;
class TMainForm;

class TTilpasningsvindu : public QDialog {
    Q_OBJECT
public:
    explicit TTilpasningsvindu(TMainForm& vindu);
    ~TTilpasningsvindu() override;

    // Drawn anew from the state.
    void Fyll();
    // Beside the main window the first time, so the diagram stays in sight; where the user put it after.
    void PlasserForsteGang();

    QLabel* Overskrift = nullptr;
    QLineEdit* FrekvensFelt = nullptr;
    QLineEdit* MaalFelt = nullptr;
    QTableWidget* Tabell = nullptr;

protected:
    void hideEvent(QHideEvent* e) override;

private:
    void FrekvensEndret();
    void MaalEndret();

    TMainForm& vindu_;
    bool fyller_ = false;
    bool plassert_ = false; // beside the main window, the first time it is shown
    QString vistFrekvens_; // what Fyll put in the frequency field
};
