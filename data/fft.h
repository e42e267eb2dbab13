// SPDX-License-Identifier: GPL-3.0-or-later
// The discrete Fourier transform of a length that is a power of two, in place: what the view
// along the cable needs, whose length it chooses itself (the points padded with zeros). Plain C++.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

// Whether n is 1, 2, 4, 8, …
constexpr bool ErToerpotens(std::size_t n) { return n != 0 && (n & (n - 1)) == 0; }
// The least power of two not below n (1 for 0).
std::size_t NesteToerpotens(std::size_t n);

// X_k = Σ x_m · e^(∓2πj·k·m/n) for every k, in place, unscaled: the forward transform takes the
// minus sign, the inverse (invers) the plus. x's length must be a power of two.
void FFT(std::vector<std::complex<double>>& x, bool invers);
