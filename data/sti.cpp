// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/sti.h"

#include "data/ascii.h"

std::size_t NavnetsStart(std::string_view sti)
{
    // A colon only counts as the drive of "C:navn": names such as "dipol 12:30.s1p" carry
    // colons of their own.
    if (const std::size_t skille = sti.find_last_of("\\/"); skille != std::string_view::npos)
        return skille + 1;
    if (sti.size() >= 2 && sti[1] == ':' && StorAscii(sti[0]) >= 'A' && StorAscii(sti[0]) <= 'Z')
        return 2;
    return 0;
}

std::string Filnavndel(const std::string& sti) { return sti.substr(NavnetsStart(sti)); }

std::string Visningsnavn(const std::string& sti)
{
    const std::string navn = Filnavndel(sti);
    const auto punktum = navn.rfind('.');
    if (punktum == std::string::npos || punktum == 0)
        return navn;
    return navn.substr(0, punktum);
}

std::string Mappedel(const std::string& sti)
{
    const auto skille = sti.find_last_of('/');
    return skille == std::string::npos ? std::string() : sti.substr(0, skille + 1);
}
