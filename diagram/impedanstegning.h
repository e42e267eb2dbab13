// SPDX-License-Identifier: GPL-3.0-or-later
// The impedance view: R and X of every shown file over the same frequency axis as the SWR view,
// on a linear ohm axis that fits them.
#pragma once

#include "diagram/utforming.h"

// Its layout: the frequency axis and the ohm axis with its lines.
struct TOhmflate : TFrekvensflate {
    TOhmAkse Ohm;                  // bottom to top
    std::vector<TMerke> Ohmmerker; // its lines, bottom to top, with their labels
    std::unique_ptr<TFlate> Kopi() const override { return std::make_unique<TOhmflate>(*this); }
    void Akser(TAkser& a) const override
    {
        TFrekvensflate::Akser(a);
        a.Ohm = Ohm;
    }
};
