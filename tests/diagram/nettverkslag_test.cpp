// SPDX-License-Identifier: GPL-3.0-or-later
// The L-networks over the Smith chart: each part's way keeps its circle, the way ends at the target,
// the chosen solution is drawn bold over the chart and listed, and nothing else changes.
#include "diagram/nettverkslag.h"
#include "diagram/smith.h"
#include "diagram/smithtegning.h"
#include "diagram/tegning.h"
#include "support/filer.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The load 10 + j30 Ω at every frequency from 6.9 to 7.4 MHz (four networks, worked by hand in
// LNettverk.LaerebokasTilfeller).
std::unique_ptr<TMaalefil> FastLast()
{
    std::vector<std::string> linjer{"# MHz S RI R 50"};
    // Γ = (−40 + j30)/(60 + j30) = (−1500 + j3000)/4500.
    for (int k = 0; k <= 50; ++k)
        linjer.push_back(std::to_string(6.9 + 0.01 * k) + " -0.33333333333333333 0.66666666666666667");
    return LesFra("/m/last.s1p", linjer);
}

TKompleks Impedans(const TSmithflate& s, QPointF p)
{
    double r = 0, x = 0, swr = 0;
    EXPECT_TRUE(ImpedansVedPlass(s, p.x(), p.y(), 50, r, x, swr)) << p.x() << " " << p.y();
    return {r, x};
}

} // namespace

// Every point of a series part's way has the load's R (plus nothing), of a shunt part's way the G
// it started with; the way starts at the load and ends at the target, the chart's centre.
TEST(Nettverkslag, BanenFolgerSirkleneTilMaalet)
{
    const TSmithflate s{500, 300, 250};
    const TKompleks last{10, 30};
    const std::vector<TLNettverk> nett = LNettverk(last, 50, 7.1);
    ASSERT_EQ(nett.size(), 4u);
    for (const TLNettverk& n : nett) {
        SCOPED_TRACE(static_cast<int>(n.Oppsett));
        const std::vector<QPolygonF> baner = Nettverksbane(n, last, 7.1, s, 50);
        ASSERT_EQ(baner.size(), 2u);
        const TKompleks start = Refleksjon(10, 30, 50);
        EXPECT_NEAR(baner[0].front().x(), GammaTilX(s, start), 1e-9);
        EXPECT_NEAR(baner[0].front().y(), GammaTilY(s, start), 1e-9);
        EXPECT_NEAR(baner[1].back().x(), s.Cx, 1e-6);
        EXPECT_NEAR(baner[1].back().y(), s.Cy, 1e-6);
        EXPECT_EQ(baner[0].back(), baner[1].front()) << "the second part starts where the first ends";
        const bool shuntForst = n.Oppsett == TOppsett::ShuntSerie;
        for (int del = 0; del < 2; ++del) {
            const bool shunt = (del == 0) == shuntForst;
            const TKompleks z0 = Impedans(s, baner[del].front());
            const double g0 = z0.Re / (z0.Re * z0.Re + z0.Im * z0.Im);
            for (const QPointF& p : baner[del]) {
                const TKompleks z = Impedans(s, p);
                if (shunt)
                    ASSERT_NEAR(z.Re / (z.Re * z.Re + z.Im * z.Im), g0, 1e-9 * 50) << "constant G";
                else
                    ASSERT_NEAR(z.Re, z0.Re, 1e-6) << "constant R";
            }
            // Dense enough to be a line: no two points more than two pixels apart.
            for (qsizetype i = 1; i < baner[del].size(); ++i) {
                const QPointF d = baner[del][i] - baner[del][i - 1];
                ASSERT_LE(d.x() * d.x() + d.y() * d.y(), 4.0 + 1e-9);
            }
        }
    }
}

// Over the Smith chart only, with a matching asked for: the chosen way in black, its parts listed;
// without one, or in another view, the pixels as they were.
TEST(Nettverkslag, OverSmithDiagrammetBareNaarDetErBedtOm)
{
    TFilListe filer;
    filer.push_back(FastLast());
    ASSERT_TRUE(filer.back());
    TVisning v;
    v.Type = TDiagramtype::Smith;
    VisBaand(v, filer, 2);
    auto bilde = std::make_shared<TNettverksbilde>();
    bilde->Fil = filer[0].get();
    bilde->Navn = "last";
    bilde->Svar = Tilpass(*filer[0], *v.Plan, 7.1, 50);
    ASSERT_EQ(bilde->Svar.Losninger.size(), 4u);
    const TDiagramData uten{filer, filer[0].get()};
    TDiagramData med = uten;
    med.Nettverk = bilde;
    TUtforming u;
    const QImage foer = TegnDiagramBilde(1300, 560, v, uten, &u);
    for (std::size_t valgt = 0; valgt < 4; ++valgt) {
        SCOPED_TRACE(valgt);
        bilde->Valgt = valgt;
        const QImage etter = TegnDiagramBilde(1300, 560, v, med);
        EXPECT_FALSE(etter == foer);
        // Halfway along the chosen way's second part: black, where the chart had none.
        const TSmithflate& s = u.Flate<TSmithkart>().Sirkel;
        const std::vector<QPolygonF> baner =
            Nettverksbane(bilde->Svar.Losninger[valgt].Eksakt, bilde->Svar.Last, 7.1, s, 50);
        const QPointF p = baner[1][baner[1].size() / 2];
        int svarte = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                svarte += etter.pixelColor(static_cast<int>(p.x()) + dx, static_cast<int>(p.y()) + dy).lightness() < 60;
        EXPECT_GT(svarte, 0);
    }
    // The same matching in the other views draws nothing.
    for (const TDiagramtype type : {TDiagramtype::SWR, TDiagramtype::Impedans, TDiagramtype::Historikk}) {
        v.Type = type;
        EXPECT_TRUE(TegnDiagramBilde(900, 500, v, uten) == TegnDiagramBilde(900, 500, v, med)) << static_cast<int>(type);
    }
}
