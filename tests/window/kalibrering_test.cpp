// SPDX-License-Identifier: GPL-3.0-or-later
// "Kalibrer…" as the user meets it: a calibration made from three files, saved, used on a file
// marked raw and kept in the settings; the standards measured with a stand-in analyser and a
// capture saved through the calibration, which is not calibrated twice unless the user says so;
// and standards, files and sweeps that make no calibration refused with the reason, nothing
// changed. Every dialog goes through the seam; the expected Γ are worked out here from the error
// box, not by the program's code.
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/vindu.h"
#include "window/kalibreringsdialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <complex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

// A text as it reads, when a test of it fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

using Kx = std::complex<double>;

// A made-up error box, the same at every frequency (the stand-in's values are too).
const Kx E00(0.05, -0.02), E11(0.12, 0.07), E10E01(0.8, -0.25);
Kx GjennomBoksen(Kx g) { return E00 + E10E01 * g / (1.0 - E11 * g); }
// A raw load: 30 + j20 Ω against 50 Ω, as the box shows it.
const Kx Antennen = (Kx(30, 20) - 50.0) / (Kx(30, 20) + 50.0);

std::string LesAlt(const std::string& sti)
{
    std::ifstream inn(sti, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(inn), {});
}

// A one-port file of the same Γ at every point from fra to til MHz.
std::string SkrivFast(const MidlertidigMappe& m, const std::string& navn, Kx g, double fra = 1.0, double til = 30.0,
                      int n = 30)
{
    std::string t = "# MHz S RI R 50\n";
    char linje[128];
    for (int i = 0; i < n; ++i) {
        std::snprintf(linje, sizeof linje, "%.17g %.17g %.17g\n", fra + (til - fra) * i / (n - 1), g.real(), g.imag());
        t += linje;
    }
    return m.Skriv(navn, t);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

struct TKalibreringstest {
    TTestvindu T;
    TKalibreringsdialog* Dialog = nullptr;

    // What the stand-in reads at every point, set before each sweep; the device is opened on the
    // job's thread, so it is read under the lock.
    void Verdier(Kx g)
    {
        char v[96];
        std::snprintf(v, sizeof v, "%.17g %.17g", g.real(), g.imag());
        const std::lock_guard l(laas_);
        oppsett_.Verdier = v;
    }

    TMainForm& Start(const QStringList& filer = {})
    {
        TMainForm& f = T.Start(filer);
        oppsett_.Topp = false;
        TAnalysatortilgang tilgang;
        tilgang.Porter = [] { return std::vector<TPortinfo>{{"/dev/ttyACM0", "NanoVNA-H (0483:5740)", true, "0483:5740", "", ""}}; };
        tilgang.Aapne = [this](const std::string&, std::string&) -> std::unique_ptr<TStraum> {
            const std::lock_guard l(laas_);
            if (v2_)
                return std::make_unique<TFalskV2>();
            return std::make_unique<TFalskAnalysator>(oppsett_);
        };
        tilgang.Frister = TFrister{200, 200, 0};
        tilgang.Frister.KjenneMs = 200;
        f.SettAnalysatortilgang(std::move(tilgang));
        return f;
    }
    // Ctrl+Shift+K, as the user opens it.
    void Aapne(TMainForm& f)
    {
        // The window's shortcuts answer while it is the active one (a closed dialog may leave none).
        QApplication::setActiveWindow(&f);
        QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
        Dialog = f.findChild<TKalibreringsdialog*>();
        ASSERT_TRUE(Dialog && Dialog->isVisible());
    }
    QAbstractButton* Knapp(const QString& navn) const { return Finn<QAbstractButton>(*Dialog, navn); }
    QString Tekst(const QString& navn) const { return Finn<QLabel>(*Dialog, navn)->text(); }
    QString Melding() const { return Tekst(QStringLiteral("Kalibreringsmelding")); }
    // A standard chosen as a file through "Fil...".
    void VelgFil(const QString& standard, const std::string& sti)
    {
        T.Dialoger->Svar = {Q(sti)};
        Knapp(standard + QStringLiteral(": fil..."))->click();
        T.Dialoger->Svar.clear();
    }
    // "Lagre og bruk..." answered with the path.
    void Lagre(const std::string& sti)
    {
        T.Dialoger->Lagringssvar = Q(sti);
        Knapp(QStringLiteral("Lagre og bruk..."))->click();
    }
    bool VentPaaStopp() { return QTest::qWaitFor([&] { return !Dialog->Maaler(); }, 20000); }

    // A NanoVNA V2 on the port instead of the shell: it sends its raw measurement.
    void V2(bool v2)
    {
        const std::lock_guard l(laas_);
        v2_ = v2;
    }

private:
    std::mutex laas_;
    TFalskOppsett oppsett_;
    bool v2_ = false;
};

QAction* Raa(TMainForm& f)
{
    for (QAction* a : FilVisning(f)->actions())
        if (a->text() == QStringLiteral("Rå måling: kalibreres"))
            return a;
    return nullptr;
}

void ExpectGamma(const TMaalefil& fil, Kx ventet, double tol, const char* hva)
{
    ASSERT_GT(fil.Sveip().Antall(), 0u) << hva;
    for (std::size_t i = 0; i < fil.Sveip().Antall(); ++i) {
        const TKompleks g = fil.Sveip().Gamma(i);
        ASSERT_LT(std::abs(Kx(g.Re, g.Im) - ventet), tol) << hva << " at point " << i;
    }
}

TEST(Kalibreringsvindu, FraTreFilerLagretBruktPaaEnRaaFilOgHusketTilNesteStart)
{
    TKalibreringstest k;
    const MidlertidigMappe& m = k.T.Mappe;
    const std::string kort = SkrivFast(m, "kort.s1p", GjennomBoksen(-1.0));
    const std::string aapen = SkrivFast(m, "aapen.s1p", GjennomBoksen(1.0));
    const std::string last = SkrivFast(m, "last.s1p", GjennomBoksen(0.0));
    const std::string raa = SkrivFast(m, "antenne_raa.s1p", GjennomBoksen(Antennen), 2.0, 28.0, 14);
    const std::string kalfil = m.Sti("hf.kal").string();
    // A window that never had a calibration writes nothing of one.
    k.Start({Q(raa)});
    k.T.Lukk();
    const std::string uten = LesAlt(k.T.Ini().toStdString());
    EXPECT_EQ(uten.find("Kalibrering"), std::string::npos) << uten;
    EXPECT_EQ(uten.find("Raa"), std::string::npos) << uten;
    TMainForm& f = k.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    ExpectGamma(*f.Tilstand.Filer()[0], GjennomBoksen(Antennen), 1e-12, "as measured before");

    QTest::keyClick(&f, Qt::Key_F1);
    ASSERT_FALSE(k.T.Dialoger->Info.isEmpty());
    EXPECT_TRUE(k.T.Dialoger->Info.back().contains(QStringLiteral("Kalibrer...: egen kalibrering")));
    k.Aapne(f);
    EXPECT_EQ(k.Tekst(QStringLiteral("Kalibrering i bruk")),
              QStringLiteral("Ingen kalibrering i bruk: målingene vises med bare analysatorens egen kalibrering."));
    EXPECT_EQ(k.Tekst(QStringLiteral("Neste standard")),
              QStringLiteral("Koble kortslutningen til porten og trykk «Mål kortslutning», eller velg filen med den."));
    k.VelgFil(QStringLiteral("Kortslutning"), kort);
    EXPECT_EQ(k.Tekst(QStringLiteral("Neste standard")),
              QStringLiteral("Koble til den åpne standarden og trykk «Mål åpen», eller velg filen med den."));
    EXPECT_EQ(k.Tekst(QStringLiteral("Kortslutning som valgt")), QStringLiteral("fra fil: 30 punkter, 1–30 MHz, |Γ| 0,693–0,693"));
    // Saved before all three are there: nothing is asked, nothing written.
    k.Lagre(kalfil);
    EXPECT_EQ(k.Melding(), QStringLiteral("Åpen mangler: velg filen med den, eller mål den."));
    EXPECT_FALSE(std::filesystem::exists(kalfil));
    k.VelgFil(QStringLiteral("Åpen"), aapen);
    k.VelgFil(QStringLiteral("Last"), last);
    EXPECT_EQ(k.Tekst(QStringLiteral("Neste standard")), QStringLiteral("Alle tre standardene er klare: trykk «Lagre og bruk...»."));

    k.Lagre(kalfil);
    ASSERT_TRUE(std::filesystem::exists(kalfil)) << k.Melding().toStdString();
    EXPECT_TRUE(k.T.Dialoger->Forvalgt.contains(QStringLiteral("*.kal")));
    const std::string tekst = LesAlt(kalfil);
    EXPECT_TRUE(tekst.starts_with("! Kurvelo-kalibrering")) << tekst.substr(0, 200);
    EXPECT_NE(tekst.find("kort.s1p"), std::string::npos) << "the standards' files in its comments";
    EXPECT_NE(tekst.find("# MHz KAL RI R 50"), std::string::npos);
    ASSERT_TRUE(f.Tilstand.Kalibrering());
    EXPECT_EQ(f.Tilstand.Kalibreringsfil(), kalfil);
    EXPECT_TRUE(k.Tekst(QStringLiteral("Kalibrering i bruk")).startsWith(QStringLiteral("I bruk: «hf.kal», 1–30 MHz, 30 punkter")))
        << k.Tekst(QStringLiteral("Kalibrering i bruk")).toStdString();
    // A file not marked raw is the analyser's own: left as it is.
    ExpectGamma(*f.Tilstand.Filer()[0], GjennomBoksen(Antennen), 1e-12, "not marked raw");
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("antenne_raa"));

    VelgRad(f, 0);
    ASSERT_TRUE(Raa(f) && Raa(f)->isEnabled());
    EXPECT_FALSE(Raa(f)->isChecked());
    Raa(f)->trigger();
    EXPECT_TRUE(Raa(f)->isChecked());
    ExpectGamma(*f.Tilstand.Filer()[0], Antennen, 1e-12, "calibrated");
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("antenne_raa  kalibrert"));
    EXPECT_TRUE(Radtips(f, 0).contains(QStringLiteral("Kalibrert med «hf.kal»"))) << Radtips(f, 0).toStdString();
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("«antenne_raa» er kalibrert med «hf.kal».")))
        << f.Statustekst().toStdString();
    EXPECT_TRUE(k.T.Dialoger->Sporsmaal.isEmpty()) << "a file that says nothing of a calibration is not asked about";

    // The calibration and the mark outlive the window.
    k.T.Lukk();
    TMainForm& g = k.Start();
    ASSERT_EQ(g.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(g.Tilstand.Kalibreringsfil(), kalfil);
    ExpectGamma(*g.Tilstand.Filer()[0], Antennen, 1e-12, "calibrated again at the start");
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("antenne_raa  kalibrert"));

    // Let go, the raw file shows as measured and says it is not calibrated.
    k.Aapne(g);
    k.Knapp(QStringLiteral("Ingen kalibrering"))->click();
    EXPECT_FALSE(g.Tilstand.Kalibrering());
    ExpectGamma(*g.Tilstand.Filer()[0], GjennomBoksen(Antennen), 1e-12, "let go");
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("antenne_raa  rå: ikke kalibrert"));

    // Chosen again from its file.
    k.T.Dialoger->Filsvar = Q(kalfil);
    k.Knapp(QStringLiteral("Velg lagret..."))->click();
    EXPECT_TRUE(k.T.Dialoger->Filtyper.back().contains(QStringLiteral("*.kal")));
    ASSERT_TRUE(g.Tilstand.Kalibrering()) << k.Melding().toStdString();
    ExpectGamma(*g.Tilstand.Filer()[0], Antennen, 1e-12, "chosen again");

    // A calibration whose file is gone is still the user's choice: said at the start, the file
    // raw and as measured, and used again once the file is back.
    k.T.Lukk();
    std::filesystem::rename(kalfil, kalfil + ".borte");
    TMainForm& h = k.Start();
    EXPECT_EQ(h.Tilstand.Kalibreringsfil(), kalfil);
    EXPECT_FALSE(h.Tilstand.Kalibrering());
    EXPECT_TRUE(h.Statustekst().contains(QStringLiteral("Kalibreringen er ikke brukt"))) << h.Statustekst().toStdString();
    EXPECT_EQ(Radtekst(h, 0), QStringLiteral("antenne_raa  rå: ikke kalibrert"));
    k.T.Lukk();
    EXPECT_NE(LesAlt(k.T.Ini().toStdString()).find("Kalibrering = " + kalfil + "\n"), std::string::npos);
    std::filesystem::rename(kalfil + ".borte", kalfil);
    TMainForm& i = k.Start();
    ExpectGamma(*i.Tilstand.Filer()[0], Antennen, 1e-12, "its file back");
}

// Corrected by the error box: what the calibration should make of a raw Γ.
Kx Rettet(Kx g) { return (g - E00) / (E10E01 + E11 * (g - E00)); }

TEST(Kalibreringsvindu, StandardeneMaaltMedAnalysatorenOgEtUkalibrertOpptakKalibreresEnGang)
{
    TKalibreringstest k;
    TMainForm& f = k.Start();

    // A V2's sweep comes raw: it waits, and «Kalibrer...» opens the calibration.
    k.V2(true);
    f.MaalKlikk();
    auto* maaling = f.findChild<TMaaledialog*>();
    ASSERT_TRUE(maaling);
    maaling->SettMappe(Q(k.T.Mappe.Sti("").string()));
    Finn<QLineEdit>(*maaling, QStringLiteral("Fra (MHz)"))->setText(QStringLiteral("5"));
    Finn<QLineEdit>(*maaling, QStringLiteral("Til (MHz)"))->setText(QStringLiteral("12"));
    maaling->findChild<QSpinBox*>()->setValue(30);
    QSignalSpy lagret(maaling, &TMaaledialog::Lagret);
    const auto maal = [&] {
        Finn<QAbstractButton>(*maaling, QStringLiteral("Mål"))->click();
        return QTest::qWaitFor([&] { return !maaling->Maaler(); }, 20000);
    };
    ASSERT_TRUE(maal());
    ASSERT_TRUE(maaling->Ukalibrert());
    EXPECT_EQ(lagret.count(), 0);
    auto* kalibrer = Finn<QAbstractButton>(*maaling, QStringLiteral("Kalibrer..."));
    ASSERT_TRUE(kalibrer && kalibrer->isVisible()) << "the window offers its calibration";
    kalibrer->click();
    k.Dialog = f.findChild<TKalibreringsdialog*>();
    ASSERT_TRUE(k.Dialog && k.Dialog->isVisible());
    EXPECT_EQ(lagret.count(), 0) << "nothing chosen yet";

    // The standards measured with the shell at the same points.
    k.V2(false);
    Finn<QLineEdit>(*k.Dialog, QStringLiteral("Fra (MHz)"))->setText(QStringLiteral("3"));
    Finn<QLineEdit>(*k.Dialog, QStringLiteral("Til (MHz)"))->setText(QStringLiteral("15"));
    Finn<QSpinBox>(*k.Dialog, QStringLiteral("Punkter"))->setValue(41);
    QSignalSpy maalt(k.Dialog, &TKalibreringsdialog::Maalt);
    // Closed while it measures: the device is let go, and its sweep is no standard.
    k.Verdier(GjennomBoksen(-1.0));
    k.Knapp(QStringLiteral("Mål kortslutning"))->click();
    EXPECT_TRUE(k.Dialog->Maaler());
    k.Knapp(QStringLiteral("Lukk"))->click();
    EXPECT_FALSE(k.Dialog->isVisible());
    ASSERT_TRUE(k.VentPaaStopp());
    EXPECT_EQ(k.Dialog->Standard(0), nullptr);
    EXPECT_EQ(maalt.count(), 0);
    k.Aapne(f);
    const std::pair<const char*, Kx> standarder[] = {{"Mål kortslutning", -1.0}, {"Mål åpen", 1.0}, {"Mål last", 0.0}};
    for (const auto& [knapp, g] : standarder) {
        k.Verdier(GjennomBoksen(g));
        k.Knapp(QString::fromUtf8(knapp))->click();
        ASSERT_TRUE(k.VentPaaStopp());
        ASSERT_TRUE(k.Melding().endsWith(QStringLiteral(" målt."))) << k.Melding().toStdString();
    }
    EXPECT_EQ(maalt.count(), 3);
    EXPECT_EQ(k.Tekst(QStringLiteral("Last som valgt")), QStringLiteral("målt: 41 punkter, 3–15 MHz, |Γ| 0,054–0,054"));
    const std::string kalfil = k.T.Mappe.Sti("maalt.kal").string();
    k.Lagre(kalfil);
    ASSERT_TRUE(f.Tilstand.Kalibrering()) << k.Melding().toStdString();
    EXPECT_EQ(f.Tilstand.Kalibrering()->FrekvMHz.size(), 41u);

    // The waiting sweep is saved through it, and its first comment says so.
    ASSERT_EQ(lagret.count(), 1) << Finn<QLabel>(*maaling, QStringLiteral("Målemelding"))->text().toStdString();
    const std::string tekst = LesAlt(lagret.at(0).at(0).toString().toStdString());
    EXPECT_TRUE(tekst.starts_with("! Målt med Kurvelo direkte fra analysatoren (kalibrert av Kurvelo: «maalt.kal» (laget "))
        << tekst.substr(0, 200);
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    const TMaalefil& fil = *f.Tilstand.Filer()[0];
    ASSERT_EQ(fil.Sveip().Antall(), 30u);
    for (std::size_t i = 0; i < 30; ++i) {
        const TKompleks g = fil.Sveip().Gamma(i);
        EXPECT_LT(std::abs(Kx(g.Re, g.Im) - Rettet(Lastgamma(7.1e6, fil.Sveip().FrekvMHz(i) * 1e6))), 1e-6) << "point " << i;
    }
    // In force from now on: the next is saved at once. A shell's sweep carries the analyser's own.
    ASSERT_TRUE(maal());
    ASSERT_EQ(lagret.count(), 2) << Finn<QLabel>(*maaling, QStringLiteral("Målemelding"))->text().toStdString();
    EXPECT_TRUE(LesAlt(lagret.at(1).at(0).toString().toStdString()).starts_with(
        "! Målt med Kurvelo direkte fra analysatoren (bare analysatorens egen kalibrering)"));

    // Marked raw, the calibrated one would be calibrated twice: asked, and no is no.
    VelgRad(f, 0);
    Raa(f)->trigger();
    ASSERT_EQ(k.T.Dialoger->Sporsmaal.size(), 1);
    EXPECT_TRUE(k.T.Dialoger->Sporsmaal[0].contains(QStringLiteral("allerede er kalibrert med «maalt.kal»")))
        << k.T.Dialoger->Sporsmaal[0].toStdString();
    EXPECT_FALSE(Raa(f)->isChecked());
    EXPECT_FALSE(f.Tilstand.Filer()[0]->Valg.Raa);
    const TKompleks g0 = f.Tilstand.Filer()[0]->Sveip().Gamma(0);
    // Yes is the user asking; here the second pass pushes this load of |Γ| near 1 past 1, and is
    // refused as a calibration of another set-up would be: marked, shown as it was, said why.
    k.T.Dialoger->Ja = true;
    Raa(f)->trigger();
    EXPECT_TRUE(f.Tilstand.Filer()[0]->Valg.Raa);
    const TKompleks g1 = f.Tilstand.Filer()[0]->Sveip().Gamma(0);
    EXPECT_EQ(Kx(g1.Re, g1.Im), Kx(g0.Re, g0.Im));
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("men ikke kalibrert: Kalibreringen gir refleksjon over 1,02")))
        << f.Statustekst().toStdString();
    EXPECT_TRUE(Radtekst(f, 0).endsWith(QStringLiteral("  rå: ikke kalibrert"))) << Radtekst(f, 0).toStdString();
}

TEST(Kalibreringsvindu, DetSomIkkeGirEnKalibreringAvvisesMedGrunnenOgIngentingEndres)
{
    TKalibreringstest k;
    const MidlertidigMappe& m = k.T.Mappe;
    const std::string kort = SkrivFast(m, "kort.s1p", GjennomBoksen(-1.0));
    const std::string aapen = SkrivFast(m, "aapen.s1p", GjennomBoksen(1.0));
    const std::string last = SkrivFast(m, "last.s1p", GjennomBoksen(0.0));
    const std::string vhf = SkrivFast(m, "vhf.s1p", GjennomBoksen(Antennen), 140.0, 150.0, 5);
    const std::string delvis = SkrivFast(m, "delvis.s1p", GjennomBoksen(Antennen), 20.0, 40.0, 5);
    const std::string kalfil = m.Sti("hf.kal").string();
    TMainForm& f = k.Start({Q(vhf), Q(delvis)});
    k.Aapne(f);

    // The open given as the short's file too: the two do not differ at the first frequency.
    k.VelgFil(QStringLiteral("Kortslutning"), kort);
    k.VelgFil(QStringLiteral("Åpen"), kort);
    k.VelgFil(QStringLiteral("Last"), last);
    k.Lagre(kalfil);
    EXPECT_TRUE(k.Melding().contains(QStringLiteral("1 MHz"))) << k.Melding().toStdString();
    EXPECT_FALSE(std::filesystem::exists(kalfil));
    EXPECT_FALSE(f.Tilstand.Kalibrering());

    // A kit's field that is no number.
    k.VelgFil(QStringLiteral("Åpen"), aapen);
    Finn<QComboBox>(*k.Dialog, QStringLiteral("Sett"))->setCurrentIndex(1);
    Finn<QLineEdit>(*k.Dialog, QStringLiteral("Åpen: C0"))->setText(QStringLiteral("fem"));
    k.Lagre(kalfil);
    EXPECT_EQ(k.Melding(), QStringLiteral("«fem» i feltet «Åpen: C0» er ikke et tall."));
    EXPECT_FALSE(std::filesystem::exists(kalfil));
    Finn<QLineEdit>(*k.Dialog, QStringLiteral("Åpen: C0"))->clear();

    // A saved calibration that is garbage: refused with its line, the one in use kept.
    k.Lagre(kalfil);
    ASSERT_TRUE(f.Tilstand.Kalibrering()) << k.Melding().toStdString();
    const std::string soppel = m.Skriv("soppel.kal", "! Kurvelo-kalibrering\n# MHz KAL RI R 50\n1 0 0 0 0 1\n");
    k.T.Dialoger->Filsvar = Q(soppel);
    k.Knapp(QStringLiteral("Velg lagret..."))->click();
    EXPECT_TRUE(k.Melding().contains(QStringLiteral("linje 3"))) << k.Melding().toStdString();
    EXPECT_EQ(f.Tilstand.Kalibreringsfil(), kalfil);

    // A raw sweep wholly outside the calibration: marked, shown as measured, and said why.
    VelgRad(f, 0);
    Raa(f)->trigger();
    EXPECT_TRUE(f.Tilstand.Filer()[0]->Valg.Raa);
    ExpectGamma(*f.Tilstand.Filer()[0], GjennomBoksen(Antennen), 1e-12, "outside the calibration");
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("vhf  rå: ikke kalibrert"));
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("«vhf» er merket som rå, men ikke kalibrert: ")))
        << f.Statustekst().toStdString();
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("140"))) << f.Statustekst().toStdString();

    // Partly outside: calibrated within it, the points beyond left as measured and counted.
    VelgRad(f, 1);
    Raa(f)->trigger();
    const TMaalefil& d = *f.Tilstand.Filer()[1];
    for (std::size_t i = 0; i < 5; ++i) {
        const TKompleks g = d.Sveip().Gamma(i);
        EXPECT_LT(std::abs(Kx(g.Re, g.Im) - (i < 3 ? Antennen : GjennomBoksen(Antennen))), 1e-12) << "point " << i;
    }
    EXPECT_EQ(Radtekst(f, 1), QStringLiteral("delvis  kalibrert"));
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("2 punkter"))) << f.Statustekst().toStdString();

    // A standard's line emptied lets it go; one typed over a measured standard is read.
    auto* kortlinje = Finn<QLineEdit>(*k.Dialog, QStringLiteral("Kortslutning"));
    kortlinje->clear();
    QTest::keyClick(kortlinje, Qt::Key_Return);
    EXPECT_EQ(k.Tekst(QStringLiteral("Kortslutning som valgt")), QStringLiteral("ikke valgt"));
    EXPECT_TRUE(k.Tekst(QStringLiteral("Neste standard")).startsWith(QStringLiteral("Koble kortslutningen til")));
    k.Verdier(GjennomBoksen(1.0));
    k.Knapp(QStringLiteral("Mål åpen"))->click();
    ASSERT_TRUE(k.VentPaaStopp());
    auto* aapenlinje = Finn<QLineEdit>(*k.Dialog, QStringLiteral("Åpen"));
    EXPECT_EQ(aapenlinje->text(), QStringLiteral("(målt med analysatoren)"));
    aapenlinje->setText(Q(aapen));
    QTest::keyClick(aapenlinje, Qt::Key_Return);
    EXPECT_EQ(k.Tekst(QStringLiteral("Åpen som valgt")), QStringLiteral("fra fil: 30 punkter, 1–30 MHz, |Γ| 1,003–1,003"));
}

} // namespace
