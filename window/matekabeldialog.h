// SPDX-License-Identifier: GPL-3.0-or-later
// "Matekabel…": the cable a file was measured through, so that the window shows the antenna at
// its feedpoint. A listed cable (found by a search among them all, its source shown) and its
// length, values of the user's own, or the same cable measured with its far end open or shorted.
#pragma once

#include "data/matekabel.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;

class TMatekabelDialog : public QDialog {
    Q_OBJECT
public:
    // `kabler`: the cables to choose among, the built-in and the user's own.
    TMatekabelDialog(QWidget* forelder, const QString& fil, const TMatekabel* naa, const TKabelliste& kabler);
    // What was chosen; none for the measurement as it is.
    std::optional<TKabelvalg> Valg() const { return valg_; }

private:
    // The choice of the selector: a place in kabler_, or one of the kinds below.
    int Art() const;
    void VelgArt(int art);
    // The selector's cables as far as the search finds them; the choice stays where it can.
    void Sok();
    void VisFelter();
    void VisKabelfilen();
    void accept() override;
    // Enter in the search takes the user on to the length, not out of the dialog with a cable
    // he has not given a length yet.
    void keyPressEvent(QKeyEvent* e) override;

    TKabelliste kabler_;
    QLineEdit* sok_ = nullptr;
    QLabel* treff_ = nullptr; // how many the search finds
    QComboBox* art_ = nullptr;
    QFormLayout* skjema_ = nullptr;
    QLabel* kilde_ = nullptr; // a listed cable's source and loss, shown for one
    QLineEdit* lengde_ = nullptr;
    QLineEdit* vf_ = nullptr;
    QLineEdit* tap1_ = nullptr;
    QLineEdit* mhz1_ = nullptr;
    QLineEdit* tap2_ = nullptr;
    QLineEdit* mhz2_ = nullptr;
    QLineEdit* z0_ = nullptr;
    QLineEdit* fil_ = nullptr;
    QLabel* om_ = nullptr;   // what a measured cable says of itself
    QLabel* feil_ = nullptr; // why the values cannot be used
    std::optional<TKabelvalg> valg_;
    // The values the user typed for a cable of his own, kept while a listed cable shows its own.
    QStringList egne_;
    int forrigeArt_ = -1; // none
};
