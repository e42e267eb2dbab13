// SPDX-License-Identifier: GPL-3.0-or-later
#include "window/kalibreringsdialog.h"

#include "data/maaletid.h"
#include "data/skrivfil.h"
#include "data/sti.h"
#include "data/tall.h"
#include "diagram/qtekst.h"
#include "tekst/kalibrering.h"
#include "tekst/tallformat.h"
#include "window/dialoger.h"
#include "window/filnavn.h"
#include "window/mainform.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>
#include <ctime>

namespace {

// Runs the dialog in which sweeps of a short, an open and a load become a calibration. A sweep
// comes from a file through LesStandardfil, or from the analyser, where MaalStandard starts a job
// and TaImot collects its answer. Both put it in standarder_, with fraAnalysator_ telling the
// source, and VisNeste then shows the new state. LagreOgBruk joins the three with the kit that
// Sett reads, writes the file and only then hands the calibration to the main window's Tilstand.
// The three numbers here index the per-standard arrays, so their order must match the order of
// arguments to LagKalibrering.
constexpr int Kort = 0, Aapen = 1, Last = 2;

// A k that is neither 0 nor 1 reads as the load, even the -1 that maales_ holds when nothing is
// measured; ask for maales_'s name only while a job exists.
QString Standardnavn(int k)
{
    return k == Kort ? QCoreApplication::translate("TKalibreringsdialog", "Kortslutning")
           : k == Aapen ? QCoreApplication::translate("TKalibreringsdialog", "Åpen")
                        : QCoreApplication::translate("TKalibreringsdialog", "Last");
}

// VisNeste quotes these captions in its guidance, so a change here must be made there too.
QString Maalknapp(int k)
{
    return k == Kort ? QCoreApplication::translate("TKalibreringsdialog", "Mål kortslutning")
           : k == Aapen ? QCoreApplication::translate("TKalibreringsdialog", "Mål åpen")
                        : QCoreApplication::translate("TKalibreringsdialog", "Mål last");
}

// What a standard's line says when the standard was measured here, not read from a file.
QString MaaltTekst() { return QCoreApplication::translate("TKalibreringsdialog", "(målt med analysatoren)"); }

QColor Standardfarge(int k) { return k == Kort ? QColor(200, 30, 30) : k == Aapen ? QColor(30, 70, 200) : QColor(20, 140, 40); }

QString MHzTekst(double mhz) { return Q(FormaterTall(mhz, "0.000###")); }

// A number as the user types it: "." or ",", a true minus or a hyphen; empty is the default.
std::optional<double> Felttall(const QString& tekst, double standard)
{
    QString t = tekst.trimmed();
    // Blank and unreadable are kept apart: blank gives the default, while text that is no number
    // gives nothing, which Sett turns into an error message.
    if (t.isEmpty())
        return standard;
    // " −1,5 " with a true minus becomes "-1.5" here before it is parsed.
    t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.'));
    double v = 0.0;
    if (!LesTall(t.toStdString(), v))
        return std::nullopt;
    return v;
}

// What a standard's sweep is, in a line: its points, its range and how much it reflects.
QString Sveipomtale(const TSveip& s)
{
    // Infinity and 0 let the first point set both limits; points with |Γ| 0.98 and 1.01 give
    // 0.980–1.010.
    double minst = INFINITY, mest = 0.0;
    for (std::size_t i = 0; i < s.Antall(); ++i) {
        const TKompleks g = s.Gamma(i);
        const double a = std::hypot(g.Re, g.Im);
        minst = std::min(minst, a);
        mest = std::max(mest, a);
    }
    return QCoreApplication::translate("TKalibreringsdialog", "%1 punkter, %2–%3 MHz, |Γ| %4–%5")
        .arg(s.Antall())
        .arg(Q(FormaterTall(s.ForsteMHz(), "0.###")), Q(FormaterTall(s.SisteMHz(), "0.###")),
             Q(FormaterTall(minst, "0.000")), Q(FormaterTall(mest, "0.000")));
}

} // namespace

// The three standards' sweeps on a small Smith chart's circle: each as it was measured, so a
// standard not connected, or connected twice, shows at a glance.
class TStandardbilde : public QWidget {
public:
    // The dialog is still under construction when it makes this widget, so the constructor may
    // only keep the reference; the standards are read when painting.
    explicit TStandardbilde(const TKalibreringsdialog& d, QWidget* forelder) : QWidget(forelder), d_(d)
    {
        setFixedSize(150, 150);
        setAccessibleName(QCoreApplication::translate("TKalibreringsdialog", "Standardene i Smith-diagrammet"));
    }

protected:
    // Each standard is fetched anew at every paint, so the update() in VisNeste is enough to show
    // a change and nothing is cached here.
    void paintEvent(QPaintEvent*) override
    {
        QPainter m(this);
        m.setRenderHint(QPainter::Antialiasing);
        m.fillRect(rect(), Qt::white);
        const QPointF midt(width() / 2.0, height() / 2.0);
        // At 150 pixels r is 69. The 6 pixels left hold a point at 1.05 (72.45 from the middle)
        // and half the pen's width, inside the 75 there are.
        const double r = std::min(width(), height()) / 2.0 - 6.0;
        m.setPen(QPen(QColor(160, 160, 160), 1));
        m.drawEllipse(midt, r, r);
        m.drawLine(QPointF(midt.x() - r, midt.y()), QPointF(midt.x() + r, midt.y()));
        // Half the radius, centred halfway to the right rim: the circle where the resistance
        // equals the reference. It passes through the middle, where a good load should lie.
        m.drawEllipse(QPointF(midt.x() + r / 2.0, midt.y()), r / 2.0, r / 2.0);
        for (int k = 0; k < 3; ++k) {
            // Null or empty means there is nothing to draw; past this test the path has at least
            // one point for the dot at its start.
            const TSveip* s = d_.Standard(k);
            if (!s || s->Tom())
                continue;
            QPainterPath bane;
            for (std::size_t i = 0; i < s->Antall(); ++i) {
                // Screen y grows downwards, so the imaginary part is subtracted: Γ = 0 + 1j lands
                // at (75, 6), the top of the circle.
                const TKompleks g = s->Gamma(i);
                // Noise a little beyond the rim is drawn where it is, within the chart's margin.
                const QPointF p(midt.x() + r * std::clamp(g.Re, -1.05, 1.05), midt.y() - r * std::clamp(g.Im, -1.05, 1.05));
                if (i == 0)
                    bane.moveTo(p);
                else
                    bane.lineTo(p);
            }
            m.setPen(QPen(Standardfarge(k), 2.5));
            m.drawPath(bane);
            // The dot marks the sweep's first point and keeps a standard visible whose points lie
            // almost on top of each other, as a load's do.
            m.drawEllipse(bane.pointAtPercent(0.0), 2.0, 2.0);
        }
    }

private:
    const TKalibreringsdialog& d_;
};

// The kit's figures in datasheet units, as typed; empty is 0 (the load's R: the reference).
struct TKalibreringsdialog::TFelter {
    // One shape serves both the short and the open; Polynom holds L0–L3 for the short and C0–C3
    // for the open. The edits are children of settboks_, which deletes them, so these pointers own
    // nothing.
    struct TStandard {
        QLineEdit* Forsinkelse = nullptr;
        QLineEdit* Tap = nullptr;
        QLineEdit* Z0 = nullptr;
        std::array<QLineEdit*, 4> Polynom{};
        QLineEdit* Fil = nullptr;
    };
    TStandard Kort, Aapen;
    QLineEdit* R = nullptr;
    QLineEdit* X = nullptr;
    QLineEdit* Lastfil = nullptr;
};

// Widgets are made from top to bottom, and the three calls at the end fill them; those calls write
// to labels from all over the dialog and must stay last. vekker_ is a bare QObject whose only use
// is to receive the measuring job's wake-up calls.
TKalibreringsdialog::TKalibreringsdialog(TMainForm& vindu, TAnalysatortilgang tilgang)
    : QDialog(&vindu), vindu_(vindu), tilgang_(std::move(tilgang)), felter_(std::make_unique<TFelter>()),
      vekker_(std::make_unique<QObject>())
{
    setWindowTitle(tr("Kalibrering"));
    auto* lag = new QVBoxLayout(this);

    // The one in use.
    auto* bruk = new QHBoxLayout;
    iBruk_ = new QLabel(this);
    iBruk_->setWordWrap(true);
    iBruk_->setAccessibleName(tr("Kalibrering i bruk"));
    bruk->addWidget(iBruk_, 1);
    auto* velg = new QPushButton(tr("Velg lagret..."), this);
    auto* slipp = new QPushButton(tr("Ingen kalibrering"), this);
    connect(velg, &QPushButton::clicked, this, &TKalibreringsdialog::VelgLagret);
    connect(slipp, &QPushButton::clicked, this, &TKalibreringsdialog::Slipp);
    bruk->addWidget(velg);
    bruk->addWidget(slipp);
    lag->addLayout(bruk);

    // A new one: the three standards.
    auto* ny = new QGroupBox(tr("Ny kalibrering: kortslutning, åpen og last ved de samme frekvensene"), this);
    auto* nyLag = new QHBoxLayout(ny);
    auto* rutenett = new QGridLayout;
    // Each standard takes two grid rows, 2k for its controls and 2k + 1 for the line about its
    // sweep; the load (k = 2) is on rows 4 and 5.
    for (int k = 0; k < 3; ++k) {
        auto* navn = new QLabel(tr("%1:").arg(Standardnavn(k)), ny);
        filer_[static_cast<std::size_t>(k)] = new QLineEdit(ny);
        filer_[static_cast<std::size_t>(k)]->setAccessibleName(Standardnavn(k));
        filer_[static_cast<std::size_t>(k)]->setPlaceholderText(tr("fil, eller mål den"));
        navn->setBuddy(filer_[static_cast<std::size_t>(k)]);
        auto* fil = new QPushButton(tr("Fil..."), ny);
        fil->setAccessibleName(tr("%1: fil...").arg(Standardnavn(k)));
        maal_[static_cast<std::size_t>(k)] = new QPushButton(Maalknapp(k), ny);
        om_[static_cast<std::size_t>(k)] = new QLabel(tr("ikke valgt"), ny);
        om_[static_cast<std::size_t>(k)]->setAccessibleName(tr("%1 som valgt").arg(Standardnavn(k)));
        QPalette p = om_[static_cast<std::size_t>(k)]->palette();
        p.setColor(QPalette::WindowText, Standardfarge(k));
        om_[static_cast<std::size_t>(k)]->setPalette(p);
        rutenett->addWidget(navn, 2 * k, 0);
        rutenett->addWidget(filer_[static_cast<std::size_t>(k)], 2 * k, 1);
        rutenett->addWidget(fil, 2 * k, 2);
        rutenett->addWidget(maal_[static_cast<std::size_t>(k)], 2 * k, 3);
        rutenett->addWidget(om_[static_cast<std::size_t>(k)], 2 * k + 1, 1, 1, 3);
        connect(fil, &QPushButton::clicked, this, [this, k] { VelgStandardfil(k); });
        // This signal comes from the user's editing, not from setText or clear, so code that
        // changes the line must bring standarder_ up to date itself.
        connect(filer_[static_cast<std::size_t>(k)], &QLineEdit::editingFinished, this, [this, k] { LesStandardfil(k); });
        connect(maal_[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] { MaalStandard(k); });
    }
    nyLag->addLayout(rutenett, 1);
    bilde_ = new TStandardbilde(*this, ny);
    nyLag->addWidget(bilde_, 0, Qt::AlignTop);
    lag->addWidget(ny);

    // The analyser, for the standards measured here: the same points for all three.
    auto* analysator = new QHBoxLayout;
    port_ = new QComboBox(this);
    // Editable, so a port missing from the list can be typed. NoInsert keeps typed text out of the
    // list, and MaalStandard compares the two to tell them apart.
    port_->setEditable(true);
    port_->setInsertPolicy(QComboBox::NoInsert);
    port_->setMinimumWidth(220);
    port_->setAccessibleName(tr("Port"));
    fra_ = new QLineEdit(this);
    til_ = new QLineEdit(this);
    fra_->setAccessibleName(tr("Fra (MHz)"));
    til_->setAccessibleName(tr("Til (MHz)"));
    fra_->setMaximumWidth(90);
    til_->setMaximumWidth(90);
    punkter_ = new QSpinBox(this);
    punkter_->setRange(2, 100'000);
    punkter_->setValue(400);
    punkter_->setAccessibleName(tr("Punkter"));
    analysator->addWidget(new QLabel(tr("Analysator:"), this));
    analysator->addWidget(port_, 1);
    analysator->addWidget(fra_);
    analysator->addWidget(new QLabel(tr("til"), this));
    analysator->addWidget(til_);
    analysator->addWidget(new QLabel(tr("MHz,"), this));
    analysator->addWidget(punkter_);
    analysator->addWidget(new QLabel(tr("punkter"), this));
    lag->addLayout(analysator);
    // The range starts as the band plan's, so the state must have a plan by the time the dialog is
    // made.
    const TBaandplan& plan = *vindu_.Tilstand.Plan();
    fra_->setText(MHzTekst(plan.FraMHz));
    til_->setText(MHzTekst(plan.TilMHz));
    // Standards measured at other points than the rest make no calibration.
    for (QLineEdit* e : {fra_, til_})
        connect(e, &QLineEdit::textEdited, this, &TKalibreringsdialog::GlemMaalte);
    // Connected only after setValue(400): valueChanged also fires for changes made by code, and
    // GlemMaalte ends in VisNeste, which writes to neste_, a label not made yet. textEdited above
    // fires only for the user's typing.
    connect(punkter_, &QSpinBox::valueChanged, this, &TKalibreringsdialog::GlemMaalte);
    neste_ = new QLabel(this);
    neste_->setWordWrap(true);
    neste_->setAccessibleName(tr("Neste standard"));
    lag->addWidget(neste_);

    // The kit.
    auto* settrad = new QHBoxLayout;
    settvalg_ = new QComboBox(this);
    settvalg_->addItem(tr("Ideelle standarder"));
    settvalg_->addItem(tr("Beskrevet sett (databladets verdier)"));
    settvalg_->setAccessibleName(tr("Sett"));
    settrad->addWidget(new QLabel(tr("Sett:"), this));
    settrad->addWidget(settvalg_);
    settrad->addStretch(1);
    lag->addLayout(settrad);
    settboks_ = new QGroupBox(this);
    auto* sg = new QGridLayout(settboks_);
    const QStringList overskrifter = {tr("Forsinkelse (ps)"), tr("Tap (GΩ/s)"), tr("Offset-Z0 (Ω)"), tr("C0 (fF) / L0 (pH)"),
                                      tr("C1 (10⁻²⁷) / L1 (10⁻²⁴)"), tr("C2 (10⁻³⁶) / L2 (10⁻³³)"),
                                      tr("C3 (10⁻⁴⁵) / L3 (10⁻⁴²)"), tr("eller kjent fra fil")};
    // Column 0 is left for the standards' names, so heading c stands in column c + 1 and the file
    // heading in column 8.
    for (int c = 0; c < overskrifter.size(); ++c)
        sg->addWidget(new QLabel(overskrifter[c], settboks_), 0, c + 1);
    const auto felt = [&](const QString& navn, int rad, int kolonne) {
        auto* e = new QLineEdit(settboks_);
        e->setAccessibleName(navn);
        e->setMaximumWidth(kolonne == 8 ? 240 : 90);
        sg->addWidget(e, rad, kolonne);
        return e;
    };
    // Fills one row: offset figures in columns 1–3, the four coefficients in 4–7 and the file in
    // 8. The accessible names made here, such as "Åpen: C2", are also what Sett uses to point out
    // a field it cannot read.
    const auto standard = [&](TFelter::TStandard& s, int rad, int k, const char* bokstav) {
        const QString navn = Standardnavn(k);
        sg->addWidget(new QLabel(tr("%1:").arg(navn), settboks_), rad, 0);
        s.Forsinkelse = felt(tr("%1: forsinkelse (ps)").arg(navn), rad, 1);
        s.Tap = felt(tr("%1: tap (GΩ/s)").arg(navn), rad, 2);
        s.Z0 = felt(tr("%1: offset-Z0 (Ω)").arg(navn), rad, 3);
        for (int i = 0; i < 4; ++i)
            s.Polynom[static_cast<std::size_t>(i)] = felt(QStringLiteral("%1: %2%3").arg(navn, QLatin1String(bokstav), QString::number(i)), rad, 4 + i);
        s.Fil = felt(tr("%1: kjent fra fil").arg(navn), rad, 8);
        // Only a hint in the empty field; the 50 that counts is the default in Sett, and the two
        // must agree.
        s.Z0->setPlaceholderText(QStringLiteral("50"));
    };
    standard(felter_->Kort, 1, Kort, "L");
    standard(felter_->Aapen, 2, Aapen, "C");
    // The load has no offset or polynomial. Its R and X borrow the columns headed for delay and
    // loss, so their placeholders must say what they are.
    sg->addWidget(new QLabel(tr("%1:").arg(Standardnavn(Last)), settboks_), 3, 0);
    felter_->R = felt(tr("Last: R (Ω)"), 3, 1);
    felter_->X = felt(tr("Last: X (Ω)"), 3, 2);
    felter_->Lastfil = felt(tr("Last: kjent fra fil"), 3, 8);
    felter_->R->setPlaceholderText(tr("R (Ω)"));
    felter_->X->setPlaceholderText(tr("X (Ω)"));
    // Matches the kit list's first entry, the ideal standards, which is current from the start;
    // the handler below runs only when the choice changes.
    settboks_->setVisible(false);
    connect(settvalg_, &QComboBox::currentIndexChanged, this, [this](int i) {
        settboks_->setVisible(i == 1);
        adjustSize();
    });
    lag->addWidget(settboks_);

    melding_ = new QLabel(this);
    melding_->setWordWrap(true);
    melding_->setAccessibleName(tr("Kalibreringsmelding"));
    lag->addWidget(melding_);

    auto* knapper = new QHBoxLayout;
    auto* lagre = new QPushButton(tr("Lagre og bruk..."), this);
    auto* lukk = new QPushButton(tr("Lukk"), this);
    // Push buttons in a QDialog are auto-default, so without this Enter in a field could press one
    // of these two.
    for (QPushButton* k : {lagre, lukk})
        k->setAutoDefault(false);
    knapper->addStretch(1);
    knapper->addWidget(lagre);
    knapper->addWidget(lukk);
    lag->addLayout(knapper);
    connect(lagre, &QPushButton::clicked, this, &TKalibreringsdialog::LagreOgBruk);
    connect(lukk, &QPushButton::clicked, this, &TKalibreringsdialog::reject);

    FyllPorter();
    VisIBruk();
    VisNeste();
}

// The job must go while vekker_ still exists, as its callback holds a bare pointer to it. The
// destructor's body runs before any member is destroyed, whatever order they are declared in.
TKalibreringsdialog::~TKalibreringsdialog() { jobb_.reset(); }

// The visible text is path and description together, while the item's data holds the path alone,
// which is what MaalStandard opens.
void TKalibreringsdialog::FyllPorter()
{
    port_->clear();
    for (const TPortinfo& p : tilgang_.Porter())
        port_->addItem(Q(p.Sti) + QStringLiteral(" – ") + Q(p.Beskrivelse), Q(p.Sti));
}

// Brings up to date what can change outside the dialog; the standards taken so far and the kit's
// fields are left as they are.
void TKalibreringsdialog::Forny()
{
    // The analyser may have been plugged in since; a port the user typed stays while it measures.
    if (!jobb_)
        FyllPorter();
    VisIBruk();
}

// There are three cases: a calibration is loaded, a file is chosen but gave no calibration, or
// neither. The state is read again each time, so call this after changing it.
void TKalibreringsdialog::VisIBruk()
{
    const TTilstand& t = vindu_.Tilstand;
    if (t.Kalibrering())
        iBruk_->setText(tr("I bruk: %1.").arg(Q(Kalibreringsbeskrivelse(*t.Kalibrering()))));
    else if (!t.Kalibreringsfil().empty())
        iBruk_->setText(tr("Valgt, men kan ikke leses nå: «%1».").arg(Filtekst(Filnavndel(t.Kalibreringsfil()))));
    else
        iBruk_->setText(tr("Ingen kalibrering i bruk: målingene vises med bare analysatorens egen kalibrering."));
}

// An empty text clears the dialog's own line but leaves the main window's status line alone. The
// colour is set on every call, since an ordinary message would otherwise stay red after an error.
void TKalibreringsdialog::Meld(const QString& tekst, bool feil)
{
    melding_->setText(tekst);
    QPalette p = melding_->palette();
    p.setColor(QPalette::WindowText, feil ? QColor(180, 0, 0) : palette().color(QPalette::WindowText));
    melding_->setPalette(p);
    if (!tekst.isEmpty())
        vindu_.SettStatustekst((feil ? tr("Kalibrering: %1").arg(tekst) : tekst).toStdString());
}

// Call this after any change to standarder_, fraAnalysator_ or jobb_: the sweep lines, the
// measuring buttons, the guidance and the chart all follow from those.
void TKalibreringsdialog::VisNeste()
{
    for (int k = 0; k < 3; ++k) {
        const std::size_t n = static_cast<std::size_t>(k);
        // The sweep is described only inside the branch where it exists; evaluated outside it, an
        // empty optional would be dereferenced.
        om_[n]->setText(standarder_[n] ? (fraAnalysator_[n] ? tr("målt: %1") : tr("fra fil: %1")).arg(Sveipomtale(*standarder_[n]))
                                       : tr("ikke valgt"));
        maal_[n]->setEnabled(!jobb_);
    }
    // Finds the lowest-numbered standard still missing: with the short and the load in place, it
    // is 1, the open. -1 means all three are there.
    int neste = -1;
    for (int k = 0; k < 3 && neste < 0; ++k)
        if (!standarder_[static_cast<std::size_t>(k)])
            neste = k;
    // A running job comes first, since its standard may still count as missing and the guidance
    // would otherwise ask for it again.
    if (jobb_)
        neste_->setText(tr("Måler %1 …").arg(Standardnavn(maales_).toLower()));
    else if (neste == Kort)
        neste_->setText(tr("Koble kortslutningen til porten og trykk «Mål kortslutning», eller velg filen med den."));
    else if (neste == Aapen)
        neste_->setText(tr("Koble til den åpne standarden og trykk «Mål åpen», eller velg filen med den."));
    else if (neste == Last)
        neste_->setText(tr("Koble til lasten og trykk «Mål last», eller velg filen med den."));
    else
        neste_->setText(tr("Alle tre standardene er klare: trykk «Lagre og bruk...»."));
    bilde_->update();
}

void TKalibreringsdialog::VelgLagret()
{
    const QString fil = vindu_.Dialoger().VelgFil(this, tr("Velg kalibrering"), Filtekst(vindu_.Tilstand.SisteMappe),
                                                  tr("Kalibreringer (*.kal);;Alle filer (*)"));
    if (fil.isEmpty())
        return;
    std::string feil;
    const auto kal = LesKalibreringsfil(Filbytes(fil), feil);
    // A file that cannot be read leaves the calibration in use untouched.
    if (!kal) {
        Meld(Q(feil) + QLatin1Char('.'), true);
        return;
    }
    // The state is set before the main window is told, and VisIBruk comes after both as it reads
    // the state.
    vindu_.Tilstand.SettKalibrering(kal, Filbytes(fil));
    vindu_.KalibreringValgt();
    VisIBruk();
    Meld(tr("Tatt i bruk: %1.").arg(Q(Kalibreringsbeskrivelse(*kal))));
}

void TKalibreringsdialog::Slipp()
{
    // Both the calibration and the path are emptied; with a path left, VisIBruk would report a
    // chosen file that cannot be read.
    vindu_.Tilstand.SettKalibrering(nullptr, {});
    vindu_.KalibreringValgt();
    VisIBruk();
    Meld(tr("Ingen kalibrering i bruk."));
}

void TKalibreringsdialog::VelgStandardfil(int k)
{
    const QStringList valgt = vindu_.Dialoger().VelgFiler(this, tr("Velg målingen av %1").arg(Standardnavn(k).toLower()),
                                                         Filtekst(vindu_.Tilstand.SisteMappe));
    if (valgt.isEmpty())
        return;
    // The picker may return several files; the first one is used. setText does not set off the
    // line's own handler, hence the direct call to LesStandardfil.
    filer_[static_cast<std::size_t>(k)]->setText(valgt.front());
    LesStandardfil(k);
}

// Brings the standard in line with its text. Blank text or a failed read drops the sweep held
// before, so the line never names one file while another's sweep is used.
void TKalibreringsdialog::LesStandardfil(int k)
{
    const std::size_t n = static_cast<std::size_t>(k);
    const QString sti = filer_[n]->text().trimmed();
    // The measured one stands while its line says so; a line emptied lets the standard go.
    if (fraAnalysator_[n] && standarder_[n] && sti == MaaltTekst())
        return;
    if (sti.isEmpty()) {
        standarder_[n].reset();
        fraAnalysator_[n] = false;
        VisNeste();
        return;
    }
    TMaalefil fil;
    std::string feil;
    if (!fil.LesFil(Filbytes(sti), feil)) {
        standarder_[n].reset();
        Meld(tr("%1: «%2» kunne ikke leses: %3").arg(Standardnavn(k), QFileInfo(sti).fileName(), Q(feil)), true);
        VisNeste();
        return;
    }
    standarder_[n] = *fil.Maalt;
    fraAnalysator_[n] = false;
    // Clears an error left from an earlier attempt.
    Meld({});
    VisNeste();
}

// Drops the measured standards when the range or the number of points changes, since all three
// must share their frequencies. Standards read from files do not depend on these fields and stay.
void TKalibreringsdialog::GlemMaalte()
{
    bool glemt = false;
    // fraAnalysator_ tells something only where there is a standard, so both are tested. As this
    // runs at every keystroke in the range, the message is given only when something was in fact
    // dropped.
    for (std::size_t n = 0; n < 3; ++n)
        if (fraAnalysator_[n] && standarder_[n]) {
            standarder_[n].reset();
            fraAnalysator_[n] = false;
            filer_[n]->clear();
            glemt = true;
        }
    if (glemt)
        Meld(tr("Området er endret: standardene som ble målt, må måles på nytt ved de samme punktene."));
    VisNeste();
}

// Everything typed is checked before the job is made, so a refusal changes nothing but the
// message. The answer comes later, in TaImot.
void TKalibreringsdialog::MaalStandard(int k)
{
    // One job at a time. One called off by closing the dialog also holds this up until TaImot has
    // seen it finish.
    if (jobb_)
        return;
    avbrutt_ = false;
    const std::optional<double> fra = LesPositivtTall(fra_->text().trimmed().toStdString());
    const std::optional<double> til = LesPositivtTall(til_->text().trimmed().toStdString());
    std::string grunn;
    // Sveipeplan runs only when both numbers could be read, so grunn has a reason in just that
    // case; the message is chosen by the same test.
    if (!fra || !til || !Sveipeplan(*fra, *til, punkter_->value(), 2, grunn)) {
        Meld(fra && til ? tr("Kan ikke måle slik: %1.").arg(Q(grunn))
                        : tr("Skriv området som to frekvenser i MHz, for eksempel 1 og 30."),
             true);
        return;
    }
    // Typing in the box can leave the current index on an old entry, so the index alone could pick
    // the wrong port. With entry 0 current and "COM7" typed over it, the texts differ and "COM7"
    // is used.
    const bool listet = port_->currentIndex() >= 0 && port_->currentText() == port_->itemText(port_->currentIndex()) &&
                        !port_->currentData().toString().isEmpty();
    const QString port = listet ? port_->currentData().toString() : port_->currentText().trimmed();
    if (port.isEmpty()) {
        Meld(tr("Velg eller skriv porten analysatoren er koblet til."), true);
        return;
    }
    TMaaleoppdrag o;
    o.Port = Filbytes(port);
    o.FraMHz = *fra;
    o.TilMHz = *til;
    o.Punkter = punkter_->value();
    // Set before the job starts, because VisNeste names this standard and TaImot files the answer
    // under it.
    maales_ = k;
    QObject* vekker = vekker_.get();
    // The callback only posts a call to TaImot, which then runs from the event loop of the thread
    // vekker_ lives in, so widgets are not touched from the job's side. Qt drops calls still
    // queued for vekker_ once it is destroyed.
    jobb_ = std::make_unique<TMaalejobb>(o, tilgang_.Aapne, [this, vekker] {
        QMetaObject::invokeMethod(vekker, [this] { TaImot(); }, Qt::QueuedConnection);
    }, tilgang_.Frister, tilgang_.Ur);
    Meld(tr("Måler %1 …").arg(Standardnavn(k).toLower()));
    VisNeste();
}

void TKalibreringsdialog::TaImot()
{
    // A wake-up already queued can arrive after an earlier one has taken the last answer and
    // removed the job.
    if (!jobb_)
        return;
    for (TMaalesvar& svar : jobb_->Hent()) {
        // Answers of a job called off are still fetched but thrown away, so the job can reach its
        // end below.
        if (avbrutt_)
            continue;
        if (!svar.Ok) {
            // Makes a sentence of the reason: "porten svarer ikke" becomes "Porten svarer ikke."
            const QString f = Q(svar.Feil);
            Meld(f.left(1).toUpper() + f.mid(1) + QLatin1Char('.'), true);
            continue;
        }
        std::vector<TSveippunkt> p;
        p.reserve(svar.Punkter.size());
        // Frequencies go from Hz to MHz, 14 200 000 to 14.2, and the SWR follows from |Γ| alone:
        // 0.5 gives 3.
        for (const TMaalepunkt& q : svar.Punkter)
            p.push_back({static_cast<double>(q.FrekvHz) * 1e-6, q.Re, q.Im, SWRFraGamma(std::hypot(q.Re, q.Im))});
        const std::size_t n = static_cast<std::size_t>(maales_);
        standarder_[n] = TSveip(TSveip::TForm::Refleksjon, 50.0, std::move(p));
        fraAnalysator_[n] = true;
        filer_[n]->setText(MaaltTekst());
        Meld(tr("%1 målt.").arg(Standardnavn(maales_)));
        // Sent when the standard and its line are in place, but while jobb_ still exists: a
        // directly connected receiver that calls MaalStandard at once is turned away.
        emit Maalt(maales_);
    }
    // The job is removed before VisNeste runs, so that the buttons are enabled again and the
    // guidance moves on to the next standard.
    if (jobb_->Ferdig()) {
        jobb_.reset();
        maales_ = -1;
        avbrutt_ = false;
    }
    VisNeste();
}

// Reads the kit from the fields. Each way of returning nothing has filled feil first, so the
// caller can show it as it is; the ideal kit returns at once, whatever the hidden fields hold.
std::optional<TKalibreringssett> TKalibreringsdialog::Sett(std::string& feil) const
{
    TKalibreringssett sett;
    if (settvalg_->currentIndex() == 0)
        return sett;
    // The default is in the field's own unit and is scaled like a typed value: "12,5" in a delay
    // field gives 12.5 × Pikosekund.
    const auto tall = [&](QLineEdit* e, double standard, double enhet) -> std::optional<double> {
        const std::optional<double> v = Felttall(e->text(), standard);
        if (!v)
            feil = tr("«%1» i feltet «%2» er ikke et tall").arg(e->text(), e->accessibleName()).toStdString();
        return v ? std::optional(*v * enhet) : std::nullopt;
    };
    // A blank field is fine and leaves ut alone; false means only that a named file could not be
    // read.
    const auto fil = [&](QLineEdit* e, std::optional<TKjentStandard>& ut) {
        const QString sti = e->text().trimmed();
        if (sti.isEmpty())
            return true;
        std::string grunn;
        ut = LesKjentStandard(Filbytes(sti), grunn);
        if (!ut)
            feil = tr("%1: «%2» kunne ikke leses: %3").arg(e->accessibleName(), QFileInfo(sti).fileName(), Q(grunn)).toStdString();
        return ut.has_value();
    };
    const auto standard = [&](const TFelter::TStandard& f, TStandardmodell& m, const std::array<double, 4>& enheter) {
        // All three are read before any is tested, so with several bad fields the message names
        // the last of them: Z0 if both delay and Z0 are wrong.
        const auto d = tall(f.Forsinkelse, 0.0, Pikosekund), t = tall(f.Tap, 0.0, GigaohmPerSekund), z = tall(f.Z0, 50.0, 1.0);
        if (!d || !t || !z)
            return false;
        m.ForsinkelseS = *d;
        m.TapOhmPerS = *t;
        m.OffsetZ0 = *z;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto c = tall(f.Polynom[i], 0.0, enheter[i]);
            if (!c)
                return false;
            m.Polynom[i] = *c;
        }
        // The file is read last, so the figures in the row must be readable even when a file is
        // given.
        return fil(f.Fil, m.Fil);
    };
    if (!standard(felter_->Kort, sett.Kort, LEnheter) || !standard(felter_->Aapen, sett.Aapen, CEnheter))
        return std::nullopt;
    const auto r = tall(felter_->R, 50.0, 1.0), x = tall(felter_->X, 0.0, 1.0);
    if (!r || !x || !fil(felter_->Lastfil, sett.Last.Fil))
        return std::nullopt;
    // With both fields blank the load keeps the model's own default instead of a fixed 50 Ω. With
    // only X typed as 5, R takes its default and Z is 50 + 5j.
    if (!felter_->R->text().trimmed().isEmpty() || !felter_->X->text().trimmed().isEmpty())
        sett.Last.Z = TKompleks{*r, *x};
    return sett;
}

// Each step may end in a message and a return, and the calibration in use is replaced only after
// the new one is on disk.
void TKalibreringsdialog::LagreOgBruk()
{
    for (int k = 0; k < 3; ++k)
        if (!standarder_[static_cast<std::size_t>(k)]) {
            Meld(tr("%1 mangler: velg filen med den, eller mål den.").arg(Standardnavn(k)), true);
            return;
        }
    std::string feil;
    const std::optional<TKalibreringssett> sett = Sett(feil);
    if (!sett) {
        Meld(Q(feil) + QLatin1Char('.'), true);
        return;
    }
    TKalibreringsfeil hvorfor;
    std::optional<TKalibrering> kal = LagKalibrering(*standarder_[0], *standarder_[1], *standarder_[2], *sett, hvorfor);
    // Filled before the result is tested, as the error text also needs the file names. A measured
    // standard leaves its path empty, so the text in its line is not taken for a file.
    TStandardfiler filer;
    std::string* stier[3] = {&filer.Kort, &filer.Aapen, &filer.Last};
    for (std::size_t n = 0; n < 3; ++n)
        if (!fraAnalysator_[n])
            *stier[n] = Filbytes(filer_[n]->text().trimmed());
    if (!kal) {
        Meld(Q(Kalibreringsfeiltekst(hvorfor, filer)), true);
        return;
    }
    kal->Settekst = Settekst(*sett, kal->Referanse);
    kal->Kortfil = filer.Kort;
    kal->Aapenfil = filer.Aapen;
    kal->Lastfil = filer.Last;
    // The clock handed in with the analyser is used when it has one, otherwise the system's.
    const std::int64_t epoke = tilgang_.Ur.Epoke ? tilgang_.Ur.Epoke() : static_cast<std::int64_t>(std::time(nullptr));
    kal->Tid = LokalVeggtid(epoke);
    const TKalendertid t = Kalendertid(kal->Tid);
    // Suggests the last folder used, or the home folder when there is none. Padding with zeros,
    // month 3 as 03, makes the names sort by date.
    const QString forslag = Filtekst(vindu_.Tilstand.SisteMappe.empty() ? Filbytes(QDir::homePath()) : vindu_.Tilstand.SisteMappe) +
                            QStringLiteral("/Kalibrering_%1%2%3.kal")
                                .arg(t.Aar, 4, 10, QLatin1Char('0'))
                                .arg(t.Maaned, 2, 10, QLatin1Char('0'))
                                .arg(t.Dag, 2, 10, QLatin1Char('0'));
    QString type = tr("Kalibreringer (*.kal)");
    const QString sti = vindu_.Dialoger().VelgLagring(this, tr("Lagre kalibreringen"), forslag, type, type);
    // Cancelling drops the computed calibration, but the standards and the kit's fields remain, so
    // saving can be tried again.
    if (sti.isEmpty())
        return;
    kal->Filnavn = Filbytes(sti);
    std::string skrivefeil;
    // If the write fails, the calibration used until now stays in use.
    if (!SkrivHeleFilen(kal->Filnavn, Kalibreringsfiltekst(*kal), skrivefeil)) {
        Meld(Q(skrivefeil) + QLatin1Char('.'), true);
        return;
    }
    // kal is moved from here and must not be read again; the message below therefore describes
    // brukes.
    auto brukes = std::make_shared<const TKalibrering>(std::move(*kal));
    vindu_.Tilstand.SettKalibrering(brukes, Filbytes(sti));
    vindu_.KalibreringValgt();
    VisIBruk();
    Meld(tr("Lagret og tatt i bruk: %1. Merk filene som er målt uten den, som «Rå måling» i fillisten; nye målinger "
            "med «Mål...» kalibreres.")
             .arg(Q(Kalibreringsbeskrivelse(*brukes))));
}

// The close button ends up here, as do Esc and the window's own close control in a QDialog. The
// dialog is only hidden, so jobb_ stays until TaImot sees it finished, and avbrutt_ makes TaImot
// discard what it brings.
void TKalibreringsdialog::reject()
{
    // Called off; its sweep, should one still come, is no standard the user waits for.
    if (jobb_) {
        jobb_->Avbryt();
        avbrutt_ = true;
    }
    QDialog::reject();
}
