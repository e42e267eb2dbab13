// SPDX-License-Identifier: GPL-3.0-or-later
// Measurement files read on threads of their own, several at once, so that whoever waits for
// them (the window, the report program) stays free meanwhile and a load of many small files uses
// every core. The results are handed over in the files' order.
#pragma once

#include "data/maalefil.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// One file's read: the file, or why it could not be read.
struct TLesing {
    std::size_t Nr = 0; // its place in the job's list
    std::unique_ptr<TMaalefil> Fil; // null when the read failed or the file was passed over
    std::string Grunn;
    TFilstempel Stempel; // the file as the read found it, also when it failed
    bool Hoppet = false; // passed over without reading
    bool Mappe = false;  // the path is a folder: not read (Grunn says so)
};

class TLesejobb {
public:
    // Starts reading every path, except those marked in hopp (which come back as Hoppet), each
    // analysed for the plan, on `traader` threads at once (0: one for each core the machine has).
    // After each file, and once at the end, `klar` is called on a reading thread; it must only
    // wake the reader of the results, never touch them.
    TLesejobb(std::vector<std::string> stier, std::vector<bool> hopp, TPlan plan, std::function<void()> klar,
              unsigned traader = 0);
    // Calls the rest off and waits for the threads; a file being read stops within a block.
    ~TLesejobb();
    TLesejobb(const TLesejobb&) = delete;
    TLesejobb& operator=(const TLesejobb&) = delete;

    void Avbryt();
    bool Avbrutt() const;
    // The results ready since the last call, in order: each file once every file before it is.
    std::vector<TLesing> Hent();
    // Every file has been read (or the job called off) and every result taken.
    bool Ferdig();

    std::size_t Antall() const { return stier_.size(); }
    const std::vector<std::string>& Stier() const { return stier_; }
    // How far the job has come: files ready in order, and of the first file not yet ready its
    // path and the share of its bytes read (0 … 1).
    std::size_t Gjort();
    double AndelAvFilen(std::string& sti);

    // The threads a job reads with when asked for none in particular.
    static unsigned Standardtraader();

private:
    // One thread's part: the next file not taken, again and again.
    void Arbeid(std::size_t arbeider);
    TLesing LesEn(std::size_t i, TLesestyring& styring, bool mappe) const;

    const std::vector<std::string> stier_;
    const std::vector<bool> hopp_;
    const TPlan plan_;
    const std::function<void()> klar_;
    // What each thread is reading, and its own progress and stop.
    struct TArbeider {
        TLesestyring Styring;
        std::atomic<std::size_t> Naa{static_cast<std::size_t>(-1)};
        std::atomic<std::int64_t> Storrelse{0};
    };
    std::unique_ptr<TArbeider[]> arbeidere_;
    std::size_t antallArbeidere_ = 1;
    // A file's result is written by the thread that read it, then marked ready; only the taker
    // moves it on. Threads take the next file by counting, and wait only when far ahead.
    std::unique_ptr<TLesing[]> klare_;
    std::unique_ptr<std::atomic<bool>[]> lest_;
    std::atomic<std::size_t> neste_{0};    // the next file to take
    std::atomic<std::size_t> utlevert_{0}; // files handed over
    std::atomic<std::size_t> igjen_{0};    // threads still at work
    std::atomic<bool> avbrutt_{false};
    bool uten_ = false; // read in the constructor, no thread at all: nothing waits for room
    std::mutex laas_;   // for plass_ only
    std::condition_variable plass_; // a thread far ahead waits for results to be taken
    std::vector<std::thread> traader_;
};
