// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port through a pseudo-terminal: the stand-ins on the other end, the sweep through
// real termios (the AA's speed among it), and an end that goes away mid-answer.
#include "analysator/analysator.h"
#include "analysator/port.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/midlertidig.h"
#include "support/pty_enhet.h"
#include "support/uprivilegert.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <functional>
#include <optional>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

TEST(Serieport, SveipGjennomEnEkteTerminal)
{
    TPtyEnhet<TFalskAnalysator> enhet;
    TSerieport port;
    std::string feil;
    ASSERT_TRUE(port.Aapne(enhet.Sti, feil)) << feil;
    TOkt okt(port, {2000, 5000});
    ASSERT_TRUE(okt.Start(feil)) << feil;
    TOpphav opphav;
    ASSERT_TRUE(okt.LesOpphav(opphav, feil)) << feil;
    EXPECT_EQ(opphav.Versjon, "1.2.27-test");
    const std::atomic<bool> avbryt{false};
    TSveiperesultat r;
    ASSERT_TRUE(okt.Sveip(6.0, 8.0, 250, 1, avbryt, {}, r, feil)) << feil;
    EXPECT_EQ(r.Punkter.size(), 250u);
    EXPECT_EQ(r.Skann, 3);

    // Unplugged: a clear message within the wait, not a hang.
    enhet.Trekk();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(okt.Sveip(6.0, 8.0, 250, 1, avbryt, {}, r, feil));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6));
    EXPECT_TRUE(feil.rfind("analysatoren ble koblet fra", 0) == 0 || feil.rfind("analysatoren svarer ikke", 0) == 0) << feil;
}

// A typed port may be a terminal in use: it is given back with the settings it had, after a
// sweep and after an attempt that found no analyser, and no longer ours alone.
TEST(Serieport, EnTerminalFaarTilbakeInnstillingeneSine)
{
    int master = -1, slave = -1;
    char navn[256];
    ASSERT_EQ(::openpty(&master, &slave, navn, nullptr, nullptr), 0); // cooked, as a shell has it
    termios foer{};
    ASSERT_EQ(::tcgetattr(slave, &foer), 0);
    ASSERT_NE(foer.c_lflag & ICANON, 0u);
    ::cfsetispeed(&foer, B9600);
    ::cfsetospeed(&foer, B9600);
    ASSERT_EQ(::tcsetattr(slave, TCSANOW, &foer), 0);
    ASSERT_EQ(::tcgetattr(slave, &foer), 0);
    const auto sammeSom = [&](const termios& t) {
        return t.c_iflag == foer.c_iflag && t.c_oflag == foer.c_oflag && t.c_cflag == foer.c_cflag &&
               t.c_lflag == foer.c_lflag && ::cfgetispeed(&t) == ::cfgetispeed(&foer) &&
               ::cfgetospeed(&t) == ::cfgetospeed(&foer) && std::equal(t.c_cc, t.c_cc + NCCS, foer.c_cc);
    };
    const auto eksklusiv = [&] {
        int e = 0;
        return ::ioctl(slave, TIOCGEXCL, &e) == 0 && e != 0;
    };
    {
        TSerieport port;
        std::string feil;
        ASSERT_TRUE(port.Aapne(navn, feil)) << feil;
        termios under{};
        ASSERT_EQ(::tcgetattr(slave, &under), 0);
        EXPECT_EQ(under.c_lflag & ICANON, 0u) << "raw while ours";
        EXPECT_EQ(::cfgetospeed(&under), static_cast<speed_t>(B115200));
        EXPECT_TRUE(eksklusiv());
        port.Lukk();
        termios etter{};
        ASSERT_EQ(::tcgetattr(slave, &etter), 0);
        EXPECT_TRUE(sammeSom(etter)) << "given back as found";
        EXPECT_FALSE(eksklusiv());
    }
    {
        // Nothing answers: the session fails, and the port, let go with it, is as it was.
        TSerieport port;
        std::string feil;
        ASSERT_TRUE(port.Aapne(navn, feil)) << feil;
        TOkt okt(port, {20, 20, 0});
        EXPECT_FALSE(okt.Start(feil));
        EXPECT_EQ(feil.rfind("fant ingen analysator her", 0), 0u) << feil;
    }
    termios etter{};
    ASSERT_EQ(::tcgetattr(slave, &etter), 0);
    EXPECT_TRUE(sammeSom(etter)) << "given back after the failed attempt";
    EXPECT_FALSE(eksklusiv());
    ::close(master);
    ::close(slave);
}

TFrister Terminalfrister()
{
    TFrister f;
    f.SvarMs = 1000;
    f.SkannMs = 2000;
    f.PerPunktMs = 0;
    f.KjenneMs = 300;
    f.StilleMs = 30;
    return f;
}

struct TTerminalsveip {
    bool Ok = false;
    std::string Feil;
    std::optional<TFamilie> Familie;
    TSveiperesultat R;
};

// Opens the port, finds what answers and sweeps 6,5–7,5 MHz in n points; trekk, when given, is
// called once the device is found (to pull it out in the middle).
TTerminalsveip SveipPaa(const std::string& sti, int n, const std::function<void()>& trekk = {})
{
    TTerminalsveip s;
    TSerieport port;
    if (!port.Aapne(sti, s.Feil))
        return s;
    const std::atomic<bool> avbryt{false};
    std::unique_ptr<TAnalysator> a = FinnAnalysator(port, Terminalfrister(), nullptr, {}, s.Feil);
    if (!a)
        return s;
    s.Familie = a->Familie();
    TOpphav o;
    if (trekk)
        trekk();
    s.Ok = a->LesOpphav(o, s.Feil) && a->Sveip(6.5, 7.5, n, 1, avbryt, {}, s.R, s.Feil);
    a->Avslutt();
    return s;
}

void LikModellen(const TTerminalsveip& s, int n, double toleranse)
{
    ASSERT_TRUE(s.Ok) << s.Feil;
    ASSERT_EQ(static_cast<int>(s.R.Punkter.size()), n);
    const std::uint64_t steg = 1'000'000 / static_cast<std::uint64_t>(n - 1);
    for (int i = 0; i < n; ++i) {
        const TMaalepunkt& p = s.R.Punkter[static_cast<std::size_t>(i)];
        ASSERT_EQ(p.FrekvHz, 6'500'000 + steg * static_cast<std::uint64_t>(i));
        EXPECT_LT(std::abs(std::complex<double>(p.Re, p.Im) - Lastgamma(7.1e6, static_cast<double>(p.FrekvHz))),
                  toleranse)
            << i;
    }
}

// Each kind of analyser through a real terminal: the AA heard at the speed it listens at, the
// V2's records in pieces as USB hands them over.
TEST(Serieport, HverAnalysatorGjennomEnEkteTerminal)
{
    {
        TPtyEnhet<TFalskAnalysator> enhet;
        ASSERT_TRUE(enhet.Ok());
        const TTerminalsveip s = SveipPaa(enhet.Sti, 201);
        EXPECT_EQ(s.Familie, TFamilie::Skall);
        LikModellen(s, 201, 1e-5);
    }
    {
        TFalskV2Oppsett o;
        o.Bit = 13;
        TPtyEnhet<TFalskV2> enhet(o);
        const TTerminalsveip s = SveipPaa(enhet.Sti, 1001);
        EXPECT_EQ(s.Familie, TFamilie::V2);
        LikModellen(s, 1001, 1e-6);
        enhet.Trekk();
        EXPECT_FALSE(enhet.Enhet().Datamodus());
    }
    for (const int baud : {38400, 115200}) {
        SCOPED_TRACE(baud);
        TFalskAAOppsett o;
        o.Hastighet = baud;
        TPtyEnhet<TFalskAA> enhet(o);
        const TTerminalsveip s = SveipPaa(enhet.Sti, 201);
        EXPECT_EQ(s.Familie, TFamilie::RigExpert);
        LikModellen(s, 201, 1e-5);
        enhet.Trekk();
        EXPECT_EQ(enhet.Enhet().HoerteVerVed, baud) << "the port set the line to the AA's speed";
    }
    {
        // At 9600 Bd it hears only garbage at every speed asked, and answers garbage.
        TFalskAAOppsett o;
        o.Hastighet = 9600;
        TPtyEnhet<TFalskAA> enhet(o);
        const TTerminalsveip s = SveipPaa(enhet.Sti, 201);
        EXPECT_FALSE(s.Familie);
        EXPECT_EQ(s.Feil.rfind("fant ingen analysator her", 0), 0u) << s.Feil;
        enhet.Trekk();
        EXPECT_TRUE(enhet.Enhet().Logg.empty()) << "no command reached it whole";
    }
}

// Unplugged in the middle of a sweep: the device's end closes, the port reads an error, and the
// sweep ends with the message instead of waiting out its time.
TEST(Serieport, EnAnalysatorSomTrekkesUtMidtISveipet)
{
    {
        TFalskV2Oppsett o;
        o.KobletFraEtter = 500;
        TPtyEnhet<TFalskV2> enhet(o);
        const TTerminalsveip s = SveipPaa(enhet.Sti, 1001);
        EXPECT_FALSE(s.Ok);
        EXPECT_EQ(s.Feil, "analysatoren ble koblet fra");
        EXPECT_TRUE(s.R.Punkter.empty());
    }
    {
        TFalskAAOppsett o;
        o.KobletFraEtter = 100;
        TPtyEnhet<TFalskAA> enhet(o);
        const TTerminalsveip s = SveipPaa(enhet.Sti, 201);
        EXPECT_FALSE(s.Ok);
        EXPECT_EQ(s.Feil, "analysatoren ble koblet fra");
    }
    {
        // Pulled out by hand once found: the port's end goes before the sweep is asked for.
        TPtyEnhet<TFalskV2> enhet;
        const TTerminalsveip s = SveipPaa(enhet.Sti, 1001, [&] { enhet.Trekk(); });
        EXPECT_FALSE(s.Ok);
        EXPECT_EQ(s.Feil.rfind("analysatoren ble koblet fra", 0), 0u) << s.Feil;
    }
}


// The port list: each port's USB ids and which it knows for an analyser Kurvelo speaks with, and
// what stands in the way of one: the programs that hold it (from their open files in /proc, and
// their lock files; a stale lock names none), with what to do about ModemManager.
TEST(Serieport, ListenSierHvemSomHolderPorten)
{
    MidlertidigMappe rot;
    const auto mappe = [&](const std::string& m) {
        std::filesystem::create_directories(rot.Sti(m));
        return rot.Sti(m);
    };
    const std::filesystem::path dev = mappe("dev"), sys = mappe("sys"), proc = mappe("proc"), laas = mappe("lock");
    struct TUsb {
        const char* Tty;
        const char* Vid;
        const char* Pid;
        const char* Produkt; // empty: the device gives none
    };
    for (const TUsb& u : {TUsb{"ttyACM0", "0483", "5740", "NanoVNA-H"}, {"ttyACM1", "04b4", "0008", ""},
                          {"ttyUSB0", "0403", "6001", "RigExpert AA-55 ZOOM"}, {"ttyUSB1", "0403", "6001", "FT232R USB UART"}}) {
        rot.Skriv("dev/" + std::string(u.Tty), "");
        const std::filesystem::path enhet = mappe("usb/" + std::string(u.Tty) + "/1-1:1.0");
        std::ofstream(enhet.parent_path() / "idVendor") << u.Vid << "\n";
        std::ofstream(enhet.parent_path() / "idProduct") << u.Pid << "\n";
        if (*u.Produkt)
            std::ofstream(enhet.parent_path() / "product") << u.Produkt << "\n";
        std::filesystem::create_directories(sys / u.Tty);
        std::filesystem::create_directory_symlink(enhet, sys / u.Tty / "device");
    }
    // ModemManager holds ttyACM0 open; minicom left its lock on ttyUSB0; a stale lock on ttyUSB1.
    const auto prosess = [&](int pid, const char* navn) {
        std::filesystem::create_directories(proc / std::to_string(pid) / "fd");
        std::ofstream(proc / std::to_string(pid) / "comm") << navn << "\n";
    };
    prosess(812, "ModemManager");
    prosess(4343, "minicom");
    std::filesystem::create_symlink(dev / "ttyACM0", proc / "812" / "fd" / "7");
    std::filesystem::create_symlink("/dev/null", proc / "812" / "fd" / "0");
    std::ofstream(laas / "LCK..ttyUSB0") << "      4343\n";
    std::ofstream(laas / "LCK..ttyUSB1") << "      9999\n";

    TSystemmapper m{dev.string(), sys.string(), proc.string(), laas.string()};
    const std::vector<TPortinfo> porter = FinnPorter(m);
    ASSERT_EQ(porter.size(), 4u);
    struct TVent {
        const char* Beskrivelse;
        bool Kjent;
        const char* Usb;
        std::string Hindring;
        const char* Kort;
    };
    const TVent vent[] = {
        {"NanoVNA-H (0483:5740)", true, "0483:5740",
         "i bruk av ModemManager (prosess 812), som prøver porter som ligner modemer: installer Kurvelo-pakkens "
         "udev-regel, eller stopp den (sudo systemctl stop ModemManager)",
         "i bruk av ModemManager (prosess 812)"},
        {"NanoVNA V2 (04b4:0008)", true, "04b4:0008", "", ""},
        {"RigExpert AA-55 ZOOM (0403:6001)", true, "0403:6001",
         "i bruk av minicom (prosess 4343): lukk programmet, eller vent til det slipper porten",
         "i bruk av minicom (prosess 4343)"},
        {"FT232R USB UART (0403:6001)", false, "0403:6001", "", ""},
    };
    for (std::size_t i = 0; i < porter.size(); ++i) {
        SCOPED_TRACE(porter[i].Sti);
        EXPECT_EQ(porter[i].Beskrivelse, vent[i].Beskrivelse);
        EXPECT_EQ(porter[i].Kjent, vent[i].Kjent);
        EXPECT_EQ(porter[i].Usb, vent[i].Usb);
        EXPECT_EQ(porter[i].Hindring, vent[i].Hindring);
        EXPECT_EQ(porter[i].HindringKort, vent[i].Kort);
    }
    TSerieport port;
    std::string feil;
    EXPECT_FALSE(port.Aapne(porter[0].Sti, m, feil));
    EXPECT_EQ(feil, "«" + porter[0].Sti + "» er " + vent[0].Hindring);
}

// The package's udev rule keeps ModemManager off every USB id the port list knows, and no other.
TEST(Serieport, UdevRegelenHarDeKjenteIdene)
{
    std::ifstream inn(std::string(KURVELO_FIXTURES) + "/../../pakke/70-kurvelo-analysatorer.rules");
    ASSERT_TRUE(inn);
    std::vector<std::string> regler;
    for (std::string l; std::getline(inn, l);)
        if (l.find("ID_MM_DEVICE_IGNORE") != std::string::npos)
            regler.push_back(l);
    std::vector<std::string> vent;
    for (const TKjentId& k : KjenteIder()) {
        std::string r = std::string("SUBSYSTEMS==\"usb\", ATTRS{idVendor}==\"") + k.Vid + "\", ATTRS{idProduct}==\"" + k.Pid + "\"";
        if (k.Produkt)
            r += std::string(", ATTRS{product}==\"*") + k.Produkt + "*\"";
        vent.push_back(r + ", ENV{ID_MM_DEVICE_IGNORE}=\"1\"");
    }
    EXPECT_EQ(regler, vent);
}

// A port another program has open is refused with its name, before a byte is sent; one it locks
// (flock) is refused too, with ModemManager named as the likely one where it runs and the
// system does not tell who.
TEST(Serieport, EnPortEtAnnetProgramHolderBlirIkkeAapnet)
{
    int master = -1, slave = -1;
    char navn[256];
    ASSERT_EQ(::openpty(&master, &slave, navn, nullptr, nullptr), 0);
    ::close(slave);
    int klar[2], ferdig[2];
    ASSERT_EQ(::pipe(klar), 0);
    ASSERT_EQ(::pipe(ferdig), 0);
    const pid_t barn = ::fork();
    ASSERT_GE(barn, 0);
    if (barn == 0) {
        // Another program: it opens the port, locks it, and holds it until told.
        ::prctl(PR_SET_NAME, "nanovna-saver");
        const int fd = ::open(navn, O_RDWR | O_NOCTTY);
        const bool laast = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char c = laast ? 'j' : 'n';
        (void)!::write(klar[1], &c, 1);
        char slutt;
        (void)!::read(ferdig[0], &slutt, 1);
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(klar[0], &c, 1), 1);
    EXPECT_EQ(c, 'j');
    {
        TSerieport port;
        std::string feil;
        EXPECT_FALSE(port.Aapne(navn, feil));
        EXPECT_EQ(feil, "«" + std::string(navn) + "» er i bruk av nanovna-saver (prosess " + std::to_string(barn) +
                            "): lukk programmet, eller vent til det slipper porten");
    }
    // Where the system does not show who has it open (another user's program), its lock speaks.
    MidlertidigMappe tom;
    std::filesystem::create_directories(tom.Sti("proc/77"));
    TSystemmapper m;
    m.Proc = tom.Sti("proc").string();
    m.Laas = tom.Sti("lock").string();
    {
        TSerieport port;
        std::string feil;
        EXPECT_FALSE(port.Aapne(navn, m, feil));
        EXPECT_EQ(feil, "«" + std::string(navn) + "» er i bruk av et annet program (analysatorens eget program, eller et "
                                                  "terminalprogram?): lukk det og prøv igjen");
    }
    std::ofstream(tom.Sti("proc/77/comm")) << "ModemManager\n";
    {
        TSerieport port;
        std::string feil;
        EXPECT_FALSE(port.Aapne(navn, m, feil));
        EXPECT_EQ(feil, "«" + std::string(navn) + "» er i bruk av et annet program, trolig ModemManager, som prøver "
                                                  "porter som ligner modemer: installer Kurvelo-pakkens udev-regel, "
                                                  "eller stopp den (sudo systemctl stop ModemManager)");
    }
    (void)!::write(ferdig[1], "x", 1);
    int status = 0;
    ::waitpid(barn, &status, 0);
    // Let go, it opens.
    TSerieport port;
    std::string feil;
    EXPECT_TRUE(port.Aapne(navn, feil)) << feil;
    for (const int fd : {klar[0], klar[1], ferdig[0], ferdig[1], master})
        ::close(fd);
}

// Without access to the port, it says which group has it and how to join: run as nobody, since
// root may open anything.
TEST(Serieport, UtenTilgangSierHvilkenGruppeSomTrengs)
{
    MidlertidigMappe rot;
    const std::string sti = rot.Skriv("ttyACM0", "");
    const group* dialout = ::getgrnam("dialout");
    if (!dialout)
        GTEST_SKIP() << "gruppen dialout finnes ikke";
    ASSERT_EQ(::chown(sti.c_str(), 0, dialout->gr_gid), 0);
    ASSERT_EQ(::chmod(sti.c_str(), 0660), 0);
    std::filesystem::permissions(rot.Rot(), std::filesystem::perms::others_exec | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    const std::string vent = "ingen tilgang: brukeren nobody må være med i gruppen dialout (sudo usermod -aG dialout "
                             "nobody, logg så ut og inn igjen)";
    std::string hvorfor;
    const std::optional<int> svar = uprivilegert::SomNobody(
        [&] {
            TSerieport port;
            std::string feil;
            const bool aapnet = port.Aapne(sti, feil);
            return !aapnet && Hindring(sti) == vent && KortHindring(sti) == "ingen tilgang" && feil == "«" + sti + "» kan ikke åpnes: " + vent ? 0 : 1;
        },
        hvorfor);
    if (!svar)
        GTEST_SKIP() << hvorfor;
    EXPECT_EQ(*svar, 0);
}


TEST(Serieport, PorterSomIkkeKanAapnesOgListenMedUSBIdene)
{
    const std::filesystem::path rot =
        std::filesystem::temp_directory_path() / ("kurvelo_porter_" + std::to_string(::getpid()));
    std::filesystem::remove_all(rot);
    std::filesystem::create_directories(rot / "dev");
    std::ofstream(rot / "dev" / "ttyACM1") << "";
    std::ofstream(rot / "dev" / "ttyACM0") << "";
    std::ofstream(rot / "dev" / "ttyS0") << "";
    std::filesystem::create_directories(rot / "usb" / "1-1" / "1-1:1.0");
    std::ofstream(rot / "usb" / "1-1" / "idVendor") << "0483\n";
    std::ofstream(rot / "usb" / "1-1" / "idProduct") << "5740\n";
    std::ofstream(rot / "usb" / "1-1" / "product") << "NanoVNA-H\n";
    std::filesystem::create_directories(rot / "sys" / "ttyACM0");
    std::filesystem::create_directory_symlink(rot / "usb" / "1-1" / "1-1:1.0", rot / "sys" / "ttyACM0" / "device");

    const std::vector<TPortinfo> porter = FinnPorter((rot / "dev").string(), (rot / "sys").string());
    ASSERT_EQ(porter.size(), 2u);
    EXPECT_EQ(porter[0].Sti, (rot / "dev" / "ttyACM0").string());
    EXPECT_EQ(porter[0].Beskrivelse, "NanoVNA-H (0483:5740)");
    EXPECT_TRUE(porter[0].Kjent);
    EXPECT_EQ(porter[1].Beskrivelse, "ukjent enhet");
    EXPECT_FALSE(porter[1].Kjent);

    TSerieport port;
    std::string feil;
    EXPECT_FALSE(port.Aapne((rot / "dev" / "ttyACM9").string(), feil));
    EXPECT_EQ(feil, "«" + (rot / "dev" / "ttyACM9").string() + "» finnes ikke (er analysatoren koblet fra?)");
    EXPECT_FALSE(port.Aapne((rot / "dev" / "ttyACM0").string(), feil));
    EXPECT_NE(feil.find("er ingen serieport"), std::string::npos) << feil;
    std::filesystem::remove_all(rot);
}

} // namespace
