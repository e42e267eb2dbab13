// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/smithtegning.h"
#include "window/deling.h"
#include "window/diagramflate.h"
#include "tekst/tallformat.h"
#include "diagram/tegning.h"
#include "support/liten_disk.h"
#include "support/pdftekst.h"
#include "support/sluse.h"
#include "support/vindu.h"
#include "tekst/filliste.h"
#include "window/filpanel.h"
#include "window/rutenett.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QTimer>

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

namespace {

QStringList Navn(const TMainForm& f)
{
    QStringList n;
    for (const auto& fil : f.Tilstand.Filer())
        n << QString::fromStdString(fil->Visningsnavn());
    return n;
}

std::vector<int> Farger(const TMainForm& f)
{
    std::vector<int> c;
    for (const auto& fil : f.Tilstand.Filer())
        c.push_back(fil->Valg.Fargeindeks);
    return c;
}

void Slipp(TMainForm& f, const QStringList& stier)
{
    QMimeData data;
    QList<QUrl> urler;
    for (const QString& s : stier)
        urler << QUrl::fromLocalFile(s);
    data.setUrls(urler);
    // As a real drag does: the window accepts the entry, then receives the drop.
    QDragEnterEvent inn(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &inn);
    ASSERT_TRUE(inn.isAccepted());
    QDropEvent slipp(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &slipp);
    VentPaaLasting(f);
}

TEST(Hovedvindu, ForsteStart)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kurvelo 0.2.0 – sammenligning av SWR-målinger"));
    EXPECT_EQ(f.size(), QSize(1340, 800));
    EXPECT_EQ(f.minimumSize(), QSize(900, 560));
    EXPECT_TRUE(Baandknapper(f)[0]->isChecked());
    for (int i = 1; i <= HFPlan()->Antall(); ++i)
        EXPECT_FALSE(Baandknapper(f)[i]->isChecked()) << i;
    EXPECT_EQ(SkalaValg(f)->currentText(), "10");
    EXPECT_EQ(SkalaValg(f)->count(), 6);
    EXPECT_TRUE(VisDipperBoks(f)->isChecked());
    EXPECT_FALSE(FjernKnapp(f)->isEnabled());
    EXPECT_FALSE(FjernAlleKnapp(f)->isEnabled());
    EXPECT_EQ(f.Statustekst(),
              QStringLiteral("Åpne S1P-filer med «Åpne...», eller dra dem inn i vinduet."));
    EXPECT_EQ(Filrader(f), 0);
    EXPECT_EQ(Tabell(f)->Rader(), 3);
    EXPECT_EQ(f.BunnHoyde(), 220);
    EXPECT_EQ(PanelFor(AapneKnapp(f))->height(), 40);
    EXPECT_EQ(PanelFor(Baandknapper(f)[0])->geometry().top(), 40);
    EXPECT_EQ(AapneKnapp(f)->geometry(), QRect(8, 6, 90, 28));
    EXPECT_EQ(ZoomUtKnapp(f)->geometry(), QRect(466, 6, 80, 28));
    EXPECT_EQ(Baandknapper(f)[1]->geometry(), QRect(90, 3, 58, 28));
    EXPECT_EQ(FilVisning(f)->width(), 260);
    EXPECT_EQ(PanelFor(AValg(f))->height(), 32);
    EXPECT_EQ(f.Tilstand.Visning().FraMHz, 1.0);
    EXPECT_EQ(f.Tilstand.Visning().TilMHz, 30.0);
    EXPECT_EQ(f.Tilstand.Visning().SkalaTopp, 10.0);
}

TEST(Hovedvindu, VerktoytipsOgFargebilder)
{
    TTestvindu t;
    QStringList ti;
    for (int c = 0; c < 10; ++c)
        ti << t.Antenne("fil" + std::to_string(c) + ".s1p");
    TMainForm& f = t.Start(ti);
    EXPECT_EQ(Baandknapper(f)[0]->toolTip(), QStringLiteral("1–30 MHz"));
    EXPECT_EQ(Baandknapper(f)[1]->toolTip(),
              QStringLiteral("Båndet 3,500–3,800 MHz. Dippen letes etter i 3,290–4,028 MHz."));
    EXPECT_EQ(Baandknapper(f)[5]->toolTip(),
              QStringLiteral("Båndet 14,000–14,350 MHz. Dippen letes etter i 13,160–15,211 MHz."));
    // Each file's swatch in the list, by its colour.
    for (int c = 0; c < 10; ++c) {
        const QImage b = Filrad(f, c).data(Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage();
        ASSERT_EQ(b.size(), QSize(16, 16));
        EXPECT_EQ(b.pixelColor(0, 0), QColor(Qt::white)) << c;
        EXPECT_EQ(b.pixelColor(1, 2), QColor(Qt::white)) << c;
        EXPECT_EQ(b.pixelColor(1, 3), QColor(Qt::black)) << c;
        EXPECT_EQ(b.pixelColor(14, 12), QColor(Qt::black)) << c;
        EXPECT_EQ(b.pixelColor(15, 12), QColor(Qt::white)) << c;
        EXPECT_EQ(b.pixelColor(14, 13), QColor(Qt::white)) << c;
        EXPECT_EQ(b.pixelColor(2, 4), Filfarge(c)) << c;
        EXPECT_EQ(b.pixelColor(13, 11), Filfarge(c)) << c;
    }
}

TEST(Lasting, KommandolinjeSlippOgDialog)
{
    TTestvindu t;
    const QString a1 = t.Antenne("antenne1.s1p");
    const QString a2 = t.Antenne("antenne2.s1p");
    TMainForm& f = t.Start({a1, QString::fromStdString(t.Mappe.Rot().string()),
                            t.Ini() + ".finnes-ikke", a2});
    EXPECT_EQ(Navn(f), QStringList({"antenne1", "antenne2"}));
    // A folder passes silently (its files were loaded before); a name that is no file is said, in
    // the load's one report.
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_EQ(t.Dialoger->Feil[0], "Kunne ikke lese kurvelo.ini.finnes-ikke:\n«" + t.Ini() + ".finnes-ikke» finnes ikke");
    EXPECT_TRUE(FjernKnapp(f)->isEnabled());
    EXPECT_EQ(Radtekst(f, 0, 1), QStringLiteral("1–30"));
    EXPECT_EQ(f.Tilstand.SisteMappe, t.Mappe.Rot().string() + "/");

    const QString a3 = t.Antenne("antenne3.s1p", 300, 1.8, 30.0);
    Slipp(f, {a3});
    ASSERT_EQ(Navn(f).size(), 3) << t.Dialoger->Feil.join("|").toStdString();
    EXPECT_EQ(Radtekst(f, 2, 1), QStringLiteral("1,8–30"));

    // "Åpne..." replaces, in the dialog's order; cancelling changes nothing.
    t.Dialoger->Svar = {};
    AapneKnapp(f)->click();
    VentPaaLasting(f);
    EXPECT_EQ(Navn(f).size(), 3);
    t.Dialoger->Svar = {a2, a1};
    AapneKnapp(f)->click();
    VentPaaLasting(f);
    EXPECT_EQ(Navn(f), QStringList({"antenne2", "antenne1"}));
    EXPECT_EQ(Farger(f), (std::vector<int>{0, 1}));
    EXPECT_EQ(t.Dialoger->Titler.last(), QStringLiteral("Åpne S1P-filer"));
    t.Dialoger->Svar = {a3};
    LeggTilKnapp(f)->click();
    VentPaaLasting(f);
    EXPECT_EQ(Navn(f), QStringList({"antenne2", "antenne1", "antenne3"}));
    EXPECT_EQ(t.Dialoger->Titler.last(), QStringLiteral("Legg til S1P-filer"));
}

TEST(Lasting, KommandolinjensNavnSomIkkeErFilerSies)
{
    // Mistyped names and a device beside a file that cannot be read and one that can: one box
    // for all that failed, counting every name; the file is loaded.
    {
        TTestvindu t;
        const std::string feil = t.Mappe.Sti("feil.s1p").string();
        std::ofstream(feil) << "# MHz S RI R 50\n7,0 x\n";
        const QString borte = QString::fromStdString(t.Mappe.Sti("ingen/mappe/dipol.s1p").string());
        TMainForm& f = t.Start({t.Antenne("god.s1p"), QString::fromStdString(feil), borte, QStringLiteral("/dev/null")});
        VentPaaLasting(f);
        EXPECT_EQ(Navn(f), QStringList({"god"}));
        ASSERT_EQ(t.Dialoger->Feil.size(), 1) << t.Dialoger->Feil.join("|").toStdString();
        EXPECT_TRUE(t.Dialoger->Feil[0].startsWith(QStringLiteral("Kunne ikke lese 3 av 4 filer:\n"))) << t.Dialoger->Feil[0].toStdString();
        EXPECT_TRUE(t.Dialoger->Feil[0].contains("dipol.s1p: «" + borte + "» finnes ikke")) << t.Dialoger->Feil[0].toStdString();
        EXPECT_TRUE(t.Dialoger->Feil[0].contains(QStringLiteral("null: «/dev/null» er ingen vanlig fil eller mappe")));
        EXPECT_TRUE(t.Dialoger->Feil[0].contains(QStringLiteral("feil.s1p: ")));
        // Nothing of it is kept for the next start.
        f.close();
        QFile ini(t.Ini());
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_FALSE(ini.readAll().contains("dipol")) ;
    }
    // Only a mistyped name: nothing to read, and still said.
    TTestvindu t;
    TMainForm& f = t.Start({QStringLiteral("dipool.s1p")});
    VentPaaLasting(f);
    EXPECT_TRUE(f.Tilstand.Filer().empty());
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_EQ(t.Dialoger->Feil[0], "Kunne ikke lese dipool.s1p:\n«" + QString::fromStdString(AbsoluttSti("dipool.s1p")) +
                                       "» finnes ikke");
}

TEST(Lasting, AapnedialogenBegynnerPaaAlleMaalingene)
{
    // The program reads every shape of measurement: the open dialog starts on all of them, not on
    // one-port Touchstone alone, which is still offered, as is every file.
    const QStringList typer = Aapnefiltre().split(QStringLiteral(";;"));
    ASSERT_EQ(typer.size(), 3);
    const auto tar = [](const QString& type, const QString& navn) {
        const QString m = type.section(QLatin1Char('('), 1).chopped(1);
        for (const QString& monster : m.split(QLatin1Char(' ')))
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(monster)).match(navn).hasMatch())
                return true;
        return false;
    };
    EXPECT_TRUE(typer[0].startsWith(QStringLiteral("Målinger ("))) << typer[0].toStdString();
    for (const char* navn : {"a.s1p", "B.S1P", "c.s2p", "D.S3P", "e.s4p", "f.ts", "g.csv", "H.TXT"})
        EXPECT_TRUE(tar(typer[0], QString::fromUtf8(navn))) << navn;
    EXPECT_FALSE(tar(typer[0], QStringLiteral("rapport.pdf")));
    EXPECT_TRUE(tar(typer[1], QStringLiteral("a.s1p")));
    EXPECT_FALSE(tar(typer[1], QStringLiteral("c.s2p")));
    EXPECT_EQ(typer[2], QStringLiteral("Alle filer (*)"));
}

TEST(Lasting, DuplikatUnderAnnenSkrivemaate)
{
    TTestvindu t;
    const QString a1 = t.Antenne("antenne1.s1p");
    TMainForm& f = t.Start({a1, a1});
    EXPECT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("antenne1.s1p er allerede åpnet."));

    const QString rot = QString::fromStdString(t.Mappe.Rot().string());
    const QString gammel = QDir::currentPath();
    QDir::setCurrent(rot);
    f.SettStatustekst("");
    Slipp(f, {QStringLiteral("./undermappe/../ANTENNE1.S1P")});
    QDir::setCurrent(gammel);
    EXPECT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("ANTENNE1.S1P er allerede åpnet."));
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());

    // Only ASCII letters are compared without case: Æ and æ name two files.
    EXPECT_TRUE(LikeStier("/a/Antenne.s1p", "/A/aNTENNE.S1P"));
    EXPECT_FALSE(LikeStier("/a/Ære.s1p", "/a/ære.s1p"));
    EXPECT_FALSE(LikeStier("/a/b.s1p", "/a/b.s1p "));
}

TEST(Lasting, UlesbareFilerGirEnFeilboksOgResten)
{
    TTestvindu t;
    const QString a1 = t.Antenne("antenne1.s1p");
    // Outside the folder dropped below, where it would fail.
    const MidlertidigMappe annen;
    const QString h = QString::fromStdString(annen.Skriv("h.s1p", "# MHz H RI R 50\n1 0 0\n2 0 0\n3 0 0\n"));
    TMainForm& f = t.Start();
    t.Dialoger->Svar = {h, a1,
                        t.Ekte("scikit-rf__scikit-rf__ts_ex_8.s1p")};
    AapneKnapp(f)->click();
    VentPaaLasting(f);
    EXPECT_EQ(Navn(f), QStringList({"antenne1"}));
    // One box for the load, once it is over, naming each file with its reason.
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_EQ(t.Dialoger->Feil[0], QStringLiteral("Kunne ikke lese 2 av 3 filer:\n\n"
                                                  "h.s1p: Filen har H-parametre, som bare finnes for toporter; en "
                                                  "enport-fil må ha S-, Z- eller Y-parametre\n"
                                                  "scikit-rf__scikit-rf__ts_ex_8.s1p: Fant bare 1 målepunkt i filen; det trengs minst 3"));
    // A single file's box is as it always was.
    t.Dialoger->Svar = {t.Ekte("scikit-rf__scikit-rf__ts_ex_8.s1p")};
    LeggTilKnapp(f)->click();
    VentPaaLasting(f);
    ASSERT_EQ(t.Dialoger->Feil.size(), 2);
    EXPECT_EQ(t.Dialoger->Feil[1], QStringLiteral("Kunne ikke lese scikit-rf__scikit-rf__ts_ex_8.s1p:\n"
                                                  "Fant bare 1 målepunkt i filen; det trengs minst 3"));
    EXPECT_EQ(t.Dialoger->Detaljer[1], QString());
    const std::string mappe = f.Tilstand.SisteMappe;

    // A dropped folder brings its S1P files: the one already there stays once, nothing fails.
    Slipp(f, {QString::fromStdString(t.Mappe.Rot().string())});
    EXPECT_EQ(t.Dialoger->Feil.size(), 2);
    EXPECT_EQ(Navn(f), QStringList({"antenne1"}));
    EXPECT_EQ(f.Tilstand.SisteMappe, mappe);

    // "Åpne..." where every file fails leaves an empty list.
    t.Dialoger->Svar = {h};
    AapneKnapp(f)->click();
    VentPaaLasting(f);
    EXPECT_TRUE(f.Tilstand.Filer().empty());
    EXPECT_FALSE(FjernAlleKnapp(f)->isEnabled());
    EXPECT_EQ(Tabell(f)->Rader(), 3);
}

TEST(Lasting, MappeMedHundrevisAvUlesbareFilerGirEnBoks)
{
    // 300 files that are no measurements: one box with their number, the first few by name, and
    // every one of them in its details; the good file among them is loaded.
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("ikke-maalinger");
    std::filesystem::create_directory(mappe);
    // Numbering from 1000 gives all the names four digits, so sorting them as text is the same as
    // sorting by number: notat1000 comes first and notat1299 last. The good file's name sorts
    // after them, so it is reached only when all 300 have failed.
    for (int i = 0; i < 300; ++i)
        std::ofstream(mappe / ("notat" + std::to_string(1000 + i) + ".s1p")) << "bare tekst\n";
    syntetisk::SkrivFil((mappe / "zz_god.s1p").string(), 300, syntetisk::Format::MA);
    TMainForm& f = t.Start();
    Slipp(f, {QString::fromStdString(mappe.string())});
    EXPECT_EQ(Navn(f), QStringList({"zz_god"}));
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    const QStringList linjer = t.Dialoger->Feil[0].split(QLatin1Char('\n'));
    // Eight lines are the heading, an empty line, five named files and the line with the rest: 300
    // − 5 = 295. The ASSERT guards the fixed indices below.
    ASSERT_EQ(linjer.size(), 8) << t.Dialoger->Feil[0].toStdString();
    EXPECT_EQ(linjer[0], QStringLiteral("Kunne ikke lese 300 av 301 filer:"));
    EXPECT_EQ(linjer[2], QStringLiteral("notat1000.s1p: Fant ingen målepunkter i filen"));
    EXPECT_EQ(linjer[6], QStringLiteral("notat1004.s1p: Fant ingen målepunkter i filen"));
    EXPECT_EQ(linjer[7], QStringLiteral("… og 295 til (se detaljene)"));
    // Empty parts are skipped so that a line end after the last entry does not count as a 301st
    // file.
    const QStringList alle = t.Dialoger->Detaljer[0].split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(alle.size(), 300);
    EXPECT_EQ(alle.last(), QStringLiteral("notat1299.s1p: Fant ingen målepunkter i filen"));
}

// A file big enough that reading it takes a good while (long under the sanitizers).
std::string StorFil(const TTestvindu& t)
{
    // The name is fixed, so a second call in the same test would write over the first file.
    // Callers make it once and keep the path.
    const std::string sti = t.Mappe.Sti("stor.s1p").string();
    syntetisk::SkrivFil(sti, 500000, syntetisk::Format::RI);
    return sti;
}

// A button as the user finds it: by its text.
QAbstractButton* Knapp(TMainForm& f, const QString& tekst)
{
    for (QAbstractButton* k : f.findChildren<QAbstractButton*>())
        if (k->text() == tekst)
            return k;
    return nullptr;
}

TEST(Lasting, KommandoeneSomEndrerListenVenterTilInnlesingenErOver)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("liten.s1p")});
    const std::string stor = StorFil(t);
    const QStringList kommandoer = {QStringLiteral("Åpne..."), QStringLiteral("Legg til..."),
                                    QStringLiteral("Fjern"), QStringLiteral("Fjern alle")};
    for (const QString& k : kommandoer) {
        ASSERT_NE(Knapp(f, k), nullptr) << k.toStdString();
        EXPECT_TRUE(Knapp(f, k)->isEnabled()) << k.toStdString();
    }
    const QString tips = Knapp(f, QStringLiteral("Åpne..."))->toolTip();

    // The drop returns at once; the load goes on in the window's own event loop.
    f.FormDropFiles({stor});
    ASSERT_TRUE(f.Laster());
    for (const QString& k : kommandoer) {
        EXPECT_FALSE(Knapp(f, k)->isEnabled()) << k.toStdString();
        EXPECT_TRUE(Knapp(f, k)->toolTip().startsWith(QStringLiteral("Filer leses inn."))) << k.toStdString();
    }
    QApplication::setActiveWindow(&f);
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(t.Dialoger->Titler.isEmpty()) << "Ctrl+O waits too";
    for (QAction* a : f.findChildren<QAction*>()) {
        if (a->text() == QStringLiteral("Åpne mappe...")) {
            EXPECT_FALSE(a->isEnabled());
        }
    }

    ASSERT_TRUE(VentPaaLasting(f));
    EXPECT_EQ(f.Tilstand.Filer().size(), 2u);
    for (const QString& k : kommandoer)
        EXPECT_TRUE(Knapp(f, k)->isEnabled()) << k.toStdString();
    EXPECT_EQ(Knapp(f, QStringLiteral("Åpne..."))->toolTip(), tips);
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(t.Dialoger->Titler.size(), 1);
}

TEST(Lasting, VinduetSvarerOgEscapeAvbryter)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    const std::string stor = StorFil(t);
    const std::string liten = t.Antenne("liten.s1p").toStdString();
    // While the big file is read the window handles its events; Escape there calls the load off,
    // and the files after it are not read.
    bool svarte = false;
    QTimer::singleShot(1, &f, [&] {
        svarte = f.Laster();
        QTest::keyClick(Diagram(f), Qt::Key_Escape);
    });
    f.FormDropFiles({stor, liten});
    VentPaaLasting(f);
    EXPECT_TRUE(svarte);
    EXPECT_FALSE(f.Laster());
    EXPECT_TRUE(f.Tilstand.Filer().empty());
    EXPECT_EQ(f.Statustekst(), QStringLiteral("Innlesingen ble avbrutt etter 0 av 2 filer."));
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty()) << "a read called off is no error";
    // Nothing is left half done: the next load takes both.
    f.FormDropFiles({liten, stor});
    VentPaaLasting(f);
    EXPECT_EQ(f.Tilstand.Filer().size(), 2u);
}

TEST(Lasting, MappeSomForsvinnerStopperMedEnMelding)
{
    // The folder is moved away while its files are read: the load stops at the first file it can
    // no longer find, with one message, and what was read stays.
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("maalinger");
    std::filesystem::create_directory(mappe);
    for (int i = 0; i < 201; ++i) {
        std::string navn = "b";
        navn += std::to_string(1000 + i);
        syntetisk::SkrivFil((mappe / navn).string() + ".s1p", 50, syntetisk::Format::MA);
    }
    TMainForm& f = t.Start();
    // Moved once the first file is read, on the reading thread, whatever the machine's speed. One
    // thread: with several, the others could read every file before the folder goes.
    f.Lesetraader = 1;
    f.EtterLestFil = [&](std::size_t lest) {
        if (lest == 1)
            std::filesystem::rename(mappe, t.Mappe.Sti("flyttet"));
    };
    f.FormDropFiles({mappe.string()});
    ASSERT_TRUE(VentPaaLasting(f, 30000));
    const std::size_t lest = Navn(f).size();
    ASSERT_EQ(lest, 1u);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1) << t.Dialoger->Feil.join("|").toStdString();
    EXPECT_EQ(t.Dialoger->Feil[0].toStdString(), "Mappen «" + mappe.string() +
                                                     "» finnes ikke lenger. Innlesingen stoppet etter " +
                                                     std::to_string(lest) + " av 201 filer.");
    EXPECT_EQ(f.Statustekst(), t.Dialoger->Feil[0]);
}

TEST(Lasting, LukkingUnderLastingenMisterIngenting)
{
    // Closing while the files of the settings and of the command line are read: the window
    // closes once the load has stopped, and the files it never reached stay in the settings.
    TTestvindu t;
    const std::string stor = StorFil(t);
    const QString a = t.Antenne("a.s1p");
    const QString b = t.Antenne("b.s1p");
    const QString c = t.Antenne("c.s1p");
    {
        std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=3\nFil1=" << a.toStdString()
                                             << "\nFil2=" << stor << "\nVis2=0\nFil3="
                                             << c.toStdString() << "\nA=2\nB=1\n";
    }
    t.Form = std::make_unique<TMainForm>(std::vector<std::string>{b.toStdString()}, t.Dialoger,
                                         t.Ini(), TLasting::Senere);
    TMainForm& f = *t.Form;
    f.show();
    bool underLastingen = false;
    QTimer::singleShot(1, &f, [&] {
        underLastingen = f.Laster();
        f.close();
    });
    f.LastFilene();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 10000));
    EXPECT_TRUE(underLastingen) << "closed while the files are read, as the test is about";
    std::ifstream inn(t.Ini().toStdString());
    const std::string ini((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
    EXPECT_NE(ini.find("Fil1 = " + a.toStdString() + "\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Fil2 = " + stor + "\nVis2 = 0\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Fil3 = " + c.toStdString() + "\n"), std::string::npos) << ini;
    EXPECT_NE(ini.find("Fil4 = " + b.toStdString() + "\n"), std::string::npos) << ini;
    // A and B on files the load never reached: as they were chosen.
    EXPECT_NE(ini.find("\nA = 2\nB = 1\n"), std::string::npos) << ini;
}

TEST(Lasting, FremdriftenVisesOgStatuslinjenFaarTilbakeSitt)
{
    // A load that takes more than a second shows how far it has come; once it is over the line
    // shows what it showed before, unless something else was said meanwhile.
    TTestvindu t;
    TMainForm& f = t.Start();
    const std::vector<std::string> filer = {t.Antenne("a.s1p").toStdString(), t.Antenne("b.s1p").toStdString(),
                                            t.Antenne("c.s1p").toStdString()};
    for (const bool annet : {false, true}) {
        FjernAlleKnapp(f)->click();
        f.SettStatustekst("Før innlesingen");
        const TSluse sluse;
        f.EtterLestFil = sluse.Etter(1);
        f.FormDropFiles(filer);
        ASSERT_TRUE(sluse.Holdt());
        // The files are read on several threads, so how many are ready when the gate holds varies.
        static const QRegularExpression lest(QStringLiteral("^Leser filer: [1-3] av 3"));
        const bool vist = QTest::qWaitFor([&] { return lest.match(f.Statustekst()).hasMatch(); }, 20000);
        const QString fremdrift = f.Statustekst();
        if (annet)
            f.SettStatustekst("Noe annet");
        sluse.Slipp();
        ASSERT_TRUE(VentPaaLasting(f));
        EXPECT_TRUE(vist) << fremdrift.toStdString();
        EXPECT_TRUE(fremdrift.endsWith(QStringLiteral(" … Escape avbryter."))) << fremdrift.toStdString();
        EXPECT_EQ(f.Statustekst(), annet ? QStringLiteral("Noe annet") : QStringLiteral("Før innlesingen"));
        EXPECT_EQ(f.Tilstand.Filer().size(), 3u);
    }
}

TEST(Lasting, LukkingUnderEnInnlesingHuskerFileneDenIkkeTok)
{
    // The window closed while the files of "Åpne...", "Legg til..." or a dropped folder are read:
    // it closes once the load has stopped, and the files it had not taken are in the settings for
    // the next start, after those that were there ("Åpne..." took those away).
    struct Tilfelle {
        const char* Hva;
        std::function<void(TTestvindu&, TMainForm&, const QStringList&, const QString&)> Les;
        bool Erstatter;
    };
    const Tilfelle tilfeller[] = {
        {"Åpne...", [](TTestvindu& t, TMainForm& f, const QStringList& filer, const QString&) {
             t.Dialoger->Svar = filer;
             AapneKnapp(f)->click();
         }, true},
        {"Legg til...", [](TTestvindu& t, TMainForm& f, const QStringList& filer, const QString&) {
             t.Dialoger->Svar = filer;
             LeggTilKnapp(f)->click();
         }, false},
        {"a dropped folder", [](TTestvindu&, TMainForm& f, const QStringList&, const QString& mappe) {
             f.FormDropFiles({mappe.toStdString()});
         }, false},
    };
    for (const Tilfelle& k : tilfeller) {
        TTestvindu t;
        const std::filesystem::path mappe = t.Mappe.Sti("m");
        std::filesystem::create_directory(mappe);
        QStringList filer;
        for (const char* navn : {"x.s1p", "y.s1p", "z.s1p"}) {
            syntetisk::SkrivFil((mappe / navn).string(), 100, syntetisk::Format::MA);
            filer << QString::fromStdString((mappe / navn).string());
        }
        const QString forrige = t.Antenne("forrige.s1p");
        TMainForm& f = t.Start({forrige});
        const TSluse sluse;
        f.EtterLestFil = sluse.Etter(1);
        k.Les(t, f, filer, QString::fromStdString(mappe.string()));
        ASSERT_TRUE(sluse.Holdt()) << k.Hva;
        f.close();
        sluse.Slipp();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.isVisible(); }, 10000)) << k.Hva;
        std::string fasit = "Antall = " + std::to_string(k.Erstatter ? 3 : 4) + "\n";
        int n = 0;
        if (!k.Erstatter)
            fasit += "Fil1 = " + forrige.toStdString() + "\nVis1 = 1\n", n = 1;
        for (const QString& fil : filer) {
            ++n;
            fasit += "Fil" + std::to_string(n) + " = " + fil.toStdString() + "\nVis" + std::to_string(n) + " = 1\n";
        }
        std::ifstream inn(t.Ini().toStdString());
        const std::string ini((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>());
        EXPECT_NE(ini.find(fasit), std::string::npos) << k.Hva << "\n" << ini;
    }
}

TEST(Lasting, EscapeIStartenBeholderDetUlesteOgLeserKommandolinjen)
{
    // Escape while the settings' files are read: what it did not get to stays in the list unread
    // (a folder as the folder, with its check mark, not its files), and the command line's file is
    // read all the same. Whether the file read just before Escape was taken depends on the
    // moment; either way it is kept.
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("m");
    std::filesystem::create_directory(mappe);
    for (const char* navn : {"x.s1p", "y.s1p"})
        syntetisk::SkrivFil((mappe / navn).string(), 100, syntetisk::Format::MA);
    const std::string a = t.Antenne("a.s1p").toStdString();
    const std::string b = t.Antenne("b.s1p").toStdString();
    const std::string c = t.Antenne("c.s1p").toStdString();
    {
        std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=3\nFil1=" << mappe.string() << "\nVis1=0\nFil2=" << a
                                             << "\nFil3=" << b << "\n";
    }
    t.Form = std::make_unique<TMainForm>(std::vector<std::string>{c}, t.Dialoger, t.Ini(), TLasting::Senere);
    TMainForm& f = *t.Form;
    // Held after the folder, before the window can have heard of it; then after a, once the
    // window has taken the folder (its wake-up was posted before a was read).
    // One file after the other, so that b is surely not read while the load is held after a.
    f.Lesetraader = 1;
    const TSluse etterMappen, etterA;
    f.EtterLestFil = [m = etterMappen.Etter(1), a = etterA.Etter(2)](std::size_t n) {
        m(n);
        a(n);
    };
    f.show();
    f.LastFilene();
    ASSERT_TRUE(etterMappen.Holdt());
    etterMappen.Slipp();
    ASSERT_TRUE(etterA.Holdt());
    QCoreApplication::processEvents();
    f.EtterLestFil = {};
    QTest::keyClick(Diagram(f), Qt::Key_Escape);
    etterA.Slipp();
    ASSERT_TRUE(VentPaaLasting(f));
    const auto lastet = [&](const std::string& sti) {
        return std::any_of(f.Tilstand.Filer().begin(), f.Tilstand.Filer().end(),
                           [&](const auto& fil) { return fil->Filnavn == sti; });
    };
    const auto ulest = [&](const std::string& sti) {
        return std::find_if(f.Tilstand.Uleste().begin(), f.Tilstand.Uleste().end(),
                            [&](const TUlestFil& u) { return u.Fil.Sti == sti; });
    };
    EXPECT_TRUE(lastet(c));
    EXPECT_FALSE(lastet(b));
    EXPECT_NE(ulest(b), f.Tilstand.Uleste().end());
    EXPECT_NE(lastet(a), ulest(a) != f.Tilstand.Uleste().end());
    ASSERT_NE(ulest(mappe.string()), f.Tilstand.Uleste().end());
    EXPECT_FALSE(ulest(mappe.string())->Fil.Vis);
    EXPECT_FALSE(lastet((mappe / "x.s1p").string()));
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());
    t.Lukk();
    std::ifstream inn(t.Ini().toStdString());
    const QString ini = QString::fromStdString(std::string((std::istreambuf_iterator<char>(inn)), std::istreambuf_iterator<char>()));
    EXPECT_TRUE(ini.contains(QRegularExpression(QStringLiteral("\nFil(\\d+) = ") +
                                                QRegularExpression::escape(QString::fromStdString(mappe.string())) +
                                                QStringLiteral("\nVis\\1 = 0\n"))))
        << ini.toStdString();
    for (const std::string& fil : {a, b, c})
        EXPECT_TRUE(ini.contains(QString::fromStdString(" = " + fil + "\n"))) << fil;
}

TEST(Lasting, NavnSomIkkeBleLestSiesEnGang)
{
    // Escape during the start's load: the thousand names after the big file are kept as unread,
    // and the document tells of them once, not once for each (each telling renews the watch and
    // refills the list).
    TTestvindu t;
    const std::string stor = StorFil(t);
    {
        std::ofstream ini(t.Ini().toStdString());
        ini << "[Filer]\nAntall=1001\nFil1=" << stor << "\n";
        for (int i = 2; i <= 1001; ++i) {
            std::string navn = std::to_string(i);
            navn += ".s1p";
            ini << "Fil" << i << "=" << t.Mappe.Sti(navn).string() << "\n";
        }
    }
    t.Form = std::make_unique<TMainForm>(std::vector<std::string>{}, t.Dialoger, t.Ini(), TLasting::Senere);
    TMainForm& f = *t.Form;
    f.show();
    int listeendringer = 0;
    QObject::connect(&f.Tilstand, &TTilstand::Endret, [&](TEndring hva) { listeendringer += Har(hva, TEndring::Filer); });
    QTimer::singleShot(1, &f, [&] { QTest::keyClick(Diagram(f), Qt::Key_Escape); });
    f.LastFilene();
    ASSERT_TRUE(VentPaaLasting(f));
    ASSERT_EQ(f.Tilstand.Uleste().size(), 1000u + f.Tilstand.Filer().empty()) << "the unread names are kept";
    EXPECT_LE(listeendringer, 2);
}

TEST(Lasting, MappeIInnstillingeneLesesIgjen)
{
    // A folder stored in the settings (given on the command line, and the program stopped before
    // the load got to it) gives its S1P files again, each with the folder's check mark.
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("maalinger");
    std::filesystem::create_directory(mappe);
    for (const char* navn : {"x.s1p", "y.s1p"})
        syntetisk::SkrivFil((mappe / navn).string(), 100, syntetisk::Format::MA);
    const QString a = t.Antenne("a.s1p");
    {
        std::ofstream(t.Ini().toStdString()) << "[Filer]\nAntall=2\nFil1=" << a.toStdString()
                                             << "\nFil2=" << mappe.string() << "\nVis2=0\n";
    }
    TMainForm& f = t.Start();
    EXPECT_EQ(Navn(f), QStringList({"a", "x", "y"}));
    EXPECT_TRUE(f.Tilstand.Filer()[0]->Valg.Vis);
    EXPECT_FALSE(f.Tilstand.Filer()[1]->Valg.Vis);
    EXPECT_FALSE(f.Tilstand.Filer()[2]->Valg.Vis);
}

TEST(Lasting, FargerEtterFjerningOgForbiTi)
{
    TTestvindu t;
    QStringList filer;
    for (int i = 0; i < 12; ++i)
        filer << t.Antenne(std::to_string(i) + "a.s1p", 50);
    TMainForm& f = t.Start(filer.mid(0, 10));
    EXPECT_EQ(Farger(f), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    Slipp(f, {filer[10]});
    Slipp(f, {filer[11]});
    EXPECT_EQ(f.Tilstand.Filer()[10]->Valg.Fargeindeks, 0); // 10 mod 10
    EXPECT_EQ(f.Tilstand.Filer()[11]->Valg.Fargeindeks, 1); // 11 mod 10
    FjernAlleKnapp(f)->click();
    Slipp(f, filer.mid(0, 4));
    VelgRad(f, 2);
    FjernKnapp(f)->click();
    Slipp(f, {filer[9]});
    EXPECT_EQ(Farger(f), (std::vector<int>{0, 1, 3, 2}));
}

TEST(Lasting, FjernMedOgUtenValgtRad)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p"), t.Antenne("c.s1p")});
    FjernKnapp(f)->click();
    EXPECT_EQ(f.Tilstand.Filer().size(), 3u);
    EXPECT_EQ(f.Statustekst(),
              QStringLiteral("Velg filen som skal fjernes i listen nede til venstre."));

    VelgRad(f, 1);
    FjernKnapp(f)->click();
    EXPECT_EQ(Navn(f), QStringList({"a", "c"}));
    EXPECT_EQ(ValgtRad(f), 1);
    FjernKnapp(f)->click();
    EXPECT_EQ(Navn(f), QStringList({"a"}));
    EXPECT_EQ(ValgtRad(f), -1);
}

TEST(ABValg, ReglerForValget)
{
    struct Tilfelle {
        const char* navn;
        // Written in the table as A's name and place followed by B's name and place, as they were
        // before the list was filled again. A place of -1 means that nothing was chosen.
        TABForrige forrige;
        std::vector<std::string> filer;
        int a, b;
    };
    // A remembered name wins over a remembered place: with b and a remembered and the files c, a,
    // b, A becomes 2 and B becomes 1. If the name is gone the place is used, as for "borte" at
    // place 1. A B that was empty is given a file other than A when there is one, while a B that
    // was set stays, even if it equals A.
    const Tilfelle tilfeller[] = {
        {"ingen filer", {}, {}, -1, -1},
        {"første fil alene", {}, {"a"}, 0, 0},
        {"to filer i én kommando", {}, {"a", "b"}, 0, 1},
        {"ny fil senere: begge beholder den første", {"a", 0, "a", 0}, {"a", "b"}, 0, 0},
        {"navn huskes foran plass", {"b", 0, "a", 1}, {"c", "a", "b"}, 2, 1},
        {"likt navn: den første", {"x", 0, "x", 1}, {"y", "x", "x"}, 1, 1},
        {"A faller tilbake på plassen", {"borte", 1, "", -1}, {"a", "b", "c"}, 1, 2},
        {"samme valg og B var tomt: A blir første", {"b", -1, "b", -1}, {"a", "b"}, 0, 1},
        {"B bare ved flere filer", {"a", 0, "a", 0}, {"a"}, 0, 0},
    };
    for (const auto& t : tilfeller) {
        const TABValg v = VelgAB(t.forrige, t.filer);
        // EXPECT lets the loop go on after a mismatch, and the case's name in the message tells
        // which row of the table failed.
        EXPECT_EQ(v.A, t.a) << t.navn;
        EXPECT_EQ(v.B, t.b) << t.navn;
    }
}

// What the user sees of A and B after each refill: the selectors, the markers in the table and
// its comparison rows agree, also when the refill itself changes the selection.
TEST(ABValg, IVinduetEtterHverOppfylling)
{
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    const QString b = t.Antenne("b.s1p");
    TMainForm& f = t.Start();
    const auto merker = [&] {
        QStringList m;
        for (int r = 1; r < Tabell(f)->Rader(); ++r)
            m << Tabell(f)->Celle(0, r).section(':', 0, 0);
        return m;
    };
    Slipp(f, {a});
    EXPECT_EQ(AValg(f)->currentText(), "a");
    EXPECT_EQ(BValg(f)->currentText(), "a");
    EXPECT_EQ(merker(), QStringList({"B  a", "SWR i båndet", "B − A", ""}));
    Slipp(f, {b});
    EXPECT_EQ(AValg(f)->currentText(), "a");
    EXPECT_EQ(BValg(f)->currentText(), "a");
    EXPECT_EQ(merker(), QStringList({"B  a", "SWR i båndet", "    b", "SWR i båndet", "B − A", ""}));
    EXPECT_EQ(Tabell(f)->Celle(0, 5), QStringLiteral("B − A: velg to filer"));

    FjernAlleKnapp(f)->click();
    Slipp(f, {a, b});
    EXPECT_EQ(f.Tilstand.FilA(), f.Tilstand.Filer()[0].get());
    EXPECT_EQ(f.Tilstand.FilB(), f.Tilstand.Filer()[1].get());
    EXPECT_EQ(merker(), QStringList({"A  a", "SWR i båndet", "B  b", "SWR i båndet", "B − A",
                                     "B − A"}));
    EXPECT_EQ(Tabell(f)->Celle(0, 5), QStringLiteral("B − A: dipp kHz / SWR"));
}

// --- the pointer over the diagram ---------------------------------------------------------------

struct Diagramtest : ::testing::Test {
    TTestvindu t;
    TMainForm* f = nullptr;
    void SetUp() override
    {
        f = &t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p", 200, 5.0, 12.0)});
        Diagram(*f)->repaint(); // PlottRekt comes from a painting
    }
    QPoint Ved(double mhz) const
    {
        return {FrekvensTilX(Akser(f->Tilstand.Visning(), f->Utforming()), mhz), (f->Utforming().Plott.Top + f->Utforming().Plott.Bottom) / 2};
    }
    void Dra(QPoint fra, QPoint til)
    {
        QTest::mousePress(Diagram(*f), Qt::LeftButton, {}, fra);
        QTest::mouseMove(Diagram(*f), til);
        QTest::mouseRelease(Diagram(*f), Qt::LeftButton, {}, til);
    }
};

TEST_F(Diagramtest, DragPaaSeksPikslerZoomerFemGjorIkke)
{
    const QPoint start = Ved(10.0);
    Dra(start, start + QPoint(5, 0));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_EQ(f->Tilstand.Visning().FraMHz, 1.0);
    const double f1 = XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), start.x());
    const double f2 = XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), start.x() + 200);
    Dra(start + QPoint(200, 0), start); // right to left
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, FrittOmraade);
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().FraMHz, f1);
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().TilMHz, f2);
    for (const QAbstractButton* k : Baandknapper(*f))
        EXPECT_FALSE(k->isChecked());

    f->VelgBaand(HelePlanen);
    Diagram(*f)->repaint();
    Dra(start, start + QPoint(6, 0));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, FrittOmraade);
    EXPECT_LT(f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz, 1.0);
}

TEST_F(Diagramtest, ForlatUnderDragHoyreklikkOgDobbeltklikk)
{
    const QPoint start = Ved(10.0);
    QTest::mousePress(Diagram(*f), Qt::LeftButton, {}, start);
    QTest::mouseMove(Diagram(*f), start + QPoint(100, 0));
    EXPECT_TRUE(f->Peker.Drar);
    QEvent forlat(QEvent::Leave);
    QApplication::sendEvent(Diagram(*f), &forlat);
    QTest::mouseRelease(Diagram(*f), Qt::LeftButton, {}, start + QPoint(100, 0));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_FALSE(f->Peker.MusOver);

    ZoomInnKnapp(*f)->click();
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, FrittOmraade);
    QTest::mouseClick(Diagram(*f), Qt::RightButton, {}, QPoint(5, 5)); // outside the plot too
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_TRUE(Baandknapper(*f)[0]->isChecked());

    Baandknapper(*f)[3]->click();
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    QTest::mouseDClick(Diagram(*f), Qt::LeftButton, {}, Ved(7.1));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_FALSE(f->Peker.Drar);
}

TEST_F(Diagramtest, DragUtAvDiagrammetAvbrytesUtenZoom)
{
    // While the button is held Qt sends every move to the diagram, also below it in the table:
    // the first such move ends the drag, and the release changes nothing.
    const QPoint start = Ved(10.0);
    QTest::mousePress(Diagram(*f), Qt::LeftButton, {}, start);
    QTest::mouseMove(Diagram(*f), start + QPoint(150, 0));
    ASSERT_TRUE(f->Peker.Drar);
    const QPoint iTabellen(start.x() + 150, Diagram(*f)->height() + 40);
    QTest::mouseMove(Diagram(*f), iTabellen);
    EXPECT_FALSE(f->Peker.Drar);
    EXPECT_FALSE(f->Peker.MusOver);
    QTest::mouseRelease(Diagram(*f), Qt::LeftButton, {}, iTabellen);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    EXPECT_EQ(f->Tilstand.Visning().FraMHz, 1.0);
    EXPECT_EQ(f->Tilstand.Visning().TilMHz, 30.0);
}

TEST_F(Diagramtest, BareVenstreknappensDobbeltklikk)
{
    Baandknapper(*f)[3]->click();
    QTest::mouseDClick(Diagram(*f), Qt::MiddleButton, {}, Ved(7.1));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    QTest::mouseDClick(Diagram(*f), Qt::RightButton, {}, Ved(7.1)); // a right press as ever
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    Baandknapper(*f)[3]->click();
    QTest::mouseDClick(Diagram(*f), Qt::LeftButton, {}, Ved(7.1));
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
}

TEST(Hovedvindu, SkalaetikettenVisesHel)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    EXPECT_GE(SkalaEtikett(f)->width(), SkalaEtikett(f)->sizeHint().width());
    EXPECT_GE(SkalaEtikett(f)->width(), 90);
    EXPECT_LE(SkalaEtikett(f)->geometry().right(), SkalaValg(f)->x());
    EXPECT_GT(SkalaEtikett(f)->x(), ZoomUtKnapp(f)->geometry().right());
    EXPECT_EQ(SkalaValg(f)->geometry(), QRect(664, 8, 60, 24));
}

TEST(Hovedvindu, AlleKontrollerNaasVedMinsteStorrelse)
{
    // At the smallest size the check boxes and the view's selector move to a second row of the
    // tool panel; at the usual size they stay at their places.
    TTestvindu t;
    TMainForm& f = t.Start();
    const QList<QWidget*> kontroller = PanelFor(AapneKnapp(f))->findChildren<QWidget*>();
    const auto alleSynlige = [&] {
        for (QWidget* w : kontroller) {
            const QRect r(w->mapTo(&f, QPoint(0, 0)), w->size());
            if (!f.rect().contains(r))
                return false;
        }
        return true;
    };
    const QRect diagramvalg = DiagramValg(f)->geometry();
    f.resize(f.minimumSize());
    QApplication::processEvents();
    EXPECT_TRUE(alleSynlige());
    EXPECT_EQ(PanelFor(AapneKnapp(f))->height(), 72);
    EXPECT_EQ(VisDipperBoks(f)->geometry().topLeft(), QPoint(8, 42));
    EXPECT_LT(Diagram(f)->mapTo(&f, QPoint(0, 0)).y(), f.height());
    f.resize(1300, 820);
    QApplication::processEvents();
    EXPECT_EQ(PanelFor(AapneKnapp(f))->height(), 40);
    EXPECT_EQ(DiagramValg(f)->geometry(), diagramvalg);
    EXPECT_TRUE(alleSynlige());
}

TEST(Hovedvindu, LavtVinduGirDiagrammetPlassOgHuskerTabellensHoyde)
{
    // At 900 × 560 the table gave the diagram some 200 pixels: a Smith chart 130 across and an
    // SWR plot 130 high. The table now gives way, keeps the height chosen for it, and takes it
    // back in a taller window.
    TTestvindu t;
    TMainForm& f = t.Start({QStringLiteral(KURVELO_FIXTURES "/antenne.s1p")});
    auto* deler = f.findChild<QSplitter*>();
    ASSERT_NE(deler, nullptr);
    QWidget* bunn = deler->widget(1);
    f.VelgDiagramtype(TDiagramtype::Smith);
    f.resize(900, 560);
    QApplication::processEvents();
    Diagram(f)->repaint();
    EXPECT_GE(2 * f.Utforming().Flate<TSmithkart>().Sirkel.Radius, 250.0);
    EXPECT_GE(bunn->height(), bunn->minimumSizeHint().height());
    EXPECT_EQ(f.BunnHoyde(), 220) << "the chosen height, which the settings keep";
    f.VelgDiagramtype(TDiagramtype::SWR);
    Diagram(f)->repaint();
    EXPECT_GE(f.Utforming().Plott.Bottom - f.Utforming().Plott.Top, 230);

    f.resize(1340, 800);
    QApplication::processEvents();
    EXPECT_EQ(bunn->height(), 220);

    // A drag of the handle is the user's choice; it stops where the diagram would get too low.
    QSplitterHandle* handtak = deler->handle(1);
    const auto dra = [&](int dy) {
        const QPoint fra(handtak->width() / 2, handtak->height() / 2);
        QMouseEvent trykk(QEvent::MouseButtonPress, fra, handtak->mapToGlobal(fra), Qt::LeftButton,
                          Qt::LeftButton, {});
        QApplication::sendEvent(handtak, &trykk);
        const QPoint til = fra + QPoint(0, dy);
        QMouseEvent flytt(QEvent::MouseMove, til, handtak->mapToGlobal(til), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(handtak, &flytt);
        QMouseEvent slipp(QEvent::MouseButtonRelease, til, handtak->mapToGlobal(til), Qt::LeftButton,
                          Qt::NoButton, {});
        QApplication::sendEvent(handtak, &slipp);
        QApplication::processEvents();
    };
    dra(-80);
    EXPECT_EQ(bunn->height(), 300);
    EXPECT_EQ(f.BunnHoyde(), 300);
    dra(-1000);
    EXPECT_EQ(Diagram(f)->height(), 325);
    EXPECT_EQ(f.BunnHoyde(), bunn->height());
}

TEST_F(Diagramtest, HjulOverOgVedSidenAvPlottet)
{
    const QPoint p = Ved(12.0);
    const double under = XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), p.x());
    QWheelEvent inn(p, Diagram(*f)->mapToGlobal(p), {}, QPoint(0, 120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(Diagram(*f), &inn);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, FrittOmraade);
    EXPECT_NEAR(f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz, 29 * 0.8, 1e-9);
    EXPECT_NEAR(XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), p.x()), under, 1e-9);

    QApplication::sendEvent(Diagram(*f), &inn); // once more, so zooming out stays inside 1–30
    const double midt = (f->Tilstand.Visning().FraMHz + f->Tilstand.Visning().TilMHz) / 2;
    const QPoint utenfor(f->Utforming().Plott.Left - 10, p.y());
    QWheelEvent ut(utenfor, Diagram(*f)->mapToGlobal(utenfor), {}, QPoint(0, -120), Qt::NoButton,
                   {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(Diagram(*f), &ut);
    EXPECT_NEAR((f->Tilstand.Visning().FraMHz + f->Tilstand.Visning().TilMHz) / 2, midt, 1e-9);
}

TEST_F(Diagramtest, AvlesningMedSkjulteFilerOgFilerSomIkkeRekker)
{
    QTest::mouseMove(Diagram(*f), Ved(3.0));
    const QString tekst = f->Statustekst();
    const QString vent = QString::fromStdString(
        "f = " + FormaterMHz(XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), Ved(3.0).x())) + " MHz     a: SWR ");
    EXPECT_TRUE(tekst.startsWith(vent)) << tekst.toStdString();
    EXPECT_TRUE(tekst.contains("     a: SWR ")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(" b: SWR")) << "b starts at 5 MHz";

    QTest::mouseMove(Diagram(*f), Ved(8.0));
    EXPECT_TRUE(f->Statustekst().contains("     b: SWR "));
    SettKryss(*f, 1, false);
    EXPECT_FALSE(f->Tilstand.Filer()[1]->Valg.Vis);
    QTest::mouseMove(Diagram(*f), Ved(8.5));
    EXPECT_FALSE(f->Statustekst().contains(" b: SWR"));

    FjernAlleKnapp(*f)->click();
    Diagram(*f)->repaint();
    QTest::mouseMove(Diagram(*f), Ved(7.1));
    EXPECT_EQ(f->Statustekst().toStdString(),
              "f = " + FormaterMHz(XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), Ved(7.1).x())) + " MHz");
}

} // namespace

namespace {

TEST(Deling, KopierTabellOgLagreDiagram)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    Tabell(f)->setFocus();
    QTest::keyClick(Tabell(f), Qt::Key_C, Qt::ControlModifier);
    const QStringList linjer = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(linjer.size(), 6); // five rows and the final line end
    EXPECT_EQ(linjer[0], QStringLiteral("Fil\t80 m\t60 m\t40 m\t30 m\t20 m\t17 m\t15 m\t12 m\t10 m"));
    EXPECT_TRUE(linjer[1].startsWith(QStringLiteral("B  a:  dipp MHz / SWR\t")));
    EXPECT_EQ(linjer[1].count('\t'), 9);

    const QString png = QString::fromStdString(t.Mappe.Sti("diagram.png").string());
    t.Dialoger->Lagringssvar = png;
    f.Tilstand.SisteMappe = "/et/sted/";
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.Dialoger->Mapper.last(), QStringLiteral("/et/sted/"));
    const QImage b(png);
    EXPECT_EQ(b.size(), Diagram(f)->size());
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());
}

TEST(Deling, KopiertTabellBeholderFormenMedTabOgLinjeskiftINavnet)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a\tb\nc.s1p")});
    Tabell(f)->setFocus();
    QTest::keyClick(Tabell(f), Qt::Key_C, Qt::ControlModifier);
    const QStringList linjer = QGuiApplication::clipboard()->text().split('\n');
    ASSERT_EQ(linjer.size(), 6);
    for (const QString& l : linjer.mid(0, 5))
        EXPECT_EQ(l.count('\t'), 9) << l.toStdString();
    EXPECT_TRUE(linjer[1].contains(QStringLiteral("a\\x09b\\x0ac"))) << linjer[1].toStdString();
}

TEST(Deling, LagringSomFeilerSierFraOgEtterlaterIngenting)
{
    LitenDisk disk(64);
    // Where the small disk cannot be mounted the test is skipped with the reason, rather than
    // failing for something the program has no part in.
    if (!disk.Montert())
        GTEST_SKIP() << disk.Hvorfor();
    disk.Fyll();
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    const QString png = QString::fromStdString(disk.Sti("diagram.png"));
    t.Dialoger->Lagringssvar = png;
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_TRUE(t.Dialoger->Feil[0].startsWith(QStringLiteral("Kunne ikke lagre ") + png + ":\n"))
        << t.Dialoger->Feil[0].toStdString();
    // The expected text is taken from the system's own message for a full disk, so the check holds
    // whatever words the platform uses.
    EXPECT_TRUE(t.Dialoger->Feil[0].contains(QString::fromStdString(
        std::system_category().message(ENOSPC))))
        << t.Dialoger->Feil[0].toStdString();
    // A failed save must not leave an empty or half-written picture that could be taken for a good
    // one.
    EXPECT_FALSE(QFile::exists(png));
}

TEST(Deling, FireTyperILagringsdialogenOgUtskrift)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p", 200, 3.0, 20.0)});
    const auto lagre = [&](const QString& type, const char* navn) {
        const QString sti = QString::fromStdString(t.Mappe.Sti(navn).string());
        t.Dialoger->Lagringssvar = sti;
        t.Dialoger->Lagringstype = type;
        QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
        QFile fil(sti);
        EXPECT_TRUE(fil.open(QIODevice::ReadOnly)) << navn;
        return fil.readAll();
    };
    const QByteArray png = lagre(QStringLiteral("PNG-bilde (*.png)"), "d.png");
    EXPECT_EQ(t.Dialoger->Lagringstyper,
              QStringList({"PNG-bilde (*.png)", "PDF-rapport (*.pdf)", "CSV, resultater (*.csv)",
                           "CSV, målepunkter (*.csv)"}));
    EXPECT_TRUE(png.startsWith("\x89PNG"));
    EXPECT_TRUE(lagre(QStringLiteral("PDF-rapport (*.pdf)"), "r.pdf").startsWith("%PDF"));
    const QList<QByteArray> resultater =
        lagre(QStringLiteral("CSV, resultater (*.csv)"), "r.csv").split('\n');
    EXPECT_TRUE(resultater[0].startsWith("fil,baand,dipp_funnet,"));
    EXPECT_EQ(resultater.size(), 1 + 2 * HFPlan()->Antall() + 1);
    const QList<QByteArray> punkter = lagre(QStringLiteral("CSV, målepunkter (*.csv)"), "p.csv").split('\n');
    EXPECT_EQ(punkter[0], "fil,frekv_mhz,swr,returtap_db,r_ohm,x_ohm,z_abs_ohm,kabel");
    EXPECT_EQ(punkter.size(), 1 + 400 + 200 + 1);
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty());

    // Ctrl+P prints the same report; here the print dialog sends it to a PDF file.
    const QString utskrift = QString::fromStdString(t.Mappe.Sti("utskrift.pdf").string());
    t.Dialoger->Utskriftsfil = utskrift;
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
    QFile fil(utskrift);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fil.readAll().startsWith("%PDF"));
}

TEST(Deling, LagringenBegynnerPaaTypenOgIMappenFraSist)
{
    TTestvindu t;
    const QString a = t.Antenne("a.s1p");
    TMainForm& f = t.Start({a});
    const QString filmappe = QFileInfo(a).absolutePath() + QLatin1Char('/');
    // No answer has been set, so the dialog counts as cancelled, but it still records the folder
    // and the type it was offered.
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier); // cancelled
    EXPECT_EQ(t.Dialoger->Forvalgt, QStringLiteral("PNG-bilde (*.png)"));
    EXPECT_EQ(t.Dialoger->Mapper.last(), filmappe) << "the first time, where the files are";

    ASSERT_TRUE(QDir(filmappe).mkdir(QStringLiteral("ut")));
    t.Dialoger->Lagringssvar = filmappe + QStringLiteral("ut/rapport.pdf");
    t.Dialoger->Lagringstype = QStringLiteral("PDF-rapport (*.pdf)");
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(QFile::exists(t.Dialoger->Lagringssvar));
    // Cleared so that the next key press only opens the dialog and shows what it starts from,
    // without saving again.
    t.Dialoger->Lagringssvar.clear();
    t.Dialoger->Lagringstype.clear();
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.Dialoger->Forvalgt, QStringLiteral("PDF-rapport (*.pdf)"));
    EXPECT_EQ(t.Dialoger->Mapper.last(), filmappe + QStringLiteral("ut/"));

    // A save that fails moves nothing; after a restart the dialog starts where it was.
    t.Dialoger->Lagringssvar = filmappe + QStringLiteral("finnes-ikke/r.csv");
    t.Dialoger->Lagringstype = QStringLiteral("CSV, resultater (*.csv)");
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    // The window is closed so that its choices go through the settings file. f must not be used
    // from here on; g is the new window, and it uses the same dialog object.
    t.Lukk();
    TMainForm& g = t.Start();
    t.Dialoger->Lagringssvar.clear();
    t.Dialoger->Lagringstype.clear();
    QTest::keyClick(&g, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(t.Dialoger->Mapper.last(), filmappe + QStringLiteral("ut/"));
    // The type picked for the failed save is the one offered now. Only the folder waits for a save
    // that succeeds.
    EXPECT_EQ(t.Dialoger->Forvalgt, QStringLiteral("CSV, resultater (*.csv)"));
}

TEST(Deling, RapportOgUtskriftHolderAogBRiktigVei)
{
    // A chosen as the second file and B as the first: the saved report and the printed one say so
    // on the front page and in the difference's row, as the window does.
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("forst.s1p"), t.Antenne("andre.s1p", 200, 3.0, 20.0)});
    f.VelgAB(1, 0);
    const QString pdf = QString::fromStdString(t.Mappe.Sti("r.pdf").string());
    t.Dialoger->Lagringssvar = pdf;
    t.Dialoger->Lagringstype = QStringLiteral("PDF-rapport (*.pdf)");
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    const QString utskrift = QString::fromStdString(t.Mappe.Sti("utskrift.pdf").string());
    t.Dialoger->Utskriftsfil = utskrift;
    QTest::keyClick(&f, Qt::Key_P, Qt::ControlModifier);
    for (const QString& fil : {pdf, utskrift}) {
        const std::string tekst = PdfTekst(fil.toStdString());
        if (tekst.empty())
            GTEST_SKIP() << "pdftotext mangler (poppler-utils)";
        EXPECT_NE(tekst.find("andre (A)"), std::string::npos) << fil.toStdString() << ":\n" << tekst;
        EXPECT_NE(tekst.find("forst (B)"), std::string::npos) << fil.toStdString();
        EXPECT_EQ(tekst.find("forst (A)"), std::string::npos) << fil.toStdString();
    }
    // One file as both A and B is marked once, as both.
    f.VelgAB(0, 0);
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    const std::string begge = PdfTekst(pdf.toStdString());
    EXPECT_NE(begge.find("forst (A og B)"), std::string::npos) << begge;
    EXPECT_EQ(begge.find("(A) (B)"), std::string::npos) << begge;
}

TEST(Deling, TypenFolgerEndelsenSomSkrives)
{
    const QStringList& f = Lagringsfiltre();
    struct Tilfelle {
        const char* navn;
        int filter;
        TLagringstype type;
        const char* skrives;
    };
    // A known ending decides the type, in upper or lower case, whatever filter is chosen. Both CSV
    // types share one ending, so there the filter decides, and results are used if it names
    // neither. An unknown ending is kept and the filter's is added: notat.txt becomes
    // notat.txt.png. A final dot is not doubled, and a dot in a folder's name does not count.
    const Tilfelle tilfeller[] = {
        {"/m/d.png", 0, TLagringstype::Png, "/m/d.png"},
        {"/m/mismatch.csv", 0, TLagringstype::Resultater, "/m/mismatch.csv"},
        {"/m/p.CSV", 3, TLagringstype::Punkter, "/m/p.CSV"},
        {"/m/r.csv", 2, TLagringstype::Resultater, "/m/r.csv"},
        {"/m/bilde.Pdf", 3, TLagringstype::Pdf, "/m/bilde.Pdf"},
        {"/m/rapport", 1, TLagringstype::Pdf, "/m/rapport.pdf"},
        {"/m/rapport.", 1, TLagringstype::Pdf, "/m/rapport.pdf"},
        {"/m/notat.txt", 0, TLagringstype::Png, "/m/notat.txt.png"},
        {"/m.d/punkter", 3, TLagringstype::Punkter, "/m.d/punkter.csv"},
        {"/m/x", -1, TLagringstype::Png, "/m/x.png"},
    };
    for (const Tilfelle& c : tilfeller) {
        // value() gives an empty filter for the index -1, where the [] operator would be out of
        // range. That row then expects PNG.
        const TLagringsvalg v = TolkLagring(QString::fromUtf8(c.navn), f.value(c.filter));
        EXPECT_EQ(v.Type, c.type) << c.navn;
        EXPECT_EQ(v.Navn, QString::fromUtf8(c.skrives)) << c.navn;
    }

    // In the window: a ".csv" name with the picture's type chosen is a CSV file.
    TTestvindu t;
    TMainForm& vindu = t.Start({t.Antenne("a.s1p")});
    const QString csv = QString::fromStdString(t.Mappe.Sti("mismatch.csv").string());
    t.Dialoger->Lagringssvar = csv;
    QTest::keyClick(&vindu, Qt::Key_S, Qt::ControlModifier);
    QFile fil(csv);
    ASSERT_TRUE(fil.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fil.readAll().startsWith("fil,baand,dipp_funnet,"));
    const QString uten = QString::fromStdString(t.Mappe.Sti("rapport").string());
    t.Dialoger->Lagringssvar = uten;
    t.Dialoger->Lagringstype = f[1];
    QTest::keyClick(&vindu, Qt::Key_S, Qt::ControlModifier);
    // The file must exist only under the completed name, not under the one typed without an
    // ending.
    EXPECT_FALSE(QFile::exists(uten));
    EXPECT_TRUE(QFile::exists(uten + QStringLiteral(".pdf")));
    EXPECT_EQ(t.Dialoger->Titler.last(), QStringLiteral("Lagre som"));
}

TEST(Lasting, NavnSomIkkeErUTF8)
{
    // From the command line as bytes, and from a drop as a percent-encoded URL.
    TTestvindu t;
    const std::string a = t.Mappe.Sti("latin1_\xe6\xf8\xe5.s1p").string();
    const std::string b = t.Mappe.Sti("l\xf8st_\xff.s1p").string();
    syntetisk::SkrivFil(a, 100, syntetisk::Format::MA);
    syntetisk::SkrivFil(b, 100, syntetisk::Format::MA);
    TMainForm& f = t.StartMedStier({a});
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(f.Tilstand.Filer()[0]->Filnavn, a);

    QMimeData data;
    data.setUrls({QUrl::fromEncoded("file://" + QByteArray::fromStdString(b).toPercentEncoding("/"))});
    QDragEnterEvent inn(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &inn);
    QDropEvent slipp(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &slipp);
    VentPaaLasting(f);
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u) << t.Dialoger->Feil.join("|").toStdString();
    EXPECT_EQ(f.Tilstand.Filer()[1]->Filnavn, b);
}

TEST(Lasting, TidsstempelINavnetVisesHelt)
{
    TTestvindu t;
    const QString a = t.Antenne("dipol 2024-05-01T12:30:00.s1p");
    const QString b = t.Antenne("dipol 2024-05-01T14:10:00.s1p");
    TMainForm& f = t.Start({a, b});
    EXPECT_EQ(Radtekst(f, 0, 0), QStringLiteral("dipol 2024-05-01T12:30:00"));
    EXPECT_EQ(AValg(f)->currentText(), QStringLiteral("dipol 2024-05-01T12:30:00"));
    EXPECT_EQ(BValg(f)->currentText(), QStringLiteral("dipol 2024-05-01T14:10:00"));
    EXPECT_EQ(Tabell(f)->Celle(0, 3), QStringLiteral("B  dipol 2024-05-01T14:10:00:  dipp MHz / SWR"));
}

TEST(Filliste, NavnSomBegynnerLiktVikerIMidten)
{
    // A day's captures and a year's history begin alike: the list keeps their ends, where they
    // differ, and a mark after the name whole; the tooltip has the whole path.
    TTestvindu t;
    const std::string tabell = t.Mappe.Sti("Kurvelo_20270315_102500.csv").string();
    std::ofstream(tabell) << "Freq(MHz);R;X\n7,0;50;10\n7,1;50;0\n7,2;50;-10\n";
    TMainForm& f = t.Start({t.Antenne("Kurvelo_20270315_101500.s1p"), t.Antenne("Kurvelo_20270315_102000.s1p"),
                            QString::fromStdString(tabell), t.Antenne("a.s1p")});
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    auto* liste = qobject_cast<TFilpanel*>(FilVisning(f));
    ASSERT_NE(liste, nullptr);
    const QFontMetrics maal(liste->font());
    // The table's mark is too long to stand whole beside its name in the column: the name keeps
    // its end, the mark its beginning ("Kurv…2500  (R…").
    const QString ender[] = {QStringLiteral("101500"), QStringLiteral("102000"), QStringLiteral("2500  (")};
    QStringList vist;
    for (int rad = 0; rad < 3; ++rad) {
        const QString tekst = liste->VistNavn(rad);
        vist << tekst;
        EXPECT_TRUE(tekst.startsWith(QStringLiteral("Kurv"))) << tekst.toStdString();
        EXPECT_TRUE(tekst.contains(QStringLiteral("…"))) << tekst.toStdString();
        EXPECT_TRUE(rad < 2 ? tekst.endsWith(ender[rad]) : tekst.contains(ender[rad])) << tekst.toStdString();
        EXPECT_LT(maal.horizontalAdvance(tekst), liste->columnWidth(0) - 32) << "beside the check mark and swatch";
        EXPECT_TRUE(Radtips(f, rad).contains(Radtekst(f, rad).left(23))) << Radtips(f, rad).toStdString();
    }
    EXPECT_EQ(vist.removeDuplicates(), 0) << vist.join(" | ").toStdString();
    EXPECT_EQ(liste->VistNavn(3), QStringLiteral("a")) << "a short name whole";
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("Kurvelo_20270315_101500")) << "only its painting gives way";
}

TEST(Deling, VerktoytipsForteller)
{
    TTestvindu t;
    const QString sti = QString::fromStdString(
        t.Mappe.Skriv("lest.s1p", "! test\n# kHz S RI R 75\n[Version] 2.0\n1000 0 0\n2000 0 0\n"
                                  "x y z\n3000 0.1 0\n"));
    TMainForm& f = t.Start({sti});
    EXPECT_EQ(Radtips(f, 0),
              sti + QStringLiteral("\nEnhet kHz, format RI, referanse 75 ohm\n3 punkter, 1–3 MHz\n"
                                   "2 linjer kunne ikke brukes og ble forkastet (linjene 3 og 6)"));
}

} // namespace

TEST(Knapper, FjernOgFjernAlleFolgerListenOgsaaUtenLasting)
{
    // A measured sweep joins the list without a load: "Fjern alle" can take it away at once, and
    // once the list is empty again it cannot.
    TTestvindu t;
    TMainForm& f = t.Start();
    ASSERT_FALSE(FjernAlleKnapp(f)->isEnabled());
    std::string feil;
    ASSERT_TRUE(f.VisMaaling(t.Antenne("sveip.s1p").toStdString(), feil)) << feil;
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_TRUE(FjernAlleKnapp(f)->isEnabled());
    VelgRad(f, 0);
    EXPECT_TRUE(FjernKnapp(f)->isEnabled());
    f.Tilstand.Fjern(0);
    EXPECT_FALSE(FjernAlleKnapp(f)->isEnabled());
    EXPECT_FALSE(FjernKnapp(f)->isEnabled());
}
