// Start-up: the application, its one main window, and the event loop. A SIGTERM or the end of
// the desktop session closes the window normally, so the settings are saved.
#include "window/mainform.h"

#include <QApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int signalpar[2] = {-1, -1};

void VedSigterm(int)
{
    const char c = 1;
    [[maybe_unused]] const auto n = ::write(signalpar[0], &c, 1);
}

// Turns SIGTERM into an event of the event loop, where closing the window is safe.
void LukkVedSigterm(TMainForm& vindu)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalpar) != 0)
        return;
    auto* varsler = new QSocketNotifier(signalpar[1], QSocketNotifier::Read, &vindu);
    QObject::connect(varsler, &QSocketNotifier::activated, &vindu, [&vindu] {
        char c = 0;
        [[maybe_unused]] const auto n = ::read(signalpar[1], &c, 1);
        vindu.close();
    });
    struct sigaction sa {};
    sa.sa_handler = VedSigterm;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication::setApplicationName(QStringLiteral("Kurvelo"));
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Kurvelo"));

    TMainForm vindu(app.arguments().mid(1));
    LukkVedSigterm(vindu);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &vindu, [&vindu] { vindu.close(); });
    vindu.show();
    return QApplication::exec();
}
