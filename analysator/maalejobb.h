// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps on a thread of their own, so the window stays free while the device works: once, or
// over and over until called off. Each finished sweep, or the reason the work stopped, is handed
// over as a result; a half sweep never is.
#pragma once

#include "analysator/analysator.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TMaaleoppdrag {
    std::string Port;
    double FraMHz = 1.0;
    double TilMHz = 30.0;
    int Punkter = 400;
    int Snitt = 1;
    bool Gjenta = false; // sweep again and again until called off
    bool BareOpphav = false; // only ask the device what it is (info, version): one result, no points
};

struct TMaalesvar {
    bool Ok = false;
    std::vector<TMaalepunkt> Punkter;
    TOpphav Opphav; // with the sweep's own time
    std::string Feil;
};

// The job's clock and its pause between sweeps over and over: empty, the steady clock and a
// wait that Avbryt ends at once; a test's own, to count sweeps against time it controls. Epoke
// gives the seconds since 1970 UTC a sweep is stamped with (empty: the system's time); the file
// says them as the local wall time.
struct TUr {
    TKlokke Naa;
    std::function<void(std::chrono::steady_clock::duration)> Vent;
    std::function<std::int64_t()> Epoke;
};

class TMaalejobb {
public:
    // lagStraum opens the stream to the device (the serial port, or a test's stand-in); klar is
    // called on the job's thread after each result and must only wake whoever takes them.
    using TStraumlager = std::function<std::unique_ptr<TStraum>(const std::string& port, std::string& feil)>;
    TMaalejobb(TMaaleoppdrag oppdrag, TStraumlager lagStraum, std::function<void()> klar, TFrister frister = {},
               TUr ur = {});
    ~TMaalejobb(); // calls off and waits: within a scan's answer at most
    TMaalejobb(const TMaalejobb&) = delete;
    TMaalejobb& operator=(const TMaalejobb&) = delete;

    void Avbryt();
    // Over and over, the least time from one sweep's start to the next's, where the one who shows
    // the sweeps needs more than the frister's SveipMs: a window whose renewal costs much keeps
    // its share of the machine small however fast the device is.
    void SettTakt(std::chrono::milliseconds takt) { taktMs_ = static_cast<int>(takt.count()); }
    // The results since the last call; over and over, the newest sweep only.
    std::vector<TMaalesvar> Hent();
    bool Ferdig(); // the thread has ended and every result is taken
    // How far the sweep being made has come: the scan under way (from 1; 0 before the first is
    // asked for) of all.
    void Fremdrift(int& gjort, int& av) const
    {
        gjort = gjort_;
        av = av_;
    }

private:
    void Arbeid();
    // Sweeps once, or over and over, until done, failed or called off.
    void Maal(TAnalysator& analysator, const TOpphav& opphav);
    void Lever(TMaalesvar svar);
    void Pause(std::chrono::steady_clock::duration tid);

    const TMaaleoppdrag oppdrag_;
    const TStraumlager lagStraum_;
    const std::function<void()> klar_;
    const TFrister frister_;
    const TUr ur_;
    std::atomic<bool> avbryt_{false};
    std::condition_variable avbrutt_; // under laas_, for the pause
    std::atomic<int> gjort_{0}, av_{0};
    std::atomic<int> taktMs_{0};
    std::mutex laas_;
    std::vector<TMaalesvar> klare_; // under laas_
    bool slutt_ = false;            // under laas_
    std::thread traad_;
};

// The port as a stream: the ordinary TStraumlager.
std::unique_ptr<TStraum> AapneSerieport(const std::string& port, std::string& feil);
