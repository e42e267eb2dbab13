// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/kalibrering.h"

#include "data/korreksjon.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace {

using Kx = std::complex<double>;

Kx K(TKompleks z) { return {z.Re, z.Im}; }
TKompleks T(Kx z) { return {z.real(), z.imag()}; }
bool Endelig(Kx z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); }

// Γ against r1 of the load whose Γ against r0 is g.
Kx Omregnet(Kx g, double r0, double r1) { return (r0 - r1 + g * (r0 + r1)) / (r0 + r1 + g * (r0 - r1)); }

// Linear between a known standard's points, exact at them; false outside them.
bool GammaVed(const TKjentStandard& k, double mhz, Kx& g)
{
    const std::vector<double>& fr = k.FrekvMHz;
    if (fr.empty())
        return false;
    const double tol = Frekvenstoleranse * std::max(std::abs(mhz), 1e-300);
    if (mhz < fr.front() - tol || mhz > fr.back() + tol)
        return false;
    const auto her = std::lower_bound(fr.begin(), fr.end(), mhz);
    const std::size_t i = static_cast<std::size_t>(her - fr.begin());
    if (i < fr.size() && std::abs(fr[i] - mhz) <= tol) {
        g = K(k.Gamma[i]);
        return true;
    }
    if (i == 0 || i >= fr.size()) { // within the tolerance of an end
        g = K(i == 0 ? k.Gamma.front() : k.Gamma.back());
        return true;
    }
    // Here both neighbours exist. At 15 MHz between points at 10 and 20, t is 0.5 and the real and
    // imaginary parts are each averaged; the division relies on the frequencies being distinct.
    const double t = (mhz - fr[i - 1]) / (fr[i] - fr[i - 1]);
    g = K(k.Gamma[i - 1]) + t * (K(k.Gamma[i]) - K(k.Gamma[i - 1]));
    return true;
}

// The reactance polynomial at f Hz: C0 + C1·f + C2·f² + C3·f³.
double Polynomverdi(const std::array<double, 4>& p, double hz) { return p[0] + hz * (p[1] + hz * (p[2] + hz * p[3])); }

// Γ against z of the open's capacitance, or the short's inductance, at ω.
Kx Avslutning(const std::array<double, 4>& polynom, bool aapen, double omega, double hz, Kx z)
{
    const double verdi = Polynomverdi(polynom, hz);
    // The open is worked out from its admittance, since zero capacitance would make its impedance
    // a division by zero; y = 0 simply gives 1. The short below uses its impedance, where zero
    // inductance gives −1.
    if (aapen) {
        const Kx y(0.0, omega * verdi); // an open of no capacitance is an open
        return (1.0 - z * y) / (1.0 + z * y);
    }
    const Kx zl(0.0, omega * verdi);
    return (zl - z) / (zl + z);
}

// The open or the short of the model at f Hz against zr: the offset line as a distributed
// circuit of one unit's length (R = loss · delay · √(f / 1 GHz), L = delay · Z_off + R/ω, C =
// delay / Z_off, G = 0), its end seen through it, and the impedance at its start against zr.
Kx Modellgamma(const TStandardmodell& m, bool aapen, double hz, double zr)
{
    if (!(hz > 0.0))
        return aapen ? 1.0 : -1.0; // at DC a capacitance is open and an inductance is short
    const double omega = 2.0 * std::numbers::pi * hz;
    // Without a line the end is seen directly at zr. Going on with a delay of 0 would make both zs
    // and ys zero, and zs / ys undefined.
    if (!(m.ForsinkelseS > 0.0))
        return Avslutning(m.Polynom, aapen, omega, hz, zr);
    const double r = m.TapOhmPerS * m.ForsinkelseS * std::sqrt(hz / 1e9);
    const double l = m.ForsinkelseS * m.OffsetZ0 + r / omega;
    const double c = m.ForsinkelseS / m.OffsetZ0;
    const Kx zs(r, omega * l), ys(0.0, omega * c);
    const Kx zc = std::sqrt(zs / ys);
    const Kx gl = std::sqrt(zs * ys);
    // The end is reflected against the line's own impedance zc, not zr, since only there is travel
    // along the line a plain factor; the 2 is for the way out and back. A lossless line of 25 ps
    // at 1 GHz has gl = j0.157, so the reflection turns by 0.314 rad, or 18°. The result is then
    // made an impedance so that it can be held against zr.
    const Kx inn = Avslutning(m.Polynom, aapen, omega, hz, zc) * std::exp(-2.0 * gl);
    const Kx zInn = zc * (1.0 + inn) / (1.0 - inn);
    return (zInn - zr) / (zInn + zr);
}

Kx StandardGamma(const TStandardmodell& m, bool aapen, double mhz, double zr)
{
    Kx g;
    if (m.Fil) {
        // The answer of GammaVed is not passed on and g stays 0 outside the file's range, so
        // LagKalibrering tests the range before it asks for a reflection.
        GammaVed(*m.Fil, mhz, g);
        return g;
    }
    return Modellgamma(m, aapen, mhz * 1e6, zr);
}

// A standard known by a file passes at once, as StandardGamma then never reads the model.
// Otherwise the offset impedance must be above zero because Modellgamma divides by it, while delay
// and loss may be 0 but not negative.
bool Gyldig(const TStandardmodell& m)
{
    if (m.Fil)
        return true;
    const bool polynom = std::all_of(m.Polynom.begin(), m.Polynom.end(), [](double v) { return std::isfinite(v); });
    return polynom && std::isfinite(m.ForsinkelseS) && m.ForsinkelseS >= 0.0 && std::isfinite(m.TapOhmPerS) &&
           m.TapOhmPerS >= 0.0 && std::isfinite(m.OffsetZ0) && m.OffsetZ0 > 0.0;
}

bool Gyldig(const TLastmodell& l, double referanse)
{
    if (l.Fil || !l.Z)
        return true;
    // A load of −Z0 reflects beyond any number.
    return std::isfinite(l.Z->Re) && std::isfinite(l.Z->Im) && (l.Z->Re != -referanse || l.Z->Im != 0.0);
}

const TKjentStandard* Fil(const TKalibreringssett& s, TKalibreringsfeil::TStandard hvilken)
{
    using S = TKalibreringsfeil::TStandard;
    const std::optional<TKjentStandard>& f = hvilken == S::Kort ? s.Kort.Fil : hvilken == S::Aapen ? s.Aapen.Fil : s.Last.Fil;
    return f ? &*f : nullptr;
}

bool LikFrekvens(double a, double b) { return std::abs(a - b) <= Frekvenstoleranse * std::max(std::abs(a), std::abs(b)); }

} // namespace

// Loss and offset impedance are not asked about, because without a delay Modellgamma returns
// before using either. A polynomial of zeros then leaves exactly −1 for the short and 1 for the
// open.
bool TStandardmodell::Ideell() const
{
    return !Fil && ForsinkelseS == 0.0 && std::all_of(Polynom.begin(), Polynom.end(), [](double v) { return v == 0.0; });
}

bool TKalibreringssett::Ideelt(double referanse) const
{
    return Kort.Ideell() && Aapen.Ideell() && !Last.Fil && (!Last.Z || (Last.Z->Re == referanse && Last.Z->Im == 0.0));
}

TKompleks KortGamma(const TKalibreringssett& sett, double mhz, double referanse)
{
    return T(StandardGamma(sett.Kort, false, mhz, referanse));
}

TKompleks AapenGamma(const TKalibreringssett& sett, double mhz, double referanse)
{
    return T(StandardGamma(sett.Aapen, true, mhz, referanse));
}

TKompleks LastGamma(const TKalibreringssett& sett, double mhz, double referanse)
{
    if (sett.Last.Fil) {
        Kx g;
        GammaVed(*sett.Last.Fil, mhz, g);
        return T(g);
    }
    if (!sett.Last.Z)
        return {0.0, 0.0};
    const Kx z = K(*sett.Last.Z);
    return T((z - referanse) / (z + referanse));
}

// ledd is written only on success. Ideal standards read back unchanged (−1, 1 and 0) give e00 = 0,
// e11 = 0 and Δe = −1, so e10e01 = 1: an analyser that alters nothing.
bool Feilledd(const std::array<TKompleks, 3>& maalt, const std::array<TKompleks, 3>& kjent, TFeilledd& ledd)
{
    // Each standard k: m_k = (e00 − Δe·i_k) / (1 − e11·i_k), with Δe = e00·e11 − e10e01, is
    // linear in (e00, e11, Δe): e00 + i_k·m_k·e11 − i_k·Δe = m_k. Three of them, solved by
    // elimination with the largest pivot first.
    Kx a[3][4];
    for (int k = 0; k < 3; ++k) {
        const Kx m = K(maalt[static_cast<std::size_t>(k)]), i = K(kjent[static_cast<std::size_t>(k)]);
        a[k][0] = 1.0;
        a[k][1] = i * m;
        a[k][2] = -i;
        a[k][3] = m;
    }
    for (int kol = 0; kol < 3; ++kol) {
        int p = kol;
        for (int r = kol + 1; r < 3; ++r)
            if (std::abs(a[r][kol]) > std::abs(a[p][kol]))
                p = r;
        if (!(std::abs(a[p][kol]) > 0.0))
            return false;
        // With readings and standards of −1, 1 and 0 the second diagonal element is 0 once the
        // first column is cleared, so even the ideal case needs this swap.
        std::swap(a[p], a[kol]);
        for (int r = 0; r < 3; ++r) {
            if (r == kol)
                continue;
            const Kx faktor = a[r][kol] / a[kol][kol];
            for (int c = kol; c < 4; ++c)
                a[r][c] -= faktor * a[kol][c];
        }
    }
    const Kx e00 = a[0][3] / a[0][0], e11 = a[1][3] / a[1][1], delta = a[2][3] / a[2][2];
    const Kx e10e01 = e00 * e11 - delta;
    // With no tracking the reading would be the same whatever is connected, and no correction
    // could undo it.
    if (!Endelig(e00) || !Endelig(e11) || !Endelig(e10e01) || !(std::abs(e10e01) > 0.0))
        return false;
    ledd = {T(e00), T(e11), T(e10e01)};
    return true;
}

// Checks go from the whole sweeps to the kit and then to each frequency, and the first fault ends
// the work with feil describing it. The order matters: the loop indexes all three sweeps by the
// short's count, and reflections are asked for only once the kit's values and its files' ranges
// have been tested.
std::optional<TKalibrering> LagKalibrering(const TSveip& kort, const TSveip& aapen, const TSveip& last,
                                           const TKalibreringssett& sett, TKalibreringsfeil& feil)
{
    using A = TKalibreringsfeil::TArt;
    using S = TKalibreringsfeil::TStandard;
    feil = {};
    const auto avvis = [&](A art, S hvilken, double mhz = 0.0, double verdi = 0.0, double ventet = 0.0,
                           std::size_t indeks = 0) {
        feil.Art = art;
        feil.Standard = hvilken;
        feil.MHz = mhz;
        feil.Verdi = verdi;
        feil.Ventet = ventet;
        feil.Indeks = indeks;
        return std::nullopt;
    };
    // The short is the yardstick and stands first; compared with itself it passes, so a difference
    // is reported on the open or the load.
    const std::pair<const TSveip*, S> maalte[] = {{&kort, S::Kort}, {&aapen, S::Aapen}, {&last, S::Last}};
    const double referanse = kort.Referanse();
    for (const auto& [s, hvilken] : maalte) {
        if (!s->HarImpedans())
            return avvis(A::UtenFase, hvilken);
        if (s->Referanse() != referanse)
            return avvis(A::UlikReferanse, hvilken, 0.0, s->Referanse(), referanse);
        if (s->Antall() != kort.Antall())
            return avvis(A::UliktAntall, hvilken, 0.0, static_cast<double>(s->Antall()),
                         static_cast<double>(kort.Antall()));
    }
    if (!Gyldig(sett.Kort))
        return avvis(A::UgyldigSett, S::Kort);
    if (!Gyldig(sett.Aapen))
        return avvis(A::UgyldigSett, S::Aapen);
    if (!Gyldig(sett.Last, referanse))
        return avvis(A::UgyldigSett, S::Last);
    for (const S hvilken : {S::Kort, S::Aapen, S::Last})
        if (const TKjentStandard* f = Fil(sett, hvilken); f && f->Referanse != referanse)
            return avvis(A::UlikReferanse, hvilken, 0.0, f->Referanse, referanse);

    TKalibrering kal;
    kal.Referanse = referanse;
    kal.Sett = sett;
    kal.FrekvMHz.reserve(kort.Antall());
    kal.Ledd.reserve(kort.Antall());
    const std::pair<S, S> par[] = {{S::Kort, S::Aapen}, {S::Kort, S::Last}, {S::Aapen, S::Last}};
    for (std::size_t i = 0; i < kort.Antall(); ++i) {
        const double f = kort.FrekvMHz(i);
        std::array<TKompleks, 3> m, k;
        for (const auto& [s, hvilken] : maalte) {
            // The enum's values 0, 1 and 2 are the places in m, and k below is filled in the same
            // order, so one index means one standard in both.
            const std::size_t n = static_cast<std::size_t>(hvilken);
            if (!LikFrekvens(s->FrekvMHz(i), f))
                return avvis(A::UlikeFrekvenser, hvilken, s->FrekvMHz(i), 0.0, f, i);
            m[n] = s->Gamma(i);
            if (!std::isfinite(m[n].Re) || !std::isfinite(m[n].Im) || !std::isfinite((*s)[i].A))
                return avvis(A::IkkeEndelig, hvilken, f, 0.0, 0.0, i);
        }
        // Strictly rising frequencies are what lets FeilleddVed use a binary search and divide by
        // the distance between neighbours.
        if (i > 0 && !(f > kal.FrekvMHz.back()))
            return avvis(A::IkkeStigende, S::Kort, f, 0.0, kal.FrekvMHz.back(), i);
        for (const S hvilken : {S::Kort, S::Aapen, S::Last}) {
            const TKjentStandard* fil = Fil(sett, hvilken);
            Kx g;
            // Must come before the reflections below are taken, since those functions give 0
            // rather than a failure outside a file's range.
            if (fil && !GammaVed(*fil, f, g))
                return avvis(A::DefinisjonUtenfor, hvilken, f, fil->FrekvMHz.empty() ? 0.0 : fil->FrekvMHz.front(),
                             fil->FrekvMHz.empty() ? 0.0 : fil->FrekvMHz.back(), i);
        }
        k = {KortGamma(sett, f, referanse), AapenGamma(sett, f, referanse), LastGamma(sett, f, referanse)};
        for (const TKompleks& g : k)
            if (!std::isfinite(g.Re) || !std::isfinite(g.Im))
                return avvis(A::IngenTallverdi, S::Kort, f, 0.0, 0.0, i);
        // Ideal standards lie 2 apart (short and open) or 1 apart (the load and either). The
        // definitions are tested before the measurements, so a kit with two nearly equal standards
        // is not reported as a bad measurement. The negated comparisons also refuse NaN.
        for (const auto& [x, y] : par) {
            const std::size_t a = static_cast<std::size_t>(x), b = static_cast<std::size_t>(y);
            const double definert = std::abs(K(k[a]) - K(k[b]));
            if (!(definert >= MinsteDefinerteAvstand)) {
                feil.Annen = y;
                return avvis(A::ForLikeDefinert, x, f, definert, 0.0, i);
            }
            const double maaltAvstand = std::abs(K(m[a]) - K(m[b]));
            if (!(maaltAvstand >= MinsteMaalteAvstand)) {
                feil.Annen = y;
                return avvis(A::ForLikeMaalt, x, f, maaltAvstand, 0.0, i);
            }
        }
        TFeilledd ledd;
        if (!Feilledd(m, k, ledd))
            return avvis(A::IngenTallverdi, S::Kort, f, 0.0, 0.0, i);
        kal.FrekvMHz.push_back(f);
        kal.Ledd.push_back(ledd);
    }
    return kal;
}

bool FeilleddVed(const TKalibrering& kal, double mhz, TFeilledd& ledd)
{
    const std::vector<double>& fr = kal.FrekvMHz;
    if (fr.empty() || kal.Ledd.size() != fr.size())
        return false;
    const double tol = Frekvenstoleranse * std::abs(mhz);
    if (!(mhz >= fr.front() - tol && mhz <= fr.back() + tol))
        return false;
    const std::size_t i = static_cast<std::size_t>(std::lower_bound(fr.begin(), fr.end(), mhz) - fr.begin());
    if (i < fr.size() && std::abs(fr[i] - mhz) <= tol) {
        ledd = kal.Ledd[i];
        return true;
    }
    // lower_bound gives the first point not below mhz, so a point that mhz exceeds by a rounding
    // lies at i − 1 and needs its own test. With it, a sweep at the calibration's frequencies gets
    // the stored terms unblended.
    if (i > 0 && std::abs(fr[i - 1] - mhz) <= tol) {
        ledd = kal.Ledd[i - 1];
        return true;
    }
    if (i == 0 || i >= fr.size()) {
        ledd = i == 0 ? kal.Ledd.front() : kal.Ledd.back();
        return true;
    }
    const double t = (mhz - fr[i - 1]) / (fr[i] - fr[i - 1]);
    const auto mellom = [t](TKompleks a, TKompleks b) { return T(K(a) + t * (K(b) - K(a))); };
    const TFeilledd& a = kal.Ledd[i - 1];
    const TFeilledd& b = kal.Ledd[i];
    ledd = {mellom(a.E00, b.E00), mellom(a.E11, b.E11), mellom(a.E10E01, b.E10E01)};
    return true;
}

// Undoes Maalt. With e00 = 0.1, e11 = 0.2 and e10e01 = 0.9, a reading of 0.6 gives d = 0.5 and
// then 0.5 / (0.9 + 0.1) = 0.5. The denominator is not tested here; Kalibrer checks that the
// result is finite.
TKompleks Korrigert(TKompleks maalt, const TFeilledd& ledd)
{
    const Kx d = K(maalt) - K(ledd.E00);
    return T(d / (K(ledd.E10E01) + K(ledd.E11) * d));
}

TKompleks Maalt(TKompleks faktisk, const TFeilledd& ledd)
{
    const Kx g = K(faktisk);
    return T(K(ledd.E00) + K(ledd.E10E01) * g / (1.0 - K(ledd.E11) * g));
}

TKalibrert Kalibrer(const TSveip& maalt, const TKalibrering& kal, TSveipPtr& ut)
{
    TKalibrert svar;
    // Cleared first, so that each refusal below leaves the caller with null.
    ut.reset();
    svar.FraMHz = kal.ForsteMHz();
    svar.TilMHz = kal.SisteMHz();
    const auto avvis = [&](double mhz, double g) {
        svar.Ok = false;
        svar.FeilMHz = mhz;
        svar.FeilGamma = g;
        return svar;
    };
    if (!maalt.HarImpedans()) {
        svar.Ok = false;
        svar.UtenImpedans = true;
        return svar;
    }
    const double referanse = maalt.Referanse();
    const bool omregn = referanse != kal.Referanse;
    if (omregn)
        svar.Kalibreringsreferanse = kal.Referanse;
    std::vector<TSveippunkt> punkter;
    punkter.reserve(maalt.Antall());
    for (std::size_t i = 0; i < maalt.Antall(); ++i) {
        const double f = maalt.FrekvMHz(i);
        const TKompleks gm = maalt.Gamma(i);
        TFeilledd ledd;
        if (!FeilleddVed(kal, f, ledd)) {
            ++svar.Utenfor; // nothing to calibrate it by: as measured
            punkter.push_back(maalt.Form() == TSveip::TForm::Refleksjon ? maalt[i]
                                                                         : TSveippunkt{f, gm.Re, gm.Im, maalt.SWR(i)});
            continue;
        }
        // A reflection beyond any number has no place the error terms can take it from.
        if (maalt.Form() == TSveip::TForm::Refleksjon && !std::isfinite(maalt[i].A))
            return avvis(f, INFINITY);
        Kx g = K(gm);
        // The error terms hold only against the calibration's reference, so Γ is moved there,
        // corrected and moved back. Going from 50 to 75 Ω, a Γ of 0 becomes −25 / 125 = −0.2.
        if (omregn)
            g = Omregnet(g, referanse, kal.Referanse);
        g = K(Korrigert(T(g), ledd));
        if (omregn)
            g = Omregnet(g, kal.Referanse, referanse);
        const double grad = std::abs(g);
        if (!Endelig(g) || !std::isfinite(grad))
            return avvis(f, grad);
        ++svar.Kalibrerte;
        // The slack keeps a total reflection that rounding has put just above 1 from being
        // counted.
        if (grad > 1.0 + 1e-9) {
            ++svar.OverEn;
            if (grad > svar.MestGamma) {
                svar.MestGamma = grad;
                svar.MestMHz = f;
            }
            if (grad > AvvisGamma)
                ++svar.OverGrensen;
        }
        punkter.push_back({f, g.real(), g.imag(), SWRFraGamma(grad)});
    }
    // Has to precede the majority test, which 0 of 0 points would pass, returning an uncorrected
    // sweep as calibrated.
    if (svar.Kalibrerte == 0) {
        svar.Ok = false;
        svar.IngenOverlapp = true;
        svar.SveipFraMHz = maalt.ForsteMHz();
        svar.SveipTilMHz = maalt.SisteMHz();
        return svar;
    }
    // Refused only when more than half of the calibrated points are over the limit: of 100, 50 are
    // accepted and 51 are not. Points outside the calibration's range do not count on either side.
    if (2 * svar.OverGrensen > svar.Kalibrerte)
        return avvis(svar.MestMHz, svar.MestGamma);
    ut = std::make_shared<const TSveip>(TSveip::TForm::Refleksjon, referanse, std::move(punkter));
    return svar;
}
