// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/matekabel.h"

#include "data/oversettelse.h"
#include "data/utf8.h"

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

double TTapledd::DBPer100m(double mhz) const { return K0 + K1 * std::sqrt(mhz) + K2 * mhz; }

TTapledd TTapledd::Gjennom(TTappunkt a, TTappunkt b)
{
    const double s1 = std::sqrt(a.MHz), s2 = std::sqrt(b.MHz);
    const double d = s1 * b.MHz - s2 * a.MHz;
    return {0.0, (a.DBPer100m * b.MHz - b.DBPer100m * a.MHz) / d, (s1 * b.DBPer100m - s2 * a.DBPer100m) / d};
}

double TKabelmodell::TapDB100m(double mhz) const
{
    if (!(mhz > 0.0))
        return 0.0;
    if (Ledd)
        return Ledd->DBPer100m(mhz);
    if (Tap.empty())
        return 0.0;
    if (Tap.size() == 1 || Tap[0].MHz == Tap[1].MHz)
        return Tap[0].DBPer100m * std::sqrt(mhz / Tap[0].MHz);
    return TTapledd::Gjennom(Tap[0], Tap[1]).DBPer100m(mhz);
}

std::string Modellfeil(const TKabelmodell& k)
{
    // No cable is made outside these: a line of 1 mΩ or a velocity factor of 1e-9 gives only
    // numbers without meaning.
    if (!(k.Z0 >= 1.0) || !(k.Z0 <= 1000.0))
        return Tekst("Matekabel", "Z0 må ligge mellom 1 og 1000 Ω");
    if (!(k.LengdeM >= 0.0) || !(k.LengdeM <= 100000.0))
        return Tekst("Matekabel", "lengden må ligge mellom 0 og 100 km");
    if (!(k.VF >= 0.1) || !(k.VF <= 1.0))
        return Tekst("Matekabel", "hastighetsfaktoren må ligge mellom 0,1 og 1");
    if (k.Tap.size() > 2)
        return Tekst("Matekabel", "tapet gis ved én eller to frekvenser");
    for (const TTappunkt& t : k.Tap)
        if (!(t.MHz > 0.0) || !std::isfinite(t.MHz) || !(t.DBPer100m >= 0.0) || !std::isfinite(t.DBPer100m))
            return Tekst("Matekabel", "tapet gis som dB per 100 m (0 eller mer) ved en frekvens over 0 MHz");
    if (k.Tap.size() == 2 && k.Tap[0].MHz == k.Tap[1].MHz)
        return Tekst("Matekabel", "de to tapene må gjelde hver sin frekvens");
    if (k.Ledd && !(std::isfinite(k.Ledd->K0) && std::isfinite(k.Ledd->K1) && std::isfinite(k.Ledd->K2)))
        return Tekst("Matekabel", "kabelens tap er ikke et tall");
    return {};
}

namespace {

TKabeltype Kabel(const char* navn, double z0, double vf, TTapledd tap, const char* kilde)
{
    return {navn, z0, vf, tap, kilde};
}

// Two losses of a datasheet, in dB per 100 ft at f MHz.
TTapledd Blad100ft(double mhz1, double tap1, double mhz2, double tap2)
{
    return TTapledd::Gjennom({mhz1, Fra100ft(tap1)}, {mhz2, Fra100ft(tap2)});
}

// k0, k1, k2 in dB per 100 ft, as AC6LA's tables give them.
TTapledd Ledd100ft(double k0, double k1, double k2) { return {Fra100ft(k0), Fra100ft(k1), Fra100ft(k2)}; }

// Lower case of the letters a cable's name may have: ASCII, Latin-1, Greek and Cyrillic.
char32_t Liten(char32_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// What no name is told apart by: punctuation, signs and symbols (®, ™, ”, Ω as the unit).
bool Tegn(char32_t c)
{
    return c < 0x30 || (c > 0x39 && c < 0x41) || (c > 0x5A && c < 0x61) || (c > 0x7A && c < 0xC0) || c == 0xD7 ||
           c == 0xF7 || c == 0x3A9 || c == 0x3C9 || (c >= 0x2000 && c <= 0x2BFF) || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c >= 0xFFF0;
}

} // namespace

// Velocity factor and matched loss as the makers or a named table give them (loss per 100 ft
// converted to per 100 m). Where the figures Kurvelo first had were more than a tenth off the
// public tables (9913, RG-8X and RG-213 above 100 MHz, the window line), they are the table's;
// RG-59's centre of copper-clad steel loses more at 160 m than √f gives, which k0 carries.
//   RG-58      Belden 8259 (RG-58A/U) datasheet: VP 66 %, 1.4 dB/100 ft at 10 MHz, 4.9 at 100 MHz.
//   RG-8X      AC6LA's Belden 9258 (AntScope2's table): VP 82 %, k1 0.269040, k2 0.005725 dB/100 ft.
//   RG-213     AC6LA's Belden 8267 (AntScope2's table): VP 66 %, k1 0.189926, k2 0.002161 dB/100 ft.
//   LMR-240    Times Microwave LMR-240 datasheet: VP 84 %, 1.3 dB/100 ft at 30 MHz, 5.3 at 450 MHz.
//   LMR-400    Times Microwave LMR-400 datasheet: VP 85 %, 0.7 dB/100 ft at 30 MHz, 2.7 at 450 MHz.
//   LMR-600    Times Microwave LMR-600 datasheet: VP 87 %, 0.4 dB/100 ft at 30 MHz, 1.7 at 450 MHz.
//   9913       AC6LA's Belden 9913 (AntScope2's table): VP 84 %, k1 0.1205, k2 0.000657 dB/100 ft.
//   Ecoflex 10 SSB-Electronic Ecoflex 10 datasheet: VF 0.85, 1.2 dB/100 m at 10 MHz, 3.9 at 100 MHz.
//   RG-59      Belden 8241 (RG-59/U), 75 Ω, VP 66 %, in AC6LA's TLDetails (k0 0.594885, k1 0.319915,
//              k2 0.001754 dB/100 ft, its k0 the DC resistance's loss joined to the skin effect's as
//              the conductor's internal impedance): k0 + k1·√f + k2·f fitted to that loss from 1.8 to
//              440 MHz (within 5 %): 0.2679, 0.2637, 0.004183 dB/100 ft.
//   450 Ω      AC6LA's TLDetails, its generic 450 Ω window line (dry): VF 0.91, k1 0.022439, k2
//              0.000459 dB/100 ft (its k0 of 0.009651 changes 1.8 MHz by 2 %). Wet window line,
//              and the lines of copper-clad steel wire sold as 450 Ω, lose a good deal more.
const TKabelliste& Kabeltyper()
{
    static const TKabelliste kabler = {
        Kabel("RG-58", 50.0, 0.66, Blad100ft(10.0, 1.4, 100.0, 4.9),
              TEKST_NOOP("Kabelkilde", "datablad for Belden 8259 (RG-58A/U)")),
        Kabel("RG-8X", 50.0, 0.82, Ledd100ft(0.0, 0.269040, 0.005725),
              TEKST_NOOP("Kabelkilde", "www.ac6la.com: Belden 9258 (RG-8X), som i AntScope2s tabell")),
        Kabel("RG-213", 50.0, 0.66, Ledd100ft(0.0, 0.189926, 0.002161),
              TEKST_NOOP("Kabelkilde", "www.ac6la.com: Belden 8267 (RG-213), som i AntScope2s tabell")),
        Kabel("LMR-240", 50.0, 0.84, Blad100ft(30.0, 1.3, 450.0, 5.3),
              TEKST_NOOP("Kabelkilde", "datablad for Times Microwave LMR-240")),
        Kabel("LMR-400", 50.0, 0.85, Blad100ft(30.0, 0.7, 450.0, 2.7),
              TEKST_NOOP("Kabelkilde", "datablad for Times Microwave LMR-400")),
        Kabel("LMR-600", 50.0, 0.87, Blad100ft(30.0, 0.4, 450.0, 1.7),
              TEKST_NOOP("Kabelkilde", "datablad for Times Microwave LMR-600")),
        Kabel("9913", 50.0, 0.84, Ledd100ft(0.0, 0.1205, 0.000657),
              TEKST_NOOP("Kabelkilde", "www.ac6la.com: Belden 9913 (RG-8), som i AntScope2s tabell")),
        Kabel("Ecoflex 10", 50.0, 0.85, TTapledd::Gjennom({10.0, 1.2}, {100.0, 3.9}),
              TEKST_NOOP("Kabelkilde", "datablad for SSB-Electronic Ecoflex 10")),
        Kabel("RG-59", 75.0, 0.66, Ledd100ft(0.2679, 0.2637, 0.004183),
              TEKST_NOOP("Kabelkilde", "AC6LA TLDetails: Belden 8241 (RG-59/U), senterleder av kobberbelagt stål")),
        Kabel("450 Ω stigeledning", 450.0, 0.91, Ledd100ft(0.0, 0.022439, 0.000459),
              TEKST_NOOP("Kabelkilde", "AC6LA TLDetails: generisk 450 Ω vindusledning, tørr")),
    };
    return kabler;
}

std::string Kabelnokkel(std::string_view navn)
{
    std::string n;
    for (std::size_t i = 0; i < navn.size();) {
        const std::size_t lengde = Utf8Tegnlengde(navn, i);
        if (lengde == 0) { // not UTF-8: the byte as it is, so names of such bytes stay apart
            n += navn[i++];
            continue;
        }
        const char32_t c = Utf8Kodepunkt(navn, i, lengde);
        i += lengde;
        if (!Tegn(c))
            LeggTilUtf8(n, Liten(c));
    }
    return n;
}

const TKabeltype* FinnKabeltype(std::string_view navn, const TKabelliste& liste)
{
    for (const TKabeltype& t : liste)
        if (t.Navn == navn)
            return &t;
    const std::string n = Kabelnokkel(navn);
    if (n.empty())
        return nullptr;
    for (const TKabeltype& t : liste) {
        const std::string k = Kabelnokkel(t.Navn);
        if (k == n || (n == "450" && k.rfind(n, 0) == 0))
            return &t;
    }
    return nullptr;
}

const TKabeltype* FinnKabeltype(std::string_view navn) { return FinnKabeltype(navn, Kabeltyper()); }

TKabelmodell Modell(const TKabeltype& type, double lengdeM)
{
    TKabelmodell m;
    m.Type = type.Navn;
    m.Z0 = type.Z0;
    m.LengdeM = lengdeM;
    m.VF = type.VF;
    m.Ledd = type.Tap;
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
