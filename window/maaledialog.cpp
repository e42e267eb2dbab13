// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/maaledialog.h"
#include "data/oversettelse.h"

#include "data/skrivfil.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "window/trimfelt.h"
#include "window/dialoger.h"
#include "window/filnavn.h"
#include "window/last.h"
#include "window/mainform.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaMethod>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <time.h>

namespace {

constexpr int EgetOmraade = -3; // the range selector's last item: typed edges
// A port item's data: its path (Qt::UserRole), what stands in the way of it, and the kind of
// analyser that answered on it (a TFamilie; none before it has).
constexpr int HindringRolle = Qt::UserRole + 1;
constexpr int FamilieRolle = Qt::UserRole + 2;

// The time the window's thread has worked: what a renewal, its painting and all else cost it.
std::chrono::nanoseconds Arbeidstid()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

QString MHzTekst(double mhz) { return Q(FormaterTall(mhz, "0.000###")); }

// The folder as typed, without the "/" a folder chooser or a paste may leave at its end, so that
// a file's path in a message reads as the user knows it.
std::string UtenSkilleTilSlutt(std::string mappe)
{
    while (mappe.size() > 1 && mappe.back() == '/')
        mappe.pop_back();
    return mappe;
}

} // namespace

TMaaledialog::TMaaledialog(TMainForm& vindu, TAnalysatortilgang tilgang)
    : QDialog(&vindu), vindu_(vindu), tilgang_(std::move(tilgang)), vekker_(std::make_unique<QObject>())
{
    setWindowTitle(tr("Mål med analysator"));
    auto* lag = new QVBoxLayout(this);
    auto* skjema = new QFormLayout;
    lag->addLayout(skjema);

    auto* portrad = new QHBoxLayout;
    port_ = new QComboBox(this);
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert); // a typed port is used as typed, not listed
    port_->setMinimumWidth(320);
    auto* oppdater = new QPushButton(tr("Oppdater"), this);
    connect(oppdater, &QPushButton::clicked, this, &TMaaledialog::FyllPorter);
    portrad->addWidget(port_, 1);
    portrad->addWidget(oppdater);
    skjema->addRow(tr("Port:"), portrad);

    omraade_ = new QComboBox(this);
    skjema->addRow(tr("Område:"), omraade_);
    auto* kanter = new QHBoxLayout;
    fra_ = new QLineEdit(this);
    til_ = new QLineEdit(this);
    fra_->setAccessibleName(tr("Fra (MHz)"));
    til_->setAccessibleName(tr("Til (MHz)"));
    kanter->addWidget(fra_);
    kanter->addWidget(new QLabel(tr("til"), this));
    kanter->addWidget(til_);
    kanter->addWidget(new QLabel(QStringLiteral("MHz"), this));
    skjema->addRow(tr("Fra:"), kanter);
    connect(omraade_, &QComboBox::currentIndexChanged, this, &TMaaledialog::VisOmraadet);

    punkter_ = new QSpinBox(this);
    punkter_->setRange(2, 100'000);
    // A scan of 401 is one the device's 401 less the settling point: 400 is one scan.
    punkter_->setValue(400);
    punkter_->setToolTip(tr("Så mange punkter du vil: de deles i skann av analysatorens størrelse og "
                                        "skjøtes uten doble eller manglende frekvenser"));
    skjema->addRow(tr("Punkter:"), punkter_);
    snitt_ = new QSpinBox(this);
    snitt_->setRange(1, 100);
    snitt_->setValue(1);
    snitt_->setToolTip(tr("Gjennomsnittet av så mange sveip"));
    skjema->addRow(tr("Snitt av sveip:"), snitt_);

    auto* mapperad = new QHBoxLayout;
    mappe_ = new QLineEdit(this);
    mappe_->setAccessibleName(tr("Mappe"));
    auto* velg = new QPushButton(tr("Velg..."), this);
    connect(velg, &QPushButton::clicked, this, [this] {
        const QString m = vindu_.Dialoger().VelgMappe(this, tr("Mappe for målingene"), Mappe());
        if (!m.isEmpty())
            SettMappe(m);
    });
    mapperad->addWidget(mappe_, 1);
    mapperad->addWidget(velg);
    skjema->addRow(tr("Lagres i:"), mapperad);

    om_ = new QLabel(this);
    om_->setWordWrap(true);
    lag->addWidget(om_);
    melding_ = new QLabel(this);
    melding_->setWordWrap(true);
    melding_->setAccessibleName(tr("Målemelding"));
    lag->addWidget(melding_);
    trimfelt_ = new TTrimfelt(this);
    trimfelt_->hide();
    lag->addWidget(trimfelt_);
    // A length typed in the trim advice, or another band or target, shows at once.
    connect(&vindu_.Tilstand, &TTilstand::Endret, this, [this] {
        if (trimfelt_->isVisible())
            VisTrimavlesning();
    });

    // Shown only for a sweep that came without calibration.
    tilbud_ = new QWidget(this);
    auto* tilbudsrad = new QHBoxLayout(tilbud_);
    tilbudsrad->setContentsMargins(0, 0, 0, 0);
    kalibrer_ = new QPushButton(tr("Kalibrer..."), tilbud_);
    auto* lagreUkalibrert = new QPushButton(tr("Lagre ukalibrert"), tilbud_);
    auto* forkast = new QPushButton(tr("Forkast"), tilbud_);
    for (QPushButton* k : {kalibrer_, lagreUkalibrert, forkast}) {
        k->setAutoDefault(false);
        tilbudsrad->addWidget(k);
    }
    tilbudsrad->addStretch(1);
    connect(kalibrer_, &QPushButton::clicked, this, &TMaaledialog::KalibreringOnsket);
    connect(lagreUkalibrert, &QPushButton::clicked, this, [this] {
        if (!ukalibrert_)
            return;
        const TMaalesvar svar = *ukalibrert_;
        SkjulTilbudet();
        LagreNy(svar);
    });
    connect(forkast, &QPushButton::clicked, this, [this] {
        SkjulTilbudet();
        Meld(tr("Sveipet er forkastet; ingenting er lagret."));
    });
    tilbud_->hide();
    lag->addWidget(tilbud_);

    auto* knapper = new QHBoxLayout;
    maal_ = new QPushButton(tr("Mål"), this);
    gjenta_ = new QPushButton(tr("Gjenta"), this);
    gjenta_->setToolTip(tr("Mål om og om igjen i ett spor som fornyes, for trimming; «Lagre» tar vare på "
                                       "sveipet som vises"));
    lagre_ = new QPushButton(tr("Lagre"), this);
    stopp_ = new QPushButton(tr("Stopp"), this);
    auto* lukk = new QPushButton(tr("Lukk"), this);
    for (QPushButton* k : {maal_, gjenta_, lagre_, stopp_, lukk}) {
        k->setAutoDefault(false);
        knapper->addWidget(k);
    }
    maal_->setDefault(true);
    lag->addLayout(knapper);
    connect(maal_, &QPushButton::clicked, this, [this] { Start(false); });
    connect(gjenta_, &QPushButton::clicked, this, [this] { Start(true); });
    connect(lagre_, &QPushButton::clicked, this, &TMaaledialog::LagreSiste);
    connect(stopp_, &QPushButton::clicked, this, &TMaaledialog::Stopp);
    connect(lukk, &QPushButton::clicked, this, &TMaaledialog::reject);

    auto* fremdrift = new QTimer(this);
    fremdrift->setInterval(250);
    connect(fremdrift, &QTimer::timeout, this, [this] {
        if (!jobb_)
            return;
        int skann = 0, av = 0;
        jobb_->Fremdrift(skann, av);
        if (av == 0 || stoppet_)
            return;
        const std::string tekst =
            Fyll(Tekst("TMaaledialog", "skann %1 av %2 …"), {std::to_string(skann), std::to_string(av)});
        vindu_.SettStatustekst(Fyll(Tekst("TMaaledialog", "Måler: %1 Escape stopper."), {tekst}));
        // Over and over the scans fly by; the dialog says so once.
        if (!gjenta_aktiv_ && !feilet_)
            melding_->setText(tr("Måler: %1").arg(Q(tekst)));
    });
    fremdrift->start();

    SettMappe(Filtekst(vindu_.Tilstand.SisteMappe.empty() ? Filbytes(QDir::homePath()) : vindu_.Tilstand.SisteMappe));
    FyllOmraader();
    connect(port_, &QComboBox::currentIndexChanged, this, &TMaaledialog::VisPortensType);
    FyllPorter();
    VisPortensType();
    VisKnapper();
}

TMaaledialog::~TMaaledialog()
{
    // Stopped and waited for before their wake-ups' target goes.
    jobb_.reset();
    prober_.clear();
}

QString TMaaledialog::Mappe() const { return mappe_->text(); }
void TMaaledialog::SettMappe(const QString& mappe) { mappe_->setText(mappe); }

void TMaaledialog::FyllPorter()
{
    const QString valgt = port_->currentText();
    port_->clear();
    prober_.clear();
    for (const TPortinfo& p : tilgang_.Porter()) {
        QString tekst = Q(p.Sti) + QStringLiteral(" – ") + Q(p.Beskrivelse);
        if (!p.HindringKort.empty())
            tekst += QStringLiteral(" – ") + Q(p.HindringKort);
        port_->addItem(tekst, Q(p.Sti));
        const int rad = port_->count() - 1;
        if (!p.Hindring.empty()) {
            port_->setItemData(rad, Q(p.Hindring), HindringRolle);
            port_->setItemData(rad, Q(p.Hindring), Qt::ToolTipRole);
        }
        // A port another program holds is not asked: the question would fail, or disturb it.
        if (p.Kjent && p.Hindring.empty())
            Spor(rad, p.Sti);
    }
    const int i = port_->findData(valgt);
    if (i >= 0)
        port_->setCurrentIndex(i);
    if (port_->count() == 0)
        Meld(tr("Fant ingen USB-serieport (/dev/ttyACM*). Koble til analysatoren og trykk «Oppdater», "
                            "eller skriv porten."));
}

void TMaaledialog::Spor(int rad, const std::string& sti)
{
    // What the device says of itself, beside its port; a device that does not answer keeps the
    // USB description.
    TMaaleoppdrag o;
    o.Port = sti;
    o.BareOpphav = true;
    // Each question's answer goes beside its own port.
    QObject* vekker = vekker_.get();
    auto jobb = std::make_shared<TMaalejobb*>(nullptr);
    prober_.push_back(std::make_unique<TMaalejobb>(o, tilgang_.Aapne, [this, vekker, rad, sti, jobb] {
        QMetaObject::invokeMethod(vekker, [this, rad, sti, jobb] {
            // A question let go since (a new list, a sweep begun) has nothing more to say.
            const auto her = std::find_if(prober_.begin(), prober_.end(), [&](const auto& p) { return p.get() == *jobb; });
            if (her != prober_.end())
                for (TMaalesvar& svar : (*her)->Hent())
                    if (svar.Ok && rad < port_->count() && port_->itemData(rad).toString() == Q(sti))
                        VisOpphav(rad, svar.Opphav);
        }, Qt::QueuedConnection);
    }, tilgang_.Frister));
    *jobb = prober_.back().get();
}

void TMaaledialog::VisOpphav(int rad, const TOpphav& opphav)
{
    const QString om = Q(Enhetsnavn(opphav));
    if (!om.isEmpty())
        port_->setItemText(rad, port_->itemText(rad) + QStringLiteral(" – ") + om);
    port_->setItemData(rad, static_cast<int>(opphav.Familie), FamilieRolle);
    if (rad == port_->currentIndex())
        VisPortensType();
}

void TMaaledialog::VisPortensType()
{
    const QVariant familie = port_->currentData(FamilieRolle);
    // The V2 and the LiteVNA send their measurement without the user's calibration.
    om_->setText(familie.isValid() && familie.toInt() == static_cast<int>(TFamilie::V2)
                     ? tr("NanoVNA V2 og LiteVNA sender målingen ukalibrert over USB: Kurvelo tilbyr å kalibrere "
                          "sveipet, eller lagrer det merket ukalibrert. Hvert sveip lagres som "
                          "Kurvelo_ÅÅÅÅMMDD_TTMMSS.s1p.")
                     : tr("Bare analysatorens egen kalibrering brukes: kalibrer den for området "
                          "før du måler. Hvert sveip lagres som Kurvelo_ÅÅÅÅMMDD_TTMMSS.s1p."));
    // What stands in the way of the chosen port, and what to do, before it is tried.
    const QString hindring = port_->currentData(HindringRolle).toString();
    if (!hindring.isEmpty() && !jobb_)
        Meld(tr("«%1» er %2.").arg(port_->currentData().toString(), hindring));
}

void TMaaledialog::FyllOmraader()
{
    const TBaandplan& plan = *vindu_.Tilstand.Plan();
    omraade_->clear();
    omraade_->addItem(Q(Tekst("Baandplan", plan.Helhet.c_str())), HelePlanen);
    for (int i = 0; i < plan.Antall(); ++i)
        omraade_->addItem(Q(plan[i].Betegnelse), i);
    omraade_->addItem(tr("Eget område"), EgetOmraade);
    const int baand = vindu_.Tilstand.Visning().ValgtBaand;
    const int i = omraade_->findData(baand == FrittOmraade ? EgetOmraade : baand);
    omraade_->setCurrentIndex(std::max(0, i));
    if (baand == FrittOmraade) {
        fra_->setText(MHzTekst(vindu_.Tilstand.Visning().FraMHz));
        til_->setText(MHzTekst(vindu_.Tilstand.Visning().TilMHz));
    }
    VisOmraadet();
}

void TMaaledialog::VisOmraadet()
{
    const int valg = omraade_->currentData().toInt();
    const TBaandplan& plan = *vindu_.Tilstand.Plan();
    const bool eget = valg == EgetOmraade;
    fra_->setReadOnly(!eget);
    til_->setReadOnly(!eget);
    if (eget)
        return;
    // A band's dip-search window, so the dip is in the sweep even when it lies outside the band.
    const double fra = plan.Har(valg) ? plan[valg].SokFra() : plan.FraMHz;
    const double til = plan.Har(valg) ? plan[valg].SokTil() : plan.TilMHz;
    fra_->setText(MHzTekst(fra));
    til_->setText(MHzTekst(til));
}

void TMaaledialog::Meld(const QString& tekst, bool feil)
{
    feilet_ = feilet_ || feil;
    melding_->setText(tekst);
    QPalette p = melding_->palette();
    p.setColor(QPalette::WindowText, feil ? QColor(180, 0, 0) : palette().color(QPalette::WindowText));
    melding_->setPalette(p);
    if (!tekst.isEmpty())
        vindu_.SettStatustekst((feil ? tr("Måling: %1").arg(tekst) : tekst).toStdString());
}

void TMaaledialog::VisKnapper()
{
    const bool maaler = jobb_ != nullptr;
    maal_->setEnabled(!maaler);
    gjenta_->setEnabled(!maaler);
    stopp_->setEnabled(maaler);
    lagre_->setEnabled(gjenta_aktiv_ && siste_.has_value());
}

void TMaaledialog::Start(bool gjenta)
{
    if (jobb_)
        return;
    const std::optional<double> fra = LesPositivtTall(fra_->text().trimmed().toStdString());
    const std::optional<double> til = LesPositivtTall(til_->text().trimmed().toStdString());
    if (!fra || !til) {
        Meld(tr("Skriv området som to frekvenser i MHz, for eksempel 6,5 og 7,5."), true);
        return;
    }
    std::string grunn;
    if (!Sveipeplan(*fra, *til, punkter_->value(), 2, grunn)) {
        Meld(tr("Kan ikke måle slik: %1.").arg(Q(grunn)), true);
        return;
    }
    // A listed port by its path; a typed one as typed.
    const bool listet = port_->currentIndex() >= 0 && port_->currentText() == port_->itemText(port_->currentIndex()) &&
                        !port_->currentData().toString().isEmpty();
    const QString port = listet ? port_->currentData().toString() : port_->currentText().trimmed();
    if (port.isEmpty()) {
        Meld(tr("Velg eller skriv porten analysatoren er koblet til."), true);
        return;
    }
    if (!QFileInfo(Mappe()).isDir()) {
        Meld(tr("Mappen «%1» finnes ikke; velg en mappe å lagre i.").arg(Mappe()), true);
        return;
    }
    // A port is ours alone while open: what it was asked of itself is let go first.
    prober_.clear();
    SkjulTilbudet();
    TMaaleoppdrag o;
    o.Port = Filbytes(port);
    o.FraMHz = *fra;
    o.TilMHz = *til;
    o.Punkter = punkter_->value();
    o.Snitt = snitt_->value();
    o.Gjenta = gjenta;
    gjenta_aktiv_ = gjenta;
    const int valgt = omraade_->currentData().toInt();
    sveiptBaand_ = vindu_.Tilstand.Plan()->Har(valgt) ? valgt : HelePlanen;
    trimfelt_->hide();
    arbeidVedForrige_.reset();
    feilet_ = false;
    stoppet_ = false;
    lagret_ = false;
    siste_.reset();
    levendeSti_.clear();
    QObject* vekker = vekker_.get();
    jobb_ = std::make_unique<TMaalejobb>(o, tilgang_.Aapne, [this, vekker] {
        QMetaObject::invokeMethod(vekker, [this] { TaImot(); }, Qt::QueuedConnection);
    }, tilgang_.Frister, tilgang_.Ur);
    escape_ = std::make_unique<TEscapeAvbryter>([this] { Stopp(); });
    Meld(gjenta ? tr("Måler om og om igjen …") : tr("Måler …"));
    VisKnapper();
}

void TMaaledialog::Stopp()
{
    if (!jobb_ || stoppet_)
        return;
    stoppet_ = true;
    jobb_->Avbryt();
    // Within a tenth of a second; a fault said already stays.
    if (!feilet_)
        Meld(tr("Stopper …"));
}

bool TMaaledialog::LagreNy(const TMaalesvar& svar)
{
    // A time name of its own, never one that exists or is a link, whatever is in the folder.
    const std::string mappe = UtenSkilleTilSlutt(Filbytes(Mappe()));
    const std::int64_t tid = svar.Opphav.Tid;
    std::string navn, feil;
    if (!SkrivNyFil(mappe, [tid](int n) { return Tidsnavn(tid, n); }, SomTouchstone(svar.Punkter, svar.Opphav), navn,
                    feil) ||
        !vindu_.VisMaaling(mappe + "/" + navn, feil)) {
        Meld(Q(feil), true);
        return false;
    }
    lagret_ = true;
    Meld(tr("Lagret «%1».").arg(Filtekst(navn)));
    emit Lagret(Filtekst(mappe + "/" + navn));
    return true;
}

void TMaaledialog::TaImot()
{
    if (!jobb_)
        return;
    for (TMaalesvar& svar : jobb_->Hent()) {
        if (!svar.Ok) {
            const QString f = Q(svar.Feil);
            Meld(f.left(1).toUpper() + f.mid(1) + QLatin1Char('.'), true);
            continue;
        }
        if (!gjenta_aktiv_) {
            LagreEllerTilby(std::move(svar));
            continue;
        }
        if (!Kalibrer(svar)) {
            Stopp();
            continue;
        }
        // One live file, written whole each time; the list shows it like a followed file. It is
        // replaced only while it is Kurvelo's own: never through a link, never another's file.
        levendeSti_ = UtenSkilleTilSlutt(Filbytes(Mappe())) + "/Kurvelo_live.s1p";
        std::string feil;
        if (!SkrivEgenFil(levendeSti_, SomTouchstone(svar.Punkter, svar.Opphav), ErEgenMaaling, feil)) {
            Meld(tr("%1. Gi den et annet navn, eller velg en annen mappe.").arg(Q(feil)), true);
            Stopp();
            continue;
        }
        if (!vindu_.VisMaaling(levendeSti_, feil)) {
            Meld(Q(feil), true);
            Stopp();
            continue;
        }
        siste_ = std::move(svar);
        VisTrimavlesning();
        HoldTakt();
        emit Fornyet();
    }
    VisKnapper();
    if (jobb_->Ferdig())
        Ferdig();
}

void TMaaledialog::Ferdig()
{
    jobb_.reset();
    escape_.reset();
    // What stopped is said, in the dialog and the status line: nothing may still read "Måler …".
    if (!feilet_ && gjenta_aktiv_)
        Meld(siste_ ? tr("Stoppet; det siste sveipet vises.")
                    : tr("Stoppet før et sveip ble ferdig; ingenting er lagret."));
    else if (!feilet_ && !lagret_ && !ukalibrert_)
        Meld(tr("Stoppet før sveipet ble ferdig; ingenting er lagret."));
    VisKnapper();
}

void TMaaledialog::LagreSiste()
{
    if (siste_)
        LagreEllerTilby(*siste_);
}

bool TMaaledialog::Kalibrer(TMaalesvar& svar)
{
    if (svar.Opphav.Kalibrering != TKalibreringsstand::Ingen || !kalibrering_)
        return true;
    std::string feil;
    if (kalibrering_(svar.Punkter, svar.Opphav, feil))
        return true;
    Meld(tr("Kalibreringen passer ikke til sveipet: %1.").arg(Q(feil)), true);
    return false;
}

void TMaaledialog::LagreEllerTilby(TMaalesvar svar)
{
    const bool sagt = !Kalibrer(svar);
    if (svar.Opphav.Kalibrering == TKalibreringsstand::Ingen) {
        if (!sagt)
            Meld(tr("Sveipet fra %1 er ukalibrert: analysatoren sender målingen uten kalibrering over USB. "
                    "Kalibrer det, eller lagre det merket ukalibrert.")
                     .arg(Q(Enhetsnavn(svar.Opphav))));
        TilbyKalibrering(std::move(svar));
        return;
    }
    LagreNy(svar);
}

void TMaaledialog::TilbyKalibrering(TMaalesvar svar)
{
    ukalibrert_ = std::move(svar);
    kalibrer_->setVisible(isSignalConnected(QMetaMethod::fromSignal(&TMaaledialog::KalibreringOnsket)));
    tilbud_->show();
}

void TMaaledialog::SkjulTilbudet()
{
    ukalibrert_.reset();
    tilbud_->hide();
}

void TMaaledialog::BrukKalibrering(TKalibreringssteg steg)
{
    kalibrering_ = std::move(steg);
    if (!ukalibrert_ || !kalibrering_)
        return;
    TMaalesvar svar = *ukalibrert_;
    SkjulTilbudet();
    feilet_ = false;
    LagreEllerTilby(std::move(svar));
}

void TMaaledialog::VisTrimavlesning()
{
    const TMaalefil* levende = nullptr;
    for (const auto& f : vindu_.Tilstand.Filer())
        if (f->Filnavn == levendeSti_)
            levende = f.get();
    // The live trace taken off the list: nothing left to read out until the next sweep.
    if (!levende) {
        trimfelt_->hide();
        return;
    }
    const TBaandplan& plan = *vindu_.Tilstand.Plan();
    const int klippbaand = vindu_.Tilstand.KlippBaand();
    const int baand = plan.Har(sveiptBaand_) ? sveiptBaand_ : klippbaand;
    // The trim advice's target where it is for this band; the band's centre otherwise.
    const double maal = baand == klippbaand && vindu_.Tilstand.Klippmaal() ? *vindu_.Tilstand.Klippmaal()
                        : plan.Har(baand)                                  ? plan[baand].Midte()
                                                                           : 0.0;
    trimfelt_->Vis(Trimavlesning(*levende, plan, baand, maal, Lengde(*levende)));
    trimfelt_->show();
}

void TMaaledialog::HoldTakt()
{
    // What the window worked from one sweep to the next is what showing one costs it: at most a
    // fifth of the time between two sweeps goes to that.
    const std::chrono::nanoseconds naa = Arbeidstid();
    if (jobb_ && arbeidVedForrige_)
        jobb_->SettTakt(std::chrono::duration_cast<std::chrono::milliseconds>(5 * (naa - *arbeidVedForrige_)));
    arbeidVedForrige_ = naa;
}

void TMaaledialog::reject()
{
    Stopp();
    QDialog::reject();
}
