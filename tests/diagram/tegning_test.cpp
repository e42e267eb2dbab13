// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/diagramlag.h"
#include "diagram/kurve.h"
#include "data/kilder.h"
#include "diagram/lerret.h"
#include "diagram/maler.h"
#include "diagram/tabellstil.h"
#include "diagram/tegning.h"
#include "tekst/filliste.h"
#include "tekst/resultater.h"
#include "tekst/tallformat.h"
#include "support/filer.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <complex>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

QColor Piksel(const QImage& b, int x, int y) { return b.pixelColor(x, y); }

// A file with the same SWR everywhere from 1 to 30 MHz.
std::unique_ptr<TMaalefil> Flat(const std::string& navn, double gamma)
{
    std::vector<std::string> linjer{"# MHz S RI R 50"};
    for (int f = 1; f <= 30; ++f)
        linjer.push_back(std::to_string(f) + " " + std::to_string(gamma) + " 0");
    return LesFra(navn, linjer);
}

struct Tekst {
    int X, Y;
    QString S;
};

// Records every text with its place, so legend and caption can be checked as text.
class TOpptaker : public TLerret {
public:
    using TLerret::TLerret;
    void Tekst(int x, int y, const QString& s) override
    {
        Tekster.push_back({x, y, s});
        TLerret::Tekst(x, y, s);
    }
    bool Har(const QString& s) const
    {
        return std::any_of(Tekster.begin(), Tekster.end(), [&](const auto& t) { return t.S == s; });
    }
    std::vector<::Tekst> Tekster;
};

std::vector<Tekst> TeksterFra(const TVisning& v, const TDiagramData& d, int W = 1300, int H = 560)
{
    QImage bilde(W, H, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TOpptaker opptaker(maler);
    TegnDiagram(opptaker, W, H, v, d);
    return opptaker.Tekster;
}

bool HarTekst(const std::vector<Tekst>& t, const QString& s)
{
    return std::any_of(t.begin(), t.end(), [&](const Tekst& x) { return x.S == s; });
}

TEST(Tegning, RammeBaandOgRutenettUtenFiler)
{
    const TFilListe ingen;
    for (const double topp : Skalatopper) {
        SCOPED_TRACE(topp);
        TVisning v;
        v.SkalaTopp = topp;
        TUtforming u;
        const QImage b = TegnDiagramBilde(1300, 560, v, {ingen}, &u);
        const TRekt p = u.Plott;
        const TAkser a = Akser(v, u);
        ASSERT_EQ(p.Left, 56);
        ASSERT_EQ(p.Right, 1300 - 18);
        const int midt = SWRTilY(a, 1.3);
        EXPECT_EQ(Piksel(b, p.Left, midt), QColor(150, 150, 150));
        EXPECT_EQ(Piksel(b, p.Right, midt), QColor(150, 150, 150));
        EXPECT_EQ(Piksel(b, p.Left + 3, p.Top), QColor(150, 150, 150));
        EXPECT_EQ(Piksel(b, p.Left + 3, p.Bottom), QColor(150, 150, 150));
        EXPECT_EQ(Piksel(b, FrekvensTilX(a, 7.1), midt), QColor(232, 232, 232)); // 40 m

        const double alle[] = {1.2, 1.5, 2, 2.5, 3, 5, 7, 10, 20, 30};
        for (const double s : alle) {
            const bool linje = s < topp * 0.999 && !((s == 1.2 || s == 2.5) && topp > 5) &&
                               !(s == 7 && topp > 10);
            EXPECT_EQ(Piksel(b, p.Left + 5, SWRTilY(a, s)) == QColor(222, 222, 222), linje) << s;
        }
    }
}

TEST(Tegning, KurveIFilfargeOgIkkeOverRammen)
{
    TFilListe filer;
    filer.push_back(Flat("/x/to.s1p", 1.0 / 3.0)); // SWR 2
    // Zigzag between SWR 2 and total reflection: runs out through the top edge again and again.
    std::vector<std::string> sagtann{"# MHz S RI"};
    for (int f = 1; f <= 30; ++f)
        sagtann.push_back(std::to_string(f) + (f % 2 ? " 0.3333333 0" : " 1 0"));
    filer.push_back(LesFra("/x/sagtann.s1p", sagtann));
    filer[1]->Valg.Fargeindeks = 1;
    TVisning v;
    TUtforming u;
    const QImage b = TegnDiagramBilde(1300, 560, v, {filer}, &u);
    const TRekt p = u.Plott;
    const TAkser a = Akser(v, u);
    EXPECT_EQ(Piksel(b, FrekvensTilX(a, 15.5), SWRTilY(a, 2.0)), Filfarge(0));
    int vedToppen = 0;
    for (int x = p.Left; x <= p.Right; ++x)
        vedToppen += Piksel(b, x, p.Top + 1) == Filfarge(1);
    EXPECT_GT(vedToppen, 10) << "the zigzag reaches the top edge";
    for (int y = 0; y < p.Top; ++y)
        for (int x = p.Left; x <= p.Right; ++x)
            ASSERT_NE(Piksel(b, x, y), Filfarge(1)) << x << "," << y;
}

TEST(Tegning, FjernNaboVedSmalVisning)
{
    // 2 kHz of view between points 10 GHz apart: the neighbours lie billions of pixels out.
    TFilListe filer;
    filer.push_back(LesFra("/x/grov.s1p", {"# GHz S RI", "0 0.5 0", "10 0.2 0", "20 0.5 0"}));
    TVisning v;
    SettOmraade(v, filer, 5000.0, 5000.002);
    TUtforming u;
    const QImage b = TegnDiagramBilde(1300, 560, v, {filer}, &u);
    const TRekt& p = u.Plott;
    ASSERT_EQ(p.Right - p.Left, 1282 - 56);
    EXPECT_EQ(FrekvensTilX(Akser(v, u), 0.0), -1000000000);
    EXPECT_EQ(FrekvensTilX(Akser(v, u), 20000.0), 1000000000);
    int kurve = 0;
    for (int x = p.Left + 1; x < p.Right; ++x)
        for (int y = p.Top + 1; y < p.Bottom; ++y)
            kurve += b.pixelColor(x, y) == Filfarge(0);
    EXPECT_GT(kurve, 1000) << "the segment between the far neighbours crosses the plot";
}

TEST(Tegning, FjernNaboHolderKurvensForm)
{
    // Points every 10 GHz, viewed 2 kHz wide at 12 006,318 MHz: both neighbours lie beyond any
    // int. The drawn segment is the straight line between the two true points.
    TFilListe filer;
    filer.push_back(LesFra("/x/grov.s1p", {"# GHz S RI", "0 0.5 0", "10 0.1 0", "20 0.6 0",
                                           "30 0.5 0", "40 0.5 0"}));
    TVisning v;
    SettOmraade(v, filer, 12006.318 - 0.001, 12006.318 + 0.001);
    TUtforming u;
    const QImage b = TegnDiagramBilde(1300, 560, v, {filer}, &u);
    const TRekt& p = u.Plott;
    const TAkser akser = Akser(v, u);
    const TPunkt& a = filer[0]->Sveip().Punkt(1);
    const TPunkt& c = filer[0]->Sveip().Punkt(2);
    const double xa = FrekvensTilPiksel(akser, a.FrekvMHz);
    const double xc = FrekvensTilPiksel(akser, c.FrekvMHz);
    int sjekket = 0;
    for (int x = p.Left + 5; x < p.Right - 5; x += 50) {
        const double vent = SWRTilPiksel(akser, a.SWR) + (x - xa) / (xc - xa) *
                                                         (SWRTilPiksel(akser, c.SWR) - SWRTilPiksel(akser, a.SWR));
        int sum = 0, antall = 0;
        for (int y = p.Top + 1; y < p.Bottom; ++y)
            if (b.pixelColor(x, y) == Filfarge(0)) {
                sum += y;
                ++antall;
            }
        ASSERT_GT(antall, 0) << x;
        EXPECT_NEAR(double(sum) / antall, vent, 1.0) << "column " << x;
        ++sjekket;
    }
    EXPECT_GT(sjekket, 20);
}

TEST(Tegning, SmalFlateBlirBareHvit)
{
    TFilListe filer;
    filer.push_back(Flat("/x/to.s1p", 1.0 / 3.0));
    TVisning v;
    const QImage b = TegnDiagramBilde(100, 560, v, {filer});
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            ASSERT_EQ(Piksel(b, x, y), QColor(Qt::white)) << x << "," << y;
}

// The dips' circles and the legend's boxes of a painting, its texts, and its plot.
struct TForklaringOgDipper {
    std::vector<QRect> Dipper, Bokser;
    std::vector<::Tekst> Tekster;
    QRect Plott;
};
TForklaringOgDipper ForklaringOgDipper(const TVisning& v, const TDiagramData& d, int W, int H)
{
    class TDippopptaker : public TOpptaker {
    public:
        using TOpptaker::TOpptaker;
        void Ellipse(int x1, int y1, int x2, int y2) override
        {
            if (x2 - x1 == 11 && y2 - y1 == 11) // a dip's circle
                Dipper.push_back(QRect(x1, y1, 11, 11));
            TLerret::Ellipse(x1, y1, x2, y2);
        }
        std::vector<QRect> Dipper;
    };
    QImage bilde(W, H, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TDippopptaker l(maler);
    const TUtforming u = DiagramUtforming(l, W, H, v, d);
    const TUnderlag underlag = TegnUnderlag(l, W, H, u, v, d);
    return {l.Dipper, underlag.Bokser, l.Tekster,
            QRect(QPoint(u.Plott.Left, u.Plott.Top), QPoint(u.Plott.Right, u.Plott.Bottom))};
}

TEST(Tegning, ForklaringenSkjulerIngenDippOgNevnerAogB)
{
    // Three files with the bandwidth shown in a diagram as low as the window's at 900 × 560,
    // and 40 files on a page of the report: the legend shortens to one line per file, then to
    // A and B first and how many are left out, and goes where it hides no dip.
    TFilListe filer;
    // Its dip in 40 m lies far above the scale, at the top left: where the legend begins.
    filer.push_back(std::make_unique<TMaalefil>());
    std::string melding;
    ASSERT_TRUE(filer[0]->LesFil(KURVELO_FIXTURES "/real/NanoVNA-Saver__nanovna-saver__bug_455.s1p", melding));
    filer.push_back(LesFra("/x/dipol.s1p", {"# MHz S RI", "6.6 0.6 0.1", "6.9 0.3 0.1", "7.05 0.05 0", "7.2 0.3 -0.1", "7.6 0.6 -0.1"}));
    filer.push_back(LesFra("/x/vertikal.s1p", {"# MHz S RI", "6.6 0.5 0.1", "7.0 0.4 0.1", "7.12 0.1 0", "7.3 0.3 -0.1", "7.6 0.5 -0.1"}));
    for (std::size_t i = 0; i < filer.size(); ++i)
        filer[i]->Valg.Fargeindeks = static_cast<int>(i);
    TVisning v;
    VisBaand(v, filer, 2);
    const auto sjekk = [&](const TDiagramData& d, int W, int H) {
        const TForklaringOgDipper f = ForklaringOgDipper(v, d, W, H);
        ASSERT_FALSE(f.Dipper.empty());
        // A dip above the scale is drawn at its top edge, cut at the frame.
        for (const QRect& b : f.Bokser)
            for (const QRect& dipp : f.Dipper)
                EXPECT_FALSE(b.intersects(dipp & f.Plott)) << "box at " << b.x() << "," << b.y() << " over the dip at "
                                                           << dipp.x() << "," << dipp.y();
        const auto har = [&](const char* del) {
            return std::any_of(f.Tekster.begin(), f.Tekster.end(),
                               [&](const ::Tekst& t) { return t.S.contains(QString::fromUtf8(del)); });
        };
        EXPECT_TRUE(har("  (A)"));
        EXPECT_TRUE(har("  (B)"));
    };
    sjekk(TDiagramData{filer, filer[0].get(), filer[2].get(), true, {}, true}, 900, 198);

    for (int i = 0; filer.size() < 40; ++i)
        filer.push_back(LesFra("/x/f" + std::to_string(i) + ".s1p",
                               {"# MHz S RI", "6.6 0.6 0.1", "6.9 0.3 0.1", std::to_string(6.9 + 0.01 * i) + " 0.1 0",
                                "7.3 0.3 -0.1", "7.6 0.6 -0.1"}));
    // A and B far down the list, where a legend that lists files in order would have folded them.
    sjekk(TDiagramData{filer, filer[37].get(), filer[38].get(), true, {}, true}, 1032, 703);
}

TEST(Tegning, ForklaringForskjellOgOverskrift)
{
    TFilListe filer;
    // Dips at 7.05 and 7.07 MHz: V-shapes whose lowest sample no fit can beat exactly.
    filer.push_back(LesFra("/x/antenne1.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.2 0", "7.05 0.1 0",
                                                "7.1 0.2 0", "7.3 0.5 0"}));
    filer.push_back(LesFra("/x/antenne2.s1p", {"# MHz S RI", "6.8 0.5 0", "7.0 0.2 0", "7.07 0.05 0",
                                                "7.1 0.2 0", "7.3 0.5 0"}));
    filer[1]->Valg.Fargeindeks = 1;
    TVisning v;
    VisBaand(v, filer, 2);
    const TDiagramData d{filer, filer[0].get(), filer[1].get(), true, {}};
    const auto t = TeksterFra(v, d);
    EXPECT_TRUE(HarTekst(t, "40 m (7,000–7,200 MHz)"));
    const TDipp da = DippIBaand(*filer[0], *HFPlan(), 2);
    const TDipp db = DippIBaand(*filer[1], *HFPlan(), 2);
    ASSERT_TRUE(da.Funnet && db.Funnet);
    const auto linje = std::find_if(t.begin(), t.end(),
                                    [](const Tekst& x) { return x.S.startsWith("antenne1  (A)"); });
    ASSERT_NE(linje, t.end());
    EXPECT_TRUE(linje->S.contains("   dipp ")) << linje->S.toStdString();
    EXPECT_TRUE(linje->S.contains("   |   i båndet: SWR ")) << linje->S.toStdString();
    const auto forskjell = std::find_if(t.begin(), t.end(),
                                        [](const Tekst& x) { return x.S.startsWith("B − A: dipp "); });
    ASSERT_NE(forskjell, t.end());
    EXPECT_TRUE(forskjell->S.contains(";   SWR midt i båndet ")) << forskjell->S.toStdString();

    // In a narrow diagram the lines break where their parts meet and stay inside the plot, every
    // number whole; the B − A line too.
    const TDiagramData medBredde{filer, filer[0].get(), filer[1].get(), true, {}, true};
    const auto smal = TeksterFra(v, medBredde, 560, 400);
    QString alt;
    for (const Tekst& x : smal) {
        QImage maal(1, 1, QImage::Format_RGB32);
        QPainter maler(&maal);
        maler.setFont(QFont(DiagramFont, 9, x.S.startsWith("B − A") ? QFont::Bold : QFont::Normal));
        EXPECT_LE(x.X + maler.fontMetrics().horizontalAdvance(x.S), 560 - 18) << x.S.toStdString();
        alt += x.S + "|";
    }
    EXPECT_TRUE(alt.contains(QString::fromStdString("dipp " + FormaterMHz(da.FrekvMHz) + " MHz")))
        << alt.toStdString();
    const TResonans res = Resonans(*filer[0], *HFPlan(), 2);
    ASSERT_TRUE(res.Funnet);
    EXPECT_TRUE(alt.contains(QString::fromStdString("resonans " + FormaterMHz(res.FrekvMHz) + " MHz")))
        << alt.toStdString();
    EXPECT_FALSE(alt.contains("…")) << alt.toStdString();

    // A's points from the read before (its file changed and could not be read again): said after
    // its name in the legend, in B − A and in the table, and in its description.
    filer[0]->Foreldet = true;
    const auto gammel = TeksterFra(v, d);
    EXPECT_TRUE(std::any_of(gammel.begin(), gammel.end(), [](const Tekst& x) {
        return x.S.startsWith("antenne1  (A)  (forrige lesing)   dipp ");
    }));
    EXPECT_TRUE(std::any_of(gammel.begin(), gammel.end(), [](const Tekst& x) {
        return x.S.startsWith("B − A (A fra forrige lesing): dipp ");
    }));
    const TTabelltekster tabell = ByggTabelltekster(filer, *HFPlan(), filer[0].get(), filer[1].get(), false);
    EXPECT_EQ(tabell[1][0], "A  antenne1  (forrige lesing):  dipp MHz / SWR");
    EXPECT_EQ(tabell[3][0], "B  antenne2:  dipp MHz / SWR");
    EXPECT_EQ(tabell[5][0], "B − A (A fra forrige lesing): dipp kHz / SWR");
    filer[0]->Stempel.Finnes = true; // read from a file, as in the window
    EXPECT_NE(Filbeskrivelse(*filer[0]).find("Kunne ikke leses på nytt"), std::string::npos);
    filer[0]->Stempel.Finnes = false;
    filer[0]->Foreldet = false;

    // A and B the same file: no B − A line; the legend carries both marks.
    const auto samme = TeksterFra(v, {filer, filer[0].get(), filer[0].get(), true, {}});
    EXPECT_FALSE(std::any_of(samme.begin(), samme.end(),
                             [](const Tekst& x) { return x.S.startsWith("B − A"); }));
    EXPECT_TRUE(std::any_of(samme.begin(), samme.end(), [](const Tekst& x) {
        return x.S.startsWith("antenne1  (A og B)");
    }));

    // Whole HF and a free range name the view; no files shows the hint and no caption.
    TVisning hele;
    EXPECT_TRUE(HarTekst(TeksterFra(hele, d), "Hele HF"));
    TVisning fri;
    ZoomInn(fri, filer);
    EXPECT_TRUE(HarTekst(TeksterFra(fri, d), "8,250–22,750 MHz"));
    const TFilListe ingen;
    const auto tom = TeksterFra(hele, {ingen});
    EXPECT_TRUE(HarTekst(tom, "Ingen filer – klikk «Åpne...» eller dra S1P-filer inn i vinduet"));
    EXPECT_FALSE(HarTekst(tom, "Hele HF"));
}

TEST(Tegning, FrekvensetiketterForSteget)
{
    const TFilListe ingen;
    TVisning v;
    const auto hele = TeksterFra(v, {ingen}, 56 + 600 + 18, 400); // n = 6: step 5
    for (const char* s : {"5", "10", "15", "20", "25", "30"})
        EXPECT_TRUE(HarTekst(hele, s)) << s;
    SettOmraade(v, ingen, 7.0, 7.2);
    const auto smal = TeksterFra(v, {ingen}, 56 + 600 + 18, 400);
    for (const char* s : {"7,00", "7,05", "7,10", "7,15", "7,20"})
        EXPECT_TRUE(HarTekst(smal, s)) << s;
}

// The reduced curve must paint exactly the pixels of the full one.
TEST(Tegning, EkstremeFrekvenserEnderAlltid)
{
    // Frequencies in Hz read as GHz: points near 2.4e12 MHz, where a 2 kHz view has a grid step
    // below what a double can add to them. The painting ends, and zooming out stays finite.
    TFilListe filer;
    filer.push_back(LesFra("/x/hz.s1p", {"2.4e9 0.5 0", "2.4000001e9 0.2 0", "2.4000002e9 0.5 0"}));
    filer.push_back(LesFra("/x/stor.s1p", {"# MHz S RI", "-1e308 0.5 0", "1 0.2 0", "1e308 0.5 0"}));
    ASSERT_TRUE(filer[0] && filer[1]);
    TVisning v;
    const TDiagramData data{filer, nullptr, nullptr, true, {}};
    SettOmraade(v, filer, 2.4000001e12 - 0.001, 2.4000001e12 + 0.001);
    (void)TegnDiagramBilde(1300, 560, v, data);
    for (int i = 0; i < 2000; ++i) {
        ZoomUt(v, filer);
        ASSERT_TRUE(std::isfinite(v.FraMHz) && std::isfinite(v.TilMHz)) << i;
        ASSERT_LT(v.FraMHz, v.TilMHz) << i;
    }
    (void)TegnDiagramBilde(1300, 560, v, data);
    for (int i = 0; i < 2000; ++i)
        ZoomInn(v, filer);
    (void)TegnDiagramBilde(1300, 560, v, data);
    EXPECT_GE(v.TilMHz - v.FraMHz, 0.002 * (1 - 1e-9));
}

// A file whose neighbouring points lie at −1e308 and 1e308 MHz: around the view their pixels are
// −∞ and ∞, and ∞ − ∞ is NaN. The pointer's markers in every view end as pixels all the same (the
// sanitizer build stops at a NaN made int).
TEST(Tegning, PekerMellomPunkterVedDoublesGrenser)
{
    TFilListe filer;
    filer.push_back(LesFra("/x/stor.s1p", {"# MHz S RI", "-1e308 0.5 0", "1e308 0.3 0.1", "1.5e308 0.5 0"}));
    ASSERT_TRUE(filer[0]);
    TVisning v;
    for (const auto& [fra, til] : {std::pair{1.0, 30.0}, std::pair{7.0, 7.002}}) {
        SettOmraade(v, filer, fra, til);
        for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans, TDiagramtype::Smith}) {
            v.Type = type;
            for (int x = 0; x < 1300; x += 13) {
                TDiagramData data{filer, filer[0].get(), nullptr, true, {}};
                data.Peker.MusOver = true;
                data.Peker.MusX = x;
                data.Peker.MusY = 280;
                ASSERT_FALSE(TegnDiagramBilde(1300, 560, v, data).isNull()) << x;
            }
        }
    }
}

TEST(Tegning, PekermerkerSomSkjulesTegnesIkke)
{
    // Every pixel of a pointer marker is opaque or clear, and all colours have the same shape:
    // a marker at the place of a later one is hidden wholly by it. Leaving those out gives the
    // pixels of drawing every one, in order.
    using maling::Maler;
    const QImage& rod = Maler::Pekermerke(QColor(210, 30, 30), 1.0);
    const QImage& bla = Maler::Pekermerke(QColor(0, 90, 200), 1.0);
    ASSERT_EQ(rod.size(), bla.size());
    for (int y = 0; y < rod.height(); ++y)
        for (int x = 0; x < rod.width(); ++x) {
            const int a = qAlpha(rod.pixel(x, y));
            EXPECT_TRUE(a == 0 || a == 255) << x << "," << y;
            EXPECT_EQ(a, qAlpha(bla.pixel(x, y))) << x << "," << y;
        }
    const std::vector<std::pair<QPoint, QColor>> merker = {
        {{20, 20}, Qt::red}, {{20, 24}, Qt::green}, {{20, 20}, Qt::blue}, {{26, 22}, Qt::darkYellow},
        {{20, 24}, Qt::red}, {{20, 20}, Qt::green}};
    QImage hver(60, 50, QImage::Format_RGB32), samlet(60, 50, QImage::Format_RGB32);
    hver.fill(Qt::white);
    samlet.fill(Qt::white);
    {
        QPainter m(&hver);
        TLerret l(m);
        for (const auto& [p, farge] : merker)
            l.Bilde(p.x() - 4 - Maler::Merkekant, p.y() - 4 - Maler::Merkekant, Maler::Pekermerke(farge, 1.0));
    }
    {
        QPainter m(&samlet);
        TLerret l(m);
        Maler::TPekermerker t;
        for (const auto& [p, farge] : merker)
            t.Legg(p.x(), p.y(), farge);
        t.Tegn(l);
    }
    EXPECT_TRUE(hver == samlet);
}

TEST(Tegning, PekermerkerPaaDeFileneAvlesningenNavngir)
{
    // The pointer marks the curves of the files its read-out names, the first 40 with a value
    // there, and no more. The same curve 41 times, the last of another colour and painted over
    // the rest: with 40 files the 40th's marker is of that colour; with 41 the 41st has none, and
    // the marker at the pointer is of the others' colour.
    const QColor andre = Filfarge(1), siste = Filfarge(5);
    for (const int antall : {40, 41}) {
        SCOPED_TRACE(antall);
        TFilListe filer;
        for (int i = 0; i < antall; ++i) {
            filer.push_back(LesFra("/x/f" + std::to_string(i) + ".s1p", {"# MHz S RI", "6 0.5 0", "7 0.2 0", "8 0.5 0"}));
            filer.back()->Valg.Fargeindeks = i == antall - 1 ? 5 : 1;
        }
        TVisning v;
        SettOmraade(v, filer, 6.0, 8.0);
        TDiagramData data{filer, nullptr, nullptr, false, {}};
        data.Peker.MusOver = true;
        data.Peker.MusX = 600;
        const QImage bilde = TegnDiagramBilde(1300, 560, v, data);
        // Down the pointer's column the curves are under the marker, whose ring is of its file.
        int avAndre = 0, avSiste = 0;
        for (int y = 0; y < bilde.height(); ++y) {
            const QColor c(bilde.pixel(data.Peker.MusX, y));
            avAndre += c == andre ? 1 : 0;
            avSiste += c == siste ? 1 : 0;
        }
        EXPECT_EQ(avAndre > 0, antall == 41);
        EXPECT_EQ(avSiste > 0, antall == 40);
    }
}

TEST(Tegning, OverskriftForFrittOmraade)
{
    TVisning v;
    v.ValgtBaand = FrittOmraade;
    v.FraMHz = 7.0;
    v.TilMHz = 7.2;
    EXPECT_EQ(Overskriftstekst(v), QStringLiteral("7,000–7,200 MHz"));
    // At the ends of the doubles: powers of ten, not 300 digits.
    v.FraMHz = -1e308;
    v.TilMHz = 1e308;
    EXPECT_EQ(Overskriftstekst(v), QStringLiteral("-1e+308–1e+308 MHz"));
}

TEST(Tegning, OverskriftForBaandVedDoublesGrenser)
{
    // A plan file's band at 1e307–1e308 MHz: powers of ten, as a free range there has them.
    TVisning v;
    v.Plan = std::make_shared<const TBaandplan>(
        TBaandplan{"Egen", "Hele planen", {{"Ekstrem", 1e307, 1e308}, {"Liten", 1e-7, 2e-7}}, 1e306, 1e308});
    v.ValgtBaand = 0;
    EXPECT_EQ(Overskriftstekst(v), QStringLiteral("Ekstrem (1e+307–1e+308 MHz)"));
    v.ValgtBaand = 1;
    EXPECT_EQ(Overskriftstekst(v), QStringLiteral("Liten (1e-07–2e-07 MHz)"));
    // An ordinary band as ever.
    TVisning hf;
    hf.ValgtBaand = 2;
    EXPECT_EQ(Overskriftstekst(hf), QStringLiteral("40 m (7,000–7,200 MHz)"));
}

TEST(Tegning, FrekvensaksensEtiketterLesesVedDoublesGrenser)
{
    // The frequency axis of views at the ends of the doubles (a plan file's band, a file's points
    // there) has short labels, and the painted ones never run together: under the plot every
    // run of dark columns, gaps under 3 pixels bridged, is one label at most. An ordinary axis
    // keeps its labels.
    struct Tilfelle {
        double fra, til;
        std::vector<QString> etiketter; // empty: only short and apart
    };
    const Tilfelle tilfeller[] = {
        {1e307, 1e308,
         {"1e+307", "2e+307", "3e+307", "4e+307", "5e+307", "6e+307", "7e+307", "8e+307", "9e+307", "1e+308"}},
        {-1e308, 1e308, {}},
        {1e308 * (1 - 1e-13), 1e308, {}}, // each label needs 14 digits
        {1e308 * (1 - 4e-14), 1e308, {}}, // a step of 2,5e293
        {2.4000001e12 - 1, 2.4000001e12 + 1, {}}, // a file in Hz read as GHz
        {1.0, 30.0, {"2,5", "5,0", "7,5", "10,0", "12,5", "15,0", "17,5", "20,0", "22,5", "25,0", "27,5", "30,0"}},
    };
    for (const Tilfelle& c : tilfeller) {
        SCOPED_TRACE(c.fra);
        TVisning v;
        v.ValgtBaand = FrittOmraade;
        v.FraMHz = c.fra;
        v.TilMHz = c.til;
        TFilListe filer;
        TUtforming u;
        const QImage b = TegnDiagramBilde(1300, 560, v, TDiagramData{filer}, &u);
        ASSERT_GE(u.Flate<TFrekvensflate>().Frekvensmerker.size(), 2u);
        std::vector<QString> etiketter;
        for (const TMerke& m : u.Flate<TFrekvensflate>().Frekvensmerker) {
            EXPECT_LE(m.Etikett.size(), 22) << m.Etikett.toStdString(); // at most the 15 digits a double holds
            etiketter.push_back(m.Etikett);
        }
        if (!c.etiketter.empty()) {
            EXPECT_EQ(etiketter, c.etiketter);
        }
        for (std::size_t i = 1; i < etiketter.size(); ++i)
            EXPECT_NE(etiketter[i], etiketter[i - 1]) << etiketter[i].toStdString();
        QFont font(DiagramFont, 9);
        int bredest = 0;
        for (const QString& e : etiketter)
            bredest = std::max(bredest, QFontMetrics(font, &b).horizontalAdvance(e));
        const int topp = u.Plott.Bottom + 4, bunn = u.Plott.Bottom + 4 + u.Teksthoyde - 2;
        int lop = 0, hull = 3, lengst = 0;
        for (int x = 0; x < b.width(); ++x) {
            bool mork = false;
            for (int y = topp; y <= bunn && !mork; ++y)
                mork = qGray(b.pixel(x, y)) < 160;
            if (mork) {
                lop = hull < 3 ? lop + hull + 1 : 1;
                hull = 0;
                lengst = std::max(lengst, lop);
            } else
                ++hull;
        }
        EXPECT_LE(lengst, bredest + 1);
    }
}

// One curve on white through the canvas, clipped to the plot of a 1300 × 560 diagram.
QImage TegnKurve(const QPolygon& kurve, int bredde)
{
    QImage b(1300, 560, QImage::Format_RGB32);
    b.fill(Qt::white);
    QPainter maler(&b);
    TLerret lerret(maler);
    lerret.Klipp(56, 30, 1283, 501);
    lerret.SettPensel(Qt::red, bredde);
    lerret.Polylinje(kurve);
    return b;
}

// One rule for the table's look on the screen and on paper; only the colours differ.
TEST(Tabellstil, SammeRegelPaaSkjermOgPapir)
{
    const TTabellfarger skjerm =
        Skjermfarger(QColor(255, 255, 254), QColor(239, 239, 239), QColor(1, 1, 1), QColor(90, 90, 90));
    struct Tilfelle {
        TCellesort celle;
        bool valgt, skjult;
        QColor TTabellfarger::*bakgrunn;
        QColor TTabellfarger::*tekst;
        bool fet, kursiv;
    };
    using F = TTabellfarger;
    const TCellesort utenfor{TCelleart::Baand, 0, false, true, true};
    const Tilfelle tilfeller[] = {
        {{TCelleart::Hode}, true, false, &F::Flate, &F::Tekst, true, false},
        {{TCelleart::Filnavn, 0, true}, false, false, &F::Flate, &F::Tekst, true, false},
        {{TCelleart::Filnavn, 0, false}, false, true, &F::Flate, &F::Graa, false, false},
        {{TCelleart::Radnavn, 0}, false, false, &F::Flate, &F::Graa, false, false},
        {{TCelleart::Dipp, 0}, false, false, &F::Grunn, &F::Tekst, false, false},
        {{TCelleart::Dipp, 0}, true, false, &F::ValgtKolonne, &F::Tekst, false, false},
        {utenfor, false, false, &F::Baandrad, &F::Graa, false, true},
        {{TCelleart::Forskjell}, true, false, &F::Sammenligning, &F::Tekst, true, false},
    };
    for (const TTabellfarger* farger : {&skjerm, &Utskriftsfarger()})
        for (const Tilfelle& c : tilfeller) {
            const TCellestil s = Cellestil(c.celle, *farger, c.valgt, c.skjult);
            const int art = static_cast<int>(c.celle.Art);
            EXPECT_EQ(s.Bakgrunn, (*farger).*c.bakgrunn) << art;
            EXPECT_EQ(s.Tekst, (*farger).*c.tekst) << art;
            EXPECT_EQ(s.Fet, c.fet) << art;
            EXPECT_EQ(s.Kursiv, c.kursiv) << art;
        }
}

TEST(Diagramlag, SammePikslerSomHelTegning)
{
    // The kept underlay with the pointer laid over it gives the pixels of a whole painting: at
    // every pointer place (under the legend too), and after every kind of change of the state.
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(SyntetiskFil(mappe, "a.s1p", 2000));
    filer.push_back(SyntetiskFil(mappe, "b.s1p", 500, 3.0, 25.0));
    filer[1]->Valg.Fargeindeks = 1;
    TVisning v;
    VisBaand(v, filer, 2);
    TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    data.Peker.MusOver = true;
    QImage skjerm(1300, 560, QImage::Format_RGB32);
    skjerm.setDotsPerMeterX(3780); // 96 dots per inch, as TegnDiagramBilde paints
    skjerm.setDotsPerMeterY(3780);
    TDiagramlag lag;
    const auto likHel = [&](const char* hva) {
        TRekt plott;
        {
            QPainter maler(&skjerm);
            plott = lag.Tegn(maler, 1300, 560, v, data).Plott;
        }
        TUtforming hel;
        EXPECT_TRUE(skjerm == TegnDiagramBilde(1300, 560, v, data, &hel)) << hva;
        EXPECT_EQ(plott.Left, hel.Plott.Left) << hva;
        EXPECT_EQ(plott.Bottom, hel.Plott.Bottom) << hva;
    };
    for (const int x : {60, 80, 120, 300, 700, 1281}) { // 80 and 120 lie under the legend
        data.Peker.MusX = x;
        likHel("pekeren flyttet");
    }
    // A change of what it shows, told as the window tells it.
    const auto endret = [&](const char* hva) {
        lag.Forkast();
        likHel(hva);
    };
    filer[1]->Valg.Vis = false;
    endret("fil skjult");
    data.B = filer[0].get();
    endret("ny B");
    v.SkalaTopp = 3;
    endret("ny skala");
    data.VisDipper = false;
    endret("uten dipper");
    VisBaand(v, filer, HelePlanen);
    endret("hele HF");
    data.Peker.Drar = true;
    data.Peker.DraFraX = 400;
    data.Peker.MusX = 500;
    likHel("drar");
    data.Peker.MusX = 520;
    likHel("drar videre");

    // The pointer's markers are laid down as images: the very pixels of drawing them.
    data.Peker.Drar = false;
    data.Peker.MusX = 700;
    data.VisDipper = false;
    QImage direkte(1300, 560, QImage::Format_RGB32);
    direkte.setDotsPerMeterX(3780);
    direkte.setDotsPerMeterY(3780);
    {
        QPainter maler(&direkte);
        TLerret lerret(maler);
        const TUtforming u = DiagramUtforming(lerret, 1300, 560, v, data);
        TegnUnderlag(lerret, 1300, 560, u, v, data);
        const TRekt& p = u.Plott;
        const TAkser a = Akser(v, u);
        lerret.Klipp(p.Left, p.Top, p.Right + 1, p.Bottom + 1);
        lerret.SettPensel(QColor(110, 110, 110), 1, TPenselstil::Prikket);
        lerret.Linje(700, p.Top, 700, p.Bottom);
        const double f = XTilFrekvens(a, 700);
        for (const auto& fil : filer) {
            double swr = 0;
            if (!fil->Valg.Vis || !SWRVed(*fil, f, swr))
                continue;
            const int y = SWRTilY(a, swr);
            lerret.SettBorste(Qt::white);
            lerret.SettPensel(Filfarge(fil->Valg.Fargeindeks), 2);
            lerret.Ellipse(700 - 4, y - 4, 700 + 5, y + 5);
        }
    }
    EXPECT_TRUE(direkte == TegnDiagramBilde(1300, 560, v, data));
}

TEST(Kurve, RedusertKurveGirSammePiksler)
{
    MidlertidigMappe mappe;
    const auto fil = SyntetiskFil(mappe, "stor.s1p", 100000);
    ASSERT_TRUE(fil);
    TAkser hele;
    hele.PlottRekt = {56, 30, 1282, 500};
    EXPECT_LT(ByggKurve(*fil, hele).size(), ByggFullKurve(*fil, hele).size() / 10);
    for (const auto& [fra, til] : {std::pair{1.0, 30.0}, std::pair{6.9, 7.4}, std::pair{3.0, 4.5}}) {
        TAkser v;
        v.PlottRekt = {56, 30, 1282, 500};
        v.FraMHz = fra;
        v.TilMHz = til;
        const QPolygon redusert = ByggKurve(*fil, v);
        const QPolygon full = ByggFullKurve(*fil, v);
        ASSERT_LE(redusert.size(), full.size());
        ASSERT_LE(redusert.size(), 4 * (1282 - 56 + 1) + 8);
        for (const int bredde : {1, 2, 3}) {
            EXPECT_TRUE(TegnKurve(redusert, bredde) == TegnKurve(full, bredde))
                << fra << "–" << til << " bredde " << bredde;
        }
    }
}

TEST(Kurve, EkteFilerGirSammePikslerRedusert)
{
    // Real sweeps, noisy and dense ones among them, over 1–10 000 MHz and over 1–30 MHz, at
    // every scale top, with the pens the curves are drawn with.
    int filer = 0;
    for (const auto& e : std::filesystem::directory_iterator(KURVELO_FIXTURES "/real")) {
        if (e.path().extension() != ".s1p")
            continue;
        TMaalefil fil;
        std::string melding;
        if (!fil.LesFil(e.path().string(), melding))
            continue;
        ++filer;
        for (const auto& [fra, til] : {std::pair{1.0, 10000.0}, std::pair{1.0, 30.0}})
            for (const double topp : Skalatopper) {
                TAkser v;
                v.PlottRekt = {56, 30, 1282, 500};
                v.FraMHz = fra;
                v.TilMHz = til;
                v.SkalaTopp = topp;
                for (const int bredde : {2, 3}) {
                    ASSERT_TRUE(TegnKurve(ByggKurve(fil, v), bredde) ==
                                TegnKurve(ByggFullKurve(fil, v), bredde))
                        << e.path().filename() << " " << fra << "–" << til << " topp " << topp
                        << " bredde " << bredde;
                }
            }
    }
    EXPECT_EQ(filer, 8);
}

} // namespace

namespace {

TEST(Tegning, KurverRettIBildetGirSammePiksler)
{
    // Curves are written straight into an image's pixels: the very pixels that filling their
    // squares through the painter gives, in every view over frequency, clipped or not, dashed or
    // not, on both kinds of 32-bit image.
    class TGjennomMaleren : public TLerret {
    public:
        using TLerret::TLerret; // another kind of canvas: always through the painter
    };
    MidlertidigMappe mappe;
    TFilListe filer;
    for (int i = 0; i < 3; ++i) {
        filer.push_back(SyntetiskFil(mappe, std::string("f").append(std::to_string(i)).append(".s1p"), 2000 + 500 * i,
                                     1.0 + i, 30.0 - i));
        ASSERT_TRUE(filer.back());
        filer.back()->Valg.Fargeindeks = i;
    }
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied})
        for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans})
            for (const int baand : {HelePlanen, 2}) {
                TVisning v;
                v.Type = type;
                VisBaand(v, filer, baand);
                const TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}, true};
                const auto mal = [&](bool rett) {
                    QImage b(900, 500, format);
                    b.fill(Qt::white);
                    QPainter maler(&b);
                    if (rett) {
                        TLerret lerret(maler);
                        TegnDiagram(lerret, 900, 500, v, data);
                    } else {
                        TGjennomMaleren lerret(maler);
                        TegnDiagram(lerret, 900, 500, v, data);
                    }
                    return b;
                };
                EXPECT_TRUE(mal(true) == mal(false))
                    << static_cast<int>(type) << " " << baand << " " << format;
            }
}

} // namespace

namespace {

// A file of SWR alone is drawn in the SWR view; the impedance and Smith views leave it out and
// say why in its legend line.
TEST(Tegning, SWRAleneIImpedansOgSmith)
{
    TFilListe filer;
    filer.push_back(std::make_unique<TMaalefil>());
    std::string melding;
    ASSERT_TRUE(TolkTabell(*filer.back(), "Freq;SWR\n5;3\n7;1,2\n9;3\n", melding)) << melding;
    filer.back()->Filnavn = "/m/enkel.csv";
    filer.push_back(Flat("/m/flat.s1p", 0.2));
    const TDiagramData d{filer, nullptr, nullptr, true, {}, false};
    for (const TDiagramtype type : {TDiagramtype::Impedans, TDiagramtype::Smith}) {
        TVisning v;
        v.Type = type;
        const std::vector<Tekst> t = TeksterFra(v, d);
        EXPECT_TRUE(HarTekst(t, QStringLiteral("enkel   ingen impedans i denne filen"))) << static_cast<int>(type);
    }
    TVisning swr;
    const std::vector<Tekst> t = TeksterFra(swr, d);
    EXPECT_TRUE(HarTekst(t, QStringLiteral("enkel"))) << "an ordinary line in the SWR view";
}

} // namespace

namespace {

// Seven 2 m dipoles a few hundred kHz apart, 130 to 160 MHz, as a ham trims one.
TFilListe SjuToMeter()
{
    TFilListe filer;
    for (int i = 0; i < 7; ++i) {
        const double f0 = 144.2 + 0.27 * i;
        std::vector<std::string> linjer{"# MHz S RI R 50"};
        for (int k = 0; k <= 300; ++k) {
            const double f = 130.0 + 0.1 * k;
            const std::complex<double> z((45 + 2 * i) * (f / f0) * (f / f0), 800 * (f / f0 - f0 / f));
            const std::complex<double> g = (z - 50.0) / (z + 50.0);
            linjer.push_back(std::to_string(f) + " " + std::to_string(g.real()) + " " + std::to_string(g.imag()));
        }
        filer.push_back(LesFra("/x/tomm_" + std::to_string(i) + ".s1p", linjer));
        if (!filer.back())
            return {};
        filer.back()->Valg.Fargeindeks = i;
    }
    return filer;
}

TEST(Frekvensakse, HvertBaandFaarSinDelIHeleVHFOgAlle)
{
    // On one straight axis from 40 to 500 MHz (1 to 500 for all the bands) the seven 2 m curves'
    // dips fell within 4 pixels, the band itself 5 pixels wide, each curve 80. In the whole view
    // of a plan whose bands lie far apart each band's dip-search window gets its part of the
    // width, a larger one where the files have measured.
    const TFilListe filer = SjuToMeter();
    ASSERT_EQ(filer.size(), 7u);
    struct TTilfelle {
        const char* Plan;
        int Bredde; // the least each curve must span, in pixels
    };
    for (const TTilfelle t : {TTilfelle{"VHF/UHF", 400}, TTilfelle{"Alle", 200}}) {
        SCOPED_TRACE(t.Plan);
        for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans}) {
            TVisning v;
            v.Plan = InnebygdPlan(t.Plan);
            v.Type = type;
            VisBaand(v, filer, HelePlanen);
            QImage b(1300, 560, QImage::Format_RGB32);
            QPainter maler(&b);
            TLerret l(maler);
            const TDiagramData d{filer};
            const TUtforming u = DiagramUtforming(l, 1300, 560, v, d);
            const std::vector<QRect> bokser = TegnUnderlag(l, 1300, 560, u, v, d).Bokser;
            maler.end();
            const TAkser a = Akser(v, u);
            ASSERT_GE(u.Flate<TFrekvensflate>().Frekvensdeler.size(), 4u);
            for (const auto& fil : filer) {
                const int fra = FrekvensTilX(a, fil->Sveip().ForsteMHz());
                const int til = FrekvensTilX(a, fil->Sveip().SisteMHz());
                EXPECT_GT(til - fra, t.Bredde) << fil->Filnavn;
            }
            // The 2 m band's grey, high up where no curve runs over it, and nothing in the gaps
            // but white (the legend's boxes aside).
            int graa = 0;
            for (int x = u.Plott.Left; x <= u.Plott.Right; ++x)
                graa += b.pixelColor(x, u.Plott.Top + 30) == QColor(232, 232, 232) &&
                        XTilFrekvens(a, x) > 143.0 && XTilFrekvens(a, x) < 147.0;
            EXPECT_GT(graa, t.Bredde / 10);
            for (std::size_t i = 1; i < u.Flate<TFrekvensflate>().Frekvensdeler.size(); ++i) {
                const int midt = (FrekvensTilX(a, u.Flate<TFrekvensflate>().Frekvensdeler[i - 1].Til) + FrekvensTilX(a, u.Flate<TFrekvensflate>().Frekvensdeler[i].Fra)) / 2;
                for (int y = u.Plott.Top; y <= u.Plott.Bottom; ++y) {
                    const bool iBoks = std::any_of(bokser.begin(), bokser.end(),
                                                   [&](const QRect& r) { return r.contains(midt, y); });
                    ASSERT_TRUE(iBoks || b.pixelColor(midt, y) == QColor(Qt::white)) << "gap " << i << " at " << y;
                }
            }
            // Each part reads back its own frequencies.
            for (const TAksedel& d : u.Flate<TFrekvensflate>().Frekvensdeler) {
                const double f = (d.Fra + d.Til) / 2;
                EXPECT_NEAR(XTilFrekvens(a, FrekvensTilX(a, f)), f, (d.Til - d.Fra) / 50) << f;
            }
        }
    }

    // The HF plans' whole views keep their straight axis: 15,5 MHz in the middle of 1 to 30.
    for (const char* plan : {"HF", "HF med 160 m"}) {
        TVisning v;
        v.Plan = InnebygdPlan(plan);
        VisBaand(v, filer, HelePlanen);
        TUtforming u;
        TegnDiagramBilde(1300, 560, v, {filer}, &u);
        EXPECT_TRUE(u.Flate<TFrekvensflate>().Frekvensdeler.empty()) << plan;
        EXPECT_EQ(FrekvensTilX(Akser(v, u), (v.FraMHz + v.TilMHz) / 2), (u.Plott.Left + u.Plott.Right) / 2) << plan;
    }
    // A band of the plan, or a zoom, is one straight axis again.
    TVisning v;
    v.Plan = InnebygdPlan("VHF/UHF");
    VisBaand(v, filer, 2);
    TUtforming u;
    TegnDiagramBilde(1300, 560, v, {filer}, &u);
    EXPECT_TRUE(u.Flate<TFrekvensflate>().Frekvensdeler.empty());
}

} // namespace
