// SPDX-License-Identifier: GPL-3.0-or-later
// The file side of the reader, with the block size open so tests can put line ends on block edges.
#pragma once

#include <cstddef>
#include <string>

struct TLesestyring;

class TMaalefil;

inline constexpr std::size_t StandardBlokk = std::size_t{1} << 20;

// No usable line is anywhere near this long; a longer one is passed over without being kept, so
// memory follows the data, not the longest line.
inline constexpr std::size_t LengsteLinje = std::size_t{1} << 20;

// kanDele: a big file may be read in two halves at once (the same result as in one go).
bool LesTouchstoneIBlokker(TMaalefil& fil, const std::string& filnavn, std::size_t blokk,
                    std::string& melding, TLesestyring* styring = nullptr, bool kanDele = true);
