// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/s1pdata.h"

const std::array<TBaand, AntallBaand> Baandplan = {{
    {"80 m", 3.5, 3.8},
    {"60 m", 5.26, 5.41},
    {"40 m", 7.0, 7.2},
    {"30 m", 10.1, 10.15},
    {"20 m", 14.0, 14.35},
    {"17 m", 18.068, 18.168},
    {"15 m", 21.0, 21.45},
    {"12 m", 24.89, 24.99},
    {"10 m", 28.0, 29.7},
}};

double SokFra(int i) { return Baandplan[i].LavMHz * 0.94; }
double SokTil(int i) { return Baandplan[i].HoyMHz * 1.06; }
