// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the reader as a file, and to the readers of the other shapes, and checks
// what every read promises:
// success means at least three finite points in ascending order with SWR ≥ 1; failure means a
// message. A second read in 7-byte blocks must give the same result, line ends across block
// edges included. Each other shape read from a file by its name gives what its text gives, and a
// file of no known name is refused with the reason or read as the shape its content shows.
#include "data/kilder.h"
#include "data/lesefil.h"
#include "data/maalefil.h"
#include "data/utf8.h"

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

void SkrivFil(const std::string& sti, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    Krev(f != nullptr, "temporary file");
    if (size > 0)
        std::fwrite(data, 1, size, f);
    std::fclose(f);
}

// The first line of the text (split at LF, its byte order mark off) that is neither empty nor a
// comment, trimmed; with '#' lines passed over too when utenOpsjon.
std::string_view ForsteLinje(std::string_view t, bool utenOpsjon)
{
    if (t.starts_with("\xEF\xBB\xBF"))
        t.remove_prefix(3);
    while (!t.empty()) {
        const std::size_t nl = t.find('\n');
        std::string_view l = t.substr(0, nl);
        t.remove_prefix(nl == std::string_view::npos ? t.size() : nl + 1);
        while (!l.empty() && (l.front() == ' ' || l.front() == '\t' || l.front() == '\r'))
            l.remove_prefix(1);
        if (!l.empty() && l.front() != '!' && !(utenOpsjon && l.front() == '#'))
            return l;
    }
    return {};
}

// Whether a file by a name of the shape is read as its text is: not when the name lets it be
// another shape (a one-port file named as a table, Touchstone 2.0 named .sNp), nor a table in UTF-16.
bool SomTeksten(std::string_view t, int art)
{
    if (art == 0)
        return Utf16Art(t.substr(0, std::min(t.find('\n'), std::size_t{256}))) == TUtf16::Nei &&
               !ForsteLinje(t, false).starts_with('#');
    if (art == 1)
        return true;
    std::string start(ForsteLinje(t, true).substr(0, 9));
    for (char& c : start)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return start != "[version]";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SkrivFil(Filsti(), data, size);
    const std::string s1p = Filsti() + ".s1p";
    SkrivFil(s1p, data, size);

    TMaalefil fil;
    std::string melding;
    const bool ok = fil.LesFil(s1p, melding);
    Sjekk(fil, ok, melding);
    // The same bytes as every other shape the reader takes.
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    for (int art = 0; art < 5; ++art) {
        TMaalefil annen;
        std::string m;
        const bool lest = art == 0   ? TolkTabell(annen, tekst, m)
                          : art == 1 ? TolkTouchstone2(annen, tekst, m)
                                     : TolkNPort(annen, tekst, art, m);
        Sjekk(annen, lest, m);
        if (!SomTeksten(tekst, art))
            continue;
        static const char* const Endelse[] = {".csv", ".ts", ".s2p", ".s3p", ".s4p"};
        const std::string sti = Filsti() + Endelse[art];
        SkrivFil(sti, data, size);
        TMaalefil fraFil;
        std::string mf;
        Krev(fraFil.LesFil(sti, mf) == lest, "a file reads as its text");
        Krev(mf == m, "a file says what its text says");
        Krev(fraFil.Sveip().AllePunkter() == annen.Sveip().AllePunkter(), "a file gives its text's points");
    }

    TMaalefil smaaBlokker;
    std::string melding2;
    Krev(LesTouchstoneIBlokker(smaaBlokker, s1p, 7, melding2) == ok, "same result in small blocks");
    Krev(melding2 == melding, "same message in small blocks");
    Krev(smaaBlokker.Sveip().AllePunkter() == fil.Sveip().AllePunkter(), "same points in small blocks");

    // No known name: the content's shape, or the reason it has none.
    TMaalefil uten;
    std::string mu;
    const bool okUten = uten.LesFil(Filsti(), mu);
    Sjekk(uten, okUten, mu);
    TKildeart art = TKildeart::Ukjent;
    int porter = 1;
    std::string grunn;
    if (!GjenkjennFil(Filsti(), art, porter, grunn)) {
        Krev(!okUten && mu == grunn && grunn.starts_with("kjenner ikke igjen formen: "), "refused with the reason");
    } else if (art == TKildeart::S1P) {
        Krev(okUten == ok && mu == melding, "a one-port file by its content reads as by its name");
        Krev(uten.Sveip().AllePunkter() == fil.Sveip().AllePunkter(), "the same points by its content");
    }
    return 0;
}
