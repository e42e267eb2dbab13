// SPDX-License-Identifier: GPL-3.0-or-later
#include "tekst/trimavlesning.h"

#include "data/klipprad.h"
#include "data/oversettelse.h"
#include "tekst/klipprad.h"
#include "tekst/tallformat.h"

#include <cmath>

namespace {
// The advice's columns (Klippkolonner) the read-out takes its cut from.
constexpr std::size_t EndringKolonne = 3, ForsteStegKolonne = 6;
} // namespace

// Fills the read-out from the top and returns as soon as something is missing: no band, no dip, or
// no cut for the target. The dashes are set first, so a field not reached still shows something;
// SWR stays empty until a dip is found.
TTrimavlesning Trimavlesning(const TMaalefil& fil, const TBaandplan& plan, int baand, double maalMHz,
                     std::optional<double> lengdeM)
{
    TTrimavlesning a;
    a.Dipp = "–";
    a.Klipp = "–";
    if (!plan.Har(baand)) {
        a.Baand = Tekst("TTrimavlesning", "Dipp");
        a.Merknad = Tekst("TTrimavlesning", "Velg et bånd i «Område» for dippen og klipprådet.");
        return a;
    }
    const TBaand& b = plan[baand];
    a.Baand = Fyll(Tekst("TTrimavlesning", "Dipp i %1"), {b.Betegnelse});
    const TDipp d = DippIBaand(fil, plan, baand);
    if (!d.Funnet) {
        a.Merknad = Fyll(Tekst("TTrimavlesning", "Ingen dipp i %1."), {b.Betegnelse});
        return a;
    }
    a.Dipp = Fyll(Tekst("TTrimavlesning", "%1 MHz"), {FormaterMHz(d.FrekvMHz)});
    a.SWR = Fyll(Tekst("TTrimavlesning", "SWR %1"), {FormaterSWR(d.SWR)});
    const TKlipprad r = Klipprad(fil, plan, baand, maalMHz, lengdeM);
    if (!r.GirKlipp()) {
        // A target outside the band, or one typed in kHz: no cut for it, only what is wrong.
        std::string m = Maalmerknad(b, maalMHz);
        // Only a plain a–z is raised. A first letter such as å takes several bytes in UTF-8, and
        // changing one of them would spoil it.
        if (!m.empty() && m[0] >= 'a' && m[0] <= 'z')
            m[0] = static_cast<char>(m[0] - 'a' + 'A');
        a.Merknad = m + ".";
        return a;
    }
    // The texts come in the trim advice's column order, so the two column constants must follow
    // any change there.
    const std::vector<std::string> t = KlippradTekster(r, TKlippfil{&fil, {}, lengdeM});
    const std::string maal = FormaterMHz(maalMHz);
    if (r.LengdeM) {
        a.Klipp = t[ForsteStegKolonne];
        // A negative change means shortening, done in steps: at −6.4 cm the note says 6,4 cm in
        // all, and Klipp holds just the first step. For lengthening the note gives the target
        // alone.
        a.Merknad = r.EndringCm < 0.0
                        ? Fyll(Tekst("TTrimavlesning", "Første steg av %1 cm i alt, så mål igjen; målet er %2 MHz."),
                               {FormaterTall(std::abs(r.EndringCm), "0.0"), maal})
                        : Fyll(Tekst("TTrimavlesning", "Målet er %1 MHz."), {maal});
    } else {
        a.Klipp = t[EndringKolonne];
        a.Merknad = Fyll(
            Tekst("TTrimavlesning", "Endring av lengden; skriv lengden i klipprådet for centimeter. Målet er %1 MHz."),
            {maal});
    }
    // Comes last because it adds to the note set above. The sign of the change picks the wording
    // for shortening or lengthening.
    if (r.ForLangtUnna)
        a.Merknad.append(" ").append(
            Fyll(Tekst("TTrimavlesning", "Dippen er %1."), {r.Endring < 0.0 ? LangtUnnaTekst : LangtUnnaSkjotTekst}));
    return a;
}
