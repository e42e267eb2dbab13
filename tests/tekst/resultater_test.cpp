// SPDX-License-Identifier: GPL-3.0-or-later
// The results as text and CSV, pinned to literal texts: a small file with an open edge, a series
// and a parallel resonance, and a name with a quote and a comma; with no Qt in the way.
#include "tekst/csv.h"
#include "tekst/resultater.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// 40 m: a series circuit (R 40 Ω) that resonates at 7.1 MHz, its SWR below 1.5 at the first
// point already (an open lower edge); 20 m: a parallel one (R 60 Ω) at 14.2 MHz.
std::unique_ptr<TMaalefil> Liten()
{
    const std::vector<std::string> linjer = {
        "# MHz S RI R 50",
        "6.95 -0.089038706 -0.155040975",
        "7.00 -0.101262527 -0.104143539",
        "7.05 -0.108650121 -0.052233873",
        "7.10 -0.111111111 0.000000000",
        "7.15 -0.108684465 0.051868918",
        "7.20 -0.101533754 0.102712133",
        "7.25 -0.089934737 0.151923880",
        "7.40 -0.032472748 0.284942041",
        "7.60 0.836065574 0.196721311",
        "13.60 0.836065574 0.196721311",
        "13.90 0.112320231 0.137863106",
        "14.00 0.100482567 0.092798213",
        "14.10 0.093304359 0.046602349",
        "14.20 0.090909091 -0.000000000",
        "14.30 0.093270945 -0.046277013",
        "14.40 0.100219347 -0.091526983",
        "14.50 0.111454181 -0.135112005",
        "14.80 0.836065574 -0.196721311"};
    auto fil = std::make_unique<TMaalefil>();
    std::string melding;
    EXPECT_TRUE(fil->LesLinjer(linjer, melding)) << melding;
    fil->Filnavn = "/tmp/ant \"x\", y.s1p";
    return fil;
}

std::vector<std::string> Linjer(const std::string& s)
{
    std::vector<std::string> ut;
    std::stringstream inn(s);
    for (std::string l; std::getline(inn, l);)
        ut.push_back(l);
    return ut;
}

TEST(ResultaterCSV, TjueTreKolonnerSomTekst)
{
    TFilListe filer;
    filer.push_back(Liten());
    const auto linjer = Linjer(TabellSomCSV(filer, *HFPlan(), {filer[0]->Filnavn}));
    const std::vector<std::string> vent = {
        "fil,baand,dipp_funnet,dipp_mhz,dipp_swr,dipp_i_baandet,baand_gyldig,midt_mhz,swr_midt,"
        "swr_min,swr_maks,bredde2_fra_mhz,bredde2_til_mhz,bredde2_khz,bredde2_aapen,"
        "bredde15_fra_mhz,bredde15_til_mhz,bredde15_khz,bredde15_aapen,resonans_mhz,"
        "resonans_r_ohm,resonans_type,kabel",
        "\"/tmp/ant \"\"x\"\", y.s1p\",80 m,0,,,,0,3.65,,,,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",60 m,0,,,,0,5.335,,,,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",40 m,1,7.1,1.24999999971875,1,1,7.1,1.24999999971875,"
        "1.24999999971875,1.33988820142556,6.95,7.403444027051811,453.44402705181074,1,6.95,"
        "7.278449253563668,328.4492535636678,1,7.1,40.000000009,serie,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",30 m,0,,,,1,10.125,13.174093460218648,13.174093460218648,"
        "13.174093460218648,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",20 m,1,14.200000000000001,1.2000000002199998,1,1,14.175,"
        "1.2082196087530217,1.20000000022,1.316901425392889,13.885502087307257,14.51468972273047,"
        "629.1876354232127,0,13.898277266265787,14.501923126572791,603.6458603070046,0,14.2,"
        "60.00000001099999,parallell,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",17 m,0,,,,0,18.118000000000002,,,,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",15 m,0,,,,0,21.225,,,,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",12 m,0,,,,0,24.939999999999998,,,,,,,,,,,,,,,",
        "\"/tmp/ant \"\"x\"\", y.s1p\",10 m,0,,,,0,28.85,,,,,,,,,,,,,,,",
    };
    ASSERT_EQ(linjer.size(), vent.size());
    for (std::size_t i = 0; i < vent.size(); ++i) {
        // Column by column, so a difference names its column.
        std::vector<std::string> felt, ventFelt;
        for (const auto& [l, ut] : {std::pair{&linjer[i], &felt}, std::pair{&vent[i], &ventFelt}}) {
            std::string f;
            bool sitert = false;
            for (const char c : *l) {
                if (c == '"')
                    sitert = !sitert;
                if (c == ',' && !sitert) {
                    ut->push_back(f);
                    f.clear();
                } else {
                    f += c;
                }
            }
            ut->push_back(f);
        }
        ASSERT_EQ(felt.size(), 23u) << linjer[i];
        for (std::size_t k = 0; k < 23; ++k)
            EXPECT_EQ(felt[k], ventFelt[k]) << "line " << i << ", column " << k;
    }
}

// A width open at either edge alone is a lower bound: "≥ " before it, and a difference that uses
// it is one too ("≥ " when B's is open, "≤ " when A's is).
TEST(Resultattekster, EnAapenKantGjorBreddenAapen)
{
    const auto bredde = [](double khz, bool nede, bool oppe) {
        return TBaandbredde{true, 7.0, 7.0 + khz / 1000.0, nede, oppe};
    };
    const TBaandbredde lukket = bredde(100, false, false);
    for (const auto& [nede, oppe] : {std::pair{true, false}, std::pair{false, true}}) {
        SCOPED_TRACE(nede ? "open below" : "open above");
        const TBaandbredde aapen = bredde(250, nede, oppe);
        EXPECT_EQ(BreddeTekst(aapen, lukket), "≥ 250 / 100");
        EXPECT_EQ(BreddeTekst(lukket, aapen), "100 / ≥ 250");
        EXPECT_EQ(BreddeForskjell(lukket, aapen), "≥ +150");
        EXPECT_EQ(BreddeForskjell(aapen, lukket), "≤ −150");
        EXPECT_EQ(BreddeForskjell(aapen, aapen), "–");
    }
    EXPECT_EQ(BreddeForskjell(lukket, bredde(250, false, false)), "+150");
}

TEST(Resultattekster, BreddeResonansOgForskjellSomTekst)
{
    TFilListe filer;
    filer.push_back(Liten());
    auto antenne = std::make_unique<TMaalefil>();
    std::string melding;
    ASSERT_TRUE(antenne->LesFil(KURVELO_FIXTURES "/antenne.s1p", melding)) << melding;
    filer.push_back(std::move(antenne));
    const TMaalefil& liten = *filer[0];
    const TMaalefil& ant = *filer[1];

    EXPECT_EQ(BreddeTekst(Baandbredde(liten, *HFPlan(), 2, 2.0), Baandbredde(liten, *HFPlan(), 2, 1.5)), "≥ 453 / ≥ 328");
    EXPECT_EQ(BreddeTekst(Baandbredde(liten, *HFPlan(), 4, 2.0), Baandbredde(liten, *HFPlan(), 4, 1.5)), "629 / 604");
    EXPECT_EQ(BreddeTekst(Baandbredde(liten, *HFPlan(), 0, 2.0), Baandbredde(liten, *HFPlan(), 0, 1.5)), "–");
    EXPECT_EQ(ResonansTekst(Resonans(liten, *HFPlan(), 2)), "Resonans (X = 0): 7,1000 MHz, R = 40,0 Ω (serie)");
    EXPECT_EQ(ResonansTekst(Resonans(liten, *HFPlan(), 4)),
              "Resonans (X = 0): 14,2000 MHz, R = 60,0 Ω (parallell)");
    EXPECT_EQ(Resonanstips(liten, *HFPlan(), 2), ResonansTekst(Resonans(liten, *HFPlan(), 2))) << "at the dip: no mark";
    // R matches near 7.0 MHz, X crosses zero at 7.35: the crossing is not the dip's.
    std::vector<std::string> linjer = {"# MHz S RI R 50"};
    for (int k = 0; k <= 60; ++k) {
        const double f = 6.8 + 0.01 * k;
        const double r = 50.0 + 2000.0 * (f - 7.0) * (f - 7.0), x = 30.0 * (f - 7.35);
        const double n = (r + 50) * (r + 50) + x * x;
        linjer.push_back(std::to_string(f) + " " + std::to_string((r * r - 2500 + x * x) / n) + " " +
                         std::to_string(100 * x / n));
    }
    TMaalefil skjev;
    std::string grunn;
    ASSERT_TRUE(skjev.LesLinjer(linjer, grunn)) << grunn;
    EXPECT_NE(Resonanstips(skjev, *HFPlan(), 2).find("\nLangt fra dippen: "), std::string::npos)
        << Resonanstips(skjev, *HFPlan(), 2);

    // B − A: the sign follows which file is B; liten's width at 40 m has an open edge.
    EXPECT_EQ(BreddeForskjell(Baandbredde(liten, *HFPlan(), 2, 2.0), Baandbredde(ant, *HFPlan(), 2, 2.0)), "≤ \u2212303");
    EXPECT_EQ(BreddeForskjell(Baandbredde(ant, *HFPlan(), 2, 2.0), Baandbredde(liten, *HFPlan(), 2, 2.0)), "≥ +303");
    EXPECT_EQ(BreddeForskjell(Baandbredde(liten, *HFPlan(), 0, 2.0), Baandbredde(ant, *HFPlan(), 0, 2.0)), "–");
    // A width with an open edge is a lower bound, and the difference a bound with it.
    TBaandbredde lukket{true, 7.0, 7.2};
    TBaandbredde aapen{true, 7.0, 7.1, true};
    EXPECT_EQ(BreddeForskjell(lukket, aapen), "≥ \u2212100");
    EXPECT_EQ(BreddeForskjell(aapen, lukket), "≤ +100");
    EXPECT_EQ(BreddeForskjell(aapen, aapen), "–");

    const TTabelltekster t = ByggTabelltekster(filer, *HFPlan(), &liten, &ant, true);
    ASSERT_EQ(t.size(), 10u);
    // With the width the Q at the dip; an open edge makes it an upper bound.
    EXPECT_EQ(t[3][3], "≥ 453 / ≥ 328  Q ≤ 15");
    EXPECT_EQ(t[7][3], "+7 / \u22120,09");
    EXPECT_EQ(t[9][3], "≤ \u2212303");
    EXPECT_EQ(t[9][5], "\u2212317");
}

TEST(Resultattekster, UtenforBaandetFraDippenSelv)
{
    // A series circuit resonating at 6.9 MHz: its 40 m dip lies below the band. The dip's cell
    // and, with the bandwidth shown, its width's cell are outside the band; nothing else is.
    std::vector<std::string> linjer = {"# MHz S RI R 50"};
    for (int k = 0; k <= 20; ++k) {
        const double f = 6.6 + 0.04 * k;
        const double r = 55.0 / 50.0, x = 300.0 * (f / 6.9 - 6.9 / f) / 50.0;
        const double n = (r + 1) * (r + 1) + x * x;
        linjer.push_back(std::to_string(f) + " " + std::to_string((r * r - 1 + x * x) / n) + " " +
                         std::to_string(2 * x / n));
    }
    TFilListe filer;
    filer.push_back(std::make_unique<TMaalefil>());
    std::string melding;
    ASSERT_TRUE(filer[0]->LesLinjer(linjer, melding)) << melding;
    filer.push_back(Liten());
    ASSERT_TRUE(DippIBaand(*filer[0], *HFPlan(), 2).Funnet);
    ASSERT_FALSE(DippIBaand(*filer[0], *HFPlan(), 2).IBaandet);
    for (const bool bredde : {false, true}) {
        const int per = bredde ? 3 : 2;
        const TTabelltekster t = ByggTabelltekster(filer, *HFPlan(), nullptr, nullptr, bredde);
        for (int rad = 0; rad < static_cast<int>(t.size()); ++rad)
            for (int k = 0; k < Tabellkolonner(*HFPlan()); ++k) {
                const bool vent = k == 3 && (rad == 1 || (bredde && rad == 3));
                EXPECT_EQ(UtenforBaandet(filer, *HFPlan(), rad, k, bredde), vent) << rad << "," << k << " " << per;
                EXPECT_EQ(Cellesort(filer, *HFPlan(), nullptr, nullptr, rad, k, bredde).UtenforBaandet, vent);
                if (vent && rad == 1) {
                    EXPECT_EQ(t[rad][k].front(), '(');
                }
            }
    }

    // What each cell is, with the bandwidth shown and the first file as A.
    struct Tilfelle {
        int rad, kolonne;
        TCelleart art;
        int fil;
        bool ab, sist;
    };
    const Tilfelle tilfeller[] = {
        {0, 0, TCelleart::Hode, -1, false, false},     {0, 4, TCelleart::Hode, -1, false, false},
        {1, 0, TCelleart::Filnavn, 0, true, false},    {1, 3, TCelleart::Dipp, 0, true, false},
        {2, 0, TCelleart::Radnavn, 0, true, false},    {2, 9, TCelleart::Baand, 0, true, false},
        {3, 0, TCelleart::Radnavn, 0, true, true},     {3, 1, TCelleart::Baand, 0, true, true},
        {4, 0, TCelleart::Filnavn, 1, false, false},   {6, 2, TCelleart::Baand, 1, false, true},
        {7, 0, TCelleart::Forskjell, -1, false, false}, {9, 5, TCelleart::Forskjell, -1, false, false},
    };
    for (const Tilfelle& c : tilfeller) {
        const TCellesort s = Cellesort(filer, *HFPlan(), filer[0].get(), nullptr, c.rad, c.kolonne, true);
        EXPECT_EQ(s.Art, c.art) << c.rad << "," << c.kolonne;
        EXPECT_EQ(s.Fil, c.fil) << c.rad << "," << c.kolonne;
        EXPECT_EQ(s.AB, c.ab) << c.rad << "," << c.kolonne;
        EXPECT_EQ(s.Sist, c.sist) << c.rad << "," << c.kolonne;
    }
    EXPECT_TRUE(Cellesort(filer, *HFPlan(), nullptr, nullptr, 2, 0, false).Sist) << "without widths the band row closes";
}

} // namespace
