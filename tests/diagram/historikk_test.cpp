// SPDX-License-Identifier: GPL-3.0-or-later
// The history view: the time axis's steps, and each file's point where its time and dip are.
#include "diagram/historikktegning.h"
#include "diagram/peker.h"
#include "diagram/tegning.h"
#include "diagram/tidsakse.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Days across New Year say their year; within one year they need not.
TEST(Tidsakse, DagerOverNyttaarHarAaret)
{
    const double fra = static_cast<double>(Veggtid({2024, 12, 24}));
    const std::vector<TMerke> over = Tidsmerker(fra, fra + 20 * 86400.0, 10);
    ASSERT_GE(over.size(), 5u);
    bool i2024 = false, i2025 = false;
    for (const TMerke& m : over) {
        const std::string e = m.Etikett.toStdString();
        EXPECT_EQ(e.size(), 8u) << e; // DD.MM.YY
        i2024 = i2024 || e.ends_with(".12.24");
        i2025 = i2025 || e.ends_with(".01.25");
    }
    EXPECT_TRUE(i2024 && i2025);
    const double mai = static_cast<double>(Veggtid({2024, 5, 1}));
    for (const TMerke& m : Tidsmerker(mai, mai + 20 * 86400.0, 10))
        EXPECT_EQ(m.Etikett.size(), 5) << m.Etikett.toStdString(); // DD.MM
}

TVisning Historikk40m()
{
    TVisning v;
    v.Type = TDiagramtype::Historikk;
    v.ValgtBaand = 2;
    return v;
}

std::unique_ptr<TMaalefil> Les(const std::string& sti)
{
    auto f = std::make_unique<TMaalefil>();
    std::string melding;
    return f->LesFil(sti, melding) ? std::move(f) : nullptr;
}

// A file made with its dip at f0 and named by its time.
std::unique_ptr<TMaalefil> Dipol(const MidlertidigMappe& mappe, const std::string& navn, double f0)
{
    const std::string sti = mappe.Sti(navn).string();
    syntetisk::SkrivDipol(sti, f0);
    return Les(sti);
}

TEST(Historikkvisning, PunkteneStaarVedTidOgDipp)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240503_120000.s1p", 7.05));
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.15));
    filer.push_back(Dipol(mappe, "VNA_240502_120000.s1p", 7.10));
    auto tjue = std::make_unique<TMaalefil>();
    {
        const std::string sti = mappe.Sti("VNA_240504_120000.s1p").string();
        syntetisk::SkrivDipol(sti, 14.1, 13.0, 15.0);
        std::string melding;
        ASSERT_TRUE(tjue->LesFil(sti, melding));
    }
    filer.push_back(std::move(tjue));
    for (std::size_t i = 0; i < filer.size(); ++i) {
        ASSERT_TRUE(filer[i]);
        filer[i]->Valg.Fargeindeks = static_cast<int>(i);
    }
    TVisning v;
    v.Type = TDiagramtype::Historikk;
    v.ValgtBaand = 2;
    const TDiagramData data{filer, filer[0].get(), nullptr};
    TUtforming u;
    const QImage bilde = TegnDiagramBilde(700, 400, v, data, &u);
    ASSERT_TRUE(u.Tegnbar);
    ASSERT_EQ(u.Flate<THistorikkflate>().Punkter.size(), 4u);
    // In time order: the 1st, 2nd, 3rd of May, and the 20 m file (no dip in 40 m) last.
    EXPECT_EQ(u.Flate<THistorikkflate>().Punkter[0].Fil, filer[1].get());
    EXPECT_EQ(u.Flate<THistorikkflate>().Punkter[3].Fil, filer[3].get());
    // Where each file's mark is, found by its colour in the picture, not by the painter's own
    // mapping: above the SWR squares at the bottom, the dips' circles; at the bottom edge, the
    // 20 m file's triangle.
    const auto midt = [&](int farge, int fra, int til) {
        double sx = 0, sy = 0;
        int n = 0;
        for (int y = fra; y <= til; ++y)
            for (int x = u.Plott.Left + 1; x < u.Plott.Right; ++x)
                if (bilde.pixelColor(x, y) == Filfarge(farge)) {
                    sx += x;
                    sy += y;
                    ++n;
                }
        return n ? QPointF(sx / n, sy / n) : QPointF(-1, -1);
    };
    const int over = u.Plott.Bottom - 12;
    const QPointF mai1 = midt(1, u.Plott.Top, over), mai2 = midt(2, u.Plott.Top, over), mai3 = midt(0, u.Plott.Top, over);
    const QPointF mai4 = midt(3, over, u.Plott.Bottom);
    ASSERT_GT(mai1.x(), u.Plott.Left);
    ASSERT_GT(mai4.x(), u.Plott.Left);
    // Later is to the right, in equal steps for equal times; a higher dip is higher up, in equal
    // steps for equal differences (7.15, 7.10, 7.05 MHz).
    EXPECT_LT(mai1.x(), mai2.x());
    EXPECT_NEAR(mai2.x() - mai1.x(), mai3.x() - mai2.x(), 1.5);
    EXPECT_NEAR(mai4.x() - mai3.x(), mai3.x() - mai2.x(), 1.5);
    EXPECT_LT(mai1.y(), mai2.y()) << "the MHz axis is upside down";
    EXPECT_NEAR(mai2.y() - mai1.y(), mai3.y() - mai2.y(), 1.5);
    EXPECT_GT(mai4.y(), u.Plott.Bottom - 12);

    // Without a band, the view asks for one.
    v.ValgtBaand = HelePlanen;
    const QImage uten = TegnDiagramBilde(700, 400, v, data, &u);
    EXPECT_FALSE(u.Flate<THistorikkflate>().Baand);
    EXPECT_TRUE(u.Flate<THistorikkflate>().Punkter.empty());
}

// One time only (every file of one moment, or a single file): the axis still spans some time,
// with labels, and the point stands inside the frame, not on its edge.
TEST(Historikkvisning, EnTidHarSpennOgEtiketter)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.10));
    ASSERT_TRUE(filer[0]);
    filer[0]->Valg.Fargeindeks = 2;
    const TVisning v = Historikk40m();
    TUtforming u;
    const QImage bilde = TegnDiagramBilde(700, 400, v, {filer}, &u);
    ASSERT_TRUE(u.Tegnbar);
    EXPECT_GE(u.Flate<THistorikkflate>().Tidsmerker.size(), 2u);
    int venstre = u.Plott.Right, hoyre = u.Plott.Left;
    for (int y = u.Plott.Top; y < u.Plott.Bottom - 12; ++y)
        for (int x = u.Plott.Left; x <= u.Plott.Right; ++x)
            if (bilde.pixelColor(x, y) == Filfarge(2)) {
                venstre = std::min(venstre, x);
                hoyre = std::max(hoyre, x);
            }
    ASSERT_LE(venstre, hoyre) << "no point drawn";
    EXPECT_GT(venstre, u.Plott.Left + 20);
    EXPECT_LT(hoyre, u.Plott.Right - 20);
}

// A dip at f0 whose resistance is r: SWR r / 50 in the dip.
std::unique_ptr<TMaalefil> HoyDipp(const MidlertidigMappe& mappe, const std::string& navn, double f0, double r)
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
    return Les(sti);
}

// An SWR above the right axis is not lost above the plot: an arrow in its colour at the top edge.
TEST(Historikkvisning, SWROverAksenErEnPilIKanten)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    filer.push_back(Dipol(mappe, "VNA_240501_120000.s1p", 7.10));
    filer.push_back(HoyDipp(mappe, "VNA_240502_120000.s1p", 7.05, 1000.0));
    ASSERT_TRUE(filer[0] && filer[1]);
    filer[0]->Valg.Fargeindeks = 0;
    filer[1]->Valg.Fargeindeks = 1;
    const TVisning v = Historikk40m();
    TUtforming u;
    const QImage bilde = TegnDiagramBilde(700, 400, v, {filer}, &u);
    ASSERT_EQ(u.Flate<THistorikkflate>().Punkter.size(), 2u);
    EXPECT_NEAR(u.Flate<THistorikkflate>().Punkter[1].Dipp.SWR, 20.0, 0.01);
    const int x = TidTilX(u, static_cast<double>(u.Flate<THistorikkflate>().Punkter[1].Tid.Tid));
    EXPECT_EQ(bilde.pixelColor(x, u.Plott.Top + 6), Filfarge(1));
    // The one within the axis keeps its square where its SWR is.
    const int x0 = TidTilX(u, static_cast<double>(u.Flate<THistorikkflate>().Punkter[0].Tid.Tid));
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
    styring.MusFlytt(TidTilX(u, static_cast<double>(u.Flate<THistorikkflate>().Punkter[1].Tid.Tid)) - 3);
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
