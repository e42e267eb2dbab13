// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/innstillingsverdier.h"

#include "data/utf8.h"

#include <charconv>
#include <cstring>

std::optional<int> TolkHeltall(const char* verdi)
{
    if (!verdi)
        return std::nullopt;
    const char* slutt = verdi + std::strlen(verdi);
    const char* start = verdi + (*verdi == '+' && verdi[1] != '-' ? 1 : 0);
    int v = 0;
    const auto [stopp, feil] = std::from_chars(start, slutt, v);
    if (feil != std::errc() || stopp != slutt || start == slutt)
        return std::nullopt;
    return v;
}

bool TolkBoolsk(const char* verdi, bool standard)
{
    if (!verdi || !*verdi)
        return standard;
    return verdi[0] == '1';
}

namespace {

bool SkrivesSomDenEr(std::string_view s)
{
    if (s.empty())
        return true;
    if (s.front() == '"' || s.front() == ' ' || s.front() == '\t' || s.back() == ' ' ||
        s.back() == '\t')
        return false;
    return ErSkrivbarUtf8(s);
}

int Hexsiffer(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string KodetVerdi(std::string_view s)
{
    if (SkrivesSomDenEr(s))
        return std::string(s);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string ut = "\"";
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        const std::size_t n = Utf8Tegnlengde(s, i);
        if (c == '\\' || c == '"') {
            ut += '\\';
            ut += c;
        } else if (c == '\n') {
            ut += "\\n";
        } else if (c == '\r') {
            ut += "\\r";
        } else if (c == '\t') {
            ut += "\\t";
        } else if (n == 0 || (n == 1 && ErKontrolltegn(static_cast<unsigned char>(c)))) {
            ut += "\\x";
            ut += Hex[static_cast<unsigned char>(c) >> 4];
            ut += Hex[static_cast<unsigned char>(c) & 15];
        } else {
            ut.append(s.substr(i, n));
            i += n;
            continue;
        }
        ++i;
    }
    return ut + "\"";
}

std::string DekodetVerdi(std::string_view s)
{
    if (s.size() < 2 || s.front() != '"' || s.back() != '"')
        return std::string(s);
    s = s.substr(1, s.size() - 2);
    std::string ut;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            ut += s[i];
            continue;
        }
        const char e = s[++i];
        if (e == 'n') {
            ut += '\n';
        } else if (e == 'r') {
            ut += '\r';
        } else if (e == 't') {
            ut += '\t';
        } else if (e == 'x' && i + 2 < s.size() && Hexsiffer(s[i + 1]) >= 0 &&
                   Hexsiffer(s[i + 2]) >= 0) {
            ut += static_cast<char>(Hexsiffer(s[i + 1]) * 16 + Hexsiffer(s[i + 2]));
            i += 2;
        } else {
            ut += e; // \\ and \" and anything unknown: the character itself
        }
    }
    return ut;
}
