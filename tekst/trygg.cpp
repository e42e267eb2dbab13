// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/trygg.h"

#include "data/utf8.h"

std::string TerminalTrygg(std::string_view s)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string ut;
    ut.reserve(s.size());
    const auto escape = [&](unsigned char c) {
        ut += "\\x";
        ut += Hex[c >> 4];
        ut += Hex[c & 15];
    };
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Tegnlengde(s, i);
        const auto c = static_cast<unsigned char>(s[i]);
        // U+0080 … U+009F are the C1 controls, CSI among them.
        const bool c1 = n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
        // A length of 0 marks a byte that starts no valid character. It is escaped alone and the
        // scan moves one byte on, so the loop always advances and can pick up valid text right
        // after it.
        if (n == 0 || (n == 1 && ErKontrolltegn(c))) {
            escape(c);
            ++i;
        } else if (c1) {
            // Both bytes are written out, so U+009B becomes \xc2\x9b.
            escape(c);
            escape(static_cast<unsigned char>(s[i + 1]));
            i += 2;
        } else {
            ut.append(s.substr(i, n));
            i += n;
        }
    }
    return ut;
}
