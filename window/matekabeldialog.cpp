// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/matekabeldialog.h"

#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/matekabel.h"
#include "tekst/tallformat.h"
#include "window/filnavn.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

// The choices of the first selector, after the listed cables.
enum TArt { Ingen = 0, Egne = 1 + static_cast<int>(Kabeltyper.size()), AapenFil, KortFil };

// A number as a Norwegian types it: a decimal comma is a point.
std::optional<double> Tall(const QLineEdit* felt)
{
    const std::string t = felt->text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString();
    if (t == "0")
        return 0.0;
    return LesPositivtTall(t);
}

QString Norsk(double v) { return Q(FormaterTall(v, "0.###")); }

} // namespace

TMatekabelDialog::TMatekabelDialog(QWidget* forelder, const QString& fil, const TMatekabel* naa) : QDialog(forelder)
{
    setWindowTitle(QStringLiteral("Matekabel – ") + fil);
    auto* lag = new QVBoxLayout(this);
    auto* forklaring = new QLabel(QStringLiteral(
        "Målt gjennom kabelen fra stasjonen? Oppgi kabelen, så viser Kurvelo antennen slik den er "
        "ved matepunktet: impedans, resonans, Smith-diagram og SWR med kabelens tap og "
        "transformasjon tatt bort. Strøm på utsiden av skjermen (fellesmodus) kan ingen kabel "
        "ta bort."), this);
    forklaring->setWordWrap(true);
    lag->addWidget(forklaring);

    auto* skjema = new QFormLayout;
    art_ = new QComboBox(this);
    art_->addItem(QStringLiteral("Ingen: målingen som den er"));
    for (const TKabeltype& k : Kabeltyper)
        art_->addItem(QString::fromUtf8(k.Navn.data(), static_cast<qsizetype>(k.Navn.size())) +
                      QStringLiteral(" (%1 Ω, VF %2)").arg(Norsk(k.Z0), Norsk(k.VF)));
    art_->addItem(QStringLiteral("Egne verdier"));
    art_->addItem(QStringLiteral("Målt kabel med åpen ende"));
    art_->addItem(QStringLiteral("Målt kabel med kortsluttet ende"));
    skjema->addRow(QStringLiteral("Kabel:"), art_);
    lengde_ = new QLineEdit(this);
    lengde_->setAccessibleName(QStringLiteral("Lengde (m)"));
    skjema->addRow(QStringLiteral("Lengde (m):"), lengde_);
    vf_ = new QLineEdit(this);
    vf_->setAccessibleName(QStringLiteral("Hastighetsfaktor"));
    skjema->addRow(QStringLiteral("Hastighetsfaktor:"), vf_);
    const auto par = [&](QLineEdit*& tap, QLineEdit*& mhz, const QString& navn) {
        auto* rad = new QHBoxLayout;
        tap = new QLineEdit(this);
        mhz = new QLineEdit(this);
        rad->addWidget(tap);
        rad->addWidget(new QLabel(QStringLiteral("dB/100 m ved"), this));
        rad->addWidget(mhz);
        rad->addWidget(new QLabel(QStringLiteral("MHz"), this));
        skjema->addRow(navn, rad);
        tap->setAccessibleName(navn + QStringLiteral(" dB/100 m"));
        mhz->setAccessibleName(navn + QStringLiteral(" MHz"));
    };
    par(tap1_, mhz1_, QStringLiteral("Tap:"));
    par(tap2_, mhz2_, QStringLiteral("Tap (valgfritt):"));
    z0_ = new QLineEdit(QStringLiteral("50"), this);
    z0_->setAccessibleName(QStringLiteral("Z0 (Ω)"));
    skjema->addRow(QStringLiteral("Z0 (Ω):"), z0_);
    auto* filrad = new QHBoxLayout;
    fil_ = new QLineEdit(this);
    fil_->setAccessibleName(QStringLiteral("Kabelfil"));
    auto* velg = new QPushButton(QStringLiteral("Velg..."), this);
    filrad->addWidget(fil_, 1);
    filrad->addWidget(velg);
    skjema->addRow(QStringLiteral("Kabelfil:"), filrad);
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
    auto* knapper = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    lag->addWidget(knapper);
    connect(knapper, &QDialogButtonBox::accepted, this, &TMatekabelDialog::accept);
    connect(knapper, &QDialogButtonBox::rejected, this, &TMatekabelDialog::reject);
    connect(art_, &QComboBox::currentIndexChanged, this, &TMatekabelDialog::VisFelter);
    connect(fil_, &QLineEdit::editingFinished, this, &TMatekabelDialog::VisKabelfilen);
    connect(lengde_, &QLineEdit::editingFinished, this, &TMatekabelDialog::VisKabelfilen);
    connect(velg, &QPushButton::clicked, this, [this] {
        const QString valgt = QFileDialog::getOpenFileName(this, QStringLiteral("Kabelmåling"), fil_->text(),
                                                           QStringLiteral("Touchstone S1P (*.s1p *.S1P);;Alle filer (*)"));
        if (!valgt.isEmpty()) {
            fil_->setText(valgt);
            VisKabelfilen();
        }
    });

    // What the file has now; a cable of one's own starts at 50 Ω.
    egne_ = {QString(), QString(), QString(), QString(), QString(), QStringLiteral("50")};
    if (naa && naa->Art == TMatekabel::TArt::Maalt) {
        art_->setCurrentIndex(naa->Maalt.Kortsluttet ? KortFil : AapenFil);
        fil_->setText(Filtekst(naa->Maalt.Filnavn));
    } else if (naa) {
        const TKabelmodell& m = naa->Modell;
        const TKabeltype* type = m.Type.empty() ? nullptr : FinnKabeltype(m.Type);
        forrigeArt_ = type ? 1 + static_cast<int>(type - Kabeltyper.data()) : Egne;
        art_->setCurrentIndex(forrigeArt_);
        lengde_->setText(Norsk(m.LengdeM));
        vf_->setText(Norsk(m.VF));
        z0_->setText(Norsk(m.Z0));
        if (!m.Tap.empty()) {
            tap1_->setText(Norsk(m.Tap[0].DBPer100m));
            mhz1_->setText(Norsk(m.Tap[0].MHz));
        }
        if (m.Tap.size() > 1) {
            tap2_->setText(Norsk(m.Tap[1].DBPer100m));
            mhz2_->setText(Norsk(m.Tap[1].MHz));
        }
    }
    VisFelter();
    VisKabelfilen();
}

void TMatekabelDialog::VisFelter()
{
    const int art = art_->currentIndex();
    const std::array<QLineEdit*, 6> felter = {vf_, tap1_, mhz1_, tap2_, mhz2_, z0_};
    if (forrigeArt_ == Egne && art != Egne) {
        egne_.clear();
        for (QLineEdit* f : felter)
            egne_ << f->text();
    }
    if (art == Egne && forrigeArt_ != Egne)
        for (std::size_t i = 0; i < felter.size(); ++i)
            felter[i]->setText(egne_.value(static_cast<qsizetype>(i)));
    forrigeArt_ = art;
    const bool egne = art == Egne;
    const bool fil = art == AapenFil || art == KortFil;
    lengde_->setEnabled(art != Ingen);
    for (QLineEdit* felt : {vf_, tap1_, mhz1_, tap2_, mhz2_, z0_})
        felt->setEnabled(egne);
    fil_->setEnabled(fil);
    om_->setVisible(fil);
    feil_->clear();
    // A listed cable shows its figures, greyed.
    if (art >= 1 && art < Egne) {
        const TKabeltype& k = Kabeltyper[static_cast<std::size_t>(art - 1)];
        vf_->setText(Norsk(k.VF));
        z0_->setText(Norsk(k.Z0));
        tap1_->setText(Q(Taptekst(k.Tap[0].DBPer100m)));
        mhz1_->setText(Norsk(k.Tap[0].MHz));
        tap2_->setText(Q(Taptekst(k.Tap[1].DBPer100m)));
        mhz2_->setText(Norsk(k.Tap[1].MHz));
    }
}

void TMatekabelDialog::VisKabelfilen()
{
    // What the measured cable says of itself, to hold against its datasheet.
    const int art = art_->currentIndex();
    if ((art != AapenFil && art != KortFil) || fil_->text().trimmed().isEmpty()) {
        om_->clear();
        return;
    }
    TKabelvalg valg;
    valg.Fil = Filbytes(fil_->text().trimmed());
    valg.Kortsluttet = art == KortFil;
    std::string grunn;
    const std::shared_ptr<const TMatekabel> kabel = LagMatekabel(valg, grunn);
    if (!kabel) {
        om_->setText(QStringLiteral("Kabelfilen kan ikke brukes: ") + Q(grunn));
        return;
    }
    const std::optional<double> lengde = Tall(lengde_);
    om_->setText(Q(Kabelegenskapstekst(kabel->Maalt, lengde)));
}

void TMatekabelDialog::accept()
{
    const int art = art_->currentIndex();
    TKabelvalg valg;
    if (art == Ingen) {
        valg_.reset();
        QDialog::accept();
        return;
    }
    if (art == AapenFil || art == KortFil) {
        if (fil_->text().trimmed().isEmpty()) {
            feil_->setText(QStringLiteral("Velg filen med kabelmålingen."));
            return;
        }
        valg.Fil = Filbytes(fil_->text().trimmed());
        valg.Kortsluttet = art == KortFil;
        valg_ = valg;
        QDialog::accept();
        return;
    }
    const std::optional<double> lengde = Tall(lengde_);
    if (!lengde) {
        feil_->setText(QStringLiteral("Skriv kabelens lengde i meter."));
        return;
    }
    TKabelmodell m;
    if (art != Egne) {
        m = Modell(Kabeltyper[static_cast<std::size_t>(art - 1)], *lengde);
    } else {
        m.LengdeM = *lengde;
        const std::optional<double> vf = Tall(vf_), z0 = Tall(z0_), t1 = Tall(tap1_), f1 = Tall(mhz1_);
        if (!vf || !z0 || !t1 || !f1) {
            feil_->setText(QStringLiteral("Skriv hastighetsfaktor, Z0 og tapet ved én frekvens (og gjerne ved en til)."));
            return;
        }
        m.VF = *vf;
        m.Z0 = *z0;
        m.Tap.push_back({*f1, *t1});
        if (!tap2_->text().trimmed().isEmpty() || !mhz2_->text().trimmed().isEmpty()) {
            const std::optional<double> t2 = Tall(tap2_), f2 = Tall(mhz2_);
            if (!t2 || !f2) {
                feil_->setText(QStringLiteral("Det andre tapet trenger både dB/100 m og MHz."));
                return;
            }
            m.Tap.push_back({*f2, *t2});
        }
    }
    if (const std::string hvorfor = Modellfeil(m); !hvorfor.empty()) {
        feil_->setText(Q("Kabelen kan ikke brukes: " + hvorfor + "."));
        return;
    }
    valg.Modell = m;
    valg_ = valg;
    QDialog::accept();
}
