// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/maaledialog.h"

#include "data/skrivfil.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/tallformat.h"
#include "window/dialoger.h"
#include "window/filnavn.h"
#include "window/last.h"
#include "window/mainform.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int EgetOmraade = -3; // the range selector's last item: typed edges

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
    setWindowTitle(QStringLiteral("Mål med analysator"));
    auto* lag = new QVBoxLayout(this);
    auto* skjema = new QFormLayout;
    lag->addLayout(skjema);

    auto* portrad = new QHBoxLayout;
    port_ = new QComboBox(this);
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert); // a typed port is used as typed, not listed
    port_->setMinimumWidth(320);
    auto* oppdater = new QPushButton(QStringLiteral("Oppdater"), this);
    connect(oppdater, &QPushButton::clicked, this, &TMaaledialog::FyllPorter);
    portrad->addWidget(port_, 1);
    portrad->addWidget(oppdater);
    skjema->addRow(QStringLiteral("Port:"), portrad);

    omraade_ = new QComboBox(this);
    skjema->addRow(QStringLiteral("Område:"), omraade_);
    auto* kanter = new QHBoxLayout;
    fra_ = new QLineEdit(this);
    til_ = new QLineEdit(this);
    fra_->setAccessibleName(QStringLiteral("Fra (MHz)"));
    til_->setAccessibleName(QStringLiteral("Til (MHz)"));
    kanter->addWidget(fra_);
    kanter->addWidget(new QLabel(QStringLiteral("til"), this));
    kanter->addWidget(til_);
    kanter->addWidget(new QLabel(QStringLiteral("MHz"), this));
    skjema->addRow(QStringLiteral("Fra:"), kanter);
    connect(omraade_, &QComboBox::currentIndexChanged, this, &TMaaledialog::VisOmraadet);

    punkter_ = new QSpinBox(this);
    punkter_->setRange(2, 100'000);
    // A scan of 401 is one the device's 401 less the settling point: 400 is one scan.
    punkter_->setValue(400);
    punkter_->setToolTip(QStringLiteral("Så mange punkter du vil: de deles i skann av analysatorens størrelse og "
                                        "skjøtes uten doble eller manglende frekvenser"));
    skjema->addRow(QStringLiteral("Punkter:"), punkter_);
    snitt_ = new QSpinBox(this);
    snitt_->setRange(1, 100);
    snitt_->setValue(1);
    snitt_->setToolTip(QStringLiteral("Gjennomsnittet av så mange sveip"));
    skjema->addRow(QStringLiteral("Snitt av sveip:"), snitt_);

    auto* mapperad = new QHBoxLayout;
    mappe_ = new QLineEdit(this);
    mappe_->setAccessibleName(QStringLiteral("Mappe"));
    auto* velg = new QPushButton(QStringLiteral("Velg..."), this);
    connect(velg, &QPushButton::clicked, this, [this] {
        const QString m = vindu_.Dialoger().VelgMappe(this, QStringLiteral("Mappe for målingene"), Mappe());
        if (!m.isEmpty())
            SettMappe(m);
    });
    mapperad->addWidget(mappe_, 1);
    mapperad->addWidget(velg);
    skjema->addRow(QStringLiteral("Lagres i:"), mapperad);

    auto* om = new QLabel(QStringLiteral("Bare analysatorens egen kalibrering brukes: kalibrer den for området "
                                         "før du måler. Hvert sveip lagres som Kurvelo_ÅÅÅÅMMDD_TTMMSS.s1p."),
                          this);
    om->setWordWrap(true);
    lag->addWidget(om);
    melding_ = new QLabel(this);
    melding_->setWordWrap(true);
    melding_->setAccessibleName(QStringLiteral("Målemelding"));
    lag->addWidget(melding_);

    auto* knapper = new QHBoxLayout;
    maal_ = new QPushButton(QStringLiteral("Mål"), this);
    gjenta_ = new QPushButton(QStringLiteral("Gjenta"), this);
    gjenta_->setToolTip(QStringLiteral("Mål om og om igjen i ett spor som fornyes, for trimming; «Lagre» tar vare på "
                                       "sveipet som vises"));
    lagre_ = new QPushButton(QStringLiteral("Lagre"), this);
    stopp_ = new QPushButton(QStringLiteral("Stopp"), this);
    auto* lukk = new QPushButton(QStringLiteral("Lukk"), this);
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
        const std::string tekst = "skann " + std::to_string(skann) + " av " + std::to_string(av) + " …";
        vindu_.SettStatustekst("Måler: " + tekst + " Escape stopper.");
        // Over and over the scans fly by; the dialog says so once.
        if (!gjenta_aktiv_ && !feilet_)
            melding_->setText(QStringLiteral("Måler: ") + Q(tekst));
    });
    fremdrift->start();

    SettMappe(Filtekst(vindu_.Tilstand.SisteMappe.empty() ? Filbytes(QDir::homePath()) : vindu_.Tilstand.SisteMappe));
    FyllOmraader();
    FyllPorter();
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
        port_->addItem(Q(p.Sti) + QStringLiteral(" – ") + Q(p.Beskrivelse), Q(p.Sti));
        if (p.Kjent)
            Spor(port_->count() - 1, p.Sti);
    }
    const int i = port_->findData(valgt);
    if (i >= 0)
        port_->setCurrentIndex(i);
    if (port_->count() == 0)
        Meld(QStringLiteral("Fant ingen USB-serieport (/dev/ttyACM*). Koble til analysatoren og trykk «Oppdater», "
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
    QString om = Q(opphav.Versjon);
    for (const std::string& l : opphav.Info)
        if (l.rfind("Board:", 0) == 0)
            om = Q(l.substr(6)).trimmed() + QStringLiteral(", ") + om;
    if (!om.isEmpty())
        port_->setItemText(rad, port_->itemText(rad) + QStringLiteral(" – ") + om);
}

void TMaaledialog::FyllOmraader()
{
    const TBaandplan& plan = *vindu_.Tilstand.Plan();
    omraade_->clear();
    omraade_->addItem(Q(plan.Helhet), HelePlanen);
    for (int i = 0; i < plan.Antall(); ++i)
        omraade_->addItem(Q(plan[i].Betegnelse), i);
    omraade_->addItem(QStringLiteral("Eget område"), EgetOmraade);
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
        vindu_.SettStatustekst((feil ? "Måling: " : "") + tekst.toStdString());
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
        Meld(QStringLiteral("Skriv området som to frekvenser i MHz, for eksempel 6,5 og 7,5."), true);
        return;
    }
    std::string grunn;
    if (!Sveipeplan(*fra, *til, punkter_->value(), 2, grunn)) {
        Meld(QStringLiteral("Kan ikke måle slik: ") + Q(grunn) + QLatin1Char('.'), true);
        return;
    }
    // A listed port by its path; a typed one as typed.
    const bool listet = port_->currentIndex() >= 0 && port_->currentText() == port_->itemText(port_->currentIndex()) &&
                        !port_->currentData().toString().isEmpty();
    const QString port = listet ? port_->currentData().toString() : port_->currentText().trimmed();
    if (port.isEmpty()) {
        Meld(QStringLiteral("Velg eller skriv porten analysatoren er koblet til."), true);
        return;
    }
    if (!QFileInfo(Mappe()).isDir()) {
        Meld(QStringLiteral("Mappen «") + Mappe() + QStringLiteral("» finnes ikke; velg en mappe å lagre i."), true);
        return;
    }
    // A port is ours alone while open: what it was asked of itself is let go first.
    prober_.clear();
    TMaaleoppdrag o;
    o.Port = Filbytes(port);
    o.FraMHz = *fra;
    o.TilMHz = *til;
    o.Punkter = punkter_->value();
    o.Snitt = snitt_->value();
    o.Gjenta = gjenta;
    gjenta_aktiv_ = gjenta;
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
    Meld(gjenta ? QStringLiteral("Måler om og om igjen …") : QStringLiteral("Måler …"));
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
        Meld(QStringLiteral("Stopper …"));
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
    Meld(QStringLiteral("Lagret «") + Filtekst(navn) + QStringLiteral("»."));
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
            LagreNy(svar);
            continue;
        }
        // One live file, written whole each time; the list shows it like a followed file. It is
        // replaced only while it is Kurvelo's own: never through a link, never another's file.
        levendeSti_ = UtenSkilleTilSlutt(Filbytes(Mappe())) + "/Kurvelo_live.s1p";
        std::string feil;
        if (!SkrivEgenFil(levendeSti_, SomTouchstone(svar.Punkter, svar.Opphav), ErEgenMaaling, feil)) {
            Meld(Q(feil) + QStringLiteral(". Gi den et annet navn, eller velg en annen mappe."), true);
            Stopp();
            continue;
        }
        if (!vindu_.VisMaaling(levendeSti_, feil)) {
            Meld(Q(feil), true);
            Stopp();
            continue;
        }
        siste_ = std::move(svar);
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
        Meld(siste_ ? QStringLiteral("Stoppet; det siste sveipet vises.")
                    : QStringLiteral("Stoppet før et sveip ble ferdig; ingenting er lagret."));
    else if (!feilet_ && !lagret_)
        Meld(QStringLiteral("Stoppet før sveipet ble ferdig; ingenting er lagret."));
    VisKnapper();
}

void TMaaledialog::LagreSiste()
{
    if (siste_)
        LagreNy(*siste_);
}

void TMaaledialog::reject()
{
    Stopp();
    QDialog::reject();
}
