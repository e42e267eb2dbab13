// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/leser.h"

#include "data/oversettelse.h"

#include <algorithm>

// Gathers bytes in one buffer until a test on it holds, or until silence, a deadline, a call-off
// or a lost device ends the wait. LesMinst and Toem run the same loop with tests of their own.
// Only Toem empties the buffer, so after the others the caller removes what it has used.
TLeser::TUtfall TLeser::LesTil(const std::function<bool(std::string_view)>& ferdig, int stilleMs,
                               Klokke::time_point frist, std::string& feil)
{
    Klokke::time_point stille = Om(stilleMs);
    for (;;) {
        if (ferdig(buf_))
            return TUtfall::Ok;
        if (avbryt_ && *avbryt_) {
            feil = Tekst("TLeser", "avbrutt");
            return TUtfall::Avbrutt;
        }
        const Klokke::time_point naa = naa_();
        if (naa >= stille)
            return TUtfall::Stille;
        if (naa >= frist)
            return TUtfall::Frist;
        // Slices of a tenth of a second at most, so that calling off is heard at once.
        const auto igjen = std::chrono::duration_cast<std::chrono::milliseconds>(std::min(frist, stille) - naa);
        char b[4096];
        // The remainder is cut to whole milliseconds, so one is added: 0.4 ms left asks for 1, not
        // 0.
        const long n = straum_.Les(b, sizeof b, static_cast<int>(std::min<long long>(100, igjen.count() + 1)), feil);
        if (n < 0)
            return TUtfall::Borte;
        if (n > 0) {
            buf_.append(b, static_cast<std::size_t>(n));
            stille = Om(stilleMs);
        }
    }
}

TLeser::TUtfall TLeser::LesMinst(std::size_t n, int stilleMs, Klokke::time_point frist, std::string& feil)
{
    return LesTil([n](std::string_view b) { return b.size() >= n; }, stilleMs, frist, feil);
}

bool TLeser::Toem(int stilleMs, Klokke::time_point frist, std::string& feil)
{
    // The test never holds, so a line still chattering at frist also counts as emptied.
    const TUtfall u = LesTil([](std::string_view) { return false; }, stilleMs, frist, feil);
    buf_.clear();
    return u == TUtfall::Stille || u == TUtfall::Frist;
}
