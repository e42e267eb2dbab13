// SPDX-License-Identifier: GPL-3.0-or-later
// The serial port through a pseudo-terminal: the stand-ins on the other end, the sweep through
// real termios (the AA's speed among it), and an end that goes away mid-answer.
#include "analysator/analysator.h"
#include "analysator/port.h"
#include "support/falsk_aa.h"
#include "support/falsk_analysator.h"
#include "support/falsk_v2.h"
#include "support/pty_enhet.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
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
