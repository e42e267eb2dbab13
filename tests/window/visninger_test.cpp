// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's four views in the window: chosen by the selector or Ctrl+D, sharing the view,
// band and A/B, saved and remembered as the view that is chosen.
#include "diagram/tegning.h"
#include "support/vindu.h"

#include <QAccessible>
#include "window/diagramflate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// A file that cannot be opened gives an empty string, so a search in it finds nothing and the
// calling check fails with empty text rather than stopping the run.
std::string Les(const QString& sti)
{
    QFile f(sti);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// WriteOnly truncates, so whatever the last run saved is gone and only this text is left.
// ASSERT_TRUE needs a function returning void and leaves only this one; the calling test would go
// on.
void Skriv(const QString& sti, const std::string& tekst)
{
    QFile f(sti);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(tekst.data(), static_cast<qint64>(tekst.size()));
}

// Acts as a user's pick. QComboBox sends activated only for a choice made by the user, not for
// setCurrentIndex, so the signal is emitted by hand. That also makes choosing the current index
// again count as a pick.
void Velg(TMainForm& f, int indeks)
{
    DiagramValg(f)->setCurrentIndex(indeks);
    emit DiagramValg(f)->activated(indeks);
}

// The order of the entries matters beyond their text: the other tests use an entry's index as the
// number of its TDiagramtype, so a new view in the middle would shift both.
TEST(Diagramvisninger, VelgerenSitterEtterAvkryssingsboksene)
{
    TTestvindu t;
    TMainForm& f = t.Start();
    EXPECT_EQ(DiagramEtikett(f)->text(), QStringLiteral("Diagram:"));
    // QRect::right() is x + width - 1, the last column inside the box, not the first one after it.
    EXPECT_GE(DiagramEtikett(f)->x(), VisBaandbreddeBoks(f)->geometry().right());
    EXPECT_LT(DiagramEtikett(f)->geometry().right(), DiagramValg(f)->x());
    EXPECT_EQ(DiagramValg(f)->count(), 5);
    EXPECT_EQ(DiagramValg(f)->itemText(0), QStringLiteral("SWR"));
    EXPECT_EQ(DiagramValg(f)->itemText(1), QStringLiteral("Impedans"));
    EXPECT_EQ(DiagramValg(f)->itemText(2), QStringLiteral("Smith"));
    EXPECT_EQ(DiagramValg(f)->itemText(3), QStringLiteral("Historikk"));
    EXPECT_EQ(DiagramValg(f)->itemText(4), QStringLiteral("Tid"));
    EXPECT_EQ(DiagramValg(f)->toolTip(),
              QStringLiteral("Hva diagrammet viser: SWR, impedansen (R og X) over frekvensen, Smith-diagrammet, "
                             "båndets dipp over tid (historikk), eller refleksjonene langs kabelen (tid)"));
    EXPECT_EQ(DiagramValg(f)->currentIndex(), 0);
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::SWR);
    // The whole selector lies inside the default window.
    EXPECT_LE(DiagramValg(f)->geometry().right(), f.width());
}

TEST(Diagramvisninger, ByttingMisterIngenting)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p", 300, 3.0, 25.0)});
    f.VelgBaand(2);
    // A is the second file and B the first, the reverse of what a load chooses, so a switch that
    // fell back to the default choice would show below.
    f.VelgAB(1, 0);
    const TVisning foer = f.Tilstand.Visning();
    // The window starts on SWR, so each round is a real change of view, and the last one returns
    // to where it began.
    for (const int i : {1, 2, 3, 4, 0}) {
        Velg(f, i);
        // Lets waiting events run before the forced repaint, so the checks see the window after it
        // has drawn the new view.
        QTest::qWait(1);
        Diagram(f)->repaint();
        EXPECT_EQ(static_cast<int>(f.Tilstand.Visning().Type), i);
        EXPECT_EQ(f.Tilstand.Visning().FraMHz, foer.FraMHz);
        EXPECT_EQ(f.Tilstand.Visning().TilMHz, foer.TilMHz);
        EXPECT_EQ(f.Tilstand.Visning().ValgtBaand, 2);
        // The buttons run one place ahead of the band numbers: band 2 has button 3.
        EXPECT_TRUE(Baandknapper(f)[3]->isChecked());
        EXPECT_EQ(f.Tilstand.FilA(), f.Tilstand.Filer()[1].get());
        EXPECT_EQ(f.Tilstand.FilB(), f.Tilstand.Filer()[0].get());
        // A screen reader hears of the view with the caption.
        EXPECT_EQ(Diagram(f)->accessibleDescription(),
                  Overskriftstekst(f.Tilstand.Visning()) +
                      QStringList({"", " – Impedans", " – Smith", " – Historikk", " – Tid"})[i]);
    }
    // Zoom in one view is the zoom of the others.
    Velg(f, 1);
    f.ZoomInn();
    // Read after the zoom, which moves the range away from the band's. The steps with Ctrl+D must
    // then leave this new start alone.
    const double fra = f.Tilstand.Visning().FraMHz;
    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Smith);
    EXPECT_EQ(DiagramValg(f)->currentIndex(), 2);
    EXPECT_EQ(f.Tilstand.Visning().FraMHz, fra);
    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Historikk);
    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::Tid);
    // From the last view Ctrl+D wraps round to the first: 4 goes to 0.
    QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::SWR);
}

TEST(Diagramvisninger, PekerenLeserAvDetVisningenViser)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    f.resize(1340, 800);
    const TRekt p = f.Utforming().Plott;
    // The centre of the plot, used in several views. The small offsets added to it below make each
    // move a real change of the pointer's place.
    const QPoint midt((p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2);
    QTest::mouseMove(Diagram(f), midt);
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral(": SWR "))) << f.Statustekst().toStdString();
    Velg(f, 1);
    QTest::mouseMove(Diagram(f), midt + QPoint(1, 0));
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("a: R "))) << f.Statustekst().toStdString();
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral(" Ω, X "))) << f.Statustekst().toStdString();
    Velg(f, 2);
    QTest::mouseMove(Diagram(f), midt + QPoint(2, 3));
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("a: "))) << f.Statustekst().toStdString();
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral(" MHz, R "))) << f.Statustekst().toStdString();
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral(", SWR "))) << f.Statustekst().toStdString();
    // On the Smith chart the height of the pointer counts as much as its column, so the row is
    // kept too.
    EXPECT_EQ(f.Peker.MusY, midt.y() + 3);

    // The read-out goes with the view it was read in: the history shows nothing at the centre,
    // and the Smith read-out used to stay there. So with a band, or files, that change; any
    // other message stays.
    Velg(f, 3);
    EXPECT_TRUE(f.Statustekst().isEmpty()) << f.Statustekst().toStdString();
    Velg(f, 2);
    QTest::mouseMove(Diagram(f), midt + QPoint(2, 4));
    ASSERT_FALSE(f.Statustekst().isEmpty());
    f.VelgBaand(2);
    EXPECT_TRUE(f.Statustekst().isEmpty()) << f.Statustekst().toStdString();
    QTest::mouseMove(Diagram(f), midt + QPoint(2, 3));
    ASSERT_FALSE(f.Statustekst().isEmpty());
    f.FormDropFiles({t.Antenne("b.s1p").toStdString()});
    // The files are read after the drop has returned; the read-out is only checked once the list
    // has taken the new file.
    VentPaaLasting(f);
    EXPECT_TRUE(f.Statustekst().isEmpty()) << f.Statustekst().toStdString();
    // A message that is no read-out. The band change after it must tell the two apart, and not
    // simply empty the status bar.
    f.SettStatustekst("«a» er lest på nytt");
    f.VelgBaand(4);
    EXPECT_EQ(f.Statustekst(), QStringLiteral("«a» er lest på nytt"));
    Velg(f, 2);

    // A drag on the chart zooms nothing: a place on it is no frequency.
    const double fra = f.Tilstand.Visning().FraMHz;
    // In the SWR view the same kind of sideways drag marks a range to zoom to.
    QTest::mousePress(Diagram(f), Qt::LeftButton, {}, midt);
    QTest::mouseMove(Diagram(f), midt + QPoint(120, 0));
    QTest::mouseRelease(Diagram(f), Qt::LeftButton, {}, midt + QPoint(120, 0));
    EXPECT_EQ(f.Tilstand.Visning().FraMHz, fra);
}

TEST(Diagramvisninger, AvlesningAvMangeFilerVisesHel)
{
    // Four files on the Smith chart at the smallest window: the read-out does not fit the status
    // bar, and beside the pointer it is shown whole, a line per file; in one file's it fits.
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("antenne-nord.s1p"), t.Antenne("antenne-syd.s1p", 300, 3.0, 25.0),
                            t.Antenne("antenne-vest.s1p", 200, 2.0, 28.0),
                            t.Antenne("antenne-ost.s1p", 250, 1.5, 29.0)});
    f.resize(f.minimumSize());
    Velg(f, 2);
    Diagram(f)->repaint();
    const TRekt p = f.Utforming().Plott;
    const QPoint midt((p.Left + p.Right) / 2 + 40, (p.Top + p.Bottom) / 2);
    QTest::mouseMove(Diagram(f), midt);
    const QStringList linjer = f.VistAvlesning().split('\n');
    ASSERT_EQ(linjer.size(), 4) << f.VistAvlesning().toStdString();
    EXPECT_TRUE(linjer[3].startsWith("antenne-ost: ")) << linjer[3].toStdString();
    // The status bar puts five spaces between the files, and the text beside the pointer has a
    // line break in each of those places; otherwise the two are the same.
    EXPECT_EQ(f.VistAvlesning(), f.Statustekst().replace("     ", "\n"));
    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(Diagram(f));
    EXPECT_EQ(diagram->text(QAccessible::Value), f.Statustekst()) << "a screen reader hears all of it";
    QTest::mouseMove(Diagram(f), QPoint(p.Left - 30, 5));
    // Leaving the widget is sent by hand. sendEvent delivers before it returns and does not take
    // ownership, so the event may live on the stack; postEvent would need one from the heap.
    QEvent forlat(QEvent::Leave);
    QApplication::sendEvent(Diagram(f), &forlat);
    EXPECT_TRUE(f.VistAvlesning().isEmpty());

    // Only the first file stays shown, and its read-out is short enough for the status bar alone.
    SettKryss(f, 1, false);
    SettKryss(f, 2, false);
    SettKryss(f, 3, false);
    QTest::mouseMove(Diagram(f), midt + QPoint(1, 0));
    EXPECT_TRUE(f.VistAvlesning().isEmpty()) << f.VistAvlesning().toStdString();
}

TEST(Diagramvisninger, TastaturetGaarLangsSporetISmith)
{
    // On the chart the arrow keys walk along A's trace in frequency; the read-out's frequency
    // for A climbs with them, and the place's own impedance comes with it.
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    Velg(f, 2);
    Diagram(f)->repaint();
    Diagram(f)->setFocus();
    const auto frekvens = [&] {
        const QString s = f.Statustekst();
        return s.section(QStringLiteral("a: "), 1).section(QStringLiteral(" MHz"), 0, 0).replace(',', '.').toDouble();
    };
    QTest::keyClick(Diagram(f), Qt::Key_Right);
    ASSERT_TRUE(f.Peker.MusOver);
    const double forst = frekvens();
    EXPECT_NEAR(forst, 15.5, 0.5) << "starts in the middle of the view";
    const QPoint sted(f.Peker.MusX, f.Peker.MusY);
    // Five steps of ten points go 50 up; the ten steps back further down go 100 down, so the walk
    // ends 50 below its start and not merely back at it.
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(Diagram(f), Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_GT(frekvens(), forst);
    EXPECT_NE(QPoint(f.Peker.MusX, f.Peker.MusY), sted);
    EXPECT_TRUE(f.Statustekst().contains(QStringLiteral("     Pekeren: R "))) << f.Statustekst().toStdString();
    for (int i = 0; i < 10; ++i)
        QTest::keyClick(Diagram(f), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_LT(frekvens(), forst);

    // A step is one measured point, ten with Shift; Home and End go to the ends of the trace.
    const std::vector<TPunkt>& punkter = Punktene(*f.Tilstand.Filer()[0]);
    // The place of the cursor's frequency among the measured points, or -1. Comparing doubles
    // exactly works only while the cursor holds a measured frequency unchanged; a computed one
    // would miss and give -1.
    const auto plass = [&] {
        const auto k = std::find_if(punkter.begin(), punkter.end(),
                                    [&](const TPunkt& p) { return p.FrekvMHz == f.Peker.SporMHz; });
        return k == punkter.end() ? -1 : static_cast<int>(k - punkter.begin());
    };
    const int her = plass();
    // One step right and ten left end at her - 9: from 12 to 13, then 3. Nearer the start, the
    // walk could stop at 0 and the sum would no longer hold.
    ASSERT_GE(her, 10);
    QTest::keyClick(Diagram(f), Qt::Key_Right);
    EXPECT_EQ(plass(), her + 1);
    QTest::keyClick(Diagram(f), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(plass(), her - 9);
    QTest::keyClick(Diagram(f), Qt::Key_Home);
    EXPECT_EQ(plass(), 0);
    QTest::keyClick(Diagram(f), Qt::Key_Left);
    EXPECT_EQ(plass(), 0) << "stays at the end";
    QTest::keyClick(Diagram(f), Qt::Key_End);
    EXPECT_EQ(plass(), static_cast<int>(punkter.size()) - 1);
    EXPECT_TRUE(f.Statustekst().startsWith(QStringLiteral("a: "))) << f.Statustekst().toStdString();

    // In the SWR view Home and End put the cursor at the plot's edges.
    Velg(f, 0);
    QTest::keyClick(Diagram(f), Qt::Key_End);
    EXPECT_EQ(f.Peker.MusX, f.Utforming().Plott.Right);
    QTest::keyClick(Diagram(f), Qt::Key_Home);
    EXPECT_EQ(f.Peker.MusX, f.Utforming().Plott.Left);
}

TEST(Diagramvisninger, ByttUnderEtDragZoomerIkke)
{
    // A drag begun in the SWR view ends with the switch: releasing on the new view zooms nothing.
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    const TRekt p = f.Utforming().Plott;
    const QPoint start(p.Left + 100, (p.Top + p.Bottom) / 2);
    const double fra = f.Tilstand.Visning().FraMHz, til = f.Tilstand.Visning().TilMHz;
    for (const int type : {1, 2}) {
        // The last round left another view chosen, and the drag has to begin in SWR.
        Velg(f, 0);
        QTest::mousePress(Diagram(f), Qt::LeftButton, {}, start);
        QTest::mouseMove(Diagram(f), start + QPoint(200, 0));
        // Without a drag under way, the checks after the switch would prove nothing.
        ASSERT_TRUE(f.Peker.Drar);
        if (type == 1) {
            Velg(f, 1); // by the selector
        } else {
            // Two presses, as the first only reaches the impedance view.
            QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier); // by the keyboard, to Smith
            QTest::keyClick(&f, Qt::Key_D, Qt::ControlModifier);
        }
        // The switch itself ends the drag, before the button is released, so the release finds no
        // range to zoom to.
        EXPECT_FALSE(f.Peker.Drar);
        QTest::mouseRelease(Diagram(f), Qt::LeftButton, {}, start + QPoint(200, 0));
        EXPECT_EQ(f.Tilstand.Visning().FraMHz, fra) << type;
        EXPECT_EQ(f.Tilstand.Visning().TilMHz, til) << type;
    }
}

TEST(Diagramvisninger, LagretBildeErVisningenSomErValgt)
{
    TTestvindu t;
    TMainForm& f = t.Start({t.Antenne("a.s1p")});
    const QString png = QString::fromStdString(t.Mappe.Sti("smith.png").string());
    Velg(f, 2);
    // The answer must be in place before Ctrl+S, which asks for the file name while the key is
    // handled.
    t.Dialoger->Lagringssvar = png;
    QTest::keyClick(&f, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(t.Dialoger->Feil.isEmpty());
    // A copy, so the type can be changed below without touching the window's view.
    TVisning kopi = f.Tilstand.Visning();
    const QImage forventet =
        TegnDiagramBilde(Diagram(f)->width(), Diagram(f)->height(), kopi, f.Tilstand.Diagramdata({}));
    // QImage's comparison also requires the same pixel format, and a PNG may be loaded in another
    // one. PNG is lossless, so the pixels can be compared exactly.
    EXPECT_TRUE(QImage(png).convertToFormat(QImage::Format_RGB32) == forventet);
    // The same data drawn as SWR must differ, or the match above would not show which view was
    // saved.
    kopi.Type = TDiagramtype::SWR;
    EXPECT_FALSE(QImage(png).convertToFormat(QImage::Format_RGB32) ==
                 TegnDiagramBilde(Diagram(f)->width(), Diagram(f)->height(), kopi, f.Tilstand.Diagramdata({})));
}

TEST(Diagramvisninger, ValgetHuskesOgRareVerdierGirSWR)
{
    TTestvindu t;
    // SWR comes last, so its 0 has to replace a saved 4 and is not merely the default of a new
    // file.
    for (const int type : {1, 2, 3, 4, 0}) {
        TMainForm& f = t.Start();
        Velg(f, type);
        t.Lukk();
        EXPECT_NE(Les(t.Ini()).find("Diagramtype = " + std::to_string(type)), std::string::npos)
            << Les(t.Ini());
        // A new window, which can know the choice only from the settings file.
        TMainForm& g = t.Start();
        EXPECT_EQ(static_cast<int>(g.Tilstand.Visning().Type), type);
        EXPECT_EQ(DiagramValg(g)->currentIndex(), type);
        t.Lukk();
    }
    // One past the last view, one below the first, a number with a letter after it, a word, and a
    // number too large for 32 bits. Each gives SWR; 5 is not pulled back to 4, nor is 1x read as
    // 1.
    for (const char* verdi : {"5", "-1", "1x", "smith", "99999999999"}) {
        Skriv(t.Ini(), std::string("[Innstillinger]\nDiagramtype=") + verdi + "\n");
        TMainForm& f = t.Start();
        EXPECT_EQ(f.Tilstand.Visning().Type, TDiagramtype::SWR) << verdi;
        EXPECT_EQ(DiagramValg(f)->currentIndex(), 0) << verdi;
        t.Lukk();
    }
}

} // namespace
