// SPDX-License-Identifier: GPL-3.0-or-later
// The core's texts are UTF-8 std::string; the widgets and the canvas take QString.
#pragma once

#include <QString>

#include <string>

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
