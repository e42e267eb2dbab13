// SPDX-License-Identifier: GPL-3.0-or-later
// The history view's time axis: a round step, from minutes to years, for the span and the room,
// and the labels a reader expects at each (a clock, a day, a month, a year).
#pragma once

#include "data/maaletid.h"
#include "diagram/utforming.h"

#include <vector>

enum class TTidsenhet { Sekund, Maaned, Aar };
struct TTidssteg {
    TTidsenhet Enhet = TTidsenhet::Sekund;
    std::int64_t Antall = 60; // seconds, months or years
    friend bool operator==(const TTidssteg&, const TTidssteg&) = default;
};

// The smallest round step that puts no more than linjer lines on the span (seconds).
TTidssteg Tidssteg(double spenn, int linjer);

// The lines of the axis from fra to til (wall time), at most about linjer of them.
std::vector<TMerke> Tidsmerker(double fra, double til, int linjer);
