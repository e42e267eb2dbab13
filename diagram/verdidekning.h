// SPDX-License-Identifier: GPL-3.0-or-later
// How many shown files have a value at a frequency, counted without visiting each: the pointer's
// read-out names the first few files and only counts the rest, at every move of the pointer,
// with a hundred thousand files as with ten.
#pragma once

#include "data/maalefil.h"

#include <cstdint>
#include <optional>
#include <vector>

class TVerdidekning {
public:
    // The files it counts from now on. utgave changes whenever the files or their choices change
    // (0: no number to go by, so nothing is counted here); the count is made again when first
    // asked after a change.
    void Bruk(const TFilListe& filer, std::uint64_t utgave);
    // The shown files with a value at f (two points or more, f within their range), those with an
    // impedance only if asked; none without an edition to go by.
    std::optional<std::size_t> Antall(double f, bool bareMedImpedans) const;

private:
    // The ends of the files' ranges, each sorted: at f are those that begin at or below it less
    // those that end below it.
    struct TEnder {
        std::vector<double> Fra, Til;
        std::size_t Ved(double f) const;
    };
    void Lag() const;

    const TFilListe* filer_ = nullptr;
    std::uint64_t utgave_ = 0;
    mutable bool laget_ = false;
    mutable TEnder alle_, medImpedans_;
};
