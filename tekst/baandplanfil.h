// SPDX-License-Identifier: GPL-3.0-or-later
// A band plan the user writes himself: a plain text file, one band per line "navn;fra_MHz;til_MHz",
// "#" starting a comment, "." or "," as the decimal sign. Plain C++.
#pragma once

#include "data/baandplan.h"

#include <string>
#include <string_view>
#include <vector>

// A plan read, or why not: the message names the file and the line. A plan with any bad line is
// not used at all, so no band is silently missing or wrong.
struct TPlanlesing {
    TPlan Plan;
    std::string Feil;
};

// The plan in a file's text; navn is the plan's name (the file's name without ".txt"), filnavn
// what the message calls the file.
TPlanlesing TolkBaandplan(std::string_view tekst, const std::string& navn, const std::string& filnavn);
// Reads the file at sti (at most 1 MB) and tolks it, named by the file's name without ".txt".
TPlanlesing LesBaandplanfil(const std::string& sti);

// The user's plans: every "*.txt" in the folder, in name order. Each file gives a plan or a
// message; a folder that is not there gives nothing.
std::vector<TPlanlesing> LesBaandplanmappe(const std::string& mappe);

// The plan a settings file or a command line names: a built-in plan, or one of the user's
// (already read) by name; none when no such plan is known.
TPlan FinnPlan(std::string_view navn, const std::vector<TPlanlesing>& egne);

// The built-in plans with their bands, a line each, for the report program's --baandplaner.
std::string Planoversikt();
