// SPDX-License-Identifier: GPL-3.0-or-later
// What the settings file stores, as plain values, and the one table that says where each value
// lives in the file. A member's initializer is its default: what a missing key reads as.
#pragma once

#include "tekst/inifil.h"

#include <optional>
#include <string>
#include <vector>

// A file of the list: its path, its check mark, the antenna length the user gave and the feedline
// it was measured through.
struct TLagretFil {
    std::string Sti;
    bool Vis = true;
    std::optional<double> Lengde; // metres
    std::string Kabel = {};       // its feedline as LagretKabel writes it; empty for none
    bool Raa = false;             // marked raw: calibrated by the chosen calibration
    friend bool operator==(const TLagretFil&, const TLagretFil&) = default;
};

struct TLagredeValg {
    // [Innstillinger]
    std::string Mappe;        // the last folder, as its bytes
    int Skala = 3;            // place among the SWR axis's tops
    bool VisDipper = true;
    bool VisBaandbredde = false;
    int Diagramtype = 0;
    std::optional<int> Baand; // written for a band or the whole HF range, not for a free range
    // The plan by name, empty for the default; the band and the advice's band by name, which a
    // changed plan cannot turn into another band (Baand and Klippbaand count in the default plan,
    // as older versions read them). The band is empty for the whole plan and not written for a
    // free range. An empty value is written only over a line that is there.
    std::optional<std::string> Baandplan;
    std::optional<std::string> Baandnavn;
    std::optional<std::string> Klippbaandnavn;
    // The trim advice's target as the user typed it (MHz), and its band; not written for the
    // band's centre.
    std::optional<int> Klippbaand;
    std::optional<double> Klippmaal;
    // The user's markers (MHz, at most eight, in their order); written once there is one.
    std::vector<double> Markorer;
    // Where the user saved last (bytes), and the type chosen; written once there is one.
    std::optional<std::string> Lagringsmappe;
    std::optional<int> Lagringstype;
    // The view along the cable: distances in feet, its window (as TolkVindu reads it) and
    // low-pass; written once the user has chosen them.
    std::optional<bool> AvstandIFot;
    std::optional<std::string> Tidsvindu;
    std::optional<bool> Tidslavpass;
    // The calibration's file the user chose (bytes); written once there is one, and empty to
    // clear a line there is.
    std::optional<std::string> Kalibrering;
    // The language the user chose in the window ("nb" or "en"); not written while he has not, so
    // the system's language decides.
    std::optional<std::string> Sprak;

    // [Vindu]; the place and size only for a window that is neither maximized nor minimized.
    bool Maksimert = false;
    std::optional<int> Venstre, Topp, Bredde, Hoyde;
    int Tabellhoyde = 220;

    // [Filer], written anew at the file's end each time: the paths with their check marks, and
    // a length under a key of its own that older versions pass over.
    std::vector<TLagretFil> Filer;
    int A = -1;
    int B = -1;
    // Files the last save had no room for (see SkrivValgInnenfor); written only when there were.
    int Utelatt = 0;
};

// The values of the file's keys; a key that is missing, or whose value is not of its type,
// keeps its default. The file names no more files than its [Filer] section has keys.
TLagredeValg LesValg(const TIniFil& ini);
// Every value set in the file; all other lines stay as they were written.
void SkrivValg(TIniFil& ini, const TLagredeValg& valg);
// The same, but never a file of more than `grense` bytes: what the program writes it must be
// able to read back. Files are left out from the end of the list until it fits, their number in
// Utelatt, and A or B on one of them is dropped. False, with ini as it was, when not even a
// file without any of them fits (the lines the user wrote fill it).
bool SkrivValgInnenfor(TIniFil& ini, TLagredeValg valg, std::size_t grense);
