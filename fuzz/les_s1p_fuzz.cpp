// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader as a file, and to the readers of the other shapes, and checks
// what every read promises:
// success means at least three finite points in ascending order with SWR ≥ 1; failure means a
// message. A second read in 7-byte blocks must give the same result, line ends across block
// edges included.
#include "data/kilder.h"
#include "data/lesefil.h"
#include "data/maalefil.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

const std::string& Filsti()
{
    static const std::string sti = [] {
        char mal[] = "/tmp/kurvelo-fuzz-XXXXXX";
        const int fd = ::mkstemp(mal);
        if (fd < 0)
            std::abort();
        ::close(fd);
        return std::string(mal);
    }();
    return sti;
}

void Krev(bool vilkaar, const char* hva)
{
    if (!vilkaar) {
        std::fprintf(stderr, "brutt: %s\n", hva);
        std::abort();
    }
}

// What every read promises: on success at least three finite points in ascending order with
// SWR ≥ 1 and no message; on failure a message.
void Sjekk(const TMaalefil& fil, bool ok, const std::string& melding)
{
    if (ok) {
        Krev(melding.empty(), "no message on success");
        Krev(fil.AntallPunkter() >= 3, "at least three points");
        for (int i = 0; i < fil.AntallPunkter(); ++i) {
            const TPunkt p = fil.Sveip().Punkt(static_cast<std::size_t>(i));
            Krev(std::isfinite(p.FrekvMHz) && std::isfinite(p.R) && std::isfinite(p.X) &&
                     std::isfinite(p.SWR),
                 "finite points");
            Krev(p.SWR >= 1.0, "SWR at least 1");
            Krev(i == 0 || fil.Sveip().FrekvMHz(static_cast<std::size_t>(i) - 1) <= p.FrekvMHz, "ascending");
        }
    } else {
        Krev(!melding.empty(), "a message on failure");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(Filsti().c_str(), "wb");
    Krev(f != nullptr, "temporary file");
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    TMaalefil fil;
    std::string melding;
    const bool ok = fil.LesFil(Filsti(), melding);
    Sjekk(fil, ok, melding);
    // The same bytes as every other shape the reader takes.
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    for (int art = 0; art < 4; ++art) {
        TMaalefil annen;
        std::string m;
        const bool lest = art == 0   ? TolkTabell(annen, tekst, m)
                          : art == 1 ? TolkTouchstone2(annen, tekst, m)
                                     : TolkNPort(annen, tekst, art, m);
        Sjekk(annen, lest, m);
    }

    TMaalefil smaaBlokker;
    std::string melding2;
    Krev(LesTouchstoneIBlokker(smaaBlokker, Filsti(), 7, melding2) == ok, "same result in small blocks");
    Krev(melding2 == melding, "same message in small blocks");
    Krev(smaaBlokker.Sveip().AllePunkter() == fil.Sveip().AllePunkter(), "same points in small blocks");
    return 0;
}
