// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/lnettverk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace {

// ω in millions of radians a second.
double Omega(double frekvMHz) { return 2.0 * std::numbers::pi * frekvMHz; }

TKompleks Pluss(TKompleks a, TKompleks b) { return {a.Re + b.Re, a.Im + b.Im}; }

bool Endelig(TKompleks z) { return std::isfinite(z.Re) && std::isfinite(z.Im); }

// The one network of ShuntSerie for a shunt susceptance that brings the load's conductance to the
// target's resistance: b at the load, and the series reactance that takes away what is left.
TLNettverk ShuntSerie(TKompleks y, double b, double frekvMHz)
{
    // Z' = 1 / (G + j(B_L + b)); the series part's reactance is −Im Z'.
    const TKompleks z = Invers({y.Re, y.Im + b});
    return {TOppsett::ShuntSerie, ShuntdelFor(b, frekvMHz), SeriedelFor(-z.Im, frekvMHz)};
}

TLNettverk SerieShunt(TKompleks last, double x, double frekvMHz)
{
    const TKompleks y = Invers({last.Re, last.Im + x});
    return {TOppsett::SerieShunt, SeriedelFor(x, frekvMHz), ShuntdelFor(-y.Im, frekvMHz)};
}

int Deler(const TLNettverk& n) { return (n.VedLasten.Art != TDelart::Ingen) + (n.VedKilden.Art != TDelart::Ingen); }

// Two networks that are the same parts in the same places: one part alone is the same whichever
// order it was found in.
bool Samme(const TLNettverk& a, const TLNettverk& b)
{
    if (Deler(a) != Deler(b))
        return false;
    if (Deler(a) == 2)
        return a == b;
    return a.Shunt() == b.Shunt() && a.Serie() == b.Serie();
}

// Below this share of the target's scale a reactance or susceptance is rounding of a zero: the
// network needs no part there.
constexpr double Ingenting = 1e-12;

// Series values per decade, as whole numbers of a tenth of the decade's first: 4.7 is 47.
constexpr std::array<int, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// k · 10^e as the double nearest the exact decimal: a whole power of ten multiplies or divides
// exactly up to 10^22.
double Desimal(int k, int e)
{
    return e >= 0 ? k * std::pow(10.0, e) : k / std::pow(10.0, -e);
}

} // namespace

double Reaktans(const TDel& d, double frekvMHz)
{
    switch (d.Art) {
    case TDelart::Spole: return Omega(frekvMHz) * d.Verdi * 1e-3;       // ωL, L in nH
    case TDelart::Kondensator: return -1e6 / (Omega(frekvMHz) * d.Verdi); // −1/(ωC), C in pF
    case TDelart::Ingen: break;
    }
    return 0.0;
}

double Susceptans(const TDel& d, double frekvMHz)
{
    switch (d.Art) {
    case TDelart::Spole: return -1e3 / (Omega(frekvMHz) * d.Verdi);     // −1/(ωL)
    case TDelart::Kondensator: return Omega(frekvMHz) * d.Verdi * 1e-6; // ωC
    case TDelart::Ingen: break;
    }
    return 0.0;
}

TDel SeriedelFor(double x, double frekvMHz)
{
    if (x > 0.0)
        return {TDelart::Spole, x * 1e3 / Omega(frekvMHz)};
    if (x < 0.0)
        return {TDelart::Kondensator, 1e6 / (Omega(frekvMHz) * -x)};
    return {};
}

TDel ShuntdelFor(double b, double frekvMHz)
{
    if (b > 0.0)
        return {TDelart::Kondensator, b * 1e6 / Omega(frekvMHz)};
    if (b < 0.0)
        return {TDelart::Spole, 1e3 / (Omega(frekvMHz) * -b)};
    return {};
}

TKompleks Inngangsimpedans(const TLNettverk& n, TKompleks last, double frekvMHz)
{
    // A shunt part adds its susceptance to the admittance, a series part its reactance to the
    // impedance; an absent shunt part leaves the impedance as it is (no round trip through 1/z).
    const auto shunt = [&](TKompleks z, const TDel& d) {
        if (d.Art == TDelart::Ingen)
            return z;
        const TKompleks y = Invers(z);
        return Invers({y.Re, y.Im + Susceptans(d, frekvMHz)});
    };
    const auto serie = [&](TKompleks z, const TDel& d) { return Pluss(z, {0.0, Reaktans(d, frekvMHz)}); };
    if (n.Oppsett == TOppsett::ShuntSerie)
        return serie(shunt(last, n.VedLasten), n.VedKilden);
    return shunt(serie(last, n.VedLasten), n.VedKilden);
}

std::vector<TLNettverk> LNettverk(TKompleks last, double maalOhm, double frekvMHz)
{
    std::vector<TLNettverk> ut;
    if (!(maalOhm > 0.0) || !std::isfinite(maalOhm) || !(frekvMHz > 0.0) || !std::isfinite(frekvMHz) ||
        !Endelig(last) || !(last.Re > 0.0))
        return ut;
    const double r0 = maalOhm;
    const TKompleks y = Invers(last);
    // The shunt part first: Re 1/(G + j(B_L + b)) = R0 where (B_L + b)² = G/R0 − G², which needs
    // G ≤ 1/R0 (the load outside the circle G = 1/R0).
    std::vector<TLNettverk> funnet;
    if (const double d = y.Re / r0 - y.Re * y.Re; d >= 0.0) {
        const double s = std::sqrt(d);
        for (const double b : {-y.Im + s, -y.Im - s}) {
            // What is left of a zero after the subtraction: no part.
            const double bb = std::abs(b) <= Ingenting * (std::abs(y.Im) + s) ? 0.0 : b;
            funnet.push_back(ShuntSerie(y, bb, frekvMHz));
        }
    }
    // The series part first: Re 1/(R_L + j(X_L + x)) = 1/R0 where (X_L + x)² = R_L R0 − R_L², which
    // needs R_L ≤ R0 (the load outside the circle R = R0).
    if (const double d = last.Re * r0 - last.Re * last.Re; d >= 0.0) {
        const double t = std::sqrt(d);
        for (const double x : {-last.Im + t, -last.Im - t}) {
            const double xx = std::abs(x) <= Ingenting * (std::abs(last.Im) + t) ? 0.0 : x;
            funnet.push_back(SerieShunt(last, xx, frekvMHz));
        }
    }
    for (TLNettverk& n : funnet) {
        // A part whose reactance or susceptance is a rounding of zero against the target is none.
        if (std::abs(Reaktans(n.Serie(), frekvMHz)) <= Ingenting * r0) {
            (n.Oppsett == TOppsett::ShuntSerie ? n.VedKilden : n.VedLasten) = {};
        }
        if (std::abs(Susceptans(n.Shunt(), frekvMHz)) * r0 <= Ingenting) {
            (n.Oppsett == TOppsett::ShuntSerie ? n.VedLasten : n.VedKilden) = {};
        }
        const auto lik = std::find_if(ut.begin(), ut.end(), [&](const TLNettverk& m) { return Samme(m, n); });
        if (lik == ut.end()) {
            ut.push_back(n);
        } else if (lik->VedLasten.Art == TDelart::Ingen && n.VedLasten.Art != TDelart::Ingen) {
            *lik = n; // one part alone: named as the part at the load
        }
    }
    return ut;
}

double Standardverdi(double v, TESerie serie)
{
    if (!(v > 0.0) || !std::isfinite(v))
        return v;
    const std::span<const int> verdier =
        serie == TESerie::E12 ? std::span<const int>(E12) : std::span<const int>(E24);
    // The decade's first value 10^e with 10^e ≤ v, then each of the decade's values, the next
    // decade's first and the last of the one below as candidates (a v just under a power of ten
    // may have been put in the decade below).
    const int e = static_cast<int>(std::floor(std::log10(v)));
    double best = v;
    double avstand = INFINITY;
    const auto prov = [&](double kandidat) {
        const double a = std::abs(std::log(kandidat / v));
        if (a < avstand) {
            avstand = a;
            best = kandidat;
        }
    };
    prov(Desimal(verdier.back(), e - 2));
    for (const int k : verdier)
        prov(Desimal(k, e - 1));
    prov(Desimal(10, e));
    return best;
}

TLNettverk MedStandardverdier(const TLNettverk& n, TESerie serie)
{
    TLNettverk s = n;
    s.VedLasten.Verdi = Standardverdi(n.VedLasten.Verdi, serie);
    s.VedKilden.Verdi = Standardverdi(n.VedKilden.Verdi, serie);
    return s;
}

double SWRMot(TKompleks z, double r0) { return SWRFraImpedans(z.Re, z.Im, r0); }

std::optional<double> VerstePaaBaandet(const TMaalefil& fil, const TLNettverk& n, double maalOhm, double fra,
                                       double til)
{
    const TSveip& s = fil.Sveip();
    if (s.Antall() < 2 || !HarImpedans(fil))
        return std::nullopt;
    const double a = std::max(fra, s.ForsteMHz());
    const double b = std::min(til, s.SisteMHz());
    if (!(a <= b))
        return std::nullopt;
    double verst = 1.0;
    const auto ved = [&](double f, TKompleks z) {
        verst = std::max(verst, SWRMot(Inngangsimpedans(n, z, f), maalOhm));
    };
    for (const double f : {a, b}) {
        double r = 0.0, x = 0.0;
        if (ImpedansVed(fil, f, r, x))
            ved(f, {r, x});
    }
    // Only the points strictly between the edges: found by halving, a long sweep's others unseen.
    const std::span<const TSveippunkt> p = s.Punkter();
    const auto forste = std::partition_point(p.begin(), p.end(), [&](const TSveippunkt& q) { return q.FrekvMHz <= a; });
    const auto etter = std::partition_point(forste, p.end(), [&](const TSveippunkt& q) { return q.FrekvMHz < b; });
    for (auto q = forste; q < etter; ++q) {
        const auto i = static_cast<std::size_t>(q - p.begin());
        ved(s.FrekvMHz(i), s.Impedans(i));
    }
    return verst;
}

TTilpasning Tilpass(const TMaalefil& fil, const TBaandplan& plan, double frekvMHz, double maalOhm, int baand)
{
    TTilpasning t;
    t.FrekvMHz = frekvMHz;
    t.MaalOhm = maalOhm;
    if (!(maalOhm > 0.0) || !std::isfinite(maalOhm)) {
        t.Hinder = TNetthinder::UgyldigMaal;
        return t;
    }
    if (!HarImpedans(fil)) {
        t.Hinder = TNetthinder::UtenImpedans;
        return t;
    }
    double r = 0.0, x = 0.0, swr = 0.0;
    if (!ImpedansVed(fil, frekvMHz, r, x) || !SWRVed(fil, frekvMHz, swr)) {
        t.Hinder = TNetthinder::UtenforMaalingen;
        return t;
    }
    t.Last = {r, x};
    if (!plan.Har(baand))
        for (int i = 0; i < plan.Antall() && baand < 0; ++i)
            if (plan[i].LavMHz <= frekvMHz && frekvMHz <= plan[i].HoyMHz)
                baand = i;
    t.Baand = plan.Har(baand) ? baand : -1;
    const std::vector<TLNettverk> nett = LNettverk(t.Last, maalOhm, frekvMHz);
    // Total reflection is the stand-in resistance of 1e9 Ω, not a load a network could match.
    if (nett.empty() || swr >= 1e8 || r >= TotalRefleksjon) {
        t.Hinder = TNetthinder::IkkePassiv;
        return t;
    }
    for (const TLNettverk& n : nett) {
        TLosning l;
        l.Eksakt = n;
        l.E12 = MedStandardverdier(n, TESerie::E12);
        l.E24 = MedStandardverdier(n, TESerie::E24);
        l.SWRE12 = SWRMot(Inngangsimpedans(l.E12, t.Last, frekvMHz), maalOhm);
        l.SWRE24 = SWRMot(Inngangsimpedans(l.E24, t.Last, frekvMHz), maalOhm);
        if (t.Baand >= 0) {
            const TBaand& b = plan[t.Baand];
            l.BaandSWR = VerstePaaBaandet(fil, l.Eksakt, maalOhm, b.LavMHz, b.HoyMHz);
            l.BaandSWRE12 = VerstePaaBaandet(fil, l.E12, maalOhm, b.LavMHz, b.HoyMHz);
            l.BaandSWRE24 = VerstePaaBaandet(fil, l.E24, maalOhm, b.LavMHz, b.HoyMHz);
        }
        t.Losninger.push_back(l);
    }
    return t;
}
