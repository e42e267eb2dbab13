// SPDX-License-Identifier: GPL-3.0-or-later
// The file list: each loaded file with its colour, check mark and range, then the unread files of
// the settings in grey. It shows the document and hands the user's check marks and selection to
// it; its context menu opens a folder.
#pragma once

#include "window/tilstand.h"

#include <QPixmap>
#include <QTreeView>

#include <array>

class QAction;
class TFillisteModell;

class TFilpanel : public QTreeView {
    Q_OBJECT
public:
    TFilpanel(TTilstand& tilstand, QWidget* forelder);

    // Its "Åpne mappe..." (which waits while a load runs).
    QAction* AapneMappe() const { return aapneMappe_; }
    // Its "Matekabel...".
    QAction* Matekabel() const { return matekabel_; }
    // Its "Kalibrer..." and "Rå måling: kalibreres", the latter checked for a selected file marked
    // raw.
    QAction* Kalibrer() const { return kalibrer_; }
    QAction* Raa() const { return raa_; }
    // Row i's name as the list shows it: names that begin alike (a day's captures, a year of
    // measurements) give way in their middle, so their ends, where they differ, stay; the marks
    // after a name stay whole. Its tooltip has the whole path.
    QString VistNavn(int rad) const;

private:
    void Vis(TEndring hva);
    // The rows anew, with the document's row selected.
    void Fyll();
    // The user selected a row, or none.
    void Utvalgt();

    TTilstand& tilstand_;
    std::array<QPixmap, 10> fargebilder_;
    TFillisteModell* modell_ = nullptr;
    QAction* aapneMappe_ = nullptr;
    QAction* matekabel_ = nullptr;
    QAction* kalibrer_ = nullptr;
    QAction* raa_ = nullptr;
    bool viser_ = false; // the selection is set from the document: nothing to tell it
};
