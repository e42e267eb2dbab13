// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/markorvindu.h"

#include "data/klipprad.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/klipprad.h"
#include "tekst/markorer.h"
#include "tekst/tallformat.h"
#include "window/klippradvindu.h"
#include "window/mainform.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

// Shows the document's markers in a dialog and lets the user add, remove and compare them. The
// dialog keeps no copy: Fyll rebuilds the list, the two choosers and the values from
// vindu_.Tilstand, and the handlers write back there without refilling the widgets themselves.
// Typed and pointed frequencies pass the same range check and meet in TMainForm::SettMarkor, which
// reports the outcome in the status line. The main window creates the dialog on first use and
// refills it only while it is visible.
TMarkorvindu::TMarkorvindu(TMainForm& vindu) : QDialog(&vindu), vindu_(vindu)
{
    setWindowTitle(tr("Markører"));
    auto* lag = new QVBoxLayout(this);
    Liste = new QListWidget(this);
    Liste->setAccessibleName(tr("Markører"));
    lag->addWidget(Liste, 1);

    auto* rad = new QHBoxLayout();
    auto* etikett = new QLabel(tr("&Frekvens (MHz):"), this);
    Felt = new QLineEdit(this);
    Felt->setMaximumWidth(110);
    etikett->setBuddy(Felt);
    LeggTil = new QPushButton(tr("&Legg til"), this);
    Fjern = new QPushButton(tr("F&jern"), this);
    FjernAlle = new QPushButton(tr("Fjern &alle"), this);
    // A QDialog would otherwise let Enter in Felt click a button as well, so LeggTilSkrevet could
    // run a second time on the field it had just cleared.
    for (QPushButton* k : {LeggTil, Fjern, FjernAlle})
        k->setAutoDefault(false);
    rad->addWidget(etikett);
    rad->addWidget(Felt);
    rad->addWidget(LeggTil);
    rad->addWidget(Fjern);
    rad->addWidget(FjernAlle);
    rad->addStretch();
    lag->addLayout(rad);

    auto* delta = new QHBoxLayout();
    delta->addWidget(new QLabel(tr("Forskjell:"), this));
    Til = new QComboBox(this);
    Fra = new QComboBox(this);
    delta->addWidget(Til);
    delta->addWidget(new QLabel(QStringLiteral("\u2212"), this));
    delta->addWidget(Fra);
    delta->addStretch();
    lag->addLayout(delta);

    Verdier = new QLabel(this);
    Verdier->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lag->addWidget(Verdier);
    lag->addWidget(new QLabel(tr("Ctrl+E i diagrammet setter en markør ved pekeren; høyst åtte."), this));

    connect(Felt, &QLineEdit::returnPressed, this, &TMarkorvindu::LeggTilSkrevet);
    connect(LeggTil, &QPushButton::clicked, this, &TMarkorvindu::LeggTilSkrevet);
    connect(Fjern, &QPushButton::clicked, this, [this] {
        if (Liste->currentRow() >= 0)
            vindu_.Tilstand.FjernMarkor(static_cast<std::size_t>(Liste->currentRow()));
    });
    connect(FjernAlle, &QPushButton::clicked, this, [this] { vindu_.Tilstand.SettMarkorer({}); });
    connect(Fra, &QComboBox::currentIndexChanged, this, &TMarkorvindu::DeltaValgt);
    connect(Til, &QComboBox::currentIndexChanged, this, &TMarkorvindu::DeltaValgt);
    resize(520, 360);
}

TMarkorvindu::~TMarkorvindu()
{
    // The child widgets are deleted by the base class, after this part of the object is gone; a
    // signal sent then must not reach a slot here.
    Felt->disconnect(this);
    Fra->disconnect(this);
    Til->disconnect(this);
}

void TMarkorvindu::Fyll()
{
    // Clearing the choosers and adding their first item emit currentIndexChanged; while this is
    // set DeltaValgt ignores it, so a half-filled pair never reaches the document.
    const QScopedValueRollback fyller(fyller_, true);
    const TTilstand& t = vindu_.Tilstand;
    const std::vector<double>& mhz = t.Markorer();
    // Read before clear(), which resets the row to -1.
    const int valgt = Liste->currentRow();
    Liste->clear();
    Fra->clear();
    Til->clear();
    for (std::size_t i = 0; i < mhz.size(); ++i) {
        Liste->addItem(Q(Markornavn(i) + "  " + FormaterMHz(mhz[i]) + " MHz"));
        Fra->addItem(Q(Markornavn(i)));
        Til->addItem(Q(Markornavn(i)));
    }
    // Keeps the selection on the same row or the new last one: row 2 with two markers left gives
    // min(2, 1) = 1, and an empty list gives -1, no selection.
    Liste->setCurrentRow(std::min(valgt, static_cast<int>(mhz.size()) - 1));
    const auto [fra, til] = t.Markordelta();
    // An index beyond the list leaves the chooser blank.
    Fra->setCurrentIndex(fra < mhz.size() ? static_cast<int>(fra) : -1);
    Til->setCurrentIndex(til < mhz.size() ? static_cast<int>(til) : -1);
    Fra->setEnabled(mhz.size() >= 2);
    Til->setEnabled(mhz.size() >= 2);
    Fjern->setEnabled(!mhz.empty());
    FjernAlle->setEnabled(!mhz.empty());
    LeggTil->setEnabled(mhz.size() < TTilstand::MestMarkorer);
    std::vector<const TMaalefil*> filer;
    for (const auto& f : t.Filer())
        if (f->Valg.Vis)
            filer.push_back(f.get());
    QString tekst;
    for (const std::string& l : Markorlinjer(mhz, t.Markordelta(), filer, 8))
        tekst += (tekst.isEmpty() ? QString() : QStringLiteral("\n")) + Q(l);
    Verdier->setText(mhz.empty() ? tr("Ingen markører.") : tekst);
}

void TMarkorvindu::LeggTilSkrevet()
{
    const QString tekst = Felt->text().trimmed();
    const std::optional<double> mhz = LesPositivtTall(tekst.toStdString());
    // A number outside the limits is answered with the limits, other text with "no frequency";
    // either way the field keeps its text for correction.
    if (!mhz || !RimeligMaal(*mhz)) {
        vindu_.SettStatustekst(tr("«%1» kan ikke være en markør: %2.")
                                   .arg(tekst, mhz ? Q(Maalgrenser()) : tr("det er ingen frekvens i MHz"))
                                   .toStdString());
        return;
    }
    vindu_.SettMarkor(*mhz);
    Felt->clear();
}

void TMarkorvindu::DeltaValgt()
{
    // An index of -1 would turn into a huge position when cast to size_t.
    if (fyller_ || Fra->currentIndex() < 0 || Til->currentIndex() < 0)
        return;
    vindu_.Tilstand.SettMarkordelta(static_cast<std::size_t>(Fra->currentIndex()),
                                    static_cast<std::size_t>(Til->currentIndex()));
}

void TMarkorvindu::PlasserForsteGang()
{
    // Placed once only, so reopening keeps the position the user moved it to.
    if (plassert_)
        return;
    plassert_ = true;
    PlasserVedSiden(*this, vindu_);
}

// --- the window's side ---

void TMainForm::VisMarkorer()
{
    if (!markorer_)
        markorer_ = new TMarkorvindu(*this);
    // OppdaterMarkorer skips a hidden dialog, so its contents may be stale until this call.
    markorer_->Fyll();
    markorer_->PlasserForsteGang();
    markorer_->show();
    markorer_->raise();
    markorer_->activateWindow();
}

void TMainForm::OppdaterMarkorer()
{
    if (markorer_ && markorer_->isVisible())
        markorer_->Fyll();
}

bool TMainForm::SettMarkor(double mhz)
{
    if (Tilstand.LeggTilMarkor(mhz)) {
        // Relies on the new marker being last: with three in the list, its name comes from index
        // 2.
        SettStatustekst(tr("Markør %1 ved %2 MHz.")
                            .arg(Q(Markornavn(Tilstand.Markorer().size() - 1)), Q(FormaterMHz(mhz)))
                            .toStdString());
        return true;
    }
    SettStatustekst(tr("Høyst åtte markører: fjern en med Ctrl+Shift+E først.").toStdString());
    return false;
}

void TMainForm::MarkorVedPekeren()
{
    // File A comes first, the matching file when there is none; on the Smith chart the frequency
    // is read from that file's points.
    const std::optional<double> mhz = PekerensFrekvens(Spor() ? Spor() : Tilstand.Tilpasningsfil());
    if (!mhz || !RimeligMaal(*mhz)) {
        SettStatustekst(tr("Pek på en frekvens i diagrammet (SWR, impedans eller Smith), og trykk Ctrl+E.").toStdString());
        return;
    }
    SettMarkor(*mhz);
}
