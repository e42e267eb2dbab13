// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a whole file so that it is either complete or not changed at all, and reading a small
// one whole.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Writes the bytes into a new file beside the target and renames it over the target only when
// every byte is written and flushed; on any failure the target keeps what it held and nothing is
// left behind. A symbolic link is followed, so the file it points to is replaced. A target that
// exists but is no regular file (a FIFO, a device, a folder) is refused rather than opened.
// On failure the message names the file and the system's reason.
bool SkrivHeleFilen(const std::string& sti, std::string_view innhold, std::string& melding);

// Files whose names the program picks itself, in a folder the user chose: nothing is ever written
// through a symbolic link (a link there may point at a measurement elsewhere, or the settings), and
// nothing that is not the program's own is replaced. Whole or not at all, as above.
//
// A new file under the first of navn(1), navn(2), … that names nothing in the folder: not a
// file, folder or link (a dangling one too). A name taken meanwhile by another program is passed
// over, not replaced. valgt gets the name used.
bool SkrivNyFil(const std::string& mappe, const std::function<std::string(int)>& navn, std::string_view innhold,
                std::string& valgt, std::string& melding);
// The file sti replaced only when it is a regular file, not a link, whose first bytes erEgen
// knows for the program's own; created when the name is free. Anything else is refused with a
// message that names the file and why.
bool SkrivEgenFil(const std::string& sti, std::string_view innhold,
                  const std::function<bool(std::string_view)>& erEgen, std::string& melding);

// "«sti»: reason" for a failed write, the form every write failure is reported in.
std::string Skrivefeil(const std::string& sti, int feilkode);

enum class THelFilLest { Lest, Mangler, Ulesbar, ForStor };
// Reads a whole regular file of at most `storst` bytes into innhold (left empty unless Lest).
// Anything but a regular file (a FIFO, a device, a folder) is Ulesbar rather than opened for
// good: reading it could block or never end. A file that grows past `storst` while it is read
// is ForStor like one that was larger from the start.
THelFilLest LesHeleFilen(const std::string& sti, std::int64_t storst, std::string& innhold);
