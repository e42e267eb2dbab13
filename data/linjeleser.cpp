// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/linjeleser.h"
#include "data/oversettelse.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Feeds the line walk with bytes from a file, from memory, or from UTF-16 decoded on the way. Each
// source keeps a place and a bound: Fra sets both, and Les moves the place on, giving 0 at the
// bound. A TFil must be opened by Aapne before it is read. A TUtf16kilde owns no input: it pulls
// raw bytes from another source, which must outlive it, and counts its own places in UTF-8 bytes.
std::string Systemfeil(std::string_view hva, const std::string& filnavn, int feilkode)
{
    // hva is marked where it is written (TEKST_NOOP("Leser", …)).
    return Fyll(Tekst("Leser", "%1 «%2»: %3"),
                {Tekst("Leser", std::string(hva).c_str()), filnavn, std::system_category().message(feilkode)});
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
        melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke åpne"), filnavn, errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        aapningsfeil_ = errno;
        melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), filnavn, errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        aapningsfeil_ = EISDIR;
        melding = Systemfeil(TEKST_NOOP("Leser", "Kan ikke lese"), filnavn, EISDIR);
        return false;
    }
    // No system call failed here, so aapningsfeil_ stays 0; that is how a caller tells this
    // refusal from the others.
    if (!S_ISREG(st.st_mode)) {
        melding = Fyll(Tekst("Leser", "Kan ikke lese «%1»: det er ingen vanlig fil"), {filnavn});
        return false;
    }
    // What the file holds now is what is read: a file that a writer keeps appending to is
    // not followed past this.
    storrelse_ = hel_ = static_cast<std::size_t>(st.st_size);
    // Taken from the same fstat as the size, so both describe the opened file even if the path is
    // given to another one meanwhile.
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
    // Looked at once per call, so calling off takes effect at the next block; ECANCELED tells it
    // from a disk error.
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
                    styring_->Lest.fetch_add(lest * vekt_, std::memory_order_relaxed);
            }
            // n is above 0 here, so a read of 0 bytes cannot merely mean that the bound was
            // reached.
            krympet_ = krympet_ || lest == 0; // the end came before the size at opening
            return static_cast<long>(lest);
        }
    }
}

// pread leaves the descriptor's offset alone, and lest_ is not touched, so the walk goes on
// undisturbed. The limit is hel_, not the bound in force: with hel_ 100, 20 bytes asked for from
// 90 give 10.
long TFil::LesVed(char* til, std::size_t n, std::size_t fra)
{
    n = fra < hel_ ? std::min(n, hel_ - fra) : 0;
    std::size_t lest = 0;
    while (lest < n) {
        const ssize_t k = ::pread(fd_, til + lest, n - lest, static_cast<off_t>(fra + lest));
        if (k < 0 && errno == EINTR)
            continue;
        if (k < 0)
            return -1;
        if (k == 0)
            break;
        lest += static_cast<std::size_t>(k);
    }
    return static_cast<long>(lest);
}

bool TFil::Krympet()
{
    struct stat st {};
    return krympet_ || (::fstat(fd_, &st) == 0 && static_cast<std::size_t>(st.st_size) < storrelse_);
}

// Neither place is checked against the file. fra must not lie beyond til, since Les subtracts the
// one from the other unsigned.
bool TFil::Fra(std::size_t fra, std::size_t til)
{
    lest_ = fra;
    storrelse_ = til;
    return ::lseek(fd_, static_cast<off_t>(fra), SEEK_SET) == static_cast<off_t>(fra);
}

// --- bytes in memory -------------------------------------------------------------------------------

long TMinnekilde::Les(char* til, std::size_t n)
{
    n = std::min(n, til_ - lest_);
    std::memcpy(til, tekst_.data() + lest_, n);
    lest_ += n;
    return static_cast<long>(n);
}

bool TMinnekilde::Fra(std::size_t fra, std::size_t til)
{
    if (fra > tekst_.size())
        return false;
    lest_ = fra;
    // Never below fra, so the subtraction in Les cannot wrap: Fra(4, 2) on ten bytes gives an
    // empty stretch at 4.
    til_ = std::max(fra, std::min(til, tekst_.size()));
    return true;
}

// --- UTF-16 as UTF-8 -------------------------------------------------------------------------------

bool TUtf16kilde::FyllRaa()
{
    // The undecoded rest goes to the front. Les calls only with fewer than 4 bytes left, so there
    // is always room to read into, and 0 bytes read means the end, not a full buffer.
    if (raaFra_ > 0) {
        std::memmove(raa_buf_.get(), raa_buf_.get() + raaFra_, raaFylt_ - raaFra_);
        raaFylt_ -= raaFra_;
        raaFra_ = 0;
    }
    const long n = raa_.Les(raa_buf_.get() + raaFylt_, (std::size_t{1} << 16) - raaFylt_);
    if (n < 0)
        return false;
    raaSlutt_ = n == 0;
    raaFylt_ += static_cast<std::size_t>(n);
    return true;
}

// A UTF-8 place says nothing of where its raw bytes lie, so the text is decoded again from the
// start and thrown away up to fra. The cost grows with fra.
bool TUtf16kilde::Fra(std::size_t fra, std::size_t til)
{
    if (!raa_.Hel())
        return false;
    raaFra_ = raaFylt_ = 0;
    raaPlass_ = 0;
    raaSlutt_ = false;
    venterFra_ = venterTil_ = 0;
    lest_ = 0;
    // The bound is lifted while skipping, or an old one could stop the walk before fra.
    til_ = static_cast<std::size_t>(-1);
    feilByte_ = 0;
    // One read may give a single byte, and the mark needs two.
    while (raaFylt_ < 2 && !raaSlutt_)
        if (!FyllRaa())
            return false;
    // Its byte order mark, either way round, is no character of the text.
    const std::string_view start(raa_buf_.get(), raaFylt_);
    if (start.starts_with("\xFF\xFE") || start.starts_with("\xFE\xFF")) {
        raaFra_ = 2;
        raaPlass_ = 2;
    }
    char forbi[4096];
    while (lest_ < fra) {
        const long n = Les(forbi, std::min(sizeof forbi, fra - lest_));
        if (n <= 0)
            return false;
    }
    til_ = til;
    return true;
}

long TUtf16kilde::Les(char* til, std::size_t n)
{
    // The failure stands until Fra clears it, so a repeated call cannot read on past the bad
    // bytes.
    if (feilByte_ != 0) {
        errno = EILSEQ;
        return -1;
    }
    n = std::min(n, til_ - lest_);
    std::size_t ut = 0;
    const auto gitt = [&] {
        lest_ += ut;
        return static_cast<long>(ut);
    };
    const auto enhet = [&](std::size_t i) {
        const auto x = static_cast<unsigned char>(raa_buf_[i]), y = static_cast<unsigned char>(raa_buf_[i + 1]);
        return art_ == TUtf16::LE ? char32_t(x | (y << 8)) : char32_t((x << 8) | y);
    };
    while (ut < n) {
        // Every character passes through ventende_, so one that does not fit in til is finished by
        // the next call.
        if (venterFra_ < venterTil_) {
            til[ut++] = ventende_[venterFra_++];
            continue;
        }
        // Four bytes are enough for a surrogate pair. If the refill fails, what is already decoded
        // is handed out first.
        if (raaFylt_ - raaFra_ < 4 && !raaSlutt_) {
            if (!FyllRaa())
                return ut > 0 ? gitt() : -1;
            continue;
        }
        const std::size_t igjen = raaFylt_ - raaFra_;
        if (igjen == 0)
            break;
        // A byte alone at the end, a low surrogate first, a high one without its low: no UTF-16.
        char32_t c = igjen >= 2 ? enhet(raaFra_) : 0xDC00;
        std::size_t lengde = 2;
        if (c >= 0xD800 && c <= 0xDBFF) {
            const char32_t d = igjen >= 4 ? enhet(raaFra_ + 2) : 0;
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A missing low half becomes
            // 0xDC00, which the next test refuses.
            c = d >= 0xDC00 && d <= 0xDFFF ? 0x10000 + ((c - 0xD800) << 10) + (d - 0xDC00) : 0xDC00;
            lengde = 4;
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            // Counted from 1, as 0 means no error. Good text before it is returned first; the next
            // call then fails at the top.
            feilByte_ = raaPlass_ + 1;
            if (ut > 0)
                return gitt();
            errno = EILSEQ;
            return -1;
        }
        raaFra_ += lengde;
        raaPlass_ += lengde;
        venterFra_ = 0;
        if (c < 0x80) {
            ventende_[0] = static_cast<char>(c);
            venterTil_ = 1;
        } else if (c < 0x800) {
            // 0xE9 becomes C3 A9.
            ventende_[0] = static_cast<char>(0xC0 | (c >> 6));
            ventende_[1] = static_cast<char>(0x80 | (c & 0x3F));
            venterTil_ = 2;
        } else if (c < 0x10000) {
            ventende_[0] = static_cast<char>(0xE0 | (c >> 12));
            ventende_[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ventende_[2] = static_cast<char>(0x80 | (c & 0x3F));
            venterTil_ = 3;
        } else {
            // 0x1F600 becomes F0 9F 98 80.
            ventende_[0] = static_cast<char>(0xF0 | (c >> 18));
            ventende_[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            ventende_[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            ventende_[3] = static_cast<char>(0x80 | (c & 0x3F));
            venterTil_ = 4;
        }
    }
    return gitt();
}

std::string TUtf16kilde::Lesefeil(const std::string& filnavn, int feilkode) const
{
    if (feilByte_ == 0)
        return raa_.Lesefeil(filnavn, feilkode);
    return Fyll(Tekst("Leser", "Filen er lagret som UTF-16, men byte %1 og videre er ikke gyldig UTF-16"), {std::to_string(feilByte_)});
}

// --- the point array -------------------------------------------------------------------------------

void BrukStoreSider(const void* start, std::size_t bytes)
{
    constexpr std::uintptr_t Stor = std::uintptr_t{2} << 20;
    // The start is rounded up and the end down to 2 MiB: 6 MiB from address 3 MiB leaves 4 to 8
    // MiB, while 2 MiB from there leaves nothing. The result of madvise is ignored, since it is
    // only a hint.
    const auto a = (reinterpret_cast<std::uintptr_t>(start) + Stor - 1) & ~(Stor - 1);
    const auto b = (reinterpret_cast<std::uintptr_t>(start) + bytes) & ~(Stor - 1);
    if (b > a)
        ::madvise(reinterpret_cast<void*>(a), b - a, MADV_HUGEPAGE);
}
