// SPDX-License-Identifier: GPL-3.0-or-later
// The conventions are those of the usual tools (scikit-rf's among them), so a curve can be held
// against theirs: the windows are the periodic ones of a DFT, the band-pass window spans the
// measured points, the low-pass window is the upper half of one twice as wide centred at DC, and
// the value at DC comes from the magnitude and the unwrapped phase of the two lowest points
// carried straight down to 0 Hz, of which only the real part counts.
#include "data/tidsdomene.h"

#include "data/fft.h"
#include "data/maalefil.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <map>
#include <mutex>
#include <numbers>
#include <utility>

namespace {

using Kx = std::complex<double>;

// The modified Bessel function of the first kind, order 0, by its power series: β up to
// StorsteBeta needs some sixty terms.
double BesselI0(double x)
{
    const double q = x * x / 4.0;
    double ledd = 1.0, sum = 1.0;
    for (int k = 1; k < 500; ++k) {
        ledd *= q / (static_cast<double>(k) * static_cast<double>(k));
        sum += ledd;
        if (ledd < sum * 1e-17)
            break;
    }
    return sum;
}

// The reflection k steps from the lowest measured point (k < 0 below it), carried straight from the
// two lowest points in magnitude and unwrapped phase.
Kx Utvidet(TKompleks g0, TKompleks g1, double k)
{
    const double m0 = Absverdi(g0), m1 = Absverdi(g1);
    const double f0 = std::atan2(g0.Im, g0.Re);
    double d = std::atan2(g1.Im, g1.Re) - f0;
    if (d > std::numbers::pi)
        d -= 2.0 * std::numbers::pi;
    else if (d < -std::numbers::pi)
        d += 2.0 * std::numbers::pi;
    return std::polar(1.0, f0 + d * k) * (m0 + (m1 - m0) * k);
}

// The samples of a period in the order they are shown: from the guard's start before t = 0.
std::size_t Plass(std::size_t i, std::size_t vakt, std::size_t m) { return (i + m - vakt) % m; }

// Parabola through three neighbours: where its top lies (−½ … ½ from the middle) and its height.
std::pair<double, double> Toppen(double a, double b, double c)
{
    const double n = a - 2.0 * b + c;
    if (!(n < 0.0))
        return {0.0, b};
    const double p = std::clamp(0.5 * (a - c) / n, -0.5, 0.5);
    return {p, b - 0.25 * (a - c) * p};
}

} // namespace

double Vindusverdi(const TVindu& v, double x)
{
    x = std::clamp(x, -1.0, 1.0);
    switch (v.Form) {
    case TVindusform::Rektangulaer: return 1.0;
    case TVindusform::Hann: return 0.5 * (1.0 + std::cos(std::numbers::pi * x));
    case TVindusform::Kaiser: break;
    }
    const double beta = std::clamp(v.Beta, 0.0, StorsteBeta);
    return BesselI0(beta * std::sqrt(std::max(0.0, 1.0 - x * x))) / BesselI0(beta);
}

TVindu NesteVindu(const TVindu& v, int steg)
{
    constexpr TVindu tre[] = {SkarptVindu, NormaltVindu, GlattVindu};
    const double beta = v.Form == TVindusform::Rektangulaer ? 0.0 : v.Form == TVindusform::Hann ? 5.0 : v.Beta;
    int i = 0;
    for (int j = 1; j < 3; ++j)
        if (std::abs(tre[j].Beta - beta) < std::abs(tre[i].Beta - beta))
            i = j;
    const bool blant = v == tre[i];
    if (steg > 0 && (blant || tre[i].Beta <= beta))
        i = std::min(2, i + 1);
    else if (steg < 0 && (blant || tre[i].Beta >= beta))
        i = std::max(0, i - 1);
    return tre[i];
}

double TVinduslober::Omhylling(double d) const
{
    if (Omhyllingskurve.empty())
        return 1.0;
    const double j = std::abs(d) * Oppdeling;
    const double n = static_cast<double>(Omhyllingskurve.size() - 1);
    if (j <= n)
        return Omhyllingskurve[static_cast<std::size_t>(j)];
    // Beyond the table no window's lobes fall slower than the rectangle's, as 1/d.
    return Omhyllingskurve.back() * n / j;
}

const TVinduslober& Vinduslober(const TVindu& v)
{
    static std::mutex laas;
    static std::map<std::pair<int, double>, TVinduslober> kjente;
    const std::lock_guard l(laas);
    const std::pair<int, double> nokkel{static_cast<int>(v.Form), v.Form == TVindusform::Kaiser ? v.Beta : 0.0};
    if (const auto f = kjente.find(nokkel); f != kjente.end())
        return f->second;
    // The pulse of a lone reflection, as a band of 256 points shows it, 16 samples a cell.
    constexpr std::size_t N = 256;
    std::vector<Kx> x(N * TVinduslober::Oppdeling);
    for (std::size_t n = 0; n < N; ++n)
        x[n] = Vindusverdi(v, 2.0 * static_cast<double>(n) / N - 1.0);
    FFT(x, true);
    const std::size_t halv = x.size() / 2;
    std::vector<double> a(halv + 1);
    for (std::size_t m = 0; m <= halv; ++m)
        a[m] = std::abs(x[m]) / std::abs(x[0]);
    std::size_t null = 0;
    while (null < halv && a[null + 1] < a[null])
        ++null;
    TVinduslober lober;
    lober.Hovedlobe = static_cast<double>(null) / TVinduslober::Oppdeling;
    lober.Omhyllingskurve.assign(halv + 1, 0.0);
    double hoyest = 0.0;
    for (std::size_t m = halv + 1; m-- > 0;) {
        if (m >= null)
            hoyest = std::max(hoyest, a[m]);
        lober.Omhyllingskurve[m] = m < null ? 1.0 : hoyest;
    }
    lober.Sidelobe = null <= halv ? lober.Omhyllingskurve[null] : 0.0;
    return kjente.emplace(nokkel, std::move(lober)).first->second;
}

TTidsinndata Tidsinndata(const TSveip& s)
{
    TTidsinndata d;
    d.Referanse = s.Referanse();
    d.BareSWR = !s.HarImpedans();
    d.Hz.reserve(s.Antall());
    d.Gamma.reserve(s.Antall());
    for (std::size_t i = 0; i < s.Antall(); ++i) {
        const double hz = s.FrekvMHz(i) * 1e6;
        if (!d.Hz.empty() && !(hz > d.Hz.back()))
            continue; // of equal frequencies the first counts
        d.Hz.push_back(hz);
        d.Gamma.push_back(s.Gamma(i));
    }
    return d;
}

TTidsinndata Tidsinndata(const TMaaltKabel& k)
{
    TTidsinndata d;
    d.Referanse = k.Referanse;
    for (std::size_t i = 0; i < k.FrekvMHz.size() && i < k.Gamma.size(); ++i) {
        const double hz = k.FrekvMHz[i] * 1e6;
        if (!d.Hz.empty() && !(hz > d.Hz.back()))
            continue;
        d.Hz.push_back(hz);
        d.Gamma.push_back(k.Gamma[i]);
    }
    return d;
}

TTidsgrunnlag Tidsgrunnlag(const TTidsinndata& d)
{
    TTidsgrunnlag g;
    g.Punkter = d.Hz.size();
    if (d.BareSWR) {
        g.Hinder = TTidshinder::BareSWR;
        return g;
    }
    if (g.Punkter < MinsteTidspunkter) {
        g.Hinder = TTidshinder::ForFaaPunkter;
        return g;
    }
    g.ForsteHz = d.Hz.front();
    g.StegHz = (d.Hz.back() - d.Hz.front()) / static_cast<double>(g.Punkter - 1);
    for (std::size_t i = 0; i < g.Punkter; ++i) {
        if (!std::isfinite(d.Gamma[i].Re) || !std::isfinite(d.Gamma[i].Im)) {
            g.Hinder = TTidshinder::UgyldigPunkt;
            g.UgyldigVed = i;
            return g;
        }
        if (std::abs(d.Hz[i] - (g.ForsteHz + static_cast<double>(i) * g.StegHz)) > Stegtoleranse * g.StegHz) {
            g.Hinder = TTidshinder::UjevneSteg;
            g.UjevntVed = i;
            return g;
        }
    }
    const double r = g.ForsteHz / g.StegHz;
    const double n0 = std::round(r);
    if (!(std::abs(r - n0) <= Stegtoleranse) || n0 < 0.0) {
        g.Lavpasshinder = TLavpasshinder::IkkeHarmonisk;
    } else if (n0 > MestEkstrapolert * (n0 + static_cast<double>(g.Punkter))) {
        g.Lavpasshinder = TLavpasshinder::LangtFraNull;
        g.Harmonisk = static_cast<std::size_t>(std::min(n0, 1e15));
    } else {
        g.Harmonisk = static_cast<std::size_t>(n0);
    }
    return g;
}

double SprangImpedans(double gamma, double referanse)
{
    if (!(gamma < 1.0 - 1e-9))
        return TotalRefleksjon;
    return std::max(0.0, referanse * (1.0 + gamma) / (1.0 - gamma));
}

double TTidsrespons::SprangOhm(std::size_t i) const { return SprangImpedans(Sprang[i], Referanse); }

TTidsrespons Tidsrespons(const TTidsinndata& d, const TTidsvalg& valg)
{
    TTidsrespons r;
    r.Grunnlag = Tidsgrunnlag(d);
    r.Valg = valg;
    r.Referanse = d.Referanse;
    const TTidsgrunnlag& g = r.Grunnlag;
    if (g.Hinder != TTidshinder::Ingen)
        return r;
    const std::size_t n = g.Punkter;
    const bool lavpass = valg.Lavpass && g.Lavpasshinder == TLavpasshinder::Ingen;
    // The low-pass spectrum's bins from DC to the highest point.
    const std::size_t binger = lavpass ? g.Harmonisk + n : n;
    // About four samples a point by default; a huge sweep two, which is all a real response of it
    // needs and keeps its memory within bounds.
    const std::size_t onsket =
        valg.Tidspunkter > 0 ? std::min(valg.Tidspunkter, StorsteTidspunkter)
                             : std::max<std::size_t>(1024, std::min(4 * binger, std::max<std::size_t>(std::size_t{1} << 21, 2 * binger)));
    const std::size_t m = NesteToerpotens(std::max(onsket, 2 * binger));
    const double periode = g.PeriodeS();
    r.StegS = periode / static_cast<double>(m);
    // A few cells before t = 0, so a reflection at the reference plane shows its whole pulse and
    // the step starts before it.
    const double vaktandel = std::min(4.0 / static_cast<double>(n - 1), 0.125);
    const auto vakt = static_cast<std::size_t>(std::lround(vaktandel * static_cast<double>(m)));
    r.StartS = -static_cast<double>(vakt) * r.StegS;

    std::vector<Kx> x(m);
    double vektsum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double w = Vindusverdi(valg.Vindu, 2.0 * static_cast<double>(i) / static_cast<double>(n) - 1.0);
        x[i] = w * Kx(d.Gamma[i].Re, d.Gamma[i].Im);
        vektsum += w;
    }
    FFT(x, true);
    r.Baandpass.resize(m);
    const double skala = vektsum > 0.0 ? 1.0 / vektsum : 0.0;
    for (std::size_t i = 0; i < m; ++i)
        r.Baandpass[i] = std::abs(x[Plass(i, vakt, m)]) * skala;
    if (!lavpass)
        return r;

    // Low pass: bins 0 … K at k times the step, the measured ones from Harmonisk on; DC and the
    // ones between carried down from the two lowest points; the spectrum made Hermitian, so the
    // response is real.
    const std::size_t n0 = g.Harmonisk;
    std::fill(x.begin(), x.end(), Kx());
    const double l = static_cast<double>(binger);
    double vekter = 0.0;
    for (std::size_t k = 0; k < binger; ++k) {
        Kx h = k >= n0 ? Kx(d.Gamma[k - n0].Re, d.Gamma[k - n0].Im)
                       : Utvidet(d.Gamma[0], d.Gamma[1], static_cast<double>(k) - static_cast<double>(n0));
        if (k == 0)
            h = h.real();
        const double w = Vindusverdi(valg.Vindu, static_cast<double>(k) / l);
        x[k] = w * h;
        if (k > 0)
            x[m - k] = std::conj(x[k]);
        vekter += k == 0 ? w : 2.0 * w;
    }
    r.Ekstrapolert = n0;
    FFT(x, true);
    r.Lavpass.resize(m);
    r.Sprang.resize(m);
    double sum = 0.0;
    for (std::size_t i = 0; i < m; ++i) {
        const double s = x[Plass(i, vakt, m)].real();
        // The step is the sum of the impulse from the start of the period shown, in Γ: a lone
        // reflection's pulse adds up to its Γ.
        sum += s / static_cast<double>(m);
        r.Lavpass[i] = vekter > 0.0 ? s / vekter : 0.0;
        r.Sprang[i] = sum;
    }
    return r;
}

std::vector<TTopp> StorsteTopper(const TTidsrespons& r, std::size_t antall)
{
    std::vector<TTopp> topper;
    if (r.Antall() < 3 || antall == 0)
        return topper;
    const std::vector<double>& b = r.Baandpass;
    const double celle = r.Grunnlag.OpplosningS();
    struct TKandidat {
        double Indeks, Verdi;
    };
    std::vector<TKandidat> kandidater;
    // Half a cell before the plane still counts: a reflection at the plane itself may peak there.
    const double forst = -r.StartS / r.StegS - 0.5 * celle / r.StegS;
    for (std::size_t i = 1; i + 1 < b.size(); ++i)
        if (b[i] >= MinsteTopp && b[i] >= b[i - 1] && b[i] > b[i + 1]) {
            const auto [p, v] = Toppen(b[i - 1], b[i], b[i + 1]);
            if (static_cast<double>(i) + p >= forst)
                kandidater.push_back({static_cast<double>(i) + p, v});
        }
    std::sort(kandidater.begin(), kandidater.end(),
              [](const TKandidat& a, const TKandidat& c) { return a.Verdi > c.Verdi; });
    // A peak stands where the larger ones' side lobes together could not reach it (with a margin
    // for the sampling); within a larger one's main lobe none does.
    constexpr double Margin = 1.5;
    const TVinduslober& lober = Vinduslober(r.Valg.Vindu);
    std::vector<TKandidat> valgt;
    for (const TKandidat& k : kandidater) {
        if (valgt.size() >= antall)
            break;
        double sidelober = 0.0;
        bool iHovedloben = false;
        for (const TKandidat& s : valgt) {
            const double d = std::abs(k.Indeks - s.Indeks) * r.StegS / celle;
            iHovedloben = iHovedloben || d < lober.Hovedlobe;
            sidelober += s.Verdi * lober.Omhylling(d);
        }
        if (!iHovedloben && k.Verdi > Margin * sidelober)
            valgt.push_back(k);
    }
    std::sort(valgt.begin(), valgt.end(), [](const TKandidat& a, const TKandidat& c) { return a.Indeks < c.Indeks; });
    const double ingen = std::numeric_limits<double>::quiet_NaN();
    for (const TKandidat& k : valgt) {
        TTopp t;
        t.TidS = r.StartS + k.Indeks * r.StegS;
        t.AvstandM = AvstandVed(t.TidS, r.Valg.VF);
        t.Gamma = k.Verdi;
        t.Lavpass = t.OhmEtter = ingen;
        if (r.HarLavpass()) {
            const auto i = static_cast<std::size_t>(std::clamp(std::lround(k.Indeks), 0L, static_cast<long>(r.Antall() - 1)));
            t.Lavpass = r.Lavpass[i];
            const double etter = k.Indeks + lober.Hovedlobe * celle / r.StegS;
            const auto j = static_cast<std::size_t>(std::clamp(std::lround(etter), 0L, static_cast<long>(r.Antall() - 1)));
            t.OhmEtter = r.SprangOhm(j);
        }
        topper.push_back(t);
    }
    return topper;
}

std::optional<double> ElektriskLengdeFraTopp(const TMaaltKabel& k)
{
    TTidsvalg valg;
    valg.VF = 1.0;
    const TTidsrespons r = Tidsrespons(Tidsinndata(k), valg);
    if (r.Tom())
        return std::nullopt;
    // Beyond the reference plane's own pulse.
    const double forbi = Vinduslober(valg.Vindu).Hovedlobe * r.Grunnlag.OpplosningS();
    std::optional<TTopp> enden;
    for (const TTopp& t : StorsteTopper(r, 8))
        if (t.TidS > forbi && (!enden || t.Gamma > enden->Gamma))
            enden = t;
    if (!enden)
        return std::nullopt;
    return enden->AvstandM;
}

TVFValg VFFor(const TMaalefil& fil, std::optional<double> skrevet)
{
    if (skrevet && *skrevet > 0.0)
        return {*skrevet, TVFValg::TKilde::Skrevet};
    const std::shared_ptr<const TMatekabel>& kabel = fil.Valg.Matekabel;
    if (kabel && kabel->Art == TMatekabel::TArt::Modell)
        return {kabel->Modell.VF, TVFValg::TKilde::Kabel};
    return {};
}
