// SPDX-License-Identifier: GPL-3.0-or-later
// Small measurement files for tests, written to a temporary folder.
#pragma once

#include "data/maalefil.h"
#include "support/midlertidig.h"
#include "support/syntetisk.h"

#include <memory>
#include <string>

// Every point of the file's sweep, and of its measurement before any step, as the views see them.
inline std::vector<TPunkt> Punktene(const TMaalefil& f) { return f.Sveip().AllePunkter(); }
inline std::vector<TPunkt> MaaltePunkter(const TMaalefil& f) { return f.Maalt ? f.Maalt->AllePunkter() : std::vector<TPunkt>{}; }

// A sweep of impedances as given (R, X and SWR of each point), against the reference.
inline TSveip Impedanser(const std::vector<TPunkt>& punkter, double referanse = 50.0)
{
    std::vector<TSveippunkt> p;
    for (const TPunkt& q : punkter)
        p.push_back({q.FrekvMHz, q.R, q.X, q.SWR});
    return TSveip(TSveip::TForm::Impedans, referanse, std::move(p));
}

// A file read from lines, as the reader would give it.
inline std::unique_ptr<TMaalefil> LesFra(const std::string& navn, const std::vector<std::string>& linjer)
{
    auto f = std::make_unique<TMaalefil>();
    std::string melding;
    if (!f->LesLinjer(linjer, melding))
        return nullptr;
    f->Filnavn = navn;
    return f;
}

// The synthetic antenna of n points from fra to til MHz, read back.
inline std::unique_ptr<TMaalefil> SyntetiskFil(const MidlertidigMappe& mappe, const std::string& navn,
                                         long n, double fra = 1.0, double til = 30.0)
{
    const std::string sti = mappe.Sti(navn).string();
    if (!syntetisk::SkrivFil(sti, n, syntetisk::Format::RI, fra, til))
        return nullptr;
    auto f = std::make_unique<TMaalefil>();
    std::string melding;
    if (!f->LesFil(sti, melding))
        return nullptr;
    return f;
}
