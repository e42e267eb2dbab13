// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes an analyser sends, gathered with bounded waits: a silence (nothing for a while) and an
// answer's whole time each end a wait with their own outcome, and calling off is heard within a
// tenth of a second. The binary and the line protocols read through it. Plain C++.
#pragma once

#include "analysator/okt.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

class TLeser {
public:
    using Klokke = std::chrono::steady_clock;
    enum class TUtfall { Ok, Stille, Frist, Avbrutt, Borte };

    TLeser(TStraum& straum, const std::atomic<bool>* avbryt, TKlokke naa)
        : straum_(straum), avbryt_(avbryt), naa_(std::move(naa))
    {
    }

    Klokke::time_point Naa() const { return naa_(); }
    Klokke::time_point Om(int ms) const { return naa_() + std::chrono::milliseconds(ms); }

    // Reads until ferdig(Buffer()) holds. Stille: nothing came for stilleMs; Frist: the time ran
    // out while bytes still came; Borte: the device went (feil says how).
    TUtfall LesTil(const std::function<bool(std::string_view)>& ferdig, int stilleMs, Klokke::time_point frist,
                   std::string& feil);
    // Until the buffer holds at least n bytes.
    TUtfall LesMinst(std::size_t n, int stilleMs, Klokke::time_point frist, std::string& feil);
    // Reads away whatever comes until the line has been quiet for stilleMs, or frist passes. False
    // only when the device went or the work was called off.
    bool Toem(int stilleMs, Klokke::time_point frist, std::string& feil);

    bool Skriv(std::string_view data, std::string& feil) { return straum_.Skriv(data, feil); }
    TStraum& Straum() { return straum_; }

    std::string& Buffer() { return buf_; }
    void Forkast(std::size_t n) { buf_.erase(0, n); }

private:
    TStraum& straum_;
    const std::atomic<bool>* avbryt_;
    const TKlokke naa_;
    std::string buf_;
};
