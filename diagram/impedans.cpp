// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/impedans.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Values beyond this would make the axis's span or its steps infinite.
constexpr double StorsteOhm = 1e300;

void Ta(double verdi, double& lo, double& hi)
{
    lo = std::min(lo, verdi);
    hi = std::max(hi, verdi);
}

} // namespace

bool RXOmraade(const TFilListe& filer, const TVisning& v, double& lo, double& hi)
{
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    for (const auto& fil : filer) {
        if (!fil->Valg.Vis || !HarImpedans(*fil))
            continue;
        const TPunktspenn spenn = PunkterInnenfor(*fil, v);
        double l = 0.0, h = 0.0;
        RXGrenser(*fil, spenn.Fra, spenn.Til, l, h);
        if (l <= h) {
            Ta(l, lo, hi);
            Ta(h, lo, hi);
        }
        // A sparse sweep may have no point in a narrow view, yet its lines cross it.
        for (const double kant : {v.FraMHz, v.TilMHz}) {
            double r = 0.0, x = 0.0;
            if (ImpedansVed(*fil, kant, r, x)) {
                Ta(r, lo, hi);
                Ta(x, lo, hi);
            }
        }
    }
    return lo <= hi;
}

bool TilpassetRXOmraade(const TFilListe& filer, const TVisning& v, double& lo, double& hi,
                        const TS1P* a, const TS1P* b)
{
    if (!RXOmraade(filer, v, lo, hi))
        return false;
    // Each shown file's lowest and highest value where it matters: in the band, or in view.
    TVisning hvor = v;
    if (v.BaandValgt()) {
        hvor.FraMHz = std::max(v.FraMHz, v.Baand().LavMHz);
        hvor.TilMHz = std::min(v.TilMHz, v.Baand().HoyMHz);
    }
    struct TFilomraade {
        double Lo, Hi;
        bool Valgt; // A or B: what the user compares stays on the axis
    };
    std::vector<TFilomraade> omraader;
    for (const auto& fil : filer) {
        if (!fil->Valg.Vis || !HarImpedans(*fil))
            continue;
        const TPunktspenn spenn = PunkterInnenfor(*fil, hvor);
        double l = 0.0, h = 0.0;
        RXGrenser(*fil, spenn.Fra, spenn.Til, l, h);
        if (l <= h && std::isfinite(l) && std::isfinite(h))
            omraader.push_back({l, h, fil.get() == a || fil.get() == b});
    }
    // A file far out is one that alone makes the axis more than four times as long, zero always
    // on it, among at least three: it is left to its arrows, up to half of the files.
    const auto spenn = [](double l, double h) { return std::max(h, 0.0) - std::min(l, 0.0); };
    const auto grenser = [&](double& l, double& h) {
        l = std::numeric_limits<double>::infinity();
        h = -l;
        for (const TFilomraade& o : omraader) {
            l = std::min(l, o.Lo);
            h = std::max(h, o.Hi);
        }
    };
    const std::size_t mestUte = omraader.size() / 2;
    bool utelatt = false;
    for (std::size_t ute = 0; ute < mestUte && omraader.size() >= 3; ++ute) {
        double l = 0.0, h = 0.0;
        grenser(l, h);
        const auto lavest = std::min_element(omraader.begin(), omraader.end(),
                                             [](const auto& a, const auto& b) { return a.Lo < b.Lo; });
        const auto hoyest = std::max_element(omraader.begin(), omraader.end(),
                                             [](const auto& a, const auto& b) { return a.Hi < b.Hi; });
        // The edge whose file stretches the axis most, measured without that file.
        double beste = 4.0;
        auto ut = omraader.end();
        for (const auto kandidat : {lavest, hoyest}) {
            if (kandidat->Valgt)
                continue;
            TFilomraade tatt = *kandidat;
            *kandidat = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(), false};
            double l2 = 0.0, h2 = 0.0;
            grenser(l2, h2);
            *kandidat = tatt;
            const double uten = spenn(l2, h2);
            if (uten > 0.0 && spenn(l, h) > beste * uten) {
                beste = spenn(l, h) / uten;
                ut = kandidat;
            }
        }
        if (ut == omraader.end())
            break;
        omraader.erase(ut);
        utelatt = true;
    }
    if (utelatt) {
        grenser(lo, hi);
        // A tenth more each way, so the curves that matter do not run along the edges.
        const double margin = 0.1 * (hi - lo);
        lo -= margin;
        hi += margin;
    }
    if (v.OhmSteg != 0) {
        const double midt = lo / 2 + hi / 2;
        const double halv = std::max(hi / 2 - lo / 2, 0.5) * std::ldexp(1.0, std::clamp(v.OhmSteg, -20, 20));
        lo = midt - halv;
        hi = midt + halv;
    }
    return true;
}

TOhmAkse VelgOhmAkse(double lo, double hi, int pikselhoyde)
{
    lo = std::clamp(std::min(lo, 0.0), -StorsteOhm, 0.0);
    hi = std::clamp(std::max(hi, 0.0), 0.0, StorsteOhm);
    if (!(lo < hi)) // nothing but zeros (or no numbers): a small axis round the zero line
        hi = 1.0;
    const int n = std::max(2, pikselhoyde / 40);
    // Halves first, so a span of nearly two times the largest double stays finite.
    const double steg = PentSteg(hi / n - lo / n);
    TOhmAkse a;
    a.Steg = steg;
    a.Fra = std::floor(lo / steg) * steg;
    a.Til = std::ceil(hi / steg) * steg;
    if (a.Til - a.Fra < steg) // a value just above a line the division rounded away
        a.Til = a.Fra + steg;
    return a;
}

double OhmTilPiksel(const TAkser& a, double ohm)
{
    const TRekt& p = a.PlottRekt;
    const double span = a.Ohm.Til - a.Ohm.Fra;
    return p.Bottom - (ohm - a.Ohm.Fra) / span * (p.Bottom - p.Top);
}

double YTilOhm(const TAkser& a, int y)
{
    const TRekt& p = a.PlottRekt;
    const double t = (p.Bottom - y) / static_cast<double>(std::max(1, p.Bottom - p.Top));
    return a.Ohm.Fra + t * (a.Ohm.Til - a.Ohm.Fra);
}

int OhmTilY(const TAkser& a, double ohm)
{
    const double y = OhmTilPiksel(a, ohm);
    if (std::isnan(y))
        return a.PlottRekt.Bottom;
    return Piksel(y);
}
