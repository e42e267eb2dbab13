// SPDX-License-Identifier: GPL-3.0-or-later
// The pixels a rough curve covers: exact for lines we can count by hand, clipped to the
// rectangle, and the same whatever order the segments come in (the walk skips tiles that are
// full, so an error there would show as a difference between two orders).
#include "diagram/dekning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Piksler = std::set<std::pair<int, int>>;

Piksler Dekket(const TDekning& d)
{
    Piksler p;
    d.Strekninger([&](int x1, int y, int x2) {
        for (int x = x1; x < x2; ++x)
            p.insert({x, y});
    });
    return p;
}

TEST(Dekning, StrekerSomKanTellesForHaand)
{
    struct Tilfelle {
        const char* hva;
        double x0, y0, x1, y1;
        Piksler vent;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Tilfelle tilfeller[] = {
        {"vannrett", 12.5, 21.5, 15.5, 21.5, {{12, 21}, {13, 21}, {14, 21}, {15, 21}}},
        {"loddrett", 11.2, 22.9, 11.2, 20.1, {{11, 20}, {11, 21}, {11, 22}}},
        {"skrå", 10.5, 20.5, 13.5, 23.5, {{10, 20}, {11, 21}, {12, 22}, {13, 23}}},
        {"ett punkt", 14.7, 25.2, 14.7, 25.2, {{14, 25}}},
        {"langt utenfra og inn", -1e9, 22.5, 11.5, 22.5, {{10, 22}, {11, 22}}},
        {"gjennom hele", -1e6, 24.5, 1e6, 24.5,
         {{10, 24}, {11, 24}, {12, 24}, {13, 24}, {14, 24}, {15, 24}, {16, 24}, {17, 24}, {18, 24},
          {19, 24}}},
        {"utenfor", 30.5, 21.5, 40.5, 25.5, {}},
        {"uendelig", inf, 21.5, 12.5, 21.5, {}},
        {"ikke et tall", nan, 21.5, 12.5, 21.5, {}},
    };
    for (const Tilfelle& t : tilfeller) {
        SCOPED_TRACE(t.hva);
        TDekning d(10, 20, 10, 8); // x 10 … 19, y 20 … 27
        d.Strek(t.x0, t.y0, t.x1, t.y1);
        EXPECT_EQ(Dekket(d), t.vent);
    }
}

// A run that reaches a row's right edge ends there: the next row's first pixel, and past the last
// row nothing, are no part of it.
TEST(Dekning, StrekningerSlutterVedHoyreKant)
{
    TDekning d(10, 20, 10, 8); // x 10 … 19, y 20 … 27
    d.Strek(19.5, 20.5, 19.5, 20.5);
    d.Strek(10.5, 21.5, 10.5, 21.5);
    d.Strek(18.5, 27.5, 19.5, 27.5); // the very last pixels
    d.Strek(19.5, 23.2, 19.5, 24.8); // down the last column
    std::vector<std::array<int, 3>> strekninger;
    d.Strekninger([&](int x1, int y, int x2) { strekninger.push_back({x1, y, x2}); });
    EXPECT_EQ(strekninger, (std::vector<std::array<int, 3>>{
                               {19, 20, 20}, {10, 21, 11}, {19, 23, 20}, {19, 24, 20}, {18, 27, 20}}));
}

TEST(Dekning, UtvidetTilPenselensBredde)
{
    for (const int bredde : {1, 2, 3}) {
        TDekning d(0, 0, 10, 10);
        d.Strek(5.5, 5.5, 5.5, 5.5);
        d.Utvid(bredde);
        Piksler vent;
        const int fra = -(bredde - 1) / 2, til = bredde / 2;
        for (int y = 5 + fra; y <= 5 + til; ++y)
            for (int x = 5 + fra; x <= 5 + til; ++x)
                vent.insert({x, y});
        EXPECT_EQ(Dekket(d), vent) << bredde;
    }
    TDekning kant(0, 0, 4, 4); // at the edge the square is cut, never outside
    kant.Strek(0.5, 0.5, 0.5, 0.5);
    kant.Utvid(3);
    EXPECT_EQ(Dekket(kant), (Piksler{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
}

TEST(Dekning, RekkefolgenSpillerIngenRolleOgHvertPunktErDekket)
{
    // Enough chords to fill whole tiles of 8 × 8 and 64 × 64, so the walk jumps through them.
    std::mt19937 tilfeldig(7);
    std::uniform_real_distribution<double> x(-40, 340), y(-40, 240);
    std::vector<std::pair<double, double>> punkter;
    for (int i = 0; i < 20000; ++i)
        punkter.push_back({x(tilfeldig), y(tilfeldig)});
    TDekning fram(0, 0, 300, 200), bak(0, 0, 300, 200);
    for (std::size_t i = 1; i < punkter.size(); ++i)
        fram.Strek(punkter[i - 1].first, punkter[i - 1].second, punkter[i].first, punkter[i].second);
    for (std::size_t i = punkter.size() - 1; i > 0; --i)
        bak.Strek(punkter[i].first, punkter[i].second, punkter[i - 1].first, punkter[i - 1].second);
    const Piksler a = Dekket(fram);
    EXPECT_EQ(a, Dekket(bak));
    for (const auto& [px, py] : punkter)
        if (px >= 0 && px < 300 && py >= 0 && py < 200) {
            EXPECT_TRUE(a.count({static_cast<int>(px), static_cast<int>(py)})) << px << "," << py;
        }
    // Two diagonals: only the pixels they cross.
    TDekning glissen(0, 0, 300, 200);
    glissen.Strek(0.5, 0.5, 299.5, 199.5);
    glissen.Strek(0.5, 199.5, 299.5, 0.5);
    EXPECT_LT(Dekket(glissen).size(), 2u * 300u + 2u);
}

TEST(Dekning, DiskenRundtSentrumSparerBareDetSomErDekket)
{
    // Noise about a centre fills a disc, and segments through it are walked only outside it; a
    // ring about the centre never covers the centre, so there nothing is spared at all.
    std::mt19937 tilfeldig(3);
    std::uniform_real_distribution<double> r(0.0, 1.0), v(0.0, 6.283185307179586);
    const auto tegn = [&](bool sentrum, auto&& punkt) {
        TDekning d(0, 0, 240, 240);
        if (sentrum)
            d.SettSentrum(120.0, 120.0);
        std::pair<double, double> forrige = punkt(0);
        for (int i = 1; i < 30000; ++i) {
            const auto p = punkt(i);
            d.Strek(forrige.first, forrige.second, p.first, p.second);
            forrige = p;
        }
        return Dekket(d);
    };
    std::vector<std::pair<double, double>> stoy, ring;
    for (int i = 0; i < 30000; ++i) {
        const double a = 100.0 * std::sqrt(r(tilfeldig)), b = v(tilfeldig);
        stoy.push_back({120.0 + a * std::cos(b), 120.0 + a * std::sin(b)});
        ring.push_back({120.0 + (90.0 + 10.0 * r(tilfeldig)) * std::cos(i * 0.01),
                        120.0 + (90.0 + 10.0 * r(tilfeldig)) * std::sin(i * 0.01)});
    }
    const auto fra = [](const auto& punkter) { return [&](int i) { return punkter[i]; }; };
    EXPECT_EQ(tegn(true, fra(ring)), tegn(false, fra(ring)));
    const Piksler med = tegn(true, fra(stoy)), uten = tegn(false, fra(stoy));
    // The walked pieces sample their own pixels, so a rare pixel at their ends may differ.
    std::vector<std::pair<int, int>> ulike;
    std::set_symmetric_difference(med.begin(), med.end(), uten.begin(), uten.end(),
                                  std::back_inserter(ulike));
    EXPECT_LT(ulike.size(), uten.size() / 1000) << ulike.size() << " of " << uten.size();
    for (const auto& [x, y] : stoy)
        EXPECT_TRUE(med.count({static_cast<int>(x), static_cast<int>(y)}));
}

} // namespace
