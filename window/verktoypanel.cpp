// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/verktoypanel.h"
#include "data/oversettelse.h"

#include "diagram/qtekst.h"
#include "diagram/visningsarter.h"
#include "tekst/tallformat.h"
#include "window/plassering.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Built at each call, so the text follows the translation installed at that moment. VisFilknappene
// puts it on the file buttons while a load runs.
QString Venter() { return TVerktoypanel::tr("Filer leses inn. Vent til innlesingen er ferdig, eller trykk Escape for å avbryte den."); }

} // namespace

TVerktoypanel::TVerktoypanel(TTilstand& tilstand, QWidget* forelder) : QWidget(forelder), tilstand_(tilstand)
{
    auto* kolonne = new QVBoxLayout(this);
    kolonne->setContentsMargins(0, 0, 0, 0);
    kolonne->setSpacing(0);
    filrad_ = Panel(this, 40);
    kolonne->addWidget(filrad_);
    ByggFilrad();
    baandrad_ = Panel(this, 34);
    kolonne->addWidget(baandrad_);
    ByggBaandrad();
    // Connected after both rows are built, because Vis writes to their controls without checking
    // that they exist.
    connect(&tilstand_, &TTilstand::Endret, this, &TVerktoypanel::Vis);
    // Endret reports changes only, so the buttons' first state is set by hand.
    VisFilknappene();
}

// The row has no layout: the caller gives the left edge and the width, while top 6 and height 28
// are common to the row's buttons.
QPushButton* TVerktoypanel::LagKnapp(const QString& tekst, int venstre, int bredde)
{
    return Plasser(new QPushButton(tekst, filrad_), venstre, 6, bredde, 28);
}

// Builds the first row at fixed pixel places. The four file buttons only pass on the panel's
// signals; zoom, scale, switches and view act on the state directly. Widths that depend on the
// font are measured here, and OrdneFilrad later moves the last controls as the window's width
// requires.
void TVerktoypanel::ByggFilrad()
{
    QWidget* p = filrad_;
    aapne_ = LagKnapp(tr("Åpne..."), 8, 90);
    connect(aapne_, &QPushButton::clicked, this, &TVerktoypanel::Aapne);
    leggTil_ = LagKnapp(tr("Legg til..."), 104, 90);
    connect(leggTil_, &QPushButton::clicked, this, &TVerktoypanel::LeggTil);
    fjern_ = LagKnapp(tr("Fjern"), 200, 70);
    connect(fjern_, &QPushButton::clicked, this, &TVerktoypanel::Fjern);
    fjernAlle_ = LagKnapp(tr("Fjern alle"), 276, 80);
    connect(fjernAlle_, &QPushButton::clicked, this, &TVerktoypanel::FjernAlle);
    zoomInn_ = LagKnapp(tr("Zoom inn"), 380, 80);
    connect(zoomInn_, &QPushButton::clicked, this, [this] { tilstand_.ZoomInn(); });
    zoomUt_ = LagKnapp(tr("Zoom ut"), 466, 80);
    connect(zoomUt_, &QPushButton::clicked, this, [this] { tilstand_.ZoomUt(); });

    // At least its 90 pixels, wider where the font needs it to show the whole text, always
    // ending just before the selector.
    skalaEtikett_ = new QLabel(tr("SWR-skala 1 til:"), p);
    // The label grows to the left. A text 110 pixels wide starts at 550 and ends at 660, four
    // pixels before the selector and just clear of the zoom button, which ends at 546.
    const int etikettbredde = std::max(90, skalaEtikett_->sizeHint().width());
    Plasser(skalaEtikett_, 660 - etikettbredde, 12, etikettbredde, 20);
    skala_ = Plasser(new QComboBox(p), 664, 8, 60, 24);
    for (const double topp : Skalatopper)
        skala_->addItem(Q(FormaterTall(topp, "0")));
    skala_->setCurrentIndex(tilstand_.Skala());
    skala_->setToolTip(tr("Øverste SWR i diagrammet (logaritmisk skala)"));
    // activated and clicked come from the user only, never from filling or restoring.
    connect(skala_, &QComboBox::activated, this, [this](int i) { tilstand_.VelgSkala(i); });
    dipper_ = Plasser(new QCheckBox(tr("Vis dipper i diagrammet"), p), 744, 10, 170, 22);
    dipper_->setChecked(tilstand_.VisDipper());
    connect(dipper_, &QCheckBox::clicked, this, [this](bool vis) { tilstand_.SettVisDipper(vis); });
    baandbredde_ = Plasser(new QCheckBox(tr("Vis båndbredde"), p), 920, 10, 130, 22);
    baandbredde_->setChecked(tilstand_.VisBaandbredde());
    connect(baandbredde_, &QCheckBox::clicked, this, [this](bool vis) { tilstand_.SettVisBaandbredde(vis); });

    diagramEtikett_ = new QLabel(tr("Diagram:"), p);
    // This label grows to the right and pushes its selector along: 52 pixels put the selector at
    // 1116, 70 put it at 1134.
    const int diagrambredde = std::max(52, diagramEtikett_->sizeHint().width());
    Plasser(diagramEtikett_, 1060, 12, diagrambredde, 20);
    diagram_ = Plasser(new QComboBox(p), 1064 + diagrambredde, 8, 96, 24);
    for (const TVisningsnavn& navn : Visningsnavnene())
        diagram_->addItem(Q(Tekst("Visning", navn.Valg)));
    diagram_->setToolTip(
        tr("Hva diagrammet viser: %1").arg(Q(Oppramsing(&TVisningsnavn::Beskrivelse, ", ", tr(", eller ").toStdString()))));
    connect(diagram_, &QComboBox::activated, this, [this](int i) {
        // The list was filled in the order of Visningsnavnene, so the row chosen finds its type
        // there; the clamp keeps the index inside the table.
        const int n = static_cast<int>(Visningsnavnene().size());
        tilstand_.VelgType(Visningsnavnene()[static_cast<std::size_t>(std::clamp(i, 0, n - 1))].Type);
    });

    // A control with a text of its own is named by it; the selectors get the text that labels
    // them, and the label is tied to them (on Linux a screen reader names a selector by its label).
    skala_->setAccessibleName(skalaEtikett_->text());
    diagram_->setAccessibleName(diagramEtikett_->text());
    skalaEtikett_->setBuddy(skala_);
    diagramEtikett_->setBuddy(diagram_);

    // The check boxes and the view's selector go to a second row when the window is too narrow
    // for them, as at its smallest size.
    for (QWidget* w : {static_cast<QWidget*>(dipper_), static_cast<QWidget*>(baandbredde_),
                       static_cast<QWidget*>(diagramEtikett_), static_cast<QWidget*>(diagram_)})
        flyttbare_.emplace_back(w, w->geometry());
    // Installed after flyttbare_ is filled, since OrdneFilrad reads its first and last elements on
    // a resize.
    p->installEventFilter(this);
}

// Works from the places recorded in ByggFilrad, not from where the controls stand now, so repeated
// resizes do not add up. With the selector at 1116 and 96 wide, its right edge is 1211, and a row
// narrower than 1219 is split: everything moves 736 to the left and 32 down, which puts the first
// check box at x 8.
void TVerktoypanel::OrdneFilrad()
{
    const int forsteX = flyttbare_.front().second.left();
    const int hoyreKant = flyttbare_.back().second.right();
    const bool toRader = filrad_->width() < hoyreKant + 8;
    for (const auto& [w, plass] : flyttbare_)
        w->setGeometry(toRader ? plass.translated(8 - forsteX, 32) : plass);
    // The new height causes another resize, but the choice depends on the width alone, so the
    // second pass ends with the same height.
    filrad_->setFixedHeight(toRader ? 72 : 40);
}

// Both rows are laid out by hand, so their resizes are caught here. The event is passed on, not
// consumed, and the row still handles it itself.
bool TVerktoypanel::eventFilter(QObject* o, QEvent* e)
{
    if (o == filrad_ && e->type() == QEvent::Resize)
        OrdneFilrad();
    if (o == baandrad_ && e->type() == QEvent::Resize)
        OrdneBaandrad();
    return QWidget::eventFilter(o, e);
}

void TVerktoypanel::ByggBaandrad()
{
    planEtikett_ = new QLabel(tr("Båndplan:"), baandrad_);
    plan_ = new QComboBox(baandrad_);
    plan_->setToolTip(tr("Hvilke bånd som vises: de innebygde planene, og dine egne fra "
                                     "mappen baandplaner ved innstillingsfilen"));
    plan_->setAccessibleName(planEtikett_->text());
    planEtikett_->setBuddy(plan_);
    connect(plan_, &QComboBox::activated, this, [this](int i) {
        // The selector's rows follow the order of Planer, so the index is used directly once it is
        // checked against the list as it is now.
        const std::vector<TPlan>& planer = tilstand_.Planer();
        if (i >= 0 && i < static_cast<int>(planer.size()))
            tilstand_.VelgBaandplan(planer[static_cast<std::size_t>(i)]);
    });
    baandrad_->installEventFilter(this);
    // The selector is filled first because that decides visPlan_, which the layout at the end of
    // ByggBaandknapper reads.
    FyllPlanvelger();
    ByggBaandknapper();
}

void TVerktoypanel::FyllPlanvelger()
{
    plan_->clear();
    for (const TPlan& p : tilstand_.Planer())
        plan_->addItem(Q(Tekst("Baandplan", p->Navn.c_str())));
    const auto& planer = tilstand_.Planer();
    const auto valgt = std::find(planer.begin(), planer.end(), tilstand_.Plan());
    // A plan that is not in the list leaves the selector with no choice instead of a wrong one.
    plan_->setCurrentIndex(valgt == planer.end() ? -1 : static_cast<int>(valgt - planer.begin()));
    // Once shown, the selector stays shown: going back to the default plan does not hide it again.
    visPlan_ = visPlan_ || tilstand_.Plan() != HFPlan() || planer.size() > InnebygdePlaner().size();
}

void TVerktoypanel::ByggBaandknapper()
{
    // The buttons depend on the plan for number, text and tooltip, so they are all replaced. The
    // row is their parent, and deleting them also ends their connections.
    for (QToolButton* k : baandknapper_)
        delete k;
    baandknapper_.clear();
    const TBaandplan& plan = *tilstand_.Plan();
    // The whole plan comes first, ahead of band 0, so a plan with ten bands gets eleven buttons.
    for (int i = HelePlanen; i < plan.Antall(); ++i) {
        auto* k = new QToolButton(baandrad_);
        k->setCheckable(true);
        k->setAutoRaise(false);
        if (i == HelePlanen) {
            k->setText(Q(Tekst("Baandplan", plan.Helhet.c_str())));
            k->setToolTip(Q(FormaterTall(plan.FraMHz, "0.#") + "–" + FormaterTall(plan.TilMHz, "0") + " MHz"));
        } else {
            const TBaand& b = plan[i];
            k->setText(Q(b.Betegnelse));
            k->setToolTip(tr("Båndet %1–%2 MHz. Dippen letes etter i %3–%4 MHz.")
                              .arg(Q(FormaterTall(b.LavMHz, "0.000")), Q(FormaterTall(b.HoyMHz, "0.000")),
                                   Q(FormaterTall(b.SokFra(), "0.000")), Q(FormaterTall(b.SokTil(), "0.000"))));
        }
        connect(k, &QToolButton::clicked, this, [this, i] { tilstand_.VelgBaand(i); });
        k->setChecked(i == tilstand_.Visning().ValgtBaand);
        // A child made after its parent is on screen stays hidden until it is shown, as happens
        // when the plan changes.
        k->show();
        baandknapper_.push_back(k);
    }
    // New buttons have no place yet, and another number of them may need another number of rows.
    OrdneBaandrad();
}

void TVerktoypanel::OrdneBaandrad()
{
    // The design's places, left to right; what does not fit goes on to a row of its own below.
    constexpr int Radhoyde = 31;
    // Eight pixels are kept free at the right, as at the left.
    const int kant = std::max(baandrad_->width(), 1) - 8;
    int x = 8, y = 3;
    const auto plasser = [&](QWidget* w, int bredde, int steg) {
        // A control already at the row's start is not moved down, so one wider than the panel
        // leaves no empty row above it.
        if (x > 8 && x + bredde > kant) {
            x = 8;
            y += Radhoyde;
        }
        Plasser(w, x, y, bredde, 28);
        x += steg;
    };
    for (std::size_t i = 0; i < baandknapper_.size(); ++i) {
        // With the least widths the buttons start at 8, 90, 152 and 214. In a panel 300 wide the
        // limit is 292: the fourth ends at 272 and fits, while the fifth would end at 334 and goes
        // to x 8 on the next row.
        const int bredde = std::max(i == 0 ? 76 : 58, baandknapper_[i]->sizeHint().width());
        plasser(baandknapper_[i], bredde, bredde + (i == 0 ? 6 : 4));
    }
    planEtikett_->setVisible(visPlan_);
    plan_->setVisible(visPlan_);
    if (visPlan_) {
        x += 16;
        const int etikett = planEtikett_->sizeHint().width();
        const int velger = std::max(120, plan_->sizeHint().width());
        // The label and its selector are measured together, so they move down as a pair and are
        // never split between rows.
        if (x + etikett + 4 + velger > kant && x > 8) {
            x = 8;
            y += Radhoyde;
        }
        Plasser(planEtikett_, x, y + 4, etikett, 20);
        Plasser(plan_, x + etikett + 4, y + 2, velger, 24);
    }
    // One row gives 34 pixels, two give 65. The resize this causes settles at once, since the rows
    // depend on the width and not on the height.
    baandrad_->setFixedHeight(y + Radhoyde);
}

void TVerktoypanel::VelgPlan()
{
    // Comes first, because a hidden selector can take neither the focus nor open its list.
    VisPlanvelger();
    plan_->setFocus(Qt::ShortcutFocusReason);
    plan_->showPopup();
}

void TVerktoypanel::VisPlanvelger()
{
    if (visPlan_)
        return;
    // Set before the layout and the signal, as both OrdneBaandrad and Tabrekkefolge read it.
    visPlan_ = true;
    OrdneBaandrad();
    emit NyeKnapper(); // Tab reaches it now
}

// One change can carry several flags, so each is tested by itself and only the controls concerned
// are refreshed.
void TVerktoypanel::Vis(TEndring hva)
{
    if (Har(hva, TEndring::Baand)) {
        // A free range has no band: every button comes up.
        const int valgt = tilstand_.Visning().ValgtBaand;
        // Element 0 is the whole plan and counts as -1, so band 2 checks element 3.
        for (std::size_t i = 0; i < baandknapper_.size(); ++i)
            baandknapper_[i]->setChecked(static_cast<int>(i) - 1 == valgt);
    }
    if (Har(hva, TEndring::Plan)) {
        // The selector comes before the buttons, whose layout needs visPlan_, and the signal last,
        // when Tabrekkefolge lists the new buttons and not the deleted ones.
        FyllPlanvelger();
        ByggBaandknapper();
        emit NyeKnapper();
    }
    if (Har(hva, TEndring::Omraade))
        skala_->setCurrentIndex(tilstand_.Skala());
    if (Har(hva, TEndring::Type))
        diagram_->setCurrentIndex(static_cast<int>(tilstand_.Visning().Type));
    if (Har(hva, TEndring::Brytere)) {
        dipper_->setChecked(tilstand_.VisDipper());
        baandbredde_->setChecked(tilstand_.VisBaandbredde());
    }
    if (Har(hva, TEndring::Lasting) || Har(hva, TEndring::Filer))
        VisFilknappene();
}

void TVerktoypanel::VisFilknappene()
{
    // While a load runs the list is being filled: what would change it waits, and says why.
    const bool ledig = !tilstand_.Laster();
    const bool filer = !tilstand_.Filer().empty();
    const std::pair<QPushButton*, QString> knapper[] = {
        {aapne_, tr("Åpne én eller flere S1P-filer (erstatter dem som vises)")},
        {leggTil_, tr("Legg til én eller flere S1P-filer")},
        {fjern_, tr("Fjern filen som er valgt i listen")},
        {fjernAlle_, QString()},
    };
    for (const auto& [knapp, tips] : knapper) {
        // Removing needs something to remove: with no files and no load running, the two opening
        // buttons are enabled and these two are not.
        const bool trengerFiler = knapp == fjern_ || knapp == fjernAlle_;
        knapp->setEnabled(ledig && (!trengerFiler || filer));
        knapp->setToolTip(ledig ? tips : Venter());
    }
}

// The list holds plain pointers to the band buttons, so it must be fetched again after each
// NyeKnapper.
QList<QWidget*> TVerktoypanel::Tabrekkefolge() const
{
    QList<QWidget*> r = {aapne_, leggTil_, fjern_, fjernAlle_, zoomInn_, zoomUt_,
                         skala_, dipper_, baandbredde_, diagram_};
    for (QToolButton* k : baandknapper_)
        r << k;
    // A hidden selector is left out, which is why VisPlanvelger announces a new order.
    if (visPlan_)
        r << plan_;
    return r;
}
