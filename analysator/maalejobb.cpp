// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/maalejobb.h"
#include "data/oversettelse.h"

#include "analysator/port.h"
#include "data/maaletid.h"

#include <algorithm>
#include <ctime>
#include <utility>

// Runs a measuring job on its own thread, from opening the stream through finding the analyser to
// delivering each sweep. The thread puts results in a queue under laas_ and calls klar_; the owner
// takes them with Hent and knows from Ferdig when nothing more will come. Avbryt sets a flag that
// the sweep and the pause both watch, and the destructor uses it before it joins.
TMaalejobb::TMaalejobb(TMaaleoppdrag oppdrag, TStraumlager lagStraum, std::function<void()> klar, TFrister frister,
                       TUr ur)
    : oppdrag_(std::move(oppdrag)), lagStraum_(std::move(lagStraum)), klar_(std::move(klar)), frister_(frister),
      ur_{ur.Naa ? std::move(ur.Naa) : TKlokke([] { return std::chrono::steady_clock::now(); }), std::move(ur.Vent),
          ur.Epoke ? std::move(ur.Epoke) : std::function<std::int64_t()>([] { return static_cast<std::int64_t>(std::time(nullptr)); })}
{
    traad_ = std::thread([this] { Arbeid(); });
}

void TMaalejobb::Avbryt()
{
    {
        // The flag is set under the lock that Pause waits with. Otherwise it could change between
        // the test there and the sleep, and the wake-up would be lost.
        const std::lock_guard laas(laas_);
        avbryt_ = true;
    }
    avbrutt_.notify_all();
}

void TMaalejobb::Pause(std::chrono::steady_clock::duration tid)
{
    if (tid <= std::chrono::steady_clock::duration::zero())
        return;
    if (ur_.Vent) {
        ur_.Vent(tid);
        return;
    }
    std::unique_lock laas(laas_);
    avbrutt_.wait_for(laas, tid, [this] { return avbryt_.load(); });
}

TMaalejobb::~TMaalejobb()
{
    Avbryt();
    if (traad_.joinable())
        traad_.join();
}

void TMaalejobb::Lever(TMaalesvar svar)
{
    {
        // A failure is neither replaced nor replaces a sweep: with one good sweep waiting, a new
        // good one leaves one result, a fault leaves two.
        const std::lock_guard laas(laas_);
        // Over and over, only the newest sweep matters: one not yet taken gives way to it.
        if (oppdrag_.Gjenta && svar.Ok && !klare_.empty() && klare_.back().Ok)
            klare_.back() = std::move(svar);
        else
            klare_.push_back(std::move(svar));
    }
    // Called after the lock is let go, so a klar_ that goes straight to Hent does not deadlock.
    if (klar_)
        klar_();
}

void TMaalejobb::Maal(TAnalysator& analysator, const TOpphav& opphav)
{
    for (;;) {
        // Taken before the sweep, so the pace runs from start to start: with a least time of 500
        // ms, a sweep of 350 ms is followed by a pause of 150, and one of 700 gives a negative
        // pause, which returns at once.
        const auto start = ur_.Naa();
        TSveiperesultat r;
        std::string feil;
        const bool ok = analysator.Sveip(oppdrag_.FraMHz, oppdrag_.TilMHz, oppdrag_.Punkter, oppdrag_.Snitt, avbryt_,
                                         [this](int gjort, int av) {
                                             gjort_ = gjort;
                                             av_ = av;
                                         },
                                         r, feil);
        if (!ok) {
            // Called off: the half sweep is dropped without a word.
            if (!avbryt_)
                Lever({false, {}, {}, feil});
            return;
        }
        TOpphav o = opphav;
        o.Tid = LokalVeggtid(ur_.Epoke());
        o.Skann = r.Skann;
        o.Snitt = oppdrag_.Snitt;
        Lever({true, std::move(r.Punkter), std::move(o), {}});
        if (!oppdrag_.Gjenta || avbryt_)
            return;
        // A fast device is paced; a slow one is not kept waiting for more than its own time.
        Pause(start + std::chrono::milliseconds(std::max(frister_.SveipMs, taktMs_.load())) - ur_.Naa());
        if (avbryt_)
            return;
    }
}

void TMaalejobb::Arbeid()
{
    // Nothing may leave the thread: it would end the program.
    try {
        std::string feil;
        // Declared before the analyser, which keeps a reference to the stream, so that the stream
        // is destroyed last.
        std::unique_ptr<TStraum> straum = lagStraum_(oppdrag_.Port, feil);
        TOpphav opphav;
        std::unique_ptr<TAnalysator> analysator =
            straum ? FinnAnalysator(*straum, frister_, &avbryt_, ur_.Naa, feil) : nullptr;
        if (!analysator || !analysator->LesOpphav(opphav, feil)) {
            if (analysator)
                analysator->Avslutt();
            Lever({false, {}, {}, feil});
        } else if (oppdrag_.BareOpphav) {
            analysator->Avslutt();
            Lever({true, {}, std::move(opphav), {}});
        } else {
            Maal(*analysator, opphav);
            analysator->Avslutt();
        }
    } catch (const std::exception& e) {
        Lever({false, {}, {}, Fyll(Tekst("Analysator", "Systemet kunne ikke måle nå (%1)"), {e.what()})});
    }
    {
        // Set only after the last Lever, so Ferdig cannot be true while a result is still to come.
        const std::lock_guard laas(laas_);
        slutt_ = true;
    }
    // One call more than there are results: a sweep called off delivers none, and the receiver
    // still has to learn that the thread is done.
    if (klar_)
        klar_();
}

std::vector<TMaalesvar> TMaalejobb::Hent()
{
    const std::lock_guard laas(laas_);
    return std::exchange(klare_, {});
}

bool TMaalejobb::Ferdig()
{
    const std::lock_guard laas(laas_);
    return slutt_ && klare_.empty();
}

std::unique_ptr<TStraum> AapneSerieport(const std::string& port, std::string& feil)
{
    auto p = std::make_unique<TSerieport>();
    if (!p->Aapne(port, feil))
        return nullptr;
    return p;
}
