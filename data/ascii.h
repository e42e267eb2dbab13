// SPDX-License-Identifier: GPL-3.0-or-later
// ASCII letters without regard to case, and no other letters: how option words, settings keys and
// paths are compared everywhere.
#pragma once

#include <string_view>
#include <vector>

inline char StorAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// Same length, the 26 ASCII letters compared without case, every other byte exactly.
inline bool LikUtenAsciiStore(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (StorAscii(a[i]) != StorAscii(b[i]))
            return false;
    return true;
}

// The words of a line between blanks, tabs and carriage returns.
inline std::vector<std::string_view> BlankskilteOrd(std::string_view s)
{
    std::vector<std::string_view> ord;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && blank(s[i]))
            ++i;
        const std::size_t start = i;
        while (i < s.size() && !blank(s[i]))
            ++i;
        if (i > start)
            ord.push_back(s.substr(start, i - start));
    }
    return ord;
}
