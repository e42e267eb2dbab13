// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/fft.h"

#include <cmath>
#include <numbers>
#include <utility>

std::size_t NesteToerpotens(std::size_t n)
{
    std::size_t p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

void FFT(std::vector<std::complex<double>>& x, bool invers)
{
    const std::size_t n = x.size();
    if (n < 2 || !ErToerpotens(n))
        return;
    // The order of the bits reversed, so the butterflies below work on neighbours.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(x[i], x[j]);
    }
    // Every twiddle from its own sine and cosine: a product of many rotations would carry
    // their rounding from one to the next, and a million points would lose digits.
    const double fortegn = invers ? 1.0 : -1.0;
    std::vector<std::complex<double>> w(n / 2);
    for (std::size_t k = 0; k < n / 2; ++k) {
        const double v = 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        w[k] = {std::cos(v), fortegn * std::sin(v)};
    }
    // On the doubles themselves (std::complex is laid out as two): the compiler keeps the
    // butterflies in registers, where the library's product went through memory.
    double* d = reinterpret_cast<double*>(x.data());
    const double* t = reinterpret_cast<const double*>(w.data());
    for (std::size_t lengde = 2; lengde <= n; lengde <<= 1) {
        const std::size_t halv = lengde / 2;
        const std::size_t skritt = n / lengde;
        for (std::size_t start = 0; start < n; start += lengde)
            for (std::size_t k = 0; k < halv; ++k) {
                double* a = d + 2 * (start + k);
                double* b = a + 2 * halv;
                const double wr = t[2 * k * skritt], wi = t[2 * k * skritt + 1];
                const double vr = b[0] * wr - b[1] * wi, vi = b[0] * wi + b[1] * wr;
                const double ur = a[0], ui = a[1];
                a[0] = ur + vr;
                a[1] = ui + vi;
                b[0] = ur - vr;
                b[1] = ui - vi;
            }
    }
}
