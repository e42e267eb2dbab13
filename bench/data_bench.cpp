// SPDX-License-Identifier: GPL-3.0-or-later
// Reader and band analysis on synthetic antennas of 1e3, 1e5 and 1e6 points, and the reader of
// each other shape side by side with the .s1p of the same points.
#include "bench/former.h"
#include "data/deler.h"
#include "data/lesejobb.h"
#include "data/maalefil.h"
#include "support/lineaer_analyse.h"
#include "support/syntetisk.h"

#include <benchmark/benchmark.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <filesystem>
#include <map>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Gives the path of the synthetic file with n points, writing it only if it is not there yet. A
// file left by an earlier run is taken as it is, so a change in the generator shows only after the
// old files are removed.
std::string Filnavn(long n, syntetisk::Format format)
{
    static const std::filesystem::path mappe = [] {
        auto p = std::filesystem::temp_directory_path() / "kurvelo-bench";
        std::filesystem::create_directories(p);
        return p;
    }();
    const std::string navn =
        (mappe / ("antenne_" + std::to_string(n) +
                  (format == syntetisk::Format::MA ? "_ma.s1p" : "_ri.s1p")))
            .string();
    if (!std::filesystem::exists(navn) && !syntetisk::SkrivFil(navn, n, format))
        std::abort();
    return navn;
}

const TMaalefil& LestFil(long n)
{
    static std::map<long, std::unique_ptr<TMaalefil>> filer;
    auto& f = filer[n];
    if (!f) {
        f = std::make_unique<TMaalefil>();
        std::string melding;
        if (!f->LesFil(Filnavn(n, syntetisk::Format::MA), melding))
            std::abort();
    }
    return *f;
}

void LesFil(benchmark::State& state)
{
    const auto format = static_cast<syntetisk::Format>(state.range(1));
    const std::string navn = Filnavn(state.range(0), format);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(navn));
    for (auto _ : state) {
        TMaalefil fil;
        std::string melding;
        if (!fil.LesFil(navn, melding))
            state.SkipWithError(melding.c_str());
        benchmark::DoNotOptimize(fil.SveipPtr().get());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LesFil)
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
    ->ArgNames({"punkter", "RI"})
    ->Unit(benchmark::kMillisecond);

// Every shape of former.h (0 s1p, 1 s2p, 2 ts1, 3 ts2, 4 rx) of the same points, read whole.
void LesForm(benchmark::State& state)
{
    const auto form = static_cast<former::TForm>(state.range(1));
    const std::string navn = (std::filesystem::temp_directory_path() / "kurvelo-bench" /
                              ("form_" + std::to_string(state.range(0)) + "_" +
                               former::Formnavn[state.range(1)] + former::Endelse[state.range(1)]))
                                 .string();
    std::filesystem::create_directories(std::filesystem::path(navn).parent_path());
    if (!std::filesystem::exists(navn) && !former::SkrivForm(navn, state.range(0), form))
        std::abort();
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(navn));
    for (auto _ : state) {
        TMaalefil fil;
        std::string melding;
        if (!fil.LesFil(navn, melding))
            state.SkipWithError(melding.c_str());
        benchmark::DoNotOptimize(fil.SveipPtr().get());
    }
    state.SetLabel(former::Formnavn[state.range(1)]);
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LesForm)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2, 3, 4}})
    ->ArgNames({"punkter", "form"})
    ->Unit(benchmark::kMillisecond);

// The floor for any reader: read the same file in the same blocks and only count newlines.
void BareLinjeskift(benchmark::State& state)
{
    const std::string navn = Filnavn(state.range(0), syntetisk::Format::MA);
    const auto bytes = static_cast<std::int64_t>(std::filesystem::file_size(navn));
    // Allocated once, outside the timed loop.
    std::unique_ptr<char[]> buf(new char[1 << 20]);
    for (auto _ : state) {
        const int fd = ::open(navn.c_str(), O_RDONLY);
        std::size_t linjer = 0;
        // Ends at end of file, where read gives 0. In the inner search p steps past each hit: for
        // a block "a\nb\n" the hits are at 1 and 3, then p is at 4, zero bytes are left and memchr
        // gives null.
        for (ssize_t n; (n = ::read(fd, buf.get(), 1 << 20)) > 0;)
            for (const char* p = buf.get();
                 (p = static_cast<const char*>(std::memchr(p, '\n', buf.get() + n - p))); ++p)
                ++linjer;
        ::close(fd);
        benchmark::DoNotOptimize(linjer);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BareLinjeskift)->Arg(1000000)->ArgName("punkter")->Unit(benchmark::kMillisecond);

// The same newline count over bytes already in memory: no reading at all.
void BareLinjeskiftIMinnet(benchmark::State& state)
{
    const std::string navn = Filnavn(state.range(0), syntetisk::Format::MA);
    std::string tekst(std::filesystem::file_size(navn), '\0');
    const int fd = ::open(navn.c_str(), O_RDONLY);
    if (::read(fd, tekst.data(), tekst.size()) != static_cast<ssize_t>(tekst.size()))
        std::abort();
    ::close(fd);
    for (auto _ : state) {
        std::size_t linjer = 0;
        for (const char* p = tekst.data(); (p = static_cast<const char*>(std::memchr(
                                                p, '\n', tekst.data() + tekst.size() - p)));
             ++p)
            ++linjer;
        benchmark::DoNotOptimize(linjer);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(tekst.size()));
}
BENCHMARK(BareLinjeskiftIMinnet)->Arg(1000000)->ArgName("punkter")->Unit(benchmark::kMillisecond);

template <bool Lineaer>
void AlleBaand(benchmark::State& state)
{
    const TMaalefil& fil = LestFil(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < HFPlan()->Antall(); ++i) {
            if constexpr (Lineaer) {
                benchmark::DoNotOptimize(lineaer::FinnDipp(fil, (*HFPlan())[i].SokFra(), (*HFPlan())[i].SokTil()));
                benchmark::DoNotOptimize(lineaer::BaandSWR(fil, i));
            } else {
                benchmark::DoNotOptimize(DippIBaand(fil, *HFPlan(), i));
                benchmark::DoNotOptimize(BaandSWR(fil, *HFPlan(), i));
            }
        }
    }
}
BENCHMARK(AlleBaand<false>)
    ->Name("AlleBaand/binaersok")
    ->Arg(1000)->Arg(100000)->Arg(1000000)->ArgName("punkter")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(AlleBaand<true>)
    ->Name("AlleBaand/gjennomgang")
    ->Arg(1000)->Arg(100000)->Arg(1000000)->ArgName("punkter")
    ->Unit(benchmark::kMicrosecond);

// The dip refinement of every band, as a load of small files spends most of its time on: each
// band's sampled minimum refined anew (the file's kept answers not asked).
void Forfining(benchmark::State& state)
{
    const TMaalefil& fil = LestFil(state.range(0));
    std::vector<std::size_t> minima;
    for (int i = 0; i < HFPlan()->Antall(); ++i)
        if (const std::size_t m = SampletMinimum(fil, (*HFPlan())[i].SokFra(), (*HFPlan())[i].SokTil());
            ErDipp(fil, m))
            minima.push_back(m);
    for (auto _ : state)
        for (const std::size_t m : minima)
            benchmark::DoNotOptimize(DippVedMinimum(fil, m));
    state.counters["dipper"] = static_cast<double>(minima.size());
}
BENCHMARK(Forfining)->Arg(50)->Arg(300)->ArgName("punkter")->Unit(benchmark::kMicrosecond);

// The whole analysis of a small file: blocks, and every band's answers.
void Analyse(benchmark::State& state)
{
    TMaalefil fil = LestFil(state.range(0));
    for (auto _ : state) {
        fil.Analyse = {}; // no answers kept from before to take
        fil.Analyser();
        benchmark::DoNotOptimize(fil.Analyse.Baandene.Baand.data());
    }
}
BENCHMARK(Analyse)->Arg(50)->Arg(300)->ArgName("punkter")->Unit(benchmark::kMicrosecond);

// Many small files read by the job that loads them, on 1, 2, 4, 8 and every thread: how a load of
// a folder of sweeps scales with the cores (the wall time is what counts).
void MangeFiler(benchmark::State& state)
{
    static const std::vector<std::string> stier = [] {
        const auto mappe = std::filesystem::temp_directory_path() / "kurvelo-bench" / "mange";
        std::filesystem::create_directories(mappe);
        std::vector<std::string> s;
        for (int i = 0; i < 4000; ++i) {
            const std::string sti = (mappe / ("f" + std::to_string(i) + ".s1p")).string();
            if (!std::filesystem::exists(sti) && !syntetisk::SkrivFil(sti, 50, syntetisk::Format::RI))
                std::abort();
            s.push_back(sti);
        }
        return s;
    }();
    const unsigned traader = state.range(0) ? static_cast<unsigned>(state.range(0)) : TLesejobb::Standardtraader();
    for (auto _ : state) {
        std::mutex laas;
        std::condition_variable klar;
        bool vekket = false;
        TLesejobb jobb(stier, {}, HFPlan(), [&] {
            {
                const std::lock_guard l(laas);
                vekket = true;
            }
            klar.notify_one();
        }, traader);
        std::size_t lest = 0;
        while (!jobb.Ferdig()) {
            const std::vector<TLesing> klare = jobb.Hent();
            lest += klare.size();
            if (klare.empty()) {
                std::unique_lock l(laas);
                klar.wait(l, [&] { return vekket; });
                vekket = false;
            }
        }
        benchmark::DoNotOptimize(lest);
    }
    state.counters["traader"] = traader;
    state.counters["filer_per_s"] = benchmark::Counter(static_cast<double>(stier.size()) * state.iterations(),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(MangeFiler)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->ArgName("traader")->UseRealTime()->Unit(benchmark::kMillisecond);

// A new band plan for many small files, as the window gives it: each file's bands of the new plan
// (all bands, from HF, and back), in one part or in parts on every core.
void NyPlan(benchmark::State& state)
{
    static const std::vector<std::unique_ptr<TMaalefil>> filer = [] {
        std::vector<std::unique_ptr<TMaalefil>> f;
        for (int i = 0; i < 20000; ++i)
            f.push_back(std::make_unique<TMaalefil>(LestFil(11)));
        return f;
    }();
    const TPlan alle = InnebygdPlan("Alle");
    const bool iDeler = state.range(0) != 0;
    for (auto _ : state) {
        for (const TPlan& plan : {alle, HFPlan()}) {
            const auto gjor = [&](std::size_t fra, std::size_t til) {
                for (std::size_t i = fra; i < til; ++i)
                    filer[i]->SettBaandplan(plan);
            };
            if (iDeler)
                IDeler(filer.size(), 512, gjor);
            else
                gjor(0, filer.size());
        }
    }
}
BENCHMARK(NyPlan)->Arg(0)->Arg(1)->ArgName("deler")->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
