// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/skrivfil.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Replaces a file's whole content through a temporary sibling, and reads a size-limited file into
// memory. The writer settles the real target, creates the sibling, sets its permissions, writes,
// flushes, closes and renames, in that order, so the target's name refers either to the old bytes
// or to the finished new ones. A failing step hands its errno to this function for the message.
// The reader has no message and sorts every outcome into a THelFilLest.
std::string Skrivefeil(const std::string& sti, int feilkode)
{
    return "Kan ikke skrive «" + sti + "»: " + std::system_category().message(feilkode);
}

namespace {

// The file a path names, through any symbolic links; the path itself when it does not exist yet.
std::string Maal(const std::string& sti)
{
    char ekte[PATH_MAX];
    return ::realpath(sti.c_str(), ekte) ? std::string(ekte) : sti;
}

std::string Mappe(const std::string& sti)
{
    const auto skille = sti.find_last_of('/');
    if (skille == std::string::npos)
        return ".";
    // "/a/b" gives "/a", while "/b" has its only slash at 0 and must give "/", not an empty
    // string.
    return skille == 0 ? "/" : sti.substr(0, skille);
}

mode_t NyFilsModus()
{
    // umask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // result is 0666 & ~022 = 0644.
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

bool SkrivAlt(int fd, std::string_view innhold)
{
    while (!innhold.empty()) {
        const ssize_t n = ::write(fd, innhold.data(), innhold.size());
        // Interrupted before a byte was taken, so the same bytes are tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of 0 sets no errno, and the caller reports errno, so it needs a value here.
            if (n == 0)
                errno = EIO;
            return false;
        }
        // A write may take only part: of 10 bytes with n = 4, the last 6 go in the next round.
        innhold.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

bool SkrivHeleFilen(const std::string& sti, std::string_view innhold, std::string& melding)
{
    // Without this an empty path would create its temporary file as ".XXXXXX" in the current
    // folder.
    if (sti.empty()) {
        melding = Skrivefeil(sti, ENOENT);
        return false;
    }
    const std::string maal = Maal(sti);
    struct stat st {};
    const bool finnes = ::stat(maal.c_str(), &st) == 0;
    if (finnes && !S_ISREG(st.st_mode)) {
        melding = "Kan ikke skrive «" + sti + "»: det er ingen vanlig fil";
        return false;
    }

    // In the target's own folder, because rename cannot move a file between file systems. mkostemp
    // fills in the X's in place, so this string then holds the real name.
    std::string midlertidig = maal + ".XXXXXX";
    const int fd = ::mkostemp(midlertidig.data(), O_CLOEXEC);
    if (fd < 0) {
        melding = Skrivefeil(sti, errno);
        return false;
    }
    // The error comes in as an argument because unlink may overwrite errno before the message is
    // made.
    const auto avbryt = [&](int feil) {
        ::unlink(midlertidig.c_str());
        melding = Skrivefeil(sti, feil);
        return false;
    };
    // The new file gets the old one's permissions, or those a new file would get.
    if (::fchmod(fd, finnes ? (st.st_mode & 07777) : NyFilsModus()) != 0 || !SkrivAlt(fd, innhold) ||
        ::fsync(fd) != 0) {
        // Saved before close, which can change errno.
        const int feil = errno;
        ::close(fd);
        return avbryt(feil);
    }
    // Some file systems report a failed write only at close, so the rename must wait for it.
    if (::close(fd) != 0)
        return avbryt(errno);
    if (::rename(midlertidig.c_str(), maal.c_str()) != 0)
        return avbryt(errno);
    // The rename itself is on disk once the folder is.
    const int mappe = ::open(Mappe(maal).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is already in place by now, so a folder that cannot be opened or flushed
    // does not turn the result into a failure.
    if (mappe >= 0) {
        ::fsync(mappe);
        ::close(mappe);
    }
    return true;
}

THelFilLest LesHeleFilen(const std::string& sti, std::int64_t storst, std::string& innhold)
{
    innhold.clear();
    // Non-blocking, or opening a FIFO without a writer would wait here, before its type can be
    // checked.
    const int fd = ::open(sti.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return errno == ENOENT ? THelFilLest::Mangler : THelFilLest::Ulesbar;
    struct stat st {};
    THelFilLest resultat = THelFilLest::Lest;
    // Asks the open descriptor, not the path, so the file checked is the file read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        resultat = THelFilLest::Ulesbar;
    } else if (st.st_size > storst) {
        resultat = THelFilLest::ForStor;
    } else {
        char buf[1 << 16];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                resultat = THelFilLest::Ulesbar;
                break;
            }
            innhold.append(buf, static_cast<std::size_t>(n));
            // Tested after appending, so innhold can pass the limit by up to one buffer before it
            // is cleared below.
            if (static_cast<std::int64_t>(innhold.size()) > storst) {
                resultat = THelFilLest::ForStor;
                break;
            }
        }
    }
    ::close(fd);
    if (resultat != THelFilLest::Lest)
        innhold.clear();
    return resultat;
}
