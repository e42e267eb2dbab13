// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysator/kalibreringssteg.h"

#include "data/kompleks.h"
#include "data/oversettelse.h"
#include "tekst/kalibrering.h"
#include "tekst/tallformat.h"

#include <cmath>
#include <vector>

// Turns a calibration into a function that corrects a sweep's points in place, or refuses and
// leaves them as they were. The points are rebuilt as a 50 ohm reflection sweep, run through
// Kalibrer, and copied back with a new origin only when none lies outside the calibration. A null
// kal gives an empty function, which must be tested before it is called.
TKalibreringssteg Kalibreringssteg(std::shared_ptr<const TKalibrering> kal)
{
    if (!kal)
        return {};
    return [kal](std::vector<TMaalepunkt>& punkter, TOpphav& opphav, std::string& feil) {
        std::vector<TSveippunkt> p;
        p.reserve(punkter.size());
        for (const TMaalepunkt& q : punkter)
            p.push_back({static_cast<double>(q.FrekvHz) * 1e-6, q.Re, q.Im, SWRFraGamma(std::hypot(q.Re, q.Im))});
        const double fra = p.empty() ? 0.0 : p.front().FrekvMHz, til = p.empty() ? 0.0 : p.back().FrekvMHz;
        TSveipPtr ut;
        const TKalibrert k = Kalibrer(TSveip(TSveip::TForm::Refleksjon, 50.0, std::move(p)), *kal, ut);
        // Half a sweep calibrated would read as all of it: one beyond the calibration waits.
        if (!k.Ok || k.Utenfor > 0) {
            // Ok here means that some points fell outside, so the two ranges are told, as they are
            // when nothing overlaps; another failure gives the reason held in k.
            feil = k.Ok || k.IngenOverlapp
                       ? Fyll(Tekst("TKalibreringsdialog", "kalibreringen gjelder %1–%2 MHz, sveipet %3–%4 MHz"),
                              {FormaterTall(kal->ForsteMHz(), "0.###"), FormaterTall(kal->SisteMHz(), "0.###"),
                               FormaterTall(fra, "0.###"), FormaterTall(til, "0.###")})
                       : Kalibreringstekst(k);
            return false;
        }
        for (std::size_t i = 0; i < punkter.size(); ++i) {
            const TKompleks g = ut->Gamma(i);
            punkter[i].Re = g.Re;
            punkter[i].Im = g.Im;
        }
        opphav.Kalibrering = TKalibreringsstand::Kurvelos;
        opphav.Kalibreringsnavn = Kalibreringsmerknad(*kal);
        return true;
    };
}
