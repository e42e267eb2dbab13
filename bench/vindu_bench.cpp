// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the diagram and rebuilding the results table with big files.
#include "diagram/diagramlag.h"
#include "diagram/lerret.h"
#include "diagram/tegning.h"
#include "support/syntetisk.h"
#include "window/diagramflate.h"
#include "window/folger.h"
#include "window/mainform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QCheckBox>
#include <QImage>
#include <QTest>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

const TMaalefil& Antenne(long n)
{
    static std::map<long, TMaalefil> filer;
    auto [it, ny] = filer.try_emplace(n);
    if (ny) {
        const auto sti = std::filesystem::temp_directory_path() /
                         ("kurvelo-bench-ri-" + std::to_string(n) + ".s1p");
        if (!std::filesystem::exists(sti) && !syntetisk::SkrivFil(sti.string(), n, syntetisk::Format::RI))
            std::abort();
        std::string melding;
        if (!it->second.LesFil(sti.string(), melding))
            std::abort();
    }
    return it->second;
}

// A sweep of random frequencies over 1–30 MHz and random |Γ|: the worst case for a curve,
// every column full of points from the bottom of the plot to far above it. With random angles
// too it is the worst case for the Smith chart, every point a chord across it.
const TMaalefil& Stoy(long n, bool vinkler = false)
{
    static std::map<std::pair<long, bool>, TMaalefil> filer;
    auto [it, ny] = filer.try_emplace({n, vinkler});
    if (ny) {
        const auto sti = std::filesystem::temp_directory_path() /
                         ("kurvelo-bench-stoy-" + std::string(vinkler ? "vinkler-" : "") +
                          std::to_string(n) + ".s1p");
        if (!std::filesystem::exists(sti)) {
            std::mt19937 tilfeldig(1);
            std::uniform_real_distribution<double> frekvens(1.0, 30.0), gamma(0.0, 0.999),
                vinkel(-180.0, 180.0);
            std::FILE* f = std::fopen(sti.string().c_str(), "w");
            std::fprintf(f, "# MHz S MA R 50\n");
            for (long i = 0; i < n; ++i)
                std::fprintf(f, "%.9f %.6f %.3f\n", frekvens(tilfeldig), gamma(tilfeldig),
                             vinkler ? vinkel(tilfeldig) : 0.0);
            std::fclose(f);
        }
        std::string melding;
        if (!it->second.LesFil(sti.string(), melding))
            std::abort();
    }
    return it->second;
}

TFilListe Kopier(const TMaalefil& fil, int antall)
{
    TFilListe filer;
    for (int i = 0; i < antall; ++i) {
        filer.push_back(std::make_unique<TMaalefil>(fil));
        filer.back()->Valg.Fargeindeks = i % 10;
    }
    return filer;
}

TFilListe Kopier(long n, int antall) { return Kopier(Antenne(n), antall); }

// The window's diagram, as it stands among its children.
TDiagramFlate* Flate(const TMainForm& vindu) { return vindu.findChild<TDiagramFlate*>(); }

// A load runs on in the event loop; the benchmark waits for its end.
void VentPaaLasting(TMainForm& vindu)
{
    while (vindu.Laster())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The copies as the window's files, each under a name of its own, told to the window at once.
void LeggInn(TMainForm& vindu, TFilListe filer)
{
    const TTilstand::TSamling samlet(vindu.Tilstand);
    for (std::size_t i = 0; i < filer.size(); ++i) {
        filer[i]->Filnavn = "/kopi/" + std::to_string(i) + ".s1p";
        vindu.Tilstand.LeggTil(std::move(filer[i]));
    }
}

// The whole painting, once per iteration, as a change of the view needs it.
void TegnHver(benchmark::State& state, TVisning& v, const TDiagramData& data)
{
    QImage bilde(1300, 560, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&bilde);
        TLerret lerret(maler);
        ::TegnDiagram(lerret, 1300, 560, v, data);
    }
}

// The window's layered painting: once as when the window appeared, then once per iteration after
// endre(iteration, layers) changed the state (and, where the change shows, told the layers as the
// window does); each painting as many slices as it takes to be whole, and the longest slice as a
// counter.
template <class Endre>
void TegnLagvis(benchmark::State& state, TVisning& v, const TDiagramData& data, Endre&& endre)
{
    QImage skjerm(1300, 560, QImage::Format_RGB32);
    TDiagramlag lag;
    double lengst = 0.0;
    const auto tegn = [&] {
        do {
            const auto start = std::chrono::steady_clock::now();
            QPainter maler(&skjerm);
            lag.Tegn(maler, 1300, 560, v, data);
            lengst = std::max(lengst, std::chrono::duration<double, std::milli>(
                                          std::chrono::steady_clock::now() - start).count());
        } while (!lag.Ferdig());
    };
    tegn();
    lengst = 0.0;
    int i = 0;
    for (auto _ : state) {
        endre(++i, lag);
        tegn();
    }
    state.counters["lengste_skive_ms"] = lengst;
}

// Ten shown files, dips on, A and B chosen; whole HF (band -1) or 40 m (band 2).
void TegnDiagram(benchmark::State& state)
{
    const TFilListe filer = Kopier(state.range(0), 10);
    TVisning v;
    VisBaand(v, filer, static_cast<int>(state.range(1)));
    const TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    TegnHver(state, v, data);
}
BENCHMARK(TegnDiagram)
    ->ArgsProduct({{1000, 100000, 1000000}, {-1, 2}})
    ->ArgNames({"punkter", "baand"})
    ->Unit(benchmark::kMillisecond);

// One file of a million noisy points against one smooth one, whole HF.
void TegnEnFil(benchmark::State& state)
{
    const TFilListe filer = Kopier(state.range(1) ? Stoy(1000000) : Antenne(1000000), 1);
    TVisning v;
    VisBaand(v, filer, HelePlanen);
    const TDiagramData data{filer, nullptr, nullptr, true, {}};
    TegnHver(state, v, data);
}
BENCHMARK(TegnEnFil)->ArgsProduct({{1000000}, {0, 1}})->ArgNames({"punkter", "stoy"})
    ->Unit(benchmark::kMillisecond);

// The Smith chart of one file of a million points, smooth or noisy in every direction: the
// noisy one fills the chart, and its cost must follow the pixels, not the chords.
void TegnSmith(benchmark::State& state)
{
    const TFilListe filer = Kopier(state.range(0) ? Stoy(1000000, true) : Antenne(1000000), 1);
    TVisning v;
    v.Type = TDiagramtype::Smith;
    VisBaand(v, filer, HelePlanen);
    const TDiagramData data{filer, nullptr, nullptr, true, {}};
    TegnHver(state, v, data);
}
BENCHMARK(TegnSmith)->Arg(0)->Arg(1)->ArgName("stoy")->Unit(benchmark::kMillisecond);

// The SWR, impedance and Smith views of ten files, whole HF: a view change repaints the whole diagram, a pointer
// move only the pointer over the kept underlay (on the Smith chart a search of every point in
// view for the nearest one).
TVisning HeleHFSom(const TFilListe& filer, std::int64_t type)
{
    TVisning v;
    v.Type = static_cast<TDiagramtype>(type);
    VisBaand(v, filer, HelePlanen);
    return v;
}

void TegnVisning(benchmark::State& state)
{
    const TFilListe filer = Kopier(state.range(0), 10);
    TVisning v = HeleHFSom(filer, state.range(1));
    const TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    TegnHver(state, v, data);
}
BENCHMARK(TegnVisning)
    ->ArgsProduct({{1000, 1000000}, {0, 1, 2}})
    ->ArgNames({"punkter", "type"})
    ->Unit(benchmark::kMillisecond);

void PekerflyttIVisning(benchmark::State& state)
{
    const TFilListe filer = Kopier(state.range(0), 10);
    TVisning v = HeleHFSom(filer, state.range(1));
    TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    data.Peker.MusOver = true;
    data.Peker.MusY = 300;
    TegnLagvis(state, v, data, [&](int i, TDiagramlag&) { data.Peker.MusX = 800 + (i % 400); });
}
BENCHMARK(PekerflyttIVisning)
    ->ArgsProduct({{1000, 1000000}, {0, 1, 2}})
    ->ArgNames({"punkter", "type"})
    ->Unit(benchmark::kMillisecond);

// The results table filled anew with twenty files, as a choice of A and B has it.
void FyllTabell(benchmark::State& state)
{
    TMainForm vindu({}, {}, QStringLiteral("/nonexistent/kurvelo-bench.ini"));
    LeggInn(vindu, Kopier(state.range(0), 20));
    for (auto _ : state)
        vindu.VelgAB(0, 1);
}
BENCHMARK(FyllTabell)->Arg(1000)->Arg(1000000)->ArgName("punkter")->Unit(benchmark::kMillisecond);

// The same with the bandwidth shown: two widths and a resonance more per file and band.
void FyllTabellMedBaandbredde(benchmark::State& state)
{
    TMainForm vindu({}, {}, QStringLiteral("/nonexistent/kurvelo-bench.ini"));
    vindu.VisBaandbredde(true);
    LeggInn(vindu, Kopier(state.range(0), 20));
    for (auto _ : state)
        vindu.VelgAB(0, 1);
}
BENCHMARK(FyllTabellMedBaandbredde)->Arg(1000)->Arg(1000000)->ArgName("punkter")
    ->Unit(benchmark::kMillisecond);

// A pointer move and a band click over the diagram with n files shown, band "40 m": the move
// lays the pointer over the kept underlay, the click paints everything again.
void Diagram(benchmark::State& state, bool klikk)
{
    const TFilListe filer = Kopier(1000, static_cast<int>(state.range(0)));
    TVisning v;
    VisBaand(v, filer, 2);
    TDiagramData data{filer, filer[0].get(), filer[1].get(), true, {}};
    data.Peker.MusOver = true;
    TegnLagvis(state, v, data, [&](int i, TDiagramlag& lag) {
        if (klikk) {
            VisBaand(v, filer, (i % 2) ? 2 : 4);
            lag.Forkast();
        } else
            data.Peker.MusX = 100 + (i % 1000);
    });
}
void Pekerflytt(benchmark::State& state) { Diagram(state, false); }
void Baandklikk(benchmark::State& state) { Diagram(state, true); }
BENCHMARK(Pekerflytt)->Arg(10)->Arg(1000)->Arg(10000)->Arg(100000)->ArgName("filer")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(Baandklikk)->Arg(10)->Arg(1000)->Arg(10000)->ArgName("filer")
    ->Unit(benchmark::kMillisecond)->Iterations(3);

// Reading a file of a million points again after the analyser saved it anew, against reading
// it the first time.
std::string StorFil()
{
    const auto sti = std::filesystem::temp_directory_path() / "kurvelo-bench-ri-1000000.s1p";
    Antenne(1000000); // writes it
    return sti.string();
}
void LesStorFil(benchmark::State& state)
{
    const std::string sti = StorFil();
    for (auto _ : state) {
        TMaalefil fil;
        std::string melding;
        if (!fil.LesFil(sti, melding))
            state.SkipWithError(melding.c_str());
    }
}
BENCHMARK(LesStorFil)->Unit(benchmark::kMillisecond);

void GjenlesStorFil(benchmark::State& state)
{
    const std::string sti = StorFil();
    TMainForm vindu({sti}, {}, QStringLiteral("/nonexistent/kurvelo-bench.ini"));
    VentPaaLasting(vindu);
    for (auto _ : state) {
        state.PauseTiming();
        vindu.Tilstand.Filer()[0]->Stempel = {}; // as if the file had been saved anew
        state.ResumeTiming();
        vindu.Folger().LesEndredeFiler(); // reads on a thread of its own; the window takes the points
        while (vindu.Folger().LeserPaaNytt())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(GjenlesStorFil)->Unit(benchmark::kMillisecond);

// A minute of one of 100 files saved anew every 100 ms, through the watcher and the event loop;
// reports the resident memory before and after.
void HundreFilerIEtMinutt(benchmark::State& state)
{
    const auto mappe = std::filesystem::temp_directory_path() / "kurvelo-bench-hundre";
    std::filesystem::create_directories(mappe);
    std::vector<std::string> stier;
    for (int i = 0; i < 100; ++i) {
        stier.push_back((mappe / ("fil" + std::to_string(i) + ".s1p")).string());
        syntetisk::SkrivFil(stier.back(), 1000, syntetisk::Format::RI);
    }
    const auto rss = [] {
        std::FILE* f = std::fopen("/proc/self/status", "r");
        char linje[256];
        long kb = 0;
        while (f && std::fgets(linje, sizeof linje, f))
            if (std::sscanf(linje, "VmRSS: %ld", &kb) == 1)
                break;
        if (f)
            std::fclose(f);
        return kb;
    };
    for (auto _ : state) {
        TMainForm vindu(stier, {}, QStringLiteral("/nonexistent/kurvelo-bench.ini"));
        VentPaaLasting(vindu);
        QTest::qWait(500);
        const long for_ = rss();
        for (int i = 0; i < 600; ++i) {
            syntetisk::SkrivFil(stier[static_cast<std::size_t>(i % 100)], 1000 + i % 7,
                                syntetisk::Format::RI);
            QTest::qWait(100);
        }
        QTest::qWait(500);
        state.counters["rss_for_kB"] = static_cast<double>(for_);
        state.counters["rss_etter_kB"] = static_cast<double>(rss());
    }
}
BENCHMARK(HundreFilerIEtMinutt)->Unit(benchmark::kSecond)->Iterations(1);

// n small files on disk, written once.
std::vector<std::string> SmaaFiler(long n, long punkter = 50)
{
    const auto mappe = std::filesystem::temp_directory_path() /
                       ("kurvelo-bench-mange" + (punkter == 50 ? std::string() : "-" + std::to_string(punkter)));
    std::filesystem::create_directories(mappe);
    std::vector<std::string> stier;
    for (long i = 0; i < n; ++i) {
        const auto sti = mappe / ("fil" + std::to_string(i) + ".s1p");
        if (!std::filesystem::exists(sti) && !syntetisk::SkrivFil(sti.string(), punkter, syntetisk::Format::RI))
            std::abort();
        stier.push_back(sti.string());
    }
    return stier;
}

// A settings file that names the files.
std::string InnstillingerMed(const std::vector<std::string>& stier, const char* navn)
{
    const auto ini = std::filesystem::temp_directory_path() / navn;
    std::FILE* f = std::fopen(ini.string().c_str(), "w");
    std::fprintf(f, "[Filer]\nAntall=%zu\n", stier.size());
    for (std::size_t i = 0; i < stier.size(); ++i)
        std::fprintf(f, "Fil%zu=%s\n", i + 1, stier[i].c_str());
    std::fclose(f);
    return ini.string();
}

// The longest the GUI thread stays away from its event loop, as a user feels the window hang: a
// timer asks every millisecond, and the longest wait between two of its calls is kept.
class TStoppeklokke : public QObject {
public:
    TStoppeklokke()
    {
        tid_.start();
        sist_ = tid_.elapsed();
        QObject::connect(&tikk_, &QTimer::timeout, this, [this] { Tikk(); });
        tikk_.start(1);
    }
    // The longest wait since the last call, this wait included.
    qint64 Lengst()
    {
        Tikk();
        const qint64 l = lengst_;
        lengst_ = 0;
        return l;
    }

private:
    void Tikk()
    {
        const qint64 naa = tid_.elapsed();
        lengst_ = std::max(lengst_, naa - sist_);
        sist_ = naa;
    }
    QElapsedTimer tid_;
    QTimer tikk_;
    qint64 sist_ = 0, lengst_ = 0;
};

// A start with n tiny files in the settings, as the window lives it: the longest step the GUI
// thread takes while they load, for the first pointer move and band click after, a change of
// the band plan to all bands and back, and while a load that Escape stops winds down.
void LengsteStegMedMangeFiler(benchmark::State& state)
{
    const auto stier = SmaaFiler(state.range(0), 11);
    const std::string ini = InnstillingerMed(stier, "kurvelo-bench-steg.ini");
    for (auto _ : state) {
        std::error_code feil;
        std::filesystem::copy_file(ini, ini + ".kopi", std::filesystem::copy_options::overwrite_existing, feil);
        {
            TMainForm vindu({}, {}, QString::fromStdString(ini + ".kopi"), TLasting::Senere);
            vindu.resize(1340, 800);
            vindu.show();
            QTest::qWait(50);
            TStoppeklokke klokke;
            vindu.LastFilene();
            VentPaaLasting(vindu);
            QTest::qWait(50);
            state.counters["lasting_ms"] = static_cast<double>(klokke.Lengst());
            QTest::mouseMove(Flate(vindu), QPoint(300, 200));
            QTest::qWait(50);
            state.counters["pekerflytt_ms"] = static_cast<double>(klokke.Lengst());
            QTest::mouseMove(Flate(vindu), QPoint(320, 210));
            QTest::qWait(50);
            state.counters["pekerflytt2_ms"] = static_cast<double>(klokke.Lengst());
            vindu.VelgBaand(2);
            QTest::qWait(50);
            state.counters["baandklikk_ms"] = static_cast<double>(klokke.Lengst());
            // The plan chosen in the toolbar, as Ctrl+B leads to: all bands, and back to HF.
            vindu.Tilstand.VelgBaandplan(InnebygdPlan("Alle"));
            QTest::qWait(50);
            state.counters["plan_alle_ms"] = static_cast<double>(klokke.Lengst());
            vindu.Tilstand.VelgBaandplan(HFPlan());
            QTest::qWait(50);
            state.counters["plan_hf_ms"] = static_cast<double>(klokke.Lengst());
            if (vindu.Tilstand.Filer().size() != stier.size())
                state.SkipWithError("not every file was loaded");
        }
        {
            std::filesystem::copy_file(ini, ini + ".kopi", std::filesystem::copy_options::overwrite_existing, feil);
            TMainForm vindu({}, {}, QString::fromStdString(ini + ".kopi"), TLasting::Senere);
            vindu.show();
            QTest::qWait(50);
            TStoppeklokke klokke;
            QTimer::singleShot(1000, &vindu, [&] { QTest::keyClick(Flate(vindu), Qt::Key_Escape); });
            vindu.LastFilene();
            VentPaaLasting(vindu);
            QTest::qWait(50);
            state.counters["stoppet_ms"] = static_cast<double>(klokke.Lengst());
            state.counters["stoppet_filer"] = static_cast<double>(vindu.Tilstand.Filer().size());
        }
    }
}
BENCHMARK(LengsteStegMedMangeFiler)->Arg(10000)->Arg(100000)->ArgName("filer")
    ->Unit(benchmark::kSecond)->Iterations(1);

// Dropping n files on an empty window, read on so many threads (0: one per core): reading, the
// duplicate test of each, and one refresh.
void LastFiler(benchmark::State& state)
{
    const auto stier = SmaaFiler(state.range(0));
    for (auto _ : state) {
        TMainForm vindu({}, {}, QStringLiteral("/nonexistent/kurvelo-bench.ini"));
        vindu.Lesetraader = static_cast<unsigned>(state.range(1));
        vindu.FormDropFiles(stier);
        VentPaaLasting(vindu);
        if (vindu.Tilstand.Filer().size() != stier.size())
            state.SkipWithError("not every file was loaded");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(LastFiler)->ArgsProduct({{1000, 10000, 100000}, {1, 2, 4, 8, 0}})->ArgNames({"filer", "traader"})
    ->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// A start with n files in the settings: the window built and its files read (off the GUI thread),
// the table filled, and then the first painting of the diagram and a pointer move over it.
void StartMedMangeFiler(benchmark::State& state)
{
    const auto stier = SmaaFiler(state.range(0));
    const auto ini = std::filesystem::temp_directory_path() / "kurvelo-bench-mange.ini";
    {
        std::FILE* f = std::fopen(ini.string().c_str(), "w");
        std::fprintf(f, "[Filer]\nAntall=%zu\n", stier.size());
        for (std::size_t i = 0; i < stier.size(); ++i)
            std::fprintf(f, "Fil%zu=%s\n", i + 1, stier[i].c_str());
        std::fclose(f);
    }
    for (auto _ : state) {
        TMainForm vindu({}, {}, QString::fromStdString(ini.string()));
        VentPaaLasting(vindu);
        vindu.show();
        Flate(vindu)->repaint();
        QTest::mouseMove(Flate(vindu), QPoint(300, 200));
        Flate(vindu)->repaint();
        if (vindu.Tilstand.Filer().size() != stier.size())
            state.SkipWithError("not every file was loaded");
    }
}
BENCHMARK(StartMedMangeFiler)->Arg(10000)->ArgName("filer")->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
