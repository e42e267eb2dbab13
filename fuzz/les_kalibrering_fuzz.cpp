// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader of a calibration's file and checks what a read promises:
// on success at least one frequency, rising, with finite error terms and a tracking that is not
// nothing, and the file written anew from it reads back to the very same terms; on failure a
// message that names a line or what is missing.
#include "tekst/kalibrering.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void Krev(bool vilkaar, const char* hva)
{
    if (!vilkaar) {
        std::fprintf(stderr, "brutt: %s\n", hva);
        std::abort();
    }
}

bool Endelig(TKompleks z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    std::string feil;
    const std::optional<TKalibrering> kal = TolkKalibreringsfil(tekst, feil);
    if (!kal) {
        Krev(!feil.empty(), "a message on failure");
        return 0;
    }
    Krev(feil.empty(), "no message on success");
    Krev(!kal->FrekvMHz.empty() && kal->FrekvMHz.size() == kal->Ledd.size(), "terms for every frequency");
    Krev(std::isfinite(kal->Referanse) && kal->Referanse > 0.0, "a reference");
    for (std::size_t i = 0; i < kal->FrekvMHz.size(); ++i) {
        Krev(std::isfinite(kal->FrekvMHz[i]) && kal->FrekvMHz[i] >= 0.0, "a frequency");
        Krev(i == 0 || kal->FrekvMHz[i] > kal->FrekvMHz[i - 1], "rising");
        const TFeilledd& l = kal->Ledd[i];
        Krev(Endelig(l.E00) && Endelig(l.E11) && Endelig(l.E10E01), "finite terms");
        Krev(std::hypot(l.E10E01.Re, l.E10E01.Im) > 0.0, "a tracking");
    }
    std::string igjen;
    const std::optional<TKalibrering> skrevet = TolkKalibreringsfil(Kalibreringsfiltekst(*kal), igjen);
    Krev(skrevet.has_value(), "what was read is written so it reads again");
    Krev(skrevet->FrekvMHz == kal->FrekvMHz && skrevet->Ledd == kal->Ledd && skrevet->Referanse == kal->Referanse,
         "the same terms");
    return 0;
}
