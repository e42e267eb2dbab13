// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in device on the far end of a pseudo-terminal: what a port writes is the device's input,
// and its answers come back, as through a USB serial port. The line's speed the port sets is
// told to the device before each exchange (a pseudo-terminal's master reads the settings of its
// other end), so a device that listens at another speed hears garbage. Gone once Trekk is called:
// the other end reads an error, as when unplugged. The time spent inside the device is summed,
// so a benchmark can tell the device's own work from the reader's.
#pragma once

#include "analysator/okt.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <utility>

inline int Baudtall(speed_t s)
{
    switch (s) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    case B230400: return 230400;
    default: return 0;
    }
}

template <class TEnhet>
class TPtyEnhet {
public:
    template <class... A>
    explicit TPtyEnhet(A&&... oppsett) : enhet_(std::forward<A>(oppsett)...)
    {
        char navn[256];
        termios t{};
        ::cfmakeraw(&t);
        ok_ = ::openpty(&master_, &slave_, navn, &t, nullptr) == 0;
        Sti = navn;
        if (ok_)
            ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
        // The device's end only: a port held open here too would be another program holding it.
        ::close(slave_);
        slave_ = -1;
        if (ok_)
            traad_ = std::thread([this] { Tjen(); });
    }
    ~TPtyEnhet()
    {
        Trekk();
        if (slave_ >= 0)
            ::close(slave_);
    }
    TPtyEnhet(const TPtyEnhet&) = delete;
    TPtyEnhet& operator=(const TPtyEnhet&) = delete;

    bool Ok() const { return ok_; }
    // Unplugged: the serving thread ends and the device's end closes.
    void Trekk()
    {
        slutt_ = true;
        if (traad_.joinable())
            traad_.join();
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    // The device, to be looked at once Trekk has ended its thread.
    TEnhet& Enhet() { return enhet_; }
    std::chrono::nanoseconds EgenTid() const { return std::chrono::nanoseconds(egen_.load()); }
    std::string Sti;

private:
    void Tjen()
    {
        char b[8192];
        std::string feil;
        while (!slutt_) {
            pollfd p{master_, POLLIN, 0};
            const bool inn = ::poll(&p, 1, 2) > 0 && (p.revents & POLLIN);
            // No port open at the other end: nothing to hear until one is.
            if (!inn && (p.revents & POLLHUP))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            termios t{};
            if (::tcgetattr(master_, &t) == 0)
                enhet_.SettHastighet(Baudtall(::cfgetospeed(&t)), feil);
            const auto start = std::chrono::steady_clock::now();
            if (inn) {
                const ssize_t n = ::read(master_, b, sizeof b);
                if (n > 0)
                    enhet_.Skriv(std::string_view(b, static_cast<std::size_t>(n)), feil);
            }
            long n = 0;
            std::string ut;
            while ((n = enhet_.Les(b, sizeof b, 0, feil)) > 0)
                ut.append(b, static_cast<std::size_t>(n));
            egen_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
            if (n < 0) {
                // The device went: its end closes, and the port reads an error.
                ::close(master_);
                master_ = -1;
                return;
            }
            for (std::size_t skrevet = 0; skrevet < ut.size() && !slutt_;) {
                const ssize_t k = ::write(master_, ut.data() + skrevet, ut.size() - skrevet);
                if (k > 0) {
                    skrevet += static_cast<std::size_t>(k);
                    continue;
                }
                pollfd w{master_, POLLOUT, 0};
                ::poll(&w, 1, 10);
            }
        }
    }
    TEnhet enhet_;
    int master_ = -1, slave_ = -1;
    bool ok_ = false;
    std::atomic<bool> slutt_{false};
    std::atomic<long long> egen_{0};
    std::thread traad_;
};
