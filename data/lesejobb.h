// SPDX-License-Identifier: GPL-3.0-or-later
// Measurement files read one after the other on a thread of their own, so that whoever waits for
// them (the window) stays free to paint, answer and be closed meanwhile.
#pragma once

#include "data/s1pdata.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// One file's read: the file, or why it could not be read.
struct TLesing {
    std::size_t Nr = 0; // its place in the job's list
    std::unique_ptr<TS1P> Fil; // null when the read failed or the file was passed over
    std::string Grunn;
    TFilstempel Stempel; // the file as the read found it, also when it failed
    bool Hoppet = false; // passed over without reading
    bool Mappe = false;  // the path is a folder: not read (Grunn says so)
};

class TLesejobb {
public:
    // Starts reading every path, in order, except those marked in hopp (which come back as
    // Hoppet), each analysed for the plan. After each file `klar` is called on the job's thread;
    // it must only wake the reader of the results, never touch them.
    TLesejobb(std::vector<std::string> stier, std::vector<bool> hopp, TPlan plan, std::function<void()> klar);
    // Calls the rest off and waits for the thread; a file being read stops within a block.
    ~TLesejobb();
    TLesejobb(const TLesejobb&) = delete;
    TLesejobb& operator=(const TLesejobb&) = delete;

    void Avbryt();
    bool Avbrutt() const { return styring_.Avbryt.load(); }
    // The results ready since the last call, in order.
    std::vector<TLesing> Hent();
    // Every file has been read (or the job called off) and every result taken.
    bool Ferdig();

    std::size_t Antall() const { return stier_.size(); }
    const std::vector<std::string>& Stier() const { return stier_; }
    // How far the job has come: files done, and of the file being read its path and the share
    // of its bytes read (0 … 1).
    std::size_t Gjort();
    double AndelAvFilen(std::string& sti);

private:
    void Les();

    const std::vector<std::string> stier_;
    const std::vector<bool> hopp_;
    const TPlan plan_;
    const std::function<void()> klar_;
    TLesestyring styring_;
    std::mutex laas_;
    std::vector<TLesing> klare_;
    std::size_t gjort_ = 0;     // under laas_
    std::size_t naa_ = 0;       // the file being read, under laas_
    std::int64_t naaStorrelse_ = 0; // its size in bytes, under laas_
    bool slutt_ = false;        // under laas_
    std::thread traad_;
};
