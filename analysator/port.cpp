// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/port.h"
#include "data/oversettelse.h"

#include "data/oversettelse.h"
#include "tekst/trygg.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// Opens a serial port for this program alone, moves raw bytes through it, and lists the ports
// together with whatever blocks them. Opening looks for other holders first, then takes the locks,
// saves the terminal settings and switches to raw mode; closing puts the settings back. The port
// list uses the same search for holders, so a port can be shown as taken before anyone tries to
// open it. The descriptor is non-blocking, and waiting is done with poll. Reading, sending bytes
// and changing speed fail with a message while no port is open.
std::string Grunn(int feilkode) { return std::system_category().message(feilkode); }

// A file that is missing, unreadable or empty gives an empty string, so callers test for empty
// text and need no error path. The cut at 100 bytes bounds what ends up in messages.
std::string LesLinje(const std::filesystem::path& sti)
{
    std::ifstream inn(sti);
    std::string s;
    std::getline(inn, s);
    return s.substr(0, 100);
}

// Serves both folder names in /proc and the contents of lock files, which may pad the number with
// spaces: "   812\n" gives 812, while "self", "12a" and "0" give nothing.
std::optional<int> Pid(std::string_view navn)
{
    while (!navn.empty() && (navn.front() == ' ' || navn.front() == '\t'))
        navn.remove_prefix(1);
    while (!navn.empty() && (navn.back() == ' ' || navn.back() == '\n'))
        navn.remove_suffix(1);
    int pid = 0;
    const auto [slutt, feil] = std::from_chars(navn.data(), navn.data() + navn.size(), pid);
    // from_chars stops at the first non-digit without an error, so without the test of the end
    // "12a" would pass as process 12.
    if (feil != std::errc() || slutt != navn.data() + navn.size() || pid <= 0)
        return std::nullopt;
    return pid;
}

// Device and inode together identify a file, so a port reached through a symbolic link still
// matches its real node.
bool SammeFil(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The effective user is the one whose rights open is judged by; a user without an entry in the
// user database is named by number.
std::string Brukernavn()
{
    if (const passwd* p = ::getpwuid(::geteuid()))
        return p->pw_name;
    return std::to_string(::geteuid());
}

// No access: the group that has the port (dialout on Debian, uucp on some), and how to join it.
std::string Tilgangstekst(const std::string& sti)
{
    struct stat st {};
    // Stays when the port cannot be looked up, when its group has no name, or when the group is
    // number 0, since joining root's group is no advice to give.
    std::string gruppe = "dialout";
    if (::stat(sti.c_str(), &st) == 0)
        if (const group* g = ::getgrgid(st.st_gid); g && st.st_gid != 0)
            gruppe = g->gr_name;
    return Fyll(Tekst("TSerieport", "ingen tilgang: brukeren %1 må være med i gruppen %2 (sudo usermod -aG %2 %1, "
                                    "logg så ut og inn igjen)"),
                {TerminalTrygg(Brukernavn()), TerminalTrygg(gruppe)});
}

bool ErModemManager(const TInnehaver& i) { return i.Navn == "ModemManager"; }

std::string Innehavertekst(const std::vector<TInnehaver>& innehavere)
{
    std::string t;
    for (const TInnehaver& i : innehavere)
        t += (t.empty() ? "" : ", ") + Fyll(Tekst("TSerieport", "%1 (prosess %2)"), {TerminalTrygg(i.Navn), std::to_string(i.Pid)});
    return t;
}

// One ModemManager among the holders decides the advice, since a service has no window to close.
// Expects at least one holder; the callers handle the empty list themselves.
std::string IBruktekst(const std::vector<TInnehaver>& innehavere)
{
    if (std::any_of(innehavere.begin(), innehavere.end(), ErModemManager))
        return Fyll(Tekst("TSerieport", "i bruk av %1, som prøver porter som ligner modemer: installer Kurvelo-pakkens "
                                        "udev-regel, eller stopp den (sudo systemctl stop ModemManager)"),
                    {Innehavertekst(innehavere)});
    return Fyll(Tekst("TSerieport", "i bruk av %1: lukk programmet, eller vent til det slipper porten"),
                {Innehavertekst(innehavere)});
}

// Busy, and the system does not tell by whom (a program of another user holds it): ModemManager
// when it runs, which probes every new port that might be a modem.
std::string UkjentInnehaver(const TSystemmapper& m)
{
    // A process's "comm" can be read across users where its "fd" folder cannot, so this finds that
    // ModemManager runs, not that it holds the port; hence the "trolig" in the text.
    std::error_code feil;
    for (std::filesystem::directory_iterator i(m.Proc, feil), slutt; !feil && i != slutt; i.increment(feil))
        if (Pid(i->path().filename().string()) && LesLinje(i->path() / "comm") == "ModemManager")
            return Tekst("TSerieport", "i bruk av et annet program, trolig ModemManager, som prøver porter som ligner "
                                       "modemer: installer Kurvelo-pakkens udev-regel, eller stopp den (sudo "
                                       "systemctl stop ModemManager)");
    return Tekst("TSerieport", "i bruk av et annet program (analysatorens eget program, eller et terminalprogram?): "
                               "lukk det og prøv igjen");
}

// Called once the system has refused the port. The search is done anew, because a program may have
// taken the port after Aapne's first look; an empty list then means the holder cannot be seen from
// here.
std::string Opptatt(const std::string& sti, const TSystemmapper& m)
{
    const std::vector<TInnehaver> i = Innehavere(sti, m);
    return i.empty() ? UkjentInnehaver(m) : IBruktekst(i);
}

} // namespace

std::vector<TInnehaver> Innehavere(const std::string& sti, const TSystemmapper& m)
{
    std::vector<TInnehaver> ut;
    struct stat porten {};
    // A port that does not exist gives an empty list, the same as a free one; Aapne learns the
    // difference from open.
    if (::stat(sti.c_str(), &porten) != 0)
        return ut;
    const int meg = static_cast<int>(::getpid());
    const std::filesystem::path proc(m.Proc);
    // A program can be found both by its open file and by its lock file; the comparison of ids
    // keeps it listed once.
    const auto leggTil = [&](int pid) {
        if (pid == meg || std::any_of(ut.begin(), ut.end(), [pid](const TInnehaver& i) { return i.Pid == pid; }))
            return;
        ut.push_back({pid, LesLinje(proc / std::to_string(pid) / "comm")});
    };
    std::error_code feil;
    // Processes come and go during the walk, so the error_code forms are used: an error ends the
    // loop with what was found so far instead of throwing.
    for (std::filesystem::directory_iterator p(proc, feil), slutt; !feil && p != slutt; p.increment(feil)) {
        const std::optional<int> pid = Pid(p->path().filename().string());
        if (!pid || *pid == meg)
            continue;
        // Another user's open files are not ours to read: those are passed by.
        std::error_code f;
        for (std::filesystem::directory_iterator fd(p->path() / "fd", f), s; !f && fd != s; fd.increment(f)) {
            struct stat st {};
            // stat follows the link in "fd" to the file that is open, so the match does not depend
            // on the path the other program used.
            if (::stat(fd->path().c_str(), &st) == 0 && SammeFil(st, porten)) {
                leggTil(*pid);
                break;
            }
        }
    }
    // A lock file names its program by its process id; one left by a program that has ended
    // holds nothing.
    const std::filesystem::path laas = std::filesystem::path(m.Laas) / ("LCK.." + std::filesystem::path(sti).filename().string());
    if (const std::optional<int> pid = Pid(LesLinje(laas)); pid && std::filesystem::exists(proc / std::to_string(*pid), feil))
        leggTil(*pid);
    std::sort(ut.begin(), ut.end(), [](const TInnehaver& a, const TInnehaver& b) { return a.Pid < b.Pid; });
    return ut;
}

// Only a refusal of access is told here; a port that is missing gives an empty text. Empty means
// no obstacle was seen, not that Aapne will succeed: a holder whose open files cannot be read
// shows up first when the port is opened.
std::string Hindring(const std::string& sti, const TSystemmapper& m)
{
    if (::access(sti.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return Tilgangstekst(sti);
    const std::vector<TInnehaver> i = Innehavere(sti, m);
    return i.empty() ? std::string() : IBruktekst(i);
}

// Keeps the same order of checks as Hindring, so that the short and the long text name the same
// kind of obstacle.
std::string KortHindring(const std::string& sti, const TSystemmapper& m)
{
    if (::access(sti.c_str(), R_OK | W_OK) != 0 && errno == EACCES)
        return Tekst("TSerieport", "ingen tilgang");
    const std::vector<TInnehaver> i = Innehavere(sti, m);
    return i.empty() ? std::string() : Fyll(Tekst("TSerieport", "i bruk av %1"), {Innehavertekst(i)});
}

TSerieport::~TSerieport() { Lukk(); }

bool TSerieport::Aapne(const std::string& sti, std::string& feil) { return Aapne(sti, TSystemmapper{}, feil); }

bool TSerieport::Aapne(const std::string& sti, const TSystemmapper& m, std::string& feil)
{
    // The object can be used for one port after another; without this the earlier descriptor would
    // be overwritten and stay open.
    Lukk();
    const std::string navn = "«" + TerminalTrygg(sti) + "»";
    // Another program reading the same port would take half of every answer: it is named first.
    if (const std::vector<TInnehaver> i = Innehavere(sti, m); !i.empty()) {
        feil = Fyll(Tekst("TSerieport", "%1 er %2"), {navn, IBruktekst(i)});
        return false;
    }
    // O_NOCTTY keeps the port from becoming the program's controlling terminal, O_NONBLOCK keeps
    // open from waiting for a carrier signal, and O_CLOEXEC keeps started programs from inheriting
    // the port and its lock.
    const int fd = ::open(sti.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Kept at once, since the calls that build the message may change errno.
        const int e = errno;
        // EBUSY is the answer when another program has marked the terminal exclusive with
        // TIOCEXCL.
        feil = e == ENOENT   ? Fyll(Tekst("TSerieport", "%1 finnes ikke (er analysatoren koblet fra?)"), {navn})
               : e == EACCES ? Fyll(Tekst("TSerieport", "%1 kan ikke åpnes: %2"), {navn, Tilgangstekst(sti)})
               : e == EBUSY  ? Fyll(Tekst("TSerieport", "%1 er %2"), {navn, Opptatt(sti, m)})
                             : Fyll(Tekst("TSerieport", "%1 kan ikke åpnes: %2"), {navn, Grunn(e)});
        return false;
    }
    // A program that locks the port (flock, as minicom and pyserial's exclusive mode do) is
    // respected, and this one locks it too while it is open.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(fd);
        feil = Fyll(Tekst("TSerieport", "%1 er %2"), {navn, Opptatt(sti, m)});
        return false;
    }
    // Also the test that this is a terminal at all: an ordinary file opens but fails here.
    termios t{};
    if (::tcgetattr(fd, &t) != 0) {
        const int e = errno;
        ::close(fd);
        feil = Fyll(Tekst("TSerieport", "%1 er ingen serieport: %2"), {navn, Grunn(e)});
        return false;
    }
    // From here on Lukk gives the port back as it was.
    fd_ = fd;
    sti_ = sti;
    // Must be copied before cfmakeraw changes t, since Lukk writes it back.
    forrige_ = t;
    // Ours alone while open: a modem manager probing the port would mix its bytes with ours.
    int var = 0;
    // The mark may have been there already. Then it is not ours, and Lukk must leave it standing.
    const bool varEksklusiv = ::ioctl(fd, TIOCGEXCL, &var) == 0 && var != 0;
    if (::ioctl(fd, TIOCEXCL) != 0 && errno == EBUSY) {
        // eksklusiv_ is still false at this point, so Lukk restores the settings without clearing
        // the other program's mark.
        Lukk();
        feil = Fyll(Tekst("TSerieport", "%1 er %2"), {navn, Opptatt(sti, m)});
        return false;
    }
    eksklusiv_ = !varEksklusiv;
    ::cfmakeraw(&t);
    // CLOCAL ignores the modem control lines, so a device that raises no carrier still works;
    // CREAD turns the receiver on.
    t.c_cflag |= CLOCAL | CREAD;
    // With both at zero a read returns at once with what has arrived; the waiting is done by poll
    // in Les.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    ::cfsetispeed(&t, B115200); // a CDC-ACM device ignores the speed; a USB-serial bridge does not
    ::cfsetospeed(&t, B115200);
    if (::tcsetattr(fd, TCSANOW, &t) != 0) {
        const int e = errno;
        Lukk();
        feil = Fyll(Tekst("TSerieport", "%1 kan ikke stilles inn: %2"), {navn, Grunn(e)});
        return false;
    }
    ::tcflush(fd, TCIOFLUSH);
    return true;
}

// Does nothing when no port is open, so it can be called again and from the destructor. The
// settings and the exclusive mark need the open descriptor and are therefore undone before close,
// which also lets go of the flock.
void TSerieport::Lukk()
{
    if (fd_ < 0)
        return;
    // A gone device takes no settings; that is no fault here.
    ::tcsetattr(fd_, TCSANOW, &forrige_);
    // The mark belongs to the terminal, not to the descriptor, and would outlast close if another
    // process still had the terminal open.
    if (eksklusiv_)
        ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    eksklusiv_ = false;
}

// True means that every byte was handed to the system. A write may take only a part: of 30 bytes
// it may take 12, and the loop goes on with the other 18. The two seconds are counted for each
// stall, not for the whole call.
bool TSerieport::Skriv(std::string_view data, std::string& feil)
{
    while (!data.empty()) {
        if (fd_ < 0) {
            feil = Tekst("Analysator", "porten er ikke åpen");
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
            // poll also wakes for an error on the port; the next write then fails and gives the
            // reason.
            if (::poll(&p, 1, 2000) > 0)
                continue;
            feil = Tekst("Analysator", "analysatoren tar ikke imot (ingenting sendt på 2 s)");
            return false;
        }
        feil = Fyll(Tekst("Analysator", "analysatoren ble koblet fra (%1)"), {Grunn(errno)});
        return false;
    }
    return true;
}

long TSerieport::Les(char* buf, std::size_t n, int ventMs, std::string& feil)
{
    if (fd_ < 0) {
        feil = Tekst("Analysator", "porten er ikke åpen");
        return -1;
    }
    pollfd p{fd_, POLLIN, 0};
    int r;
    do
        r = ::poll(&p, 1, ventMs);
    while (r < 0 && errno == EINTR);
    if (r == 0)
        return 0;
    // A hang-up alone is not caught here: it goes on to read, which hands over what is still
    // waiting or reports the end.
    if (r < 0 || (p.revents & (POLLERR | POLLNVAL))) {
        feil = Tekst("Analysator", "analysatoren ble koblet fra");
        return -1;
    }
    const ssize_t lest = ::read(fd_, buf, n);
    if (lest > 0)
        return lest;
    // Woken with nothing to fetch is reported as silence, not as a lost device. The 0 can
    // therefore come before ventMs has passed.
    if (lest < 0 && (errno == EAGAIN || errno == EINTR))
        return 0;
    // End of file or EIO: the device went (unplugged), or the other end closed.
    feil = Tekst("Analysator", "analysatoren ble koblet fra");
    return -1;
}

bool TSerieport::SettHastighet(int baud, std::string& feil)
{
    if (fd_ < 0) {
        feil = Tekst("Analysator", "porten er ikke åpen");
        return false;
    }
    // termios takes its own B constants, not the plain number, hence the table; a speed outside it
    // is refused before the port is touched.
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
    // Starts from the current settings, so raw mode stays. TCSADRAIN lets bytes already written
    // leave at the old speed first. forrige_ is not changed, so Lukk still restores the speed the
    // port was found with.
    if (::tcgetattr(fd_, &t) != 0 || ::cfsetispeed(&t, s) != 0 || ::cfsetospeed(&t, s) != 0 ||
        ::tcsetattr(fd_, TCSADRAIN, &t) != 0) {
        feil = Fyll(Tekst("TSerieport", "porten kan ikke stilles til %1 Bd: %2"), {std::to_string(baud), Grunn(errno)});
        return false;
    }
    ::tcflush(fd_, TCIFLUSH);
    return true;
}

// The ids are compared as text and must be written as sysfs gives them: four hexadecimal digits in
// lower case. The array is static, so the span stays valid after the return.
std::span<const TKjentId> KjenteIder()
{
    static constexpr TKjentId ider[] = {
        {"0483", "5740", "NanoVNA", nullptr},    // the STM32 virtual COM port: the shell's VNAs, some V2s
        {"04b4", "0008", "NanoVNA V2", nullptr}, // the V2's own ("S-A-A-2"), LiteVNA
        {"0403", "6001", "RigExpert", "AA-"},    // FTDI's bridge: a RigExpert names its model in it
    };
    return ider;
}

// Only these two folders are replaced; holders and lock files are still looked up in the usual
// places.
std::vector<TPortinfo> FinnPorter(const std::string& dev, const std::string& sys)
{
    TSystemmapper m;
    m.Dev = dev;
    m.Sys = sys;
    return FinnPorter(m);
}

std::vector<TPortinfo> FinnPorter(const TSystemmapper& m)
{
    std::vector<TPortinfo> porter;
    std::error_code feil;
    for (std::filesystem::directory_iterator i(m.Dev, feil), slutt; !feil && i != slutt; i.increment(feil)) {
        const std::string navn = i->path().filename().string();
        if (!navn.starts_with("ttyACM") && !navn.starts_with("ttyUSB"))
            continue;
        TPortinfo p;
        p.Sti = i->path().string();
        // The tty's device is the USB interface; its parent folder is the USB device.
        const std::filesystem::path usb = std::filesystem::path(m.Sys) / navn / "device" / "..";
        const std::string vid = LesLinje(usb / "idVendor"), pid = LesLinje(usb / "idProduct");
        const std::string produkt = LesLinje(usb / "product");
        // Both ids must match, and the product text too where the table asks for one; an entry
        // with nullptr matches on the ids alone.
        const char* kjent = nullptr;
        for (const TKjentId& k : KjenteIder())
            if (vid == k.Vid && pid == k.Pid && (!k.Produkt || produkt.find(k.Produkt) != std::string::npos))
                kjent = k.Navn;
        p.Kjent = kjent != nullptr;
        p.Usb = vid.empty() ? std::string() : vid + ":" + pid;
        const std::string ider = vid.empty() ? std::string() : " (" + vid + ":" + pid + ")";
        // The device's own product text comes first, then the table's name, then "ukjent enhet".
        p.Beskrivelse = TerminalTrygg(produkt.empty() ? (kjent ? std::string(kjent) : Tekst("TSerieport", "ukjent enhet")) : produkt) + ider;
        p.Hindring = Hindring(p.Sti, m);
        p.HindringKort = KortHindring(p.Sti, m);
        porter.push_back(std::move(p));
    }
    // A folder is read in no given order. The paths are compared as text, so ttyACM10 comes before
    // ttyACM2.
    std::sort(porter.begin(), porter.end(), [](const TPortinfo& a, const TPortinfo& b) { return a.Sti < b.Sti; });
    return porter;
}
