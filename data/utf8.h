// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 as it is checked wherever bytes from outside (file names above all) are shown or stored.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// C0 controls and DEL: what no file name should put on a terminal or in a settings line.
inline bool ErKontrolltegn(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The length of the well-formed UTF-8 character at s[i], or 0 when the bytes there are none
// (a stray continuation byte, an overlong form, a surrogate, a cut-off sequence).
inline std::size_t Utf8Tegnlengde(std::string_view s, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    const unsigned char c = b(0);
    if (c < 0x80)
        return 1;
    const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3
                          : c >= 0xF0 && c <= 0xF4                         ? 4
                                                                           : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((b(k) & 0xC0) != 0x80)
            return 0;
    if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) >= 0xA0) || (c == 0xF0 && b(1) < 0x90) ||
        (c == 0xF4 && b(1) >= 0x90))
        return 0;
    return n;
}

// Well-formed UTF-8 without C0 controls or DEL: what may stand in a settings line or on a button.
inline bool ErSkrivbarUtf8(std::string_view s)
{
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t n = Utf8Tegnlengde(s, i);
        if (n == 0 || (n == 1 && ErKontrolltegn(static_cast<unsigned char>(s[i]))))
            return false;
        i += n;
    }
    return true;
}

// The code point of the well-formed character of n bytes at s[i] (n from Utf8Tegnlengde).
inline char32_t Utf8Kodepunkt(std::string_view s, std::size_t i, std::size_t n)
{
    const auto b = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(s[i + k])); };
    switch (n) {
    case 1: return b(0);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    }
}

// One code point written as UTF-8 at the end of ut (the caller decides what a surrogate becomes).
inline void LeggTilUtf8(std::string& ut, char32_t c)
{
    if (c < 0x80) {
        ut += static_cast<char>(c);
    } else if (c < 0x800) {
        ut += static_cast<char>(0xC0 | (c >> 6));
        ut += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        ut += static_cast<char>(0xE0 | (c >> 12));
        ut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        ut += static_cast<char>(0xF0 | (c >> 18));
        ut += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        ut += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        ut += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The C1 controls, U+0080 … U+009F (CSI among them).
inline bool ErC1(char32_t c) { return c >= 0x80 && c <= 0x9F; }

// Characters that turn the direction of the text around them: the marks (U+200E, U+200F,
// U+061C), embeddings and overrides (U+202A … U+202E) and isolates (U+2066 … U+2069).
inline bool ErRetningstegn(char32_t c)
{
    return c == 0x200E || c == 0x200F || c == 0x061C || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

enum class TUtf16 { Nei, LE, BE };

// Text in UTF-16 by its byte-order mark, or without one by its start (a line or so of it): text in
// UTF-16 has a zero byte in every other place (the high byte of each ASCII character), and none
// in the places between.
inline TUtf16 Utf16Art(std::string_view start)
{
    if (start.starts_with("\xFF\xFE"))
        return TUtf16::LE;
    if (start.starts_with("\xFE\xFF"))
        return TUtf16::BE;
    std::size_t nuller[2] = {0, 0};
    for (std::size_t i = 0; i < start.size(); ++i)
        nuller[i % 2] += start[i] == '\0';
    const std::size_t par = start.size() / 2;
    if (par < 2)
        return TUtf16::Nei;
    if (nuller[1] >= par * 4 / 5 && nuller[0] == 0)
        return TUtf16::LE;
    if (nuller[0] >= par * 4 / 5 && nuller[1] == 0)
        return TUtf16::BE;
    return TUtf16::Nei;
}
