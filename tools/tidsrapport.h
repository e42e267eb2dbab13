// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport --tid: each file's responses along the cable, its largest peaks as text or
// every sample as CSV, and the options of the time domain (which the view along the cable in a
// picture takes too). Plain C++.
#pragma once

#include "data/tidsdomene.h"
#include "diagram/visning.h"

#include <functional>
#include <optional>
#include <string>

struct TTidsrapport {
    bool Vis = false;            // --tid
    bool Lavpass = false;        // --lavpass
    std::optional<double> VF;    // --vf
    TVindu Vindu = NormaltVindu; // --vindu
    std::size_t Tidspunkter = 0; // --tidspunkter
    bool Valgt = false;          // one of the four above was given

    // The transform's options for a file whose velocity factor is vf.
    TTidsvalg Valg(double vf) const { return {Vindu, Lavpass, vf, Tidspunkter}; }
    // The same for the view along the cable in a picture.
    TTidsoppsett Oppsett() const { return {Vindu, Lavpass, VF, false, Tidspunkter}; }
};

// Whether a is one of the time domain's options.
bool ErTidsvalg(const std::string& a);
// Reads option a (its value through verdi, which ends the run when there is none) into t; a
// usage fault's message, or empty.
std::string LesTidsvalg(const std::string& a, const std::function<const char*()>& verdi, TTidsrapport& t);

struct TValg;
// What the time domain's options cannot be given with; empty when they fit.
std::string Tidskonflikt(const TValg& v);

// --tid: every file in turn, read and written before the next; the exit status (1 when a file
// could not be read or has not what was asked for).
int SkrivTid(const TValg& valg);
