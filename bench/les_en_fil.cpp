// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo_les_en_fil FIL: reads FIL once; kurvelo_les_en_fil --lag N FIL [FORM]: writes N points of
// the synthetic antenna first, in one of the shapes the reader takes, for comparing them side by
// side: s1p (MA, the default), s2p (a two-port's nine numbers a line), ts1 and ts2 (Touchstone
// 2.0, one and two ports) and rx (an analyser's table of R and X). Every shape has the same
// frequencies and the same S11 in the same words (%.9e), the table the impedance of that S11.
// Prints the number of points and the size of the point array.
#include "data/maalefil.h"
#include "support/syntetisk.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

namespace {

enum class TForm { S1P, S2P, TS1, TS2, RX };

bool SkrivForm(const std::string& sti, long n, TForm form)
{
    if (form == TForm::S1P)
        return syntetisk::SkrivFil(sti, n, syntetisk::Format::MA);
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    if (!f)
        return false;
    const bool ts = form == TForm::TS1 || form == TForm::TS2;
    const int porter = form == TForm::S2P || form == TForm::TS2 ? 2 : 1;
    std::fprintf(f, "! Syntetisk antenne, %ld punkter\n", n);
    if (ts) {
        std::fprintf(f, "[Version] 2.0\n# Hz S MA R 50\n[Number of Ports] %d\n", porter);
        if (porter == 2)
            std::fprintf(f, "[Two-Port Data Order] 12_21\n");
        std::fprintf(f, "[Number of Frequencies] %ld\n[Network Data]\n", n);
    } else if (form == TForm::S2P) {
        std::fprintf(f, "# Hz S MA R 50\n");
    } else {
        std::fprintf(f, "Frequency (MHz),R,X\n");
    }
    for (long i = 0; i < n; ++i) {
        const double mhz = 1.0 + 29.0 * static_cast<double>(i) / static_cast<double>(n - 1);
        const syntetisk::Gamma g = syntetisk::Antenne(mhz);
        const double mag = std::hypot(g.Re, g.Im), vinkel = std::atan2(g.Im, g.Re) * 180.0 / std::numbers::pi;
        if (form == TForm::RX) {
            // Z = 50 (1 + Γ) / (1 − Γ)
            const double d = (1.0 - g.Re) * (1.0 - g.Re) + g.Im * g.Im;
            std::fprintf(f, "%.9e,%.9e,%.9e\n", mhz, 50.0 * (1.0 - g.Re * g.Re - g.Im * g.Im) / d, 100.0 * g.Im / d);
        } else if (porter == 1) {
            std::fprintf(f, "%.9e %.9e %.9e\n", mhz * 1e6, mag, vinkel);
        } else {
            // The line through: S21 = S12 of what the antenna does not reflect, S22 as S11 turned.
            const double gjennom = std::sqrt(1.0 - mag * mag);
            std::fprintf(f, "%.9e %.9e %.9e %.9e %.9e %.9e %.9e %.9e %.9e\n", mhz * 1e6, mag, vinkel, gjennom,
                         vinkel / 2.0, gjennom, vinkel / 2.0, mag, -vinkel);
        }
    }
    if (ts)
        std::fprintf(f, "[End]\n");
    return std::fclose(f) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--lag") {
        const std::string form = argc == 5 ? argv[4] : "s1p";
        const TForm f = form == "s2p" ? TForm::S2P
                        : form == "ts1" ? TForm::TS1
                        : form == "ts2" ? TForm::TS2
                        : form == "rx"  ? TForm::RX
                                        : TForm::S1P;
        if (f == TForm::S1P && form != "s1p") {
            std::fprintf(stderr, "ukjent form «%s» (s1p, s2p, ts1, ts2 eller rx)\n", form.c_str());
            return 2;
        }
        return SkrivForm(argv[3], std::atol(argv[2]), f) ? 0 : 1;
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
