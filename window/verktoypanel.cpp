// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/verktoypanel.h"

#include "diagram/qtekst.h"
#include "diagram/visning.h"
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

const QString Venter = QStringLiteral("Filer leses inn. Vent til innlesingen er ferdig, eller trykk Escape for å avbryte den.");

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
    connect(&tilstand_, &TTilstand::Endret, this, &TVerktoypanel::Vis);
    VisFilknappene();
}

QPushButton* TVerktoypanel::LagKnapp(const QString& tekst, int venstre, int bredde)
{
    return Plasser(new QPushButton(tekst, filrad_), venstre, 6, bredde, 28);
}

void TVerktoypanel::ByggFilrad()
{
    QWidget* p = filrad_;
    aapne_ = LagKnapp(QStringLiteral("Åpne..."), 8, 90);
    connect(aapne_, &QPushButton::clicked, this, &TVerktoypanel::Aapne);
    leggTil_ = LagKnapp(QStringLiteral("Legg til..."), 104, 90);
    connect(leggTil_, &QPushButton::clicked, this, &TVerktoypanel::LeggTil);
    fjern_ = LagKnapp(QStringLiteral("Fjern"), 200, 70);
    connect(fjern_, &QPushButton::clicked, this, &TVerktoypanel::Fjern);
    fjernAlle_ = LagKnapp(QStringLiteral("Fjern alle"), 276, 80);
    connect(fjernAlle_, &QPushButton::clicked, this, &TVerktoypanel::FjernAlle);
    zoomInn_ = LagKnapp(QStringLiteral("Zoom inn"), 380, 80);
    connect(zoomInn_, &QPushButton::clicked, this, [this] { tilstand_.ZoomInn(); });
    zoomUt_ = LagKnapp(QStringLiteral("Zoom ut"), 466, 80);
    connect(zoomUt_, &QPushButton::clicked, this, [this] { tilstand_.ZoomUt(); });

    // At least its 90 pixels, wider where the font needs it to show the whole text, always
    // ending just before the selector.
    skalaEtikett_ = new QLabel(QStringLiteral("SWR-skala 1 til:"), p);
    const int etikettbredde = std::max(90, skalaEtikett_->sizeHint().width());
    Plasser(skalaEtikett_, 660 - etikettbredde, 12, etikettbredde, 20);
    skala_ = Plasser(new QComboBox(p), 664, 8, 60, 24);
    for (const double topp : Skalatopper)
        skala_->addItem(Q(FormaterTall(topp, "0")));
    skala_->setCurrentIndex(tilstand_.Skala());
    skala_->setToolTip(QStringLiteral("Øverste SWR i diagrammet (logaritmisk skala)"));
    // activated and clicked come from the user only, never from filling or restoring.
    connect(skala_, &QComboBox::activated, this, [this](int i) { tilstand_.VelgSkala(i); });
    dipper_ = Plasser(new QCheckBox(QStringLiteral("Vis dipper i diagrammet"), p), 744, 10, 170, 22);
    dipper_->setChecked(tilstand_.VisDipper());
    connect(dipper_, &QCheckBox::clicked, this, [this](bool vis) { tilstand_.SettVisDipper(vis); });
    baandbredde_ = Plasser(new QCheckBox(QStringLiteral("Vis båndbredde"), p), 920, 10, 130, 22);
    baandbredde_->setChecked(tilstand_.VisBaandbredde());
    connect(baandbredde_, &QCheckBox::clicked, this, [this](bool vis) { tilstand_.SettVisBaandbredde(vis); });

    diagramEtikett_ = new QLabel(QStringLiteral("Diagram:"), p);
    const int diagrambredde = std::max(52, diagramEtikett_->sizeHint().width());
    Plasser(diagramEtikett_, 1060, 12, diagrambredde, 20);
    diagram_ = Plasser(new QComboBox(p), 1064 + diagrambredde, 8, 96, 24);
    for (const TDiagramtype type : Diagramtyper)
        diagram_->addItem(QString::fromUtf8(Visningsnavn(type).Valg));
    diagram_->setToolTip(QStringLiteral(
        "Hva diagrammet viser: SWR, impedansen (R og X) over frekvensen, Smith-diagrammet, "
        "eller båndets dipp over tid (historikk)"));
    connect(diagram_, &QComboBox::activated, this, [this](int i) {
        tilstand_.VelgType(static_cast<TDiagramtype>(std::clamp(i, 0, static_cast<int>(std::size(Diagramtyper)) - 1)));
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
    p->installEventFilter(this);
}

void TVerktoypanel::OrdneFilrad()
{
    const int forsteX = flyttbare_.front().second.left();
    const int hoyreKant = flyttbare_.back().second.right();
    const bool toRader = filrad_->width() < hoyreKant + 8;
    for (const auto& [w, plass] : flyttbare_)
        w->setGeometry(toRader ? plass.translated(8 - forsteX, 32) : plass);
    filrad_->setFixedHeight(toRader ? 72 : 40);
}

bool TVerktoypanel::eventFilter(QObject* o, QEvent* e)
{
    if (o == filrad_ && e->type() == QEvent::Resize)
        OrdneFilrad();
    return QWidget::eventFilter(o, e);
}

void TVerktoypanel::ByggBaandrad()
{
    int x = 8;
    for (int i = HeleHF; i < AntallBaand; ++i) {
        auto* k = new QToolButton(baandrad_);
        k->setCheckable(true);
        k->setAutoRaise(false);
        if (i == HeleHF) {
            k->setText(QStringLiteral("Hele HF"));
            k->setToolTip(Q(FormaterTall(1, "0.#") + "–" + FormaterTall(30, "0") + " MHz"));
            Plasser(k, x, 3, 76, 28);
            x += 82;
        } else {
            const TBaand& b = Baandplan[i];
            k->setText(QString::fromUtf8(b.Betegnelse.data(), b.Betegnelse.size()));
            k->setToolTip(Q("Båndet " + FormaterTall(b.LavMHz, "0.000") + "–" +
                            FormaterTall(b.HoyMHz, "0.000") + " MHz. Dippen letes etter i " +
                            FormaterTall(SokFra(i), "0.000") + "–" +
                            FormaterTall(SokTil(i), "0.000") + " MHz."));
            Plasser(k, x, 3, 58, 28);
            x += 62;
        }
        connect(k, &QToolButton::clicked, this, [this, i] { tilstand_.VelgBaand(i); });
        baandknapper_[static_cast<std::size_t>(i + 1)] = k;
    }
    baandknapper_[0]->setChecked(true);
}

void TVerktoypanel::Vis(TEndring hva)
{
    if (Har(hva, TEndring::Baand)) {
        // A free range has no band: every button comes up.
        const int valgt = tilstand_.Visning().ValgtBaand;
        for (int i = HeleHF; i < AntallBaand; ++i)
            baandknapper_[static_cast<std::size_t>(i + 1)]->setChecked(i == valgt);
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
        {aapne_, QStringLiteral("Åpne én eller flere S1P-filer (erstatter dem som vises)")},
        {leggTil_, QStringLiteral("Legg til én eller flere S1P-filer")},
        {fjern_, QStringLiteral("Fjern filen som er valgt i listen")},
        {fjernAlle_, QString()},
    };
    for (const auto& [knapp, tips] : knapper) {
        const bool trengerFiler = knapp == fjern_ || knapp == fjernAlle_;
        knapp->setEnabled(ledig && (!trengerFiler || filer));
        knapp->setToolTip(ledig ? tips : Venter);
    }
}

QList<QWidget*> TVerktoypanel::Tabrekkefolge() const
{
    QList<QWidget*> r = {aapne_, leggTil_, fjern_, fjernAlle_, zoomInn_, zoomUt_,
                         skala_, dipper_, baandbredde_, diagram_};
    for (QToolButton* k : baandknapper_)
        r << k;
    return r;
}
