// SPDX-License-Identifier: GPL-3.0-or-later
// The tool panel: the file and zoom buttons, the SWR scale, the switches and the choice of view on
// its first row (the switches and the view on a second row when the window is narrow), and the
// band buttons below. It shows the document and turns the user's clicks into its operations; the
// file commands, which ask the user first, go to whoever listens.
#pragma once

#include "window/tilstand.h"

#include <QWidget>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class TVerktoypanel : public QWidget {
    Q_OBJECT
public:
    TVerktoypanel(TTilstand& tilstand, QWidget* forelder);

    // Its controls in the order Tab visits them: left to right, the band buttons and the plan's
    // selector last.
    QList<QWidget*> Tabrekkefolge() const;
    // The plan's selector, which stays hidden until the user asks for another plan than the
    // default (or has plans of his own): shows it and opens its list.
    void VelgPlan();
    // The same selector shown, without its list: the files lie in another plan.
    void VisPlanvelger();

signals:
    // The Tab order changed: the band buttons were made anew.
    void NyeKnapper();

    void Aapne();
    void LeggTil();
    void Fjern();
    void FjernAlle();

private:
    void Vis(TEndring hva);
    void VisFilknappene();
    void ByggFilrad();
    void ByggBaandrad();
    void ByggBaandknapper();
    void OrdneBaandrad();
    void FyllPlanvelger();
    QPushButton* LagKnapp(const QString& tekst, int venstre, int bredde);
    void OrdneFilrad();
    bool eventFilter(QObject* o, QEvent* e) override;

    TTilstand& tilstand_;
    QWidget* filrad_ = nullptr;
    QWidget* baandrad_ = nullptr;
    QPushButton* aapne_ = nullptr;
    QPushButton* leggTil_ = nullptr;
    QPushButton* fjern_ = nullptr;
    QPushButton* fjernAlle_ = nullptr;
    QPushButton* zoomInn_ = nullptr;
    QPushButton* zoomUt_ = nullptr;
    QLabel* skalaEtikett_ = nullptr;
    QComboBox* skala_ = nullptr;
    QCheckBox* dipper_ = nullptr;
    QCheckBox* baandbredde_ = nullptr; // off: everything as without it
    QLabel* diagramEtikett_ = nullptr;
    QComboBox* diagram_ = nullptr; // what the diagram shows
    std::vector<QToolButton*> baandknapper_; // element i + 1 is band i of the plan
    QLabel* planEtikett_ = nullptr;
    QComboBox* plan_ = nullptr;
    bool visPlan_ = false;
    // The second row's controls, and their places on the first.
    std::vector<std::pair<QWidget*, QRect>> flyttbare_;
};
