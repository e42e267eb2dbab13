// SPDX-License-Identifier: GPL-3.0-or-later
// A line of known sections and a known load at its end, as an analyser at its start would measure
// it: the input impedance of each section worked back from the load by the line equation.
#pragma once

#include "data/matekabel.h"
#include "data/sveip.h"

#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <vector>

namespace linje {

struct Seksjon {
    double Z0 = 50.0;
    double LengdeM = 1.0;
    double VF = 0.66;
    double DBPer100m = 0.0; // matched loss at 10 MHz, growing as √f
};

inline constexpr double Aapen = std::numeric_limits<double>::infinity();

// Γ against z0 at f Hz of the sections (the analyser's end first) ending in lastOhm (Aapen for
// an open end, 0 for a short).
inline std::complex<double> Gamma(const std::vector<Seksjon>& seksjoner, double lastOhm, double hz, double z0 = 50.0)
{
    using K = std::complex<double>;
    bool aapen = std::isinf(lastOhm);
    K z = aapen ? K() : K(lastOhm);
    for (auto s = seksjoner.rbegin(); s != seksjoner.rend(); ++s) {
        const double alfa = s->DBPer100m * std::sqrt(hz / 10e6) / 100.0 / (20.0 / std::numbers::ln10);
        const double beta = 2.0 * std::numbers::pi * hz / (s->VF * Lyshastighet);
        const K t = std::tanh(K(alfa, beta) * s->LengdeM);
        // Z_in = Z0 (Z_L + Z0 tanh γl) / (Z0 + Z_L tanh γl); an open end: Z0 / tanh γl.
        z = aapen ? s->Z0 / t : s->Z0 * (z + s->Z0 * t) / (s->Z0 + z * t);
        aapen = false;
    }
    if (aapen)
        return 1.0;
    return (z - z0) / (z + z0);
}

// The sweep of n points, the first at fraHz, steg apart.
inline TSveip Sveip(const std::vector<Seksjon>& seksjoner, double lastOhm, double fraHz, double stegHz, std::size_t n)
{
    std::vector<TSveippunkt> p;
    for (std::size_t i = 0; i < n; ++i) {
        const double hz = fraHz + static_cast<double>(i) * stegHz;
        const std::complex<double> g = Gamma(seksjoner, lastOhm, hz);
        p.push_back({hz / 1e6, g.real(), g.imag(), SWRFraGamma(std::abs(g))});
    }
    return TSveip(TSveip::TForm::Refleksjon, 50.0, std::move(p));
}

} // namespace linje
