// SPDX-License-Identifier: GPL-3.0-or-later
// Trim advice in the window: Ctrl+K for the band chosen last, the target from the band, typed or
// taken at the pointer, lengths edited per file and kept in the settings, and the target's line.
#include "diagram/historikktegning.h"
#include "diagram/tegning.h"
#include "support/vindu.h"
#include "window/diagramflate.h"
#include "window/klippradvindu.h"

#include <QLabel>
#include <QToolButton>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QString Dipol(const TTestvindu& t, const std::string& navn, double f0)
{
    const std::string sti = t.Mappe.Sti(navn).string();
    syntetisk::SkrivDipol(sti, f0);
    return QString::fromStdString(sti);
}

QString Celle(const TKlippradVindu& k, int rad, int kolonne)
{
    const QTableWidgetItem* c = k.Tabell->item(rad, kolonne);
    return c ? c->text() : QString();
}

// Columns of the plot where the target's green dashes are.
int Maalkolonne(const QImage& bilde, const TRekt& p)
{
    for (int x = p.Left; x <= p.Right; ++x) {
        int gronne = 0;
        for (int y = p.Top; y <= p.Bottom; ++y)
            gronne += bilde.pixelColor(x, y) == QColor(0, 120, 60);
        if (gronne > (p.Bottom - p.Top) / 3)
            return x;
    }
    return -1;
}

TEST(Klipprad, RaadForBaandetMedMaalOgLengder)
{
    TTestvindu t;
    TMainForm& f = t.Start({Dipol(t, "dipol_21.60m.s1p", 6.95), Dipol(t, "ny.s1p", 7.15)});
    f.resize(1300, 820);
    QApplication::setActiveWindow(&f);

    // Without a band the advice asks for one, and the diagram has no target.
    QTest::keyClick(&f, Qt::Key_K, Qt::ControlModifier);
    TKlippradVindu* k = f.Klippradvindu();
    ASSERT_TRUE(k && k->isVisible());
    EXPECT_EQ(k->Overskrift->text(), QStringLiteral("Velg et bånd for å få klippråd."));
    EXPECT_EQ(k->Tabell->rowCount(), 0);

    // 40 m: the band's centre is the target, one row per shown file.
    f.VelgBaand(2);
    EXPECT_EQ(k->Overskrift->text(), QStringLiteral("Klippråd for 40 m, mål 7,1000 MHz"));
    ASSERT_EQ(k->Tabell->rowCount(), 2);
    EXPECT_EQ(Celle(*k, 0, 0), QStringLiteral("dipol_21.60m  (A)"));
    EXPECT_EQ(Celle(*k, 0, 1), QStringLiteral("21,600"));
    EXPECT_EQ(Celle(*k, 0, 2), QStringLiteral("6,9500"));
    EXPECT_EQ(Celle(*k, 0, 4), QStringLiteral("21,144"));
    EXPECT_EQ(Celle(*k, 0, 5), QStringLiteral("klipp 45,6 cm"));
    EXPECT_EQ(Celle(*k, 0, 6), QStringLiteral("klipp 36,5 cm"));
    EXPECT_TRUE(Celle(*k, 0, 7).endsWith(QStringLiteral("Ω: for lang"))) << Celle(*k, 0, 7).toStdString();
    EXPECT_EQ(Celle(*k, 1, 1), QString()) << "no length in the name";
    EXPECT_EQ(Celle(*k, 1, 4), QStringLiteral("–"));

    // The target's line stands at 7.1 MHz in the window while the advice is shown, and only then.
    const int x = Maalkolonne(Diagram(f)->grab().toImage(), f.Utforming().Plott);
    EXPECT_NEAR(x, FrekvensTilX(Akser(f.Tilstand.Visning(), f.Utforming()), 7.1), 1);

    // A typed target, with a decimal comma; nonsense leaves it.
    k->MaalFelt->setText(QStringLiteral("7,05"));
    emit k->MaalFelt->editingFinished();
    EXPECT_EQ(f.Tilstand.Klippmaal(), 7.05);
    k->MaalFelt->setText(QStringLiteral("sju"));
    emit k->MaalFelt->editingFinished();
    EXPECT_EQ(f.Tilstand.Klippmaal(), 7.05);
    EXPECT_EQ(k->MaalFelt->text(), QStringLiteral("7,0500"));
    // So does a frequency no antenna is cut for, with the reason.
    for (const char* maal : {"1e-320", "1e308", "2000000"}) {
        k->MaalFelt->setText(QString::fromUtf8(maal));
        emit k->MaalFelt->editingFinished();
        EXPECT_EQ(f.Tilstand.Klippmaal(), 7.05) << maal;
        EXPECT_EQ(f.Statustekst(), QStringLiteral("«") + maal +
                                       QStringLiteral("» kan ikke være målet: målet må være fra 0,001 til 1000000 MHz."));
    }

    // Ctrl+M takes the pointer's frequency.
    const TRekt p = f.Utforming().Plott;
    const int px = (p.Left + 3 * p.Right) / 4;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    QTest::mouseMove(Diagram(f), QPoint(px, (p.Top + p.Bottom) / 2));
    QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(f.Tilstand.Klippmaal());
    EXPECT_DOUBLE_EQ(*f.Tilstand.Klippmaal(), XTilFrekvens(Akser(f.Tilstand.Visning(), f.Utforming()), px));

    // Another band starts from its centre again; a zoom inside it keeps the band's advice.
    f.VelgBaand(4);
    EXPECT_EQ(f.Tilstand.Klippmaal(), 14.175);
    f.VelgBaand(2);
    f.ZoomInn();
    EXPECT_EQ(f.Tilstand.Klippmaal(), 7.1);
    EXPECT_TRUE(k->Overskrift->text().startsWith(QStringLiteral("Klippråd for 40 m")));

    // Closed, the line goes, though nothing else of the picture changes.
    EXPECT_NE(Maalkolonne(Diagram(f)->grab().toImage(), f.Utforming().Plott), -1);
    k->close();
    EXPECT_FALSE(f.Tilstand.VisKlipprad());
    EXPECT_EQ(Maalkolonne(Diagram(f)->grab().toImage(), f.Utforming().Plott), -1);
}

TEST(Klipprad, LengderRedigeresOgHuskes)
{
    TTestvindu t;
    const QString a = Dipol(t, "kort 20,00 m.s1p", 150.0 / 20.2);
    const QString b = Dipol(t, "b.s1p", 150.0 / 20.7);
    {
        TMainForm& f = t.Start({a, b});
        f.VelgAB(0, 1);
        f.VelgBaand(2);
        f.VisKlipprad();
        TKlippradVindu* k = f.Klippradvindu();
        EXPECT_EQ(k->Tilpasning->text(),
                  QStringLiteral("A+B: ingen tilpasning; A og B trenger hver sin lengde."));

        // A length typed into B's row, as the user would: edit, type, Enter.
        QApplication::setActiveWindow(k);
        k->Tabell->setCurrentCell(1, 1);
        k->Tabell->setFocus();
        QTest::keyClick(k->Tabell, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(f.Tilstand.Filer()[1]->Valg.Lengde, 20.5);
        EXPECT_EQ(Celle(*k, 1, 1), QStringLiteral("20,500"));
        EXPECT_EQ(k->Tilpasning->text(),
                  QStringLiteral("A+B: endeeffekt n = 0,200 m; 20,927 m gir 7,1000 MHz."));

        // Not a length: nothing changes, and the status bar says so.
        k->Tabell->item(0, 1)->setText(QStringLiteral("lang"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.Tilstand.Filer()[0]->Valg.Lengde);
        EXPECT_EQ(f.Statustekst(), QStringLiteral("«lang» er ingen lengde i meter."));
        EXPECT_EQ(Celle(*k, 0, 1), QStringLiteral("20,000"));
        k->Tabell->item(0, 1)->setText(QStringLiteral("1e308"));
        QCoreApplication::processEvents();
        EXPECT_FALSE(f.Tilstand.Filer()[0]->Valg.Lengde);
        EXPECT_EQ(f.Statustekst(),
                  QStringLiteral("«1e308» kan ikke være lengden: lengden må være fra 0,01 til 10000 m."));
        // The advice goes with the window, shown or not when the window is deleted.
        f.close();
        EXPECT_FALSE(k->isVisible());
        k->show();
        t.Form.reset();
    }
    // Kept with the file in the settings, and back on the next start.
    QFile ini(t.Ini());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    const QByteArray tekst = ini.readAll();
    EXPECT_TRUE(tekst.contains("Lengde2 = 20.5\n")) << tekst.toStdString();
    EXPECT_FALSE(tekst.contains("Lengde1")) << "the name's length is not stored";
    TMainForm& f = t.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    EXPECT_FALSE(f.Tilstand.Filer()[0]->Valg.Lengde);
    EXPECT_EQ(f.Tilstand.Filer()[1]->Valg.Lengde, 20.5);
}

TEST(Klipprad, MaaletsMerknadOgMaaletHuskes)
{
    TTestvindu t;
    const QString a = Dipol(t, "a_20.00m.s1p", 7.05);
    {
        TMainForm& f = t.Start({a});
        f.VelgBaand(2);
        f.VisKlipprad();
        TKlippradVindu* k = f.Klippradvindu();
        EXPECT_FALSE(k->Maalmerknad->isVisible());
        // Typed in kHz by habit: taken as typed, and said plainly.
        k->MaalFelt->setText(QStringLiteral("7100"));
        emit k->MaalFelt->editingFinished();
        EXPECT_EQ(f.Tilstand.Klippmaal(), 7100.0);
        EXPECT_TRUE(k->Maalmerknad->isVisible());
        EXPECT_EQ(k->Maalmerknad->text(),
                  QStringLiteral("Målet er vel skrevet i kHz: skriv 7,1 for 7100 kHz (7100 MHz ligger langt over 40 m)."));
        // A target it doubts gets no cut: the length and the dip, the rest empty.
        ASSERT_EQ(k->Tabell->rowCount(), 1);
        EXPECT_EQ(Celle(*k, 0, 1), QStringLiteral("20,000"));
        EXPECT_EQ(Celle(*k, 0, 2), QStringLiteral("7,0500"));
        for (int kolonne = 3; kolonne < AntallKlippkolonner; ++kolonne)
            EXPECT_EQ(Celle(*k, 0, kolonne), QStringLiteral("–")) << kolonne;
        k->MaalFelt->setText(QStringLiteral("7,08"));
        emit k->MaalFelt->editingFinished();
        EXPECT_FALSE(k->Maalmerknad->isVisible());
        // 20 · (7,05 / 7,08 − 1) = −8,5 cm.
        EXPECT_EQ(Celle(*k, 0, 5), QStringLiteral("klipp 8,5 cm"));
        f.close();
        t.Form.reset();
    }
    // The typed target is back after a restart, for its band, as a typed length is.
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Klippmaal(), 7.08);
        f.VelgBaand(4);
        EXPECT_EQ(f.Tilstand.Klippmaal(), 14.175);
        f.close();
        t.Form.reset();
    }
    // Back at a band's centre, the old target does not return.
    TMainForm& f = t.Start();
    EXPECT_EQ(f.Tilstand.Klippmaal(), 14.175);
}

} // namespace

// Screen 1920 × 1080, main window 900 × 560 where the case puts it; the advice asks 1200 × 320.
TEST(Klipprad, RaadetFaarPlassVedSidenAvHovedvinduet)
{
    const QRect skjerm(0, 0, 1920, 1080);
    const QSize onsket(1200, 320);
    struct Tilfelle {
        const char* hvor;
        QRect hoved;
        QRect ventet;
    };
    const Tilfelle tilfeller[] = {
        {"room for all of it on the right", {0, 0, 700, 560}, {700, 0, 1200, 320}},
        {"and on the left", {1220, 100, 700, 560}, {20, 100, 1200, 320}},
        {"below, at full width, before a narrower side", {0, 0, 900, 560}, {0, 560, 1200, 320}},
        {"below, kept on screen", {1020, 100, 900, 560}, {720, 660, 1200, 320}},
        {"above, when low on the screen", {510, 600, 900, 480}, {510, 280, 1200, 320}},
        {"a narrower side when no side has it all", {0, 0, 1300, 1000}, {1300, 0, 620, 320}},
        {"and on the left", {600, 40, 1320, 1000}, {0, 40, 600, 320}},
        {"a side, kept on screen", {0, -50, 1300, 1100}, {1300, 0, 620, 320}},
    };
    for (const Tilfelle& t : tilfeller)
        EXPECT_EQ(PlassVedSiden(t.hoved, skjerm, onsket, t.hoved.top() + 300), t.ventet) << t.hvor;

    // Full screen: over the table, below the diagram (which ends at y = 700), never over it.
    const QRect over = PlassVedSiden(skjerm, skjerm, onsket, 700);
    EXPECT_EQ(over, QRect(359, 701, 1200, 320));
    // A diagram reaching nearly to the bottom leaves the least room the advice needs.
    EXPECT_EQ(PlassVedSiden(skjerm, skjerm, onsket, 1000).bottom(), 1079);
    EXPECT_GE(PlassVedSiden(skjerm, skjerm, onsket, 1000).height(), 220);
}

// At 900 × 560 the advice leaves the diagram in sight, marks A and B, and its remarks wrap.
TEST(Klipprad, RaadetVedEtLiteVindu)
{
    TTestvindu t;
    TMainForm& f = t.Start({Dipol(t, "dipol_21.60m.s1p", 6.95), Dipol(t, "dipol_21.50m.s1p", 7.15),
                            Dipol(t, "tredje.s1p", 7.02)});
    f.resize(900, 560);
    f.VelgAB(0, 2);
    f.VelgBaand(2);
    f.VisKlipprad();
    TKlippradVindu* k = f.Klippradvindu();
    ASSERT_TRUE(k && k->isVisible());
    QTest::qWait(20);
    const QRect diagram(Diagram(f)->mapToGlobal(QPoint(0, 0)), Diagram(f)->size());
    EXPECT_FALSE(k->frameGeometry().intersects(diagram))
        << "advice at " << k->frameGeometry().y() << ", diagram ends at " << diagram.bottom();

    EXPECT_EQ(Celle(*k, 0, 0), QStringLiteral("dipol_21.60m  (A)"));
    EXPECT_EQ(Celle(*k, 1, 0), QStringLiteral("dipol_21.50m"));
    EXPECT_EQ(Celle(*k, 2, 0), QStringLiteral("tredje  (B)"));
    EXPECT_TRUE(k->Tabell->item(0, 0)->font().bold());
    EXPECT_FALSE(k->Tabell->item(1, 0)->font().bold());
    EXPECT_EQ(k->Tabell->horizontalHeaderItem(3)->text(), QStringLiteral("Endring av lengden"));

    // The remark column fills what the numbers leave and keeps its width when drawn again.
    k->resize(1400, 320);
    QTest::qWait(20);
    const int merknad = AntallKlippkolonner - 1;
    int sum = 0;
    for (int c = 0; c < AntallKlippkolonner; ++c)
        sum += k->Tabell->columnWidth(c);
    EXPECT_EQ(sum, k->Tabell->viewport()->width());
    const int bredde = k->Tabell->columnWidth(merknad);
    for (int i = 0; i < 3; ++i)
        k->Fyll();
    EXPECT_EQ(k->Tabell->columnWidth(merknad), bredde);
    // Narrow, it wraps in rows taller than a line rather than shrink to nothing.
    k->resize(600, 320);
    QTest::qWait(20);
    EXPECT_GE(k->Tabell->columnWidth(merknad), 240);
}

// A file whose check mark is off is in neither the advice nor the history; on again, it is back.
TEST(Klipprad, SkjultFilHarIngenRadOgIngenHistorie)
{
    TTestvindu t;
    TMainForm& f = t.Start({Dipol(t, "a 2024-05-01.s1p", 7.05), Dipol(t, "b 2024-05-02.s1p", 7.10),
                            Dipol(t, "c 2024-05-03.s1p", 7.15)});
    f.VelgBaand(2);
    SettKryss(f, 1, false);
    f.VisKlipprad();
    TKlippradVindu* k = f.Klippradvindu();
    ASSERT_TRUE(k);
    ASSERT_EQ(k->Tabell->rowCount(), 2);
    EXPECT_TRUE(Celle(*k, 0, 0).startsWith(QStringLiteral("a 2024-05-01")));
    EXPECT_TRUE(Celle(*k, 1, 0).startsWith(QStringLiteral("c 2024-05-03")));
    f.VelgDiagramtype(TDiagramtype::Historikk);
    Diagram(f)->repaint();
    const auto& punkter = f.Utforming().Flate<THistorikkflate>().Punkter;
    ASSERT_EQ(punkter.size(), 2u);
    EXPECT_EQ(punkter[0].Fil, f.Tilstand.Filer()[0].get());
    EXPECT_EQ(punkter[1].Fil, f.Tilstand.Filer()[2].get());

    SettKryss(f, 1, true);
    EXPECT_EQ(k->Tabell->rowCount(), 3);
    Diagram(f)->repaint();
    EXPECT_EQ(f.Utforming().Flate<THistorikkflate>().Punkter.size(), 3u);
}

// Clicking the band that is chosen already keeps the target the user typed; another band takes
// its own centre.
TEST(Klipprad, SammeBaandIgjenBeholderMaalet)
{
    TTestvindu t;
    TMainForm& f = t.Start({Dipol(t, "a.s1p", 7.05)});
    f.VelgBaand(2);
    f.VisKlipprad();
    f.SettKlippmaal(7.05);
    f.VelgBaand(2);
    EXPECT_EQ(f.Tilstand.Klippmaal(), 7.05);
    QTest::mouseClick(Baandknapper(f)[3], Qt::LeftButton); // 40 m's button, chosen already
    EXPECT_EQ(f.Tilstand.Klippmaal(), 7.05);
    f.VelgBaand(4);
    EXPECT_EQ(f.Tilstand.Klippmaal(), 14.175);
}

// Ctrl+M reads the frequency at the pointer in the views over frequency; on the Smith chart a
// place is no frequency and in the history it is a time: there it says where to point instead.
TEST(Klipprad, MaaletVedPekerenBareOverFrekvens)
{
    TTestvindu t;
    TMainForm& f = t.Start({Dipol(t, "a.s1p", 7.05)});
    f.resize(1300, 820);
    f.VelgBaand(2);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    for (const TDiagramtype type : {TDiagramtype::Smith, TDiagramtype::Historikk, TDiagramtype::Impedans}) {
        f.VelgDiagramtype(type);
        Diagram(f)->repaint();
        f.SettKlippmaal(7.0);
        const TRekt p = f.Utforming().Plott;
        const int px = (p.Left + 3 * p.Right) / 4;
        QTest::mouseMove(Diagram(f), QPoint(px, (p.Top + p.Bottom) / 2));
        QTest::keyClick(&f, Qt::Key_M, Qt::ControlModifier);
        if (type == TDiagramtype::Impedans) {
            EXPECT_DOUBLE_EQ(*f.Tilstand.Klippmaal(), XTilFrekvens(Akser(f.Tilstand.Visning(), f.Utforming()), px));
        } else {
            EXPECT_EQ(f.Tilstand.Klippmaal(), 7.0) << static_cast<int>(type);
            EXPECT_EQ(f.Statustekst(), QStringLiteral("Pek på frekvensen i SWR- eller impedansdiagrammet, og trykk Ctrl+M."))
                << static_cast<int>(type);
        }
    }
}

// A long file name gives way in its middle and leaves the numbers in sight; its tooltip has it.
TEST(Klipprad, LangtNavnViker)
{
    TTestvindu t;
    const std::string langt = "dipol_21.60m_" + std::string(120, 'x');
    TMainForm& f = t.Start({Dipol(t, langt + ".s1p", 7.05)});
    f.VelgBaand(2);
    f.VisKlipprad();
    TKlippradVindu* k = f.Klippradvindu();
    ASSERT_TRUE(k && k->Tabell->rowCount() == 1);
    EXPECT_LE(k->Tabell->columnWidth(0), 280);
    EXPECT_TRUE(k->Tabell->item(0, 0)->toolTip().startsWith(QString::fromStdString(langt)));
    EXPECT_EQ(Celle(*k, 0, 1), QStringLiteral("21,600"));
}
