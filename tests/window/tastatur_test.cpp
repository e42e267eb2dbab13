// SPDX-License-Identifier: GPL-3.0-or-later
// Kurvelo without a mouse: shortcuts and the keyboard's cursor with real key events, the order
// Tab visits the controls in, and what assistive technology finds.
#include "support/vindu.h"
#include "tekst/tallformat.h"
#include "window/diagramflate.h"
#include "window/qtekster.h"
#include "window/rutenett.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Drives the main window with real key events and checks the state behind it, the widgets, the
// painted picture and the accessibility interface. Before each test the fixture starts a window
// with two antenna files, makes it the active one and paints the diagram; Tast then sends one key
// press with its release to a chosen widget. The steps within a test build on each other: band,
// scale, file order and active cell carry over, so a step moved or removed changes what later
// lines expect. The last test stands outside the fixture and looks only at Qt's own dialogs and
// text field menu.
struct Tastaturtest : ::testing::Test {
    TTestvindu t;
    TMainForm* f = nullptr;
    void SetUp() override
    {
        // Two files, so that there is an order to change, a B to follow and a file left after a
        // deletion.
        f = &t.Start({t.Antenne("a.s1p"), t.Antenne("b.s1p", 300, 3.0, 25.0)});
        // Qt matches a window's shortcuts only while that window is active; without this line the
        // presses sent to f could go unanswered.
        QApplication::setActiveWindow(f);
        Diagram(*f)->repaint();
    }
    // For a widget, keyClick offers the press to the shortcuts before the widget gets it, so the
    // same helper serves both the window's shortcuts and a control's own key handling.
    void Tast(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = {}) { QTest::keyClick(w, k, m); }
};

// Goes through the window's shortcuts first, then the help that lists them, then the file list's
// own keys, and closes the window last because nothing can be sent to it afterwards.
TEST_F(Tastaturtest, Hurtigtaster)
{
    Tast(f, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(t.Dialoger->Titler.value(0), QStringLiteral("Åpne S1P-filer"));
    Tast(f, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(t.Dialoger->Titler.value(1), QStringLiteral("Legg til S1P-filer"));

    Tast(f, Qt::Key_3, Qt::AltModifier);
    // Bands count from 0 but their buttons from 1, since another button stands first: Alt+3 gives
    // band 2 and button 3.
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    EXPECT_TRUE(Baandknapper(*f)[3]->isChecked());
    Tast(f, Qt::Key_9, Qt::AltModifier);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 8);
    Tast(f, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, HelePlanen);
    Tast(f, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, FrittOmraade);
    // Ctrl+Plus halves the plan's 29 MHz to 14.5 and turns the choice into a free range;
    // Ctrl+Minus doubles it back to 29.
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz, 14.5);
    Tast(f, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz, 29.0);

    // Ctrl+Up and Ctrl+Down: the SWR scale's next top, the selector with it, the ends kept; in
    // the impedance view the ohm axis twice or half as wide, the SWR scale left alone.
    Tast(f, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 20.0);
    EXPECT_EQ(SkalaValg(*f)->currentText(), QStringLiteral("20"));
    // From 20 the first press reaches 50 and the other two must stay there. Two presses down then
    // give 20 and 10; had the extra presses been counted, they would end higher.
    for (int i = 0; i < 3; ++i)
        Tast(f, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 50.0);
    Tast(f, Qt::Key_Down, Qt::ControlModifier);
    Tast(f, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 10.0);
    f->VelgDiagramtype(TDiagramtype::Impedans);
    Tast(f, Qt::Key_Up, Qt::ControlModifier);
    Tast(f, Qt::Key_Up, Qt::ControlModifier);
    // OhmSteg counts steps, not ohms: two presses up give 2, one down gives 1, while the SWR top
    // stays at the 10 it was left with.
    EXPECT_EQ(f->Tilstand.Visning().OhmSteg, 2);
    EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 10.0);
    Tast(f, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(f->Tilstand.Visning().OhmSteg, 1);
    // The Smith chart (its SWR circle) and the history (its right axis) take the SWR scale.
    for (const TDiagramtype type : {TDiagramtype::Smith, TDiagramtype::Historikk}) {
        f->VelgDiagramtype(type);
        // Each round goes from 10 to 20 and back, so the next type starts from the same top.
        // OhmSteg must keep the 1 left by the impedance view.
        Tast(f, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 20.0) << static_cast<int>(type);
        Tast(f, Qt::Key_Down, Qt::ControlModifier);
        EXPECT_EQ(f->Tilstand.Visning().SkalaTopp, 10.0) << static_cast<int>(type);
        EXPECT_EQ(f->Tilstand.Visning().OhmSteg, 1) << static_cast<int>(type);
    }
    f->VelgDiagramtype(TDiagramtype::SWR);

    Tast(f, Qt::Key_F1);
    // A dialog adds two entries, its title and then its text, so the first F1 fills 0 and 1 and
    // the second F1 fills 2 and 3.
    ASSERT_EQ(t.Dialoger->Info.size(), 2);
    EXPECT_EQ(t.Dialoger->Info[0], QStringLiteral("Hurtigtaster"));
    // The help is HTML, so both texts are escaped before the search. Searching across the cell
    // border ties each key to its own explanation; a key beside the wrong text fails.
    for (const auto& [taster, hva] : TMainForm::Hurtigtaster(*HFPlan()))
        EXPECT_TRUE(t.Dialoger->Info[1].contains(taster.toHtmlEscaped() + "</td><td>" + hva.toHtmlEscaped()))
            << taster.toStdString();
    EXPECT_TRUE(t.Dialoger->Info[1].startsWith("<table")) << "a table lines the columns up";
    // The band keys by the plan in force: its whole range and its first nine bands by name.
    const auto linje = [](const char* taster, const char* hva) {
        return QString::fromUtf8(taster) + "</td><td>" + QString::fromUtf8(hva) + "</td>";
    };
    EXPECT_TRUE(t.Dialoger->Info[1].contains(linje("Ctrl+0", "Hele HF")));
    EXPECT_TRUE(t.Dialoger->Info[1].contains(linje("Alt+1 … Alt+9", "Båndene 80 m … 10 m")));
    // What the keys do in each view, and the views Ctrl+D goes through, in the selector's order.
    EXPECT_TRUE(t.Dialoger->Info[1].contains(linje("Ctrl+D", "Neste diagram: SWR, Impedans, Smith, Historikk, Tid")));
    EXPECT_TRUE(t.Dialoger->Info[1].contains(
        linje("Ctrl+Opp / Ctrl+Ned", "SWR-skalaen høyere / lavere; i impedansdiagrammet ohm-aksen videre / smalere; "
                                     "i tidsvisningen vinduet glattere / skarpere")));
    EXPECT_TRUE(t.Dialoger->Info[1].contains(
        linje("Venstre / Høyre",
              "Flytt pekeren i diagrammet (med Shift: ti piksler; i Smith-diagrammet ett målepunkt, ti med Shift)")));
    EXPECT_TRUE(t.Dialoger->Info[1].contains(
        linje("Home / End", "Pekeren til diagrammets kant; i Smith-diagrammet til sporets ende")));
    // The help must follow a change of plan while the window is open. This plan has four bands, so
    // the range stops at Alt+4, and nothing of the HF plan may remain.
    f->Tilstand.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    Tast(f, Qt::Key_F1);
    ASSERT_EQ(t.Dialoger->Info.size(), 4);
    EXPECT_TRUE(t.Dialoger->Info[3].contains(linje("Ctrl+0", "Hele VHF/UHF"))) << t.Dialoger->Info[3].toStdString();
    EXPECT_TRUE(t.Dialoger->Info[3].contains(linje("Alt+1 … Alt+4", "Båndene 6 m … 70 cm")));
    EXPECT_FALSE(t.Dialoger->Info[3].contains(QStringLiteral("Hele HF")));
    EXPECT_FALSE(t.Dialoger->Info[3].contains(QStringLiteral("80 m")));
    const auto tekst = [](const TBaandplan& plan) { return TMainForm::HurtigtasterSomTabell(plan); };
    EXPECT_TRUE(tekst(*InnebygdPlan("Alle")).contains(linje("Ctrl+0", "Alle bånd")));
    // A plan with more than nine bands still ends at Alt+9, here with 12 m as the ninth band.
    EXPECT_TRUE(tekst(*InnebygdPlan("Alle")).contains(linje("Alt+1 … Alt+9", "Båndene 160 m … 12 m")));
    // The small cases: one band gives a single key and the singular "Båndet", and no bands drop
    // the Alt row altogether while Ctrl+0 keeps its line.
    TBaandplan en{"Min", "Hele min", {{"2 m", 144.0, 146.0}}, 130.0, 160.0};
    EXPECT_TRUE(tekst(en).contains(linje("Alt+1", "Båndet 2 m")));
    en.Baand.clear();
    EXPECT_FALSE(tekst(en).contains(QStringLiteral("Alt+1")));
    EXPECT_TRUE(tekst(en).contains(linje("Ctrl+0", "Hele min")));
    f->Tilstand.VelgBaandplan(HFPlan());

    // Delete and Space in the file list; elsewhere Delete does nothing.
    Tast(Tabell(*f), Qt::Key_Delete);
    EXPECT_EQ(f->Tilstand.Filer().size(), 2u);
    FilVisning(*f)->setFocus();
    // The keys in the list act on the current row, so row 0, file "a", is made current before
    // Space, the moves and Delete.
    FilVisning(*f)->setCurrentIndex(Filrad(*f, 0));
    Tast(FilVisning(*f), Qt::Key_Space);
    EXPECT_FALSE(f->Tilstand.Filer()[0]->Valg.Vis);
    Tast(FilVisning(*f), Qt::Key_Space);
    EXPECT_TRUE(f->Tilstand.Filer()[0]->Valg.Vis);
    // Alt+Down and Alt+Up move the file in the list; its selection and B go with it.
    ASSERT_EQ(f->Tilstand.B(), 1);
    Tast(FilVisning(*f), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(f->Tilstand.Filer()[1]->Visningsnavn(), "a");
    EXPECT_EQ(Radtekst(*f, 1, 0), QStringLiteral("a"));
    // The selection has to follow the file; otherwise the next Alt+Down would move "b" instead of
    // trying "a" at the end.
    EXPECT_EQ(ValgtRad(*f), 1);
    EXPECT_EQ(BValg(*f)->currentText(), QStringLiteral("b"));
    EXPECT_EQ(f->Tilstand.B(), 0);
    Tast(FilVisning(*f), Qt::Key_Down, Qt::AltModifier); // already last
    EXPECT_EQ(f->Tilstand.Filer()[1]->Visningsnavn(), "a");
    Tast(FilVisning(*f), Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(f->Tilstand.Filer()[0]->Visningsnavn(), "a");
    Tast(FilVisning(*f), Qt::Key_Delete);
    ASSERT_EQ(f->Tilstand.Filer().size(), 1u);
    EXPECT_EQ(f->Tilstand.Filer()[0]->Visningsnavn(), "b");

    Tast(f, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(QFile::exists(t.Ini())) << "closing by Ctrl+Q saves";
}

// Moves the diagram's cursor and its frequency range by keys alone, then mixes keys and mouse to
// see Escape cancel a drag.
TEST_F(Tastaturtest, MarkorenIDiagrammet)
{
    Diagram(*f)->setFocus();
    const TRekt& p = f->Utforming().Plott;
    Tast(Diagram(*f), Qt::Key_Right);
    EXPECT_TRUE(f->Peker.MusOver);
    // With no earlier pointer position the first arrow starts from the middle of the plot, so
    // Right lands one pixel past it. Shift+Left then goes ten back: 1 − 10 = −9 from the middle.
    EXPECT_EQ(f->Peker.MusX, (p.Left + p.Right) / 2 + 1);
    Tast(Diagram(*f), Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(f->Peker.MusX, (p.Left + p.Right) / 2 - 9);
    // The expected text is worked out from the pointer's column through the same axes and number
    // format as the program's, so it holds whatever size the window has.
    const std::string avlesning =
        "f = " + FormaterMHz(XTilFrekvens(Akser(f->Tilstand.Visning(), f->Utforming()), f->Peker.MusX)) + " MHz";
    EXPECT_TRUE(f->Statustekst().startsWith(QString::fromStdString(avlesning)))
        << f->Statustekst().toStdString();

    const double fra = f->Tilstand.Visning().FraMHz;
    Tast(Diagram(*f), Qt::Key_Plus);
    // Plus in the diagram keeps 80 % of the width, 29 to 23.2 MHz, unlike the window's Ctrl+Plus,
    // which halves it.
    EXPECT_NEAR(f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz, 29 * 0.8, 1e-9);
    for (int i = 0; i < 4; ++i) // room on both sides for a step of half the view
        Tast(Diagram(*f), Qt::Key_Plus);
    Tast(Diagram(*f), Qt::Key_PageUp);
    EXPECT_GT(f->Tilstand.Visning().FraMHz, fra);
    // Width and lower edge are taken after Page Up, so that Page Down is measured alone: it must
    // lower the edge by exactly half the width.
    const double bredde = f->Tilstand.Visning().TilMHz - f->Tilstand.Visning().FraMHz;
    const double nede = f->Tilstand.Visning().FraMHz;
    Tast(Diagram(*f), Qt::Key_PageDown);
    EXPECT_NEAR(f->Tilstand.Visning().FraMHz, nede - bredde / 2, 1e-9);

    // Escape ends a drag begun with the mouse; its release then zooms nothing.
    const QPoint start(f->Peker.MusX, (p.Top + p.Bottom) / 2);
    QTest::mousePress(Diagram(*f), Qt::LeftButton, {}, start);
    QTest::mouseMove(Diagram(*f), start + QPoint(80, 0));
    // Without a drag under way, the checks after Escape would pass without testing anything.
    ASSERT_TRUE(f->Peker.Drar);
    const double foerFra = f->Tilstand.Visning().FraMHz;
    Tast(Diagram(*f), Qt::Key_Escape);
    EXPECT_FALSE(f->Peker.Drar);
    QTest::mouseRelease(Diagram(*f), Qt::LeftButton, {}, start + QPoint(80, 0));
    EXPECT_EQ(f->Tilstand.Visning().FraMHz, foerFra);
}

// Compares the window's own list of controls with the focus chain Qt really follows.
TEST_F(Tastaturtest, TabRekkefolge)
{
    const QList<QWidget*> r = f->Tabrekkefolge();
    // Three groups: indices 0–9 end with the diagram selector, 10–19 follow, and 20–24 run from
    // the diagram to the table.
    ASSERT_EQ(r.size(), 10 + 10 + 5);
    EXPECT_EQ(r.first(), AapneKnapp(*f));
    EXPECT_EQ(r[9], DiagramValg(*f));
    EXPECT_EQ(r[20], Diagram(*f));
    EXPECT_EQ(r.last(), Tabell(*f));
    // Tab from each control reaches the next one in the list.
    for (qsizetype i = 0; i + 1 < r.size(); ++i) {
        QWidget* w = r[i]->nextInFocusChain();
        // The chain also holds widgets Tab passes over, those hidden or without Tab focus, and
        // they are skipped. The walk stops at the first real stop, so a control missing from the
        // list shows up as a mismatch.
        while (w != r[i + 1] && !(w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(f)))
            w = w->nextInFocusChain();
        EXPECT_EQ(w, r[i + 1]) << i;
    }
}

TEST_F(Tastaturtest, TabellensCelleMedTastaturet)
{
    // The arrow keys move a framed cell, Enter on a band's column selects the band, and the cell's
    // tooltip (the resonance, with the bandwidth shown) is its description for a screen reader.
    f->VisBaandbredde(true);
    Tabell(*f)->setFocus();
    // Column first, then row: from column 0, row 1, three steps right and one down end at column
    // 3, row 2.
    Tabell(*f)->SettAktivCelle(0, 1);
    Tast(Tabell(*f), Qt::Key_Right);
    Tast(Tabell(*f), Qt::Key_Right);
    Tast(Tabell(*f), Qt::Key_Right);
    Tast(Tabell(*f), Qt::Key_Down);
    EXPECT_EQ(Tabell(*f)->AktivKolonne(), 3);
    EXPECT_EQ(Tabell(*f)->AktivRad(), 2);
    const QImage bilde = Tabell(*f)->viewport()->grab().toImage();
    const QRect c = Tabell(*f)->Cellerekt(3, 2);
    // The frame is checked in the painted picture, one pixel inside the middle of the cell's top
    // edge.
    EXPECT_EQ(bilde.pixelColor(c.center().x(), c.top() + 1), Tabell(*f)->palette().color(QPalette::Highlight));
    Tast(Tabell(*f), Qt::Key_Return);
    // Column 0 holds the row headers, so a band's index is its column less one: column 3 is band
    // 2.
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 2);
    Tast(Tabell(*f), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Tabell(*f)->AktivKolonne(), 0);
    EXPECT_EQ(Tabell(*f)->AktivRad(), 0);

    QAccessibleTableInterface* t2 = QAccessible::queryAccessibleInterface(Tabell(*f))->tableInterface();
    ASSERT_TRUE(t2);
    // Qt's cellAt takes row before column, the reverse of the table's own methods: (2, 3) here and
    // (3, 2) in Celletips are the same cell.
    EXPECT_EQ(t2->cellAt(2, 3)->text(QAccessible::Description), Celletips(*f, 3, 2));
    EXPECT_TRUE(Celletips(*f, 3, 2).startsWith("Resonans (X = 0)"));
    EXPECT_TRUE(t2->cellAt(0, 0)->state().focused);

    // A click moves the cell: Left then Enter act from the clicked one, 20 m's column to 30 m's.
    const QRect tjue = Tabell(*f)->Cellerekt(5, 1);
    QTest::mouseClick(Tabell(*f)->viewport(), Qt::LeftButton, {}, tjue.center());
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 4);
    EXPECT_EQ(Tabell(*f)->AktivKolonne(), 5);
    EXPECT_EQ(Tabell(*f)->AktivRad(), 1);
    Tast(Tabell(*f), Qt::Key_Left);
    Tast(Tabell(*f), Qt::Key_Return);
    EXPECT_EQ(f->Tilstand.Visning().ValgtBaand, 3);
    // A column's edge dragged in the header is no click on a cell.
    const int kant = Tabell(*f)->Cellerekt(2, 0).right() + 1;
    QTest::mousePress(Tabell(*f)->viewport(), Qt::LeftButton, {}, QPoint(kant, 5));
    QTest::mouseRelease(Tabell(*f)->viewport(), Qt::LeftButton, {}, QPoint(kant + 10, 5));
    EXPECT_EQ(Tabell(*f)->AktivKolonne(), 4);
    EXPECT_EQ(Tabell(*f)->AktivRad(), 1);
}

// Reads the window through Qt's accessibility interfaces, as a screen reader would, and compares
// with what the widgets hold.
TEST_F(Tastaturtest, Hjelpemidler)
{
    EXPECT_EQ(QAccessible::queryAccessibleInterface(AapneKnapp(*f))->text(QAccessible::Name),
              QStringLiteral("Åpne..."));
    // A selector is named by its label, tied to it as the label of its relation.
    for (const auto& [valg, navn] : {std::pair{SkalaValg(*f), QStringLiteral("SWR-skala 1 til:")},
                                     std::pair{DiagramValg(*f), QStringLiteral("Diagram:")},
                                     std::pair{BValg(*f), QStringLiteral("Forskjell: B =")},
                                     std::pair{AValg(*f), QStringLiteral("minus A =")}}) {
        EXPECT_EQ(valg->accessibleName(), navn);
        const auto relasjoner =
            QAccessible::queryAccessibleInterface(valg)->relations(QAccessible::Label);
        ASSERT_EQ(relasjoner.size(), 1) << navn.toStdString();
        // The label's text may have spaces around it for layout; simplified() removes them before
        // the comparison.
        EXPECT_EQ(relasjoner[0].first->text(QAccessible::Name).simplified(), navn);
    }

    QAccessibleInterface* tabell = QAccessible::queryAccessibleInterface(Tabell(*f));
    ASSERT_TRUE(tabell);
    EXPECT_EQ(tabell->role(), QAccessible::Table);
    QAccessibleTableInterface* t2 = tabell->tableInterface();
    ASSERT_TRUE(t2);
    EXPECT_EQ(t2->rowCount(), Tabell(*f)->Rader());
    // The header column and the HF plan's nine bands. The header row counts as a row too, which is
    // why row 0 answers with the role ColumnHeader.
    EXPECT_EQ(t2->columnCount(), 10);
    EXPECT_EQ(t2->cellAt(0, 3)->text(QAccessible::Name), QStringLiteral("40 m"));
    EXPECT_EQ(t2->cellAt(0, 3)->role(), QAccessible::ColumnHeader);
    QAccessibleInterface* celle = t2->cellAt(1, 3);
    EXPECT_EQ(celle->text(QAccessible::Name), Tabell(*f)->Celle(3, 1));
    QAccessibleTableCellInterface* c = celle->tableCellInterface();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("40 m"));
    EXPECT_EQ(c->rowHeaderCells().value(0)->text(QAccessible::Name), Tabell(*f)->Celle(0, 1));
    EXPECT_TRUE(t2->selectedColumns().isEmpty());
    // The cell interface was fetched before the band was chosen, so isSelected must read the table
    // as it is now. Band 2 again means column 3.
    f->VelgBaand(2);
    EXPECT_EQ(t2->selectedColumns(), QList<int>{3});
    EXPECT_TRUE(c->isSelected());

    QAccessibleInterface* diagram = QAccessible::queryAccessibleInterface(Diagram(*f));
    ASSERT_TRUE(diagram);
    Diagram(*f)->setFocus();
    Tast(Diagram(*f), Qt::Key_Right);
    EXPECT_TRUE(diagram->text(QAccessible::Value).startsWith("f = "));
    EXPECT_EQ(diagram->text(QAccessible::Value), f->Statustekst());
    Diagram(*f)->repaint();
    // Band 2, chosen above for the table, is still in force and gives the diagram its description.
    EXPECT_EQ(diagram->text(QAccessible::Description), QStringLiteral("40 m (7,000–7,200 MHz)"));
}

TEST(QtsEgneDialoger, PaaNorsk)
{
    // Qt's own dialogs speak Norwegian as the window does: the box's buttons, the file dialog's
    // labels and buttons, a text field's menu.
    BrukNorskeQtTekster(*QCoreApplication::instance());
    QMessageBox boks(QMessageBox::Critical, QStringLiteral("Kurvelo"), QStringLiteral("tekst"),
                     QMessageBox::Ok);
    // The button for details exists only when the box has a detailed text.
    boks.setDetailedText(QStringLiteral("detaljer"));
    boks.show();
    QStringList knapper;
    for (const QAbstractButton* k : boks.buttons())
        knapper << k->text();
    EXPECT_TRUE(knapper.contains(QStringLiteral("Vis detaljer …"))) << knapper.join("|").toStdString();

    QFileDialog dialog(nullptr, QStringLiteral("Åpne S1P-filer"), QDir::tempPath(),
                       QStringLiteral("Touchstone S1P (*.s1p)"));
    // A native dialog has no Qt child widgets; only Qt's own version gives findChildren labels and
    // buttons to find. The & in the expected texts marks the access key and is part of the text.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QStringList etiketter;
    for (const QLabel* l : dialog.findChildren<QLabel*>())
        etiketter << l->text();
    for (const char* t : {"Se i:", "Fil&navn:", "Filtype:"})
        EXPECT_TRUE(etiketter.contains(QString::fromUtf8(t))) << t << ": " << etiketter.join("|").toStdString();
    QStringList dialogknapper;
    for (const QDialogButtonBox* b : dialog.findChildren<QDialogButtonBox*>())
        for (const QAbstractButton* k : b->buttons())
            dialogknapper << k->text();
    EXPECT_TRUE(dialogknapper.contains(QStringLiteral("&Åpne"))) << dialogknapper.join("|").toStdString();
    EXPECT_TRUE(dialogknapper.contains(QStringLiteral("Avbryt"))) << dialogknapper.join("|").toStdString();

    QLineEdit felt;
    // The caller owns the menu createStandardContextMenu returns, hence the unique_ptr.
    std::unique_ptr<QMenu> meny(felt.createStandardContextMenu());
    QStringList valg;
    for (const QAction* a : meny->actions())
        valg << a->text();
    // Each with its shortcut after a tab.
    EXPECT_TRUE(valg.value(0).startsWith(QStringLiteral("&Angre\t"))) << valg.join("|").toStdString();
    EXPECT_EQ(valg.filter(QRegularExpression(QStringLiteral("^&Lim inn\t"))).size(), 1)
        << valg.join("|").toStdString();
}

} // namespace
