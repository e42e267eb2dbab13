// SPDX-License-Identifier: GPL-3.0-or-later
// What each view does with the pointer and the keyboard's cursor: where a drag, the wheel and
// the page keys go, how the arrow keys and Home/End move the cursor, and what the read-out names.
#include "diagram/peker.h"
#include "diagram/tegning.h"
#include "data/kilder.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// The window's side of the pointer, as a record of what it was asked.
class TOpptak : public TDiagramEier {
public:
    void VelgBaand(int) override {}
    void SlippBaand() override { ++Sluppet; }
    void SettOmraade(double fra, double til) override { Omraade = {fra, til}; }
    void OppdaterDiagram() override {}
    void SettStatustekst(const std::string& t) override { Tekst = t; }
    int Sluppet = 0;
    std::optional<std::pair<double, double>> Omraade;
    std::string Tekst;
};

// A dipole of 1201 points from 6,5 to 7,7 MHz, named by its time, and a table of SWR alone.
TFilListe Filene(const MidlertidigMappe& mappe)
{
    TFilListe filer;
    const std::string sti = mappe.Sti("VNA_240502_120000.s1p").string();
    syntetisk::SkrivDipol(sti, 7.1);
    filer.push_back(std::make_unique<TS1P>());
    std::string melding;
    EXPECT_TRUE(filer.back()->LesS1P(sti, melding)) << melding;
    filer.push_back(std::make_unique<TS1P>());
    EXPECT_TRUE(TolkTabell(*filer.back(), "Freq;SWR\n6,9;3\n7,1;1,2\n7,3;3\n", melding)) << melding;
    filer.back()->Filnavn = "/m/enkel.csv";
    filer.back()->Valg.Fargeindeks = 1;
    return filer;
}

enum class THjul { VedPekeren, OmMidten, Ingen };

TEST(Visningsarter, PekerenOgTastaturetIHverVisning)
{
    struct Tilfelle {
        TDiagramtype Type;
        bool Drar;        // a left press begins a drag zoom
        THjul Hjul;       // what the wheel zooms about
        bool Blar;        // Page Up moves the view half its width
        bool LangsSporet; // the arrow keys walk along the trace, not the plot's columns
        const char* Start; // the read-out's beginning
        bool MedEnkel;    // the file of SWR alone is in the read-out
    };
    MidlertidigMappe mappe;
    const TFilListe filer = Filene(mappe);
    for (const Tilfelle& t : {
             Tilfelle{TDiagramtype::SWR, true, THjul::VedPekeren, true, false, "f = 7,", true},
             Tilfelle{TDiagramtype::Impedans, true, THjul::VedPekeren, true, false, "f = 7,", false},
             Tilfelle{TDiagramtype::Smith, false, THjul::OmMidten, true, true, "VNA_240502_120000: 7,", false},
             Tilfelle{TDiagramtype::Historikk, false, THjul::Ingen, false, false, "VNA_240502_120000: 02.05.2024", false},
         }) {
        SCOPED_TRACE(static_cast<int>(t.Type));
        TVisning v;
        v.Type = t.Type;
        VisBaand(v, filer, 2); // 40 m
        const TDiagramData data{filer, filer[0].get(), nullptr};
        TUtforming u;
        TegnDiagramBilde(700, 400, v, data, &u);
        ASSERT_TRUE(u.Tegnbar);
        const TRekt p = u.Plott;
        const int midt = (p.Left + p.Right) / 2;
        const double bredde = v.TilMHz - v.FraMHz;

        TOpptak eier;
        TPeker peker;
        TPekerstyring styring(eier, v, u, peker, filer);
        styring.MusFlyttXY(midt, (p.Top + p.Bottom) / 2);
        EXPECT_EQ(eier.Tekst.rfind(t.Start, 0), 0u) << eier.Tekst;
        EXPECT_EQ(eier.Tekst.find("enkel: SWR ") != std::string::npos, t.MedEnkel) << eier.Tekst;
        // On the chart the place's own impedance comes after the files'.
        EXPECT_EQ(eier.Tekst.find("     Pekeren: R ") != std::string::npos, t.Type == TDiagramtype::Smith)
            << eier.Tekst;

        styring.MusNed(TMusknapp::Venstre, midt);
        EXPECT_EQ(peker.Drar, t.Drar);
        styring.MusOpp(midt);

        // Ten pixels in a quarter from the left: a straight axis, so its frequency by hand.
        const int x = p.Left + (p.Right - p.Left) / 4;
        const double fx = v.FraMHz + double(x - p.Left) / (p.Right - p.Left) * bredde;
        const double fc = (v.FraMHz + v.TilMHz) / 2;
        styring.Hjul(120, x);
        if (t.Hjul == THjul::Ingen) {
            EXPECT_FALSE(eier.Omraade);
            EXPECT_EQ(eier.Sluppet, 0);
        } else {
            ASSERT_TRUE(eier.Omraade);
            const double fast = t.Hjul == THjul::VedPekeren ? fx : fc; // stays where it was
            EXPECT_NEAR(eier.Omraade->second - eier.Omraade->first, 0.8 * bredde, 1e-9);
            EXPECT_NEAR((fast - eier.Omraade->first) / (eier.Omraade->second - eier.Omraade->first),
                        (fast - v.FraMHz) / bredde, 1e-9);
            EXPECT_EQ(eier.Sluppet, 1);
        }
        eier.Omraade.reset();
        styring.Bla(1);
        if (t.Blar) {
            ASSERT_TRUE(eier.Omraade);
            EXPECT_NEAR(eier.Omraade->first, v.FraMHz + bredde / 2, 1e-9);
            EXPECT_NEAR(eier.Omraade->second, v.TilMHz + bredde / 2, 1e-9);
        } else {
            EXPECT_FALSE(eier.Omraade);
        }

        // The cursor's first step begins in the middle: of the plot, or on the chart at the
        // measured point nearest the view's centre; End goes to the plot's edge or the trace's end.
        peker = {};
        styring.FlyttPekeren(1);
        EXPECT_TRUE(peker.MusOver);
        EXPECT_EQ(peker.LangsSporet, t.LangsSporet);
        if (t.LangsSporet)
            EXPECT_NEAR(peker.SporMHz, fc, 0.0005 + 1e-9);
        else
            EXPECT_EQ(peker.MusX, midt + 1);
        styring.FlyttPekerenTilEnden(1);
        if (t.LangsSporet) {
            EXPECT_LE(peker.SporMHz, v.TilMHz);
            EXPECT_GT(peker.SporMHz, v.TilMHz - 0.001 - 1e-9);
        } else {
            EXPECT_EQ(peker.MusX, p.Right);
        }
    }
}

} // namespace
