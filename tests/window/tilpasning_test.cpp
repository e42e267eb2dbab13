// SPDX-License-Identifier: GPL-3.0-or-later
// Matching and markers in the window: Ctrl+T gives A's L-networks at the pointer's frequency or at
// the band's dip, drawn on the Smith chart with the chosen one bold; Ctrl+E sets markers at the
// pointer, at most eight, shown in every view, kept in the settings and in the report.
#include "diagram/historikktegning.h"
#include "diagram/markorlag.h"
#include "diagram/nettverkslag.h"
#include "support/vindu.h"
#include "tekst/markorer.h"
#include "window/diagramflate.h"
#include "window/markorvindu.h"
#include "window/tilpasningsvindu.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

QString Dipol(const TTestvindu& t, const std::string& navn, double f0)
{
    const std::string sti = t.Mappe.Sti(navn).string();
    syntetisk::SkrivDipol(sti, f0);
    return QString::fromStdString(sti);
}

std::string LesFil(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Columns of the plot where a marker's dashes stand.
std::vector<int> Markorkolonner(const QImage& b, const TRekt& p)
{
    std::vector<int> x;
    for (int k = p.Left; k <= p.Right; ++k) {
        int n = 0;
        for (int y = p.Top; y <= p.Bottom; ++y)
            n += b.pixelColor(k, y) == QColor(150, 0, 80);
        if (n > (p.Bottom - p.Top) / 3)
            x.push_back(k);
    }
    return x;
}

// Rows of the plot where a marker's dashes run across.
std::vector<int> Markorrader(const QImage& b, const TRekt& p)
{
    std::vector<int> y;
    for (int r = p.Top; r <= p.Bottom; ++r) {
        int n = 0;
        for (int k = p.Left; k <= p.Right; ++k)
            n += b.pixelColor(k, r) == QColor(150, 0, 80);
        if (n > (p.Right - p.Left) / 3)
            y.push_back(r);
    }
    return y;
}

} // namespace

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

TEST(Markorer, CtrlEIAlleVisningeneHoystAatteOgLagret)
{
    TTestvindu t;
    {
        TMainForm& f = t.Start({Dipol(t, "dipol.s1p", 7.05), t.Antenne("a.s1p", 400, 10.0, 30.0)});
        f.resize(1300, 820);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        f.VelgBaand(2);
        Diagram(f)->repaint();
        const TAkser a = Akser(f.Tilstand.Visning(), f.Utforming());
        const TRekt p = f.Utforming().Plott;
        // No marker by default: nothing drawn.
        EXPECT_TRUE(Markorkolonner(Diagram(f)->grab().toImage(), p).empty());
        for (const double mhz : {7.05, 7.15}) {
            QTest::mouseMove(Diagram(f), QPoint(FrekvensTilX(a, mhz), (p.Top + p.Bottom) / 2));
            QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier);
        }
        ASSERT_EQ(f.Tilstand.Markorer().size(), 2u);
        EXPECT_NEAR(f.Tilstand.Markorer()[0], 7.05, 0.002);
        EXPECT_EQ(f.Statustekst().left(9), QStringLiteral("Markør M2"));
        QTest::mouseMove(Diagram(f), QPoint(p.Left + 5, p.Top + 5)); // the pointer's line off the markers
        // A dashed line at each in the SWR and the impedance view.
        for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans}) {
            f.VelgDiagramtype(type);
            Diagram(f)->repaint();
            const std::vector<int> x = Markorkolonner(Diagram(f)->grab().toImage(), f.Utforming().Plott);
            ASSERT_EQ(x.size(), 2u) << static_cast<int>(type);
            EXPECT_NEAR(x[0], FrekvensTilX(Akser(f.Tilstand.Visning(), f.Utforming()), f.Tilstand.Markorer()[0]), 1);
        }
        // In the history, whose rows are frequencies, a line across at each (the higher one above);
        // on the Smith chart a mark at each file's place.
        f.VelgDiagramtype(TDiagramtype::Historikk);
        Diagram(f)->repaint();
        const std::vector<int> y = Markorrader(Diagram(f)->grab().toImage(), f.Utforming().Plott);
        ASSERT_EQ(y.size(), 2u);
        EXPECT_NEAR(y[0], HistorikkMHzTilY(f.Utforming(), f.Tilstand.Markorer()[1]), 1);
        EXPECT_NEAR(y[1], HistorikkMHzTilY(f.Utforming(), f.Tilstand.Markorer()[0]), 1);
        f.VelgDiagramtype(TDiagramtype::Smith);
        Diagram(f)->repaint();
        const QImage smith = Diagram(f)->grab().toImage();
        int merket = 0;
        for (int yy = 0; yy < smith.height(); ++yy)
            for (int xx = 0; xx < smith.width(); ++xx)
                merket += smith.pixelColor(xx, yy) == QColor(150, 0, 80);
        EXPECT_GT(merket, 40);
        // The file measured from 10 MHz says so; the dipole's values are there.
        const std::vector<std::string> l =
            Markorlinjer(f.Tilstand.Markorer(), f.Tilstand.Markordelta(),
                         {f.Tilstand.Filer()[0].get(), f.Tilstand.Filer()[1].get()});
        EXPECT_EQ(l[2], "  a: utenfor målingen (10,0000–30,0000 MHz)");
        EXPECT_TRUE(l[1].starts_with("  dipol: SWR ")) << l[1];

        // The markers' window: typed, removed, the delta's pair.
        QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        TMarkorvindu* m = f.Markorvindu();
        ASSERT_TRUE(m && m->isVisible());
        EXPECT_EQ(m->Liste->count(), 2);
        m->Felt->setText(QStringLiteral("7,1"));
        m->LeggTil->click();
        ASSERT_EQ(f.Tilstand.Markorer().size(), 3u);
        EXPECT_EQ(f.Tilstand.Markorer()[2], 7.1);
        EXPECT_EQ(m->Liste->item(2)->text(), QStringLiteral("M3  7,1000 MHz"));
        m->Til->setCurrentIndex(2);
        EXPECT_EQ(f.Tilstand.Markordelta(), (std::pair<std::size_t, std::size_t>{0, 2}));
        EXPECT_TRUE(m->Verdier->text().contains(QStringLiteral("M3 − M1: +"))) << m->Verdier->text().toStdString();
        // At most eight.
        for (int i = 0; i < 6; ++i)
            f.SettMarkor(7.0 + 0.01 * i);
        EXPECT_EQ(f.Tilstand.Markorer().size(), 8u);
        EXPECT_FALSE(m->LeggTil->isEnabled());
        EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Høyst åtte markører")));
        m->Liste->setCurrentRow(7);
        m->Fjern->click();
        EXPECT_EQ(f.Tilstand.Markorer().size(), 7u);
        // In the report's diagram too.
        EXPECT_EQ(f.Tilstand.Rapport().Markorer.MHz, f.Tilstand.Markorer());
        // Nothing to mark where the view has no frequency.
        f.VelgDiagramtype(TDiagramtype::Historikk);
        QTest::keyClick(&f, Qt::Key_E, Qt::ControlModifier);
        EXPECT_EQ(f.Tilstand.Markorer().size(), 7u);
        EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("Pek på en frekvens")));
        t.Lukk();
    }
    EXPECT_NE(LesFil(t.Ini()).find("Markorer = 7.050"), std::string::npos) << LesFil(t.Ini());
    {
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Markorer().size(), 7u) << "kept in the settings";
        f.Tilstand.SettMarkorer({});
        t.Lukk();
    }
    const std::string ini = LesFil(t.Ini());
    const std::size_t linje = ini.find("Markorer =");
    ASSERT_NE(linje, std::string::npos) << ini;
    EXPECT_EQ(ini.substr(linje, ini.find('\n', linje) - linje).find_first_of("0123456789"), std::string::npos)
        << "every marker removed stays removed: " << ini;
}

TEST(Markorer, HurtigtasteneIF1)
{
    bool t = false, e = false, se = false;
    for (const auto& [taster, hva] : TMainForm::Hurtigtaster(*HFPlan())) {
        t = t || taster == QStringLiteral("Ctrl+T");
        e = e || taster == QStringLiteral("Ctrl+E");
        se = se || taster == QStringLiteral("Ctrl+Shift+E");
    }
    EXPECT_TRUE(t && e && se);
}
