// SPDX-License-Identifier: GPL-3.0-or-later
// Files of other shapes in the window: the list says what was taken, and one that cannot be read
// is said with its line while what was loaded stays.
#include "support/vindu.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(Kildevindu, ListenSierHvaSomBleLestOgEnDaarligFilTarIngentingBort)
{
    TTestvindu t;
    const std::string tabell = t.Mappe.Sti("analysator.csv").string();
    std::ofstream(tabell) << "Freq(MHz);R;X\n7,0;50;10\n7,1;50;0\n7,2;50;-10\n";
    const std::string feil = t.Mappe.Sti("feil.csv").string();
    std::ofstream(feil) << "Freq(MHz);R;X\n7,0;50;10\n7,1;50\n";
    TMainForm& f = t.Start({t.Antenne("a.s1p"), QString::fromStdString(tabell)});
    ASSERT_EQ(f.Tilstand.Filer().size(), 2u);
    EXPECT_EQ(Radtekst(f, 1), QStringLiteral("analysator  (R/X-tabell)"));
    EXPECT_TRUE(Radtips(f, 1).contains(QStringLiteral("Lest som R/X-tabell"))) << Radtips(f, 1).toStdString();

    t.Dialoger->Svar = {QString::fromStdString(feil)};
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); // Legg til
    VentPaaLasting(f);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_TRUE(t.Dialoger->Feil[0].contains(QStringLiteral("linje 3: 2 felt der overskriften har 3 (skilt med semikolon)")))
        << t.Dialoger->Feil[0].toStdString();
    EXPECT_EQ(f.Tilstand.Filer().size(), 2u);
}

} // namespace
