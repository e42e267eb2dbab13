// SPDX-License-Identifier: GPL-3.0-or-later
// One way to measure with every kind of analyser: a device is found on a stream of bytes by what
// answers (a text shell's prompt, a V2's INDICATE byte, an AA's VER), says what it is, sweeps a
// range in a number of points and gives the sweep with its origin, the calibration it carries
// among it. Each protocol is a class of its own behind it. Plain C++.
#pragma once

#include "analysator/okt.h"
#include "analysator/protokoll.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAnalysator {
public:
    virtual ~TAnalysator() = default;
    virtual TFamilie Familie() const = 0;
    // What the device says of itself, as the file's comments tell it.
    virtual bool LesOpphav(TOpphav& opphav, std::string& feil) = 0;
    // One sweep of fra … til MHz in n points, the mean of snitt sweeps, whole or not at all: a
    // half sweep is never given. Avbryt is looked at between the device's answers; fremdrift(k,
    // av) is told as the k-th of the device's parts of the work is asked for.
    virtual bool Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
                       const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil) = 0;
    // Leaves the device as its own screen and other programs expect to find it. Called once when
    // the work ends, however it ended; a device that is gone is no fault here.
    virtual void Avslutt() {}
};

// Applies a calibration to a sweep that came without one, and says which in its origin
// (Kalibrering, Kalibreringsnavn); false with the reason when it does not fit the sweep. Empty
// where none is in force: then an uncalibrated sweep stays so, and its file says it.
using TKalibreringssteg = std::function<bool(std::vector<TMaalepunkt>& punkter, TOpphav& opphav, std::string& feil)>;

// Finds out what answers on the stream: the V2's INDICATE and a shell's empty line first (one
// question serves both), then an AA's VER at 38400 and at 115200 Bd. Nothing, with the reason,
// when none does within the waits of frister.
std::unique_ptr<TAnalysator> FinnAnalysator(TStraum& straum, const TFrister& frister,
                                            const std::atomic<bool>* avbryt, TKlokke naa, std::string& feil);

// The text shell (protokoll.h, okt.h) behind the common face.
class TSkallanalysator : public TAnalysator {
public:
    TSkallanalysator(TStraum& straum, TFrister frister, const std::atomic<bool>* avbryt, TKlokke naa)
        : okt_(straum, frister, avbryt, std::move(naa))
    {
    }
    TFamilie Familie() const override { return TFamilie::Skall; }
    // Finds the prompt.
    bool Start(std::string& feil) { return okt_.Start(feil); }
    bool LesOpphav(TOpphav& opphav, std::string& feil) override;
    bool Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
               const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil) override
    {
        return okt_.Sveip(fraMHz, tilMHz, punkter, snitt, avbryt, fremdrift, ut, feil);
    }
    TOkt& Okt() { return okt_; }

private:
    TOkt okt_;
};

// The whole-Hz plan of a sweep for the protocols that ask for their points by start and step
// (V2, AA): fra, step and points as Sveipeplan makes them, checked the same way.
bool Rutenett(double fraMHz, double tilMHz, int punkter, TSveipeplan& plan, std::string& grunn);

// A sweep of those protocols: the plan in parts of at most perDel points, each asked for with
// del(plan, fra, antall, points so far, fault), snitt times over and averaged; every sweep must
// be a reflection. fremdrift(part, of) as each part is asked for.
using TDelsveip = std::function<bool(const TSveipeplan& plan, int fra, int antall, std::vector<TMaalepunkt>& ut,
                                     std::string& feil)>;
bool SveipIDeler(double fraMHz, double tilMHz, int punkter, int snitt, int perDel,
                 const std::function<void(int, int)>& fremdrift, const TDelsveip& del, TSveiperesultat& ut,
                 std::string& feil);
