// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/klippradvindu.h"
#include "data/oversettelse.h"

#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/klipprad.h"
#include "tekst/tallformat.h"
#include "window/diagramflate.h"
#include "window/mainform.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

std::optional<double> TolkPositivt(const QString& tekst)
{
    return LesPositivtTall(tekst.trimmed().toStdString());
}

constexpr int Lengdekolonne = 1;
constexpr int Merknadkolonne = AntallKlippkolonner - 1;

// The least the advice is read in; a side narrower than this is no place for it.
constexpr QSize MinsteKlippvindu(560, 220);
// The remark column's width: the least it wraps to, and what the window asks for at first.
constexpr int MinsteMerknad = 240;
constexpr int OnsketMerknad = 360;
// A long file name gives way in its middle (its tooltip has it whole) before the numbers do.
constexpr int StorsteNavn = 280;

} // namespace

QRect PlassVedSiden(const QRect& hoved, const QRect& skjerm, QSize onsket, int diagramBunn)
{
    const int bredde = std::min(onsket.width(), skjerm.width());
    const int hoyde = std::min(onsket.height(), skjerm.height());
    const auto iHoyden = [&](int y, int h) { return std::max(skjerm.top(), std::min(y, skjerm.bottom() + 1 - h)); };
    const auto iBredden = [&](int x, int b) { return std::max(skjerm.left(), std::min(x, skjerm.right() + 1 - b)); };
    const int hoyre = skjerm.right() - hoved.right();
    const int venstre = hoved.left() - skjerm.left();
    const int under = skjerm.bottom() - hoved.bottom();
    const int over = hoved.top() - skjerm.top();
    // A side where the whole of it fits first, then one where the least of it does.
    for (const QSize trengs : {QSize(bredde, hoyde), MinsteKlippvindu}) {
        if (hoyre >= trengs.width())
            return {hoved.right() + 1, iHoyden(hoved.top(), hoyde), std::min(bredde, hoyre), hoyde};
        if (venstre >= trengs.width()) {
            const int b = std::min(bredde, venstre);
            return {hoved.left() - b, iHoyden(hoved.top(), hoyde), b, hoyde};
        }
        if (under >= trengs.height())
            return {iBredden(hoved.left(), bredde), hoved.bottom() + 1, bredde, std::min(hoyde, under)};
        if (over >= trengs.height()) {
            const int h = std::min(hoyde, over);
            return {iBredden(hoved.left(), bredde), hoved.top() - h, bredde, h};
        }
    }
    // No room outside: over the table, below the diagram, as far as the window and screen go.
    const int bunn = std::min(hoved.bottom(), skjerm.bottom());
    const int topp = std::max(skjerm.top(), std::min(diagramBunn + 1, bunn + 1 - MinsteKlippvindu.height()));
    const int b = std::min(bredde, std::max(hoved.width(), MinsteKlippvindu.width()));
    return {iBredden(hoved.center().x() - b / 2, b), topp, b, std::min(hoyde, bunn + 1 - topp)};
}

TKlippradVindu::TKlippradVindu(TMainForm& vindu) : QDialog(&vindu), vindu_(vindu)
{
    setWindowTitle(tr("Klippråd"));
    auto* lag = new QVBoxLayout(this);
    Overskrift = new QLabel(this);
    QFont fet = Overskrift->font();
    fet.setBold(true);
    Overskrift->setFont(fet);
    lag->addWidget(Overskrift);

    auto* maalrad = new QHBoxLayout();
    auto* maalEtikett = new QLabel(tr("&Mål (MHz):"), this);
    MaalFelt = new QLineEdit(this);
    MaalFelt->setMaximumWidth(110);
    maalEtikett->setBuddy(MaalFelt);
    auto* midten = new QPushButton(tr("Båndets &midte"), this);
    midten->setAutoDefault(false);
    maalrad->addWidget(maalEtikett);
    maalrad->addWidget(MaalFelt);
    maalrad->addWidget(midten);
    maalrad->addWidget(new QLabel(tr("Ctrl+M i diagrammet setter målet ved pekeren."), this));
    maalrad->addStretch();
    lag->addLayout(maalrad);
    Maalmerknad = new QLabel(this);
    Maalmerknad->setWordWrap(true);
    Maalmerknad->hide();
    lag->addWidget(Maalmerknad);
    connect(MaalFelt, &QLineEdit::editingFinished, this, &TKlippradVindu::MaalEndret);
    connect(midten, &QPushButton::clicked, this, [this] { vindu_.SettKlippmaal(std::nullopt); });

    Tabell = new QTableWidget(this);
    Tabell->setColumnCount(AntallKlippkolonner);
    QStringList titler;
    for (const char* t : Klippkolonner)
        titler << Q(Tekst("Klipprad", t));
    Tabell->setHorizontalHeaderLabels(titler);
    Tabell->verticalHeader()->hide();
    Tabell->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabell->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    Tabell->setAccessibleName(tr("Klippråd"));
    Tabell->setWordWrap(true);
    Tabell->setTextElideMode(Qt::ElideMiddle);
    Tabell->viewport()->installEventFilter(this);
    connect(Tabell, &QTableWidget::itemChanged, this, &TKlippradVindu::LengdeEndret);
    lag->addWidget(Tabell, 1);

    Tilpasning = new QLabel(this);
    Tilpasning->setWordWrap(true);
    lag->addWidget(Tilpasning);
    auto* forbehold = new QLabel(Q(Tekst("Klipprad", Klippforbehold)), this);
    forbehold->setWordWrap(true);
    lag->addWidget(forbehold);

    resize(980, 320);
}

TKlippradVindu::~TKlippradVindu()
{
    // The fields are destroyed after this class is gone: a target field losing its focus then
    // would finish its editing into an object that is no longer one.
    MaalFelt->disconnect(this);
    Tabell->disconnect(this);
    Tabell->viewport()->removeEventFilter(this);
}

void TKlippradVindu::Fyll()
{
    const QScopedValueRollback fyller(fyller_, true);
    const TTilstand& t = vindu_.Tilstand;
    const std::optional<double> maal = t.Klippmaal();
    const TKlippgrunnlag g = t.Klippgrunnlag();
    const bool baand = maal.has_value();
    Overskrift->setText(baand ? Q(Klippoverskrift((*g.Plan)[g.Baand], g.MaalMHz))
                              : tr("Velg et bånd for å få klippråd."));
    MaalFelt->setEnabled(baand);
    if (!MaalFelt->hasFocus())
        MaalFelt->setText(baand ? Q(FormaterMHz(*maal)) : QString());
    QString merknad = baand ? Q(::Maalmerknad((*g.Plan)[g.Baand], g.MaalMHz)) : QString();
    if (!merknad.isEmpty())
        merknad = merknad.front().toUpper() + merknad.mid(1) + QLatin1Char('.');
    Maalmerknad->setText(merknad);
    Maalmerknad->setVisible(!merknad.isEmpty());

    Tabell->setRowCount(baand ? static_cast<int>(g.Filer.size()) : 0);
    for (int r = 0; r < Tabell->rowCount(); ++r) {
        const TKlippfil& f = g.Filer[static_cast<std::size_t>(r)];
        const std::vector<std::string> tekster = KlippradTekster(g, static_cast<std::size_t>(r));
        for (int k = 0; k < AntallKlippkolonner; ++k) {
            auto* celle = new QTableWidgetItem(Q(tekster[static_cast<std::size_t>(k)]));
            Qt::ItemFlags flagg = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (k == Lengdekolonne) {
                flagg |= Qt::ItemIsEditable;
                celle->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(f.Fil)));
                if (!f.LengdeM)
                    celle->setText({});
                celle->setToolTip(f.Fil->Valg.Lengde ? tr("Oppgitt lengde; tøm feltet for lengden i filnavnet")
                                  : f.LengdeM ? tr("Lengden i filnavnet; skriv en annen for å endre den")
                                              : tr("Skriv antennens lengde i meter"));
            }
            if (k == Merknadkolonne || k == 0)
                celle->setToolTip(celle->text());
            if (k == 0 && (r == g.A || r == g.B)) {
                QFont fet = celle->font();
                fet.setBold(true);
                celle->setFont(fet);
            }
            celle->setFlags(flagg);
            Tabell->setItem(r, k, celle);
        }
    }
    for (int k = 0; k < Merknadkolonne; ++k)
        Tabell->resizeColumnToContents(k);
    Tabell->setColumnWidth(0, std::min(Tabell->columnWidth(0), StorsteNavn));
    GiMerknadenRom();
    Tilpasning->setVisible(baand && g.MedTilpasning());
    if (baand && g.MedTilpasning())
        Tilpasning->setText(Q(Tilpasningstekst(g)));
}

void TKlippradVindu::MaalEndret()
{
    if (!vindu_.Tilstand.Klippmaal())
        return;
    const QString tekst = MaalFelt->text().trimmed();
    const std::optional<double> mhz = TolkPositivt(tekst);
    if (mhz && RimeligMaal(*mhz)) {
        vindu_.SettKlippmaal(mhz);
        return;
    }
    vindu_.SettStatustekst(::Fyll(Tekst("TKlippradVindu", "«%1» kan ikke være målet: %2."),
                                {tekst.toStdString(),
                                 mhz ? Maalgrenser() : Tekst("TKlippradVindu", "det er ingen frekvens i MHz")}));
    Fyll(); // back to the target in force
}

void TKlippradVindu::LengdeEndret(QTableWidgetItem* celle)
{
    if (fyller_ || !celle || celle->column() != Lengdekolonne)
        return;
    const auto* fil = static_cast<const TMaalefil*>(celle->data(Qt::UserRole).value<const void*>());
    const QString tekst = celle->text().trimmed();
    const std::optional<double> lengde = TolkPositivt(tekst);
    if (!tekst.isEmpty() && !lengde)
        vindu_.SettStatustekst(::Fyll(Tekst("TKlippradVindu", "«%1» er ingen lengde i meter."), {tekst.toStdString()}));
    else if (lengde && !RimeligLengde(*lengde))
        vindu_.SettStatustekst(::Fyll(Tekst("TKlippradVindu", "«%1» kan ikke være lengden: %2."),
                                    {tekst.toStdString(), Lengdegrenser()}));
    else
        vindu_.SettLengde(fil, lengde);
    // Drawn again after the edit has ended; the cell is the table's until then.
    QMetaObject::invokeMethod(this, &TKlippradVindu::Fyll, Qt::QueuedConnection);
}

int TKlippradVindu::Talloverbredde() const
{
    int bredde = 0;
    for (int k = 0; k < Merknadkolonne; ++k)
        bredde += Tabell->columnWidth(k);
    return bredde;
}

// The remark takes the width the numbers leave, at least enough for a few words a line, and wraps:
// a long remark makes its row taller, never the table wider.
void TKlippradVindu::GiMerknadenRom()
{
    Tabell->setColumnWidth(Merknadkolonne, std::max(MinsteMerknad, Tabell->viewport()->width() - Talloverbredde()));
    Tabell->resizeRowsToContents();
}

bool TKlippradVindu::eventFilter(QObject* hvem, QEvent* e)
{
    if (hvem == Tabell->viewport() && e->type() == QEvent::Resize)
        GiMerknadenRom();
    return QDialog::eventFilter(hvem, e);
}

void PlasserVedSiden(QWidget& vindu, const TMainForm& hoved)
{
    const QScreen* skjerm = hoved.screen();
    if (!skjerm)
        return;
    if (vindu.layout())
        vindu.layout()->activate();
    const QRect ramme = PlassVedSiden(hoved.frameGeometry(), skjerm->availableGeometry(), vindu.frameGeometry().size(),
                                      hoved.DiagramBunn());
    vindu.resize(ramme.size() - (vindu.frameGeometry().size() - vindu.size()));
    vindu.move(ramme.topLeft());
}

void TKlippradVindu::PlasserForsteGang()
{
    if (plassert_)
        return;
    plassert_ = true;
    const QScreen* skjerm = vindu_.screen();
    if (!skjerm)
        return;
    const int diagramBunn = vindu_.DiagramBunn();
    layout()->activate(); // the table's place in the dialog, before it is first shown
    const int tabellkant = 2 * Tabell->frameWidth() + Tabell->verticalScrollBar()->sizeHint().width();
    const QSize kant = frameGeometry().size() - Tabell->size() + QSize(tabellkant, 0);
    const QSize onsket(Talloverbredde() + OnsketMerknad + kant.width(), frameGeometry().height());
    const QRect ramme = PlassVedSiden(vindu_.frameGeometry(), skjerm->availableGeometry(), onsket, diagramBunn);
    // A window's position is its frame's; its size is what is inside the frame.
    resize(ramme.size() - (frameGeometry().size() - size()));
    move(ramme.topLeft());
}

void TKlippradVindu::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    vindu_.Klippradet(false);
}

// --- the window's side ---

void TMainForm::VisKlipprad()
{
    if (!klipprad_)
        klipprad_ = new TKlippradVindu(*this);
    Tilstand.SettVisKlipprad(true);
    klipprad_->Fyll();
    klipprad_->PlasserForsteGang();
    klipprad_->show();
    klipprad_->raise();
    klipprad_->activateWindow();
}

void TMainForm::Klippradet(bool vist) { Tilstand.SettVisKlipprad(vist); }

void TMainForm::OppdaterKlipprad()
{
    if (klipprad_ && klipprad_->isVisible())
        klipprad_->Fyll();
}

void TMainForm::SettKlippmaal(std::optional<double> mhz) { Tilstand.SettKlippmaal(mhz); }

void TMainForm::KlippmaalVedPekeren()
{
    if (!Tilstand.Klippmaal()) {
        SettStatustekst(Tekst("TMainForm", "Velg et bånd for å få klippråd."));
        return;
    }
    if (!Visningsart(Tilstand.Visning().Type).OverFrekvens() || !Peker.MusOver || !Utforming().Tegnbar) {
        SettStatustekst(Tekst("TMainForm", "Pek på frekvensen i SWR- eller impedansdiagrammet, og trykk Ctrl+M."));
        return;
    }
    const double mhz = XTilFrekvens(Akser(Tilstand.Visning(), Utforming()), Peker.MusX);
    if (!RimeligMaal(mhz)) {
        SettStatustekst(Fyll(Tekst("TMainForm", "Pekeren står ikke på et mulig mål: %1."), {Maalgrenser()}));
        return;
    }
    VisKlipprad();
    SettKlippmaal(mhz);
}

void TMainForm::SettLengde(const TMaalefil* fil, std::optional<double> meter) { Tilstand.SettLengde(fil, meter); }
