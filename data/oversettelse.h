// SPDX-License-Identifier: GPL-3.0-or-later
// The words the user reads, in the language the program speaks. The code holds them in Norwegian,
// and Norwegian is what is shown unless a translation is installed at start: the window installs
// Qt's, the report program a table of its own. It lives with the measurement, the lowest layer,
// so every layer's messages can use it without Qt.
//
// Qt's lupdate finds the texts: Tekst() is read as translate() and TEKST_NOOP() as
// QT_TRANSLATE_NOOP() (the build gives it the aliases), so a text is always a literal here.
#pragma once

#include "data/tekstmerke.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Gives the translation of `kilde` in `kontekst`, or nullptr where it has none.
using TOversetter = const char* (*)(const char* kontekst, const char* kilde);

// Installed once at start, before any thread reads a text; nullptr: Norwegian, as written.
void SettOversetter(TOversetter oversetter);

// The text in the program's language.
std::string Tekst(const char* kontekst, const char* kilde);

// While one lives, this thread's texts are Norwegian as written whatever language is installed, and
// numbers take the decimal comma: what goes into a file the program writes for other programs (a
// CSV's notes), so the file is the same in every language.
class TSomSkrevet {
public:
    TSomSkrevet();
    ~TSomSkrevet();
    TSomSkrevet(const TSomSkrevet&) = delete;
    TSomSkrevet& operator=(const TSomSkrevet&) = delete;

private:
    bool forrige_;
};
bool SomSkrevet();


// A message with numbered places: %1 … %9 take the values in order, so a translation can put them
// in its own order. Any other % stays as it is.
std::string Fyll(std::string_view mal, std::initializer_list<std::string_view> verdier);
