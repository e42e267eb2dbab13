// SPDX-License-Identifier: GPL-3.0-or-later
// kurvelo-rapport --mal: one sweep with whichever analyser answers on a port (the text shell, a
// V2, an AA), written as the capture dialog writes it, before the run goes on with the file as
// one given where --lagre stands. Plain C++.
#pragma once

#include "analysator/analysator.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct TValg;

struct TMaalevalg {
    std::string Port;
    std::optional<double> FraMHz, TilMHz;
    std::optional<int> Punkter;
    int Snitt = 1;
    std::string Fil; // --lagre
    // The calibration for a sweep that comes without one (a V2's); empty: none, and the file says
    // the sweep is uncalibrated.
    TKalibreringssteg Kalibrering;
};

// One of the capture's options (--mal, --fra, --til, --antall, --snitt, --lagre) into v, its value
// taken with verdi; false for any other option. --lagre puts its file among v.Filer where it
// stands.
bool TolkMaalevalg(const std::string& a, const std::function<const char*()>& verdi, TValg& v);
// Once the whole line is read: --mal has what it needs, and the others come with it.
void SjekkMaalevalg(const TValg& v);

// The steps of a capture, in order: the port opened, what answers found and asked what it is, the
// sweep (the mean of --snitt), the calibration where the sweep has none and one is given, the
// device let go, the file written whole or not at all. False with the message said on standard
// error, and no file.
bool MaalOgLagre(const TMaalevalg& m, const TFrister& frister = {});

// The arguments without the capture's options, its file where --lagre stood: for the painting
// program, which then reads the file written.
std::vector<std::string> UtenMaalevalg(int argc, char** argv);
