// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/teksttabell.h"

#include "tekst/trygg.h"

#include <algorithm>

namespace {

// "≥ 5" counts as 3, though it takes 5 bytes.
std::size_t Tegn(const std::string& s)
{
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80; // count the first byte of each UTF-8 character
    return n;
}

} // namespace

std::string TabellSomTekst(const TTabelltekster& raatekster)
{
    TTabelltekster tekster = raatekster;
    // Escaping comes before measuring, because one control byte grows to four characters and would
    // push the columns out of line.
    for (auto& rad : tekster)
        for (auto& celle : rad)
            celle = TerminalTrygg(celle);
    std::vector<std::size_t> bredde;
    for (const auto& rad : tekster)
        for (std::size_t k = 0; k < rad.size(); ++k) {
            // Rows may differ in length; a longer one adds columns.
            bredde.resize(std::max(bredde.size(), rad.size()), 0);
            bredde[k] = std::max(bredde[k], Tegn(rad[k]));
        }
    std::string ut;
    for (const auto& rad : tekster) {
        std::string linje;
        for (std::size_t k = 0; k < rad.size(); ++k) {
            linje += rad[k];
            if (k + 1 < rad.size())
                linje += std::string(bredde[k] - Tegn(rad[k]) + 2, ' ');
        }
        // Empty cells at the end of a row leave only padding behind.
        while (!linje.empty() && linje.back() == ' ')
            linje.pop_back();
        ut += linje + "\n";
    }
    return ut;
}
