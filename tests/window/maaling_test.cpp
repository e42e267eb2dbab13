// SPDX-License-Identifier: GPL-3.0-or-later
// "Mål…" with a stand-in analyser: one sweep saved and added like an opened file, the live trace
// renewed in place and kept with "Lagre", the faults of a device said in the window, the scan
// under way and a stop said, a live file that is not Kurvelo's own left alone, and a sweep named
// and dated by the local time.
#include "data/maaletid.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/liten_disk.h"
#include "support/midlertidig.h"
#include "support/vindu.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

std::string LesFil(const std::filesystem::path& sti)
{
    std::ifstream inn(sti, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(inn), {});
}

struct TMaaletest {
    TTestvindu T;
    std::atomic<int> Aapnet{0};
    TMaaledialog* Dialog = nullptr;
    TFrister Frister{200, 200, 0};
    TUr Ur; // the job's clocks: the system's unless a test sets its own
    // Another device than the shell, made on the jobs' threads each time the port is opened; and
    // another port list. Set before Start.
    std::function<std::unique_ptr<TStraum>()> Enhet;
    std::function<std::vector<TPortinfo>()> Porter;

    // The device's setup, read on the jobs' threads each time the port is opened (the listing's
    // question, then the sweep): changed under the lock, as from the test's thread.
    void Endre(const std::function<void(TFalskOppsett&)>& endre)
    {
        const std::lock_guard l(laas_);
        endre(oppsett_);
    }

    TMainForm& Start()
    {
        TMainForm& f = T.Start();
        TAnalysatortilgang tilgang;
        tilgang.Porter = [] { return std::vector<TPortinfo>{{"/dev/ttyACM0", "NanoVNA-H (0483:5740)", true, "0483:5740", "", ""}}; };
        tilgang.Aapne = [this](const std::string& port, std::string& feil) -> std::unique_ptr<TStraum> {
            ++Aapnet;
            if (port != "/dev/ttyACM0") {
                feil = "«" + port + "» finnes ikke (er analysatoren koblet fra?)";
                return nullptr;
            }
            const std::lock_guard l(laas_);
            if (Enhet)
                return Enhet();
            return std::make_unique<TFalskAnalysator>(oppsett_);
        };
        if (Porter)
            tilgang.Porter = Porter;
        tilgang.Frister = Frister;
        tilgang.Ur = Ur;
        f.SettAnalysatortilgang(std::move(tilgang));
        QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        Dialog = f.findChild<TMaaledialog*>();
        EXPECT_TRUE(Dialog && Dialog->isVisible());
        Dialog->SettMappe(QString::fromStdString(T.Mappe.Sti("").string()));
        return f;
    }
    QPushButton* Knapp(const QString& tekst) const
    {
        for (QPushButton* k : Dialog->findChildren<QPushButton*>())
            if (k->text() == tekst)
                return k;
        return nullptr;
    }
    QString Melding() const { return Finn<QLabel>(*Dialog, QStringLiteral("Målemelding"))->text(); }
    bool VentPaaStopp() { return QTest::qWaitFor([&] { return !Dialog->Maaler(); }, 20000); }
    QString Mappe() const { return QString::fromStdString(T.Mappe.Sti("").string()); }

private:
    std::mutex laas_;
    TFalskOppsett oppsett_;
};

TEST(Maaling, EttSveipLagresSomFilOgLeggesTilListen)
{
    TMaaletest m;
    TMainForm& f = m.Start();
    f.VelgBaand(2); // 40 m: the dialog's range follows
    m.Dialog->FyllOmraader();
    EXPECT_EQ(Finn<QLineEdit>(*m.Dialog, QStringLiteral("Fra (MHz)"))->text(), QStringLiteral("6,580"));
    EXPECT_EQ(Finn<QLineEdit>(*m.Dialog, QStringLiteral("Til (MHz)"))->text(), QStringLiteral("7,632"));
    // The listed analyser with what it says of itself.
    auto* port = m.Dialog->findChildren<QComboBox*>().at(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return port->itemText(0).endsWith(QStringLiteral("NanoVNA-H (test), 1.2.27-test")); }, 5000))
        << port->itemText(0).toStdString();
    m.Dialog->findChild<QSpinBox*>()->setValue(250);
    QSignalSpy lagret(m.Dialog, &TMaaledialog::Lagret);
    m.Knapp(QStringLiteral("Mål"))->click();
    ASSERT_TRUE(m.VentPaaStopp());
    ASSERT_EQ(lagret.count(), 1) << m.Melding().toStdString();
    const QString sti = lagret.at(0).at(0).toString();
    EXPECT_TRUE(QFileInfo(sti).fileName().startsWith(QStringLiteral("Kurvelo_"))) << sti.toStdString();
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    const TMaalefil& fil = *f.Tilstand.Filer()[0];
    EXPECT_EQ(fil.AntallPunkter(), 250);
    EXPECT_EQ(fil.ForsteMHz(), 6.58);
    const TDipp d = DippIBaand(fil, *f.Tilstand.Plan(), 2);
    ASSERT_TRUE(d.Funnet);
    EXPECT_NEAR(d.FrekvMHz, 7.1, 0.005) << "the stand-in's resonance";
    EXPECT_TRUE(fil.Kommentartid.has_value()) << "the file's date comment";
    EXPECT_EQ(m.Melding(), QStringLiteral("Lagret «") + QFileInfo(sti).fileName() + QStringLiteral("»."));
    // Nothing half-written beside it.
    EXPECT_EQ(QDir(QFileInfo(sti).path()).entryList({QStringLiteral("*.s1p*")}, QDir::Files).size(), 1);
}

TEST(Maaling, GjentaFornyerEttSporOgLagreTarVarePaaDet)
{
    TMaaletest m;
    TMainForm& f = m.Start();
    QSignalSpy fornyet(m.Dialog, &TMaaledialog::Fornyet);
    m.Knapp(QStringLiteral("Gjenta"))->click();
    EXPECT_FALSE(m.Knapp(QStringLiteral("Mål"))->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return fornyet.count() >= 3; }, 20000)) << m.Melding().toStdString();
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u) << "one trace, renewed in place";
    EXPECT_EQ(f.Tilstand.Filer()[0]->Visningsnavn(), "Kurvelo_live");
    ASSERT_TRUE(m.Knapp(QStringLiteral("Lagre"))->isEnabled());
    QSignalSpy lagret(m.Dialog, &TMaaledialog::Lagret);
    m.Knapp(QStringLiteral("Lagre"))->click();
    ASSERT_EQ(lagret.count(), 1);
    EXPECT_EQ(f.Tilstand.Filer().size(), 2u);

    // Escape in the main window stops; the last sweep stays.
    QTest::keyClick(&f, Qt::Key_Escape);
    ASSERT_TRUE(m.VentPaaStopp());
    EXPECT_EQ(m.Melding(), QStringLiteral("Stoppet; det siste sveipet vises."));
    EXPECT_EQ(f.Tilstand.Filer()[0]->AntallPunkter(), 400);
    EXPECT_TRUE(m.Knapp(QStringLiteral("Mål"))->isEnabled());
}

// While "Gjenta" runs, the dip and the next cut stand large in the dialog: for the trim advice's
// band when the range is typed, and anew at once when a length is typed in the advice. The
// stand-in resonates at 7,0 MHz; 40 m's target is its centre, 7,1 MHz: 7,0 / 7,1 − 1 = −1,408 %,
// of 20 m 28,17 cm to cut, 80 % of it (22,5 cm) first.
TEST(Maaling, GjentaViserDippenOgNesteKlippStort)
{
    TMaaletest m;
    m.Endre([](TFalskOppsett& o) { o.ResonansHz = 7.0e6; });
    TMainForm& f = m.Start();
    f.VelgBaand(2);
    m.Dialog->FyllOmraader();
    auto* omraade = m.Dialog->findChildren<QComboBox*>().at(1);
    omraade->setCurrentIndex(omraade->count() - 1); // "Eget område"
    Finn<QLineEdit>(*m.Dialog, QStringLiteral("Fra (MHz)"))->setText(QStringLiteral("6,5"));
    Finn<QLineEdit>(*m.Dialog, QStringLiteral("Til (MHz)"))->setText(QStringLiteral("7,5"));
    m.Dialog->findChild<QSpinBox*>()->setValue(1001); // 1 kHz steps: 7,0 MHz is a point
    const auto tall = [&](const QString& navn) {
        for (QLabel* l : m.Dialog->findChildren<QLabel*>())
            if (l->accessibleName() == navn)
                return l;
        return static_cast<QLabel*>(nullptr);
    };
    QLabel* dipp = tall(QStringLiteral("Dipp"));
    QLabel* swr = tall(QStringLiteral("SWR"));
    QLabel* klipp = tall(QStringLiteral("Neste klipp"));
    QLabel* merknad = tall(QStringLiteral("Merknad til klipprådet"));
    ASSERT_TRUE(dipp && swr && klipp && merknad);
    EXPECT_FALSE(dipp->isVisible()) << "the dialog looks as it did until «Gjenta»";

    QSignalSpy fornyet(m.Dialog, &TMaaledialog::Fornyet);
    m.Knapp(QStringLiteral("Gjenta"))->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fornyet.count() >= 1; }, 20000)) << m.Melding().toStdString();
    EXPECT_TRUE(dipp->isVisible());
    EXPECT_EQ(dipp->text(), QStringLiteral("7,0000 MHz"));
    EXPECT_EQ(swr->text(), QStringLiteral("SWR 1,10")); // 55 Ω at resonance: 55 / 50
    EXPECT_EQ(klipp->text(), QStringLiteral("−1,41 %"));
    EXPECT_EQ(merknad->text(), QStringLiteral("Endring av lengden; skriv lengden i klipprådet for centimeter. Målet er 7,1000 MHz."));
    EXPECT_GE(dipp->font().pointSizeF(), 2.5 * m.Dialog->font().pointSizeF()) << "read from a step away";

    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    f.Tilstand.SettLengde(f.Tilstand.Filer()[0].get(), 20.0);
    EXPECT_EQ(klipp->text(), QStringLiteral("klipp 22,5 cm")) << "at once, not at the next sweep";
    EXPECT_EQ(merknad->text(), QStringLiteral("Første steg av 28,2 cm i alt, så mål igjen; målet er 7,1000 MHz."));
    QTest::keyClick(&f, Qt::Key_Escape);
    ASSERT_TRUE(m.VentPaaStopp());
    EXPECT_EQ(klipp->text(), QStringLiteral("klipp 22,5 cm")) << "the last sweep's stays";
    EXPECT_TRUE(dipp->isVisible());

    // One sweep saved ("Mål") is no trimming: the read-out goes.
    m.Knapp(QStringLiteral("Mål"))->click();
    EXPECT_FALSE(dipp->isVisible());
    ASSERT_TRUE(m.VentPaaStopp());
    EXPECT_FALSE(dipp->isVisible());
}

TEST(Maaling, EnEnhetSomSvikterSiesIVinduetOgIngentingLagres)
{
    struct Tilfelle {
        const char* Navn;
        std::function<void(TMaaletest&)> Oppsett;
        QString Melding;
    };
    const Tilfelle tilfeller[] = {
        {"not an analyser", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.IkkeAnalysator = true; }); },
         QStringLiteral("Fant ingen analysator her: ingen «ch>»-ledetekst")},
        {"falls silent", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.SvarerIkkeEtter = 2; }); },
         QStringLiteral("Analysatoren svarer ikke")},
        {"unplugged", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.KobletFraEtter = 3; }); },
         QStringLiteral("Analysatoren ble koblet fra")},
        // No reflection is larger than what it gets: the sweep is not saved as a measurement.
        {"|Γ| = 2 at every point", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.Verdier = "2 0"; }); },
         QStringLiteral("Analysatoren ga |Γ| = 2,00 ved ")},
        {"1e308 at every point", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.Verdier = "0.1 1e308"; }); },
         QStringLiteral("Analysatoren ga |Γ| = 1e+308 ved ")},
        {"nan at every point", [](TMaaletest& m) { m.Endre([](TFalskOppsett& o) { o.Verdier = "nan 0"; }); },
         QStringLiteral("Analysatoren svarte «")},
        // Said after the scan of the size it named; a session that planned anew each time would
        // end when the stand-in is unplugged after 40 commands, with another message.
        {"refuses the size it names",
         [](TMaaletest& m) {
             m.Endre([](TFalskOppsett& o) {
                 o.AvviserEgenStorrelse = true;
                 o.KobletFraEtter = 40;
             });
         },
         QStringLiteral("Analysatoren avviste skannet med 101 punkter.")},
        {"another port", [](TMaaletest& m) { m.Dialog->findChild<QComboBox*>()->setEditText(QStringLiteral("/dev/ttyACM7")); },
         QStringLiteral("«/dev/ttyACM7» finnes ikke")},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaaletest m;
        TMainForm& f = m.Start();
        t.Oppsett(m);
        m.Knapp(QStringLiteral("Mål"))->click();
        ASSERT_TRUE(m.VentPaaStopp());
        EXPECT_TRUE(m.Melding().startsWith(t.Melding)) << m.Melding().toStdString();
        EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Måling: "))) << f.Statustekst().toStdString();
        EXPECT_TRUE(f.Tilstand.Filer().empty());
        EXPECT_TRUE(QDir(m.Mappe()).entryList({QStringLiteral("Kurvelo*")}, QDir::Files).isEmpty());
    }
    // A range that cannot be swept is refused before the device is asked.
    TMaaletest m;
    m.Start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.Aapnet.load() == 1; }, 5000)) << "the listed port's question";
    auto* omraade = m.Dialog->findChildren<QComboBox*>().at(1);
    omraade->setCurrentIndex(omraade->count() - 1);
    Finn<QLineEdit>(*m.Dialog, QStringLiteral("Fra (MHz)"))->setText(QStringLiteral("7,2"));
    Finn<QLineEdit>(*m.Dialog, QStringLiteral("Til (MHz)"))->setText(QStringLiteral("7,0"));
    m.Knapp(QStringLiteral("Mål"))->click();
    EXPECT_FALSE(m.Dialog->Maaler());
    EXPECT_EQ(m.Aapnet.load(), 1);
    EXPECT_TRUE(m.Melding().startsWith(QStringLiteral("Kan ikke måle slik: området"))) << m.Melding().toStdString();
}

// A saved sweep is named and dated by the local wall time: Oslo's zone for the test, and the
// seconds since 1970 UTC the job's clock gives.
TEST(Maaling, EtLagretSveipHarLokalTidINavnetOgDatoen)
{
    // Oslo's zone by name; where the system has no zone files, the same rule written out.
    const TTidssone oslo(std::filesystem::exists("/usr/share/zoneinfo/Europe/Oslo") ? "Europe/Oslo"
                                                                                    : "CET-1CEST,M3.5.0,M10.5.0/3");
    struct Tilfelle {
        const char* Navn;
        std::int64_t Epoke; // UTC; 2027-01-01 is day 20 819 since 1970
        QString Fil;
        const char* Dato;
        TKalendertid Lokal;
    };
    const Tilfelle tilfeller[] = {
        {"2027-01-03 12:00:00 UTC, winter", (20'819LL + 2) * 86'400 + 12 * 3'600,
         QStringLiteral("Kurvelo_20270103_130000.s1p"), "\n! Date: 2027-01-03 13:00:00\n", {2027, 1, 3, 13, 0, 0}},
        {"2027-07-03 12:00:00 UTC, summer", (20'819LL + 183) * 86'400 + 12 * 3'600,
         QStringLiteral("Kurvelo_20270703_140000.s1p"), "\n! Date: 2027-07-03 14:00:00\n", {2027, 7, 3, 14, 0, 0}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaaletest m;
        m.Ur.Epoke = [e = t.Epoke] { return e; };
        TMainForm& f = m.Start();
        QSignalSpy lagret(m.Dialog, &TMaaledialog::Lagret);
        m.Knapp(QStringLiteral("Mål"))->click();
        ASSERT_TRUE(m.VentPaaStopp());
        ASSERT_EQ(lagret.count(), 1) << m.Melding().toStdString();
        const QString sti = lagret.at(0).at(0).toString();
        EXPECT_EQ(QFileInfo(sti).fileName(), t.Fil);
        const std::string tekst = LesFil(sti.toStdString());
        EXPECT_NE(tekst.find(t.Dato), std::string::npos) << tekst.substr(0, 400);
        ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
        EXPECT_EQ(f.Tilstand.Filer()[0]->Kommentartid, Veggtid(t.Lokal)) << "the date the history reads";
    }
}

// A full disk: the sweep is not saved, nothing half-written is left, the window says why.
TEST(Maaling, FullDiskLagrerIngentingHalvt)
{
    LitenDisk disk(64);
    if (!disk.Montert())
        GTEST_SKIP() << disk.Hvorfor();
    disk.Fyll();
    TMaaletest m;
    TMainForm& f = m.Start();
    m.Dialog->SettMappe(QString::fromStdString(disk.Sti("")));
    m.Knapp(QStringLiteral("Mål"))->click();
    ASSERT_TRUE(m.VentPaaStopp());
    EXPECT_NE(m.Melding().indexOf(QStringLiteral("Kurvelo_")), -1) << m.Melding().toStdString();
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Måling: "))) << f.Statustekst().toStdString();
    EXPECT_TRUE(f.Tilstand.Filer().empty());
    EXPECT_EQ(QDir(QString::fromStdString(disk.Sti(""))).entryList(QDir::Files), QStringList{QStringLiteral("fyll")});
}

// "Gjenta" writes Kurvelo_live.s1p over and over, in a folder the user chose: only while the file
// is Kurvelo's own, never through a link, never over another's file.
TEST(Maaling, GjentaSkriverIkkeGjennomEnLenkeEllerOverEnAnnensFil)
{
    MidlertidigMappe andre;
    const std::string annen = "! en annen måling\n# Hz S RI R 50\n7000000 0.1 0.2\n";
    const std::string annenSti = andre.Skriv("annen.s1p", annen);
    const QString rad = QStringLiteral(". Gi den et annet navn, eller velg en annen mappe.");
    const QString lenke = QStringLiteral("det er en symbolsk lenke, og Kurvelo skriver ikke gjennom den") + rad;
    struct Tilfelle {
        const char* Navn;
        std::function<void(const std::filesystem::path& live)> Lag;
        QString Feil; // empty: renewed
    };
    const Tilfelle tilfeller[] = {
        {"a link to a measurement elsewhere", [&](const auto& live) { ::symlink(annenSti.c_str(), live.c_str()); }, lenke},
        {"a dangling link", [](const auto& live) { ::symlink((live.parent_path() / "borte.s1p").c_str(), live.c_str()); },
         lenke},
        {"another's file of that name", [&](const auto& live) { std::ofstream(live) << annen; },
         QStringLiteral("filen finnes og er ikke skrevet av Kurvelo, så den skrives ikke over") + rad},
        {"Kurvelo's own from before", [](const auto& live) { std::ofstream(live) << SomTouchstone({{7000000, 0.1, 0.2}}, {}); },
         QString()},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaaletest m;
        TMainForm& f = m.Start();
        const std::filesystem::path live = m.T.Mappe.Rot() / "Kurvelo_live.s1p";
        t.Lag(live);
        QSignalSpy fornyet(m.Dialog, &TMaaledialog::Fornyet);
        m.Knapp(QStringLiteral("Gjenta"))->click();
        if (t.Feil.isEmpty()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return fornyet.count() >= 1; }, 20000)) << m.Melding().toStdString();
            QTest::keyClick(&f, Qt::Key_Escape);
            ASSERT_TRUE(m.VentPaaStopp());
            ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
            EXPECT_EQ(f.Tilstand.Filer()[0]->AntallPunkter(), 400);
            EXPECT_NE(LesFil(live).find("! Punkter: 400,"), std::string::npos) << "replaced by the new sweep";
            continue;
        }
        ASSERT_TRUE(m.VentPaaStopp());
        EXPECT_EQ(fornyet.count(), 0);
        EXPECT_EQ(m.Melding(), QStringLiteral("Kan ikke skrive «") + QString::fromStdString(live.string()) +
                                   QStringLiteral("»: ") + t.Feil);
        EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Måling: Kan ikke skrive «"))) << f.Statustekst().toStdString();
        EXPECT_TRUE(f.Tilstand.Filer().empty());
        EXPECT_EQ(LesFil(annenSti), annen) << "the measurement elsewhere is unchanged";
        EXPECT_FALSE(std::filesystem::exists(live.parent_path() / "borte.s1p")) << "nothing made where a link points";
        if (std::filesystem::is_symlink(live) || std::filesystem::is_regular_file(live)) {
            EXPECT_EQ(std::filesystem::is_symlink(live), std::string(t.Navn).find("link") != std::string::npos);
        }
    }
}

// A slow device: the scan under way is shown from the moment it is asked for, and Escape in the
// middle of one says, in the dialog and the status line, that it stopped.
TEST(Maaling, SkannetSomPaagaarVisesOgEnStoppSies)
{
    struct Tilfelle {
        const char* Navn;
        bool Gjenta;
        int SvarerIkkeEtter; // info and version, then scans of 401 (1000 points are three)
        QString Skann;
        QString Stoppet;
    };
    const Tilfelle tilfeller[] = {
        {"in the first scan", false, 2, QStringLiteral("skann 1 av 3 …"),
         QStringLiteral("Stoppet før sveipet ble ferdig; ingenting er lagret.")},
        {"in the second scan", false, 3, QStringLiteral("skann 2 av 3 …"),
         QStringLiteral("Stoppet før sveipet ble ferdig; ingenting er lagret.")},
        {"over and over, in the first sweep", true, 2, QStringLiteral("skann 1 av 3 …"),
         QStringLiteral("Stoppet før et sveip ble ferdig; ingenting er lagret.")},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Navn);
        TMaaletest m;
        m.Frister.SkannMs = 60'000; // a minute's silence is a scan still under way
        m.Endre([&](TFalskOppsett& o) {
            o.StorstePerSkann = 401;
            o.SvarerIkkeEtter = t.SvarerIkkeEtter;
        });
        TMainForm& f = m.Start();
        m.Dialog->findChild<QSpinBox*>()->setValue(1000);
        m.Knapp(t.Gjenta ? QStringLiteral("Gjenta") : QStringLiteral("Mål"))->click();
        const QString status = QStringLiteral("Måler: ") + t.Skann + QStringLiteral(" Escape stopper.");
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.Statustekst() == status; }, 20000)) << f.Statustekst().toStdString();
        if (!t.Gjenta) {
            EXPECT_EQ(m.Melding(), QStringLiteral("Måler: ") + t.Skann);
        }
        QTest::keyClick(&f, Qt::Key_Escape);
        ASSERT_TRUE(m.VentPaaStopp());
        EXPECT_EQ(m.Melding(), t.Stoppet);
        EXPECT_EQ(f.Statustekst(), t.Stoppet);
        EXPECT_TRUE(f.Tilstand.Filer().empty());
        EXPECT_TRUE(QDir(m.Mappe()).entryList({QStringLiteral("Kurvelo*")}, QDir::Files).isEmpty());
        EXPECT_TRUE(m.Knapp(QStringLiteral("Mål"))->isEnabled());
    }
}

// A V2's sweep comes without calibration: it is not saved as it is, but offered to be calibrated
// (where a calibration listens) or saved marked uncalibrated, or dropped. A calibration in force
// is applied to every such sweep; one that does not fit is said, and the sweep still waits.
TEST(Maaling, EtUkalibrertSveipTilbysKalibreringEllerLagresMerket)
{
    TMaaletest m;
    m.Frister.KjenneMs = 200;
    m.Enhet = [] { return std::make_unique<TFalskV2>(); };
    TMainForm& f = m.Start();
    auto* port = m.Dialog->findChildren<QComboBox*>().at(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return port->itemText(0).endsWith(QStringLiteral("NanoVNA V2 (maskinvare 2), 1.3")); }, 5000))
        << port->itemText(0).toStdString();
    const auto omTekst = [&] {
        for (QLabel* l : m.Dialog->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("NanoVNA V2 og LiteVNA sender målingen ukalibrert")))
                return true;
        return false;
    };
    EXPECT_TRUE(omTekst()) << "the dialog says what a V2 sends";
    QSignalSpy lagret(m.Dialog, &TMaaledialog::Lagret);
    const auto maal = [&] {
        m.Knapp(QStringLiteral("Mål"))->click();
        return m.VentPaaStopp();
    };

    // Nobody offers a calibration: saved marked uncalibrated, or dropped.
    ASSERT_TRUE(maal());
    EXPECT_EQ(lagret.count(), 0);
    ASSERT_TRUE(m.Dialog->Ukalibrert());
    EXPECT_TRUE(m.Melding().startsWith(QStringLiteral("Sveipet fra NanoVNA V2 (maskinvare 2), 1.3 er ukalibrert"))) << m.Melding().toStdString();
    EXPECT_TRUE(m.Knapp(QStringLiteral("Kalibrer..."))->isVisible()) << "the window offers the user's own";
    ASSERT_TRUE(m.Knapp(QStringLiteral("Lagre ukalibrert"))->isVisible());
    EXPECT_TRUE(QDir(m.Mappe()).entryList({QStringLiteral("Kurvelo*")}, QDir::Files).isEmpty());
    m.Knapp(QStringLiteral("Lagre ukalibrert"))->click();
    ASSERT_EQ(lagret.count(), 1);
    const std::string ukalibrert = LesFil(lagret.at(0).at(0).toString().toStdString());
    EXPECT_EQ(ukalibrert.rfind("! Målt med Kurvelo direkte fra analysatoren (ukalibrert: ", 0), 0u) << ukalibrert.substr(0, 200);
    EXPECT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_FALSE(m.Knapp(QStringLiteral("Lagre ukalibrert"))->isVisible());
    ASSERT_TRUE(maal());
    m.Knapp(QStringLiteral("Forkast"))->click();
    EXPECT_EQ(m.Melding(), QStringLiteral("Sveipet er forkastet; ingenting er lagret."));
    EXPECT_EQ(lagret.count(), 1);

    // A calibration listens: "Kalibrer..." opens it, and its answer saves the waiting sweep.
    int onsket = 0;
    const auto steg = [](const char* navn) -> TKalibreringssteg {
        return [navn](std::vector<TMaalepunkt>& p, TOpphav& o, std::string&) {
            for (TMaalepunkt& q : p)
                q.Re = -q.Re; // something a test can see
            o.Kalibrering = TKalibreringsstand::Kurvelos;
            o.Kalibreringsnavn = navn;
            return true;
        };
    };
    QObject::connect(m.Dialog, &TMaaledialog::KalibreringOnsket, m.Dialog, [&] {
        ++onsket;
        m.Dialog->BrukKalibrering(steg("SOL i test"));
    });
    ASSERT_TRUE(maal());
    ASSERT_TRUE(m.Knapp(QStringLiteral("Kalibrer..."))->isVisible());
    m.Knapp(QStringLiteral("Kalibrer..."))->click();
    EXPECT_EQ(onsket, 1);
    ASSERT_EQ(lagret.count(), 2);
    const std::string kalibrert = LesFil(lagret.at(1).at(0).toString().toStdString());
    EXPECT_EQ(kalibrert.rfind("! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: SOL i test)\n", 0), 0u)
        << kalibrert.substr(0, 200);
    EXPECT_FALSE(m.Dialog->Ukalibrert());
    // In force from now on: the next sweep is saved calibrated at once.
    ASSERT_TRUE(maal());
    ASSERT_EQ(lagret.count(), 3) << m.Melding().toStdString();
    EXPECT_NE(LesFil(lagret.at(2).at(0).toString().toStdString()).find("(kalibrert av Kurvelo: SOL i test)"), std::string::npos);

    // One that does not fit the sweep says so, and the sweep waits to be saved as it is.
    m.Dialog->BrukKalibrering([](std::vector<TMaalepunkt>&, TOpphav&, std::string& feil) {
        feil = "kalibreringen dekker 1–30 MHz";
        return false;
    });
    ASSERT_TRUE(maal());
    EXPECT_EQ(lagret.count(), 3);
    EXPECT_EQ(m.Melding(), QStringLiteral("Kalibreringen passer ikke til sveipet: kalibreringen dekker 1–30 MHz."));
    EXPECT_TRUE(m.Knapp(QStringLiteral("Lagre ukalibrert"))->isVisible());
}

// A RigExpert AA applies its own calibration: its sweep is saved at once, as a shell's is.
TEST(Maaling, EtSveipFraEnAAAnalysatorLagresMedEgenKalibrering)
{
    TMaaletest m;
    m.Frister.KjenneMs = 200;
    m.Enhet = [] { return std::make_unique<TFalskAA>(); };
    TMainForm& f = m.Start();
    QSignalSpy lagret(m.Dialog, &TMaaledialog::Lagret);
    m.Knapp(QStringLiteral("Mål"))->click();
    ASSERT_TRUE(m.VentPaaStopp());
    ASSERT_EQ(lagret.count(), 1) << m.Melding().toStdString();
    const std::string tekst = LesFil(lagret.at(0).at(0).toString().toStdString());
    EXPECT_EQ(tekst.rfind("! Målt med Kurvelo direkte fra analysatoren (bare analysatorens egen kalibrering)\n"
                          "! Board: RigExpert AA-55 ZOOM\n! Fastvare: 125\n", 0),
              0u)
        << tekst.substr(0, 300);
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(f.Tilstand.Filer()[0]->AntallPunkter(), 400);
}

// The port list says what stands in the way of a port; such a port is not asked what it is, and
// choosing it says why and what to do.
TEST(Maaling, PortlistenSierHvaSomStaarIVeienForEnPort)
{
    TMaaletest m;
    m.Porter = [] {
        return std::vector<TPortinfo>{
            {"/dev/ttyACM0", "NanoVNA-H (0483:5740)", true, "0483:5740",
             "i bruk av ModemManager (prosess 812), som prøver porter som ligner modemer: installer Kurvelo-pakkens "
             "udev-regel, eller stopp den (sudo systemctl stop ModemManager)",
             "i bruk av ModemManager (prosess 812)"},
            {"/dev/ttyACM1", "NanoVNA V2 (04b4:0008)", true, "04b4:0008", "", ""}};
    };
    m.Start();
    auto* port = m.Dialog->findChildren<QComboBox*>().at(0);
    ASSERT_EQ(port->count(), 2);
    EXPECT_EQ(port->itemText(0), QStringLiteral("/dev/ttyACM0 – NanoVNA-H (0483:5740) – i bruk av ModemManager (prosess 812)"));
    EXPECT_EQ(m.Melding(), QStringLiteral("«/dev/ttyACM0» er i bruk av ModemManager (prosess 812), som prøver porter som "
                                          "ligner modemer: installer Kurvelo-pakkens udev-regel, eller stopp den (sudo "
                                          "systemctl stop ModemManager)."));
    // Only the free port is asked (the stand-in answers on ttyACM0 alone, so its question fails).
    ASSERT_TRUE(QTest::qWaitFor([&] { return m.Aapnet.load() == 1; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(m.Aapnet.load(), 1);
}

} // namespace
