// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram's kept picture in the window: every change the document announces that the diagram
// shows paints it anew, and what the diagram does not show (a load's progress, the row selected
// in the list, the pointer) keeps it.
#include "diagram/historikktegning.h"
#include "data/baandplan.h"
#include "diagram/diagramlag.h"
#include "diagram/tegning.h"
#include "support/vindu.h"
#include "tekst/matekabel.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

struct TOmtegning {
    TTestvindu t;
    TMainForm* f = nullptr;
    std::string a, b, c;

    TOmtegning()
    {
        a = t.Antenne("a.s1p").toStdString();
        b = t.Mappe.Sti("b.s1p").string();
        c = t.Mappe.Sti("c.s1p").string();
        syntetisk::SkrivDipol(b, 7.05, 1.0, 30.0, 600);
        syntetisk::SkrivDipol(c, 14.1, 1.0, 30.0, 600);
        f = &t.Start({QString::fromStdString(a), QString::fromStdString(b), QString::fromStdString(c)});
    }
    QImage Bilde() const { return Diagram(*f)->grab().toImage(); }
    // The state painted whole, as nothing kept would paint it.
    QImage Hel() const
    {
        QImage bilde = TegnDiagramBilde(Diagram(*f)->width(), Diagram(*f)->height(), f->Tilstand.Visning(),
                                        f->Tilstand.Diagramdata(f->Peker));
        return bilde.convertToFormat(QImage::Format_RGB32);
    }
    std::size_t Tegninger() const { return f->Diagramlag().Underlagstegninger(); }
};

bool Skriv(const std::string& sti, const std::string& innhold)
{
    std::FILE* fil = std::fopen(sti.c_str(), "wb");
    if (!fil)
        return false;
    const bool ok = std::fwrite(innhold.data(), 1, innhold.size(), fil) == innhold.size();
    return std::fclose(fil) == 0 && ok;
}

// Five metres of a lossless cable.
std::shared_ptr<const TMatekabel> Kabel()
{
    TKabelvalg v;
    TKabelmodell m;
    m.LengdeM = 5.0;
    m.VF = 0.66;
    m.Tap = {{10.0, 0.0}};
    v.Modell = m;
    std::string melding;
    return LagMatekabel(v, melding);
}

struct TTilfelle {
    const char* navn;
    std::function<void(TOmtegning&)> foer; // the view the change is made in
    std::function<void(TOmtegning&)> endre;
};

} // namespace

TEST(Omtegning, HverEndringDiagrammetViserTegnerDetPaaNytt)
{
    const TTilfelle tilfeller[] = {
        // Ctrl+Up in the impedance view: the ohm axis twice as wide.
        {"the ohm axis", [](TOmtegning& o) { o.f->VelgDiagramtype(TDiagramtype::Impedans); },
         [](TOmtegning& o) { o.f->SkalaSteg(1); }},
        // The same range, with the 160 m band in it.
        {"a band plan", {}, [](TOmtegning& o) { o.f->Tilstand.VelgBaandplan(InnebygdPlan("HF med 160 m")); }},
        // The legend says its points are from the read before.
        {"a followed file that cannot be read again", {},
         [](TOmtegning& o) {
             ASSERT_TRUE(Skriv(o.a, "dette er ingen måling\n"));
             ASSERT_TRUE(QTest::qWaitFor([&] { return o.f->Tilstand.Filer()[0]->Foreldet; }, 10000));
         }},
        {"a followed file read anew", {},
         [](TOmtegning& o) {
             const TPunkt foer = o.f->Tilstand.Filer()[1]->Sveip().Punkt(300);
             ASSERT_TRUE(syntetisk::SkrivDipol(o.b, 7.2, 1.0, 30.0, 600));
             ASSERT_TRUE(QTest::qWaitFor([&] { return o.f->Tilstand.Filer()[1]->Sveip().Punkt(300) != foer; }, 10000));
         }},
        {"a check mark", {}, [](TOmtegning& o) { SettKryss(*o.f, 1, false); }},
        {"A and B", {}, [](TOmtegning& o) { o.f->VelgAB(2, 0); }},
        {"a file added", {}, [](TOmtegning& o) {
             o.f->LeggTilFil(o.t.Antenne("d.s1p", 300, 5.0, 20.0), false);
             ASSERT_TRUE(VentPaaLasting(*o.f));
         }},
        {"a file removed", {}, [](TOmtegning& o) { o.f->Tilstand.Fjern(2); }},
        {"a file moved", {}, [](TOmtegning& o) { o.f->Tilstand.Flytt(0, 2); }},
        {"a band", {}, [](TOmtegning& o) { o.f->VelgBaand(2); }},
        {"a zoom", {}, [](TOmtegning& o) { o.f->ZoomInn(); }},
        {"a range", {}, [](TOmtegning& o) { o.f->SettOmraade(5.0, 9.0); }},
        {"the SWR scale", {}, [](TOmtegning& o) { o.f->SkalaSteg(1); }},
        {"the view", {}, [](TOmtegning& o) { o.f->VelgDiagramtype(TDiagramtype::Smith); }},
        {"the dips", {}, [](TOmtegning& o) { o.f->VisDipper(false); }},
        {"the bandwidths", [](TOmtegning& o) { o.f->VelgBaand(2); },
         [](TOmtegning& o) { o.f->VisBaandbredde(true); }},
        {"a feedline", {}, [](TOmtegning& o) { ASSERT_TRUE(o.f->Tilstand.SettMatekabel(1, Kabel()).Ok); }},
        {"the trim advice shown", [](TOmtegning& o) { o.f->VelgBaand(2); },
         [](TOmtegning& o) { o.f->VisKlipprad(); }},
        {"the trim target", [](TOmtegning& o) { o.f->VelgBaand(2); o.f->VisKlipprad(); },
         [](TOmtegning& o) { o.f->SettKlippmaal(7.02); }},
    };
    for (const TTilfelle& c : tilfeller) {
        SCOPED_TRACE(c.navn);
        TOmtegning o;
        if (c.foer)
            c.foer(o);
        QApplication::processEvents();
        const QImage foer = o.Bilde();
        const std::size_t tegninger = o.Tegninger();
        c.endre(o);
        const QImage etter = o.Bilde();
        EXPECT_GT(o.Tegninger(), tegninger);
        EXPECT_TRUE(etter != foer) << "the same pixels";
        EXPECT_TRUE(etter.convertToFormat(QImage::Format_RGB32) == o.Hel()) << "not the new state's pixels";
    }
}

TEST(Omtegning, DetDiagrammetIkkeViserBeholderBildet)
{
    const TTilfelle tilfeller[] = {
        {"a load's progress", {},
         [](TOmtegning& o) {
             o.f->Tilstand.SettLaster(true);
             o.f->Tilstand.SettFremdrift({1, 4, o.a, 0.5});
             o.f->Tilstand.SettFremdrift({2, 4, o.b, 0.25});
             o.f->Tilstand.SettLaster(false);
         }},
        {"the row selected", {}, [](TOmtegning& o) { VelgRad(*o.f, 1); }},
        {"another row selected", [](TOmtegning& o) { VelgRad(*o.f, 1); }, [](TOmtegning& o) { VelgRad(*o.f, 2); }},
    };
    for (const TTilfelle& c : tilfeller) {
        SCOPED_TRACE(c.navn);
        TOmtegning o;
        if (c.foer)
            c.foer(o);
        QApplication::processEvents();
        const QImage foer = o.Bilde();
        const std::size_t tegninger = o.Tegninger();
        c.endre(o);
        EXPECT_TRUE(o.Bilde() == foer) << "other pixels";
        EXPECT_EQ(o.Tegninger(), tegninger);
    }

    // The pointer is laid over the kept picture.
    TOmtegning o;
    QApplication::processEvents();
    const QImage foer = o.Bilde();
    const std::size_t tegninger = o.Tegninger();
    const TRekt p = o.f->Utforming().Plott;
    QTest::mouseMove(Diagram(*o.f), QPoint((p.Left + p.Right) / 2, (p.Top + p.Bottom) / 2));
    EXPECT_TRUE(o.Bilde() != foer) << "no pointer";
    EXPECT_EQ(o.Tegninger(), tegninger);
}

TEST(Omtegning, PekerenLeserIkkeEnFjernetFilForDiagrammetErTegnetPaaNytt)
{
    // The history view's layout names the files of its points. A file removed, and the pointer
    // moved before the diagram is painted again: the read-out names no file that is gone (it
    // read the freed file).
    TOmtegning o;
    o.f->VelgBaand(2);
    o.f->VelgDiagramtype(TDiagramtype::Historikk);
    (void)o.Bilde();
    const TUtforming& u = o.f->Utforming();
    ASSERT_FALSE(u.Flate<THistorikkflate>().Punkter.empty());
    const THistoriepunkt punkt = u.Flate<THistorikkflate>().Punkter.front();
    const std::string navn = punkt.Fil->Visningsnavn();
    const int x = TidTilX(u, static_cast<double>(punkt.Tid.Tid));
    o.f->Tilstand.Fjern(o.f->Tilstand.Plass(punkt.Fil));
    QMouseEvent flytt(QEvent::MouseMove, QPointF(x, (u.Plott.Top + u.Plott.Bottom) / 2.0),
                      Diagram(*o.f)->mapToGlobal(QPointF(x, (u.Plott.Top + u.Plott.Bottom) / 2.0)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(Diagram(*o.f), &flytt);
    EXPECT_FALSE(o.f->Statustekst().contains(QString::fromStdString(navn + ":"))) << o.f->Statustekst().toStdString();
    // Painted again, the pointer reads the files that are there.
    (void)o.Bilde();
    QApplication::sendEvent(Diagram(*o.f), &flytt);
    EXPECT_FALSE(o.f->Statustekst().contains(QString::fromStdString(navn + ":"))) << o.f->Statustekst().toStdString();
    EXPECT_FALSE(o.f->Statustekst().isEmpty());
}
