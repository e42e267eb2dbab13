// SPDX-License-Identifier: GPL-3.0-or-later
// A USB serial port (CDC-ACM, /dev/ttyACM*) through POSIX termios: raw bytes, no modem control,
// taken for this program alone while it is open, and given back as it was found (a typed port may
// be a terminal in use). Plain C++: no Qt below the window.
#pragma once

#include "analysator/okt.h"

#include <termios.h>

#include <span>
#include <string>
#include <vector>

// Where the system tells of its ports and of who holds them: the usual folders, or a test's.
struct TSystemmapper {
    std::string Dev = "/dev";
    std::string Sys = "/sys/class/tty";
    std::string Proc = "/proc";
    std::string Laas = "/run/lock"; // lock files LCK..ttyACM0 of the programs that write them
};

class TSerieport : public TStraum {
public:
    TSerieport() = default;
    ~TSerieport() override;
    TSerieport(const TSerieport&) = delete;
    TSerieport& operator=(const TSerieport&) = delete;

    // False with the reason and what to do: not there, no access, or in use by another program
    // (which, where the system tells).
    bool Aapne(const std::string& sti, std::string& feil);
    // The same, with the system's folders a test gives.
    bool Aapne(const std::string& sti, const TSystemmapper& m, std::string& feil);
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
    bool Kjent = false;      // the USB ids of an analyser Kurvelo speaks with
    std::string Usb;         // "0483:5740"; empty for a port that is not on USB
    // Why it cannot be used now, and what to do: no access, or another program holds it. Empty
    // when nothing stands in the way.
    std::string Hindring;
    std::string HindringKort; // the same as the port list shows it: "i bruk av ModemManager (prosess 812)"
};

// The USB ids of the analysers Kurvelo speaks with (the package's udev rule keeps ModemManager off
// the same), and what to call one whose USB gives no name.
struct TKjentId {
    const char* Vid;
    const char* Pid;
    const char* Navn;
    const char* Produkt; // a part its product string must have (an FTDI bridge is many things); nullptr: any
};
std::span<const TKjentId> KjenteIder();

// Every /dev/ttyACM* and /dev/ttyUSB*, in name order; dev and sys are the folders to look in (for
// tests).
std::vector<TPortinfo> FinnPorter(const std::string& dev = "/dev", const std::string& sys = "/sys/class/tty");
std::vector<TPortinfo> FinnPorter(const TSystemmapper& m);

// A program that has the port open.
struct TInnehaver {
    int Pid = 0;
    std::string Navn; // its command's name
};
// The other programs that have the port open (this one left out): those whose open files can be
// read in /proc (the user's own, or all for root), and those that left a lock file for it.
std::vector<TInnehaver> Innehavere(const std::string& sti, const TSystemmapper& m = {});
// What stands in the way of opening the port, with what to do: no access (the group that has it
// and how to join it), or the programs that hold it. Empty when nothing does.
std::string Hindring(const std::string& sti, const TSystemmapper& m = {});
// In a few words: "ingen tilgang", "i bruk av minicom (prosess 4343)".
std::string KortHindring(const std::string& sti, const TSystemmapper& m = {});
