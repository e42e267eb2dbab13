// SPDX-License-Identifier: GPL-3.0-or-later
// Matching in the window: Ctrl+T gives A's L-networks at the pointer's frequency or at the band's
// dip, drawn on the Smith chart with the chosen one bold.
#include "diagram/nettverkslag.h"
#include "support/vindu.h"
#include "window/diagramflate.h"
#include "window/tilpasningsvindu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

TEST(Tilpasning, CtrlTVedPekerenOgDippen)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    f.resize(1300, 820);
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.VelgBaand(2);

    // Pointing at 7.25 MHz in the SWR view: the window opens there, on the Smith chart.
    Diagram(f)->repaint();
    const TAkser a = Akser(f.Tilstand.Visning(), f.Utforming());
    const int px = FrekvensTilX(a, 7.25);
    const TRekt p = f.Utforming().Plott;
    QTest::mouseMove(Diagram(f), QPoint(px, (p.Top + p.Bottom) / 2));
    QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
    TTilpasningsvindu* v = f.Tilpasningsvindu();
    ASSERT_TRUE(v && v->isVisible());
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Smith);
    ASSERT_TRUE(f.Tilstand.Tilpasningsvalg().MHz);
    EXPECT_DOUBLE_EQ(*f.Tilstand.Tilpasningsvalg().MHz, XTilFrekvens(a, px));
    const std::shared_ptr<const TNettverksbilde> b = f.Tilstand.Nettverksbilde();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Fil, f.Tilstand.Filer()[0].get());
    EXPECT_EQ(v->Tabell->rowCount(), static_cast<int>(b->Svar.Losninger.size()));
    EXPECT_GE(v->Tabell->rowCount(), 2);
    EXPECT_TRUE(v->Overskrift->text().startsWith(QStringLiteral("a: 7,2"))) << v->Overskrift->text().toStdString();
    ASSERT_TRUE(f.Tilstand.Diagramdata({}).Nettverk) << "the chart draws it while the window is shown";

    // The second row chosen is the one drawn bold; a new target starts from the first again.
    v->Tabell->selectRow(1);
    EXPECT_EQ(f.Tilstand.Tilpasningsvalg().Losning, 1u);
    EXPECT_EQ(f.Tilstand.Nettverksbilde()->Valgt, 1u);
    v->MaalFelt->setText(QStringLiteral("75"));
    emit v->MaalFelt->editingFinished();
    EXPECT_EQ(f.Tilstand.Tilpasningsvalg().MaalOhm, 75.0);
    EXPECT_EQ(f.Tilstand.Tilpasningsvalg().Losning, 0u);
    v->MaalFelt->setText(QStringLiteral("0,5"));
    emit v->MaalFelt->editingFinished();
    EXPECT_EQ(f.Tilstand.Tilpasningsvalg().MaalOhm, 75.0) << "no target below 1 Ω";
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("kan ikke være målet"))) << f.Statustekst().toStdString();

    // A typed frequency, with a decimal comma; then the band's dip.
    v->FrekvensFelt->setText(QStringLiteral("7,05"));
    emit v->FrekvensFelt->editingFinished();
    EXPECT_EQ(f.Tilstand.Tilpasningsvalg().MHz, 7.05);
    for (QPushButton* k : v->findChildren<QPushButton*>())
        if (k->text() == QStringLiteral("&Dippen i båndet"))
            k->click();
    EXPECT_FALSE(f.Tilstand.Tilpasningsvalg().MHz);
    EXPECT_DOUBLE_EQ(f.Tilstand.Nettverksbilde()->Svar.FrekvMHz, DippIBaand(*f.Tilstand.Filer()[0], *f.Tilstand.Plan(), 2).FrekvMHz);
    // The field shows the dip, and leaving it as shown keeps the dip.
    emit v->FrekvensFelt->editingFinished();
    EXPECT_FALSE(f.Tilstand.Tilpasningsvalg().MHz);

    // Without a band and a frequency there is nothing to match, and it says so.
    f.VelgBaand(HelePlanen);
    EXPECT_FALSE(f.Tilstand.Nettverksbilde());
    EXPECT_EQ(v->Overskrift->text(), QStringLiteral("Velg et bånd for dippen, eller skriv en frekvens."));
    EXPECT_EQ(v->Tabell->rowCount(), 0);

    // Closed, the chart no longer draws it.
    v->close();
    EXPECT_FALSE(f.Tilstand.VisTilpasning());
    EXPECT_FALSE(f.Tilstand.Diagramdata({}).Nettverk);
}
