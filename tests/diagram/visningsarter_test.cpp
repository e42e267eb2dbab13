// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of view behind one interface: what each does with the pointer and the keyboard's
// cursor (where a drag, the wheel and the page keys go, how the arrow keys and Home/End move the
// cursor, what the read-out names), the list of kinds, and an overlay added over one of them or
// over all with one registration.
#include "diagram/diagramlag.h"
#include "diagram/maler.h"
#include "diagram/peker.h"
#include "diagram/tegning.h"
#include "diagram/visningsart.h"
#include "data/kilder.h"
#include "support/filer.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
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
    filer.push_back(std::make_unique<TMaalefil>());
    std::string melding;
    EXPECT_TRUE(filer.back()->LesFil(sti, melding)) << melding;
    filer.push_back(std::make_unique<TMaalefil>());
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

// Each kind is listed once, at the place its type and the settings' number give it; the words and
// numbers the window and the report program take lead to it, and nothing else does.
TEST(Visningsarter, ListenGirHverArtSinPlass)
{
    ASSERT_EQ(Visningsarter().size(), 5u);
    const char* ord[] = {"swr", "impedans", "smith", "historikk", "tid"};
    for (std::size_t i = 0; i < Visningsarter().size(); ++i) {
        const TDiagramtype type = Visningsarter()[i]->Navn().Type;
        EXPECT_EQ(static_cast<std::size_t>(type), i);
        EXPECT_EQ(&Visningsart(type), Visningsarter()[i]);
        EXPECT_EQ(VisningNummer(static_cast<long long>(i)), type);
        EXPECT_EQ(VisningMedOrd(ord[i]), type);
        EXPECT_EQ(static_cast<std::size_t>(NesteVisning(type)), (i + 1) % 5);
    }
    for (const long long n : {-1LL, 5LL, 1LL << 40})
        EXPECT_FALSE(VisningNummer(n)) << n;
    for (const char* o : {"", "SWR", "Smith", "smith ", "polar"})
        EXPECT_FALSE(VisningMedOrd(o)) << o;
    EXPECT_EQ(Oppramsing(&TVisningsnavn::Valg, ", ", " og "), "SWR, Impedans, Smith, Historikk og Tid");
}

// A stand-in for an overlay that will come (a matching network on the Smith chart, markers in
// every view): a square of its own colour in the middle of the plot, and a word in the read-out.
class TFirkant : public TLag {
public:
    static inline const QColor Farge{255, 0, 255};
    void Tegn(maling::Maler& m) const override
    {
        ++Tegnet;
        const int x = (m.P().Left + m.P().Right) / 2, y = (m.P().Top + m.P().Bottom) / 2;
        m.L.SettBorste(Farge);
        m.L.FyllRekt(x - 10, y - 10, x + 11, y + 11);
    }
    std::string Avlesning(const TPekersted&) const override { return "firkant"; }
    mutable int Tegnet = 0;
};

bool HarFirkanten(const QImage& b, const TUtforming& u)
{
    return b.pixelColor((u.Plott.Left + u.Plott.Right) / 2 + 5, (u.Plott.Top + u.Plott.Bottom) / 2 + 5) ==
           TFirkant::Farge;
}

// Added with one registration, over the Smith chart or over every view, and gone with it; the
// views' own painting and read-out are what they were, its part after theirs.
TEST(Visningsarter, EtLagLeggesTilMedEnRegistrering)
{
    MidlertidigMappe mappe;
    const TFilListe filer = Filene(mappe);
    const auto vis = [&](TDiagramtype type, TUtforming& u, std::string& avlest, const TPeker& peker = {}) {
        TVisning v;
        v.Type = type;
        VisBaand(v, filer, 2);
        TDiagramData data{filer, filer[0].get(), nullptr};
        data.Peker = peker;
        const QImage b = TegnDiagramBilde(700, 400, v, data, &u);
        TOpptak eier;
        TPeker p;
        TPekerstyring styring(eier, v, u, p, filer);
        styring.MusFlyttXY((u.Plott.Left + u.Plott.Right) / 2 - 40, (u.Plott.Top + u.Plott.Bottom) / 2 - 40);
        avlest = eier.Tekst;
        return b;
    };
    TFirkant firkant;
    std::map<TDiagramtype, std::pair<QImage, std::string>> uten;
    for (const TVisningsart* art : Visningsarter()) {
        TUtforming u;
        std::string avlest;
        const QImage b = vis(art->Navn().Type, u, avlest);
        EXPECT_FALSE(HarFirkanten(b, u));
        uten[art->Navn().Type] = {b, avlest};
    }
    {
        const TLagregistrering over(firkant, TDiagramtype::Smith);
        for (const TVisningsart* art : Visningsarter()) {
            const TDiagramtype type = art->Navn().Type;
            SCOPED_TRACE(static_cast<int>(type));
            TUtforming u;
            std::string avlest;
            const QImage b = vis(type, u, avlest);
            EXPECT_EQ(HarFirkanten(b, u), type == TDiagramtype::Smith);
            EXPECT_EQ(avlest, type == TDiagramtype::Smith ? uten[type].second + "     firkant" : uten[type].second);
            if (type != TDiagramtype::Smith) {
                EXPECT_TRUE(b == uten[type].first);
            }
        }
        const TLagregistrering overAlle(firkant);
        for (const TVisningsart* art : Visningsarter()) {
            TUtforming u;
            std::string avlest;
            EXPECT_TRUE(HarFirkanten(vis(art->Navn().Type, u, avlest), u)) << static_cast<int>(art->Navn().Type);
            EXPECT_TRUE(avlest.ends_with("     firkant")) << avlest;
        }
        // Under the pointer: the SWR view's dotted line runs across the square.
        TUtforming u;
        std::string avlest;
        vis(TDiagramtype::SWR, u, avlest);
        TPeker peker;
        peker.MusOver = true;
        peker.MusX = (u.Plott.Left + u.Plott.Right) / 2 + 5;
        const QImage b = vis(TDiagramtype::SWR, u, avlest, peker);
        int stiplet = 0;
        for (int y = (u.Plott.Top + u.Plott.Bottom) / 2 - 9; y <= (u.Plott.Top + u.Plott.Bottom) / 2 + 9; ++y)
            stiplet += b.pixelColor(peker.MusX, y) != TFirkant::Farge;
        EXPECT_GT(stiplet, 3);
    }
    // Gone with its registration; the program's own overlays stay.
    const std::vector<const TLag*> igjen = Lagene(TDiagramtype::Smith);
    EXPECT_EQ(std::count(igjen.begin(), igjen.end(), &firkant), 0);
    TUtforming u;
    std::string avlest;
    const QImage b = vis(TDiagramtype::Smith, u, avlest);
    EXPECT_TRUE(b == uten[TDiagramtype::Smith].first);
    EXPECT_EQ(avlest, uten[TDiagramtype::Smith].second);
}

// A painting in slices paints an overlay once, in its own step: the pixels of one in one go.
TEST(Visningsarter, LagetIEnDelvisTegning)
{
    MidlertidigMappe mappe;
    TFilListe filer;
    for (int i = 0; i < 30; ++i) {
        filer.push_back(SyntetiskFil(mappe, "f" + std::to_string(i) + ".s1p", 3000));
        ASSERT_TRUE(filer.back());
        filer.back()->Valg.Fargeindeks = i;
    }
    TFirkant firkant;
    const TLagregistrering over(firkant);
    TVisning v;
    VisBaand(v, filer, HelePlanen);
    const TDiagramData data{filer, nullptr, nullptr, true, {}};
    TUtforming u;
    const QImage hel = TegnDiagramBilde(900, 500, v, data, &u);
    ASSERT_TRUE(HarFirkanten(hel, u));
    firkant.Tegnet = 0;
    QImage bilde(900, 500, QImage::Format_RGB32);
    bilde.setDotsPerMeterX(3780);
    bilde.setDotsPerMeterY(3780);
    TDiagramlag lag;
    lag.SettDelvis(std::chrono::milliseconds(0), 1); // a file a slice
    int slag = 0;
    do {
        QPainter maler(&bilde);
        lag.Tegn(maler, 900, 500, v, data);
        ASSERT_LT(++slag, 1000) << "a painting in slices ends";
    } while (!lag.Ferdig());
    EXPECT_GT(slag, 2);
    EXPECT_EQ(firkant.Tegnet, 1);
    EXPECT_TRUE(bilde == hel);
}

} // namespace
