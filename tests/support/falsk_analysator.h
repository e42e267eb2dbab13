// SPDX-License-Identifier: GPL-3.0-or-later
// A pocket VNA's shell as a test's stand-in: echo, "ch> " prompt, CR LF, info, version and
// "scan START STOP POINTS 3" over a load of known impedance, with the traps real devices set:
// fewer points per scan than asked, decimal commas, a settling spike at each scan's first point,
// a modem manager's bytes in the line, silence, unplugging, a device that is no analyser, values
// that are no reflection, scans that take their time (on a clock the test shares, so that the
// test neither waits nor depends on the machine's speed), a lowest frequency below which a scan
// is refused, stray lines before an echo, and a device that refuses even the size it names.
#pragma once

#include "analysator/okt.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

// What a test shares with a stand-in on the job's thread: a clock of its own, in milliseconds,
// that the device's waits move on (the test passes it to the session or job), the scans asked
// for, and whether the device is let go.
struct TFalskFelles {
    std::atomic<std::int64_t> Ms{0};
    std::atomic<int> Skann{0};
    std::atomic<bool> Lukket{false};
    std::chrono::steady_clock::time_point Naa() const
    {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(Ms.load()));
    }
};

// The machine's time zone as a test sets it, for the time a sweep is stamped with: TZ and tzset()
// while it lives (the C library reads TZ again only at tzset), and what was there before after.
class TTidssone {
public:
    explicit TTidssone(const char* tz)
    {
        if (const char* f = std::getenv("TZ"))
            forrige_ = f;
        ::setenv("TZ", tz, 1);
        ::tzset();
    }
    ~TTidssone()
    {
        if (forrige_)
            ::setenv("TZ", forrige_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    TTidssone(const TTidssone&) = delete;
    TTidssone& operator=(const TTidssone&) = delete;

private:
    std::optional<std::string> forrige_;
};

struct TFalskOppsett {
    int StorstePerSkann = 101;
    bool Desimalkomma = false;
    bool Topp = true;               // a wild first point in each scan
    int SvarerIkkeEtter = -1;       // commands answered before it falls silent
    int KobletFraEtter = -1;        // commands answered before it is unplugged
    bool IkkeAnalysator = false;    // streams lines of its own, never a prompt
    std::string Stoy = "AT\r\nAT?\r\n"; // what a modem manager left in the line
    double ResonansHz = 7.1e6;      // a series RLC: R 50 Ω, Q 20
    std::string Verdier;            // when set, "RE IM" of every point, as written ("2 0", "nan 0")
    std::string ForEkko;            // lines written before each command's echo (another's output)
    unsigned long long LavesteHz = 10'000; // a scan that begins below is refused
    bool AvviserEgenStorrelse = false; // "exceeds range N" for N points too, not only above
    // With Felles, the shared clock runs and a scan's answer comes after MsPerSkann and MsPerPunkt
    // for each point, as the device sweeps before it writes.
    std::shared_ptr<TFalskFelles> Felles;
    int MsPerSkann = 0;
    int MsPerPunkt = 0;
};

// The load every stand-in measures: a series resonance of 50 Ω and Q 20 at resonansHz, a little
// loss rising with f.
inline std::complex<double> Lastimpedans(double resonansHz, double f)
{
    return {50.0 + 5.0 * f / resonansHz, 50.0 * 20.0 * (f / resonansHz - resonansHz / f)};
}
inline std::complex<double> Lastgamma(double resonansHz, double f)
{
    const std::complex<double> z = Lastimpedans(resonansHz, f);
    return (z - 50.0) / (z + 50.0);
}

// Γ of the load at f: a series resonance of 50 Ω (a match at ResonansHz).
inline std::complex<double> FalskGamma(const TFalskOppsett& o, double f) { return Lastgamma(o.ResonansHz, f); }

class TFalskAnalysator : public TStraum {
public:
    explicit TFalskAnalysator(TFalskOppsett o = {}) : o_(std::move(o)) { ut_ = o_.Stoy; }
    ~TFalskAnalysator() override
    {
        if (o_.Felles)
            o_.Felles->Lukket = true;
    }

    bool Skriv(std::string_view data, std::string& feil) override
    {
        if (fra_) {
            feil = "analysatoren ble koblet fra";
            return false;
        }
        for (const char c : data) {
            if (o_.IkkeAnalysator)
                continue;
            // As the firmware's line reader: other control characters (a V2's NOPs) are passed by.
            if (c != '\r' && static_cast<unsigned char>(c) < 0x20)
                continue;
            if (c != '\r') {
                linje_ += c;
                continue;
            }
            Utfor(linje_);
            linje_.clear();
        }
        return true;
    }

    long Les(char* buf, std::size_t n, int ventMs, std::string& feil) override
    {
        if (o_.IkkeAnalysator)
            ut_ += "$GPGGA,123519,4807.038,N,01131.000,E,1,08,0.9,545.4,M,46.9,M,,*47\r\n";
        if (ut_.empty() && o_.Felles) {
            // The wait passes on the shared clock, up to the scan's answer if one is coming.
            TFalskFelles& f = *o_.Felles;
            if (!venter_.empty() && f.Ms >= klarMs_) {
                ut_ = std::exchange(venter_, {});
            } else if (!fra_) {
                f.Ms += venter_.empty() ? ventMs : std::min<std::int64_t>(ventMs, klarMs_ - f.Ms);
                return 0;
            }
        }
        if (ut_.empty()) {
            if (fra_) {
                feil = "analysatoren ble koblet fra";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ventMs, 2)));
            return 0;
        }
        const std::size_t k = std::min(n, ut_.size());
        ut_.copy(buf, k);
        ut_.erase(0, k);
        return static_cast<long>(k);
    }

    int Kommandoer = 0;
    std::vector<std::string> Logg;

private:
    std::string Tall(double v) const
    {
        char b[32];
        std::snprintf(b, sizeof b, "%.6f", v);
        std::string s = b;
        if (o_.Desimalkomma)
            for (char& c : s)
                if (c == '.')
                    c = ',';
        return s;
    }

    void Utfor(const std::string& kommando)
    {
        if (fra_ || stille_)
            return;
        if (!kommando.empty())
            ut_ += o_.ForEkko;
        ut_ += kommando + "\r\n"; // the echo
        if (!kommando.empty()) {
            Logg.push_back(kommando);
            if (o_.SvarerIkkeEtter >= 0 && Kommandoer >= o_.SvarerIkkeEtter) {
                stille_ = true;
                return;
            }
            if (o_.KobletFraEtter >= 0 && Kommandoer >= o_.KobletFraEtter) {
                fra_ = true;
                return;
            }
            ++Kommandoer;
        }
        unsigned long long fra = 0, til = 0;
        int punkter = 0, maske = 0;
        std::string svar;
        bool skann = false;
        if (kommando == "info") {
            svar += "Board: NanoVNA-H (test)\r\nKernel: ChibiOS\r\n";
        } else if (kommando == "version") {
            svar += "1.2.27-test\r\n";
        } else if (std::sscanf(kommando.c_str(), "scan %llu %llu %d %d", &fra, &til, &punkter, &maske) == 4) {
            skann = true;
            if (o_.Felles) {
                ++o_.Felles->Skann;
                klarMs_ = o_.Felles->Ms + o_.MsPerSkann + static_cast<std::int64_t>(o_.MsPerPunkt) * punkter;
            }
            if (punkter > o_.StorstePerSkann || (o_.AvviserEgenStorrelse && punkter == o_.StorstePerSkann)) {
                svar += "sweep points exceeds range " + std::to_string(o_.StorstePerSkann) + "\r\n";
            } else if (fra < o_.LavesteHz || til < fra) {
                svar += "frequency range is invalid\r\n";
            } else {
                for (int i = 0; i < punkter; ++i) {
                    // The device's own whole-Hz frequencies.
                    const unsigned long long f =
                        punkter == 1 ? fra : fra + (til - fra) / (punkter - 1) * i + ((punkter - 1) / 2 + (til - fra) % (punkter - 1) * i) / (punkter - 1);
                    std::complex<double> g = FalskGamma(o_, static_cast<double>(f));
                    if (i == 0 && o_.Topp)
                        g = {0.99, 0.0};
                    const std::string verdier = o_.Verdier.empty() ? Tall(g.real()) + " " + Tall(g.imag()) : o_.Verdier;
                    svar += std::to_string(f) + " " + verdier + " \r\n";
                }
            }
        } else if (!kommando.empty()) {
            svar += kommando.substr(0, kommando.find(' ')) + "?\r\n";
        }
        svar += "ch> ";
        // On the shared clock a scan's answer waits for its time; the echo comes at once.
        if (o_.Felles && skann)
            venter_ = std::move(svar);
        else
            ut_ += svar;
    }

    TFalskOppsett o_;
    std::string linje_, ut_;
    std::string venter_;           // a scan's answer not yet due
    std::int64_t klarMs_ = 0;      // when it is
    bool stille_ = false, fra_ = false;
};
