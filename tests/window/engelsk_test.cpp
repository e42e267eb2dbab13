// SPDX-License-Identifier: GPL-3.0-or-later
// The window in English, as an English-speaking user meets it at its smallest size: the main
// views, the dialogs and F1 hold no Norwegian word, and no control cuts its text. The test
// program runs in English from its start (support/qt_main.cpp), as kurvelo --sprak en does.
#include "support/vindu.h"

#include "data/oversettelse.h"
#include "diagram/lerret.h"
#include "diagram/qtsprak.h"
#include "diagram/tegning.h"
#include "tekst/kabeltabell.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"
#include "tekst/sprak.h"
#include "window/klippradvindu.h"
#include "window/maaledialog.h"
#include "window/matekabeldialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// What gives Norwegian away: its letters and quotes, and short common words English has not.
const QRegularExpression Norsk(
    QStringLiteral("[æøåÆØÅ«»]|\\b(og|ikke|eller|fra|med|ingen|filer|fil|dipp|dippen|velg|lagre|vis|ved|som|av|er|det|"
                   "skriv|klipp|mappe|til|frekvens|lengde|kabel|mellomrom|bredde|skala|tid)\\b"),
    QRegularExpression::CaseInsensitiveOption);

QStringList Norske(const QStringList& tekster)
{
    QStringList funnet;
    for (const QString& t : tekster)
        if (t.contains(Norsk))
            funnet << t;
    return funnet;
}

// Every text a widget and its children show or say: labels, buttons, tooltips, the names a
// screen reader hears, a selector's entries, headers, window titles.
QStringList Tekster(const QWidget& w)
{
    QStringList t = {w.windowTitle(), w.toolTip(), w.accessibleName()};
    for (const QWidget* b : w.findChildren<QWidget*>()) {
        t << b->toolTip() << b->accessibleName();
        if (const auto* l = qobject_cast<const QLabel*>(b))
            t << l->text();
        if (const auto* k = qobject_cast<const QAbstractButton*>(b))
            t << k->text();
        if (const auto* c = qobject_cast<const QComboBox*>(b))
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
        if (const auto* v = qobject_cast<const QAbstractItemView*>(b); v && v->model())
            for (int k = 0; k < v->model()->columnCount(); ++k)
                t << v->model()->headerData(k, Qt::Horizontal).toString();
        for (const QAction* a : b->actions())
            t << a->text() << a->toolTip();
    }
    t.removeAll(QString());
    return t;
}

// A label, button or check box whose text needs more room than it has; a label that wraps
// its lines, or one of rich text, has its room.
QStringList Avkuttet(const QWidget& w)
{
    QStringList kuttet;
    for (const QWidget* b : w.findChildren<QWidget*>()) {
        if (!b->isVisible())
            continue;
        const auto* l = qobject_cast<const QLabel*>(b);
        const auto* k = qobject_cast<const QAbstractButton*>(b);
        if ((l && (l->wordWrap() || l->text().isEmpty())) || (!l && !k))
            continue;
        // The text's own width, and a button's room for its frame and the check box's mark.
        const QString tekst = l ? l->text() : k->text();
        const int trengs = b->fontMetrics().horizontalAdvance(QString(tekst).remove(QLatin1Char('&'))) +
                           (qobject_cast<const QCheckBox*>(b) ? 20 : k ? 8 : 0);
        if (!tekst.contains(QLatin1Char('<')) && trengs > b->contentsRect().width())
            kuttet << QStringLiteral("%1 (%2 > %3)").arg(tekst).arg(trengs).arg(b->contentsRect().width());
    }
    return kuttet;
}

class TOpptaker : public TLerret {
public:
    using TLerret::TLerret;
    void Tekst(int x, int y, const QString& s) override
    {
        Tekster << s;
        TLerret::Tekst(x, y, s);
    }
    QStringList Tekster;
};

QStringList DiagramTekster(const TMainForm& f, TDiagramtype type)
{
    TVisning v = f.Tilstand.Visning();
    v.Type = type;
    const TDiagramData d{f.Tilstand.Filer(), f.Tilstand.Filer()[0].get(), f.Tilstand.Filer()[1].get(), true, {}, true};
    QImage bilde(900, 330, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TOpptaker opptaker(maler);
    TegnDiagram(opptaker, 900, 330, v, d);
    return opptaker.Tekster;
}

// The window with two files and a band chosen, at its smallest size.
TMainForm& Vindu(TTestvindu& t)
{
    TMainForm& f = t.Start({t.Antenne("antenne.s1p"), t.Ekte("NanoVNA-Saver__nanovna-saver__bug_455.s1p")});
    f.resize(900, 560);
    f.VelgBaand(2);
    f.VelgAB(0, 1);
    QApplication::processEvents();
    return f;
}

} // namespace

TEST(Engelsk, ProgrammetSnakkerEngelsk)
{
    EXPECT_EQ(GjeldendeSprak(), TSprak::Engelsk);
    EXPECT_EQ(Tekst("Baandplan", "Hele HF"), "All HF");
    EXPECT_EQ(FormaterTall(7.05, "0.00"), "7.05");
}

TEST(Engelsk, HovedvisningeneUtenNorskOgUtenAvkuttetTekst)
{
    TTestvindu t;
    TMainForm& f = Vindu(t);
    for (const TVisningsnavn& n : Visningsnavnene()) {
        SCOPED_TRACE(n.Ord);
        f.VelgDiagramtype(n.Type);
        QApplication::processEvents();
        QStringList tekster = Tekster(f) << f.Statustekst();
        const TFilListe& filer = f.Tilstand.Filer();
        for (int rad = 0; rad < Tabellrader(static_cast<int>(filer.size()), true); ++rad)
            for (int k = 0; k <= f.Tilstand.Plan()->Antall(); ++k)
                tekster << QString::fromStdString(
                    Celletekst(filer, *f.Tilstand.Plan(), filer[0].get(), filer[1].get(), rad, k, true));
        tekster << DiagramTekster(f, n.Type);
        EXPECT_EQ(Norske(tekster).join(QStringLiteral(" | ")).toStdString(), "");
        EXPECT_EQ(Avkuttet(f).join(QStringLiteral(" | ")).toStdString(), "");
    }
}

TEST(Engelsk, HurtigtastenesOversiktUtenNorsk)
{
    TTestvindu t;
    TMainForm& f = Vindu(t);
    QTest::keyClick(&f, Qt::Key_F1);
    ASSERT_EQ(t.Dialoger->Info.size(), 2);
    EXPECT_EQ(t.Dialoger->Info[0], QStringLiteral("Keyboard shortcuts"));
    QString tekst = t.Dialoger->Info[1];
    tekst.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    EXPECT_EQ(Norske({tekst}).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_TRUE(tekst.contains(QStringLiteral("All HF"))) << tekst.toStdString();
}

TEST(Engelsk, DialogeneUtenNorskOgUtenAvkuttetTekst)
{
    TTestvindu t;
    TMainForm& f = Vindu(t);

    f.VisKlipprad();
    QApplication::processEvents();
    ASSERT_NE(f.Klippradvindu(), nullptr);
    QStringList klipp = Tekster(*f.Klippradvindu());
    for (int k = 0; k < f.Klippradvindu()->Tabell->columnCount(); ++k)
        klipp << f.Klippradvindu()->Tabell->horizontalHeaderItem(k)->text();
    for (int r = 0; r < f.Klippradvindu()->Tabell->rowCount(); ++r)
        for (int k = 0; k < f.Klippradvindu()->Tabell->columnCount(); ++k)
            if (const QTableWidgetItem* c = f.Klippradvindu()->Tabell->item(r, k))
                klipp << c->text() << c->toolTip();
    EXPECT_EQ(Norske(klipp).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(Avkuttet(*f.Klippradvindu()).join(QStringLiteral(" | ")).toStdString(), "");

    TMatekabelDialog kabel(nullptr, QStringLiteral("antenne"), nullptr, InnebygdeKabler());
    kabel.show();
    auto* art = kabel.findChild<QComboBox*>();
    ASSERT_NE(art, nullptr);
    for (int i = 0; i < art->count(); ++i) {
        art->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_EQ(Norske(Tekster(kabel)).join(QStringLiteral(" | ")).toStdString(), "") << i;
        EXPECT_EQ(Avkuttet(kabel).join(QStringLiteral(" | ")).toStdString(), "") << i;
    }

    f.MaalKlikk();
    QApplication::processEvents();
    const auto maaling = f.findChildren<TMaaledialog*>();
    ASSERT_EQ(maaling.size(), 1);
    EXPECT_EQ(Norske(Tekster(*maaling[0])).join(QStringLiteral(" | ")).toStdString(), "");
    EXPECT_EQ(Avkuttet(*maaling[0]).join(QStringLiteral(" | ")).toStdString(), "");
    maaling[0]->close();
}

namespace {

// Norwegian for a while in this English program: Qt's translation answered with the text as it is
// written, the hook and the numbers back to Norwegian.
class TNorskEnStund : public QTranslator {
public:
    TNorskEnStund()
    {
        QCoreApplication::installTranslator(this);
        SettOversetter(nullptr);
        SettGjeldendeSprak(TSprak::Norsk);
    }
    ~TNorskEnStund() override
    {
        QCoreApplication::removeTranslator(this);
        BrukSprak(*QCoreApplication::instance(), TSprak::Engelsk);
    }
    QString translate(const char*, const char* kilde, const char*, int) const override
    {
        return QString::fromUtf8(kilde);
    }
    bool isEmpty() const override { return false; }
};

// The settings a session leaves behind.
std::string Innstillinger()
{
    TTestvindu t;
    TMainForm& f = Vindu(t);
    f.VelgDiagramtype(TDiagramtype::Impedans);
    f.SettKlippmaal(7.1);
    t.Lukk();
    std::ifstream fil(t.Mappe.Sti("kurvelo.ini"), std::ios::binary);
    std::string tekst((std::istreambuf_iterator<char>(fil)), std::istreambuf_iterator<char>());
    // Each session has a folder of its own.
    const std::string mappe = t.Mappe.Sti("x").parent_path().string();
    for (std::size_t i; (i = tekst.find(mappe)) != std::string::npos;)
        tekst.replace(i, mappe.size(), "MAPPE");
    return tekst;
}

} // namespace

TEST(Engelsk, InnstillingeneErDeSammePaaBeggeSpraak)
{
    const std::string engelsk = Innstillinger();
    std::string norsk;
    {
        const TNorskEnStund stund;
        EXPECT_EQ(Tekst("Baandplan", "Hele HF"), "Hele HF");
        norsk = Innstillinger();
    }
    EXPECT_EQ(Tekst("Baandplan", "Hele HF"), "All HF");
    EXPECT_FALSE(engelsk.empty());
    EXPECT_EQ(engelsk, norsk);
}
