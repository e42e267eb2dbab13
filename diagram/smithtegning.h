// SPDX-License-Identifier: GPL-3.0-or-later
// The Smith chart: the reflection of every shown file over the frequencies in view, on the usual
// circles of constant resistance and reactance, with the SWR scale's top as a circle.
#pragma once

#include "diagram/smith.h"
#include "diagram/utforming.h"

// Its layout: the chart's circle.
struct TSmithkart : TFlate {
    TSmithflate Sirkel;
    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<TSmithkart>(*this); }
};
