// Start-up: the application, its one main window, and the event loop. Every ordinary ending
// (SIGTERM, SIGINT from the terminal's Ctrl+C, SIGQUIT, SIGHUP when the terminal goes, the end
// of the desktop session) closes the window normally, so the settings are saved: also while the
// files of the last run are still being read, and while a box waits for OK.
#include "window/mainform.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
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

} // namespace

int main(int argc, char** argv)
{
    FangSignaler();
    QApplication::setApplicationName(QStringLiteral("Kurvelo"));
    // No display name: Qt would append it to every window title.
    QApplication app(argc, argv);

    // The arguments as the bytes they are: a file name need not be UTF-8.
    const std::vector<std::string> argumenter(argv + std::min(argc, 1), argv + argc);
    TMainForm vindu(argumenter, {}, {}, TLasting::Senere);
    LukkVedSignal(vindu);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &vindu, [&vindu] { vindu.Avslutt(); });
    // The window first, then its files: a long load shows its progress in it.
    vindu.show();
    vindu.LastFilene();
    return QApplication::exec();
}
