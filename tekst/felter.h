// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of a line of the text files a user writes by hand (band plans, cable tables): split
// at one separator, each without the blanks around it. Plain C++.
#pragma once

#include <string_view>
#include <vector>

// Without spaces and tabs at its ends, and the CR of a CR LF line.
inline std::string_view Trimmet(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

inline std::vector<std::string_view> Felter(std::string_view linje, char skille)
{
    std::vector<std::string_view> felt;
    for (;;) {
        const std::size_t i = linje.find(skille);
        felt.push_back(Trimmet(linje.substr(0, i)));
        if (i == std::string_view::npos)
            return felt;
        linje.remove_prefix(i + 1);
    }
}
