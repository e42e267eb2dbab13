// SPDX-License-Identifier: GPL-3.0-or-later
#include "data/klipprad.h"

#include "data/tall.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

bool ErSiffer(char c) { return c >= '0' && c <= '9'; }
// Bytes of UTF-8 beyond ASCII count as letters: "21.6mø" is no length either.
bool ErBokstav(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// The length a run of digits and separators starting at i gives, when it has exactly one
// separator and "m" or "M" follows; i is moved past the run.
std::optional<double> LengdeVed(std::string_view s, std::size_t& i)
{
    const std::size_t start = i;
    int skilletegn = 0;
    while (i < s.size() && (ErSiffer(s[i]) || ((s[i] == '.' || s[i] == ',') && i + 1 < s.size() &&
                                               ErSiffer(s[i + 1])))) {
        skilletegn += !ErSiffer(s[i]);
        ++i;
    }
    std::size_t m = i;
    if (m < s.size() && s[m] == ' ')
        ++m;
    if (skilletegn != 1 || m >= s.size() || (s[m] != 'm' && s[m] != 'M'))
        return std::nullopt;
    if (m + 1 < s.size() && (ErBokstav(s[m + 1]) || ErSiffer(s[m + 1])))
        return std::nullopt;
    const std::optional<double> l = LesPositivtTall(s.substr(start, i - start));
    return l && RimeligLengde(*l) ? l : std::nullopt;
}

} // namespace

std::optional<double> LengdeFraNavn(std::string_view navn)
{
    std::optional<double> funnet;
    std::size_t i = 0;
    while (i < navn.size()) {
        // A number begins after anything but a digit or a separator between digits.
        if (!ErSiffer(navn[i])) {
            ++i;
            continue;
        }
        if (const auto l = LengdeVed(navn, i)) {
            if (funnet && *funnet != *l)
                return std::nullopt;
            funnet = l;
        }
    }
    return funnet;
}

std::optional<double> Lengde(const TMaalefil& fil)
{
    return fil.Valg.Lengde ? fil.Valg.Lengde : LengdeFraNavn(fil.Visningsnavn());
}

TKlipprad Klipprad(const TMaalefil& fil, const TBaandplan& plan, int baand, double maalMHz,
                   std::optional<double> lengdeM)
{
    TKlipprad r;
    r.MaalMHz = maalMHz;
    if (!RimeligMaal(maalMHz)) {
        r.Hindring = TKlipphindring::UgyldigMaal;
        return r;
    }
    const TDipp d = DippIBaand(fil, plan, baand);
    if (!d.Funnet || !(d.FrekvMHz > 0.0)) {
        r.Hindring = TKlipphindring::IngenDipp;
        return r;
    }
    r.DippMHz = d.FrekvMHz;
    r.Maal = plan.Har(baand) ? Maalsjekk(plan[baand], maalMHz) : TMaalSier::IBaandet;
    const double forhold = d.FrekvMHz / maalMHz;
    r.Endring = forhold - 1.0;
    // Judged at the hundredth of a percent the advice shows: +5,00 % and −5,00 % are both within
    // the rule (7,455 / 7,1 − 1 lies a hair above 0,05 and 6,745 / 7,1 − 1 a hair below).
    const auto hundredeler = [](double andel) { return std::round(std::abs(andel) * 10'000.0); };
    r.ForLangtUnna = hundredeler(r.Endring) > hundredeler(Forholdsgrense);
    if (lengdeM && RimeligLengde(*lengdeM)) {
        r.LengdeM = lengdeM;
        r.NyLengdeM = *lengdeM * forhold;
        r.EndringCm = (r.NyLengdeM - *lengdeM) * 100.0;
        r.ForsteStegCm = r.EndringCm < 0.0 ? ForsteStegAvKlipp * r.EndringCm : r.EndringCm;
    }
    double rMaal = 0.0, x = 0.0;
    if (HarImpedans(fil) && ImpedansVed(fil, maalMHz, rMaal, x) && std::isfinite(x)) {
        r.XVedMaal = x;
        const TResonans res = Resonans(fil, plan, baand);
        const bool parallell = res.Funnet && !res.Serie;
        if (x == 0.0)
            r.XSier = TXSier::Resonans;
        else
            r.XSier = (x > 0.0) != parallell ? TXSier::ForLang : TXSier::ForKort;
    }
    return r;
}

TMaalSier Maalsjekk(const TBaand& b, double maalMHz)
{
    if (maalMHz >= b.LavMHz && maalMHz <= b.HoyMHz)
        return TMaalSier::IBaandet;
    // Near the band in kHz: 7100 for 7,1 MHz, or 7250 for a target just above 40 m.
    const double kHz = maalMHz / 1000.0;
    if (kHz >= 0.9 * b.LavMHz && kHz <= 1.1 * b.HoyMHz)
        return TMaalSier::TroligKHz;
    return TMaalSier::UtenforBaandet;
}

TToMaalinger ToMaalinger(double fA, double lA, double fB, double lB, double maalMHz)
{
    TToMaalinger t;
    if (fA == fB) {
        t.Hindring = TTilpasningshindring::LikeDipper;
        return t;
    }
    if (lA == lB) {
        t.Hindring = TTilpasningshindring::LikeLengder;
        return t;
    }
    t.N = (fB * lB - fA * lA) / (fA - fB);
    t.C = fA * (lA + t.N);
    t.LengdeMaalM = t.C / maalMHz - t.N;
    if (!std::isfinite(t.N) || !std::isfinite(t.LengdeMaalM) || std::abs(t.N) > std::min(lA, lB) ||
        !(t.C > 0.0) || !(t.LengdeMaalM > 0.0))
        t.Hindring = TTilpasningshindring::Urimelig;
    else if (t.N < -NegativEndeeffektgrense * std::min(lA, lB))
        t.NegativAndel = -t.N / std::min(lA, lB);
    return t;
}

TToMaalinger ToMaalinger(const TMaalefil& a, std::optional<double> lA, const TMaalefil& b,
                         std::optional<double> lB, const TBaandplan& plan, int baand,
                         double maalMHz)
{
    TToMaalinger t;
    const TDipp dA = DippIBaand(a, plan, baand);
    const TDipp dB = DippIBaand(b, plan, baand);
    if (!dA.Funnet || !dB.Funnet) {
        t.Hindring = TTilpasningshindring::ManglerDipp;
        t.UtenDippA = !dA.Funnet;
        t.UtenDippB = !dB.Funnet;
    }
    else if (!lA || !lB)
        t.Hindring = TTilpasningshindring::ManglerLengde;
    else
        t = ToMaalinger(dA.FrekvMHz, *lA, dB.FrekvMHz, *lB, maalMHz);
    return t;
}
