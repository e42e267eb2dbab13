// SPDX-License-Identifier: GPL-3.0-or-later
// The history view: the time axis's steps, and each file's point where its time and dip are.
#include "diagram/peker.h"
#include "diagram/tegning.h"
#include "diagram/tidsakse.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <complex>
#include <fstream>
#include <iomanip>

namespace {

TEST(Tidsakse, RundeStegForSpennet)
{
    constexpr double Min = 60, Time = 3600, Dag = 86400;
    struct Tilfelle {
        double spenn;
        TTidssteg steg;
        const char* forste; // the first label for a span from 2024-05-01 00:00 (00:00:01 for months)
    };
    for (const Tilfelle& t : {
             Tilfelle{40 * Min, {TTidsenhet::Sekund, 5 * 60}, "00:00"},
             Tilfelle{10 * Time, {TTidsenhet::Sekund, 1 * 3600}, "00:00"},
             Tilfelle{3 * Dag, {TTidsenhet::Sekund, 12 * 3600}, "01.05 00:00"},
             Tilfelle{20 * Dag, {TTidsenhet::Sekund, 2 * 86400}, "01.05"},
             Tilfelle{60 * Dag, {TTidsenhet::Sekund, 7 * 86400}, "06.05"}, // a Monday
             Tilfelle{300 * Dag, {TTidsenhet::Maaned, 1}, "jun 2024"},
             Tilfelle{3 * 365 * Dag, {TTidsenhet::Maaned, 6}, "jul 2024"},
             Tilfelle{12 * 365 * Dag, {TTidsenhet::Aar, 2}, "2026"},
         }) {
        EXPECT_EQ(Tidssteg(t.spenn, 10), t.steg) << t.spenn;
        const double fra = static_cast<double>(Veggtid({2024, 5, 1})) + (t.steg.Enhet == TTidsenhet::Sekund ? 0 : 1);
        const std::vector<TMerke> merker = Tidsmerker(fra, fra + t.spenn, 10);
        ASSERT_FALSE(merker.empty()) << t.spenn;
        EXPECT_EQ(merker.front().Etikett.toStdString(), t.forste) << t.spenn;
        EXPECT_LE(merker.size(), 11u) << t.spenn;
        for (std::size_t i = 1; i < merker.size(); ++i)
            EXPECT_GT(merker[i].Verdi, merker[i - 1].Verdi);
    }
}

// A file made with its dip at f0 and named by its time.
std::unique_ptr<TS1P> Dipol(const MidlertidigMappe& mappe, const std::string& navn, double f0)
{
    const std::string sti = mappe.Sti(navn).string();
    syntetisk::SkrivDipol(sti, f0);
    auto f = std::make_unique<TS1P>();
    std::string melding;
    return f->LesS1P(sti, melding) ? std::move(f) : nullptr;
}

TEST(Historikkvisning, PunkteneStaarVedTidOgDipp)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240503_120000.s1p", 7.05));
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.15));
    filer.push_back(Dipol(mappe, "VNA_240502_120000.s1p", 7.10));
    auto tjue = std::make_unique<TS1P>();
    {
        const std::string sti = mappe.Sti("VNA_240504_120000.s1p").string();
        syntetisk::SkrivDipol(sti, 14.1, 13.0, 15.0);
        std::string melding;
        ASSERT_TRUE(tjue->LesS1P(sti, melding));
    }
    filer.push_back(std::move(tjue));
    for (std::size_t i = 0; i < filer.size(); ++i) {
        ASSERT_TRUE(filer[i]);
        filer[i]->Fargeindeks = static_cast<int>(i);
    }
    TVisning v;
    v.Type = TDiagramtype::Historikk;
    v.ValgtBaand = 2;
    const TDiagramData data{filer, filer[0].get(), nullptr};
    TUtforming u;
    const QImage bilde = TegnDiagramBilde(700, 400, v, data, &u);
    ASSERT_TRUE(u.Tegnbar);
    ASSERT_EQ(u.Historikk.Punkter.size(), 4u);
    // In time order: the 1st, 2nd, 3rd of May, and the 20 m file (no dip in 40 m) last.
    EXPECT_EQ(u.Historikk.Punkter[0].Fil, filer[1].get());
    EXPECT_EQ(u.Historikk.Punkter[3].Fil, filer[3].get());
    for (std::size_t i = 0; i < 3; ++i) {
        const THistoriepunkt& p = u.Historikk.Punkter[i];
        const int x = TidTilX(u, static_cast<double>(p.Tid.Tid));
        const int y = HistorikkMHzTilY(u, p.Dipp.FrekvMHz);
        EXPECT_EQ(bilde.pixelColor(x, y), Filfarge(p.Fil->Fargeindeks)) << i;
    }
    // Equal steps in time are equal steps across; the last file's mark is on the bottom edge.
    const auto x = [&](std::size_t i) { return TidTilX(u, static_cast<double>(u.Historikk.Punkter[i].Tid.Tid)); };
    EXPECT_NEAR(x(1) - x(0), x(2) - x(1), 1);
    EXPECT_EQ(bilde.pixelColor(x(3), u.Plott.Bottom - 3), Filfarge(3));

    // Without a band, the view asks for one.
    v.ValgtBaand = HeleHF;
    const QImage uten = TegnDiagramBilde(700, 400, v, data, &u);
    EXPECT_FALSE(u.Historikk.Baand);
    EXPECT_TRUE(u.Historikk.Punkter.empty());
}

// A dip at f0 whose resistance is r: SWR r / 50 in the dip.
std::unique_ptr<TS1P> HoyDipp(const MidlertidigMappe& mappe, const std::string& navn, double f0, double r)
{
    const std::string sti = mappe.Sti(navn).string();
    {
        std::ofstream ut(sti);
        ut << "# MHz S RI R 50\n" << std::setprecision(12);
        for (int i = 0; i <= 600; ++i) {
            const double mhz = 6.8 + 0.6 * i / 600.0;
            const std::complex<double> z(r, 500.0 * (mhz / f0 - f0 / mhz));
            const std::complex<double> g = (z - 50.0) / (z + 50.0);
            ut << mhz << ' ' << g.real() << ' ' << g.imag() << '\n';
        }
    }
    auto f = std::make_unique<TS1P>();
    std::string melding;
    return f->LesS1P(sti, melding) ? std::move(f) : nullptr;
}

// An SWR above the right axis is not lost above the plot: an arrow in its colour at the top edge.
TEST(Historikkvisning, SWROverAksenErEnPilIKanten)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.10));
    filer.push_back(HoyDipp(mappe, "VNA_240502_120000.s1p", 7.05, 1000.0));
    ASSERT_TRUE(filer[0] && filer[1]);
    filer[0]->Fargeindeks = 0;
    filer[1]->Fargeindeks = 1;
    TVisning v;
    v.Type = TDiagramtype::Historikk;
    v.ValgtBaand = 2;
    TUtforming u;
    const QImage bilde = TegnDiagramBilde(700, 400, v, {filer}, &u);
    ASSERT_EQ(u.Historikk.Punkter.size(), 2u);
    EXPECT_NEAR(u.Historikk.Punkter[1].Dipp.SWR, 20.0, 0.01);
    const int x = TidTilX(u, static_cast<double>(u.Historikk.Punkter[1].Tid.Tid));
    EXPECT_EQ(bilde.pixelColor(x, u.Plott.Top + 6), Filfarge(1));
    // The one within the axis keeps its square where its SWR is.
    const int x0 = TidTilX(u, static_cast<double>(u.Historikk.Punkter[0].Tid.Tid));
    EXPECT_EQ(bilde.pixelColor(x0, SWRTilY(Akser(v, u), 1.0) - 1), Filfarge(0));
}

TEST(Historikkvisning, PekerenLeserNaermesteFil)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.15));
    filer.push_back(Dipol(mappe, "VNA_240502_120000.s1p", 7.10));
    TVisning v;
    v.Type = TDiagramtype::Historikk;
    v.ValgtBaand = 2;
    TPeker peker;
    TUtforming u;
    TegnDiagramBilde(700, 400, v, {filer}, &u);

    class Eier : public TDiagramEier {
    public:
        std::string Tekst;
        void VelgBaand(int) override {}
        void SlippBaand() override { Sluppet = true; }
        void SettOmraade(double, double) override {}
        void OppdaterDiagram() override {}
        void SettStatustekst(const std::string& t) override { Tekst = t; }
        bool Sluppet = false;
    } eier;
    TPekerstyring styring(eier, v, u, peker, filer);
    styring.MusFlytt(TidTilX(u, static_cast<double>(u.Historikk.Punkter[1].Tid.Tid)) - 3);
    EXPECT_EQ(eier.Tekst.rfind("VNA_240502_120000: 02.05.2024 12:00:00 (navn), dipp 7,1000 MHz, SWR 1,00, "
                               "bredde (SWR 2) ", 0), 0u) << eier.Tekst;
    // A time is no frequency: no drag, wheel or page turns the view away from the band.
    styring.MusNed(TMusknapp::Venstre, u.Plott.Left + 10);
    EXPECT_FALSE(peker.Drar);
    styring.Hjul(120, u.Plott.Left + 10);
    styring.Bla(1);
    EXPECT_FALSE(eier.Sluppet);
}

} // namespace
