// SPDX-License-Identifier: GPL-3.0-or-later
// Measurements over time in the window: a folder opened whole in time order, and the history view.
#include "diagram/historikktegning.h"
#include "support/vindu.h"
#include "window/diagramflate.h"

#include <QComboBox>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

QStringList Navn(const TMainForm& f)
{
    QStringList navn;
    for (int i = 0; i < Filrader(f); ++i)
        navn << Radtekst(f, i, 0);
    return navn;
}

TEST(Historikk, MappeIHistorikkvisningen)
{
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("maalinger");
    std::filesystem::create_directory(mappe);
    syntetisk::SkrivDipol((mappe / "b_VNA_240503_080000.s1p").string(), 7.05);
    syntetisk::SkrivDipol((mappe / "c_VNA_240501_080000.S1P").string(), 7.15);
    syntetisk::SkrivDipol((mappe / "a_VNA_240502_080000.s1p").string(), 7.10);
    syntetisk::SkrivDipol((mappe / "ikke en maaling.txt").string(), 7.10);
    TMainForm& f = t.Start({t.Antenne("gammel.s1p"), t.Antenne("a_VNA_240502_080000.s1p")});
    f.VelgAB(1, 0);
    QApplication::setActiveWindow(&f);

    // Ctrl+Alt+O: the folder's S1P files in place of the list, in time order; A the first
    // measurement and B the last, whatever they were before (A was kept by its name, mid-series).
    t.Dialoger->Mappesvar = QString::fromStdString(mappe.string());
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    VentPaaLasting(f);
    EXPECT_EQ(t.Dialoger->Titler.value(0), QStringLiteral("Åpne mappe"));
    EXPECT_EQ(Navn(f), QStringList({"c_VNA_240501_080000", "a_VNA_240502_080000", "b_VNA_240503_080000"}));
    EXPECT_EQ(f.Tilstand.A(), 0);
    EXPECT_EQ(f.Tilstand.B(), 2);
    EXPECT_EQ(AValg(f)->currentIndex(), 0);
    EXPECT_EQ(BValg(f)->currentIndex(), 2);

    // The history of 40 m, read at the pointer.
    f.VelgDiagramtype(TDiagramtype::Historikk);
    f.VelgBaand(2);
    Diagram(f)->repaint();
    const TUtforming& u = f.Utforming();
    ASSERT_EQ(u.Flate<THistorikkflate>().Punkter.size(), 3u);
    const int x = TidTilX(u, static_cast<double>(u.Flate<THistorikkflate>().Punkter[2].Tid.Tid));
    QTest::mouseMove(Diagram(f), QPoint(x - 2, (u.Plott.Top + u.Plott.Bottom) / 2));
    EXPECT_TRUE(f.Statustekst().startsWith(
        QStringLiteral("b_VNA_240503_080000: 03.05.2024 08:00:00 (navn), dipp 7,0500 MHz, SWR 1,00")))
        << f.Statustekst().toStdString();

    // Kept as the chosen view.
    t.Lukk();
    TMainForm& g = t.Start();
    EXPECT_EQ(g.Tilstand.Visning().Type, TDiagramtype::Historikk);
    EXPECT_EQ(DiagramValg(g)->currentIndex(), 3);
}

TEST(Historikk, MappeSluppetPaaListenVelgerAogB)
{
    // A folder dropped on a list of other files: the folder's first and last measurements become
    // A and B, the files before it stay where they were, though their times would put them
    // elsewhere (a year later, and between the folder's).
    TTestvindu t;
    const std::filesystem::path mappe = t.Mappe.Sti("serie");
    std::filesystem::create_directory(mappe);
    syntetisk::SkrivDipol((mappe / "x 2024-07-30_08-15-00.s1p").string(), 7.05);
    syntetisk::SkrivDipol((mappe / "y 2024-07-30_07-00-00.s1p").string(), 7.15);
    syntetisk::SkrivDipol((mappe / "z 2024-07-29_18-30-00.s1p").string(), 7.10);
    TMainForm& f = t.Start({t.Antenne("en 2025-01-01.s1p"), t.Antenne("to 2024-07-30_07-30-00.s1p")});
    ASSERT_EQ(f.Tilstand.A(), 0);
    f.FormDropFiles({mappe.string()});
    VentPaaLasting(f);
    EXPECT_EQ(Navn(f), QStringList({"en 2025-01-01", "to 2024-07-30_07-30-00", "z 2024-07-29_18-30-00",
                                    "y 2024-07-30_07-00-00", "x 2024-07-30_08-15-00"}));
    EXPECT_EQ(f.Tilstand.A(), 2);
    EXPECT_EQ(f.Tilstand.B(), 4);
    // Files dropped one by one choose nothing.
    f.VelgAB(0, 1);
    f.FormDropFiles({t.Antenne("tre.s1p").toStdString()});
    VentPaaLasting(f);
    EXPECT_EQ(f.Tilstand.A(), 0);
    EXPECT_EQ(f.Tilstand.B(), 1);
}

} // namespace
