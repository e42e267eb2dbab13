// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/port.h"

#include "data/oversettelse.h"
#include "tekst/trygg.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

std::string Grunn(int feilkode) { return std::system_category().message(feilkode); }

std::string LesLinje(const std::filesystem::path& sti)
{
    std::ifstream inn(sti);
    std::string s;
    std::getline(inn, s);
    return s.substr(0, 100);
}

} // namespace

TSerieport::~TSerieport() { Lukk(); }

bool TSerieport::Aapne(const std::string& sti, std::string& feil)
{
    Lukk();
    const std::string navn = "«" + TerminalTrygg(sti) + "»";
    const int fd = ::open(sti.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        feil = e == ENOENT   ? navn + " finnes ikke (er analysatoren koblet fra?)"
               : e == EACCES ? navn + " kan ikke åpnes: ingen tilgang (brukeren må være med i gruppen dialout)"
               : e == EBUSY  ? navn + " er i bruk av et annet program (ModemManager eller analysatorens eget program?)"
                             : navn + " kan ikke åpnes: " + Grunn(e);
        return false;
    }
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        const int e = errno;
        ::close(fd);
        feil = navn + " er ingen serieport: " + Grunn(e);
        return false;
    }
    // From here on Lukk gives the port back as it was.
    fd_ = fd;
    sti_ = sti;
    forrige_ = t;
    // Ours alone while open: a modem manager probing the port would mix its bytes with ours.
    int var = 0;
    const bool varEksklusiv = ::ioctl(fd, TIOCGEXCL, &var) == 0 && var != 0;
    if (::ioctl(fd, TIOCEXCL) != 0 && errno == EBUSY) {
        Lukk();
        feil = navn + " er i bruk av et annet program (ModemManager eller analysatorens eget program?)";
        return false;
    }
    eksklusiv_ = !varEksklusiv;
    ::cfmakeraw(&t);
    t.c_cflag |= CLOCAL | CREAD;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, B115200); // a CDC-ACM device ignores the speed; a USB-serial bridge does not
    ::cfsetospeed(&t, B115200);
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int e = errno;
        Lukk();
        feil = navn + " kan ikke stilles inn: " + Grunn(e);
        return false;
    }
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

void TSerieport::Lukk()
{
    if (fd_ < 0)
        return;
    // A gone device takes no settings; that is no fault here.
    ::tcsetattr(fd_, TCSANOW, &forrige_);
    if (eksklusiv_)
        ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    eksklusiv_ = false;
}

bool TSerieport::Skriv(std::string_view data, std::string& feil)
{
    while (!data.empty()) {
        if (fd_ < 0) {
            feil = "porten er ikke åpen";
            return false;
        }
        const ssize_t n = ::write(fd_, data.data(), data.size());
        if (n > 0) {
            data.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd p{fd_, POLLOUT, 0};
            if (::poll(&p, 1, 2000) > 0)
                continue;
            feil = "analysatoren tar ikke imot (ingenting sendt på 2 s)";
            return false;
        }
        feil = "analysatoren ble koblet fra (" + Grunn(errno) + ")";
        return false;
    }
    return true;
}

long TSerieport::Les(char* buf, std::size_t n, int ventMs, std::string& feil)
{
    if (fd_ < 0) {
        feil = "porten er ikke åpen";
        return -1;
    }
    pollfd p{fd_, POLLIN, 0};
    int r;
    do
        r = ::poll(&p, 1, ventMs);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return 0;
    if (r < 0 || (p.revents & (POLLERR | POLLNVAL))) {
        feil = "analysatoren ble koblet fra";
        return -1;
    }
    const ssize_t lest = ::read(fd_, buf, n);
    if (lest > 0)
        return lest;
    if (lest < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    // End of file or EIO: the device went (unplugged), or the other end closed.
    feil = "analysatoren ble koblet fra";
    return -1;
}

bool TSerieport::SettHastighet(int baud, std::string& feil)
{
    if (fd_ < 0) {
        feil = "porten er ikke åpen";
        return false;
    }
    speed_t s = 0;
    switch (baud) {
    case 9600: s = B9600; break;
    case 19200: s = B19200; break;
    case 38400: s = B38400; break;
    case 57600: s = B57600; break;
    case 115200: s = B115200; break;
    case 230400: s = B230400; break;
    default:
        feil = Fyll(Tekst("TSerieport", "porten tar ikke %1 Bd"), {std::to_string(baud)});
        return false;
    }
    termios t{};
    if (::tcgetattr(fd_, &t) != 0 || ::cfsetispeed(&t, s) != 0 || ::cfsetospeed(&t, s) != 0 ||
        ::tcsetattr(fd_, TCSADRAIN, &t) != 0) {
        feil = Fyll(Tekst("TSerieport", "porten kan ikke stilles til %1 Bd: %2"), {std::to_string(baud), Grunn(errno)});
        return false;
    }
    ::tcflush(fd_, TCIFLUSH);
    return true;
}

std::vector<TPortinfo> FinnPorter(const std::string& dev, const std::string& sys)
{
    std::vector<TPortinfo> porter;
    std::error_code feil;
    for (std::filesystem::directory_iterator i(dev, feil), slutt; !feil && i != slutt; i.increment(feil)) {
        const std::string navn = i->path().filename().string();
        if (!navn.starts_with("ttyACM") && !navn.starts_with("ttyUSB"))
            continue;
        TPortinfo p;
        p.Sti = i->path().string();
        // The tty's device is the USB interface; its parent folder is the USB device.
        const std::filesystem::path usb = std::filesystem::path(sys) / navn / "device" / "..";
        const std::string vid = LesLinje(usb / "idVendor"), pid = LesLinje(usb / "idProduct");
        const std::string produkt = LesLinje(usb / "product");
        // The STM32 virtual COM port the pocket VNAs with the text shell present themselves as.
        p.Kjent = vid == "0483" && pid == "5740";
        const std::string ider = vid.empty() ? std::string() : " (" + vid + ":" + pid + ")";
        p.Beskrivelse = TerminalTrygg(produkt.empty() ? (p.Kjent ? "NanoVNA" : "ukjent enhet") : produkt) + ider;
        porter.push_back(std::move(p));
    }
    std::sort(porter.begin(), porter.end(), [](const TPortinfo& a, const TPortinfo& b) { return a.Sti < b.Sti; });
    return porter;
}
