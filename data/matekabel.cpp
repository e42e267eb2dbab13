// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/matekabel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <complex>
#include <numbers>

namespace {

using Kx = std::complex<double>; // the arithmetic of the transforms

// dB of matched loss per neper.
const double DBPerNeper = 20.0 / std::numbers::ln10;

Kx K(TKompleks z) { return {z.Re, z.Im}; }

// dB per 100 m from 100 ft (×1/0.3048): the datasheets of American makers give feet.
constexpr double Fra100ft(double db) { return db / 0.3048; }

// The load of a line of impedance z0 and propagation γl whose input shows zInn:
// Z_L = Z0 · (Z_in − Z0·tanh γl) / (Z0 − Z_in·tanh γl).
Kx Last(Kx zInn, double z0, Kx gammaL)
{
    const Kx t = std::tanh(gammaL);
    return z0 * (zInn - z0 * t) / (z0 - zInn * t);
}

// Linear interpolation of the measured cable's reflection at f; false outside its range.
bool GammaVed(const TMaaltKabel& k, double f, Kx& g)
{
    const auto& fr = k.FrekvMHz;
    if (fr.empty() || f < fr.front() || f > fr.back())
        return false;
    const std::size_t i = static_cast<std::size_t>(std::upper_bound(fr.begin(), fr.end(), f) - fr.begin());
    if (i == 0) {
        g = K(k.Gamma.front());
        return true;
    }
    if (i >= fr.size()) {
        g = K(k.Gamma.back());
        return true;
    }
    const double t = fr[i] > fr[i - 1] ? (f - fr[i - 1]) / (fr[i] - fr[i - 1]) : 0.0;
    g = K(k.Gamma[i - 1]) + t * (K(k.Gamma[i]) - K(k.Gamma[i - 1]));
    return true;
}

TSveippunkt Punkt(double mhz, Kx z, double referanse)
{
    return {mhz, z.real(), z.imag(), SWRFraImpedans(z.real(), z.imag(), referanse)};
}

// |Γ| of the load against the reference, above 1 when its resistance is negative.
double Refleksjonsgrad(Kx z, double referanse) { return Absverdi(Refleksjon(z.real(), z.imag(), referanse)); }

// A passive load reflects at most all; what comes out above that by more than rounding is counted.
constexpr double GammaMargin = 1e-9;

// A measured open or short: noise lets it read a little above 1, a passive cable no more. Below
// the lower bound the round trip has lost more than 60 dB, which leaves the correction nothing
// but noise to divide by: that is a load, or a cable no measurement looks through.
constexpr double KabelGammaMaks = 1.02;
constexpr double KabelGammaMin = 1e-3;

// Γ against r1 of the load whose Γ against r0 is g: (r0 − r1 + g·(r0 + r1)) / (r0 + r1 + g·(r0 − r1)).
Kx Omregnet(Kx g, double r0, double r1) { return (r0 - r1 + g * (r0 + r1)) / (r0 + r1 + g * (r0 - r1)); }

} // namespace

double TKabelmodell::TapDB100m(double mhz) const
{
    if (Tap.empty() || !(mhz > 0.0))
        return 0.0;
    if (Tap.size() == 1 || Tap[0].MHz == Tap[1].MHz)
        return Tap[0].DBPer100m * std::sqrt(mhz / Tap[0].MHz);
    // a·√f + b·f through both points.
    const double s1 = std::sqrt(Tap[0].MHz), s2 = std::sqrt(Tap[1].MHz);
    const double d = s1 * Tap[1].MHz - s2 * Tap[0].MHz;
    const double a = (Tap[0].DBPer100m * Tap[1].MHz - Tap[1].DBPer100m * Tap[0].MHz) / d;
    const double b = (s1 * Tap[1].DBPer100m - s2 * Tap[0].DBPer100m) / d;
    return a * std::sqrt(mhz) + b * mhz;
}

std::string Modellfeil(const TKabelmodell& k)
{
    // No cable is made outside these: a line of 1 mΩ or a velocity factor of 1e-9 gives only
    // numbers without meaning.
    if (!(k.Z0 >= 1.0) || !(k.Z0 <= 1000.0))
        return "Z0 må ligge mellom 1 og 1000 Ω";
    if (!(k.LengdeM >= 0.0) || !(k.LengdeM <= 100000.0))
        return "lengden må ligge mellom 0 og 100 km";
    if (!(k.VF >= 0.1) || !(k.VF <= 1.0))
        return "hastighetsfaktoren må ligge mellom 0,1 og 1";
    if (k.Tap.size() > 2)
        return "tapet gis ved én eller to frekvenser";
    for (const TTappunkt& t : k.Tap)
        if (!(t.MHz > 0.0) || !std::isfinite(t.MHz) || !(t.DBPer100m >= 0.0) || !std::isfinite(t.DBPer100m))
            return "tapet gis som dB per 100 m (0 eller mer) ved en frekvens over 0 MHz";
    if (k.Tap.size() == 2 && k.Tap[0].MHz == k.Tap[1].MHz)
        return "de to tapene må gjelde hver sin frekvens";
    return {};
}

// Velocity factor and matched loss as the makers publish them (loss given per 100 ft converted to
// per 100 m). Figures:
//   RG-58      Belden 8259 (RG-58A/U) datasheet: VP 66 %, 1.4 dB/100 ft at 10 MHz, 4.9 at 100 MHz.
//   RG-8X      Belden 9258 datasheet: VP 82 %, 1.0 dB/100 ft at 10 MHz, 4.7 at 150 MHz.
//   RG-213     Belden 8267 (RG-213/U) datasheet: VP 66 %, 0.6 dB/100 ft at 10 MHz, 1.9 at 100 MHz.
//   LMR-240    Times Microwave LMR-240 datasheet: VP 84 %, 1.3 dB/100 ft at 30 MHz, 5.3 at 450 MHz.
//   LMR-400    Times Microwave LMR-400 datasheet: VP 85 %, 0.7 dB/100 ft at 30 MHz, 2.7 at 450 MHz.
//   LMR-600    Times Microwave LMR-600 datasheet: VP 87 %, 0.4 dB/100 ft at 30 MHz, 1.7 at 450 MHz.
//   9913       Belden 9913 datasheet: VP 84 %, 0.5 dB/100 ft at 10 MHz, 2.8 at 450 MHz.
//   Ecoflex 10 SSB-Electronic Ecoflex 10 datasheet: VF 0.85, 1.2 dB/100 m at 10 MHz, 3.9 at 100 MHz.
//   RG-59      Belden 8241 (RG-59/U) datasheet: 75 Ω, VP 66 %, 1.1 dB/100 ft at 10 MHz, 3.4 at 100 MHz.
//   450 Ω      Window line, 450 Ω nominal (JSC 1318 / Wireman 551 type): VF 0.91, 0.2 dB/100 m at
//              10 MHz, 0.8 at 100 MHz (dry). Wet window line changes a good deal.
const std::array<TKabeltype, 10> Kabeltyper = {{
    {"RG-58", 50.0, 0.66, {{10.0, Fra100ft(1.4)}, {100.0, Fra100ft(4.9)}}},
    {"RG-8X", 50.0, 0.82, {{10.0, Fra100ft(1.0)}, {150.0, Fra100ft(4.7)}}},
    {"RG-213", 50.0, 0.66, {{10.0, Fra100ft(0.6)}, {100.0, Fra100ft(1.9)}}},
    {"LMR-240", 50.0, 0.84, {{30.0, Fra100ft(1.3)}, {450.0, Fra100ft(5.3)}}},
    {"LMR-400", 50.0, 0.85, {{30.0, Fra100ft(0.7)}, {450.0, Fra100ft(2.7)}}},
    {"LMR-600", 50.0, 0.87, {{30.0, Fra100ft(0.4)}, {450.0, Fra100ft(1.7)}}},
    {"9913", 50.0, 0.84, {{10.0, Fra100ft(0.5)}, {450.0, Fra100ft(2.8)}}},
    {"Ecoflex 10", 50.0, 0.85, {{10.0, 1.2}, {100.0, 3.9}}},
    {"RG-59", 75.0, 0.66, {{10.0, Fra100ft(1.1)}, {100.0, Fra100ft(3.4)}}},
    {"450 Ω stigeledning", 450.0, 0.91, {{10.0, 0.2}, {100.0, 0.8}}},
}};

const TKabeltype* FinnKabeltype(std::string_view navn)
{
    // Letters and digits only, small: "rg213" is "RG-213", "450" is the window line.
    const auto nokkel = [](std::string_view s) {
        std::string n;
        for (const char c : s)
            if (std::isalnum(static_cast<unsigned char>(c)))
                n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return n;
    };
    const std::string n = nokkel(navn);
    for (const TKabeltype& t : Kabeltyper) {
        const std::string k = nokkel(t.Navn);
        if (!n.empty() && (k == n || (k.rfind(n, 0) == 0 && n == "450")))
            return &t;
    }
    return nullptr;
}

TKabelmodell Modell(const TKabeltype& type, double lengdeM)
{
    TKabelmodell m;
    m.Type = std::string(type.Navn);
    m.Z0 = type.Z0;
    m.LengdeM = lengdeM;
    m.VF = type.VF;
    m.Tap = {type.Tap[0], type.Tap[1]};
    return m;
}

TMaaltKabel MaaltKabel(const TMaalefil& kabelfil, bool kortsluttet)
{
    TMaaltKabel k;
    k.Filnavn = kabelfil.Filnavn;
    k.Kortsluttet = kortsluttet;
    k.Referanse = kabelfil.Referanse();
    const TSveip& s = kabelfil.Sveip();
    k.FrekvMHz.reserve(s.Antall());
    k.Gamma.reserve(s.Antall());
    for (std::size_t i = 0; i < s.Antall(); ++i) {
        // Equal frequencies: the first counts, so the interpolation has distinct neighbours.
        if (!k.FrekvMHz.empty() && s.FrekvMHz(i) <= k.FrekvMHz.back())
            continue;
        k.FrekvMHz.push_back(s.FrekvMHz(i));
        k.Gamma.push_back(s.Gamma(i));
    }
    return k;
}

std::optional<TKabelavvik> Kabelavvik(const TMaaltKabel& k)
{
    std::optional<TKabelavvik> hoy, lav;
    for (std::size_t i = 0; i < k.Gamma.size(); ++i) {
        const double g = Absverdi(k.Gamma[i]);
        if (g > KabelGammaMaks && (!hoy || g > hoy->Gamma))
            hoy = TKabelavvik{true, k.FrekvMHz[i], g};
        if (g < KabelGammaMin && !lav)
            lav = TKabelavvik{false, k.FrekvMHz[i], g};
    }
    return hoy ? hoy : lav;
}

TKorrigert Korriger(const TSveip& maalt, const TMatekabel& kabel, TSveipPtr& ut)
{
    TKorrigert svar;
    ut.reset();
    const double referanse = maalt.Referanse();
    std::vector<TSveippunkt> punkter;
    punkter.reserve(maalt.Antall());
    const TKabelmodell& m = kabel.Modell;
    const TMaaltKabel& mk = kabel.Maalt;
    const bool modell = kabel.Art == TMatekabel::TArt::Modell;
    if (!modell && !mk.FrekvMHz.empty()) {
        svar.FraMHz = mk.FrekvMHz.front();
        svar.TilMHz = mk.FrekvMHz.back();
    }
    const bool omregn = !modell && mk.Referanse != referanse;
    if (omregn)
        svar.Kabelreferanse = mk.Referanse;
    const auto avvis = [&](double mhz, double g) {
        svar.Ok = false;
        svar.FeilMHz = mhz;
        svar.FeilGamma = g;
        return svar;
    };
    for (std::size_t i = 0; i < maalt.Antall(); ++i) {
        const double f = maalt.FrekvMHz(i);
        Kx zLast;
        double g = 0.0; // |Γ_L|
        if (modell) {
            const double alfa = m.TapDB100m(f) / 100.0 / DBPerNeper;                   // Np/m
            const double beta = 2.0 * std::numbers::pi * f * 1e6 / (m.VF * Lyshastighet); // rad/m
            zLast = Last(K(maalt.Impedans(i)), m.Z0, Kx(alfa, beta) * m.LengdeM);
            g = Refleksjonsgrad(zLast, referanse);
        } else {
            Kx gKabel;
            if (!GammaVed(mk, f, gKabel) || std::abs(gKabel) == 0.0) {
                ++svar.Utenfor; // no cable measured here: as measured
                const TKompleks z = maalt.Impedans(i);
                punkter.push_back({f, z.Re, z.Im, maalt.SWR(i)});
                continue;
            }
            if (omregn)
                gKabel = Omregnet(gKabel, mk.Referanse, referanse);
            // Γ_in = Γ_L · e^(−2γl) for a line of the reference's impedance; the open cable
            // measures e^(−2γl) itself, the shorted one its negative.
            const Kx gInn = K(maalt.Gamma(i));
            const Kx gLast = (mk.Kortsluttet ? -gInn : gInn) / gKabel;
            g = std::abs(gLast);
            // As the reader has it: a load that reflects all, at its own place on the rim.
            const Kx nevner = 1.0 - gLast;
            zLast = std::norm(nevner) < 1e-18 ? Kx(TotalRefleksjon, 0.0) : referanse * (1.0 + gLast) / nevner;
        }
        if (!std::isfinite(g) || !std::isfinite(zLast.real()) || !std::isfinite(zLast.imag()))
            return avvis(f, g);
        ++svar.Korrigerte;
        if (g > 1.0 + GammaMargin) {
            ++svar.OverEn;
            if (g > svar.MestGamma) {
                svar.MestGamma = g;
                svar.MestMHz = f;
            }
            if (g > AvvisGamma)
                ++svar.OverGrensen;
        }
        // Above 1 the load's resistance is negative: kept as it came out, with SWR ∞ (Punkt), as
        // the reader keeps a measured |Γ| ≥ 1.
        punkter.push_back(Punkt(f, zLast, referanse));
    }
    if (2 * svar.OverGrensen > svar.Korrigerte)
        return avvis(svar.MestMHz, svar.MestGamma);
    ut = std::make_shared<const TSveip>(TSveip::TForm::Impedans, referanse, std::move(punkter));
    return svar;
}

TKabelegenskaper Kabelegenskaper(const TMaaltKabel& k)
{
    // The phase of e^(−2jβl) falls by 4π·f·l_el / c: a least-squares line through the unwrapped
    // phase gives l_el from its slope. A shorted cable adds π, which the slope does not see.
    TKabelegenskaper e;
    const std::size_t n = k.FrekvMHz.size();
    if (n < 3)
        return e;
    std::vector<double> fase(n);
    double forrige = 0.0, sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double v = std::arg(K(k.Gamma[i]));
        if (i == 0) {
            sum = v;
        } else {
            double d = v - forrige;
            while (d > std::numbers::pi)
                d -= 2.0 * std::numbers::pi;
            while (d < -std::numbers::pi)
                d += 2.0 * std::numbers::pi;
            sum += d;
        }
        forrige = v;
        fase[i] = sum;
    }
    double sf = 0.0, sp = 0.0, sff = 0.0, sfp = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double f = k.FrekvMHz[i] * 1e6;
        sf += f;
        sp += fase[i];
        sff += f * f;
        sfp += f * fase[i];
    }
    const double nn = static_cast<double>(n);
    const double nevner = nn * sff - sf * sf;
    if (!(nevner > 0.0))
        return e;
    const double helning = (nn * sfp - sf * sp) / nevner; // rad per Hz
    e.ElektriskLengdeM = -helning * Lyshastighet / (4.0 * std::numbers::pi);
    e.Gyldig = e.ElektriskLengdeM > 0.0;
    return e;
}

std::optional<double> KabeltapDB(const TMaaltKabel& k, double mhz)
{
    Kx g;
    if (!GammaVed(k, mhz, g) || !(std::abs(g) > 0.0))
        return std::nullopt;
    // There and back: the return loss is twice the matched loss.
    return -10.0 * std::log10(std::abs(g));
}
