// SPDX-License-Identifier: GPL-3.0-or-later
// The window's state on its own, without a widget: the file list's rules, A and B through every
// change of the list, and the scale.
#include "support/filer.h"
#include "window/tilstand.h"

#include "tekst/matekabel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace {

std::unique_ptr<TMaalefil> Fil(const std::string& sti)
{
    auto f = std::make_unique<TMaalefil>();
    f->Filnavn = sti;
    return f;
}

std::vector<std::string> Navn(const TTilstand& t)
{
    std::vector<std::string> n;
    for (const auto& f : t.Filer())
        n.push_back(f->Visningsnavn());
    return n;
}

std::string Navn(const TMaalefil* f) { return f ? f->Visningsnavn() : "-"; }

} // namespace

TEST(Tilstand, FilerLeggesTilEnGangMedLedigFargeOgMappe)
{
    TTilstand t;
    EXPECT_TRUE(t.LeggTil(Fil("/m/a.s1p")));
    EXPECT_TRUE(t.LeggTil(Fil("/n/b.s1p")));
    EXPECT_FALSE(t.LeggTil(Fil("/M/A.S1P"))) << "the same path without case is the same file";
    EXPECT_FALSE(t.LeggTil(nullptr));
    EXPECT_EQ(Navn(t), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.Filer()[0]->Valg.Fargeindeks, 0);
    EXPECT_EQ(t.Filer()[1]->Valg.Fargeindeks, 1);
    EXPECT_EQ(t.SisteMappe, "/n/");
    EXPECT_TRUE(t.Kjenner("/m/A.s1p"));

    // A removed file's colour and path are free again.
    t.Fjern(0);
    t.Fjern(7); // no such file: nothing happens
    EXPECT_FALSE(t.Kjenner("/m/a.s1p"));
    EXPECT_TRUE(t.LeggTil(Fil("/m/a.s1p")));
    EXPECT_EQ(t.Filer()[1]->Valg.Fargeindeks, 0);
    t.FjernAlle();
    EXPECT_TRUE(t.Filer().empty());
    EXPECT_TRUE(t.LeggTil(Fil("/n/b.s1p")));
}

TEST(Tilstand, ABFolgerFileneGjennomEndringer)
{
    TTilstand t;
    EXPECT_EQ(t.FilA(), nullptr);
    EXPECT_EQ(t.FilB(), nullptr);

    // Two files in one load: A the first, B the last.
    {
        const TTilstand::TSamling last(t);
        t.LeggTil(Fil("/m/a.s1p"));
        t.LeggTil(Fil("/m/b.s1p"));
    }
    EXPECT_EQ(Navn(t.FilA()), "a");
    EXPECT_EQ(Navn(t.FilB()), "b");

    // A file added and moved to the front: A and B stay with their files.
    t.VelgA(1);
    t.VelgB(0);
    t.LeggTil(Fil("/m/c.s1p"));
    t.Flytt(2, 0);
    EXPECT_EQ(Navn(t), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(Navn(t.FilA()), "b") << "a move takes the choice along";
    EXPECT_EQ(Navn(t.FilB()), "a");
    EXPECT_EQ(Navn(t.FilA()), "b");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // A file before them removed: both follow their names, not their places.
    t.Fjern(0);
    EXPECT_EQ(Navn(t.FilA()), "b");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // A's file removed: with one file left, A and B both take it.
    t.Fjern(t.A());
    EXPECT_EQ(Navn(t), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Navn(t.FilA()), "a");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // Until the list's change is told, a stale index finds no file rather than a wrong one.
    {
        const TTilstand::TSamling samlet(t);
        t.FjernAlle();
        EXPECT_EQ(t.FilA(), nullptr);
    }
    EXPECT_EQ(t.A(), -1);
    EXPECT_EQ(t.B(), -1);
}

TEST(Tilstand, FlyttTilHverPlass)
{
    struct Tilfelle {
        int fra, til;
        std::vector<std::string> rekke;
    };
    const Tilfelle tilfeller[] = {
        {0, 2, {"b", "c", "a"}}, {2, 0, {"c", "a", "b"}}, {1, 1, {"a", "b", "c"}},
        {0, 3, {"a", "b", "c"}}, {-1, 0, {"a", "b", "c"}},
    };
    for (const Tilfelle& c : tilfeller) {
        TTilstand t;
        for (const char* n : {"/a.s1p", "/b.s1p", "/c.s1p"})
            t.LeggTil(Fil(n));
        t.VelgA(0);
        t.VelgB(2);
        t.Flytt(c.fra, c.til);
        EXPECT_EQ(Navn(t), c.rekke) << c.fra << " → " << c.til;
        EXPECT_EQ(Navn(t.FilA()), "a") << c.fra << " → " << c.til;
        EXPECT_EQ(Navn(t.FilB()), "c") << c.fra << " → " << c.til;
    }
}

TEST(Tilstand, SkalaVelgesBlantToppene)
{
    TTilstand t;
    EXPECT_EQ(t.Skala(), 3);
    t.VelgSkala(5);
    EXPECT_EQ(t.Visning().SkalaTopp, 50.0);
    t.VelgSkala(6);
    t.VelgSkala(-1);
    EXPECT_EQ(t.Skala(), 5) << "a place outside the tops is ignored";
}

namespace {

// Every announcement the document makes, in order.
struct TLytter {
    std::vector<unsigned> Hva;
    explicit TLytter(TTilstand& t)
    {
        QObject::connect(&t, &TTilstand::Endret, [this](TEndring e) { Hva.push_back(static_cast<unsigned>(e)); });
    }
};

unsigned Bit(TEndring e) { return static_cast<unsigned>(e); }

} // namespace

TEST(Tilstand, HverOperasjonSierHvaDenEndret)
{
    struct Tilfelle {
        const char* navn;
        std::function<void(TTilstand&)> gjor;
        unsigned hva;
    };
    const Tilfelle tilfeller[] = {
        {"a file added", [](TTilstand& t) { t.LeggTil(Fil("/c.s1p")); }, Bit(TEndring::Filer)},
        {"a file removed", [](TTilstand& t) { t.Fjern(0); }, Bit(TEndring::Filer)},
        {"a file moved", [](TTilstand& t) { t.Flytt(0, 1); }, Bit(TEndring::Filer)},
        {"an unread file", [](TTilstand& t) { t.LeggTilUlest({{"/u.s1p", true, std::nullopt}, {}, {}}); }, Bit(TEndring::Filer)},
        {"a new read", [](TTilstand& t) { TMaalefil n; t.TaMaaling(*t.Filer()[0], std::move(n)); }, Bit(TEndring::Maalinger)},
        {"a stale file", [](TTilstand& t) { t.MerkForeldet(*t.Filer()[1], {}); }, Bit(TEndring::Maalinger)},
        {"a check mark", [](TTilstand& t) { t.SettVis(0, false); }, Bit(TEndring::Filvalg)},
        {"a length", [](TTilstand& t) { t.SettLengde(t.Filer()[0].get(), 20.5); }, Bit(TEndring::Filvalg)},
        {"a feedline, which changes the points",
         [](TTilstand& t) {
             auto k = std::make_shared<TMatekabel>();
             k->Modell.LengdeM = 5.0;
             k->Modell.Tap = {{10.0, 0.0}};
             t.SettMatekabel(0, k);
         },
         Bit(TEndring::Maalinger) | Bit(TEndring::Filvalg)},
        {"a feedline refused changes nothing",
         [](TTilstand& t) {
             auto k = std::make_shared<TMatekabel>();
             k->Modell.LengdeM = 5.0;
             k->Modell.Tap = {{10.0, 1000.0}};
             t.Filer()[0]->SettMaalt(Impedanser({{7.0, 500.0, 0.0, 10.0}, {7.1, 500.0, 0.0, 10.0}, {7.2, 500.0, 0.0, 10.0}}), false);
             t.SettMatekabel(0, k);
         },
         0u},
        {"A", [](TTilstand& t) { t.VelgA(1); }, Bit(TEndring::AB)},
        {"a band, which the advice follows", [](TTilstand& t) { t.VelgBaand(2); }, Bit(TEndring::Baand) | Bit(TEndring::Klipp)},
        {"a free range", [](TTilstand& t) { t.SlippBaand(); }, Bit(TEndring::Baand)},
        {"a zoom leaves the band", [](TTilstand& t) { t.ZoomInn(); }, Bit(TEndring::Baand) | Bit(TEndring::Omraade)},
        {"the scale", [](TTilstand& t) { t.VelgSkala(1); }, Bit(TEndring::Omraade)},
        {"the ohm axis", [](TTilstand& t) { t.SettOhmSteg(2); }, Bit(TEndring::Omraade)},
        {"the view", [](TTilstand& t) { t.VelgType(TDiagramtype::Smith); }, Bit(TEndring::Type)},
        {"the dips", [](TTilstand& t) { t.SettVisDipper(false); }, Bit(TEndring::Brytere)},
        {"the target", [](TTilstand& t) { t.SettKlippmaal(7.1); }, Bit(TEndring::Klipp)},
        {"a load", [](TTilstand& t) { t.SettLaster(true); }, Bit(TEndring::Lasting)},
        {"a row of the list", [](TTilstand& t) { t.VelgRad(1); }, Bit(TEndring::Utvalg)},
        {"a band plan", [](TTilstand& t) { t.VelgBaandplan(InnebygdPlan("Alle")); },
         Bit(TEndring::Plan) | Bit(TEndring::Baand) | Bit(TEndring::Omraade) | Bit(TEndring::Klipp)},
        {"the plan in force again", [](TTilstand& t) { t.VelgBaandplan(HFPlan()); }, 0u},
        {"the plans to choose among", [](TTilstand& t) { t.SettPlaner(InnebygdePlaner()); }, Bit(TEndring::Plan)},
    };
    for (const Tilfelle& c : tilfeller) {
        SCOPED_TRACE(c.navn);
        TTilstand t;
        {
            const TTilstand::TSamling samlet(t);
            t.LeggTil(Fil("/a.s1p"));
            t.LeggTil(Fil("/b.s1p"));
        }
        TLytter lytter(t);
        c.gjor(t);
        EXPECT_EQ(lytter.Hva, c.hva ? std::vector<unsigned>{c.hva} : std::vector<unsigned>{});
    }
}

TEST(Tilstand, EndringerISammeSamlingSiesEnGang)
{
    TTilstand t;
    TLytter lytter(t);
    {
        const TTilstand::TSamling ytre(t);
        t.LeggTil(Fil("/a.s1p"));
        {
            const TTilstand::TSamling indre(t);
            t.LeggTil(Fil("/b.s1p"));
            t.VelgSkala(2);
        }
        EXPECT_TRUE(lytter.Hva.empty()) << "the inner one ending tells nothing yet";
        t.VelgSkala(4);
        EXPECT_EQ(t.FilA(), nullptr) << "A is chosen when the list's change is told";
    }
    EXPECT_EQ(lytter.Hva, std::vector<unsigned>{Bit(TEndring::Filer) | Bit(TEndring::Omraade)});
    EXPECT_EQ(Navn(t.FilA()), "a");
    EXPECT_EQ(Navn(t.FilB()), "b");
}

TEST(Tilstand, EnLastingHolderListensEndringerTilDenErOver)
{
    TTilstand t;
    TLytter lytter(t);
    t.SettLaster(true);
    t.LeggTil(Fil("/a.s1p"));
    t.LeggTil(Fil("/b.s1p"));
    t.VelgBaand(3); // the user goes on meanwhile: that is told at once
    t.SettLaster(false);
    const std::vector<unsigned> ventet = {Bit(TEndring::Lasting), Bit(TEndring::Baand) | Bit(TEndring::Klipp),
                                          Bit(TEndring::Filer) | Bit(TEndring::Lasting)};
    EXPECT_EQ(lytter.Hva, ventet);
    EXPECT_EQ(Navn(t.FilA()), "a") << "the files of one load: A the first";
    EXPECT_EQ(Navn(t.FilB()), "b") << "and B the last";
}

TEST(Tilstand, DenValgteRadenBlirTilListenErForKort)
{
    TTilstand t;
    {
        const TTilstand::TSamling samlet(t);
        for (const char* n : {"/a.s1p", "/b.s1p", "/c.s1p"})
            t.LeggTil(Fil(n));
    }
    t.VelgRad(2);
    t.VelgRad(7); // no such row: none
    EXPECT_EQ(t.ValgtRad(), -1);
    t.VelgRad(2);
    t.Fjern(0);
    EXPECT_EQ(t.ValgtRad(), -1) << "the list has two rows now";
    t.VelgRad(0);
    t.Fjern(1);
    EXPECT_EQ(t.ValgtRad(), 0) << "the same row, now another file, as the list shows it";
}

TEST(Tilstand, FremdriftenFinnesBareMensEnLastingPaagaar)
{
    TTilstand t;
    TLytter lytter(t);
    t.SettFremdrift({1, 3, "/a.s1p", 0.5});
    EXPECT_FALSE(t.Fremdrift()) << "no load, no progress";
    t.SettLaster(true);
    t.SettFremdrift({1, 3, "/a.s1p", 0.5});
    t.SettFremdrift({1, 3, "/a.s1p", 0.5}); // the same again tells nothing
    ASSERT_TRUE(t.Fremdrift());
    EXPECT_EQ(t.Fremdrift()->Antall, 3u);
    t.SettLaster(false);
    EXPECT_FALSE(t.Fremdrift());
    EXPECT_EQ(lytter.Hva, std::vector<unsigned>(3, Bit(TEndring::Lasting)));
}

// A plan change keeps what has a name in the new plan: the band, the advice's band (its typed target
// only while its band stays the same band), and every file is analysed for the plan.
TEST(Tilstand, EnNyPlanBeholderBaandeneSomHarNavnIDen)
{
    TTilstand t;
    t.LeggTil(Fil("/a.s1p"));
    t.VelgBaand(2); // 40 m
    t.SettKlippmaal(7.1);
    t.VelgBaandplan(InnebygdPlan("HF med 160 m"));
    EXPECT_EQ(t.Visning().ValgtBaand, 3);
    EXPECT_EQ(t.KlippBaand(), 3);
    EXPECT_EQ(t.KlippMaal(), 7.1);
    EXPECT_EQ(t.Filer()[0]->Analyse.Plan, t.Plan());
    EXPECT_EQ(t.Klippgrunnlag().Plan, t.Plan());

    t.VelgBaandplan(InnebygdPlan("VHF/UHF"));
    EXPECT_EQ(t.Visning().ValgtBaand, HelePlanen);
    EXPECT_EQ(t.KlippBaand(), HelePlanen);
    EXPECT_FALSE(t.KlippMaal());
    EXPECT_FALSE(t.Klippmaal()) << "no band, no advice";

    // A free range stays free; a file added later is analysed for the plan in force.
    t.SettOmraade(144.0, 146.0);
    t.SlippBaand();
    t.VelgBaandplan(InnebygdPlan("Alle"));
    EXPECT_EQ(t.Visning().ValgtBaand, FrittOmraade);
    EXPECT_EQ(t.Visning().FraMHz, 144.0);
    t.LeggTil(Fil("/b.s1p"));
    EXPECT_EQ(t.Filer()[1]->Analyse.Plan, InnebygdPlan("Alle"));
    t.VelgBaandplan(nullptr);
    EXPECT_EQ(t.Plan(), InnebygdPlan("Alle"));
}

namespace {

// Points of one reflection against 50 Ω from 1 to 30 MHz.
std::unique_ptr<TMaalefil> MedGamma(const std::string& sti, double g)
{
    auto f = Fil(sti);
    std::vector<TPunkt> punkter;
    for (int i = 0; i < 30; ++i) {
        const double r = 50.0 * (1.0 + g) / (1.0 - g);
        punkter.push_back({1.0 + i, r, 0.0, SWRFraImpedans(r, 0.0, 50.0)});
    }
    f->SettMaalt(Impedanser(punkter));
    return f;
}

} // namespace

TEST(Tilstand, EnMatekabelSomIkkePasserLengerHuskesOgBrukesIgjenNaarDenPasser)
{
    // 10 m with 10 dB/100 m: 2 dB there and back. A file of |Γ| 0.5 fits it; an open end (|Γ|
    // 0.999) does not: the cable is not in force then, with the reason, and is again once the
    // file fits.
    TTilstand t;
    ASSERT_TRUE(t.LeggTil(MedGamma("/m/a.s1p", 0.5)));
    std::string feil;
    const auto kabel = LagLagretKabel("10,0.66,10@10", feil);
    ASSERT_TRUE(kabel) << feil;
    ASSERT_TRUE(t.SettMatekabel(0, kabel).Ok);
    TMaalefil& fil = *t.Filer()[0];
    EXPECT_EQ(fil.Valg.Kabelvalg, "10,0.66,10@10");

    std::vector<TEndring> meldt;
    QObject::connect(&t, &TTilstand::Endret, [&](TEndring e) { meldt.push_back(e); });
    EXPECT_EQ(t.TaMaaling(fil, std::move(*MedGamma("/m/a.s1p", 0.999))), TTilstand::TKabelstatus::IkkeBrukt);
    EXPECT_FALSE(fil.Valg.Matekabel);
    EXPECT_EQ(fil.Valg.Kabelvalg, "10,0.66,10@10") << "the user's choice stays";
    EXPECT_EQ(fil.Valg.Kabelgrunn.rfind("Korreksjonen gir refleksjon over 1,02 i 30 av 30 punkter", 0), 0u)
        << fil.Valg.Kabelgrunn;
    EXPECT_NEAR(fil.Sveip().Punkt(0).R, 50.0 * 1.999 / 0.001, 1e-6) << "the measurement's own points";
    ASSERT_EQ(meldt.size(), 1u);
    EXPECT_TRUE(Har(meldt[0], TEndring::Maalinger) && Har(meldt[0], TEndring::Filvalg));

    EXPECT_EQ(t.TaMaaling(fil, std::move(*MedGamma("/m/a.s1p", 0.5))), TTilstand::TKabelstatus::Igjen);
    ASSERT_TRUE(fil.Valg.Matekabel);
    EXPECT_TRUE(fil.Valg.Kabelgrunn.empty());
    // 0.5 seen through 2 dB of loss there and back: 0.5 · 10^(2/20) at the antenna.
    EXPECT_NEAR(Absverdi(Refleksjon(fil.Sveip().Punkt(9).R, fil.Sveip().Punkt(9).X, 50.0)), 0.5 * std::pow(10.0, 0.1), 1e-9);
    EXPECT_EQ(t.TaMaaling(fil, std::move(*MedGamma("/m/a.s1p", 0.5))), TTilstand::TKabelstatus::Uendret);

    // Taken away by the user: no choice left to keep.
    t.SettMatekabel(0, nullptr);
    EXPECT_TRUE(fil.Valg.Kabelvalg.empty());
}
