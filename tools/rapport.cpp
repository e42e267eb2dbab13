#include "tools/rapport.h"

#include "data/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

std::size_t Tegn(const std::string& s)
{
    std::size_t n = 0;
    for (const unsigned char c : s)
        n += (c & 0xC0) != 0x80; // count the first byte of each UTF-8 character
    return n;
}

} // namespace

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
        if (n == 0 || (n == 1 && ErKontrolltegn(c))) {
            escape(c);
            ++i;
        } else if (c1) {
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

std::string TabellSomTekst(const TTabelltekster& raatekster)
{
    TTabelltekster tekster = raatekster;
    for (auto& rad : tekster)
        for (auto& celle : rad)
            celle = TerminalTrygg(celle);
    std::vector<std::size_t> bredde;
    for (const auto& rad : tekster)
        for (std::size_t k = 0; k < rad.size(); ++k) {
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
        while (!linje.empty() && linje.back() == ' ')
            linje.pop_back();
        ut += linje + "\n";
    }
    return ut;
}
