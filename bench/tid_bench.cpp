// SPDX-License-Identifier: GPL-3.0-or-later
// Along the cable: the transform of a line of known sections at 1e4 and 1e6 points, band pass
// alone and with the low-pass responses, and the search for its largest peaks.
#include "data/tidsdomene.h"
#include "support/linje.h"

#include <benchmark/benchmark.h>

#include <map>

namespace {

const TTidsinndata& Linje(long n)
{
    static std::map<long, TTidsinndata> kjente;
    auto& d = kjente[n];
    if (d.Hz.empty()) {
        // A harmonic grid up to 1 GHz: 20 m of line with a 75 Ω section and an open end.
        const double steg = 1e9 / static_cast<double>(n);
        d = Tidsinndata(linje::Sveip({{50.0, 10.0, 0.66}, {75.0, 3.0, 0.66}, {50.0, 7.0, 0.66}}, linje::Aapen, steg,
                                     steg, static_cast<std::size_t>(n)));
    }
    return d;
}

void Tidsrespons(benchmark::State& state)
{
    const TTidsinndata& d = Linje(state.range(0));
    TTidsvalg valg;
    valg.VF = 0.66;
    valg.Lavpass = state.range(1) != 0;
    std::size_t samples = 0;
    for (auto _ : state) {
        const TTidsrespons r = Tidsrespons(d, valg);
        samples = r.Antall();
        benchmark::DoNotOptimize(r.Baandpass.data());
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(Tidsrespons)->ArgsProduct({{10'000, 1'000'000}, {0, 1}})->Unit(benchmark::kMillisecond);

void StorsteTopper(benchmark::State& state)
{
    TTidsvalg valg;
    valg.VF = 0.66;
    const TTidsrespons r = Tidsrespons(Linje(state.range(0)), valg);
    for (auto _ : state)
        benchmark::DoNotOptimize(StorsteTopper(r, 5));
}
BENCHMARK(StorsteTopper)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
