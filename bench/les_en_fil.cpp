// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo_les_en_fil FIL: reads FIL once; kurvelo_les_en_fil --lag N FIL [FORM]: writes N points of
// the synthetic antenna first, in one of the shapes of former.h (s1p, the default, s2p, ts1, ts2
// or rx), for comparing whole reads of them side by side. Prints the number of points and the size
// of the point array.
#include "bench/former.h"
#include "data/maalefil.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--lag") {
        const std::string form = argc == 5 ? argv[4] : "s1p";
        const std::optional<former::TForm> f = former::FormAvNavn(form);
        if (!f) {
            std::fprintf(stderr, "ukjent form «%s» (s1p, s2p, ts1, ts2 eller rx)\n", form.c_str());
            return 2;
        }
        return former::SkrivForm(argv[3], std::atol(argv[2]), *f) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "bruk: %s FIL | --lag N FIL [s1p|s2p|ts1|ts2|rx]\n", argv[0]);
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
