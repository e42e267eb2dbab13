// SPDX-License-Identifier: GPL-3.0-or-later
// The window's state on its own, without a widget: the file list's rules, A and B through every
// change of the list, and the scale.
#include "window/tilstand.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TS1P> Fil(const std::string& sti)
{
    auto f = std::make_unique<TS1P>();
    f->Filnavn = sti;
    return f;
}

std::vector<std::string> Navn(const TTilstand& t)
{
    std::vector<std::string> n;
    for (const auto& f : t.Filer)
        n.push_back(f->Visningsnavn());
    return n;
}

std::string Navn(const TS1P* f) { return f ? f->Visningsnavn() : "-"; }

} // namespace

TEST(Tilstand, FilerLeggesTilEnGangMedLedigFargeOgMappe)
{
    TTilstand t;
    EXPECT_TRUE(t.LeggTil(Fil("/m/a.s1p")));
    EXPECT_TRUE(t.LeggTil(Fil("/n/b.s1p")));
    EXPECT_FALSE(t.LeggTil(Fil("/M/A.S1P"))) << "the same path without case is the same file";
    EXPECT_FALSE(t.LeggTil(nullptr));
    EXPECT_EQ(Navn(t), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(t.Filer[0]->Valg.Fargeindeks, 0);
    EXPECT_EQ(t.Filer[1]->Valg.Fargeindeks, 1);
    EXPECT_EQ(t.SisteMappe, "/n/");
    EXPECT_TRUE(t.Kjenner("/m/A.s1p"));

    // A removed file's colour and path are free again.
    t.Fjern(0);
    t.Fjern(7); // no such file: nothing happens
    EXPECT_FALSE(t.Kjenner("/m/a.s1p"));
    EXPECT_TRUE(t.LeggTil(Fil("/m/a.s1p")));
    EXPECT_EQ(t.Filer[1]->Valg.Fargeindeks, 0);
    t.FjernAlle();
    EXPECT_TRUE(t.Filer.empty());
    EXPECT_TRUE(t.LeggTil(Fil("/n/b.s1p")));
}

TEST(Tilstand, ABFolgerFileneGjennomEndringer)
{
    TTilstand t;
    t.FileneEndret();
    EXPECT_EQ(t.FilA(), nullptr);
    EXPECT_EQ(t.FilB(), nullptr);

    // Two files in one load: A the first, B the last.
    t.LeggTil(Fil("/m/a.s1p"));
    t.LeggTil(Fil("/m/b.s1p"));
    t.FileneEndret();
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
    t.FileneEndret();
    EXPECT_EQ(Navn(t.FilA()), "b");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // A file before them removed: both follow their names, not their places.
    t.Fjern(0);
    t.FileneEndret();
    EXPECT_EQ(Navn(t.FilA()), "b");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // A's file removed: with one file left, A and B both take it.
    t.Fjern(t.A());
    t.FileneEndret();
    EXPECT_EQ(Navn(t), (std::vector<std::string>{"a"}));
    EXPECT_EQ(Navn(t.FilA()), "a");
    EXPECT_EQ(Navn(t.FilB()), "a");

    // Until the list's change is taken in, a stale index finds no file rather than a wrong one.
    t.FjernAlle();
    EXPECT_EQ(t.FilA(), nullptr);
    t.FileneEndret();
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
    EXPECT_EQ(t.Visning.SkalaTopp, 50.0);
    t.VelgSkala(6);
    t.VelgSkala(-1);
    EXPECT_EQ(t.Skala(), 5) << "a place outside the tops is ignored";
}
