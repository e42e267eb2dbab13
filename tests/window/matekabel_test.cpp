// SPDX-License-Identifier: GPL-3.0-or-later
// "Matekabel..." in the window: a file seen at the antenna, said in its row, kept in the
// settings, refused with a box where it does not fit, and taken away again.
#include "support/linje.h"
#include "support/vindu.h"
#include "window/matekabeldialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <complex>
#include <fstream>
#include <iterator>
#include <numbers>

namespace {

TKabelvalg Tapsfri(double lengde)
{
    TKabelvalg v;
    TKabelmodell m;
    m.LengdeM = lengde;
    m.VF = 0.66;
    m.Tap = {{10.0, 0.0}};
    v.Modell = m;
    return v;
}

std::string Les(const QString& sti)
{
    std::ifstream inn(sti.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(inn), {}};
}

void Matekabel(TMainForm& f)
{
    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_L, Qt::ControlModifier);
}

} // namespace

TEST(Matekabelvindu, FilenVisesVedAntennenOgHuskes)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("dipol.s1p")});
    const std::vector<TPunkt> maalt = Punktene(*f.Tilstand.Filer()[0]);

    // Nothing selected: the status line says what to do, and no dialog opens.
    Matekabel(f);
    EXPECT_TRUE(t.Dialoger->Kabelfiler.isEmpty());
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Velg filen")));

    VelgRad(f, 0);
    t.Dialoger->Kabelsvar = {false, Tapsfri(5.0)};
    Matekabel(f);
    ASSERT_EQ(t.Dialoger->Kabelfiler, QStringList({QStringLiteral("dipol")}));
    const QString merke = QStringLiteral("ved antennen (5,0 m, VF 0,66, 0,0 dB/100 m ved 10 MHz)");
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("dipol  ") + merke);
    EXPECT_TRUE(Radtips(f, 0).contains(QStringLiteral("Vist ") + merke)) << Radtips(f, 0).toStdString();
    // The results table's row says it too: a file listed twice, as measured and at the antenna,
    // has rows one can tell apart.
    EXPECT_EQ(Tabell(f)->Celle(0, 1).toStdString(), ("B  dipol  " + merke + ":  dipp MHz / SWR").toStdString());
    // A lossless line of 5 m only turns Γ by e^(+2jβl) at the antenna.
    const std::vector<TPunkt>& ved = Punktene(*f.Tilstand.Filer()[0]);
    ASSERT_EQ(ved.size(), maalt.size());
    for (std::size_t i = 0; i < maalt.size(); i += 37) {
        const TKompleks m = Refleksjon(maalt[i].R, maalt[i].X, 50.0);
        const double beta = 2.0 * std::numbers::pi * maalt[i].FrekvMHz * 1e6 / (0.66 * Lyshastighet);
        const std::complex<double> vent = std::complex<double>(m.Re, m.Im) * std::polar(1.0, 2.0 * beta * 5.0);
        const TKompleks g = Refleksjon(ved[i].R, ved[i].X, 50.0);
        EXPECT_NEAR(g.Re, vent.real(), 1e-9) << maalt[i].FrekvMHz;
        EXPECT_NEAR(g.Im, vent.imag(), 1e-9) << maalt[i].FrekvMHz;
    }
    const std::vector<TPunkt> korrigert = ved;
    EXPECT_EQ(MaaltePunkter(*f.Tilstand.Filer()[0]), maalt);
    // The context menu has it too.
    bool iMenyen = false;
    for (QAction* a : FilVisning(f)->actions())
        iMenyen = iMenyen || a->text() == QStringLiteral("Matekabel...");
    EXPECT_TRUE(iMenyen);

    // Kept in the settings, and applied again at the next start.
    t.Lukk();
    TMainForm& g = t.Start();
    ASSERT_EQ(g.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("dipol  ") + merke);
    EXPECT_EQ(Punktene(*g.Tilstand.Filer()[0]), korrigert) << "the same correction, point for point";

    // Loss far beyond the cable's: refused in a box, and the file as it was.
    VelgRad(g, 0);
    TKabelvalg for_mye = Tapsfri(25.0);
    for_mye.Modell->Tap = {{10.0, 400.0}};
    t.Dialoger->Kabelsvar = {false, for_mye};
    const std::vector<TPunkt> foer = Punktene(*g.Tilstand.Filer()[0]);
    Matekabel(g);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_TRUE(t.Dialoger->Feil[0].contains(QStringLiteral("Korreksjonen gir refleksjon"))) << t.Dialoger->Feil[0].toStdString();
    EXPECT_EQ(Punktene(*g.Tilstand.Filer()[0]), foer);

    // Taken away: the measurement's own points, and nothing in the row.
    t.Dialoger->Kabelsvar = {false, std::nullopt};
    Matekabel(g);
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("dipol"));
    EXPECT_EQ(Punktene(*g.Tilstand.Filer()[0]), maalt);
    t.Lukk();
    TMainForm& h = t.Start();
    EXPECT_EQ(Radtekst(h, 0), QStringLiteral("dipol"));
}

TEST(Matekabelvindu, LagredeKablerSomIkkeKanBrukesHuskesOgBrukesNaarDeKan)
{
    // A stored cable that is no cable, one whose file is a folder, and one whose file is not there
    // yet: each file comes as measured, every reason is said, nothing of the user's choice is
    // lost, and the cable whose file comes is used then.
    TTestvindu t;
    const QString a = t.Antenne("a.s1p"), b = t.Antenne("b.s1p"), c = t.Antenne("c.s1p"), d = t.Antenne("d.s1p");
    const std::string kabel = t.Mappe.Sti("kabel_aapen.s1p").string();
    {
        std::ofstream(t.Ini().toStdString())
            << "[Filer]\nAntall=4\nFil1=" << a.toStdString() << "\nKabel1=tull\nFil2=" << b.toStdString()
            << "\nKabel2=aapen:" << t.Mappe.Rot().string() << "\nFil3=" << c.toStdString()
            << "\nKabel3=aapen:" << kabel << "\nFil4=" << d.toStdString() << "\nKabel4=7,0.98,0@10\n";
    }
    TMainForm& f = t.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(f.Tilstand.Filer()[static_cast<std::size_t>(i)]->Valg.Matekabel) << i;
        EXPECT_EQ(Radtekst(f, i), QStringLiteral("%1  som målt: kabelen er ikke brukt").arg(QChar('a' + i)));
        EXPECT_TRUE(Radtips(f, i).contains(QStringLiteral(") er ikke brukt. "))) << Radtips(f, i).toStdString();
    }
    EXPECT_TRUE(Radtips(f, 2).contains(QStringLiteral("Finner ingen fil der. Den brukes når den kan.")))
        << Radtips(f, 2).toStdString();
    EXPECT_TRUE(f.Tilstand.Filer()[3]->Valg.Matekabel);
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty()) << "the start asks nothing of the user";
    // Every reason is in the one report: the status line, and a line each in its tooltip.
    const QString alle = StatusLinje(f)->toolTip();
    EXPECT_EQ(alle.split(QLatin1Char('\n')),
              QStringList({QStringLiteral("Matekabelen til «a» er ikke brukt: «tull» er ingen matekabel"),
                           QStringLiteral("Matekabelen til «b» er ikke brukt: Finner ingen fil der"),
                           QStringLiteral("Matekabelen til «c» er ikke brukt: Finner ingen fil der")}));
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Matekabelen til «a» er ikke brukt"))) << f.Statustekst().toStdString();

    // The cable's file comes: a lossless open 5 m cable. It is used within a few ticks of the
    // follower, and the row says so.
    {
        std::ofstream k(kabel);
        k << "# MHz S RI R 50\n";
        for (int i = 0; i <= 300; ++i) {
            const double mhz = 1.0 + 29.0 * i / 300.0;
            const double fase = -2.0 * 2.0 * std::numbers::pi * mhz * 1e6 / (0.66 * 299792458.0) * 5.0;
            k << mhz << ' ' << std::cos(fase) << ' ' << std::sin(fase) << '\n';
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.Tilstand.Filer()[2]->Valg.Matekabel != nullptr; }, 15000))
        << Radtips(f, 2).toStdString();
    EXPECT_EQ(Radtekst(f, 2), QStringLiteral("c  ved antennen (kabel_aapen, åpen)"));
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("brukt igjen"))) << f.Statustekst().toStdString();

    // At close every choice is in the settings as the user made it.
    t.Lukk();
    std::ifstream inn(t.Ini().toStdString());
    const std::string ini((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("Kabel1 = tull\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Kabel2 = aapen:" + t.Mappe.Rot().string() + "\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Kabel3 = aapen:" + kabel + "\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Kabel4 = 7,0.98,0@10\n"), std::string::npos) << ini;
}

TEST(Matekabelvindu, BrukerensKabeltabellVedInnstillingene)
{
    TTestvindu t;
    const std::filesystem::path tabell = std::filesystem::path(t.Ini().toStdString()).parent_path() / "kabler.txt";
    std::ofstream(tabell, std::ios::binary) << "; Kilde: målt selv\nMin stige, 400, 0.9, 0.1, 0.05, 2\nHalv, 50\n";
    TMainForm& f = t.Start({t.Antenne("dipol.s1p")});
    // The bad line is said at the start; the good one follows the built-in cables in the dialog.
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Linje 3 i «kabler.txt» er ikke tatt med: venter navn, Z0, VF, k1, k2, "
                                              "enhet og gjerne frekvens, skilt med komma (6 eller 7 felt), fant 2."));
    VelgRad(f, 0);
    const TKabelliste& kabler = f.Tilstand.Kabler();
    ASSERT_EQ(kabler.size(), InnebygdeKabler().size() + 1u);
    t.Dialoger->Kabelsvar = {false, TKabelvalg{Modell(kabler.back(), 10.0), {}, false}};
    Matekabel(f);
    ASSERT_EQ(t.Dialoger->Kabler.size(), kabler.size());
    EXPECT_EQ(t.Dialoger->Kabler.back().Navn, "Min stige");
    EXPECT_EQ(t.Dialoger->Kabler.back().Kilde, "målt selv (kabler.txt)");
    const QString merke = QStringLiteral("dipol  ved antennen (Min stige, 10,0 m)");
    EXPECT_EQ(Radtekst(f, 0), merke);

    // The settings name it; the next start finds it in the table again.
    t.Lukk();
    EXPECT_NE(Les(t.Ini()).find("Min stige,10"), std::string::npos) << Les(t.Ini());
    EXPECT_EQ(Radtekst(t.Start(), 0), merke);
    t.Lukk();
    // Without the table the choice is kept, not in force, until the cable is known again.
    std::filesystem::remove(tabell);
    TMainForm& g = t.Start();
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("dipol  som målt: kabelen er ikke brukt"));
    EXPECT_EQ(g.Statustekst(), QStringLiteral("Matekabelen til «dipol» er ikke brukt: «Min stige,10» er ingen matekabel"));
    EXPECT_EQ(g.Tilstand.Kabler().size(), InnebygdeKabler().size());
    t.Lukk();
    EXPECT_NE(Les(t.Ini()).find("Min stige,10"), std::string::npos) << Les(t.Ini());
}

TEST(Matekabelvindu, EnFilMedBareSWRSierFraFoerDialogen)
{
    TTestvindu t;
    const std::string swr = t.Mappe.Skriv("swr.csv", "Freq(MHz);SWR\n7,0;1,5\n7,1;1,2\n7,2;1,6\n");
    TMainForm& f = t.Start({QString::fromStdString(swr)});
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    VelgRad(f, 0);
    Matekabel(f);
    EXPECT_TRUE(t.Dialoger->Kabelfiler.isEmpty()) << "no dialog to fill in for nothing";
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_EQ(t.Dialoger->Feil[0], QStringLiteral("«swr» har bare SWR, ingen impedans: en matekabel kan ikke tas bort fra den."));
}

TEST(Matekabeldialog, EnKjentKabelViserBeggeTapeneOgGirDemTilbake)
{
    // RG-58 from the list: its figures greyed, the second loss at its own frequency, and OK gives
    // the listed cable with both, as --kabeltyper has them (4,593 at 10, 16,076 at 100 MHz).
    TMatekabelDialog d(nullptr, QStringLiteral("dipol"), nullptr, InnebygdeKabler());
    auto* art = Finn<QComboBox>(d, QStringLiteral("Kabel"));
    ASSERT_NE(art, nullptr);
    const int rg58 = art->findText(QStringLiteral("RG-58"), Qt::MatchStartsWith);
    ASSERT_GT(rg58, 0);
    art->setCurrentIndex(rg58);
    const auto felt = [&](const QString& navn) { return Finn<QLineEdit>(d, navn); };
    ASSERT_NE(felt(QStringLiteral("Tap (valgfritt): dB/100 m")), nullptr);
    EXPECT_EQ(felt(QStringLiteral("Tap: dB/100 m"))->text(), QStringLiteral("4,593"));
    EXPECT_EQ(felt(QStringLiteral("Tap: MHz"))->text(), QStringLiteral("10"));
    EXPECT_EQ(felt(QStringLiteral("Tap (valgfritt): dB/100 m"))->text(), QStringLiteral("16,076"));
    EXPECT_EQ(felt(QStringLiteral("Tap (valgfritt): MHz"))->text(), QStringLiteral("100"));
    EXPECT_FALSE(felt(QStringLiteral("Tap (valgfritt): dB/100 m"))->isEnabled());
    // The length is the user's; then OK.
    ASSERT_NE(felt(QStringLiteral("Lengde (m)")), nullptr);
    felt(QStringLiteral("Lengde (m)"))->setText(QStringLiteral("25"));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    const std::optional<TKabelvalg> valg = d.Valg();
    ASSERT_TRUE(valg && valg->Modell);
    const TKabelmodell& m = *valg->Modell;
    EXPECT_EQ(m.Type, "RG-58");
    EXPECT_EQ(m.LengdeM, 25.0);
    EXPECT_NEAR(m.TapDB100m(100.0), 4.9 / 0.3048, 1e-12);
    EXPECT_NEAR(m.TapDB100m(10.0), 1.4 / 0.3048, 1e-12);
}

TEST(Matekabeldialog, SoketFinnerKabelenOgDialogenViserKilden)
{
    TKabelliste kabler = InnebygdeKabler();
    kabler.push_back({"Min stige", 400.0, 0.9, {0.1, 0.05, 0.001}, "målt selv (kabler.txt)"});
    TMatekabelDialog d(nullptr, QStringLiteral("dipol"), nullptr, kabler);
    auto* sok = Finn<QLineEdit>(d, QStringLiteral("Søk etter kabel"));
    auto* art = Finn<QComboBox>(d, QStringLiteral("Kabel"));
    auto* kilde = Finn<QLabel>(d, QStringLiteral("Kilde"));
    ASSERT_TRUE(sok && art && kilde);
    // None chosen, every cable offered: none, the list, one's own values and the two measured.
    EXPECT_EQ(art->currentText(), QStringLiteral("Ingen: målingen som den er"));
    EXPECT_EQ(art->count(), 1 + static_cast<int>(kabler.size()) + 3);

    // A search chooses the first it finds; the source and the loss across the bands are shown.
    sok->setText(QStringLiteral("rg213"));
    EXPECT_EQ(art->count(), 1 + 7 + 3);
    EXPECT_EQ(art->currentText(), QStringLiteral("RG-213 (50 Ω, VF 0,66)"));
    EXPECT_NE(Finn<QLabel>(d, QStringLiteral("7 kabler passer")), nullptr);
    // Enter in the search goes on to the length; the dialog stays open.
    sok->setFocus();
    QTest::keyClick(sok, Qt::Key_Return);
    EXPECT_EQ(d.focusWidget(), Finn<QLineEdit>(d, QStringLiteral("Lengde (m)")));
    EXPECT_EQ(d.result(), QDialog::Rejected);
    EXPECT_FALSE(d.Valg().has_value());
    EXPECT_EQ(kilde->text(), QStringLiteral("www.ac6la.com: Belden 8267 (RG-213), som i AntScope2s tabell.\nTap (dB/100 m): "
                                            "0,85 ved 1,8 MHz, 2,04 ved 10 MHz, 3,63 ved 30 MHz, 8,53 ved 145 MHz, 16,08 "
                                            "ved 435 MHz."));
    // The table's k1 0,189926 and k2 0,002161 dB/100 ft at 10 MHz: 0,62221 dB/100 ft, 2,041 dB/100 m.
    EXPECT_EQ(Finn<QLineEdit>(d, QStringLiteral("Tap: dB/100 m"))->text(), QStringLiteral("2,041"));
    art->setCurrentIndex(art->findText(QStringLiteral("Wireman CQ110 (RG-213)"), Qt::MatchStartsWith));
    EXPECT_TRUE(kilde->text().startsWith(QStringLiteral("www.ac6la.com (AntScope2).\n"))) << kilde->text().toStdString();
    // A narrower search that still finds it keeps it; one that finds nothing keeps it too.
    sok->setText(QStringLiteral("wireman"));
    EXPECT_TRUE(art->currentText().startsWith(QStringLiteral("Wireman CQ110 (RG-213)")));
    sok->setText(QStringLiteral("zzz"));
    EXPECT_NE(Finn<QLabel>(d, QStringLiteral("Ingen kabel passer")), nullptr);
    EXPECT_TRUE(art->currentText().startsWith(QStringLiteral("Wireman CQ110 (RG-213)")));

    // The user's own cable from his table, by a word of its name; OK gives it with the length.
    sok->setText(QStringLiteral("stige"));
    EXPECT_EQ(art->currentText(), QStringLiteral("450 Ω stigeledning (450 Ω, VF 0,91)"));
    art->setCurrentIndex(art->findText(QStringLiteral("Min stige"), Qt::MatchStartsWith));
    EXPECT_TRUE(kilde->text().startsWith(QStringLiteral("målt selv (kabler.txt).\n")));
    sok->clear();
    EXPECT_EQ(art->currentText(), QStringLiteral("Min stige (400 Ω, VF 0,9)")) << "the choice stays as the search goes";
    Finn<QLineEdit>(d, QStringLiteral("Lengde (m)"))->setText(QStringLiteral("12"));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    const std::optional<TKabelvalg> valg = d.Valg();
    ASSERT_TRUE(valg && valg->Modell);
    const TKabelmodell& m = *valg->Modell;
    EXPECT_EQ(m.Type, "Min stige");
    EXPECT_EQ(m.Z0, 400.0);
    EXPECT_NEAR(m.TapDB100m(100.0), 0.1 + 0.5 + 0.1, 1e-12);

    // A file's cable from the table opens chosen; one no longer listed opens as values of one's own.
    TMatekabel naa;
    naa.Modell = Modell(*FinnKabeltype("Belden 9913 (RG-8)", kabler), 20.0);
    TMatekabelDialog igjen(nullptr, QStringLiteral("dipol"), &naa, kabler);
    EXPECT_EQ(Finn<QComboBox>(igjen, QStringLiteral("Kabel"))->currentText(), QStringLiteral("Belden 9913 (RG-8) (50 Ω, VF 0,84)"));
    naa.Modell.Type = "Borte";
    TMatekabelDialog borte(nullptr, QStringLiteral("dipol"), &naa, kabler);
    EXPECT_EQ(Finn<QComboBox>(borte, QStringLiteral("Kabel"))->currentText(), QStringLiteral("Egne verdier"));
    EXPECT_EQ(Finn<QLineEdit>(borte, QStringLiteral("Tap: MHz"))->text(), QStringLiteral("10"));
    EXPECT_EQ(Finn<QLineEdit>(borte, QStringLiteral("Lengde (m)"))->text(), QStringLiteral("20"));
}

TEST(Matekabeldialog, KabelfilensLengdeFraFasenOgFraToppenStemmer)
{
    // 25 m at VF 0.66 measured open, 1–150 MHz: the phase's slope and the peak along the cable
    // give the same velocity factor for the same file, to the resolution c / (2·149 MHz) = 1,01 m
    // in 37,88 m (0,66 · 1,01 / 37,88 = 0,018).
    MidlertidigMappe mappe;
    const std::string sti = mappe.Sti("kabel.s1p").string();
    {
        const TSveip s = linje::Sveip({{50.0, 25.0, 0.66, 4.6}}, linje::Aapen, 1e6, 0.25e6, 597);
        std::ofstream ut(sti);
        ut.precision(15);
        ut << "# Hz S RI R 50\n";
        for (std::size_t i = 0; i < s.Antall(); ++i)
            ut << s.FrekvMHz(i) * 1e6 << ' ' << s[i].A << ' ' << s[i].B << '\n';
    }
    TMatekabelDialog d(nullptr, QStringLiteral("dipol"), nullptr, InnebygdeKabler());
    auto* art = d.findChild<QComboBox*>();
    ASSERT_NE(art, nullptr);
    art->setCurrentIndex(art->findText(QStringLiteral("Målt kabel med åpen ende")));
    Finn<QLineEdit>(d, QStringLiteral("Lengde (m)"))->setText(QStringLiteral("25"));
    Finn<QLineEdit>(d, QStringLiteral("Kabelfil"))->setText(QString::fromStdString(sti));
    emit Finn<QLineEdit>(d, QStringLiteral("Kabelfil"))->editingFinished();
    QString om;
    for (const QLabel* l : d.findChildren<QLabel*>())
        if (l->text().startsWith(QStringLiteral("Elektrisk lengde")))
            om = l->text();
    const QStringList linjer = om.split(QLatin1Char('\n'));
    ASSERT_EQ(linjer.size(), 2) << om.toStdString();
    EXPECT_TRUE(linjer[1].startsWith(QStringLiteral("Fra toppen i tidsdomenet: elektrisk lengde 37,"))) << om.toStdString();
    const QRegularExpression vf(QStringLiteral("hastighetsfaktor (0,[0-9]+) for 25"));
    const QRegularExpressionMatch fraFasen = vf.match(linjer[0]), fraToppen = vf.match(linjer[1]);
    ASSERT_TRUE(fraFasen.hasMatch() && fraToppen.hasMatch()) << om.toStdString();
    const auto tall = [](QString t) { return t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    EXPECT_NEAR(tall(fraFasen.captured(1)), 0.66, 0.005);
    EXPECT_NEAR(tall(fraToppen.captured(1)), tall(fraFasen.captured(1)), 0.018);
}
