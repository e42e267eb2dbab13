// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the application, its one main window, and the event loop. Every ordinary ending
// (SIGTERM, SIGINT from the terminal's Ctrl+C, SIGQUIT, SIGHUP when the terminal goes, the end
// of the desktop session) closes the window normally, so the settings are saved: also while the
// files of the last run are still being read, and while a box waits for OK.
#include "data/oversettelse.h"
#include "diagram/qtsprak.h"
#include "tekst/engelsk.h"
#include "window/innstillinger.h"
#include "window/mainform.h"
#include "window/qtekster.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalpar[2] = {-1, -1};

void VedSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalpar[0], &c, 1);
}

// Catches the signals from the start, before the window loads its files; what arrives meanwhile
// waits in the socket until the event loop runs.
void FangSignaler()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalpar) != 0)
        return;
    struct sigaction sa {};
    sa.sa_handler = VedSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (const int s : {SIGTERM, SIGINT, SIGHUP, SIGQUIT})
        ::sigaction(s, &sa, nullptr);
}

// Turns a caught signal into a close of the window inside the event loop, where it is safe.
void LukkVedSignal(TMainForm& vindu)
{
    if (signalpar[1] < 0)
        return;
    auto* varsler = new QSocketNotifier(signalpar[1], QSocketNotifier::Read, &vindu);
    QObject::connect(varsler, &QSocketNotifier::activated, &vindu, [&vindu] {
        char c = 0;
        [[maybe_unused]] const auto n = ::read(signalpar[1], &c, 1);
        vindu.Avslutt();
    });
}

constexpr const char* Hjelp = TEKST_NOOP("kurvelo", R"(Bruk: kurvelo [VALG] [FIL...]

Viser SWR-kurvene til S1P-filer (Touchstone, én port) fra en vektoriell
nettverksanalysator, finner resonansen (dippen) på hvert av de ni HF-båndene og
sammenligner to målinger, A og B. Filene som nevnes, legges til dem fra forrige
gang; en mappe gir alle S1P-filene i den, ordnet etter når de ble målt.

Valg:
  --help      vis denne hjelpen
  --version   vis versjonen
  --sprak SPRÅK
              vis vinduet på engelsk (en) eller norsk (nb); standard er språket
              som er valgt i vinduet (Ctrl+Shift+N), ellers systemets (engelsk
              for en_*, ellers norsk)
  --          det som følger, er filer, også om navnet begynner med -

Innstillingene lagres i ~/.config/Kurvelo/kurvelo.ini.
)");

// --help and --version answered before any window or display is needed.
void SvarPaaHjelp(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            return;
        if (a == "--help") {
            std::fputs(Tekst("kurvelo", Hjelp).c_str(), stdout);
            std::exit(0);
        }
        if (a == "--version") {
            std::fputs("kurvelo " KURVELO_VERSJON "\n", stdout);
            std::exit(0);
        }
    }
}

// The files: the arguments Qt left once it took its own out (-style fusion and the like, which
// are no files to read and say nothing of), without a first "--" and --sprak with its value.
std::vector<std::string> Filargumenter(int argc, char** argv)
{
    std::vector<std::string> filer;
    bool bareFiler = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (!bareFiler && a == "--")
            bareFiler = true;
        else if (!bareFiler && a == "--sprak" && i + 1 < argc)
            ++i;
        else
            filer.push_back(a);
    }
    return filer;
}

// --sprak with a value that is no language is refused before any window is shown.
void SjekkSprakvalg(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--")
            return;
        if (a == "--sprak" && (i + 1 >= argc || !SprakFraNavn(argv[i + 1]))) {
            std::fputs(Fyll(Tekst("kurvelo", "kurvelo: --sprak må være en eller nb, ikke «%1»\n"),
                            {i + 1 < argc ? argv[i + 1] : ""})
                           .c_str(),
                       stderr);
            std::exit(2);
        }
    }
}

// Qt's painting hands parts of a fill to its thread pool and waits for them; where the system
// gives no thread (a process at its limit) that wait never ends. Better said at once than a
// window that never comes: nothing is read or written.
bool KanLageTraader()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error& e) {
        std::fputs(Fyll(Tekst("kurvelo", "kurvelo: systemet gir ingen nye tråder (%1); vinduet kan ikke "
                                         "tegnes uten. Innstillingene er ikke rørt. kurvelo-rapport "
                                         "virker også uten tråder.\n"),
                        {e.what()})
                       .c_str(),
                   stderr);
        return false;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Before the window, in the table's words: the help, and what stops a start.
    const std::optional<TSprak> sprakvalg = SprakFraArgumenter(argc, argv);
    BrukSprakUtenQt(sprakvalg.value_or(SystemetsSprak()));
    SvarPaaHjelp(argc, argv);
    SjekkSprakvalg(argc, argv);
    if (!KanLageTraader())
        return 1;
    FangSignaler();
    QApplication::setApplicationName(QStringLiteral("Kurvelo"));
    // No display name: Qt would append it to every window title.
    QApplication app(argc, argv);
    // The arguments as the bytes they are: a file name need not be UTF-8.
    const std::vector<std::string> argumenter = Filargumenter(argc, argv);
    // The window's language: --sprak, else the one chosen in the window last, else the system's.
    const TSprak sprak = sprakvalg ? *sprakvalg : LagretSprak(StandardInnstillingsfil()).value_or(SystemetsSprak());
    if (sprak == TSprak::Norsk || !BrukSprak(app, sprak)) {
        SettOversetter(nullptr);
        SettGjeldendeSprak(TSprak::Norsk);
        BrukNorskeQtTekster(app);
    }

    TMainForm vindu(argumenter, {}, {}, TLasting::Senere);
    LukkVedSignal(vindu);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &vindu, [&vindu] { vindu.Avslutt(); });
    // The window first, then its files: a long load shows its progress in it.
    vindu.show();
    vindu.LastFilene();
    return QApplication::exec();
}
