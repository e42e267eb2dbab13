// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that it is either complete or not changed at all, and reading a small
// one whole.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Writes the bytes into a new file beside the target and renames it over the target only when
// every byte is written and flushed; on any failure the target keeps what it held and nothing is
// left behind. A symbolic link is followed, so the file it points to is replaced. A target that
// exists but is no regular file (a FIFO, a device, a folder) is refused rather than opened.
// On failure the message names the file and the system's reason.
bool SkrivHeleFilen(const std::string& sti, std::string_view innhold, std::string& melding);

// "«sti»: reason" for a failed write, the form every write failure is reported in.
std::string Skrivefeil(const std::string& sti, int feilkode);

enum class THelFilLest { Lest, Mangler, Ulesbar, ForStor };
// Reads a whole regular file of at most `storst` bytes into innhold (left empty unless Lest).
// Anything but a regular file (a FIFO, a device, a folder) is Ulesbar rather than opened for
// good: reading it could block or never end. A file that grows past `storst` while it is read
// is ForStor like one that was larger from the start.
THelFilLest LesHeleFilen(const std::string& sti, std::int64_t storst, std::string& innhold);
