// SPDX-License-Identifier: GPL-3.0-or-later
// A session with an analyser's shell over a stream of bytes (a serial port, or a test's stand-in):
// commands sent and their answers read up to the next prompt, each wait bounded, and a whole
// sweep made of the device's scans. Plain C++.
#pragma once

#include "analysator/protokoll.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Bytes to and from the device. Les waits at most ventMs for something to arrive and returns how
// many bytes came (0: nothing in that time); a closed or vanished device is an error.
class TStraum {
public:
    virtual ~TStraum() = default;
    virtual bool Skriv(std::string_view data, std::string& feil) = 0;
    virtual long Les(char* buf, std::size_t n, int ventMs, std::string& feil) = 0;
    // The line's speed, for a device behind a USB-serial bridge; a CDC-ACM device and a test's
    // stand-in in memory take any.
    virtual bool SettHastighet(int baud, std::string& feil)
    {
        (void)baud;
        (void)feil;
        return true;
    }
};

// How long a silent device is waited for: an ordinary answer, and a scan (the device sweeps
// before it writes its first line: SkannMs, and PerPunktMs for each point it is asked for, since
// a narrow IF bandwidth takes a tenth of a second a point and more).
struct TFrister {
    int SvarMs = 3000;
    int SkannMs = 20000;
    int PerPunktMs = 250;
    // Over and over, the least time from one sweep's start to the next's: a fast device would
    // otherwise rewrite the live file hundreds of times a second.
    int SveipMs = 100;
    // Finding out what answers on a port: each question's answer is waited for this long (at most
    // SvarMs), and what a device or another program left in the line is read away until it has
    // been quiet for StilleMs.
    int KjenneMs = 1500;
    int StilleMs = 50;
    // A binary device streams its points as it measures them: this long a point is allowed for.
    int PerPunktBinaerMs = 35;
    int Skannfrist(int punkter) const { return SkannMs + PerPunktMs * punkter; }
    int Kjennefrist() const { return std::min(SvarMs, KjenneMs); }
};

// The time waits are measured by: the steady clock, or a test's own.
using TKlokke = std::function<std::chrono::steady_clock::time_point()>;

struct TSveiperesultat {
    std::vector<TMaalepunkt> Punkter;
    int Skann = 0; // scans per sweep
};

class TOkt {
public:
    // A wait ends early, within a tenth of a second, once *avbryt is set.
    explicit TOkt(TStraum& straum, TFrister frister = {}, const std::atomic<bool>* avbryt = nullptr,
                  TKlokke naa = {})
        : straum_(straum), frister_(frister), avbryt_(avbryt),
          naa_(naa ? std::move(naa) : TKlokke([] { return std::chrono::steady_clock::now(); }))
    {
    }

    // Finds the prompt: anything the device or another program left in the line is read away.
    // False when no prompt comes: not such an analyser, or not answering.
    bool Start(std::string& feil);
    // Sends a command and gives the lines of its answer (without its echo and the prompt).
    bool Kommando(std::string_view kommando, std::vector<std::string>& linjer, int ventMs, std::string& feil,
                  std::size_t maxLinjer = 1000);
    // "info" and "version", as the file's comment tells them.
    bool LesOpphav(TOpphav& opphav, std::string& feil);
    // One sweep of fra … til MHz in n points, the mean of snitt sweeps; refused when a point is no
    // reflection (ErRefleksjon). Avbryt is looked at between scans; fremdrift(skann, av) is told
    // as each scan is asked for: its number, from 1, and of how many.
    bool Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
               const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil);

    int PerSkann() const { return perSkann_; }

private:
    // Reads until a whole line or the prompt is in the buffer; false when the device is silent
    // for ventMs or gone.
    bool LesLinje(std::string& linje, bool& ledetekst, int ventMs, std::string& feil);
    bool EttSveip(const TSveipeplan& plan, const std::atomic<bool>& avbryt,
                  const std::function<void(int, int)>& fremdrift, int forran, int av,
                  std::vector<std::vector<TMaalepunkt>>& skann, std::optional<int>& nyStorrelse,
                  std::string& feil);

    using Klokke = std::chrono::steady_clock;
    TStraum& straum_;
    TFrister frister_;
    Klokke::time_point frist_; // the whole answer's end
    const std::atomic<bool>* avbryt_;
    const TKlokke naa_;
    std::string buf_;
    int perSkann_ = 401; // lowered to what the device says it takes
};

// A text from the device as it may be shown: control characters as \xNN, at most 200 bytes.
std::string Enhetstekst(std::string_view s);
