// SPDX-License-Identifier: GPL-3.0-or-later
// The trim advice beside the main window (Ctrl+K): for the band chosen last, each shown file's dip,
// the target and how much to cut or add, with the lengths editable; drawn from the window's state.
#pragma once

#include <QDialog>
#include <QRect>

class QLabel;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;
class TMainForm;

// Where the advice goes (a frame, in screen coordinates): beside the main window where the screen
// has room for it, else over the main window's lower part, from diagramBunn down, so the diagram
// the advice is about stays in sight.
QRect PlassVedSiden(const QRect& hoved, const QRect& skjerm, QSize onsket, int diagramBunn);
// A window beside the main window, at its own size, so the diagram it draws in stays in sight.
void PlasserVedSiden(QWidget& vindu, const TMainForm& hoved);

class TKlippradVindu : public QDialog {
    Q_OBJECT
public:
    explicit TKlippradVindu(TMainForm& vindu);
    ~TKlippradVindu() override;

    // Drawn anew from the state.
    void Fyll();
    // Beside the main window the first time it is shown; where the user put it after that.
    void PlasserForsteGang();

    QLabel* Overskrift = nullptr;
    QLineEdit* MaalFelt = nullptr;
    QLabel* Maalmerknad = nullptr; // what is wrong with the target, when something is
    QTableWidget* Tabell = nullptr;
    QLabel* Tilpasning = nullptr;

protected:
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* hvem, QEvent* e) override;

private:
    int Talloverbredde() const;
    void GiMerknadenRom();
    void MaalEndret();
    void LengdeEndret(QTableWidgetItem* celle);

    TMainForm& vindu_;
    bool fyller_ = false;
    bool plassert_ = false;
};
