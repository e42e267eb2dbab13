// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port through a pseudo-terminal: the stand-in shell on the other end, the sweep through
// real termios, and an end that goes away mid-answer.
#include "analysator/port.h"
#include "support/falsk_analysator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

// The device's end of a pseudo-terminal: what the port writes is the shell's input, and its
// answers come back. Gone once Trekk is called: the other end reads an error, as when unplugged.
class TPtyEnhet {
public:
    explicit TPtyEnhet(TFalskOppsett o = {}) : enhet_(std::move(o))
    {
        char navn[256];
        termios t{};
        cfmakeraw(&t);
        EXPECT_EQ(::openpty(&master_, &slave_, navn, &t, nullptr), 0);
        Sti = navn;
        traad_ = std::thread([this] { Tjen(); });
    }
    ~TPtyEnhet()
    {
        Trekk();
        if (slave_ >= 0)
            ::close(slave_);
    }
    void Trekk()
    {
        slutt_ = true;
        if (traad_.joinable())
            traad_.join();
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }
    std::string Sti;

private:
    void Tjen()
    {
        char b[4096];
        std::string feil;
        while (!slutt_) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, 10) > 0) {
                const ssize_t n = ::read(master_, b, sizeof b);
                if (n > 0)
                    enhet_.Skriv(std::string_view(b, static_cast<std::size_t>(n)), feil);
            }
            for (long n; (n = enhet_.Les(b, sizeof b, 0, feil)) > 0;)
                for (long skrevet = 0; skrevet < n;) {
                    const ssize_t k = ::write(master_, b + skrevet, static_cast<std::size_t>(n - skrevet));
                    if (k <= 0)
                        break;
                    skrevet += k;
                }
        }
    }
    TFalskAnalysator enhet_;
    int master_ = -1, slave_ = -1;
    std::atomic<bool> slutt_{false};
    std::thread traad_;
};

TEST(Serieport, SveipGjennomEnEkteTerminal)
{
    TPtyEnhet enhet;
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
