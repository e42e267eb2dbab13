// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/peker.h"
#include "data/oversettelse.h"

#include "tekst/tallformat.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Turns mouse and key input over a diagram into a reading, a pointer position and a new frequency
// range. TPekerstyring keeps the pointer and any drag in p_ and acts through eier_, which shows
// the reading, takes the new range and redraws. The view kind from Art() writes the reading, and
// the layers may add to it; TAvlesning limits how many files are named. A drag begins in MusNed
// and changes the range only in MusOpp. SlippBaand is called before each SettOmraade.
std::string Ohm(double verdi)
{
    std::string t = FormaterTallKort(std::abs(verdi), "0.0");
    // The sign is decided on the rounded text, with either decimal mark, so a small negative value
    // that rounds to 0.0 gets no minus.
    return (verdi < 0 && t != "0,0" && t != "0.0" ? "\u2212" : "") + t + " \u03A9";
}

} // namespace

std::string RogX(double r, double x) { return "R " + Ohm(r) + ", X " + Ohm(x); }

// Empties the object as it moves the text out, so it can be called only on one that is given up.
// If 8 files may be named and 11 were counted, the ending says 3.
std::string TAvlesning::Tekst() &&
{
    if (antall_ > MestNavngitt)
        tekst_ += "     " + Fyll(::Tekst("Diagram", "… og %1 til"), {FormaterTall(static_cast<double>(antall_ - MestNavngitt), "0")});
    return std::move(tekst_);
}

std::string TFrekvensvisning::Avlesning(const TPekersted& s) const
{
    const double f = XTilFrekvens(Akser(s.V, s.U), s.P.MusX);
    TAvlesning tekst("f = " + FormaterTallKort(f, "0.0000") + " MHz");
    for (const auto& fil : s.Filer) {
        if (tekst.Full()) {
            // The rest are only counted: at once where that can be done.
            if (const auto alle = s.Dekning ? s.Dekning->Antall(f, TrengerImpedans()) : std::nullopt) {
                tekst.TellAlle(*alle);
                break;
            }
        }
        // Files left out here are neither named nor counted.
        if (!fil->Valg.Vis || (TrengerImpedans() && !HarImpedans(*fil)))
            continue;
        std::string verdier;
        if (Avles(*fil, f, verdier))
            tekst.Full() ? tekst.Tell() : tekst.LeggTil(fil->Visningsnavn() + ": " + verdier);
    }
    return std::move(tekst).Tekst();
}

std::optional<double> TFrekvensvisning::FrekvensVedPekeren(const TPekersted& s, const TMaalefil*) const
{
    if (!s.U.Tegnbar || !s.P.MusOver || s.P.MusX < s.U.Plott.Left || s.P.MusX > s.U.Plott.Right)
        return std::nullopt;
    return XTilFrekvens(Akser(s.V, s.U), s.P.MusX);
}

TPekersted TPekerstyring::Sted() const
{
    // Brought up to date with the files before its address is handed out, so that Avlesning
    // doesn't count by an older set.
    dekning_.Bruk(filer_, eier_.Filutgave());
    return {v_, u_, p_, filer_, &dekning_};
}

std::string TPekerstyring::MusInfo() const
{
    std::string tekst = Art().Avlesning(Sted());
    for (const TLag* lag : Lagene(v_.Type))
        if (const std::string del = lag->Avlesning(Sted()); !del.empty())
            tekst += (tekst.empty() ? "" : "     ") + del;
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
        // Only the left button needs to be inside the plot; the right one chooses the whole plan
        // from anywhere.
        eier_.VelgBaand(HelePlanen);
    } else if (knapp == TMusknapp::Venstre && IPlottet(x) && Art().OverFrekvens()) {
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
    // Set before MusFlytt, which composes the reading from p_.
    p_.MusY = y;
    MusFlytt(x, iKontrollen);
}

void TPekerstyring::MusFlytt(int x, bool iKontrollen)
{
    // A drag that leaves the control is dropped, not held at the edge.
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
    // A shorter movement counts as a click and leaves the range alone.
    if (std::abs(x2 - p_.DraFraX) >= MinsteDrag) {
        // Ordered by column, so a drag to the left gives the same range as one to the right. Both
        // ends are worked out before SettOmraade can change the axis they are read from.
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
    if (!Art().ViserOmraadet())
        return; // the history's axes are the band's and the files' times, not the view's range
    const bool vedPekeren = IPlottet(x) && Art().OverFrekvens();
    const double fc = vedPekeren ? XTilFrekvens(A(), x) : (v_.FraMHz + v_.TilMHz) * 0.5;
    // The factors are each other's inverse, so one step in and one out cancel. With 10 to 20 MHz
    // and fc at 12, k = 0.8 gives 10.4 to 18.4: fc stays a fifth of the way along.
    const double k = delta > 0 ? 0.8 : 1.25;
    const double fra = fc - (fc - v_.FraMHz) * k;
    const double til = fc + (v_.TilMHz - fc) * k;
    eier_.SlippBaand();
    eier_.SettOmraade(fra, til);
    // After the new range, since the same column may now stand for another frequency.
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::FlyttPekeren(int piksler)
{
    // The view kind gets the first chance to move its marker; only if it works by columns is the
    // pointer moved by pixels.
    if (FlyttMarkoren(piksler, false))
        return;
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
    if (FlyttMarkoren(retning, true))
        return;
    if (!p_.MusOver || !IPlottet(p_.MusX))
        p_.MusY = (u_.Plott.Top + u_.Plott.Bottom) / 2;
    p_.MusX = retning < 0 ? u_.Plott.Left : u_.Plott.Right;
    p_.MusOver = true;
    VisMusInfo();
    eier_.OppdaterDiagram();
}

void TPekerstyring::Bla(int retning)
{
    if (!Art().ViserOmraadet())
        return;
    // Half the range's width at a time, so the pages overlap: 10 to 20 MHz becomes 15 to 25 with
    // retning 1.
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
    // Only the sign of the 120 matters to Hjul. A column just left of the plot makes it zoom about
    // the middle of the range when there is no pointer.
    Hjul(inn ? 120 : -120, p_.MusOver ? p_.MusX : u_.Plott.Left - 1);
}

void TPekerstyring::AvbrytDrag()
{
    if (!p_.Drar)
        return;
    // Unlike MusForlat, this keeps the pointer and its reading.
    p_.Drar = false;
    eier_.OppdaterDiagram();
}

// Returns false only when the caller must move the pointer by columns itself. An unchanged marker
// still counts as handled, but needs no new reading or redraw.
bool TPekerstyring::FlyttMarkoren(int steg, bool tilEnden)
{
    switch (Art().FlyttMarkoren(p_, Sted(), eier_.Spor(), steg, tilEnden)) {
    case TMarkorflytt::Kolonner: return false;
    case TMarkorflytt::Uendret: return true;
    case TMarkorflytt::Flyttet: break;
    }
    VisMusInfo();
    eier_.OppdaterDiagram();
    return true;
}
