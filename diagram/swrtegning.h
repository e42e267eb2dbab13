// SPDX-License-Identifier: GPL-3.0-or-later
// The SWR view: the files' SWR over frequency on a logarithmic axis, their dips, the selected
// band and the bandwidths.
#pragma once

#include "diagram/utforming.h"

// Its layout: the frequency axis and the SWR axis.
struct TSWRflate : TFrekvensflate {
    TSWRAkse SWR;
    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<TSWRflate>(*this); }
};
