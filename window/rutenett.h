// SPDX-License-Identifier: GPL-3.0-or-later
// A text grid with a frozen first row and first column that stay in place while the rest
// scrolls; every cell is painted by the owner's callback, the grid adds its cell lines. Columns
// can be resized by dragging their right edge in the header row; the view follows the scroll
// thumb while it is dragged.
#pragma once

#include <QAbstractScrollArea>
#include <QString>

#include <functional>
#include <vector>

class QPainter;

class TRutenett : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TRutenett(QWidget* forelder = nullptr);

    void SettAntall(int kolonner, int rader);
    int Kolonner() const { return static_cast<int>(bredder_.size()); }
    int Rader() const { return rader_; }
    void SettKolonnebredde(int kolonne, int bredde);
    int Kolonnebredde(int kolonne) const { return bredder_[kolonne]; }
    void SettRadhoyde(int hoyde);
    int Radhoyde() const { return radhoyde_; }

    // A cell's text, asked of the owner when it is wanted: a table of a hundred thousand files
    // is made as fast as one of ten.
    QString Celle(int kolonne, int rad) const { return VedCelletekst ? VedCelletekst(kolonne, rad) : QString(); }
    std::function<QString(int kolonne, int rad)> VedCelletekst;

    // The cell rectangle in viewport pixels, grid line excluded.
    QRect Cellerekt(int kolonne, int rad) const;
    // The cell under a viewport point; false outside every cell.
    bool CelleVed(QPoint p, int& kolonne, int& rad) const;

    std::function<void(QPainter&, int kolonne, int rad, const QRect&)> VedTegnCelle;
    std::function<void(Qt::MouseButton, QPoint)> VedMusOpp;
    // The column that is selected (the selected band's), -1 for none; for assistive technology.
    std::function<int()> ValgtKolonne;
    // A cell's own tooltip; an empty one leaves the grid's tooltip.
    std::function<QString(int kolonne, int rad)> VedCelletips;

    // The whole grid as tab-separated lines, as a spreadsheet takes it from the clipboard.
    QString SomTabulatortekst() const;

    // The keyboard's cell: the arrow keys, Home and End move it, and a frame shows it while the
    // grid has the focus. Enter or Space on it is a click there; a click moves it. vis scrolls
    // it into view.
    int AktivKolonne() const { return aktivK_; }
    int AktivRad() const { return aktivR_; }
    void SettAktivCelle(int kolonne, int rad, bool vis = true);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool viewportEvent(QEvent* e) override;

private:
    int KolonneX(int kolonne) const;  // left edge in viewport pixels
    int RadY(int rad) const;          // top edge in viewport pixels
    int KantVed(QPoint p) const;      // column whose right edge lies under p in the header, or -1
    void OppdaterRullefelt();
    void VisAktivCelle();

    std::vector<int> bredder_;
    int rader_ = 0;
    int radhoyde_ = 22;
    int aktivK_ = 0;
    int aktivR_ = 0;
    int dragKolonne_ = -1;
    int dragStartX_ = 0;
    int dragStartBredde_ = 0;
};
