// SPDX-License-Identifier: GPL-3.0-or-later
// Splitting a path into its folder and its name. A name is what follows the last "/" or "\",
// or a drive's "C:", since measurements travel between systems and a path written on Windows
// should still name its file the way the user knows it. A folder is one this system can open,
// so it ends at the last "/" alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Where the path's last component begins.
std::size_t NavnetsStart(std::string_view sti);

// The name part of a path: its last component, extension and all.
std::string Filnavndel(const std::string& sti);
// The name the user knows a file by: its name part without the extension (from the last "."
// on, unless that is its first character).
std::string Visningsnavn(const std::string& sti);
// The folder part of a path, trailing "/" included; empty for a name without one.
std::string Mappedel(const std::string& sti);
