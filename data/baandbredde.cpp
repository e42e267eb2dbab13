// SPDX-License-Identifier: GPL-3.0-or-later
// Bandwidth and resonance of a band: what the dip's neighbourhood says beyond the dip itself.
#include "data/maalefil.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

constexpr std::size_t K = SWRBlokkstorrelse;

// The first point below m (going down) or above m (going up) with SWR above the limit; npos when
// there is none. Whole blocks whose highest SWR is within the limit are passed in one step.
std::size_t ForsteOver(const TMaalefil& fil, std::size_t m, double grense, bool opp)
{
    const TSveip& p = fil.Sveip();
    const bool blokker = fil.Analyse.SWRBlokker.size() == (p.Antall() + K - 1) / K;
    if (opp) {
        for (std::size_t j = m + 1; j < p.Antall();) {
            if (blokker && j % K == 0 && fil.Analyse.SWRBlokker[j / K].MaksSWR <= grense) {
                j += K;
                continue;
            }
            if (p.SWR(j) > grense)
                return j;
            ++j;
        }
    } else {
        for (std::size_t j = m; j-- > 0;) {
            if (blokker && (j + 1) % K == 0 && fil.Analyse.SWRBlokker[j / K].MaksSWR <= grense) {
                j -= K - 1;
                continue;
            }
            if (p.SWR(j) > grense)
                return j;
        }
    }
    return static_cast<std::size_t>(-1);
}

// Where the straight line from a to b reaches the limit (a and b at different frequencies).
double Krysning(const TSveippunkt& a, const TSveippunkt& b, double grense)
{
    return a.FrekvMHz + (grense - a.SWR) * (b.FrekvMHz - a.FrekvMHz) / (b.SWR - a.SWR);
}

} // namespace

TBaandbredde Baandbredde(const TMaalefil& fil, const TBaandplan& plan, int i, double grense)
{
    if (!plan.Har(i))
        return {};
    if (BaandminnetFullt(fil, plan) && (grense == 2.0 || grense == 1.5)) {
        const TBaandsvar& svar = fil.Analyse.Baandene.Baand[static_cast<std::size_t>(i)];
        return grense == 2.0 ? svar.Bredde2 : svar.Bredde15;
    }
    TBaandbredde b;
    const std::size_t m = SampletMinimum(fil, plan[i].SokFra(), plan[i].SokTil());
    const std::span<const TSveippunkt> p = fil.Sveip().Punkter();
    if (m == p.size() || !ErDipp(fil, m) || p[m].SWR > grense)
        return b;
    b.Finnes = true;
    constexpr std::size_t Ingen = static_cast<std::size_t>(-1);
    if (const std::size_t j = ForsteOver(fil, m, grense, false); j != Ingen) {
        // f_lo on the line between j and j + 1; the latter frequency when the two are equal.
        b.FraMHz = p[j].FrekvMHz == p[j + 1].FrekvMHz ? p[j + 1].FrekvMHz
                                                        : Krysning(p[j], p[j + 1], grense);
    } else {
        b.FraMHz = p.front().FrekvMHz;
        b.AapenNede = true;
    }
    if (const std::size_t j = ForsteOver(fil, m, grense, true); j != Ingen) {
        b.TilMHz = p[j - 1].FrekvMHz == p[j].FrekvMHz ? p[j - 1].FrekvMHz
                                                        : Krysning(p[j - 1], p[j], grense);
    } else {
        b.TilMHz = p.back().FrekvMHz;
        b.AapenOppe = true;
    }
    return b;
}

double QFraBaandbredde(double f0MHz, double breddeMHz, double swr)
{
    if (!(breddeMHz > 0.0) || !(swr > 1.0))
        return 0.0;
    return f0MHz / breddeMHz * (swr - 1.0) / std::sqrt(swr);
}

TQ QVedDippen(const TMaalefil& fil, const TBaandplan& plan, int i)
{
    const TDipp d = DippIBaand(fil, plan, i);
    if (!d.Funnet || !(d.SWR <= QDippgrense))
        return {};
    const TBaandbredde b = Baandbredde(fil, plan, i, QSWR);
    const double q = b.Finnes ? QFraBaandbredde(d.FrekvMHz, b.TilMHz - b.FraMHz, QSWR) : 0.0;
    if (!(q > 0.0) || !std::isfinite(q))
        return {};
    return {true, q, b.Aapen()};
}

TResonans Resonans(const TMaalefil& fil, const TBaandplan& plan, int i)
{
    if (!plan.Har(i))
        return {};
    if (BaandminnetFullt(fil, plan))
        return fil.Analyse.Baandene.Baand[static_cast<std::size_t>(i)].Resonans;
    TResonans r;
    if (!HarImpedans(fil))
        return r; // SWR alone has no reactance to cross zero
    const TSveip& s = fil.Sveip();
    const std::span<const TSveippunkt> p = s.Punkter();
    const double fra = plan[i].SokFra();
    const double til = plan[i].SokTil();
    const TDipp d = DippIBaand(fil, plan, i);
    const double maal = d.Funnet ? d.FrekvMHz : plan[i].Midte();
    // Every crossing that can fall in the window lies on a segment between the last point at or
    // below its start and the first point at or above its end.
    const auto forste = std::partition_point(p.begin(), p.end(),
                                              [&](const TSveippunkt& q) { return q.FrekvMHz < fra; });
    const auto etter = std::partition_point(p.begin(), p.end(),
                                            [&](const TSveippunkt& q) { return q.FrekvMHz <= til; });
    const std::size_t a = forste == p.begin() ? 0 : static_cast<std::size_t>(forste - p.begin()) - 1;
    const std::size_t b = std::min(p.size(), static_cast<std::size_t>(etter - p.begin()) + 1);
    double avstand = 0.0;
    const auto vurder = [&](double f0, double R, bool serie) {
        if (f0 < fra || f0 > til)
            return;
        const double n = std::abs(f0 - maal);
        if (r.Funnet && (n > avstand || (n == avstand && f0 >= r.FrekvMHz)))
            return;
        r = {true, f0, R, serie};
        avstand = n;
    };
    for (std::size_t k = a; k < b; ++k) {
        const TPunkt u = s.Punkt(k);
        if (u.X == 0.0) {
            // X rises through a point of its own when its later neighbour lies higher.
            const double foer = k > 0 ? s.X(k - 1) : u.X;
            const double etterX = k + 1 < p.size() ? s.X(k + 1) : u.X;
            vurder(u.FrekvMHz, u.R, etterX >= foer);
        }
        if (k + 1 < b) {
            const TPunkt v = s.Punkt(k + 1);
            if ((u.X < 0 && v.X > 0) || (u.X > 0 && v.X < 0)) {
                const double t = u.FrekvMHz == v.FrekvMHz ? 0.0 : (0.0 - u.X) / (v.X - u.X);
                vurder(u.FrekvMHz + t * (v.FrekvMHz - u.FrekvMHz), u.R + t * (v.R - u.R), v.X > u.X);
            }
        }
    }
    return r;
}
