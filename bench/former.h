// SPDX-License-Identifier: GPL-3.0-or-later
// The synthetic antenna in every shape the reader takes, for reading them side by side: s1p (MA),
// s2p (a two-port's nine numbers a line), ts1 and ts2 (Touchstone 2.0, one and two ports) and rx
// (an analyser's table of R and X). Every shape has the same frequencies and the same S11 in the
// same words (%.9e), the table the impedance of that S11.
#pragma once

#include "support/syntetisk.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>

namespace former {

enum class TForm { S1P, S2P, TS1, TS2, RX };
inline constexpr const char* Formnavn[] = {"s1p", "s2p", "ts1", "ts2", "rx"};
// The file name's ending each shape is read by.
inline constexpr const char* Endelse[] = {".s1p", ".s2p", ".ts", ".ts", ".csv"};

inline std::optional<TForm> FormAvNavn(std::string_view navn)
{
    for (int i = 0; i < 5; ++i)
        if (navn == Formnavn[i])
            return static_cast<TForm>(i);
    return std::nullopt;
}

inline bool SkrivForm(const std::string& sti, long n, TForm form)
{
    if (form == TForm::S1P)
        return syntetisk::SkrivFil(sti, n, syntetisk::Format::MA);
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    if (!f)
        return false;
    const bool ts = form == TForm::TS1 || form == TForm::TS2;
    const int porter = form == TForm::S2P || form == TForm::TS2 ? 2 : 1;
    std::fprintf(f, "! Syntetisk antenne, %ld punkter\n", n);
    if (ts) {
        std::fprintf(f, "[Version] 2.0\n# Hz S MA R 50\n[Number of Ports] %d\n", porter);
        if (porter == 2)
            std::fprintf(f, "[Two-Port Data Order] 12_21\n");
        std::fprintf(f, "[Number of Frequencies] %ld\n[Network Data]\n", n);
    } else if (form == TForm::S2P) {
        std::fprintf(f, "# Hz S MA R 50\n");
    } else {
        std::fprintf(f, "Frequency (MHz),R,X\n");
    }
    for (long i = 0; i < n; ++i) {
        const double mhz = 1.0 + 29.0 * static_cast<double>(i) / static_cast<double>(n - 1);
        const syntetisk::Gamma g = syntetisk::Antenne(mhz);
        const double mag = std::hypot(g.Re, g.Im), vinkel = std::atan2(g.Im, g.Re) * 180.0 / std::numbers::pi;
        if (form == TForm::RX) {
            // Z = 50 (1 + Γ) / (1 − Γ)
            const double d = (1.0 - g.Re) * (1.0 - g.Re) + g.Im * g.Im;
            std::fprintf(f, "%.9e,%.9e,%.9e\n", mhz, 50.0 * (1.0 - g.Re * g.Re - g.Im * g.Im) / d, 100.0 * g.Im / d);
        } else if (porter == 1) {
            std::fprintf(f, "%.9e %.9e %.9e\n", mhz * 1e6, mag, vinkel);
        } else {
            // The line through: S21 = S12 of what the antenna does not reflect, S22 as S11 turned.
            const double gjennom = std::sqrt(1.0 - mag * mag);
            std::fprintf(f, "%.9e %.9e %.9e %.9e %.9e %.9e %.9e %.9e %.9e\n", mhz * 1e6, mag, vinkel, gjennom,
                         vinkel / 2.0, gjennom, vinkel / 2.0, mag, -vinkel);
        }
    }
    if (ts)
        std::fprintf(f, "[End]\n");
    return std::fclose(f) == 0;
}

} // namespace former
