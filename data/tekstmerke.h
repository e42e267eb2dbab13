// SPDX-License-Identifier: GPL-3.0-or-later
// The mark of a text in a table that is translated where it is used (see oversettelse.h): apart,
// so a header of tables needs no more than the mark.
#pragma once

// Marks a text in a table for translation where it stands; Tekst() translates it where it is used.
#define TEKST_NOOP(kontekst, kilde) kilde
