// SPDX-License-Identifier: GPL-3.0-or-later
// The one-port Touchstone grammar as the readers of the other shapes use it: their comments and
// option line are read as a one-port file's lines, and their S11 as the three numbers of its data
// lines, so a point is the very one the .s1p of the same numbers gives. Plain C++.
#pragma once

#include "data/maalefil.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TKilde;

class TEnportleser {
public:
    // A new read of fil: what an earlier one found is gone.
    explicit TEnportleser(TMaalefil& fil);
    ~TEnportleser();
    TEnportleser(const TEnportleser&) = delete;
    TEnportleser& operator=(const TEnportleser&) = delete;

    // The file's number of ports and version (a .ts file's is 2.0), for what its option line's
    // parameters mean; before the option line is read. A new grammar reads a one-port file of
    // version 1.
    void SettFil(int porter, bool versjon2);
    // A comment or an option line; false when it stops the read (Melding).
    bool Linje(std::string_view linje);
    // The three numbers of a data line; false when no point can be made of them (Melding, a data
    // line's refusal).
    bool Punkt(double f, double a, double b);
    const std::string& Melding() const;
    std::size_t Antall() const;

    // The points read, as a one-port read ends: sorted, and set as the file's measurement; false
    // with the message when they are too few. The caller analyses them. A read in two halves
    // gives the second half's reader (andre): its points follow this one's.
    bool Avslutt(std::string& melding, TEnportleser* andre = nullptr);

    // A table's points, made by the table's reader in an array of n it is given, and as Avslutt
    // ends a read, the first n of them in their own form.
    TSveippunkt* Tabell(std::size_t n);
    bool Avslutt(std::string& melding, std::size_t n, TSveip::TForm form);

private:
    struct TIndre;
    std::unique_ptr<TIndre> indre_;
};

// A one-port Touchstone file from a source already open (a table's name on one, or its UTF-16
// made UTF-8), its lines ended by LF alone: read and analysed as LesFil reads a file in one go.
bool LesEnport(TMaalefil& fil, TKilde& kilde, const std::string& filnavn, std::string& melding);
