// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo_bar_tolkning FIL: the floor a reader is measured against from outside. Reads FIL in
// blocks of 1 MiB as the reader does, splits it into lines, and turns every word of a data line
// into a double with std::from_chars, nothing more: no checks, no points kept, no analysis.
// Prints how many numbers it read and their sum, so nothing is left out unseen.
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "bruk: %s FIL\n", argv[0]);
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr std::size_t Blokk = 1 << 20;
    std::unique_ptr<char[]> buf(new char[2 * Blokk]);
    std::size_t igjen = 0, tall = 0;
    double sum = 0.0;
    const auto linje = [&](const char* p, const char* slutt) {
        if (p == slutt || *p == '!' || *p == '#')
            return;
        while (p < slutt) {
            while (p < slutt && (*p == ' ' || *p == '\t' || *p == '\r'))
                ++p;
            if (p == slutt)
                break;
            double v = 0.0;
            const auto r = std::from_chars(p, slutt, v);
            if (r.ec != std::errc())
                return;
            sum += v;
            ++tall;
            p = r.ptr;
        }
    };
    for (ssize_t n; (n = ::read(fd, buf.get() + igjen, Blokk)) > 0;) {
        const char* start = buf.get();
        const char* slutt = buf.get() + igjen + static_cast<std::size_t>(n);
        for (const char* nl; (nl = static_cast<const char*>(std::memchr(start, '\n', slutt - start))); start = nl + 1)
            linje(start, nl);
        igjen = static_cast<std::size_t>(slutt - start);
        std::memmove(buf.get(), start, igjen);
    }
    linje(buf.get(), buf.get() + igjen);
    ::close(fd);
    std::printf("%zu tall, sum %.17g\n", tall, sum);
    return 0;
}
