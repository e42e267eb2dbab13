// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/tilpasningsvindu.h"

#include "data/klipprad.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/klipprad.h"
#include "tekst/lnettverk.h"
#include "tekst/tallformat.h"
#include "window/klippradvindu.h"
#include "window/mainform.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QVBoxLayout>

// Builds the dialog for matching with L-networks and holds the main window's functions that open
// and refresh it. The dialog owns no choices: a typed frequency or target or a selected row goes
// to vindu_.Tilstand, and Fyll draws the widgets back from that state. fyller_ keeps Fyll's own
// table changes from returning as choices, and vistFrekvens_ tells an untouched frequency from a
// typed one. VisTilpasning sets the state, fills the dialog and shows it; hiding it clears the
// switch again.
TTilpasningsvindu::TTilpasningsvindu(TMainForm& vindu) : QDialog(&vindu), vindu_(vindu)
{
    setWindowTitle(tr("Tilpasning (L-nettverk)"));
    auto* lag = new QVBoxLayout(this);
    Overskrift = new QLabel(this);
    QFont fet = Overskrift->font();
    fet.setBold(true);
    Overskrift->setFont(fet);
    Overskrift->setWordWrap(true);
    lag->addWidget(Overskrift);

    auto* rad = new QHBoxLayout();
    auto* frekvens = new QLabel(tr("&Frekvens (MHz):"), this);
    FrekvensFelt = new QLineEdit(this);
    FrekvensFelt->setMaximumWidth(110);
    frekvens->setBuddy(FrekvensFelt);
    auto* dippen = new QPushButton(tr("&Dippen i båndet"), this);
    // Buttons in a QDialog are auto-default: Enter in a field would click this one and replace the
    // frequency just typed with the dip.
    dippen->setAutoDefault(false);
    auto* maal = new QLabel(tr("Mål (&Ω):"), this);
    MaalFelt = new QLineEdit(this);
    MaalFelt->setMaximumWidth(80);
    maal->setBuddy(MaalFelt);
    rad->addWidget(frekvens);
    rad->addWidget(FrekvensFelt);
    rad->addWidget(dippen);
    rad->addSpacing(12);
    rad->addWidget(maal);
    rad->addWidget(MaalFelt);
    rad->addSpacing(12);
    rad->addWidget(new QLabel(tr("Ctrl+T i diagrammet tar frekvensen ved pekeren."), this));
    rad->addStretch();
    lag->addLayout(rad);
    // editingFinished comes both on Enter and when the field loses focus, so both handlers must
    // bear being called with unchanged text.
    connect(FrekvensFelt, &QLineEdit::editingFinished, this, &TTilpasningsvindu::FrekvensEndret);
    connect(MaalFelt, &QLineEdit::editingFinished, this, &TTilpasningsvindu::MaalEndret);
    connect(dippen, &QPushButton::clicked, this, [this] { vindu_.Tilstand.SettTilpasningsfrekvens(std::nullopt); });

    Tabell = new QTableWidget(this);
    Tabell->verticalHeader()->hide();
    Tabell->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabell->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabell->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabell->setAccessibleName(tr("L-nettverk"));
    connect(Tabell, &QTableWidget::itemSelectionChanged, this, [this] {
        if (fyller_)
            return;
        // Whole rows are selected, so any item of the selection gives the row, and the row is the
        // solution's index.
        const QList<QTableWidgetItem*> valgt = Tabell->selectedItems();
        if (!valgt.isEmpty())
            vindu_.Tilstand.VelgLosning(static_cast<std::size_t>(valgt.front()->row()));
    });
    lag->addWidget(Tabell, 1);
    auto* forbehold = new QLabel(tr("Velg en løsning for å tegne den kraftig i Smith-diagrammet. ") +
                                     Q(Tekst("Tilpasning", Tilpasningsforbehold)),
                                 this);
    forbehold->setWordWrap(true);
    lag->addWidget(forbehold);
    resize(900, 260);
}

// Qt deletes the child widgets in the base destructor; a signal from them then would reach
// handlers that use members already destroyed.
TTilpasningsvindu::~TTilpasningsvindu()
{
    // The fields are destroyed after this class is gone: see TKlippradVindu.
    FrekvensFelt->disconnect(this);
    MaalFelt->disconnect(this);
    Tabell->disconnect(this);
}

void TTilpasningsvindu::Fyll()
{
    // Clearing the table and selecting a row below both change the selection. Without the flag
    // they would call VelgLosning, which announces a change in the middle of the filling. The
    // rollback restores the flag on every way out.
    const QScopedValueRollback fyller(fyller_, true);
    const TTilstand& t = vindu_.Tilstand;
    const std::shared_ptr<const TNettverksbilde> b = t.Nettverksbilde();
    if (!t.Tilpasningsfil())
        Overskrift->setText(tr("Ingen vist fil har en impedans å tilpasse."));
    else if (!b)
        Overskrift->setText(tr("Velg et bånd for dippen, eller skriv en frekvens."));
    else
        Overskrift->setText(Q(Tilpasningsoverskrift(b->Svar, b->Navn, *b->Fil, *t.Plan())));
    // The frequency the answer was computed at comes first, so a dip's frequency is shown too;
    // then the one the user gave; else the field is empty. FrekvensEndret compares with this exact
    // text.
    vistFrekvens_ = b && b->Svar.FrekvMHz > 0     ? Q(FormaterMHz(b->Svar.FrekvMHz))
                    : t.Tilpasningsvalg().MHz ? Q(FormaterMHz(*t.Tilpasningsvalg().MHz))
                                              : QString();
    // A field with focus is left alone, so a refresh does not overwrite what is being typed.
    if (!FrekvensFelt->hasFocus())
        FrekvensFelt->setText(vistFrekvens_);
    if (!MaalFelt->hasFocus())
        MaalFelt->setText(Q(FormaterTallKort(t.Tilpasningsvalg().MaalOhm, "0.###")));
    const bool losninger = b && b->Svar.Hinder == TNetthinder::Ingen;
    // The first row holds the column titles. With 5 rows the table gets 4, and rader[1] lands in
    // table row 0, which keeps row numbers equal to solution indexes.
    const std::vector<std::vector<std::string>> rader =
        losninger ? Losningstabell(b->Svar) : std::vector<std::vector<std::string>>{};
    Tabell->clear();
    Tabell->setColumnCount(rader.empty() ? 0 : static_cast<int>(rader[0].size()));
    Tabell->setRowCount(rader.empty() ? 0 : static_cast<int>(rader.size()) - 1);
    if (!rader.empty()) {
        QStringList titler;
        for (const std::string& tittel : rader[0])
            titler << Q(tittel);
        Tabell->setHorizontalHeaderLabels(titler);
    }
    for (std::size_t r = 1; r < rader.size(); ++r)
        for (std::size_t k = 0; k < rader[r].size(); ++k)
            Tabell->setItem(static_cast<int>(r - 1), static_cast<int>(k), new QTableWidgetItem(Q(rader[r][k])));
    Tabell->resizeColumnsToContents();
    // The chosen index can lie beyond the solutions of a new answer; then no row is selected.
    if (losninger && b->Valgt < b->Svar.Losninger.size())
        Tabell->selectRow(static_cast<int>(b->Valgt));
}

// Takes the typed frequency into the state, or says in the status line why it can't be used and
// draws the fields again.
void TTilpasningsvindu::FrekvensEndret()
{
    const QString tekst = FrekvensFelt->text().trimmed();
    if (tekst == vistFrekvens_)
        return; // as it was shown (the dip's frequency, say): no new choice
    const std::optional<double> mhz = LesPositivtTall(tekst.toStdString());
    if (mhz && RimeligMaal(*mhz)) {
        vindu_.Tilstand.SettTilpasningsfrekvens(mhz);
        return;
    }
    // An emptied field gives no message; the choice stays, and Fyll puts its text back once the
    // field has lost focus.
    if (!tekst.isEmpty())
        vindu_.SettStatustekst(tr("«%1» kan ikke være frekvensen: %2.")
                                   .arg(tekst, mhz ? Q(Maalgrenser()) : tr("det er ingen frekvens i MHz"))
                                   .toStdString());
    Fyll();
}

void TTilpasningsvindu::MaalEndret()
{
    const QString tekst = MaalFelt->text().trimmed();
    const std::optional<double> ohm = LesPositivtTall(tekst.toStdString());
    // Both ends are allowed: 1 and 10000 pass, 0.5 and 10001 are refused with the message below.
    if (ohm && *ohm >= 1.0 && *ohm <= 10000.0) {
        // Setting the target puts the chosen solution back to the first, so leaving the field with
        // the same target must not do it.
        if (*ohm != vindu_.Tilstand.Tilpasningsvalg().MaalOhm)
            vindu_.Tilstand.SettTilpasningsmaal(*ohm);
        return;
    }
    vindu_.SettStatustekst(tr("«%1» kan ikke være målet: en motstand fra 1 til 10000 Ω.").arg(tekst).toStdString());
    Fyll();
}

void TTilpasningsvindu::hideEvent(QHideEvent* e)
{
    QDialog::hideEvent(e);
    // However the dialog is hidden, the state hears of it here, and Diagramdata then leaves the
    // networks out of the diagram.
    vindu_.Tilstand.SettVisTilpasning(false);
}

void TTilpasningsvindu::PlasserForsteGang()
{
    // Later calls return here, so a place the user has moved the dialog to is kept.
    if (plassert_)
        return;
    plassert_ = true;
    PlasserVedSiden(*this, vindu_);
}

// --- the window's side ---

std::optional<double> TMainForm::PekerensFrekvens(const TMaalefil* spor) const
{
    const TPekersted sted{Tilstand.Visning(), Utforming(), Peker, Tilstand.Filer()};
    // The answer depends on the view shown, so the object for that view's type translates the
    // pointer's place.
    return Visningsart(Tilstand.Visning().Type).FrekvensVedPekeren(sted, spor);
}

void TMainForm::VisTilpasning()
{
    // The pointer's frequency first, taken in the view it points at.
    if (const std::optional<double> mhz = PekerensFrekvens(Tilstand.Tilpasningsfil()); mhz && RimeligMaal(*mhz))
        Tilstand.SettTilpasningsfrekvens(mhz);
    // Made at the first use and kept; the main window is its parent and deletes it.
    if (!tilpasning_)
        tilpasning_ = new TTilpasningsvindu(*this);
    Tilstand.SettVisTilpasning(true);
    VelgDiagramtype(TDiagramtype::Smith);
    // Filled here explicitly, since OppdaterTilpasning skips a dialog that is not visible yet.
    tilpasning_->Fyll();
    tilpasning_->PlasserForsteGang();
    tilpasning_->show();
    tilpasning_->raise();
    tilpasning_->activateWindow();
}

void TMainForm::OppdaterTilpasning()
{
    // A hidden dialog may hold old contents; VisTilpasning fills it before it is shown again.
    if (tilpasning_ && tilpasning_->isVisible())
        tilpasning_->Fyll();
}
