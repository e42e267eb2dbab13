// SPDX-License-Identifier: GPL-3.0-or-later
// Where the legend goes: never over a curve where it runs over a band, never over the title or
// the caption, and out of the plot when the plot has no room for it.
#include "diagram/impedanstegning.h"
#include "data/baandplan.h"
#include "diagram/impedans.h"
#include "diagram/lerret.h"
#include "diagram/tegning.h"
#include "support/filer.h"
#include "support/linje.h"
#include "support/midlertidig.h"

#include <QPainter>

#include <cmath>
#include <complex>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

// A dipole near f0: R grows with the square of the frequency, X crosses zero at f0 with a slope
// of about 2q per unit of relative detuning.
std::unique_ptr<TMaalefil> Dipol(const std::string& navn, double f0, double r0, double q, double fra, double til,
                            int n = 201)
{
    std::vector<std::string> linjer{"# MHz S RI R 50"};
    for (int i = 0; i < n; ++i) {
        const double f = fra + (til - fra) * i / (n - 1);
        const std::complex<double> z(r0 * (f / f0) * (f / f0), q * (f / f0 - f0 / f));
        const std::complex<double> g = (z - 50.0) / (z + 50.0);
        std::ostringstream s;
        s.precision(10);
        s << f << ' ' << g.real() << ' ' << g.imag();
        linjer.push_back(s.str());
    }
    return LesFra("/x/" + navn + ".s1p", linjer);
}

std::unique_ptr<TMaalefil> Ekte(const char* navn)
{
    auto f = std::make_unique<TMaalefil>();
    std::string melding;
    if (!f->LesFil(std::string(KURVELO_FIXTURES) + "/" + navn, melding))
        return nullptr;
    return f;
}

TFilListe Fire()
{
    TFilListe filer;
    for (const char* navn : {"antenne.s1p", "real/NanoVNA-Saver__nanovna-saver__bug_455.s1p",
                             "real/andypfau__sparameterviewer__dipole.s1p", "dipol_145_0.98m.s1p"})
        filer.push_back(Ekte(navn));
    return filer;
}

// A file of n points whose impedance at f (MHz) is z(f).
std::unique_ptr<TMaalefil> Krets(const std::string& navn, double fra, double til, std::complex<double> (*z)(double))
{
    std::vector<std::string> linjer{"# MHz S RI R 50"};
    for (int i = 0; i <= 250; ++i) {
        const double f = fra + (til - fra) * i / 250;
        const std::complex<double> g = (z(f) - 50.0) / (z(f) + 50.0);
        std::ostringstream s;
        s.precision(10);
        s << f << ' ' << g.real() << ' ' << g.imag();
        linjer.push_back(s.str());
    }
    return LesFra("/x/" + navn + ".s1p", linjer);
}

// A and a third antenna near 50 Ω in 20 m, B near a parallel resonance with X about −1000 Ω.
TFilListe LangtUnna()
{
    TFilListe filer;
    filer.push_back(Dipol("a", 14.15, 50, 400, 13.0, 15.5));
    filer.push_back(Krets("b", 13.0, 15.5, [](double f) { return std::complex<double>(250 + 40 * (f - 14), -1000 + 60 * (f - 14)); }));
    filer.push_back(Dipol("c", 14.25, 55, 500, 13.0, 15.5));
    return filer;
}

// Seven 2 m dipoles and an HF antenna.
TFilListe ToMeter()
{
    TFilListe filer;
    for (int i = 0; i < 7; ++i)
        filer.push_back(Dipol("tomm_" + std::to_string(i), 144.2 + 0.27 * i, 45 + 2 * i, 800, 130.0, 160.0, 301));
    filer.push_back(Ekte("antenne.s1p"));
    return filer;
}

TFilListe Forti()
{
    TFilListe filer;
    for (int i = 0; i < 40; ++i)
        filer.push_back(Dipol("dipol_" + std::to_string(i), 6.95 + 0.008 * i, 40 + i, 900 + 10 * i, 6.0, 8.0));
    return filer;
}

struct TTekstflate {
    QString S;
    QRect R;
};

class TOpptaker : public TLerret {
public:
    using TLerret::TLerret;
    void Tekst(int x, int y, const QString& s) override
    {
        Tekster.push_back({s, QRect(x, y, Tekstbredde(s), Teksthoyde(s))});
        TLerret::Tekst(x, y, s);
    }
    std::vector<TTekstflate> Tekster;
};

struct TMaling {
    TUtforming U;
    TUnderlag Underlag;
    std::vector<TTekstflate> Tekster;
};

TMaling Mal(const TVisning& v, const TDiagramData& d, int W, int H)
{
    QImage bilde(W, H, QImage::Format_RGB32);
    QPainter maler(&bilde);
    TOpptaker l(maler);
    TMaling m;
    m.U = DiagramUtforming(l, W, H, v, d);
    m.Underlag = TegnUnderlag(l, W, H, m.U, v, d);
    m.Tekster = l.Tekster;
    return m;
}

// Where each shown curve runs over each band in view, from the file's points: the band's columns
// and, between the lowest and the highest value over the band (its points there and where it
// crosses the edges), the rows the curve takes inside the plot.
std::vector<QRect> Kurveflater(const TVisning& v, const TDiagramData& d, const TUtforming& u)
{
    const TAkser a = Akser(v, u);
    const TRekt& p = u.Plott;
    std::vector<QRect> flater;
    for (const TBaand& b : v.Plan->Baand) {
        const double fra = std::max(v.FraMHz, b.LavMHz), til = std::min(v.TilMHz, b.HoyMHz);
        if (!(fra < til))
            continue;
        for (const auto& fil : d.Filer) {
            if (!fil->Valg.Vis)
                continue;
            std::vector<std::vector<double>> verdier(v.Type == TDiagramtype::Impedans ? 2 : 1);
            const auto ta = [&](double r, double x, double swr) {
                if (v.Type == TDiagramtype::Impedans) {
                    verdier[0].push_back(r);
                    verdier[1].push_back(x);
                } else {
                    verdier[0].push_back(swr);
                }
            };
            for (const TPunkt& q : Punktene(*fil))
                if (q.FrekvMHz >= fra && q.FrekvMHz <= til)
                    ta(q.R, q.X, q.SWR);
            for (const double kant : {fra, til}) {
                double r = 0, x = 0, swr = 0;
                if (ImpedansVed(*fil, kant, r, x) && SWRVed(*fil, kant, swr))
                    ta(r, x, swr);
            }
            for (const auto& vs : verdier) {
                if (vs.empty())
                    continue;
                const auto [lo, hi] = std::minmax_element(vs.begin(), vs.end());
                int y1 = 0, y2 = 0;
                if (v.Type == TDiagramtype::Impedans) {
                    y1 = OhmTilY(a, *hi);
                    y2 = OhmTilY(a, *lo);
                } else {
                    y1 = SWRTilY(a, *hi);
                    y2 = SWRTilY(a, *lo);
                }
                const int topp = std::max(std::min(y1, y2), p.Top), bunn = std::min(std::max(y1, y2), p.Bottom);
                if (topp <= bunn)
                    flater.push_back(QRect(QPoint(FrekvensTilX(a, fra) - 1, topp - 1),
                                           QPoint(FrekvensTilX(a, til) + 1, bunn + 1)));
            }
        }
    }
    return flater;
}

} // namespace

TEST(Forklaring, DekkerIngenKurveOverEtBaandOgIkkeTittelen)
{
    // The window's diagram at 900 × 560 and at its usual size, the report's pictures and a page of
    // the report with 40 files: whatever room the legend finds, it leaves every curve whole where
    // it runs over a band, and the title and the caption readable.
    struct TTilfelle {
        const char* Hva;
        TFilListe (*Filer)();
        TDiagramtype Type;
        int Baand; // of the HF plan; HelePlanen for the whole
        int W, H;
        int A, B;
        bool Bredde;
    };
    const TTilfelle tilfeller[] = {
        {"the small window, SWR, 40 m", Fire, TDiagramtype::SWR, 2, 900, 325, 0, 3, false},
        {"the small window, impedance, 40 m", Fire, TDiagramtype::Impedans, 2, 900, 325, 0, 3, false},
        {"the small window, SWR, the whole plan", Fire, TDiagramtype::SWR, HelePlanen, 900, 325, 0, 3, false},
        {"the usual window, SWR, the whole plan", Fire, TDiagramtype::SWR, HelePlanen, 1340, 446, 0, 3, false},
        {"the usual window, impedance, 40 m", Fire, TDiagramtype::Impedans, 2, 1340, 446, 0, 3, true},
        {"the usual window, SWR, 20 m with the widths", Fire, TDiagramtype::SWR, 4, 1340, 446, 0, 1, true},
        {"the report's picture, impedance, the whole plan", Fire, TDiagramtype::Impedans, HelePlanen, 1300, 560,
         0, 1, false},
        {"a small picture, SWR, 10 m", Fire, TDiagramtype::SWR, 8, 640, 360, -1, -1, true},
        {"40 files on a page of the report", Forti, TDiagramtype::SWR, 2, 1032, 703, 37, 38, false},
        {"40 files in the small window", Forti, TDiagramtype::SWR, 2, 900, 325, 37, 38, true},
        {"40 files, impedance", Forti, TDiagramtype::Impedans, 2, 1032, 703, 0, 1, false},
        {"B far out, the axis broken", LangtUnna, TDiagramtype::Impedans, 4, 1300, 560, 0, 1, false},
        {"B far out, the small window", LangtUnna, TDiagramtype::Impedans, 4, 900, 325, 0, 1, false},
    };
    for (const TTilfelle& t : tilfeller) {
        SCOPED_TRACE(t.Hva);
        const TFilListe filer = t.Filer();
        for (std::size_t i = 0; i < filer.size(); ++i)
            filer[i]->Valg.Fargeindeks = static_cast<int>(i);
        TVisning v;
        v.Type = t.Type;
        VisBaand(v, filer, t.Baand);
        const TDiagramData d{filer, t.A >= 0 ? filer[t.A].get() : nullptr, t.B >= 0 ? filer[t.B].get() : nullptr,
                             true, {}, t.Bredde};
        const TMaling m = Mal(v, d, t.W, t.H);
        ASSERT_TRUE(m.U.Tegnbar);
        ASSERT_TRUE(t.Filer != LangtUnna || m.U.Flate<TOhmflate>().Ohm.AntallDeler >= 2) << "the axis is broken";
        ASSERT_FALSE(m.Underlag.Bokser.empty());
        const std::vector<QRect> flater = Kurveflater(v, d, m.U);
        ASSERT_FALSE(flater.empty());
        std::vector<QRect> titler;
        for (const TTekstflate& x : m.Tekster)
            if (x.S == QStringLiteral("SWR") || x.S == QStringLiteral("R, X (Ω)") || x.S == Overskriftstekst(v))
                titler.push_back(x.R);
        ASSERT_EQ(titler.size(), 2u);
        for (const QRect& b : m.Underlag.Bokser) {
            EXPECT_TRUE(QRect(0, 0, t.W, t.H).contains(b)) << b.x() << "," << b.y();
            for (const QRect& f : flater)
                EXPECT_FALSE(b.intersects(f)) << "the box at " << b.x() << "," << b.y() << " " << b.width() << " × "
                                              << b.height() << " over a curve at " << f.x() << "," << f.y() << " "
                                              << f.width() << " × " << f.height();
            for (const QRect& r : titler)
                EXPECT_FALSE(b.intersects(r)) << "the box at " << b.x() << "," << b.y() << " over the title";
        }
        const auto har = [&](const char* del) {
            return std::any_of(m.Tekster.begin(), m.Tekster.end(),
                               [&](const TTekstflate& x) { return x.S.contains(QString::fromUtf8(del)); });
        };
        EXPECT_TRUE(!d.A || har("  (A)"));
        EXPECT_TRUE(!d.B || har("  (B)"));
    }
}

TEST(Forklaring, DekkerIngenKurvePaaEnDeltFrekvensakse)
{
    // The whole views of VHF/UHF and of all the bands, each band in its part of the axis.
    const TFilListe filer = ToMeter();
    for (std::size_t i = 0; i < filer.size(); ++i)
        filer[i]->Valg.Fargeindeks = static_cast<int>(i);
    for (const char* plan : {"VHF/UHF", "Alle"})
        for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans})
            for (const auto& [W, H] : {std::pair{1300, 560}, std::pair{900, 325}}) {
                SCOPED_TRACE(std::string(plan) + " " + std::to_string(W));
                TVisning v;
                v.Plan = InnebygdPlan(plan);
                v.Type = type;
                VisBaand(v, filer, HelePlanen);
                const TDiagramData d{filer, filer[0].get(), filer[6].get(), true, {}};
                const TMaling m = Mal(v, d, W, H);
                ASSERT_FALSE(m.U.Flate<TFrekvensflate>().Frekvensdeler.empty());
                const std::vector<QRect> flater = Kurveflater(v, d, m.U);
                ASSERT_FALSE(flater.empty());
                for (const QRect& b : m.Underlag.Bokser)
                    for (const QRect& f : flater)
                        EXPECT_FALSE(b.intersects(f)) << "the box at " << b.x() << "," << b.y() << " over a curve at "
                                                      << f.x() << "," << f.y();
            }
}

TEST(Forklaring, UtAvPlottetNaarDetIkkeHarPlass)
{
    // 40 files in 40 m on a page of the report covered SWR 3 to 10 with 17 lines: the legend now
    // stands above the plot, A and B first, and says how many it left for the legend's own page.
    const TFilListe filer = Forti();
    TVisning v;
    VisBaand(v, filer, 2);
    const TDiagramData d{filer, filer[37].get(), filer[38].get(), true, {}};
    const TMaling m = Mal(v, d, 1032, 703);
    for (const QRect& b : m.Underlag.Bokser)
        EXPECT_LT(b.bottom(), m.U.Plott.Top) << b.x() << "," << b.y();
    EXPECT_FALSE(m.Underlag.HelForklaring);
    const auto linje = [&](const char* start) {
        return std::find_if(m.Tekster.begin(), m.Tekster.end(),
                            [&](const TTekstflate& x) { return x.S.startsWith(QString::fromUtf8(start)); });
    };
    ASSERT_NE(linje("dipol_37  (A)"), m.Tekster.end());
    ASSERT_NE(linje("dipol_38  (B)"), m.Tekster.end());
    const auto resten = linje("… og ");
    ASSERT_NE(resten, m.Tekster.end());
    const auto navn = std::count_if(m.Tekster.begin(), m.Tekster.end(),
                                    [](const TTekstflate& x) { return x.S.startsWith(QStringLiteral("dipol_")); });
    EXPECT_EQ(resten->S, QStringLiteral("… og ") + QString::number(40 - navn) + QStringLiteral(" til"));
    EXPECT_GE(navn, 12);
    // The plot keeps three quarters of its height, and the B − A line's.
    const TMaling uten = Mal(v, TDiagramData{TFilListe{}}, 1032, 703);
    const int hoyde = uten.U.Plott.Bottom - uten.U.Plott.Top;
    EXPECT_GE(m.U.Plott.Bottom - m.U.Plott.Top, hoyde * 3 / 4 - (m.U.Teksthoyde + 2));
    EXPECT_LT(m.U.Plott.Bottom - m.U.Plott.Top, hoyde);

    // Without a band only the names: in the title's row, when they fit there, and the plot
    // keeps all of its height.
    TFilListe fire = Fire();
    for (std::size_t i = 0; i < fire.size(); ++i)
        fire[i]->Valg.Fargeindeks = static_cast<int>(i);
    TVisning hele;
    const TMaling rad = Mal(hele, TDiagramData{fire, fire[0].get(), fire[3].get(), true, {}}, 1340, 446);
    const TMaling tom = Mal(hele, TDiagramData{TFilListe{}}, 1340, 446);
    EXPECT_EQ(rad.U.Plott.Top, tom.U.Plott.Top);
}

namespace {

// A line of the sections given at VF 0.66 ending in lastOhm, 0,5–300 MHz on a harmonic grid.
std::unique_ptr<TMaalefil> Kabel(const std::string& navn, const std::vector<linje::Seksjon>& seksjoner, double lastOhm)
{
    const TSveip s = linje::Sveip(seksjoner, lastOhm, 0.5e6, 0.5e6, 600);
    std::vector<std::string> linjer{"# Hz S RI R 50"};
    for (std::size_t i = 0; i < s.Antall(); ++i) {
        std::ostringstream l;
        l.precision(15);
        l << s.FrekvMHz(i) * 1e6 << ' ' << s[i].A << ' ' << s[i].B;
        linjer.push_back(l.str());
    }
    return LesFra("/x/" + navn + ".s1p", linjer);
}

} // namespace

// Along the cable the legend stands at the plot's top right, where the reflections of a cable's
// far end come; the value axis rises until no curve runs under it, at the default size and the
// smallest.
TEST(Forklaring, LangsKabelenDekkerIkkeEndensTopp)
{
    TFilListe filer;
    filer.push_back(Kabel("med_feil", {{50.0, 12.3, 0.66, 4.6}, {30.0, 0.3, 0.66, 4.6}, {50.0, 12.4, 0.66, 4.6}}, 35.0));
    filer.push_back(Kabel("aapen", {{50.0, 25.0, 0.66, 4.6}}, linje::Aapen));
    // And an analyser's table of SWR alone, which has a line of its own to say why it has no curve.
    MidlertidigMappe mappe;
    {
        std::ofstream ut(mappe.Sti("swr.csv"));
        ut << "Freq(MHz);SWR\n7,0;1,5\n7,1;1,2\n7,2;1,6\n";
    }
    filer.push_back(std::make_unique<TMaalefil>());
    std::string melding;
    ASSERT_TRUE(filer.back()->LesFil(mappe.Sti("swr.csv").string(), melding)) << melding;
    for (std::size_t i = 0; i < filer.size(); ++i) {
        ASSERT_TRUE(filer[i]);
        filer[i]->Valg.Fargeindeks = static_cast<int>(i);
    }
    TVisning v;
    v.Type = TDiagramtype::Tid;
    const TDiagramData d{filer, filer[0].get(), nullptr, true, {}};
    for (const QSize storrelse : {QSize(1340, 446), QSize(880, 320), QSize(880, 250)}) {
        QImage bilde(storrelse, QImage::Format_RGB32);
        QPainter maler(&bilde);
        TLerret l(maler);
        const TUtforming u = DiagramUtforming(l, storrelse.width(), storrelse.height(), v, d);
        const TUnderlag underlag = TegnUnderlag(l, storrelse.width(), storrelse.height(), u, v, d);
        maler.end();
        ASSERT_EQ(underlag.Bokser.size(), 1u);
        const QRect boks = underlag.Bokser.front();
        EXPECT_GE(boks.left(), u.Plott.Left);
        EXPECT_LE(boks.right(), u.Plott.Right + 1);
        // The box is painted over the curves, so a curve it hides runs into its lower edge: right
        // under it there is no curve's colour (nor a peak's mark) in its columns.
        long farget = 0;
        for (int y = boks.bottom() + 1; y <= boks.bottom() + 3; ++y)
            for (int x = boks.left(); x <= boks.right(); ++x)
                if (QColor(bilde.pixel(x, y)).hsvSaturation() > 80)
                    ++farget;
        EXPECT_EQ(farget, 0) << storrelse.width() << " × " << storrelse.height();
        // And the open end's peak is in the picture: the green curve's colour right of the box's left edge, below it.
        long groent = 0;
        for (int y = boks.bottom() + 1; y < u.Plott.Bottom; ++y)
            for (int x = boks.left(); x < boks.right(); ++x)
                if (QColor(bilde.pixel(x, y)) == Filfarge(1))
                    ++groent;
        EXPECT_GT(groent, 20) << storrelse.width() << " × " << storrelse.height();
    }
}
