// Writing a whole file so that it is either complete or not changed at all.
#pragma once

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
