// SPDX-License-Identifier: GPL-3.0-or-later
// Small measurement files for tests, written to a temporary folder.
#pragma once

#include "data/s1pdata.h"
#include "support/midlertidig.h"
#include "support/syntetisk.h"

#include <memory>
#include <string>

// A file read from lines, as the reader would give it.
inline std::unique_ptr<TS1P> LesFra(const std::string& navn, const std::vector<std::string>& linjer)
{
    auto f = std::make_unique<TS1P>();
    std::string melding;
    if (!f->LesLinjer(linjer, melding))
        return nullptr;
    f->Filnavn = navn;
    return f;
}

// The synthetic antenna of n points from fra to til MHz, read back.
inline std::unique_ptr<TS1P> SyntetiskFil(const MidlertidigMappe& mappe, const std::string& navn,
                                         long n, double fra = 1.0, double til = 30.0)
{
    const std::string sti = mappe.Sti(navn).string();
    if (!syntetisk::SkrivFil(sti, n, syntetisk::Format::RI, fra, til))
        return nullptr;
    auto f = std::make_unique<TS1P>();
    std::string melding;
    if (!f->LesS1P(sti, melding))
        return nullptr;
    return f;
}
