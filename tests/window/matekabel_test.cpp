// SPDX-License-Identifier: GPL-3.0-or-later
// "Matekabel..." in the window: a file seen at the antenna, said in its row, kept in the
// settings, refused with a box where it does not fit, and taken away again.
#include "support/vindu.h"

#include <QAction>
#include <QApplication>

#include <gtest/gtest.h>

#include <fstream>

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
    const std::vector<TPunkt> maalt = f.Tilstand.Filer()[0]->Punkter;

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
    EXPECT_NE(f.Tilstand.Filer()[0]->Punkter, maalt);
    EXPECT_EQ(f.Tilstand.Filer()[0]->MaaltePunkter(), maalt);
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
    EXPECT_NE(g.Tilstand.Filer()[0]->Punkter, maalt);

    // Loss far beyond the cable's: refused in a box, and the file as it was.
    VelgRad(g, 0);
    TKabelvalg for_mye = Tapsfri(25.0);
    for_mye.Modell->Tap = {{10.0, 400.0}};
    t.Dialoger->Kabelsvar = {false, for_mye};
    const std::vector<TPunkt> foer = g.Tilstand.Filer()[0]->Punkter;
    Matekabel(g);
    ASSERT_EQ(t.Dialoger->Feil.size(), 1);
    EXPECT_TRUE(t.Dialoger->Feil[0].contains(QStringLiteral("Korreksjonen gir refleksjon"))) << t.Dialoger->Feil[0].toStdString();
    EXPECT_EQ(g.Tilstand.Filer()[0]->Punkter, foer);

    // Taken away: the measurement's own points, and nothing in the row.
    t.Dialoger->Kabelsvar = {false, std::nullopt};
    Matekabel(g);
    EXPECT_EQ(Radtekst(g, 0), QStringLiteral("dipol"));
    EXPECT_EQ(g.Tilstand.Filer()[0]->Punkter, maalt);
    t.Lukk();
    TMainForm& h = t.Start();
    EXPECT_EQ(Radtekst(h, 0), QStringLiteral("dipol"));
}

TEST(Matekabelvindu, LagredeKablerSomIkkeKanBrukesGirEnMeldingOgFilenSomMaalt)
{
    // A stored cable that is no cable, one whose file is a folder, and one whose file is gone:
    // each file comes as measured, the status line says why, nothing else is lost.
    TTestvindu t;
    const QString a = t.Antenne("a.s1p"), b = t.Antenne("b.s1p"), c = t.Antenne("c.s1p"), d = t.Antenne("d.s1p");
    {
        std::ofstream(t.Ini().toStdString())
            << "[Filer]\nAntall=4\nFil1=" << a.toStdString() << "\nKabel1=tull\nFil2=" << b.toStdString()
            << "\nKabel2=aapen:" << t.Mappe.Rot().string() << "\nFil3=" << c.toStdString()
            << "\nKabel3=kort:/finnes/ikke.s1p\nFil4=" << d.toStdString() << "\nKabel4=7,0.98,0@10\n";
    }
    TMainForm& f = t.Start();
    ASSERT_EQ(f.Tilstand.Filer().size(), 4u);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(f.Tilstand.Filer()[static_cast<std::size_t>(i)]->Valg.Matekabel) << i;
    EXPECT_TRUE(f.Tilstand.Filer()[3]->Valg.Matekabel);
    EXPECT_TRUE(t.Dialoger->Feil.isEmpty()) << "the start asks nothing of the user";
    // The last that could not be used is what the status line says (the last writer wins).
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Matekabelen til «c» kunne ikke brukes:")))
        << f.Statustekst().toStdString();
}
