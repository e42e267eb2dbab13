// SPDX-License-Identifier: GPL-3.0-or-later
// The NanoVNA V2, V2 Plus4 and LiteVNA over USB: a binary register protocol. The sweep is set by
// register writes (start, step, points), its points read from a FIFO in records of 32 bytes, at
// most 255 a read; S11 is rev0 / fwd0. Writing a sweep register or reading the FIFO puts the
// device in USB data mode (its screen stops), which Avslutt leaves. What it sends over USB carries
// none of the user's calibration. Plain C++.
#pragma once

#include "analysator/analysator.h"
#include "analysator/leser.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace v2 {

inline constexpr char Nop = 0x00;
inline constexpr char Indicate = 0x0d;        // answers '2'
inline constexpr unsigned char Les1 = 0x10;   // read a register's byte
inline constexpr unsigned char LesFifo = 0x18;
inline constexpr unsigned char Skriv1 = 0x20;
inline constexpr unsigned char Skriv2 = 0x21;
inline constexpr unsigned char Skriv8 = 0x23;

inline constexpr unsigned char RegStart = 0x00;   // u64, Hz
inline constexpr unsigned char RegSteg = 0x10;    // u64, Hz
inline constexpr unsigned char RegPunkter = 0x20; // u16
inline constexpr unsigned char RegVerdierPerFrekvens = 0x22; // u16
inline constexpr unsigned char RegDatamodus = 0x26;          // 2: leave USB data mode
inline constexpr unsigned char RegFifo = 0x30;               // any write clears it
inline constexpr unsigned char RegVariant = 0xf0;            // 2 for a V2
inline constexpr unsigned char RegProtokoll = 0xf1;
inline constexpr unsigned char RegMaskinvare = 0xf2;
inline constexpr unsigned char RegFastvareHoy = 0xf3;
inline constexpr unsigned char RegFastvareLav = 0xf4;

inline constexpr std::size_t Postbytes = 32;
inline constexpr int StorsteLesing = 255;   // values a FIFO read may ask for
inline constexpr int StorstePerSveip = 1024; // points the smallest of these boards sweeps over USB

// Eight NOPs put the device's parser in a known state, whatever a program before left it in.
std::string Nullstill();
std::string Skriv(unsigned char kode, unsigned char adresse, std::uint64_t verdi, int bytes);
std::string Les(unsigned char adresse);
std::string LesPunkter(int antall);

// One FIFO record, little-endian: fwd0, rev0, rev1 (re, im as int32), the frequency's index, and
// in newer firmware a checksum in its last byte.
struct TPost {
    std::array<std::int32_t, 6> Verdier{}; // fwd0 re, im, rev0 re, im, rev1 re, im
    std::uint16_t Indeks = 0;
    std::uint8_t Sjekksum = 0;
};
TPost TolkPost(std::string_view b); // b holds Postbytes
// The checksum newer firmware puts in byte 31 over bytes 0 … 30; 0 where it puts none.
std::uint8_t Sjekksum(std::string_view b);
// A record's checksum holds, or it has none (older firmware sends zeros there).
bool SjekksumHolder(std::string_view b);
// S11 = rev0 / fwd0.
void Refleksjon(const TPost& p, double& re, double& im);

} // namespace v2

class TV2analysator : public TAnalysator {
public:
    TV2analysator(TStraum& straum, TFrister frister, const std::atomic<bool>* avbryt, TKlokke naa)
        : leser_(straum, avbryt, std::move(naa)), frister_(frister)
    {
    }
    TFamilie Familie() const override { return TFamilie::V2; }
    bool LesOpphav(TOpphav& opphav, std::string& feil) override;
    bool Sveip(double fraMHz, double tilMHz, int punkter, int snitt, const std::atomic<bool>& avbryt,
               const std::function<void(int, int)>& fremdrift, TSveiperesultat& ut, std::string& feil) override;
    void Avslutt() override;

private:
    // The points fra … fra + antall − 1 of the plan, in one sweep of the device.
    bool Del(const TSveipeplan& plan, int fra, int antall, const std::atomic<bool>& avbryt,
             std::vector<TMaalepunkt>& ut, std::string& feil);
    // Reads antall records into the buffer; false with the reason.
    bool LesPoster(int antall, int mottatt, int ventet, std::string& feil);

    TLeser leser_;
    TFrister frister_;
};
