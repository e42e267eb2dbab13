// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/klippradvindu.h"

#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/klipprad.h"
#include "tekst/tallformat.h"
#include "window/diagramflate.h"
#include "window/mainform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

TKlippradVindu::TKlippradVindu(TMainForm& vindu) : QDialog(&vindu), vindu_(vindu)
{
    setWindowTitle(QStringLiteral("Klippråd"));
    auto* lag = new QVBoxLayout(this);
    Overskrift = new QLabel(this);
    QFont fet = Overskrift->font();
    fet.setBold(true);
    Overskrift->setFont(fet);
    lag->addWidget(Overskrift);

    auto* maalrad = new QHBoxLayout();
    auto* maalEtikett = new QLabel(QStringLiteral("&Mål (MHz):"), this);
    MaalFelt = new QLineEdit(this);
    MaalFelt->setMaximumWidth(110);
    maalEtikett->setBuddy(MaalFelt);
    auto* midten = new QPushButton(QStringLiteral("Båndets &midte"), this);
    midten->setAutoDefault(false);
    maalrad->addWidget(maalEtikett);
    maalrad->addWidget(MaalFelt);
    maalrad->addWidget(midten);
    maalrad->addWidget(new QLabel(QStringLiteral("Ctrl+M i diagrammet setter målet ved pekeren."), this));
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
        titler << QString::fromUtf8(t);
    Tabell->setHorizontalHeaderLabels(titler);
    Tabell->verticalHeader()->hide();
    Tabell->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabell->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    Tabell->setAccessibleName(QStringLiteral("Klippråd"));
    Tabell->horizontalHeader()->setStretchLastSection(true);
    connect(Tabell, &QTableWidget::itemChanged, this, &TKlippradVindu::LengdeEndret);
    lag->addWidget(Tabell, 1);

    Tilpasning = new QLabel(this);
    Tilpasning->setWordWrap(true);
    lag->addWidget(Tilpasning);
    auto* forbehold = new QLabel(QString::fromUtf8(Klippforbehold), this);
    forbehold->setWordWrap(true);
    lag->addWidget(forbehold);

    resize(980, 320);
}

void TKlippradVindu::Fyll()
{
    const QScopedValueRollback fyller(fyller_, true);
    const TTilstand& t = vindu_.Tilstand;
    const std::optional<double> maal = t.Klippmaal();
    const TKlippgrunnlag g = t.Klippgrunnlag();
    const bool baand = maal.has_value();
    Overskrift->setText(baand ? Q(Klippoverskrift(g.Baand, g.MaalMHz))
                              : QStringLiteral("Velg et bånd for å få klippråd."));
    MaalFelt->setEnabled(baand);
    if (!MaalFelt->hasFocus())
        MaalFelt->setText(baand ? Q(FormaterMHz(*maal)) : QString());
    QString merknad = baand ? Q(::Maalmerknad(g.Baand, g.MaalMHz)) : QString();
    if (!merknad.isEmpty())
        merknad = merknad.front().toUpper() + merknad.mid(1) + QLatin1Char('.');
    Maalmerknad->setText(merknad);
    Maalmerknad->setVisible(!merknad.isEmpty());

    Tabell->setRowCount(baand ? static_cast<int>(g.Filer.size()) : 0);
    for (int r = 0; r < Tabell->rowCount(); ++r) {
        const TKlippfil& f = g.Filer[static_cast<std::size_t>(r)];
        const std::vector<std::string> tekster =
            KlippradTekster(Klipprad(*f.Fil, g.Baand, g.MaalMHz, f.LengdeM), f);
        for (int k = 0; k < AntallKlippkolonner; ++k) {
            auto* celle = new QTableWidgetItem(Q(tekster[static_cast<std::size_t>(k)]));
            Qt::ItemFlags flagg = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (k == Lengdekolonne) {
                flagg |= Qt::ItemIsEditable;
                celle->setData(Qt::UserRole, QVariant::fromValue(static_cast<const void*>(f.Fil)));
                if (!f.LengdeM)
                    celle->setText({});
                celle->setToolTip(f.Fil->Lengde ? QStringLiteral("Oppgitt lengde; tøm feltet for lengden i filnavnet")
                                  : f.LengdeM ? QStringLiteral("Lengden i filnavnet; skriv en annen for å endre den")
                                              : QStringLiteral("Skriv antennens lengde i meter"));
            }
            celle->setFlags(flagg);
            Tabell->setItem(r, k, celle);
        }
    }
    Tabell->resizeColumnsToContents();
    Tilpasning->setVisible(baand && g.MedTilpasning());
    if (baand && g.MedTilpasning())
        Tilpasning->setText(Q(Tilpasningstekst(::Tilpasning(g), g.MaalMHz)));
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
    vindu_.SettStatustekst("«" + tekst.toStdString() + "» kan ikke være målet: " +
                           (mhz ? Maalgrenser() : "det er ingen frekvens i MHz") + ".");
    Fyll(); // back to the target in force
}

void TKlippradVindu::LengdeEndret(QTableWidgetItem* celle)
{
    if (fyller_ || !celle || celle->column() != Lengdekolonne)
        return;
    const auto* fil = static_cast<const TS1P*>(celle->data(Qt::UserRole).value<const void*>());
    const QString tekst = celle->text().trimmed();
    const std::optional<double> lengde = TolkPositivt(tekst);
    if (!tekst.isEmpty() && !lengde)
        vindu_.SettStatustekst("«" + tekst.toStdString() + "» er ingen lengde i meter.");
    else if (lengde && !RimeligLengde(*lengde))
        vindu_.SettStatustekst("«" + tekst.toStdString() + "» kan ikke være lengden: " +
                               Lengdegrenser() + ".");
    else
        vindu_.SettLengde(fil, lengde);
    // Drawn again after the edit has ended; the cell is the table's until then.
    QMetaObject::invokeMethod(this, &TKlippradVindu::Fyll, Qt::QueuedConnection);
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
    Tilstand.VisKlipprad = true;
    klipprad_->Fyll();
    klipprad_->show();
    klipprad_->raise();
    klipprad_->activateWindow();
    Diagram->update();
}

void TMainForm::Klippradet(bool vist)
{
    Tilstand.VisKlipprad = vist;
    Diagram->update();
}

void TMainForm::OppdaterKlipprad()
{
    if (klipprad_ && klipprad_->isVisible())
        klipprad_->Fyll();
}

void TMainForm::SettKlippmaal(std::optional<double> mhz)
{
    Tilstand.KlippMaal = mhz;
    OppdaterKlipprad();
    Diagram->update();
}

void TMainForm::KlippmaalVedPekeren()
{
    if (!Tilstand.Klippmaal()) {
        SettStatustekst("Velg et bånd for å få klippråd.");
        return;
    }
    const bool overFrekvens = Tilstand.Visning.Type == TDiagramtype::SWR ||
                             Tilstand.Visning.Type == TDiagramtype::Impedans;
    if (!overFrekvens || !Peker.MusOver || !Utforming().Tegnbar) {
        SettStatustekst("Pek på frekvensen i SWR- eller impedansdiagrammet, og trykk Ctrl+M.");
        return;
    }
    const double mhz = XTilFrekvens(Akser(Tilstand.Visning, Utforming()), Peker.MusX);
    if (!RimeligMaal(mhz)) {
        SettStatustekst("Pekeren står ikke på et mulig mål: " + Maalgrenser() + ".");
        return;
    }
    VisKlipprad();
    SettKlippmaal(mhz);
}

void TMainForm::SettLengde(const TS1P* fil, std::optional<double> meter)
{
    const int i = Tilstand.Plass(fil);
    if (i < 0)
        return;
    Tilstand.Filer[static_cast<std::size_t>(i)]->Lengde = meter;
    OppdaterKlipprad();
}
