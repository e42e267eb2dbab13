// SPDX-License-Identifier: GPL-3.0-or-later
// A sweep of 1001 points through each kind of analyser's stand-in on a pseudo-terminal, as through
// a USB serial port: the time a sweep takes, and how much of it the stand-in itself spent making
// its answers (egen_ms); the rest (over_ms) is the port, the terminal and Kurvelo's protocol.
#include "analysator/analysator.h"
#include "analysator/port.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/pty_enhet.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

namespace {

TFrister Frister()
{
    TFrister f;
    f.SvarMs = 2000;
    f.SkannMs = 5000;
    f.PerPunktMs = 0;
    f.KjenneMs = 300;
    f.StilleMs = 30;
    return f;
}

template <class TEnhet>
void Sveip1001(benchmark::State& state)
{
    TPtyEnhet<TEnhet> enhet;
    TSerieport port;
    std::string feil;
    if (!enhet.Ok() || !port.Aapne(enhet.Sti, feil)) {
        state.SkipWithError(feil.c_str());
        return;
    }
    std::unique_ptr<TAnalysator> a = FinnAnalysator(port, Frister(), nullptr, {}, feil);
    TOpphav o;
    if (!a || !a->LesOpphav(o, feil)) {
        state.SkipWithError(feil.c_str());
        return;
    }
    const std::atomic<bool> avbryt{false};
    std::chrono::nanoseconds egen{0}, alt{0};
    for (auto _ : state) {
        const auto e0 = enhet.EgenTid();
        const auto t0 = std::chrono::steady_clock::now();
        TSveiperesultat r;
        if (!a->Sveip(6.5, 7.5, 1001, 1, avbryt, {}, r, feil) || r.Punkter.size() != 1001) {
            state.SkipWithError(feil.c_str());
            break;
        }
        alt += std::chrono::steady_clock::now() - t0;
        egen += enhet.EgenTid() - e0;
        benchmark::DoNotOptimize(r);
    }
    a->Avslutt();
    const double n = static_cast<double>(state.iterations());
    if (n > 0) {
        state.counters["sveip_ms"] = std::chrono::duration<double, std::milli>(alt).count() / n;
        state.counters["egen_ms"] = std::chrono::duration<double, std::milli>(egen).count() / n;
        state.counters["over_ms"] = std::chrono::duration<double, std::milli>(alt - egen).count() / n;
    }
}

void Skall(benchmark::State& s) { Sveip1001<TFalskAnalysator>(s); }
void V2(benchmark::State& s) { Sveip1001<TFalskV2>(s); }
void AA(benchmark::State& s) { Sveip1001<TFalskAA>(s); }

BENCHMARK(Skall)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(V2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(AA)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
