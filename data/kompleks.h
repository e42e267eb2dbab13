// SPDX-License-Identifier: GPL-3.0-or-later
// Complex numbers of two doubles, and the SWR and reflection of an impedance. Plain C++.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

struct TKompleks {
    double Re = 0.0;
    double Im = 0.0;
    friend bool operator==(const TKompleks&, const TKompleks&) = default;
};

// Stands for total reflection wherever an SWR is stored.
inline constexpr double TotalRefleksjon = 1e9;

// The small operations below run thousands of times per dip refinement; they are inline so the
// compiler can keep what does not change between calls out of the loop.

inline TKompleks Kompleks(double re, double im) { return {re, im}; }

// 1/z; a zero (|z|² below 1e-300) gives (1e300, 0) instead of dividing by zero.
inline TKompleks Invers(TKompleks z)
{
    const double q = z.Re * z.Re + z.Im * z.Im;
    if (q < 1e-300)
        return {1e300, 0.0};
    return {z.Re / q, -z.Im / q};
}

inline double Absverdi(TKompleks z) { return std::sqrt(z.Re * z.Re + z.Im * z.Im); }

// Value at x of the quadratic through (x0, y0), (x1, y1), (x2, y2); the x values must be distinct.
inline TKompleks Interpoler3(TKompleks y0, TKompleks y1, TKompleks y2, double x0, double x1,
                             double x2, double x)
{
    const double l0 = (x - x1) * (x - x2) / ((x0 - x1) * (x0 - x2));
    const double l1 = (x - x0) * (x - x2) / ((x1 - x0) * (x1 - x2));
    const double l2 = (x - x0) * (x - x1) / ((x2 - x0) * (x2 - x1));
    return {l0 * y0.Re + l1 * y1.Re + l2 * y2.Re, l0 * y0.Im + l1 * y1.Im + l2 * y2.Im};
}

// SWR of a reflection magnitude; 1e9 (total reflection) from 0.999999999999 up, not from 1:
// an SWR that close to total reflection would only be rounding noise.
inline double SWRFraGamma(double g)
{
    if (g >= 0.999999999999)
        return TotalRefleksjon;
    return (1.0 + g) / (1.0 - g);
}

// SWR of r + jx against the reference r0, clamped like SWRFraGamma.
inline double SWRFraImpedans(double r, double x, double r0)
{
    const double n = (r - r0) * (r - r0) + x * x;
    const double m = (r + r0) * (r + r0) + x * x;
    if (!(m > 0.0))
        return TotalRefleksjon;
    return SWRFraGamma(std::sqrt(n / m));
}

// Γ = (Z − Z0) / (Z + Z0) for Z = r + jx; (1, 0), an open circuit, where Z + Z0 is zero or
// beyond any number. Γ does not change when Z and Z0 are scaled alike: impedances whose squares
// leave the doubles (a file referred to 1e300 Ω) are scaled to ones near 1 first.
inline TKompleks Refleksjon(double r, double x, double z0)
{
    // (r − z0 + jx) / (r + z0 + jx)
    const auto brok = [](double r, double x, double z0, bool& ok) -> TKompleks {
        const double a = r - z0;
        const double c = r + z0;
        const double n = c * c + x * x;
        ok = n > 0.0 && n != std::numeric_limits<double>::infinity();
        return ok ? TKompleks{(a * c + x * x) / n, (x * c - a * x) / n} : TKompleks{1.0, 0.0};
    };
    bool ok = false;
    const TKompleks g = brok(r, x, z0, ok);
    if (ok)
        return g;
    const double s = std::max({std::abs(r), std::abs(x), std::abs(z0)});
    if (!(s > 0.0) || s == std::numeric_limits<double>::infinity())
        return g;
    return brok(r / s, x / s, z0 / s, ok);
}

