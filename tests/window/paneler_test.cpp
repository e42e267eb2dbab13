// SPDX-License-Identifier: GPL-3.0-or-later
// Each panel on its own, over a document of its own and no window: it shows what the document
// holds and turns the user's clicks into the document's operations.
#include "support/filer.h"
#include "window/filpanel.h"
#include "window/resultatpanel.h"
#include "window/rutenett.h"
#include "window/verktoypanel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

template <class T>
T* Med(const QWidget& panel, const QString& navn)
{
    for (T* w : panel.findChildren<T*>())
        if (w->accessibleName() == navn || (std::is_base_of_v<QAbstractButton, T> &&
                                            static_cast<QAbstractButton*>(static_cast<QWidget*>(w))->text() == navn))
            return w;
    return nullptr;
}

void ToFiler(TTilstand& t, const MidlertidigMappe& mappe)
{
    const TTilstand::TSamling samlet(t);
    for (const char* navn : {"a.s1p", "b.s1p"}) {
        auto f = SyntetiskFil(mappe, navn, 300);
        ASSERT_TRUE(f);
        f->Filnavn = mappe.Sti(navn).string();
        t.LeggTil(std::move(f));
    }
}

} // namespace

TEST(Paneler, VerktoypaneletViserOgEndrerDokumentet)
{
    TTilstand t;
    TVerktoypanel p(t, nullptr);
    p.resize(1340, p.sizeHint().height());
    QAbstractButton* baand40 = Med<QAbstractButton>(p, QStringLiteral("40 m"));
    ASSERT_NE(baand40, nullptr);
    QTest::mouseClick(baand40, Qt::LeftButton);
    EXPECT_EQ(t.Visning().ValgtBaand, 2);
    EXPECT_TRUE(baand40->isChecked());
    EXPECT_FALSE(Med<QAbstractButton>(p, QStringLiteral("Hele HF"))->isChecked());

    // The document changed elsewhere (a key, the settings): the panel follows.
    t.VelgSkala(5);
    EXPECT_EQ(Med<QComboBox>(p, QStringLiteral("SWR-skala 1 til:"))->currentText(), QStringLiteral("50"));
    t.VelgType(TDiagramtype::Smith);
    EXPECT_EQ(Med<QComboBox>(p, QStringLiteral("Diagram:"))->currentIndex(), 2);
    t.SettVisBaandbredde(true);
    EXPECT_TRUE(Med<QAbstractButton>(p, QStringLiteral("Vis båndbredde"))->isChecked());
    t.ZoomInn();
    EXPECT_FALSE(baand40->isChecked()) << "a zoom leaves the band";

    // The file commands ask first, so they go to whoever listens.
    QSignalSpy aapne(&p, &TVerktoypanel::Aapne);
    QTest::mouseClick(Med<QAbstractButton>(p, QStringLiteral("Åpne...")), Qt::LeftButton);
    EXPECT_EQ(aapne.count(), 1);
    EXPECT_FALSE(Med<QAbstractButton>(p, QStringLiteral("Fjern alle"))->isEnabled()) << "no files";
    t.SettLaster(true);
    EXPECT_FALSE(Med<QAbstractButton>(p, QStringLiteral("Åpne..."))->isEnabled());
    t.SettLaster(false);
    EXPECT_TRUE(Med<QAbstractButton>(p, QStringLiteral("Åpne..."))->isEnabled());
}

TEST(Paneler, ResultaterOgFillistenFolgerDokumentet)
{
    MidlertidigMappe mappe;
    TTilstand t;
    TResultatpanel resultater(t, nullptr);
    TFilpanel filer(t, nullptr);
    ToFiler(t, mappe);

    TRutenett* tabell = Med<TRutenett>(resultater, QStringLiteral("Resultattabell"));
    ASSERT_NE(tabell, nullptr);
    EXPECT_EQ(tabell->Celle(0, 1), QStringLiteral("A  a:  dipp MHz / SWR"));
    EXPECT_EQ(tabell->Celle(0, 3), QStringLiteral("B  b:  dipp MHz / SWR"));
    EXPECT_EQ(filer.model()->rowCount(), 2);
    EXPECT_EQ(filer.model()->index(1, 0).data().toString(), QStringLiteral("b"));

    // A choice in a selector is told, not made: the window decides (a choice of the settings may
    // be waiting for its file).
    QSignalSpy valgt(&resultater, &TResultatpanel::ABValgt);
    QComboBox* a = Med<QComboBox>(resultater, QStringLiteral("minus A ="));
    a->setCurrentIndex(1);
    emit a->activated(1);
    ASSERT_EQ(valgt.count(), 1);
    EXPECT_EQ(valgt[0][0].toInt(), 1);
    EXPECT_EQ(t.A(), 0);
    t.VelgA(1);
    EXPECT_EQ(tabell->Celle(0, 1), QStringLiteral("    a:  dipp MHz / SWR"));

    // A check mark in the list goes to the document, and the table greys the file.
    filer.model()->setData(filer.model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    EXPECT_FALSE(t.Filer()[0]->Valg.Vis);
    t.Fjern(0);
    EXPECT_EQ(filer.model()->rowCount(), 1);
    EXPECT_EQ(tabell->Celle(0, 1), QStringLiteral("B  b:  dipp MHz / SWR")) << "A and B stay with b";
}
