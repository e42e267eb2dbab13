// SPDX-License-Identifier: GPL-3.0-or-later
// A RigExpert AA analyser as a test's stand-in: VER, ON, OFF, FQ (centre), SW (span) and FRXn
// (n + 1 lines "MHz,R,X", then OK) over a load of known impedance, ERROR for any other command and
// for a range it does not take, lines ended by CR LF. With the traps: a value it reads as nan, an
// ERROR in the middle of a list, a list that stops (silent, or ended by OK too early), an echo of
// each command, a device unplugged in the middle of a list, and a line whose speed is not its own:
// then it hears garbage and answers garbage, as a UART at the wrong baud rate does.
#pragma once

#include <algorithm>
#include <chrono>
#include "analysator/okt.h"
#include "support/falsk_analysator.h"

#include <cctype>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

struct TFalskAAOppsett {
    double ResonansHz = 7.1e6;
    int Hastighet = 38400; // the speed it listens at
    std::string Versjon = "AA-55 ZOOM 125";
    bool Ekko = false;
    int NanVed = -1;         // this line of a list reads nan for R
    int FeilVed = -1;        // ERROR after this many lines of a list
    int StoppEtter = -1;     // lines of a list before it falls silent
    int OkEtter = -1;        // lines of a list before it ends it with OK
    int KobletFraEtter = -1; // lines of a list before it is unplugged
    double LavesteHz = 60e3, HoyesteHz = 60e6;
    double Avvik = 0.0;      // Hz added to each frequency it reports
};

class TFalskAA : public TStraum {
public:
    explicit TFalskAA(TFalskAAOppsett o = {}) : o_(std::move(o)) {}

    bool SettHastighet(int baud, std::string&) override
    {
        hastighet_ = baud;
        return true;
    }

    bool Skriv(std::string_view data, std::string& feil) override
    {
        if (fra_) {
            feil = "analysatoren ble koblet fra";
            return false;
        }
        for (const char c : data) {
            if (hastighet_ != o_.Hastighet) {
                // Bits at another rate: framing errors in, and garbage out for what it took in.
                if (stoy_++ % 2 == 0)
                    ut_ += static_cast<char>(0x80 | ((static_cast<unsigned char>(c) * 37) & 0x7f));
                if (c == '\r')
                    ut_ += "\r\n";
                linje_.clear();
                continue;
            }
            if (c == '\r' || c == '\n') {
                Utfor(linje_);
                linje_.clear();
                continue;
            }
            linje_ += c;
        }
        return true;
    }

    long Les(char* buf, std::size_t n, int ventMs, std::string& feil) override
    {
        if (ut_.empty()) {
            if (fra_) {
                feil = "analysatoren ble koblet fra";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ventMs, 2)));
            return 0;
        }
        const std::size_t k = std::min(n, ut_.size());
        ut_.copy(buf, k);
        ut_.erase(0, k);
        return static_cast<long>(k);
    }

    std::vector<std::string> Logg;
    int HoerteVerVed = 0; // the line's speed when it heard VER

private:
    static std::string Store(std::string s)
    {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    }

    void Utfor(const std::string& linje)
    {
        if (linje.empty() || stille_)
            return;
        Logg.push_back(linje);
        if (o_.Ekko)
            ut_ += linje + "\r\n";
        const std::string k = Store(linje);
        unsigned long long v = 0;
        int n = 0;
        if (k == "VER") {
            HoerteVerVed = hastighet_;
            ut_ += o_.Versjon + "\r\n";
        } else if (k == "ON" || k == "OFF") {
            ut_ += "OK\r\n";
        } else if (std::sscanf(k.c_str(), "FQ%llu", &v) == 1) {
            fq_ = static_cast<double>(v);
            ut_ += "OK\r\n";
        } else if (std::sscanf(k.c_str(), "SW%llu", &v) == 1) {
            sw_ = static_cast<double>(v);
            ut_ += "OK\r\n";
        } else if (std::sscanf(k.c_str(), "FRX%d", &n) == 1 && n >= 0) {
            Liste(n);
        } else {
            ut_ += "ERROR\r\n";
        }
    }

    void Liste(int n)
    {
        if (fq_ - sw_ / 2 < o_.LavesteHz || fq_ + sw_ / 2 > o_.HoyesteHz) {
            ut_ += "ERROR\r\n";
            return;
        }
        for (int i = 0; i <= n; ++i) {
            if (i == o_.StoppEtter) {
                stille_ = true;
                return;
            }
            if (i == o_.KobletFraEtter) {
                fra_ = true;
                return;
            }
            if (i == o_.FeilVed) {
                ut_ += "ERROR\r\n";
                return;
            }
            if (i == o_.OkEtter)
                break;
            const double f = fq_ - sw_ / 2 + (n == 0 ? 0.0 : sw_ * i / n);
            const std::complex<double> z = Lastimpedans(o_.ResonansHz, f);
            char b[96];
            if (i == o_.NanVed)
                std::snprintf(b, sizeof b, "%.6f,nan,%.4f\r\n", (f + o_.Avvik) / 1e6, z.imag());
            else
                std::snprintf(b, sizeof b, "%.6f,%.4f,%.4f\r\n", (f + o_.Avvik) / 1e6, z.real(), z.imag());
            ut_ += b;
        }
        ut_ += "OK\r\n";
    }

    TFalskAAOppsett o_;
    int hastighet_ = 115200; // what a port opens at
    int stoy_ = 0;
    double fq_ = 10e6, sw_ = 1e6;
    bool stille_ = false, fra_ = false;
    std::string linje_, ut_;
};
