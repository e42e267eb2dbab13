// SPDX-License-Identifier: GPL-3.0-or-later
// A made-up but plausible multiband antenna, written as a Touchstone file the way VNAs write them.
// Shared by tests and benchmarks so both measure the same kind of file.
#pragma once

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace syntetisk {

struct Resonans {
    double MHz;
    double Bredde; // MHz
    double Dybde;  // how far |Γ| falls at the resonance
};

// Dips near 80, 40, 20, 15 and 10 m, one just below 30 m, and a smooth phase rotation.
inline constexpr Resonans Resonanser[] = {
    {3.62, 0.09, 0.93}, {7.08, 0.12, 0.95}, {10.02, 0.05, 0.6},
    {14.18, 0.25, 0.9}, {21.3, 0.3, 0.85},  {28.6, 0.7, 0.92},
};

struct Gamma {
    double Re, Im;
};

inline Gamma Antenne(double mhz)
{
    double tap = 0.0;
    double fase = -2.0 * std::numbers::pi * mhz / 9.0;
    for (const Resonans& r : Resonanser) {
        const double u = (mhz - r.MHz) / r.Bredde;
        tap += r.Dybde / (1.0 + u * u);
        fase += 0.8 * std::atan(u);
    }
    const double mag = std::max(0.02, 0.97 - tap);
    return {mag * std::cos(fase), mag * std::sin(fase)};
}

enum class Format { MA, RI };

// Writes n points from fraMHz to tilMHz; returns false when the file cannot be written.
inline bool SkrivFil(const std::string& sti, long n, Format format, double fraMHz = 1.0,
                     double tilMHz = 30.0)
{
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "! Syntetisk antenne, %ld punkter\n# Hz S %s R 50\n", n,
                 format == Format::MA ? "MA" : "RI");
    for (long i = 0; i < n; ++i) {
        const double mhz = fraMHz + (tilMHz - fraMHz) * static_cast<double>(i) / (n - 1);
        const Gamma g = Antenne(mhz);
        if (format == Format::MA)
            std::fprintf(f, "%.9e %.9e %.9e\n", mhz * 1e6, std::hypot(g.Re, g.Im),
                         std::atan2(g.Im, g.Re) * 180.0 / std::numbers::pi);
        else
            std::fprintf(f, "%.9e %.9e %.9e\n", mhz * 1e6, g.Re, g.Im);
    }
    return std::fclose(f) == 0;
}

// A dipole with its dip (SWR 1, R = 50 Ω, X rising through zero) exactly at f0, written in RI.
inline bool SkrivDipol(const std::string& sti, double f0, double fraMHz = 6.5, double tilMHz = 7.7,
                       long n = 1201)
{
    std::FILE* f = std::fopen(sti.c_str(), "wb");
    if (!f)
        return false;
    std::fprintf(f, "# MHz S RI R 50\n");
    for (long i = 0; i < n; ++i) {
        const double mhz = fraMHz + (tilMHz - fraMHz) * static_cast<double>(i) / (n - 1);
        const double x = 500.0 * (mhz / f0 - f0 / mhz);
        // Γ = (Z − 50) / (Z + 50) with Z = 50 + jx: jx / (100 + jx).
        const double n2 = 100.0 * 100.0 + x * x;
        std::fprintf(f, "%.9f %.12f %.12f\n", mhz, x * x / n2, 100.0 * x / n2);
    }
    return std::fclose(f) == 0;
}

} // namespace syntetisk
