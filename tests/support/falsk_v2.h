// SPDX-License-Identifier: GPL-3.0-or-later
// A NanoVNA V2 as a test's stand-in: the firmware's command parser (NOP, INDICATE, register reads
// and writes of 1, 2 and 8 bytes, FIFO reads of up to 255 values), its registers, USB data mode,
// and a sweep that runs round and round over a load of known impedance, its records in the newest
// firmware's form (fwd0 = 2^30, a checksum) or the older one's (raw waves, no checksum). With the
// traps real devices and their USB links set: answers in small pieces, the FIFO beginning in the
// middle of the sweep, a point lost to a full FIFO, a record with a frequency index outside the
// sweep or a wrong checksum, a FIFO read that falls silent (between records or in the middle of
// one), a device left in USB data mode by a program before, with the rest of that program's read
// still on its way, and a device unplugged in the middle of a sweep.
#pragma once

#include <algorithm>
#include <chrono>
#include "analysator/okt.h"
#include "support/falsk_analysator.h"

#include <array>
#include <cmath>
#include <complex>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

struct TFalskV2Oppsett {
    double ResonansHz = 7.1e6;
    bool Nyeste = true;           // fwd0 = 2^30 and a checksum; else raw waves and zeros
    int Maskinvare = 2;
    int FastvareHoy = 1, FastvareLav = 3;
    std::size_t Bit = 0;          // when set, answers come in pieces of at most this many bytes
    int Forskyvning = 0;          // where in the sweep the FIFO begins once cleared
    int MistetVed = -1;           // this record's point is lost (the FIFO was full); the next follows
    int FeilIndeksVed = -1;       // this record carries an index beyond the sweep
    int FeilSjekksumVed = -1;     // this record's checksum is wrong
    int StilleEtter = -1;         // records sent before it falls silent
    bool HalvPostForStille = false; // with StilleEtter: half of one more record first
    int KobletFraEtter = -1;      // records sent before it is unplugged
    bool IDatamodus = false;      // left in USB data mode, a program's FIFO read still streaming
    int Gjenstaaende = 40;        // records of that read still to come
};

class TFalskV2 : public TStraum {
public:
    explicit TFalskV2(TFalskV2Oppsett o = {}) : o_(o)
    {
        reg_[0xf0] = 2;
        reg_[0xf1] = 1;
        reg_[0xf2] = static_cast<std::uint8_t>(o_.Maskinvare);
        reg_[0xf3] = static_cast<std::uint8_t>(o_.FastvareHoy);
        reg_[0xf4] = static_cast<std::uint8_t>(o_.FastvareLav);
        SettPunkter(101);
        Sett64(0x00, 1'000'000);
        Sett64(0x10, 100'000);
        if (o_.IDatamodus) {
            datamodus_ = true;
            for (int i = 0; i < o_.Gjenstaaende; ++i)
                ut_ += Post(i % Punkter(), i % Punkter());
        }
    }

    bool Skriv(std::string_view data, std::string& feil) override
    {
        if (fra_) {
            feil = "analysatoren ble koblet fra";
            return false;
        }
        for (const char c : data)
            Tolk(static_cast<std::uint8_t>(c));
        return true;
    }

    long Les(char* buf, std::size_t n, int ventMs, std::string& feil) override
    {
        if (ut_.empty()) {
            if (fra_) {
                feil = "analysatoren ble koblet fra";
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min(ventMs, 2)));
            return 0;
        }
        const std::size_t k = std::min({n, ut_.size(), o_.Bit ? o_.Bit : ut_.size()});
        ut_.copy(buf, k);
        ut_.erase(0, k);
        return static_cast<long>(k);
    }

    bool Datamodus() const { return datamodus_; }
    int Poster() const { return sendt_; }
    std::uint64_t Start() const { return Hent64(0x00); }
    std::uint64_t Steg() const { return Hent64(0x10); }
    int Punkter() const { return reg_[0x20] | reg_[0x21] << 8; }
    // What the device measures at index i of its sweep: the model the reader's sweep must equal.
    std::complex<double> Gamma(std::uint64_t f) const { return Lastgamma(o_.ResonansHz, static_cast<double>(f)); }

private:
    void SettPunkter(int n)
    {
        reg_[0x20] = static_cast<std::uint8_t>(n & 0xff);
        reg_[0x21] = static_cast<std::uint8_t>(n >> 8);
    }
    void Sett64(int a, std::uint64_t v)
    {
        for (int i = 0; i < 8; ++i)
            reg_[static_cast<std::size_t>(a + i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
    std::uint64_t Hent64(int a) const
    {
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i)
            v |= std::uint64_t(reg_[static_cast<std::size_t>(a + i)]) << (8 * i);
        return v;
    }

    // The firmware's parser, byte by byte.
    void Tolk(std::uint8_t c)
    {
        if (fase_ == 0) {
            kode_ = c;
            if (c == 0x00)
                return;
            if (c == 0x0d) {
                ut_ += '2';
                return;
            }
            fase_ = 1;
            return;
        }
        if (fase_ == 1) {
            adresse_ = start_ = c;
            slutt_ = static_cast<std::uint8_t>(c + (kode_ == 0x21 ? 2 : kode_ == 0x22 ? 4 : kode_ == 0x23 ? 8 : 0));
            if (kode_ >= 0x10 && kode_ <= 0x12) {
                const int bytes = kode_ == 0x10 ? 1 : kode_ == 0x11 ? 2 : 4;
                for (int i = 0; i < bytes; ++i)
                    ut_ += static_cast<char>(reg_[static_cast<std::uint8_t>(c + i)]);
                fase_ = 0;
                return;
            }
            fase_ = 2;
            return;
        }
        switch (kode_) {
        case 0x18:
            LesFifo(c);
            fase_ = 0;
            break;
        case 0x20:
            reg_[adresse_] = c;
            fase_ = 0;
            Skrevet(adresse_);
            break;
        case 0x21:
        case 0x22:
        case 0x23:
            reg_[adresse_] = c;
            if (++adresse_ == slutt_) {
                fase_ = 0;
                Skrevet(start_);
            }
            break;
        default:
            fase_ = 0;
        }
    }

    void Skrevet(int adresse)
    {
        if (adresse == 0x26 && reg_[0x26] == 2) {
            datamodus_ = false;
            return;
        }
        datamodus_ = true;
        if (adresse == 0x00 || adresse == 0x10 || adresse == 0x20)
            pos_ = 0;
        if (adresse == 0x30)
            pos_ = o_.Forskyvning % std::max(1, Punkter()); // the sweep went on while the FIFO was read away
    }

    std::string Post(int indeks, int frekvensIndeks) const
    {
        const std::uint64_t f = Hent64(0x00) + Hent64(0x10) * static_cast<std::uint64_t>(frekvensIndeks);
        const std::complex<double> g = Gamma(f);
        // The newest firmware scales S11 itself; older sends the waves as its receiver had them.
        const std::complex<double> fwd = o_.Nyeste ? std::complex<double>(1 << 30, 0)
                                                   : std::polar(3.0e8, 0.001 * frekvensIndeks + 0.4);
        const std::complex<double> rev = g * fwd;
        const std::array<double, 6> v = {fwd.real(), fwd.imag(), rev.real(), rev.imag(), 0.25 * rev.real(), 0.0};
        std::string b(32, '\0');
        for (std::size_t k = 0; k < 6; ++k) {
            const auto i = static_cast<std::uint32_t>(static_cast<std::int32_t>(std::lround(v[k])));
            for (int j = 0; j < 4; ++j)
                b[4 * k + static_cast<std::size_t>(j)] = static_cast<char>((i >> (8 * j)) & 0xff);
        }
        b[24] = static_cast<char>(indeks & 0xff);
        b[25] = static_cast<char>(indeks >> 8);
        if (o_.Nyeste) {
            std::uint8_t c = 0b01000110;
            for (std::size_t i = 0; i < 31; ++i)
                c = static_cast<std::uint8_t>((c ^ ((c << 1) | 1)) ^ static_cast<std::uint8_t>(b[i]));
            b[31] = static_cast<char>(c);
        }
        return b;
    }

    void LesFifo(int n)
    {
        datamodus_ = true;
        if (n == 0)
            n = Punkter();
        for (int k = 0; k < n; ++k) {
            if (stille_ || fra_)
                return;
            if (o_.KobletFraEtter >= 0 && sendt_ >= o_.KobletFraEtter) {
                fra_ = true;
                return;
            }
            if (o_.StilleEtter >= 0 && sendt_ >= o_.StilleEtter) {
                stille_ = true;
                if (o_.HalvPostForStille)
                    ut_ += Post(pos_, pos_).substr(0, 16);
                return;
            }
            if (sendt_ == o_.MistetVed)
                pos_ = (pos_ + 1) % Punkter(); // that point never made it into the FIFO
            const int i = pos_;
            std::string post = Post(sendt_ == o_.FeilIndeksVed ? Punkter() + 5 : i, i);
            if (sendt_ == o_.FeilSjekksumVed)
                post[31] = static_cast<char>(post[31] ^ 0x5a);
            ut_ += post;
            ++sendt_;
            pos_ = (pos_ + 1) % Punkter();
        }
    }

    TFalskV2Oppsett o_;
    std::array<std::uint8_t, 256> reg_{};
    int fase_ = 0;
    std::uint8_t kode_ = 0, adresse_ = 0, start_ = 0;
    std::uint8_t slutt_ = 0;
    int pos_ = 0;
    int sendt_ = 0;
    bool datamodus_ = false, stille_ = false, fra_ = false;
    std::string ut_;
};
