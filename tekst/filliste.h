// SPDX-License-Identifier: GPL-3.0-or-later
// Rules of the file list that need no widgets: path identity, colours, the A/B choice.
#pragma once

#include "data/maalefil.h"
#include "data/sti.h"

#include <functional>
#include <string>
#include <vector>

// Absolute path with dot segments resolved; relative names against the working folder.
std::string AbsoluttSti(const std::string& navn);

// Same length, the 26 ASCII letters compared without case, every other byte exactly.
bool LikeStier(const std::string& a, const std::string& b);
// A path with its ASCII letters in upper case: two paths are LikeStier exactly when their keys
// are equal, so a set of keys finds a loaded file without comparing with every one.
std::string StinokkelFor(const std::string& sti);

// The path names an existing regular file (through links).
bool ErVanligFil(const std::string& sti);
// The path names an existing folder (through links).
bool ErMappe(const std::string& sti);
// The path names anything that exists (through links): a file, a folder, a device.
bool StiFinnes(const std::string& sti);
// A Touchstone file's name: .s1p, .s2p … .s4p or .ts, in any case. A folder gives these; its
// .csv and .txt files are more often notes and other tables than measurements, and are read only
// when opened or dropped one by one.
bool ErTouchstonenavn(std::string_view navn);
// After a file's name in the list when it is no one-port Touchstone file: "  (R/X-tabell)".
std::string Kildemerke(const TMaalefil& fil);
// The regular files of a folder with Touchstone names, in byte order of their names, as paths; not its
// subfolders. Empty when it cannot be read.
std::vector<std::string> S1PFilerIMappe(const std::string& mappe);
// The names with each folder among them replaced by its S1P files; mapper tells whether there
// was one.
std::vector<std::string> MedMappenesFiler(const std::vector<std::string>& navn, bool& mapper);

// When none of the files reaches a band of the plan in force (2 m files under HF: an empty plot,
// every cell "–"), the first built-in plan with a band one of them reaches; none otherwise, and
// none without files. A file reaches a band when its range meets the band's dip-search window.
TPlan PlanForFilene(const TFilListe& filer, const TBaandplan& iBruk);
// "Filene ligger i VHF/UHF – Ctrl+B velger båndplan".
std::string Plantips(const TBaandplan& plan);

// First palette index no loaded file has; with all ten taken, the count modulo 10.
int LedigFarge(const TFilListe& filer);

// What the reader found in a file, in lines: path; unit, format and reference; points and range;
// lines passed over; and, for a file gone from the disk or one that could not be read again, that
// its points are from the last read.
std::string Filbeskrivelse(const TMaalefil& fil);
// The lines a read passed over as no data, by number ("linje 7", "linjene 7, 9 og 12"); empty
// when none are named.
std::string ForkastedeLinjer(const TLeseinfo& info);


// A file a load could not add, and why.
struct TLesefeil {
    std::string Navn; // the file's name without its folder
    std::string Grunn;
};
// One report of a load's failures: one file as "Kunne ikke lese NAVN:\nGRUNN"; more as their
// number of all read and the first few, with every one of them in the details (empty for one).
std::string Lesefeiltekst(const std::vector<TLesefeil>& feil, std::size_t lest);
std::string Lesefeildetaljer(const std::vector<TLesefeil>& feil);
// "Mappen «…» finnes ikke lenger. Innlesingen stoppet etter 12 av 10 000 filer."
std::string BorteMappeTekst(const std::string& mappe, std::size_t gjort, std::size_t antall);

// What the A and B selectors showed before a refill, and what they select after it.
struct TABForrige {
    std::string AText;
    int AIndeks = -1;
    std::string BText;
    int BIndeks = -1;
};
struct TABValg {
    int A = -1;
    int B = -1;
};
TABValg VelgAB(const TABForrige& forrige, const std::vector<std::string>& navn);
// The same for n names, each made only when it is asked for (a hundred thousand need not be).
TABValg VelgAB(const TABForrige& forrige, int n, const std::function<std::string(int)>& navn);
