// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/tall.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// Powers of ten that a double holds exactly.
constexpr double Tierpotens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool ErSiffer(char c) { return c >= '0' && c <= '9'; }

// Eight digits at p as one number, when all eight are digits; a common run of decimals in one
// go instead of eight rounds of the loop.
bool AatteSiffer(const char* p, std::uint64_t& verdi)
{
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if ((((v & 0xF0F0F0F0F0F0F0F0) | (((v + 0x0606060606060606) & 0xF0F0F0F0F0F0F0F0) >> 4))) !=
        0x3333333333333333)
        return false;
    v -= 0x3030303030303030;
    v = (v * 10) + (v >> 8);
    v = (((v & 0x000000FF000000FF) * (100 + (1000000ULL << 32))) +
         (((v >> 16) & 0x000000FF000000FF) * (1 + (10000ULL << 32)))) >>
        32;
    verdi = v;
    return true;
}

// The usual number of a measurement file (a few significant digits, a small exponent) read the
// quick way: when its digits fit in 2^53 and its power of ten is exact, one multiplication or
// division gives the correctly rounded double, the very value from_chars gives. Anything else
// (more digits, larger exponents, no digits at all) returns nullptr and is left to from_chars.
const char* LesVanligTall(const char* p, const char* slutt, double& verdi)
{
    const bool negativ = p != slutt && *p == '-';
    if (negativ)
        ++p;
    std::uint64_t siffer = 0;
    int antall = 0;   // significant digits in `siffer`
    int eksponent = 0;
    bool noenSiffer = false;
    for (; p != slutt && ErSiffer(*p); ++p) {
        noenSiffer = true;
        if (siffer == 0 && *p == '0')
            continue;
        if (++antall > 19)
            return nullptr;
        siffer = siffer * 10 + static_cast<unsigned>(*p - '0');
    }
    if (p != slutt && *p == '.') {
        ++p;
        // Eight at a time once a digit is there to count: leading zeros still go one by one.
        std::uint64_t aatte = 0;
        while (siffer != 0 && antall <= 11 && slutt - p >= 8 && AatteSiffer(p, aatte)) {
            siffer = siffer * 100000000 + aatte;
            antall += 8;
            eksponent -= 8;
            noenSiffer = true;
            p += 8;
        }
        for (; p != slutt && ErSiffer(*p); ++p) {
            noenSiffer = true;
            --eksponent;
            if (siffer == 0 && *p == '0')
                continue;
            if (++antall > 19)
                return nullptr;
            siffer = siffer * 10 + static_cast<unsigned>(*p - '0');
        }
    }
    if (!noenSiffer)
        return nullptr;
    if (p != slutt && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool minus = q != slutt && *q == '-';
        if (q != slutt && (*q == '-' || *q == '+'))
            ++q;
        if (q != slutt && ErSiffer(*q)) {
            int e = 0;
            for (; q != slutt && ErSiffer(*q); ++q) {
                if (e > 10000)
                    return nullptr;
                e = e * 10 + (*q - '0');
            }
            eksponent += minus ? -e : e;
            p = q;
        }
    }
    if (siffer == 0) {
        verdi = negativ ? -0.0 : 0.0;
        return p;
    }
    if (siffer > (std::uint64_t{1} << 53) || eksponent < -22 || eksponent > 22)
        return nullptr;
    double v = static_cast<double>(siffer);
    v = eksponent < 0 ? v / Tierpotens[-eksponent] : v * Tierpotens[eksponent];
    verdi = negativ ? -v : v;
    return p;
}

} // namespace

const char* LesTallStart(const char* start, const char* slutt, double& verdi)
{
    // from_chars takes "-" but not "+"; a second sign after "+" is no number.
    if (start != slutt && *start == '+') {
        ++start;
        if (start != slutt && (*start == '-' || *start == '+'))
            return nullptr;
    }
    if (start == slutt)
        return nullptr;
    if (const char* stopp = LesVanligTall(start, slutt, verdi))
        return stopp;
    double v = 0.0;
    const auto [stopp, feil] = std::from_chars(start, slutt, v, std::chars_format::general);
    if (feil != std::errc() || !std::isfinite(v))
        return nullptr;
    verdi = v;
    return stopp;
}

std::optional<double> LesPositivtTall(std::string_view tekst)
{
    std::string tall(tekst);
    std::replace(tall.begin(), tall.end(), ',', '.');
    double v = 0.0;
    return LesTall(tall, v) && v > 0.0 ? std::optional(v) : std::nullopt;
}
