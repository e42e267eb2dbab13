// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/peker.h"

#include <span>

#include "diagram/historikktegning.h"
#include "diagram/smith.h"
#include "tekst/historikk.h"
#include "tekst/tallformat.h"

#include <algorithm>
#include <cstdlib>

namespace {

std::string Ohm(double verdi)
{
    std::string t = FormaterTallKort(std::abs(verdi), "0.0");
    return (verdi < 0 && t != "0,0" ? "\u2212" : "") + t + " \u03A9";
}

std::string RogX(double r, double x) { return "R " + Ohm(r) + ", X " + Ohm(x); }

} // namespace

namespace {

// The read-out's files, each with its value, as many as a reader takes in beside the pointer;
// beyond them only their number. Thousands of names would make a line of megabytes that the
// status bar and the tooltip lay out at every move of the pointer.
class TAvlesning {
public:
    explicit TAvlesning(std::string start) : tekst_(std::move(start)) {}
    void LeggTil(const std::string& del)
    {
        if (antall_++ < MestNavngitt)
            tekst_ += (tekst_.empty() ? "" : "     ") + del;
    }
    bool Full() const { return antall_ >= MestNavngitt; }
    // Past the limit only the count is wanted: whether a file has a value, not the value.
    void Tell() { ++antall_; }
    bool Tom() const { return antall_ == 0; }
    std::string Tekst() &&
    {
        if (antall_ > MestNavngitt)
            tekst_ += "     … og " + FormaterTall(static_cast<double>(antall_ - MestNavngitt), "0") + " til";
        return std::move(tekst_);
    }

private:
    static constexpr std::size_t MestNavngitt = 40;
    std::string tekst_;
    std::size_t antall_ = 0;
};

} // namespace

std::string TPekerstyring::MusInfo() const
{
    if (v_.Type == TDiagramtype::Smith)
        return SmithInfo();
    if (v_.Type == TDiagramtype::Historikk)
        return HistorikkInfo();
    const double f = XTilFrekvens(A(), p_.MusX);
    TAvlesning tekst("f = " + FormaterTallKort(f, "0.0000") + " MHz");
    for (const auto& fil : filer_) {
        if (!fil->Valg.Vis || (v_.Type == TDiagramtype::Impedans && !HarImpedans(*fil)))
            continue;
        double swr = 0.0, r = 0.0, x = 0.0;
        if (v_.Type == TDiagramtype::Impedans) {
            if (ImpedansVed(*fil, f, r, x))
                tekst.Full() ? tekst.Tell() : tekst.LeggTil(fil->Visningsnavn() + ": " + RogX(r, x));
        } else if (SWRVed(*fil, f, swr)) {
            tekst.Full() ? tekst.Tell() : tekst.LeggTil(fil->Visningsnavn() + ": SWR " + FormaterSWR(swr));
        }
    }
    return std::move(tekst).Tekst();
}

std::string TPekerstyring::HistorikkInfo() const
{
    const int i = NaermesteHistoriepunkt(u_, p_.MusX);
    if (i < 0)
        return {};
    const THistoriepunkt& p = u_.Flate<THistorikkflate>().Punkter[static_cast<std::size_t>(i)];
    std::string t = p.Fil->Visningsnavn() + ": " + Tidstekst(p.Tid);
    if (!p.Dipp.Funnet)
        return t + ", ingen dipp i båndet";
    t += ", dipp " + FormaterMHz(p.Dipp.FrekvMHz) + " MHz, SWR " + FormaterSWR(p.Dipp.SWR);
    if (p.Bredde2.Finnes)
        t += ", bredde (SWR 2) " + std::string(p.Bredde2.Aapen() ? "≥ " : "") +
             FormaterTall(p.Bredde2.KHz(), "0") + " kHz";
    return t;
}

std::string TPekerstyring::SmithInfo() const
{
    const TSmithflate s = SmithFlate(u_.Plott);
    const double z0 = SmithReferanse(filer_);
    TAvlesning avlesning({});
    for (const auto& fil : filer_) {
        if (!fil->Valg.Vis || !HarImpedans(*fil))
            continue;
        if (p_.LangsSporet) {
            // The keyboard's cursor: every file at its frequency.
            double r = 0.0, x = 0.0, swr = 0.0;
            if (ImpedansVed(*fil, p_.SporMHz, r, x) && SWRVed(*fil, p_.SporMHz, swr))
                avlesning.Full() ? avlesning.Tell()
                                 : avlesning.LeggTil(fil->Visningsnavn() + ": " +
                                                     FormaterTallKort(p_.SporMHz, "0.0000") + " MHz, " +
                                                     RogX(r, x) + ", SWR " + FormaterSWR(swr));
            continue;
        }
        const std::size_t k = NaermestePunkt(*fil, v_, s, z0, p_.MusX, p_.MusY);
        if (k >= fil->Sveip().Antall())
            continue;
        if (avlesning.Full()) {
            avlesning.Tell();
            continue;
        }
        const TPunkt q = fil->Sveip().Punkt(k);
        avlesning.LeggTil(fil->Visningsnavn() + ": " + FormaterTallKort(q.FrekvMHz, "0.0000") + " MHz, " +
                          RogX(q.R, q.X) + ", SWR " + FormaterSWR(q.SWR));
    }
    std::string tekst = avlesning.Tom() ? std::string("Ingen målepunkter i visningen") : std::move(avlesning).Tekst();
    // The place under the pointer is an impedance too: what a load there would be.
    double r = 0.0, x = 0.0, swr = 0.0;
    if (ImpedansVedPlass(s, p_.MusX, p_.MusY, z0, r, x, swr))
        tekst += "     Pekeren: " + RogX(r, x) + ", SWR " + FormaterSWR(swr);
    return tekst;
}

void TPekerstyring::VisMusInfo()
{
    if (p_.MusOver && IPlottet(p_.MusX))
        eier_.VisAvlesning(MusInfo());
}

void TPekerstyring::MusNed(TMusknapp knapp, int x)
{
    if (knapp == TMusknapp::Hoyre) {
        eier_.VelgBaand(HelePlanen);
    } else if (knapp == TMusknapp::Venstre && IPlottet(x) && OverFrekvens()) {
        // On the Smith chart a place is no frequency, in the history it is a time: there is no
        // range of frequencies to drag over.
        p_.Drar = true;
        p_.DraFraX = x;
        p_.MusX = x;
    }
}

void TPekerstyring::MusFlyttXY(int x, int y, bool iKontrollen)
{
    p_.LangsSporet = false;
    p_.MusY = y;
    MusFlytt(x, iKontrollen);
}

void TPekerstyring::MusFlytt(int x, bool iKontrollen)
{
    if (p_.Drar && !iKontrollen) {
        MusForlat();
        return;
    }
    p_.MusX = HoldIPlottet(x);
    p_.MusOver = true;
    p_.LangsSporet = false;
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::MusOpp(int x)
{
    if (!p_.Drar)
        return;
    p_.Drar = false;
    const int x2 = HoldIPlottet(x);
    if (std::abs(x2 - p_.DraFraX) >= MinsteDrag) {
        const double f1 = XTilFrekvens(A(), std::min(p_.DraFraX, x2));
        const double f2 = XTilFrekvens(A(), std::max(p_.DraFraX, x2));
        eier_.SlippBaand();
        eier_.SettOmraade(f1, f2);
    }
    eier_.OppdaterDiagram();
}

void TPekerstyring::MusForlat()
{
    p_.MusOver = false;
    p_.Drar = false;
    eier_.VisAvlesning({});
    eier_.OppdaterDiagram();
}

void TPekerstyring::Dobbeltklikk()
{
    p_.Drar = false;
    eier_.VelgBaand(HelePlanen);
}

void TPekerstyring::Hjul(int delta, int x)
{
    if (v_.Type == TDiagramtype::Historikk)
        return; // its axes are the band's and the files' times, not the view's range
    const bool vedPekeren = IPlottet(x) && v_.Type != TDiagramtype::Smith;
    const double fc = vedPekeren ? XTilFrekvens(A(), x) : (v_.FraMHz + v_.TilMHz) * 0.5;
    const double k = delta > 0 ? 0.8 : 1.25;
    const double fra = fc - (fc - v_.FraMHz) * k;
    const double til = fc + (v_.TilMHz - fc) * k;
    eier_.SlippBaand();
    eier_.SettOmraade(fra, til);
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::FlyttPekeren(int piksler)
{
    if (v_.Type == TDiagramtype::Smith) {
        FlyttLangsFrekvensen(piksler);
        return;
    }
    // The first key press puts the cursor in the middle of the plot.
    const bool iGang = p_.MusOver && IPlottet(p_.MusX);
    const int fra = iGang ? p_.MusX : (u_.Plott.Left + u_.Plott.Right) / 2;
    if (!iGang)
        p_.MusY = (u_.Plott.Top + u_.Plott.Bottom) / 2;
    p_.MusX = HoldIPlottet(fra + piksler);
    p_.MusOver = true;
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::FlyttPekerenTilEnden(int retning)
{
    if (v_.Type == TDiagramtype::Smith) {
        FlyttLangsFrekvensen(retning, true);
        return;
    }
    if (!p_.MusOver || !IPlottet(p_.MusX))
        p_.MusY = (u_.Plott.Top + u_.Plott.Bottom) / 2;
    p_.MusX = retning < 0 ? u_.Plott.Left : u_.Plott.Right;
    p_.MusOver = true;
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::Bla(int retning)
{
    if (v_.Type == TDiagramtype::Historikk)
        return;
    const double halv = (v_.TilMHz - v_.FraMHz) * 0.5 * retning;
    const double fra = v_.FraMHz + halv;
    const double til = v_.TilMHz + halv;
    eier_.SlippBaand();
    eier_.SettOmraade(fra, til);
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::ZoomVedPekeren(bool inn)
{
    Hjul(inn ? 120 : -120, p_.MusOver ? p_.MusX : u_.Plott.Left - 1);
}

void TPekerstyring::AvbrytDrag()
{
    if (!p_.Drar)
        return;
    p_.Drar = false;
    eier_.OppdaterDiagram();
}

void TPekerstyring::FlyttLangsFrekvensen(int steg, bool tilEnden)
{
    // On the chart a place is no frequency: the keyboard's cursor walks along a trace instead (A,
    // or the first shown file), a measured point a step, ten with Shift, or to either end.
    const TS1P* spor = nullptr;
    for (const auto& f : filer_)
        if (f->Valg.Vis && HarImpedans(*f) && (!spor || f.get() == eier_.Spor()))
            spor = f.get();
    if (!spor)
        return;
    const TPunktspenn spenn = PunkterInnenfor(*spor, v_);
    if (spenn.Fra == spenn.Til)
        return;
    const std::span<const TSveippunkt> punkter = spor->Sveip().Punkter();
    const auto naermest = [&](double mhz) {
        const auto forbi = std::lower_bound(punkter.begin() + static_cast<std::ptrdiff_t>(spenn.Fra),
                                            punkter.begin() + static_cast<std::ptrdiff_t>(spenn.Til), mhz,
                                            [](const TSveippunkt& p, double f) { return p.FrekvMHz < f; });
        auto k = static_cast<std::ptrdiff_t>(forbi - punkter.begin());
        if (k == static_cast<std::ptrdiff_t>(spenn.Til) ||
            (k > static_cast<std::ptrdiff_t>(spenn.Fra) && mhz - punkter[k - 1].FrekvMHz < punkter[k].FrekvMHz - mhz))
            --k;
        return k;
    };
    const auto fra = static_cast<std::ptrdiff_t>(spenn.Fra), til = static_cast<std::ptrdiff_t>(spenn.Til) - 1;
    const bool iGang = p_.MusOver && p_.LangsSporet && p_.SporMHz >= v_.FraMHz && p_.SporMHz <= v_.TilMHz;
    // Where it stands: the point it was put on, while that is still the point at its frequency.
    const auto her = [&] {
        const auto k = static_cast<std::ptrdiff_t>(p_.SporPunkt);
        return k >= fra && k <= til && punkter[p_.SporPunkt].FrekvMHz == p_.SporMHz ? k : naermest(p_.SporMHz);
    };
    const std::ptrdiff_t k = tilEnden ? (steg < 0 ? fra : til)
                             : iGang  ? std::clamp(her() + steg, fra, til)
                                      : naermest((v_.FraMHz + v_.TilMHz) * 0.5);
    const double f = punkter[static_cast<std::size_t>(k)].FrekvMHz;
    double r = 0.0, x = 0.0;
    if (!ImpedansVed(*spor, f, r, x))
        return;
    p_.LangsSporet = true;
    p_.SporMHz = f;
    p_.SporPunkt = static_cast<std::size_t>(k);
    const TSmithflate s = SmithFlate(u_.Plott);
    const TKompleks g = Refleksjon(r, x, SmithReferanse(filer_));
    p_.MusX = static_cast<int>(std::lround(InnenforPiksler(GammaTilX(s, g))));
    p_.MusY = static_cast<int>(std::lround(InnenforPiksler(GammaTilY(s, g))));
    p_.MusOver = true;
    VisMusInfo();
    eier_.OppdaterDiagram();
}
