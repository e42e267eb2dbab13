// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/oversettelse.h"
#include "diagram/visningsart.h"

#include "diagram/markorlag.h"
#include "diagram/nettverkslag.h"
#include "diagram/peker.h"

#include <algorithm>

// Finds the object behind each kind of view and keeps the one list of overlays drawn over them.
// Lagene picks from that list by type, while a TLagregistrering adds its overlay when made and
// removes it when destroyed.
std::span<const TVisningsart* const> Visningsarter()
{
    // Static, so the array is filled at the first call and the span returned stays valid
    // afterwards.
    static const std::array<const TVisningsart*, TAlleVisninger::Antall> arter = TAlleVisninger::Arter();
    return arter;
}

const TVisningsart& Visningsart(TDiagramtype type)
{
    // There is no range check: type must be one of the listed kinds, whose number is its index.
    return *Visningsarter()[static_cast<std::size_t>(type)];
}

void TVisningsart::Skalasteg(TDiagramEier& eier, int steg) const { eier.SWRSkalasteg(steg); }

std::string Tasteord(const char* TTasteord::*tast, std::string_view felles)
{
    std::string t(felles);
    for (const TVisningsart* art : Visningsarter())
        if (const char* egne = art->Tasteord().*tast)
            t += "; " + Tekst("Diagram", egne);
    return t;
}

namespace {

// Holds a bare pointer and owns nothing, so an overlay must outlive its registration.
struct TRegistrertLag {
    const TLag* Lag;
    std::optional<TDiagramtype> Type; // none: every view
};

// The program's own overlays, each with the view it goes over, come first; then those registered
// while the program runs.
std::vector<TRegistrertLag>& Registrerte()
{
    static std::vector<TRegistrertLag> lag = {{&Nettverkslaget(), TDiagramtype::Smith},
                                              {&Markorlaget(), TDiagramtype::SWR},
                                              {&Markorlaget(), TDiagramtype::Impedans},
                                              {&Smithmarkorlaget(), TDiagramtype::Smith},
                                              {&Historikkmarkorlaget(), TDiagramtype::Historikk}};
    return lag;
}

} // namespace

std::vector<const TLag*> Lagene(TDiagramtype type)
{
    // A new list of pointers for each call; later registrations do not change one already
    // returned.
    std::vector<const TLag*> lag;
    for (const TRegistrertLag& r : Registrerte())
        if (!r.Type || *r.Type == type)
            lag.push_back(r.Lag);
    return lag;
}

TLagregistrering::TLagregistrering(const TLag& lag, std::optional<TDiagramtype> type) : lag_(lag)
{
    Registrerte().push_back({&lag, type});
}

TLagregistrering::~TLagregistrering()
{
    auto& lag = Registrerte();
    // Entries are matched by the overlay's address, whatever their type, and the others keep their
    // order, which is the order Lagene returns.
    lag.erase(std::remove_if(lag.begin(), lag.end(), [&](const TRegistrertLag& r) { return r.Lag == &lag_; }),
              lag.end());
}
