// SPDX-License-Identifier: GPL-3.0-or-later
// Band plans in the window: the chooser, the buttons and columns that follow the plan, the user's
// plan files and what the settings keep of them.
#include "support/vindu.h"
#include "window/rutenett.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

QComboBox* Planvelger(const TMainForm& f) { return Finn<QComboBox>(f, QStringLiteral("Båndplan:")); }

std::string Les(const QString& sti)
{
    std::ifstream inn(sti.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(inn), {}};
}

void Skriv(const std::filesystem::path& sti, const std::string& tekst)
{
    std::filesystem::create_directories(sti.parent_path());
    std::ofstream(sti, std::ios::binary) << tekst;
}

// No two of the band row's controls overlap, and each lies whole inside the row.
void SjekkBaandraden(const TMainForm& f)
{
    std::vector<QWidget*> kontroller;
    for (QAbstractButton* k : Baandknapper(f))
        kontroller.push_back(k);
    if (Planvelger(f)->isVisible())
        kontroller.push_back(Planvelger(f));
    const QWidget* rad = kontroller.front()->parentWidget();
    for (std::size_t i = 0; i < kontroller.size(); ++i) {
        EXPECT_TRUE(rad->rect().contains(kontroller[i]->geometry())) << kontroller[i]->accessibleName().toStdString();
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(kontroller[i]->geometry().intersects(kontroller[j]->geometry())) << i << " " << j;
    }
}

TEST(Baandplanvindu, VelgerenVisesNaarEnAnnenPlanVelgesOgAltFolgerPlanen)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    EXPECT_FALSE(Planvelger(f)->isVisible()) << "the default window has no chooser";
    EXPECT_EQ(Tabell(f)->Kolonner(), 10);
    f.VelgBaand(2); // 40 m

    // Ctrl+B shows the chooser with its list; choosing there changes the plan.
    QTest::keyClick(&f, Qt::Key_B, Qt::ControlModifier);
    QComboBox* velger = Planvelger(f);
    ASSERT_TRUE(velger->isVisible());
    ASSERT_EQ(velger->count(), 4);
    EXPECT_EQ(velger->itemText(3), QStringLiteral("Alle"));
    velger->hidePopup();
    QSignalSpy valgt(velger, &QComboBox::activated);
    velger->setCurrentIndex(3);
    emit velger->activated(3);
    ASSERT_EQ(f.Tilstand.Plan(), InnebygdPlan("Alle"));

    // 40 m is band 3 of Alle: still chosen, its button down, the file analysed for the new plan.
    EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 3);
    const std::vector<QAbstractButton*> knapper = Baandknapper(f);
    ASSERT_EQ(knapper.size(), 15u);
    for (std::size_t i = 0; i < knapper.size(); ++i) {
        ASSERT_TRUE(knapper[i]) << i;
        EXPECT_EQ(knapper[i]->isChecked(), i == 4) << i;
    }
    EXPECT_EQ(knapper[0]->text(), QStringLiteral("Alle bånd"));
    EXPECT_TRUE(BaandminnetFullt(*f.Tilstand.Filer()[0], *f.Tilstand.Plan()));
    EXPECT_EQ(Tabell(f)->Kolonner(), 15);
    EXPECT_EQ(Tabell(f)->Celle(14, 0), QStringLiteral("70 cm"));
    SjekkBaandraden(f);
    // The Tab order reaches the new buttons and the chooser.
    QWidget* w = knapper[14];
    EXPECT_EQ(w->nextInFocusChain(), velger) << "after the last band button";

    // A plan without 40 m: the whole plan.
    f.Tilstand.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_EQ(f.Tilstand.Visning().FraMHz, 40.0);
    EXPECT_EQ(f.Tilstand.Visning().TilMHz, 500.0);
    EXPECT_TRUE(Baandknapper(f)[0]->isChecked());
    EXPECT_EQ(Tabell(f)->Kolonner(), 5);
}

TEST(Baandplanvindu, KnappeneBrytesTilNyeRaderIDetMinsteVinduet)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    f.resize(900, 560);
    QApplication::processEvents();
    const int hoydeFoer = Baandknapper(f)[0]->parentWidget()->height();
    f.Tilstand.VelgBaandplan(InnebygdPlan("Alle"));
    QApplication::processEvents();
    SjekkBaandraden(f);
    const std::vector<QAbstractButton*> knapper = Baandknapper(f);
    EXPECT_GT(knapper.back()->y(), knapper.front()->y()) << "a second row";
    EXPECT_GT(knapper.front()->parentWidget()->height(), hoydeFoer);
    // Back to the default: one row as the design draws it, the chooser stays once shown.
    f.Tilstand.VelgBaandplan(HFPlan());
    QApplication::processEvents();
    EXPECT_EQ(Baandknapper(f)[9]->geometry(), QRect(586, 3, 58, 28));
    EXPECT_TRUE(Planvelger(f)->isVisible());
    SjekkBaandraden(f);
}

TEST(Baandplanvindu, EgnePlanerDaarligeFilerOgDetInnstillingeneHusker)
{
    TTestvindu t;
    const std::filesystem::path mappe = std::filesystem::path(t.Ini().toStdString()).parent_path() / "baandplaner";
    Skriv(mappe / "Mine.txt", "2 m;144;146\n70 cm;430;440\n");
    Skriv(mappe / "Feil.txt", "2 m;144;146\n2 m;145;147\n");
    const QString dipol = QStringLiteral(KURVELO_FIXTURES "/dipol_145_0.98m.s1p");
    {
        TMainForm& f = t.Start({dipol});
        EXPECT_EQ(f.Statustekst(), QStringLiteral("Båndplanen ble ikke tatt i bruk: «Feil.txt», linje 2: navnet «2 m» "
                                                  "er brukt før, på linje 1"));
        ASSERT_TRUE(Planvelger(f)->isVisible()) << "the user has plans of his own";
        ASSERT_EQ(Planvelger(f)->count(), 5);
        EXPECT_EQ(Planvelger(f)->itemText(4), QStringLiteral("Mine"));
        f.Tilstand.VelgBaandplan(f.Tilstand.Planer()[4]);
        f.VelgBaand(0);
        const TDipp d = DippIBaand(*f.Tilstand.Filer()[0], *f.Tilstand.Plan(), 0);
        EXPECT_TRUE(d.Funnet);
        EXPECT_EQ(Tabell(f)->Celle(1, 1), QStringLiteral("145,3047 / 1,24"));
        t.Lukk();
    }
    const std::string ini = Les(t.Ini());
    EXPECT_NE(ini.find("Baandplan = Mine\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Baandnavn = 2 m\n"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("Baand = "), std::string::npos) << "an index counts only in the default plan";

    // The plan comes back by name, with its band.
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Plan()->Navn, "Mine");
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 0);
        t.Lukk();
    }
    // The band gone from the plan: the whole plan, and why.
    Skriv(mappe / "Mine.txt", "70 cm;430;440\n23 cm;1240;1300\n");
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Plan()->Navn, "Mine");
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen);
        EXPECT_TRUE(f.Statustekst().endsWith(
            QStringLiteral("Båndet «2 m» fra forrige gang finnes ikke i båndplanen «Mine»; viser hele planen.")))
            << f.Statustekst().toStdString();
        f.VelgBaand(1);
        t.Lukk();
    }
    // Back to the default plan's whole range: the lines of the plan and band say so, and the next
    // start shows it.
    {
        TMainForm& f = t.Start();
        f.Tilstand.VelgBaandplan(HFPlan());
        f.VelgBaand(HelePlanen);
        t.Lukk();
        const std::string tilbake = Les(t.Ini());
        EXPECT_NE(tilbake.find("Baandplan = \n"), std::string::npos) << tilbake;
        EXPECT_NE(tilbake.find("Baandnavn = \n"), std::string::npos) << tilbake;
        TMainForm& g = t.Start();
        EXPECT_EQ(g.Tilstand.Plan(), HFPlan());
        EXPECT_EQ(g.Tilstand.Visning().ValgtBaand, HelePlanen);
        ASSERT_EQ(g.Tilstand.Planer().size(), 5u);
        g.Tilstand.VelgBaandplan(g.Tilstand.Planer()[4]);
        g.VelgBaand(1);
        t.Lukk();
    }
    // The plan itself gone: the default plan, no band, and why; never another plan's band. The
    // choice stays in the settings, and the plan is back with its band once its file is.
    const std::string mine = Les(QString::fromStdString((mappe / "Mine.txt").string()));
    std::filesystem::remove(mappe / "Mine.txt");
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Plan(), HFPlan());
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen);
        EXPECT_TRUE(f.Statustekst().endsWith(
            QStringLiteral("Båndplanen «Mine» fra forrige gang finnes ikke lenger, eller har feil; viser HF. "
                           "Valget står i innstillingene til du velger en annen plan.")))
            << f.Statustekst().toStdString();
        f.VelgBaand(2); // a band of the plan shown meanwhile is no choice of a plan
        t.Lukk();
        const std::string ini = Les(t.Ini());
        EXPECT_NE(ini.find("Baandplan = Mine\n"), std::string::npos) << ini;
    }
    std::ofstream((mappe / "Mine.txt").string()) << mine;
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Plan()->Navn, "Mine");
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 1);
        // Another plan chosen now: that is what is kept.
        std::filesystem::remove(mappe / "Mine.txt");
        t.Lukk();
    }
    {
        TMainForm& f = t.Start();
        f.Tilstand.VelgBaandplan(f.Tilstand.Planer()[1]);
        t.Lukk();
        const std::string ini = Les(t.Ini());
        EXPECT_EQ(ini.find("Baandplan = Mine\n"), std::string::npos) << ini;
    }
}

// The default plan writes no plan line, and the band by name beside its index; nothing else new.
TEST(Baandplanvindu, StandardplanenSkriverBareBaandetsNavn)
{
    TTestvindu t;
    {
        TMainForm& f = t.Start();
        f.VelgBaand(2);
        t.Lukk();
    }
    const std::string ini = Les(t.Ini());
    EXPECT_EQ(ini.find("Baandplan"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Baand = 2\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Baandnavn = 40 m\n"), std::string::npos) << ini;
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 2);
        f.VelgBaand(HelePlanen);
        t.Lukk();
    }
    const std::string hele = Les(t.Ini());
    EXPECT_NE(hele.find("Baand = -1\nBaandnavn = \n"), std::string::npos) << hele;
    TMainForm& f = t.Start();
    EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen);
}

// A band's name in the settings that no plan can have (a direction mark turns its text around, or
// it is too long for a button) is not looked for: the whole plan, and why, without the name.
TEST(Baandplanvindu, EtBaandnavnIInnstillingeneSomIngenPlanKanHa)
{
    struct Tilfelle {
        std::string Navn, Grunn;
    };
    for (const Tilfelle& n : {Tilfelle{"\xE2\x80\xAE" "m 02", "navnet har et retningstegn (U+202E), som snur teksten på knappen"},
                              Tilfelle{std::string(10000, 'x'), "navnet er 10000 tegn langt; et båndnavn kan ha høyst 24"}}) {
        TTestvindu t;
        Skriv(t.Ini().toStdString(), "[Innstillinger]\nBaand = 4\nBaandnavn = " + n.Navn + "\nKlippbaandnavn = " + n.Navn + "\n");
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, HelePlanen) << "not the index beside it either";
        const QString fasit = QString::fromStdString("Båndet fra forrige gang kan ikke brukes: " + n.Grunn + ". Viser hele planen.");
        EXPECT_EQ(f.Statustekst(), fasit + QStringLiteral("  ") + fasit);
    }
}

// A plan chosen while files are still being read: each arrives analysed for the plan in force.
TEST(Baandplanvindu, FilerSomLesesInnMensPlanenByttesFaarDenNyePlanen)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    f.Tilstand.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    f.LesFiler({QFile::encodeName(t.Antenne("b.s1p", 200000)).toStdString(), KURVELO_FIXTURES "/dipol_145_0.98m.s1p"}, {});
    f.Tilstand.VelgBaandplan(InnebygdPlan("Alle"));
    VentPaaLasting(f);
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    for (const auto& fil : f.Tilstand.Filer())
        EXPECT_TRUE(BaandminnetFullt(*fil, *InnebygdPlan("Alle"))) << fil->Filnavn;
}

} // namespace

namespace {

TEST(Baandplanvindu, FilerIEnAnnenPlanSierHvilkenOgViserVelgeren)
{
    // A ham with a 2 m yagi under the default plan: an empty plot and no band of his. The status
    // line names the plan his files lie in and the key, and the chooser is there to pick it.
    TTestvindu t;
    const QString to = t.Antenne("yagi_2m.s1p", 300, 140.0, 150.0);
    const QString sytti = t.Antenne("yagi_70cm.s1p", 300, 420.0, 450.0);
    TMainForm& f = t.Start({to, sytti});
    const QString tips = QStringLiteral("Filene ligger i VHF/UHF – Ctrl+B velger båndplan");
    EXPECT_EQ(f.Statustekst(), tips);
    EXPECT_FALSE(Planvelger(f)->isHidden());
    EXPECT_TRUE(f.Tabrekkefolge().contains(Planvelger(f))) << "Tab reaches it";
    SjekkBaandraden(f);

    // Chosen: the hint has done its work and goes; the chooser stays.
    f.Tilstand.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    EXPECT_EQ(f.Statustekst(), QString());
    EXPECT_FALSE(Planvelger(f)->isHidden());
    // Back under HF with an HF file among them: something to see, no hint.
    f.Tilstand.VelgBaandplan(HFPlan());
    EXPECT_EQ(f.Statustekst(), tips);
    f.LesFiler({QFile::encodeName(t.Antenne("dipol.s1p")).toStdString()}, {});
    ASSERT_TRUE(VentPaaLasting(f));
    EXPECT_EQ(f.Statustekst(), QString());
    // A message of another kind is left alone when the hint goes, and the hint does not take its
    // place (a message of the settings at the start, say).
    f.Tilstand.Fjern(2);
    EXPECT_EQ(f.Statustekst(), tips);
    f.SettStatustekst("noe annet");
    f.Tilstand.VelgBaandplan(InnebygdPlan("Alle"));
    EXPECT_EQ(f.Statustekst(), QStringLiteral("noe annet"));
    f.Tilstand.VelgBaandplan(HFPlan());
    EXPECT_EQ(f.Statustekst(), QStringLiteral("noe annet"));

    // HF files under VHF/UHF are sent the other way.
    TTestvindu hf;
    TMainForm& g = hf.Start({hf.Antenne("a.s1p")});
    EXPECT_TRUE(Planvelger(g)->isHidden()) << "files of the plan in force: no chooser";
    EXPECT_NE(g.Statustekst(), tips);
    g.Tilstand.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    EXPECT_EQ(g.Statustekst(), QStringLiteral("Filene ligger i HF – Ctrl+B velger båndplan"));
}

TEST(Baandplanvindu, HvilkenPlanFileneLiggerI)
{
    // Which plan is named, by the files' ranges against the bands' dip-search windows (6 % beyond
    // each edge): none when a file reaches a band of the plan in force, or none reaches any.
    MidlertidigMappe mappe;
    const auto fil = [&](double fra, double til) {
        TFilListe filer;
        auto f = std::make_unique<TMaalefil>();
        f->SettMaalt(Impedanser({{fra, 50, 0, 1}, {til, 50, 0, 1}}), false);
        filer.push_back(std::move(f));
        return filer;
    };
    struct Tilfelle {
        double fra, til;
        const char* plan;
        const char* vent; // "" for none
    };
    for (const Tilfelle& t : {
             Tilfelle{140, 150, "HF", "VHF/UHF"},
             Tilfelle{430, 440, "HF med 160 m", "VHF/UHF"},
             Tilfelle{1.8, 2.0, "HF", "HF med 160 m"},   // 160 m is no HF band, but of the next plan
             Tilfelle{30.5, 31.5, "HF", "HF"},           // within 10 m's window (to 31,482): no hint
             Tilfelle{31.6, 35.0, "HF", ""},             // no band of any plan
             Tilfelle{7.0, 7.2, "VHF/UHF", "HF"},
             Tilfelle{1.0, 500.0, "VHF/UHF", "VHF/UHF"}, // reaches bands of its own
             Tilfelle{140, 150, "Alle", "Alle"},
         }) {
        const TPlan p = PlanForFilene(fil(t.fra, t.til), *InnebygdPlan(t.plan));
        const std::string vent = t.vent == std::string(t.plan) ? "" : t.vent;
        EXPECT_EQ(p ? p->Navn : "", vent) << t.fra << "–" << t.til << " under " << t.plan;
    }
    EXPECT_EQ(PlanForFilene({}, *HFPlan()), nullptr);
    EXPECT_EQ(Plantips(*InnebygdPlan("VHF/UHF")), "Filene ligger i VHF/UHF – Ctrl+B velger båndplan");
}

} // namespace
