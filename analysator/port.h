// SPDX-License-Identifier: GPL-3.0-or-later
// A USB serial port (CDC-ACM, /dev/ttyACM*) through POSIX termios: raw bytes, no modem control,
// taken for this program alone while it is open, and given back as it was found (a typed port may
// be a terminal in use). Plain C++: no Qt below the window.
#pragma once

#include "analysator/okt.h"

#include <termios.h>

#include <string>
#include <vector>

class TSerieport : public TStraum {
public:
    TSerieport() = default;
    ~TSerieport() override;
    TSerieport(const TSerieport&) = delete;
    TSerieport& operator=(const TSerieport&) = delete;

    // False with the reason: not there, no access, or in use by another program.
    bool Aapne(const std::string& sti, std::string& feil);
    // Gives the port back with the settings it had when opened.
    void Lukk();
    bool Skriv(std::string_view data, std::string& feil) override;
    long Les(char* buf, std::size_t n, int ventMs, std::string& feil) override;
    // 9600 to 230400 Bd; what was waiting in the line at the old speed is dropped.
    bool SettHastighet(int baud, std::string& feil) override;

private:
    int fd_ = -1;
    std::string sti_;
    termios forrige_{};     // the settings it was found with
    bool eksklusiv_ = false; // made ours alone here, to be undone
};

// A port found on the system, with what USB says of it.
struct TPortinfo {
    std::string Sti;         // /dev/ttyACM0
    std::string Beskrivelse; // "NanoVNA (0483:5740)", or the USB product and ids
    bool Kjent = false;      // the USB ids of a pocket analyser
};
// Every /dev/ttyACM* and /dev/ttyUSB*, in name order; dev and sys are the folders to look in (for
// tests).
std::vector<TPortinfo> FinnPorter(const std::string& dev = "/dev", const std::string& sys = "/sys/class/tty");
