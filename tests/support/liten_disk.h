// SPDX-License-Identifier: GPL-3.0-or-later
// A small tmpfs of its own for full-disk cases. Mounting needs root (CI runs as root); where it
// cannot be mounted, Hvorfor says why and the test skips.
#pragma once

#include "support/midlertidig.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

class LitenDisk {
public:
    explicit LitenDisk(std::size_t kib)
    {
        rot_ = mappe_.Sti("disk").string();
        std::filesystem::create_directories(rot_);
        const std::string valg = "size=" + std::to_string(kib) + "k,mode=0755";
        if (::mount("kurvelo-test", rot_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, valg.c_str()) == 0)
            montert_ = true;
        else
            hvorfor_ = std::string("kan ikke montere et lite tmpfs: ") + std::strerror(errno);
    }
    ~LitenDisk()
    {
        if (montert_)
            ::umount2(rot_.c_str(), MNT_DETACH);
    }
    LitenDisk(const LitenDisk&) = delete;
    LitenDisk& operator=(const LitenDisk&) = delete;

    bool Montert() const { return montert_; }
    const std::string& Hvorfor() const { return hvorfor_; }
    std::string Sti(std::string_view navn) const { return rot_ + "/" + std::string(navn); }

    // Fills what is left with one file, so the next write of any size fails.
    void Fyll() const
    {
        const int fd = ::open(Sti("fyll").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return;
        const std::string blokk(4096, 'f');
        while (::write(fd, blokk.data(), blokk.size()) > 0) {
        }
        while (::write(fd, "f", 1) > 0) {
        }
        ::close(fd);
    }

private:
    MidlertidigMappe mappe_;
    std::string rot_;
    bool montert_ = false;
    std::string hvorfor_;
};
