// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo_les_en_fil FIL: reads FIL once; kurvelo_les_en_fil --lag N FIL: writes a synthetic MA
// file of N points first. Prints the number of points and the size of the point array.
#include "data/maalefil.h"
#include "support/syntetisk.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--lag")
        return syntetisk::SkrivFil(argv[3], std::atol(argv[2]), syntetisk::Format::MA) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "bruk: %s FIL | --lag N FIL\n", argv[0]);
        return 2;
    }
    TMaalefil fil;
    std::string melding;
    if (!fil.LesFil(argv[1], melding)) {
        std::fprintf(stderr, "%s\n", melding.c_str());
        return 1;
    }
    std::printf("%d punkter, punkttabell %.1f MB (kapasitet %.1f MB)\n", fil.AntallPunkter(),
                fil.Sveip().Antall() * sizeof(TSveippunkt) / 1e6,
                fil.Sveip().Plass() * sizeof(TSveippunkt) / 1e6);
    return 0;
}
