// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/matekabeldialog.h"

#include "data/oversettelse.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/kabeltabell.h"
#include "tekst/matekabel.h"
#include "tekst/tallformat.h"
#include "tekst/tidsdomene.h"
#include "window/filnavn.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

// The selector's choices besides the listed cables, which are their places in the list (0 and up).
enum TArt { Ingen = -1, Egne = -2, AapenFil = -3, KortFil = -4 };

// A number as a Norwegian types it: a decimal comma is a point.
std::optional<double> Tall(const QLineEdit* felt)
{
    // Turns "3,5" into "3.5" before it is read. The bare text "0" is answered here as 0.0, a value
    // and not a failure, so a caller testing the optional lets a typed zero through. Other texts,
    // also "0,0", are left to LesPositivtTall.
    const std::string t = felt->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    if (t == "0")
        return 0.0;
    return LesPositivtTall(t);
}

// The texts made here also fill the fields, and accept reads those of the user's own cable back
// through Tall, so the two must agree on how a number is written.
QString Norsk(double v) { return Q(FormaterTall(v, "0.###")); }

QString Kabeltekst(const TKabeltype& k)
{
    return QString::fromStdString(k.Navn) + QStringLiteral(" (%1 Ω, VF %2)").arg(Norsk(k.Z0), Norsk(k.VF));
}

} // namespace

// naa is the cable the file has now and may be null. kabler is copied into kabler_, and the places
// in the selector count in that copy, so its order must not change while the dialog lives.
TMatekabelDialog::TMatekabelDialog(QWidget* forelder, const QString& fil, const TMatekabel* naa, const TKabelliste& kabler)
    : QDialog(forelder), kabler_(kabler)
{
    setWindowTitle(tr("Matekabel – %1").arg(fil));
    auto* lag = new QVBoxLayout(this);
    auto* forklaring = new QLabel(tr(
        "Målt gjennom kabelen fra stasjonen? Oppgi kabelen, så viser Kurvelo antennen slik den er "
        "ved matepunktet: impedans, resonans, Smith-diagram og SWR med kabelens tap og "
        "transformasjon tatt bort. Strøm på utsiden av skjermen (fellesmodus) kan ingen kabel "
        "ta bort."), this);
    forklaring->setWordWrap(true);
    lag->addWidget(forklaring);

    auto* skjema = skjema_ = new QFormLayout;
    auto* sokrad = new QHBoxLayout;
    sok_ = new QLineEdit(this);
    sok_->setAccessibleName(tr("Søk etter kabel"));
    sok_->setPlaceholderText(tr("navn, type eller kilde: rg213, lmr 400, belden, fujikura"));
    sok_->setClearButtonEnabled(true);
    treff_ = new QLabel(this);
    sokrad->addWidget(sok_, 1);
    sokrad->addWidget(treff_);
    skjema->addRow(tr("Søk:"), sokrad);
    art_ = new QComboBox(this);
    art_->setAccessibleName(tr("Kabel"));
    art_->setMaxVisibleItems(20);
    skjema->addRow(tr("Kabel:"), art_);
    kilde_ = new QLabel(this);
    kilde_->setWordWrap(true);
    kilde_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kilde_->setAccessibleName(tr("Kilde"));
    skjema->addRow(tr("Kilde:"), kilde_);
    lengde_ = new QLineEdit(this);
    lengde_->setAccessibleName(tr("Lengde (m)"));
    skjema->addRow(tr("Lengde (m):"), lengde_);
    vf_ = new QLineEdit(this);
    vf_->setAccessibleName(tr("Hastighetsfaktor"));
    skjema->addRow(tr("Hastighetsfaktor:"), vf_);
    // Takes the two member pointers by reference, since it creates the edits itself and stores
    // them there. The loss comes first and its frequency second, the order egne_ also keeps.
    const auto par = [&](QLineEdit*& tap, QLineEdit*& mhz, const QString& navn) {
        auto* rad = new QHBoxLayout;
        tap = new QLineEdit(this);
        mhz = new QLineEdit(this);
        rad->addWidget(tap);
        rad->addWidget(new QLabel(tr("dB/100 m ved"), this));
        rad->addWidget(mhz);
        rad->addWidget(new QLabel(QStringLiteral("MHz"), this));
        skjema->addRow(navn, rad);
        tap->setAccessibleName(navn + QStringLiteral(" dB/100 m"));
        mhz->setAccessibleName(navn + QStringLiteral(" MHz"));
    };
    par(tap1_, mhz1_, tr("Tap:"));
    par(tap2_, mhz2_, tr("Tap (valgfritt):"));
    z0_ = new QLineEdit(QStringLiteral("50"), this);
    z0_->setAccessibleName(QStringLiteral("Z0 (Ω)"));
    skjema->addRow(QStringLiteral("Z0 (Ω):"), z0_);
    auto* filrad = new QHBoxLayout;
    fil_ = new QLineEdit(this);
    fil_->setAccessibleName(tr("Kabelfil"));
    auto* velg = new QPushButton(tr("Velg..."), this);
    filrad->addWidget(fil_, 1);
    filrad->addWidget(velg);
    skjema->addRow(tr("Kabelfil:"), filrad);
    lag->addLayout(skjema);
    om_ = new QLabel(this);
    om_->setWordWrap(true);
    lag->addWidget(om_);
    feil_ = new QLabel(this);
    feil_->setWordWrap(true);
    QPalette rod = feil_->palette();
    rod.setColor(QPalette::WindowText, QColor(170, 0, 0));
    feil_->setPalette(rod);
    lag->addWidget(feil_);
    lag->addStretch(1); // a taller dialog keeps its fields together at the top
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    lag->addWidget(knapper);
    connect(knapper, &QDialogButtonBox::accepted, this, &TMatekabelDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &TMatekabelDialog::reject);
    // Connected before the first fill, so VelgArt below already reaches VisFelter when it moves
    // the selector.
    connect(art_, &QComboBox::currentIndexChanged, this, &TMatekabelDialog::VisFelter);
    connect(sok_, &QLineEdit::textChanged, this, &TMatekabelDialog::Sok);
    // editingFinished comes on Enter or when the field loses focus, so the cable file is not read
    // anew for each key. The length is connected too because the text about the cable depends on
    // it.
    connect(fil_, &QLineEdit::editingFinished, this, &TMatekabelDialog::VisKabelfilen);
    connect(lengde_, &QLineEdit::editingFinished, this, &TMatekabelDialog::VisKabelfilen);
    connect(velg, &QPushButton::clicked, this, [this] {
        const QString valgt = QFileDialog::getOpenFileName(this, tr("Kabelmåling"), fil_->text(),
                                                           tr("Touchstone S1P (*.s1p *.S1P);;Alle filer (*)"));
        if (!valgt.isEmpty()) {
            fil_->setText(valgt);
            // setText does not emit editingFinished, so a file picked in the file dialog must be
            // shown by this call.
            VisKabelfilen();
        }
    });

    // What the file has now; a cable of one's own starts at 50 Ω.
    egne_ = {QString(), QString(), QString(), QString(), QString(), QStringLiteral("50")};
    int art = Ingen;
    if (naa && naa->Art == TMatekabel::TArt::Maalt) {
        art = naa->Maalt.Kortsluttet ? KortFil : AapenFil;
        fil_->setText(Filtekst(naa->Maalt.Filnavn));
    } else if (naa) {
        const TKabelmodell& m = naa->Modell;
        const TKabeltype* type = m.Type.empty() ? nullptr : FinnKabeltype(m.Type, kabler_);
        // The pointer minus the start of kabler_ is the cable's place, which the selector stores
        // as its data. This holds because the lookup was made in kabler_ itself and not in the
        // caller's list.
        art = type ? static_cast<int>(type - kabler_.data()) : Egne;
        lengde_->setText(Norsk(m.LengdeM));
        if (!type) {
            // Values of the user's own, or a listed cable no longer listed, as its loss at 10 and 100 MHz.
            std::vector<TTappunkt> tap = m.Tap;
            if (m.Ledd)
                tap = {{10.0, m.TapDB100m(10.0)}, {100.0, m.TapDB100m(100.0)}};
            // A missing point gives an empty text: a cable with one loss point leaves the second
            // pair blank, which accept takes as no second point.
            const auto ved = [&](std::size_t i, bool mhz) {
                return i < tap.size() ? Norsk(mhz ? tap[i].MHz : tap[i].DBPer100m) : QString();
            };
            egne_ = {Norsk(m.VF), ved(0, false), ved(0, true), ved(1, false), ved(1, true), Norsk(m.Z0)};
        }
    }
    // The selector must be filled first, as VelgArt finds a choice among its items. VisFelter is
    // then called outright because no signal comes when the choice is still Ingen, and the fields
    // would stay enabled. VisKabelfilen comes last, when choice, file and length are in place.
    Sok();
    VelgArt(art);
    VisFelter();
    VisKabelfilen();
}

// Reads the item's data and not its row, since rows move with each search. A selector without a
// current item counts as Ingen.
int TMatekabelDialog::Art() const { return art_->currentIndex() < 0 ? Ingen : art_->currentData().toInt(); }

void TMatekabelDialog::VelgArt(int art)
{
    // A choice that is not in the list leaves the selector where it stands.
    const int i = art_->findData(art);
    if (i >= 0)
        art_->setCurrentIndex(i);
}

void TMatekabelDialog::Sok()
{
    // The choice is read before the list is cleared, so that it can be found again afterwards.
    const int valgt = art_->count() == 0 ? Ingen : Art();
    const std::vector<std::size_t> funnet = SokKabler(kabler_, sok_->text().toStdString());
    // The kinds below zero become huge numbers in the cast and match no place, so med is true just
    // for a listed cable among those found. With Egne chosen, a search that finds places 4 and 7
    // therefore moves the choice to 4; with 7 chosen it stays at 7.
    const bool med = std::find(funnet.begin(), funnet.end(), static_cast<std::size_t>(valgt)) != funnet.end();
    {
        // Clearing the selector and adding its first item both move the current index. Unblocked,
        // VisFelter would run for these passing choices, store and refill the fields and wipe the
        // error text.
        const QSignalBlocker stille(art_);
        art_->clear();
        art_->addItem(tr("Ingen: målingen som den er"), Ingen);
        // A listed cable the search does not find stays while nothing else is found, so the
        // choice is not lost by a word that finds none.
        if (valgt >= 0 && !med && funnet.empty())
            art_->addItem(Kabeltekst(kabler_[static_cast<std::size_t>(valgt)]), valgt);
        for (const std::size_t i : funnet)
            art_->addItem(Kabeltekst(kabler_[i]), static_cast<int>(i));
        art_->addItem(tr("Egne verdier"), Egne);
        art_->addItem(tr("Målt kabel med åpen ende"), AapenFil);
        art_->addItem(tr("Målt kabel med kortsluttet ende"), KortFil);
        // A search is made to find a cable: the first it finds is chosen unless the one chosen is among them.
        const bool ny = !sok_->text().trimmed().isEmpty() && !funnet.empty() && !med;
        // If the earlier choice is not in the new list, the selector rests on its first item,
        // Ingen.
        VelgArt(ny ? static_cast<int>(funnet.front()) : valgt);
    }
    if (sok_->text().trimmed().isEmpty())
        treff_->clear();
    else if (funnet.empty())
        treff_->setText(tr("Ingen kabel passer"));
    else
        treff_->setText(funnet.size() == 1 ? tr("1 kabel passer") : tr("%1 kabler passer").arg(funnet.size()));
    // The signal was blocked above, so a changed choice must be passed on by hand. An unchanged
    // one leaves the fields and what is typed in them alone.
    if (Art() != valgt)
        VisFelter();
}

void TMatekabelDialog::keyPressEvent(QKeyEvent* e)
{
    // A line edit lets Enter pass on to the dialog, where QDialog would press the default button.
    // The key is stopped here while the search has the focus.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && focusWidget() == sok_) {
        (lengde_->isEnabled() ? static_cast<QWidget*>(lengde_) : art_)->setFocus(Qt::TabFocusReason);
        return;
    }
    QDialog::keyPressEvent(e);
}

void TMatekabelDialog::VisFelter()
{
    const int art = Art();
    const std::array<QLineEdit*, 6> felter = {vf_, tap1_, mhz1_, tap2_, mhz2_, z0_};
    // The user's values are saved before a listed cable writes its figures over them below. Type
    // VF 0,7, look at a listed cable and return to Egne, and 0,7 is back.
    if (forrigeArt_ == Egne && art != Egne) {
        egne_.clear();
        for (QLineEdit* f : felter)
            egne_ << f->text();
    }
    // Refilled just on the way into Egne; a repeated call while Egne stays chosen must not
    // overwrite what is being typed. value() gives an empty text for a place egne_ does not have.
    if (art == Egne && forrigeArt_ != Egne)
        for (std::size_t i = 0; i < felter.size(); ++i)
            felter[i]->setText(egne_.value(static_cast<qsizetype>(i)));
    // Set after both comparisons above, which need the former choice.
    forrigeArt_ = art;
    const bool egne = art == Egne;
    const bool fil = art == AapenFil || art == KortFil;
    lengde_->setEnabled(art != Ingen);
    for (QLineEdit* felt : {vf_, tap1_, mhz1_, tap2_, mhz2_, z0_})
        felt->setEnabled(egne);
    fil_->setEnabled(fil);
    om_->setVisible(fil);
    feil_->clear();
    kilde_->clear();
    // Hides the whole row with its label, which is why the form layout is kept as a member.
    skjema_->setRowVisible(kilde_, art >= 0);
    // A listed cable shows its figures, greyed: the loss at 10 and 100 MHz in the fields, and
    // where it is from with its loss across the bands.
    if (art >= 0) {
        const TKabeltype& k = kabler_[static_cast<std::size_t>(art)];
        vf_->setText(Norsk(k.VF));
        z0_->setText(Norsk(k.Z0));
        tap1_->setText(Q(Taptekst(k.Tap.DBPer100m(10.0))));
        mhz1_->setText(QStringLiteral("10"));
        tap2_->setText(Q(Taptekst(k.Tap.DBPer100m(100.0))));
        mhz2_->setText(QStringLiteral("100"));
        QStringList tap;
        for (const double mhz : Visningsfrekvenser)
            tap << tr("%1 ved %2 MHz").arg(Q(FormaterTall(k.Tap.DBPer100m(mhz), "0.00")), Q(FormaterTall(mhz, "0.#")));
        kilde_->setText(tr("%1.\nTap (dB/100 m): %2.").arg(Q(Tekst("Kabelkilde", k.Kilde.c_str())), tap.join(QStringLiteral(", "))));
    }
}

void TMatekabelDialog::VisKabelfilen()
{
    // What the measured cable says of itself, to hold against its datasheet.
    const int art = Art();
    if ((art != AapenFil && art != KortFil) || fil_->text().trimmed().isEmpty()) {
        om_->clear();
        return;
    }
    // Builds the same choice as accept would, but just to describe the cable; valg_ is not
    // touched.
    TKabelvalg valg;
    valg.Fil = Filbytes(fil_->text().trimmed());
    valg.Kortsluttet = art == KortFil;
    std::string grunn;
    const std::shared_ptr<const TMatekabel> kabel = LagMatekabel(valg, grunn);
    if (!kabel) {
        om_->setText(tr("Kabelfilen kan ikke brukes: %1").arg(Q(grunn)));
        return;
    }
    // May be empty, and is handed on so: the length is optional for a measured cable.
    const std::optional<double> lengde = Tall(lengde_);
    // The same cable's length from its end's peak along it: both must say the same.
    om_->setText(Q(Kabelegenskapstekst(kabel->Maalt, lengde) + "\n" + KabellengdeFraTopptekst(kabel->Maalt, lengde)));
}

void TMatekabelDialog::accept()
{
    // Each early return without QDialog::accept keeps the dialog open with the reason in feil_.
    // valg_ is set right before closing, so a refused attempt leaves it as it was.
    const int art = Art();
    TKabelvalg valg;
    if (art == Ingen) {
        // Valg() is empty here and also after Cancel, so the caller needs the dialog's result to
        // tell "no cable" from "no change".
        valg_.reset();
        QDialog::accept();
        return;
    }
    if (art == AapenFil || art == KortFil) {
        if (fil_->text().trimmed().isEmpty()) {
            feil_->setText(tr("Velg filen med kabelmålingen."));
            return;
        }
        // The length field is neither required nor stored for a measured cable; it serves the text
        // in VisKabelfilen.
        valg.Fil = Filbytes(fil_->text().trimmed());
        valg.Kortsluttet = art == KortFil;
        valg_ = valg;
        QDialog::accept();
        return;
    }
    const std::optional<double> lengde = Tall(lengde_);
    if (!lengde) {
        feil_->setText(tr("Skriv kabelens lengde i meter."));
        return;
    }
    TKabelmodell m;
    if (art >= 0) {
        // Taken from the list and not from the greyed fields, whose figures are formatted for
        // reading.
        m = Modell(kabler_[static_cast<std::size_t>(art)], *lengde);
    } else {
        m.LengdeM = *lengde;
        const std::optional<double> vf = Tall(vf_), z0 = Tall(z0_), t1 = Tall(tap1_), f1 = Tall(mhz1_);
        if (!vf || !z0 || !t1 || !f1) {
            feil_->setText(tr("Skriv hastighetsfaktor, Z0 og tapet ved én frekvens (og gjerne ved en til)."));
            return;
        }
        m.VF = *vf;
        m.Z0 = *z0;
        // A point is stored with its frequency first, the reverse of the order of the fields.
        m.Tap.push_back({*f1, *t1});
        // One filled field of the second pair demands the other: a loss of 6,5 without its MHz
        // stops here, while two blank ones leave a single point.
        if (!tap2_->text().trimmed().isEmpty() || !mhz2_->text().trimmed().isEmpty()) {
            const std::optional<double> t2 = Tall(tap2_), f2 = Tall(mhz2_);
            if (!t2 || !f2) {
                feil_->setText(tr("Det andre tapet trenger både dB/100 m og MHz."));
                return;
            }
            m.Tap.push_back({*f2, *t2});
        }
    }
    // Listed cables and the user's own both pass this check, so a length of 0 that Tall let
    // through is also put to Modellfeil.
    if (const std::string hvorfor = Modellfeil(m); !hvorfor.empty()) {
        feil_->setText(tr("Kabelen kan ikke brukes: %1.").arg(Q(hvorfor)));
        return;
    }
    valg.Modell = m;
    valg_ = valg;
    QDialog::accept();
}
