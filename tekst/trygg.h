// SPDX-License-Identifier: GPL-3.0-or-later
// Text from outside (file names above all) made safe to show where control characters would do
// harm: on a terminal, or in a copied table where a tab or a line break would change its shape.
#pragma once

#include <string>
#include <string_view>

// Control characters (C0, DEL and C1) and bytes that are not UTF-8 become \xNN, so a file name
// cannot drive a terminal or split a row. Everything else stays.
std::string TerminalTrygg(std::string_view s);
