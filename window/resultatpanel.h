// SPDX-License-Identifier: GPL-3.0-or-later
// The results panel: the A and B selectors over the results table. It shows the document: each
// file's dip and SWR per band, the comparison of B with A, and the band chosen; a click in a
// band's column chooses that band.
#pragma once

#include "window/tilstand.h"

#include <QWidget>

class QComboBox;
class QLabel;
class TLerret;
class TRutenett;

// A file's first row as it fits in bredde: the name gives way in its middle ("dipol_2…60m"), the
// letter before it and what follows it stay whole.
QString Navnetekst(const TLerret& lerret, const QString& tekst, int bredde);

class TResultatpanel : public QWidget {
    Q_OBJECT
public:
    TResultatpanel(TTilstand& tilstand, QWidget* forelder);

    // Its controls in the order Tab visits them.
    QList<QWidget*> Tabrekkefolge() const;

signals:
    // The user chose A and B in the selectors (indexes into the files, or −1).
    void ABValgt(int a, int b);

private:
    void Vis(TEndring hva);
    // The rows the files need, and column 0 wide enough for the names that must show whole.
    void Fyll();
    void SettBaandkolonner();
    void TegnCelle(QPainter& maler, int kolonne, int rad, const QRect& rekt);
    // Whether a file's name row is shortened to fit column 0 (x at 24, 4 to spare).
    bool NavnForkortet(int rad) const;
    void MusOpp(Qt::MouseButton knapp, QPoint p);
    // The tooltip of a cell: a shortened name whole, or with the bandwidth shown the band's
    // resonance.
    QString Celletips(int kolonne, int rad) const;

    TTilstand& tilstand_;
    QLabel* bEtikett_ = nullptr;
    QComboBox* b_ = nullptr;
    QLabel* aEtikett_ = nullptr;
    QComboBox* a_ = nullptr;
    QLabel* forklaring_ = nullptr;
    TRutenett* tabell_ = nullptr;
};
