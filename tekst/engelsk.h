// SPDX-License-Identifier: GPL-3.0-or-later
// The English translation for the programs without Qt: the finished texts of i18n/kurvelo_en.ts,
// made into a table by the build (kurvelo_tstabell), so the report program speaks English without
// loading Qt to read the .qm.
#pragma once

#include "tekst/sprak.h"

#include <cstddef>

struct TOversatttekst {
    const char* Kontekst;
    const char* Kilde;
    const char* Oversettelse;
};

// Sorted by context, then source, by their bytes.
extern const TOversatttekst EngelskeTekster[];
extern const std::size_t AntallEngelskeTekster;

// The English of `kilde` in `kontekst`, or nullptr where the table has none: a TOversetter.
const char* EngelskTekst(const char* kontekst, const char* kilde);

// The language of a program without Qt: in English this table and a decimal point; Norwegian
// installs nothing. Once at start, before any thread writes a text.
void BrukSprakUtenQt(TSprak sprak);
