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
                        const TMaalefil* a, const TMaalefil* b)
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

std::vector<TOhmstrekk> Ohmstrekk(const TFilListe& filer, const TVisning& v, double lo, double hi,
                                  double referanse)
{
    std::vector<TOhmstrekk> strekk;
    for (const auto& fil : filer) {
        if (!fil->Valg.Vis || !HarImpedans(*fil))
            continue;
        const TPunktspenn spenn = PunkterInnenfor(*fil, v);
        for (const bool reaktans : {false, true}) {
            double l = std::numeric_limits<double>::infinity(), h = -l;
            if (spenn.Fra < spenn.Til) {
                std::size_t a = 0, b = 0;
                LavesteOgHoyesteOhm(*fil, reaktans, spenn.Fra, spenn.Til, a, b);
                const auto verdi = [&](std::size_t k) { return reaktans ? fil->Sveip().X(k) : fil->Sveip().R(k); };
                Ta(verdi(a), l, h);
                Ta(verdi(b), l, h);
            }
            for (const double kant : {v.FraMHz, v.TilMHz}) {
                double r = 0.0, x = 0.0;
                if (ImpedansVed(*fil, kant, r, x))
                    Ta(reaktans ? x : r, l, h);
            }
            // What the fitted range leaves out is shown by its arrows.
            l = std::max(l, lo);
            h = std::min(h, hi);
            if (l <= h && std::isfinite(l) && std::isfinite(h))
                strekk.push_back({l, h, 1});
        }
    }
    if (strekk.empty())
        return strekk;
    // Zero, where X changes sign, and the reference, where R matches, always on the axis: each
    // with the stretch nearest it.
    for (const double fast : {0.0, referanse}) {
        if (!(fast >= lo && fast <= hi) && fast != 0.0)
            continue;
        const auto avstand = [&](const TOhmstrekk& s) { return s.Lo > fast ? s.Lo - fast : s.Hi < fast ? fast - s.Hi : 0.0; };
        const auto naermest = std::min_element(strekk.begin(), strekk.end(),
                                               [&](const auto& a, const auto& b) { return avstand(a) < avstand(b); });
        naermest->Lo = std::min(naermest->Lo, fast);
        naermest->Hi = std::max(naermest->Hi, fast);
    }
    std::sort(strekk.begin(), strekk.end(), [](const auto& a, const auto& b) { return a.Lo < b.Lo; });
    std::vector<TOhmstrekk> samlet;
    for (const TOhmstrekk& s : strekk) {
        if (!samlet.empty() && s.Lo <= samlet.back().Hi) {
            samlet.back().Hi = std::max(samlet.back().Hi, s.Hi);
            samlet.back().Kurver += s.Kurver;
        } else {
            samlet.push_back(s);
        }
    }
    return samlet;
}

namespace {

constexpr int MestDeler = 4;

// The parts of the stretches: split again and again at the widest gap that is a third or more of
// what the stretches on both sides of it in its part span together, where the part presses a
// stretch that is not a flat line to less than a quarter of its height; up to MestDeler parts.
std::vector<TOhmstrekk> Deler(const std::vector<TOhmstrekk>& s)
{
    std::vector<std::size_t> start = {0}; // each part's first stretch, in order
    while (static_cast<int>(start.size()) < MestDeler) {
        std::size_t best = 0;
        double bredest = 0.0;
        for (std::size_t d = 0; d < start.size(); ++d) {
            const std::size_t fra = start[d], til = d + 1 < start.size() ? start[d + 1] : s.size();
            const double spenn = s[til - 1].Hi - s[fra].Lo;
            const bool presset = std::any_of(s.begin() + static_cast<std::ptrdiff_t>(fra),
                                             s.begin() + static_cast<std::ptrdiff_t>(til), [&](const TOhmstrekk& t) {
                                                 return t.Hi > t.Lo && t.Hi - t.Lo < spenn / 4;
                                             });
            for (std::size_t i = fra + 1; i < til && presset; ++i) {
                const double gap = s[i].Lo - s[i - 1].Hi;
                if (gap >= spenn / 3 && gap > bredest) {
                    bredest = gap;
                    best = i;
                }
            }
        }
        if (best == 0)
            break;
        start.insert(std::upper_bound(start.begin(), start.end(), best), best);
    }
    std::vector<TOhmstrekk> deler;
    for (std::size_t d = 0; d < start.size(); ++d) {
        const std::size_t fra = start[d], til = d + 1 < start.size() ? start[d + 1] : s.size();
        TOhmstrekk del{s[fra].Lo, s[til - 1].Hi, 0};
        for (std::size_t i = fra; i < til; ++i)
            del.Kurver += s[i].Kurver;
        deler.push_back(del);
    }
    return deler;
}

} // namespace

TOhmAkse VelgDeltOhmAkse(const std::vector<TOhmstrekk>& strekk, double lo, double hi, int pikselhoyde,
                         int brudd)
{
    const std::vector<TOhmstrekk> deler = strekk.empty() ? std::vector<TOhmstrekk>{} : Deler(strekk);
    const int n = static_cast<int>(deler.size());
    const int plass = pikselhoyde - (n - 1) * brudd;
    if (n < 2 || plass < 40 * n)
        return VelgOhmAkse(lo, hi, pikselhoyde);
    // A share of the height by the curves in each part, a fifth at least.
    std::vector<double> andel(deler.size());
    int kurver = 0;
    for (const TOhmstrekk& d : deler)
        kurver += std::max(1, d.Kurver);
    double sum = 0.0;
    for (std::size_t i = 0; i < deler.size(); ++i)
        sum += andel[i] = std::max(0.2, double(std::max(1, deler[i].Kurver)) / kurver);
    TOhmAkse a;
    a.AntallDeler = n;
    double bunn = 0.0;
    for (int i = 0; i < n; ++i) {
        const TOhmstrekk& d = deler[static_cast<std::size_t>(i)];
        const double piksler = andel[static_cast<std::size_t>(i)] / sum * plass;
        // A little room at the ends, so a curve does not run along a gap; a flat one gets a span.
        const double kant = std::max({(d.Hi - d.Lo) * 0.05, (hi - lo) * 0.005, 0.5});
        // The part ends where its values do, a little beyond; its lines at round values inside,
        // some 32 pixels apart, or closer, as close as their labels allow, for two of them.
        const double fra = d.Lo - kant, til = d.Hi + kant;
        const auto linjer = [&](double st) { return std::floor(til / st) - std::ceil(fra / st) + 1; };
        double steg = PentSteg((til - fra) * std::max(32, brudd + 4) / std::max(1.0, piksler));
        for (double mindre = PentSteg(steg * 0.45); linjer(steg) < 2 && mindre < steg &&
                                                    mindre / (til - fra) * piksler >= brudd + 2;
             mindre = PentSteg(steg * 0.45))
            steg = mindre;
        a.Deler[static_cast<std::size_t>(i)] = {fra, til, steg, bunn / pikselhoyde, (bunn + piksler) / pikselhoyde};
        bunn += piksler + brudd;
        if (i > 0 && !(a.Deler[static_cast<std::size_t>(i - 1)].Til < fra))
            return VelgOhmAkse(lo, hi, pikselhoyde); // the ends met: one straight axis after all
    }
    a.Deler[static_cast<std::size_t>(n - 1)].Slutt = 1.0;
    a.Fra = a.Deler[0].Fra;
    a.Til = a.Deler[static_cast<std::size_t>(n - 1)].Til;
    a.Steg = a.Deler[0].Steg;
    return a;
}

bool PaaOhmAksen(const TOhmAkse& a, double ohm)
{
    if (a.AntallDeler == 0)
        return ohm >= a.Fra && ohm <= a.Til;
    for (int i = 0; i < a.AntallDeler; ++i)
        if (ohm >= a.Deler[static_cast<std::size_t>(i)].Fra && ohm <= a.Deler[static_cast<std::size_t>(i)].Til)
            return true;
    return false;
}

double OhmTilPiksel(const TAkser& a, double ohm)
{
    const TRekt& p = a.PlottRekt;
    if (a.Ohm.AntallDeler > 0)
        return p.Bottom - Andel(a.Ohm.Deler.data(), a.Ohm.AntallDeler, ohm) * (p.Bottom - p.Top);
    const double span = a.Ohm.Til - a.Ohm.Fra;
    return p.Bottom - (ohm - a.Ohm.Fra) / span * (p.Bottom - p.Top);
}

double YTilOhm(const TAkser& a, int y)
{
    const TRekt& p = a.PlottRekt;
    const double t = (p.Bottom - y) / static_cast<double>(std::max(1, p.Bottom - p.Top));
    if (a.Ohm.AntallDeler > 0)
        return Verdi(a.Ohm.Deler.data(), a.Ohm.AntallDeler, t);
    return a.Ohm.Fra + t * (a.Ohm.Til - a.Ohm.Fra);
}

int OhmTilY(const TAkser& a, double ohm)
{
    const double y = OhmTilPiksel(a, ohm);
    if (std::isnan(y))
        return a.PlottRekt.Bottom;
    return Piksel(y);
}
