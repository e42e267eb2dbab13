// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/linjeleser.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::string Systemfeil(std::string_view hva, const std::string& filnavn, int feilkode)
{
    return std::string(hva) + " «" + filnavn + "»: " + std::system_category().message(feilkode);
}

// --- a file ----------------------------------------------------------------------------------------

TFil::~TFil()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool TFil::Aapne(const std::string& filnavn, std::string& melding)
{
    // Non-blocking, so a FIFO cannot stall the open; only regular files are read.
    fd_ = ::open(filnavn.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
        aapningsfeil_ = errno;
        melding = Systemfeil("Kan ikke åpne", filnavn, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        aapningsfeil_ = errno;
        melding = Systemfeil("Kan ikke lese", filnavn, errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        aapningsfeil_ = EISDIR;
        melding = Systemfeil("Kan ikke lese", filnavn, EISDIR);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        melding = "Kan ikke lese «" + filnavn + "»: det er ingen vanlig fil";
        return false;
    }
    // What the file holds now is what is read: a file that a writer keeps appending to is
    // not followed past this.
    storrelse_ = hel_ = static_cast<std::size_t>(st.st_size);
    stempel_ = Stempel(st);
    return true;
}

TFilstempel TFil::Stempel(const struct stat& st)
{
    return {true,
            std::int64_t(st.st_mtim.tv_sec),
            std::int64_t(st.st_mtim.tv_nsec),
            std::int64_t(st.st_ctim.tv_sec),
            std::int64_t(st.st_ctim.tv_nsec),
            std::int64_t(st.st_size),
            std::uint64_t(st.st_dev),
            std::uint64_t(st.st_ino)};
}

long TFil::Les(char* til, std::size_t n)
{
    n = std::min(n, storrelse_ - lest_);
    if (n == 0)
        return 0;
    if (styring_ && styring_->Avbryt.load(std::memory_order_relaxed)) {
        errno = ECANCELED;
        return -1;
    }
    for (;;) {
        const ssize_t lest = ::read(fd_, til, n);
        if (lest >= 0 || errno != EINTR) {
            if (lest > 0) {
                lest_ += static_cast<std::size_t>(lest);
                if (styring_)
                    styring_->Lest.fetch_add(lest, std::memory_order_relaxed);
            }
            krympet_ = krympet_ || lest == 0; // the end came before the size at opening
            return static_cast<long>(lest);
        }
    }
}

bool TFil::Krympet()
{
    struct stat st {};
    return krympet_ || (::fstat(fd_, &st) == 0 && static_cast<std::size_t>(st.st_size) < storrelse_);
}

bool TFil::Fra(std::size_t fra, std::size_t til)
{
    lest_ = fra;
    storrelse_ = til;
    return ::lseek(fd_, static_cast<off_t>(fra), SEEK_SET) == static_cast<off_t>(fra);
}

// --- the point array -------------------------------------------------------------------------------

void BrukStoreSider(const void* start, std::size_t bytes)
{
    constexpr std::uintptr_t Stor = std::uintptr_t{2} << 20;
    const auto a = (reinterpret_cast<std::uintptr_t>(start) + Stor - 1) & ~(Stor - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(Stor - 1);
    if (b > a)
        ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}
