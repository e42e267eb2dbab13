// SPDX-License-Identifier: GPL-3.0-or-later
// The results table as text: columns aligned by characters, not bytes.
#include "tekst/teksttabell.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// Splits the finished table into lines, so that the test can compare each row, padding included,
// with the text expected.
std::vector<std::string> Del(const std::string& s, char skille)
{
    std::vector<std::string> ut;
    std::stringstream inn(s);
    for (std::string l; std::getline(inn, l, skille);)
        ut.push_back(l);
    return ut;
}

TEST(Teksttabell, KolonnerStillesOppEtterTegn)
{
    // The widest name, "B − A: å", is 8 characters but 11 bytes in UTF-8; with two spaces after
    // it, the second column starts at character 10.
    const TTabelltekster t = {{"Fil", "40 m"}, {"B − A: å", "–"}, {"x", "7,0500 / 1,23"}};
    const auto linjer = Del(TabellSomTekst(t), '\n');
    ASSERT_GE(linjer.size(), 3u);
    EXPECT_EQ(linjer[0], "Fil       40 m");
    EXPECT_EQ(linjer[1], "B − A: å  –");
    EXPECT_EQ(linjer[2], "x         7,0500 / 1,23");
}

} // namespace
