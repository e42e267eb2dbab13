// SPDX-License-Identifier: GPL-3.0-or-later
// Band analysis of one file. The points are sorted, so every frequency window is found by binary
// search and only the points inside it are visited; the results are those of a walk over all
// points, since the window's points are exactly those the walk would accept, in the same order.
#include "data/maalefil.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cmath>
#include <span>

namespace {

using Punkter = std::span<const TSveippunkt>;

// First point with frequency ≥ f.
std::size_t ForsteFraOgMed(Punkter p, double f)
{
    return static_cast<std::size_t>(
        std::partition_point(p.begin(), p.end(), [f](const TSveippunkt& q) { return q.FrekvMHz < f; }) -
        p.begin());
}

// First point with frequency > f.
std::size_t ForsteEtter(Punkter p, double f)
{
    return static_cast<std::size_t>(
        std::partition_point(p.begin(), p.end(), [f](const TSveippunkt& q) { return q.FrekvMHz <= f; }) -
        p.begin());
}

// Impedances are refined in units of a power of two near the reference: near 1 whatever the
// reference, so squares neither overflow nor underflow, and the same bits as in ohms otherwise,
// since scaling by a power of two is exact.
double Enhet(const TMaalefil& fil)
{
    const double r0 = fil.Referanse();
    return r0 > 0.0 && std::isfinite(r0) ? std::ldexp(1.0, -std::ilogb(r0)) : 1.0;
}

TKompleks Immittans(const TSveip& p, std::size_t k, bool brukY, double enhet)
{
    const TKompleks zp = p.Impedans(k);
    const TKompleks z = Kompleks(zp.Re * enhet, zp.Im * enhet);
    return brukY ? Invers(z) : z;
}

struct TFeil {
    double Sum = 0.0;
    int Ledd = 0;
};

// How well the quadratic through m − 1, m, m + 1 predicts the points two steps away.
TFeil Tilpasningsfeil(const TSveip& p, std::size_t m, bool brukY, double enhet)
{
    TFeil e;
    const TKompleks y0 = Immittans(p, m - 1, brukY, enhet);
    const TKompleks y1 = Immittans(p, m, brukY, enhet);
    const TKompleks y2 = Immittans(p, m + 1, brukY, enhet);
    for (const std::ptrdiff_t k : {static_cast<std::ptrdiff_t>(m) - 2, static_cast<std::ptrdiff_t>(m) + 2}) {
        if (k < 0 || k >= static_cast<std::ptrdiff_t>(p.Antall()))
            continue;
        const auto kk = static_cast<std::size_t>(k);
        const TKompleks pred = Interpoler3(y0, y1, y2, p.FrekvMHz(m - 1), p.FrekvMHz(m), p.FrekvMHz(m + 1),
                                           p.FrekvMHz(kk));
        const TKompleks a = Immittans(p, kk, brukY, enhet);
        const TKompleks diff = Kompleks(pred.Re - a.Re, pred.Im - a.Im);
        const double abs = Absverdi(a);
        e.Sum += Absverdi(diff) / (abs > 1e-300 ? abs : 1e-300);
        ++e.Ledd;
    }
    return e;
}

// Refines a found dip at sampled minimum m by a quadratic fit through its neighbours.
void Forfin(const TMaalefil& fil, std::size_t m, TDipp& d)
{
    const TSveip& p = fil.Sveip();
    const double f0 = p.FrekvMHz(m - 1);
    const double f1 = p.FrekvMHz(m);
    const double f2 = p.FrekvMHz(m + 1);
    // Repeated frequencies leave the quadratic undefined; the sampled minimum stands.
    if (f0 == f1 || f1 == f2)
        return;

    const double enhet = Enhet(fil);
    const double r0 = fil.Referanse() * enhet;
    const TFeil eZ = Tilpasningsfeil(p, m, false, enhet);
    const TFeil eY = Tilpasningsfeil(p, m, true, enhet);
    const bool brukY = eZ.Ledd == 0 ? r0 < Absverdi(Immittans(p, m, false, enhet)) : eY.Sum < eZ.Sum;

    const TForfining g{Immittans(p, m - 1, brukY, enhet), Immittans(p, m, brukY, enhet),
                       Immittans(p, m + 1, brukY, enhet), f0, f1, f2, brukY, r0};
    MinsteSWRPaaGitteret(g, d);
}

// Calls mellom(lo, hi, t) with the two points around f and how far f lies from lo towards hi;
// false outside the measured range.
template <class F>
bool Omkring(const TMaalefil& fil, double f, F&& mellom)
{
    const TSveip& s = fil.Sveip();
    const Punkter p = s.Punkter();
    if (p.size() < 2 || f < s.ForsteMHz() || f > s.SisteMHz())
        return false;
    std::size_t lo = 0;
    std::size_t hi = p.size() - 1;
    while (hi - lo > 1) {
        const std::size_t mid = (lo + hi) / 2;
        if (p[mid].FrekvMHz > f)
            hi = mid;
        else
            lo = mid;
    }
    const double t = p[lo].FrekvMHz == p[hi].FrekvMHz
                         ? 0.0
                         : (f - p[lo].FrekvMHz) / (p[hi].FrekvMHz - p[lo].FrekvMHz);
    mellom(s, lo, hi, t);
    return true;
}

// The first walk of MinsteSWRPaaGitteret: each step's rank, |Γ|² of the quadratic there, and the
// real part of the immittance, whose sign is the resistance's.
struct TRangering {
    std::array<double, GitterSteg + 1> Q, Re;
};

// Lagrange's weights of the quadratic through f0, f1, f2 as multiplications.
struct TVekter {
    double C0, C1, C2;
    TVekter(double f0, double f1, double f2)
        : C0(1.0 / ((f0 - f1) * (f0 - f2))), C1(1.0 / ((f1 - f0) * (f1 - f2))), C2(1.0 / ((f2 - f0) * (f2 - f1)))
    {
    }
};

template <bool Admittans>
[[gnu::always_inline]] inline void Ranger(const TForfining& g, const TVekter& w, TRangering& r)
{
    const double f0 = g.F0, f1 = g.F1, r0 = g.R0;
    const double h = (g.F2 - f0) / GitterSteg;
    const double f2 = g.F2;
    for (int i = 0; i <= GitterSteg; ++i) {
        const double fi = f0 + static_cast<double>(i) * h;
        const double a = fi - f0, b = fi - f1, c = fi - f2;
        const double l0 = b * c * w.C0, l1 = a * c * w.C1, l2 = a * b * w.C2;
        const double vr = l0 * g.Y0.Re + l1 * g.Y1.Re + l2 * g.Y2.Re;
        const double vi = l0 * g.Y0.Im + l1 * g.Y1.Im + l2 * g.Y2.Im;
        double n, m;
        if constexpr (Admittans) {
            const double wr = r0 * vr, wi = r0 * vi;
            n = (1.0 - wr) * (1.0 - wr) + wi * wi;
            m = (1.0 + wr) * (1.0 + wr) + wi * wi;
        } else {
            n = (vr - r0) * (vr - r0) + vi * vi;
            m = (vr + r0) * (vr + r0) + vi * vi;
        }
        const auto k = static_cast<std::size_t>(i);
        r.Q[k] = n / m;
        r.Re[k] = vr;
    }
}

// A machine with AVX2 takes the walk four steps at a time; each step's arithmetic is the same.
// Not under ThreadSanitizer: the clones' resolver runs before its runtime is up, and crashes.
#if defined(__SANITIZE_THREAD__)
#define KLONET_FOR_AVX2
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KLONET_FOR_AVX2
#endif
#endif
#ifndef KLONET_FOR_AVX2
#define KLONET_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#endif
KLONET_FOR_AVX2 void RangerAdmittans(const TForfining& g, const TVekter& w,
                                                                       TRangering& r)
{
    Ranger<true>(g, w, r);
}
KLONET_FOR_AVX2 void RangerImpedans(const TForfining& g, const TVekter& w,
                                                                      TRangering& r)
{
    Ranger<false>(g, w, r);
}

// The most a Lagrange weight ((f − a)(f − b)·c) and its slope reach for f in f0 … f2.
double StorsteVekt(double a, double b, double c, double f0, double f2)
{
    double v = std::max(std::abs((f0 - a) * (f0 - b) * c), std::abs((f2 - a) * (f2 - b) * c));
    const double topp = (a + b) / 2.0;
    if (topp > f0 && topp < f2)
        v = std::max(v, std::abs((topp - a) * (topp - b) * c));
    return v;
}
double StorsteHelning(double a, double b, double c, double f0, double f2)
{
    return std::max(std::abs((2.0 * f0 - a - b) * c), std::abs((2.0 * f2 - a - b) * c));
}

} // namespace

void MinsteSWRPaaGitteret(const TForfining& g, TDipp& d)
{
    // Each step's SWR, worked out as it must be (divisions for the frequency, for the quadratic's
    // weights and the admittance, one and a root for the SWR), is dear, and most steps are far from
    // the least. A first walk ranks every step by |Γ|² (which the SWR rises with), with the weights'
    // divisions made multiplications and no root: |Γ|² as |z − r0|² over |z + r0|², or of an
    // admittance v as |1 − r0·v|² over |1 + r0·v|². How far a rank can be off is bounded once for
    // the whole grid. Only the steps that could be the least within that bound (and those whose
    // resistance's sign is in doubt) are then worked out exactly, in their order, by the rule of a
    // walk over every step: the first with the lowest SWR, where that is below the sampled
    // minimum's. The answer is the very one of that walk.
    constexpr double U = 0x1p-53; // a double's unit roundoff
    const double f0 = g.F0, f1 = g.F1, f2 = g.F2, r0 = g.R0;
    const TVekter w(f0, f1, f2);
    // |y| from above, without a root.
    const double a0 = std::abs(g.Y0.Re) + std::abs(g.Y0.Im);
    const double a1 = std::abs(g.Y1.Re) + std::abs(g.Y1.Im);
    const double a2 = std::abs(g.Y2.Re) + std::abs(g.Y2.Im);
    // How far the walk's immittance can lie from the exact step's: the weights a few units off,
    // and each moved by the walk's frequency lying a few units from the exact step's.
    const double df = 8.0 * U * (std::abs(f0) + std::abs(f2 - f0));
    const double dv =
        16.0 * U *
            (StorsteVekt(f1, f2, w.C0, f0, f2) * a0 + StorsteVekt(f0, f2, w.C1, f0, f2) * a1 +
             StorsteVekt(f0, f1, w.C2, f0, f2) * a2) +
        2.0 * df *
            (StorsteHelning(f1, f2, w.C0, f0, f2) * a0 + StorsteHelning(f0, f2, w.C1, f0, f2) * a1 +
             StorsteHelning(f0, f1, w.C2, f0, f2) * a2);
    // |Γ|² moves by at most 4·r0·dv for an admittance, 4·dv / r0 for an impedance (a passive load:
    // |1 + r0·v| ≥ 1, |z + r0| ≥ r0), twice that to be safe; and the rank and the exact SWR's own
    // rounding, some units of |Γ|² ≤ 1.
    const double feil = (g.BrukY ? 8.0 * r0 : 8.0 / r0) * dv + 256.0 * U;

    TRangering r;
    if (g.BrukY)
        RangerAdmittans(g, w, r);
    else
        RangerImpedans(g, w, r);
    // The least rank of a surely positive resistance.
    double minste = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < r.Q.size(); ++i)
        if (r.Re[i] > dv && r.Q[i] < minste)
            minste = r.Q[i];
    // Without a bound to trust, every step is worked out: numbers beyond the doubles, or so large or
    // small that a product could leave them (a bound on rounding says nothing below the smallest
    // normal double). A measurement's immittances in units near the reference are far from both.
    const auto tam = [](double x) { return x == 0.0 || (x > 1e-100 && x < 1e100); };
    const bool alle = !std::isfinite(feil) || !std::isfinite(minste) || !tam(a0) || !tam(a1) || !tam(a2) ||
                      !tam(r0) || !tam(std::abs(w.C0)) || !tam(std::abs(w.C1)) || !tam(std::abs(w.C2)) ||
                      !tam(std::abs(f0)) || !tam(std::abs(f2)) ||
                      // near total reflection the SWR stops rising with |Γ| (it is held at 1e9,
                      // SWRFraGamma, below what lies just under that): the least may be anywhere
                      // there; |Γ|² 0.999999995 is SWR 8e8
                      minste + 4.0 * feil >= 0.999999995;
    const double grense = minste + 2.0 * feil;
    for (std::size_t i = 0; i < r.Q.size(); ++i) {
        if (!alle && !(r.Re[i] >= -dv))
            continue; // surely no positive resistance
        if (!alle && r.Re[i] > dv && r.Q[i] > grense)
            continue; // surely not the least
        const double fi = f0 + static_cast<int>(i) * (f2 - f0) / GitterSteg;
        const TKompleks v = Interpoler3(g.Y0, g.Y1, g.Y2, f0, f1, f2, fi);
        const TKompleks z = g.BrukY ? Invers(v) : v;
        if (!(z.Re > 0.0)) // a passive load has positive resistance
            continue;
        const double s = SWRFraImpedans(z.Re, z.Im, r0);
        if (s < d.SWR) {
            d.SWR = s;
            d.FrekvMHz = fi;
        }
    }
}

bool SWRVed(const TMaalefil& fil, double f, double& swr)
{
    swr = 0.0;
    return Omkring(fil, f, [&](const TSveip& s, std::size_t a, std::size_t b, double t) {
        swr = s.SWR(a) + (s.SWR(b) - s.SWR(a)) * t;
    });
}

bool ImpedansVed(const TMaalefil& fil, double f, double& r, double& x)
{
    r = x = 0.0;
    return Omkring(fil, f, [&](const TSveip& s, std::size_t a, std::size_t b, double t) {
        const TKompleks za = s.Impedans(a), zb = s.Impedans(b);
        r = za.Re + (zb.Re - za.Re) * t;
        x = za.Im + (zb.Im - za.Im) * t;
    });
}

std::size_t SampletMinimum(const TMaalefil& fil, double fra, double til)
{
    const Punkter p = fil.Sveip().Punkter();
    const std::size_t etter = ForsteEtter(p, til);
    const std::size_t m = ForsteLaveste(fil, std::min(ForsteFraOgMed(p, fra), etter), etter);
    return m == etter ? p.size() : m;
}

TDipp FinnDipp(const TMaalefil& fil, double fra, double til)
{
    const std::size_t m = SampletMinimum(fil, fra, til);
    if (m == fil.Sveip().Antall())
        return {}; // no point in the window
    return DippVedMinimum(fil, m);
}

bool ErDipp(const TMaalefil& fil, std::size_t m)
{
    // Only a true local minimum of the whole measurement is a dip; its neighbours may lie
    // outside the search window.
    const TSveip& p = fil.Sveip();
    if (m == 0 || m + 1 >= p.Antall())
        return false;
    return !(p.SWR(m - 1) < p.SWR(m) || p.SWR(m + 1) <= p.SWR(m) || p.SWR(m) >= 1e8);
}

TDipp DippVedMinimum(const TMaalefil& fil, std::size_t m)
{
    TDipp d;
    if (!ErDipp(fil, m))
        return d;
    d.Funnet = true;
    d.FrekvMHz = fil.Sveip().FrekvMHz(m);
    d.SWR = fil.Sveip().SWR(m);
    Forfin(fil, m, d);
    return d;
}

namespace {

TDipp FinnDippIBaand(const TMaalefil& fil, const TBaand& b)
{
    TDipp d = FinnDipp(fil, b.SokFra(), b.SokTil());
    d.IBaandet = d.Funnet && b.LavMHz <= d.FrekvMHz && d.FrekvMHz <= b.HoyMHz;
    return d;
}

} // namespace

bool BaandminnetGjelder(const TMaalefil& fil, const TBaandplan& plan)
{
    const TBaandminne& m = fil.Analyse.Baandene;
    return m.Plan.get() == &plan && m.Baand.size() == plan.Baand.size() && m.Sveip && m.Sveip == fil.SveipPtr() &&
           !fil.Sveip().Tom();
}

bool BaandminnetFullt(const TMaalefil& fil, const TBaandplan& plan)
{
    return fil.Analyse.Baandene.Fullt && BaandminnetGjelder(fil, plan);
}

namespace {

// The answers the analysis already holds for a band of these very edges, in another plan of the
// same points: they are the same answers, and finding them again costs a refinement per band.
const TBaandsvar* Funnet(const TMaalefil& fil, const TBaand& b)
{
    const TBaandminne& m = fil.Analyse.Baandene;
    if (!m.Plan || !BaandminnetFullt(fil, *m.Plan))
        return nullptr;
    for (int j = 0; j < m.Plan->Antall(); ++j)
        if ((*m.Plan)[j].LavMHz == b.LavMHz && (*m.Plan)[j].HoyMHz == b.HoyMHz)
            return &m.Baand[static_cast<std::size_t>(j)];
    return nullptr;
}

} // namespace

void ByggBaandminne(TMaalefil& fil)
{
    const TPlan& plan = fil.Analyse.Plan ? fil.Analyse.Plan : HFPlan();
    // The answers are put together in a place kept from file to file, and then copied into the
    // file's own, which keeps its room: a new plan for thousands of files, and the way back,
    // takes no new memory after the first time.
    thread_local std::vector<TBaandsvar> svar;
    thread_local std::vector<bool> kjent;
    svar.assign(plan->Baand.size(), TBaandsvar{});
    kjent.assign(plan->Baand.size(), false);
    for (int i = 0; i < plan->Antall(); ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (const TBaandsvar* s = Funnet(fil, (*plan)[i])) {
            svar[k] = *s;
            kjent[k] = true;
        } else {
            svar[k].Dipp = FinnDippIBaand(fil, (*plan)[i]);
        }
    }
    TBaandminne& m = fil.Analyse.Baandene;
    m.Baand.assign(svar.begin(), svar.end());
    m.Fullt = false;
    m.Sveip = fil.SveipPtr();
    m.Plan = plan;
    fil.Analyse.Plan = plan;
    // The rest from the dips now kept.
    for (int i = 0; i < plan->Antall(); ++i) {
        if (kjent[static_cast<std::size_t>(i)])
            continue;
        TBaandsvar& b = fil.Analyse.Baandene.Baand[static_cast<std::size_t>(i)];
        b.SWR = BaandSWR(fil, *plan, i);
        b.Bredde2 = Baandbredde(fil, *plan, i, 2.0);
        b.Bredde15 = Baandbredde(fil, *plan, i, 1.5);
        b.Resonans = Resonans(fil, *plan, i);
    }
    fil.Analyse.Baandene.Fullt = true;
}

TDipp DippIBaand(const TMaalefil& fil, const TBaandplan& plan, int i)
{
    if (!plan.Har(i))
        return {};
    return BaandminnetGjelder(fil, plan) ? fil.Analyse.Baandene.Baand[static_cast<std::size_t>(i)].Dipp
                                         : FinnDippIBaand(fil, plan[i]);
}

TBaandSWR BaandSWR(const TMaalefil& fil, const TBaandplan& plan, int i)
{
    if (!plan.Har(i))
        return {};
    if (BaandminnetFullt(fil, plan))
        return fil.Analyse.Baandene.Baand[static_cast<std::size_t>(i)].SWR;
    const TBaand& b = plan[i];
    const Punkter p = fil.Sveip().Punkter();
    return BaandSWRMellom(fil, b, ForsteEtter(p, b.LavMHz), ForsteFraOgMed(p, b.HoyMHz));
}

TBaandSWR BaandSWRMellom(const TMaalefil& fil, const TBaand& b, std::size_t fra, std::size_t til)
{
    TBaandSWR r;
    r.MidtMHz = (b.HoyMHz + b.LavMHz) * 0.5;
    if (fil.AntallPunkter() < 2 || fil.ForsteMHz() > b.LavMHz || fil.SisteMHz() < b.HoyMHz)
        return r;
    const auto oppdater = [&r](double v) {
        if (r.SWRMin > v)
            r.SWRMin = v;
        if (r.SWRMaks < v)
            r.SWRMaks = v;
    };
    double v = 0.0;
    if (SWRVed(fil, b.LavMHz, v))
        oppdater(v);
    if (SWRVed(fil, b.HoyMHz, v))
        oppdater(v);
    const TSveip& p = fil.Sveip();
    for (std::size_t k = fra; k < til; ++k)
        oppdater(p.SWR(k));
    r.Gyldig = SWRVed(fil, r.MidtMHz, r.SWRMidt);
    return r;
}

TForskjell Forskjell(const TMaalefil& a, const TMaalefil& b, const TBaandplan& plan, int i)
{
    TForskjell f;
    const TDipp da = DippIBaand(a, plan, i);
    const TDipp db = DippIBaand(b, plan, i);
    if (da.Funnet && db.Funnet) {
        f.Dipp = true;
        f.FrekvMHz = db.FrekvMHz - da.FrekvMHz;
        f.SWR = db.SWR - da.SWR;
        f.SWRA = da.SWR;
        f.SWRB = db.SWR;
    }
    const TBaandSWR sa = BaandSWR(a, plan, i);
    const TBaandSWR sb = BaandSWR(b, plan, i);
    if (sa.Gyldig && sb.Gyldig) {
        f.Midt = true;
        f.SWRMidt = sb.SWRMidt - sa.SWRMidt;
        f.SWRMidtA = sa.SWRMidt;
        f.SWRMidtB = sb.SWRMidt;
    }
    return f;
}
