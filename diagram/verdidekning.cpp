// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/verdidekning.h"

#include <algorithm>

// Counts how many shown sweeps cover a frequency, without walking the files at each query. Bruk
// only notes the list, by pointer, and its edition; a changed list needs a new edition, or the old
// ends stay in use. The next Antall has Lag gather and sort the ends, which Ved searches.
void TVerdidekning::Bruk(const TFilListe& filer, std::uint64_t utgave)
{
    if (filer_ == &filer && utgave_ == utgave)
        return;
    filer_ = &filer;
    utgave_ = utgave;
    laget_ = false;
}

std::size_t TVerdidekning::TEnder::Ved(double f) const
{
    // Starts at or below f, less ends below it: sweeps 1–5 and 3–8 at 5 give 2 − 0 = 2, as both
    // ends count.
    const auto begynt = std::upper_bound(Fra.begin(), Fra.end(), f) - Fra.begin();
    const auto sluttet = std::lower_bound(Til.begin(), Til.end(), f) - Til.begin();
    return static_cast<std::size_t>(begynt - sluttet);
}

void TVerdidekning::Lag() const
{
    alle_ = {};
    medImpedans_ = {};
    for (const auto& fil : *filer_) {
        const TSveip& s = fil->Sveip();
        if (!fil->Valg.Vis || s.Antall() < 2)
            continue;
        for (TEnder* e : {&alle_, HarImpedans(*fil) ? &medImpedans_ : nullptr}) {
            if (!e)
                continue;
            e->Fra.push_back(s.ForsteMHz());
            e->Til.push_back(s.SisteMHz());
        }
    }
    for (TEnder* e : {&alle_, &medImpedans_}) {
        std::sort(e->Fra.begin(), e->Fra.end());
        std::sort(e->Til.begin(), e->Til.end());
    }
    laget_ = true;
}

std::optional<std::size_t> TVerdidekning::Antall(double f, bool bareMedImpedans) const
{
    // Edition 0 gives no answer, which differs from a count of 0.
    if (!filer_ || utgave_ == 0)
        return std::nullopt;
    if (!laget_)
        Lag();
    return (bareMedImpedans ? medImpedans_ : alle_).Ved(f);
}
