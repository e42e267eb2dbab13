// SPDX-License-Identifier: GPL-3.0-or-later
// Number words of a measurement file, read the same way whatever the system's locale.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

// Reads a finite decimal number ("." as decimal separator, optional sign, "+" included, optional
// exponent) at the start of [start, slutt) and returns where it ends; nullptr when none starts
// there. Words for infinity and not-a-number are no numbers.
const char* LesTallStart(const char* start, const char* slutt, double& verdi);

// A number above zero as a person types it, "." or "," as the decimal sign ("21,6"); nothing for
// any other text.
std::optional<double> LesPositivtTall(std::string_view tekst);

// True when the whole word is such a number: "1,5" and "3.5abc" are not.
inline bool LesTall(std::string_view ord, double& verdi)
{
    const char* slutt = ord.data() + ord.size();
    return LesTallStart(ord.data(), slutt, verdi) == slutt;
}

// Where the number LesTallStart reads at start ends, without its value: for words that need only
// be numbers. nullptr when none starts there.
inline const char* TallSlutt(const char* start, const char* slutt)
{
    // The usual word of a measurement file (a sign, at most 19 digits about a point, an exponent
    // up to 280) is a finite number whatever its digits: only its end need be found. Anything
    // else is read to find out.
    const auto siffer = [](char c) { return static_cast<unsigned>(c - '0') < 10; };
    // Digits eight at a time, as a long run of decimals comes.
    const auto siffere = [&](const char*& p, int& antall) {
        while (slutt - p >= 8) {
            std::uint64_t v;
            std::memcpy(&v, p, 8);
            if (((v & 0xF0F0F0F0F0F0F0F0) | (((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4)) !=
                0x3333333333333333)
                break;
            p += 8;
            antall += 8;
        }
        for (; p != slutt && siffer(*p); ++p)
            ++antall;
    };
    const char* p = start;
    if (p != slutt && (*p == '-' || *p == '+'))
        ++p;
    int antall = 0;
    siffere(p, antall);
    if (p != slutt && *p == '.') {
        ++p;
        siffere(p, antall);
    }
    bool vanlig = antall > 0 && antall <= 19;
    if (vanlig && p != slutt && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q != slutt && (*q == '-' || *q == '+'))
            ++q;
        int e = 0, n = 0;
        for (; q != slutt && siffer(*q) && n < 4; ++q, ++n)
            e = e * 10 + (*q - '0');
        vanlig = n > 0 && n < 4 && e <= 280;
        p = q;
    }
    if (vanlig)
        return p;
    double v;
    return LesTallStart(start, slutt, v);
}
