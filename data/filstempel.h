// SPDX-License-Identifier: GPL-3.0-or-later
// A file as it lay on disk when it was read, and the handle a read on another thread is stopped
// and followed by. Plain C++.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

// A file as it lay on disk: enough to tell that it has been written or replaced since.
struct TFilstempel {
    bool Finnes = false;
    // Modification time, seconds since the epoch and nanoseconds within the second: apart, since
    // a file system may hold times that nanoseconds since the epoch cannot (past 2262 in 64 bits).
    std::int64_t EndretS = 0;
    std::int64_t EndretNs = 0;
    // Status change time: a copy that keeps the modification time (cp -p) or a file made
    // readable again changes only this.
    std::int64_t StatusS = 0;
    std::int64_t StatusNs = 0;
    std::int64_t Storrelse = 0;
    std::uint64_t Enhet = 0;
    std::uint64_t Inode = 0;
    friend bool operator==(const TFilstempel&, const TFilstempel&) = default;
};
// The stamp of the file a path names now (following links); Finnes false when there is none.
TFilstempel Filstempel(const std::string& sti);

// Lets a read on another thread be stopped and followed: Avbryt is looked at between blocks of the
// file, and Lest counts the bytes read so far (a file is read twice, so up to twice its size).
struct TLesestyring {
    std::atomic<bool> Avbryt{false};
    std::atomic<std::int64_t> Lest{0};
    // The byte a read in two halves began its second half at; 0 when it was not split. Set on the
    // reading thread before the halves are read, for whoever looks after the read.
    std::uint64_t Delingspunkt = 0;
};

