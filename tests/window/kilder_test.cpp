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

// A spreadsheet's table in UTF-16 with a title above its header: read, and the file's info names
// the title line passed over.
TEST(Kildevindu, TittellinjenNevnesIFilensInfo)
{
    TTestvindu t;
    TMainForm& f = t.Start({QStringLiteral(KURVELO_FIXTURES "/vond/unicode_tekst.txt")});
    ASSERT_EQ(f.Tilstand.Filer().size(), 1u);
    EXPECT_EQ(Radtekst(f, 0), QStringLiteral("unicode_tekst  (R/X-tabell)"));
    EXPECT_TRUE(Radtips(f, 0).contains(QStringLiteral("\nLinje 1 over tabellens overskrift ble hoppet over som tittel\n")))
        << Radtips(f, 0).toStdString();

    // Several are named each, many by their count and stretch.
    const std::string to = t.Mappe.Sti("to.csv").string(), mange = t.Mappe.Sti("mange.csv").string();
    std::ofstream(to) << "Antenne\n! målt\nI hagen\nFreq;SWR\n7;1,5\n7,1;1,2\n7,2;1,6\n";
    std::ofstream(mange) << "a\nb\nc\nd\ne\nf\ng\nFreq;SWR\n7;1,5\n7,1;1,2\n7,2;1,6\n";
    t.Dialoger->Svar = {QString::fromStdString(to), QString::fromStdString(mange)};
    QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier); // Legg til
    VentPaaLasting(f);
    ASSERT_EQ(f.Tilstand.Filer().size(), 3u);
    EXPECT_TRUE(Radtips(f, 1).contains(QStringLiteral("\nLinjene 1 og 3 over tabellens overskrift ble hoppet over som tittel\n")))
        << Radtips(f, 1).toStdString();
    EXPECT_TRUE(Radtips(f, 2).contains(QStringLiteral("\n7 linjer (linje 1–7) over tabellens overskrift ble hoppet over som tittel\n")))
        << Radtips(f, 2).toStdString();
}

} // namespace
