// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse and the keyboard's cursor over the diagram: read-out, drag zoom, wheel zoom, back to
// the whole HF range. Translates events into view operations of the window, and makes the read-out
// for where the pointer is (the nearest point of each file, in the history its nearest time).
#pragma once

#include "diagram/utforming.h"
#include "diagram/visning.h"
#include "diagram/verdidekning.h"
#include "diagram/visningsart.h"

#include <algorithm>
#include <cstdint>

#include <string>

enum class TMusknapp { Venstre, Hoyre, Midt, Annen };

// What the pointer handlers need from the window that owns the view.
class TDiagramEier {
public:
    virtual ~TDiagramEier() = default;
    virtual void VelgBaand(int indeks) = 0;
    virtual void SlippBaand() = 0;
    virtual void SettOmraade(double fra, double til) = 0;
    virtual void OppdaterDiagram() = 0;
    virtual void SettStatustekst(const std::string& tekst) = 0;
    // The pointer's read-out; it goes to the status bar unless the owner shows it otherwise too.
    // An empty one: the pointer has left the plot.
    // The file whose trace the keyboard's cursor follows on the Smith chart (A), or none.
    virtual const TMaalefil* Spor() const { return nullptr; }
    // Ctrl+Up/Down as the view takes them: the SWR scale's next top, or the impedance view's ohm
    // axis twice or half as wide (steg +1 and −1).
    virtual void SWRSkalasteg(int) {}
    virtual void Ohmsteg(int) {}
    // A number that changes whenever the files or their choices change, so that what is derived
    // from them can be kept until then; 0: none to go by.
    virtual std::uint64_t Filutgave() const { return 0; }
    // The view along the cable's window one step smoother (+1) or sharper (−1).
    virtual void Tidsvindussteg(int) {}
    virtual void VisAvlesning(const std::string& tekst)
    {
        if (!tekst.empty())
            SettStatustekst(tekst);
    }
};

// A read-out's files, each with its value, as many as a reader takes in beside the pointer; beyond
// them only their number. Thousands of names would make a line of megabytes that the status bar
// and the tooltip lay out at every move of the pointer.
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
    // Or all of them at once: so many have a value, those named among them.
    void TellAlle(std::size_t alle) { antall_ = std::max(antall_, alle); }
    bool Tom() const { return antall_ == 0; }
    std::string Tekst() &&;

    static constexpr std::size_t MestNavngitt = MestNavngitteFiler;

private:
    std::string tekst_;
    std::size_t antall_ = 0;
};

// R and X as the read-outs give them: "R 50,0 Ω, X −3,2 Ω".
std::string RogX(double r, double x);

// Drags shorter than this many pixels do not zoom.
inline constexpr int MinsteDrag = 6;

class TPekerstyring {
public:
    // utforming: the layout of the last painting, which the pointer is over.
    TPekerstyring(TDiagramEier& eier, const TVisning& visning, const TUtforming& utforming,
                  TPeker& peker, const TFilListe& filer)
        : eier_(eier), v_(visning), u_(utforming), p_(peker), filer_(filer)
    {
    }

    // The status read-out: frequency at the pointer and the SWR of each shown file there.
    // In the impedance view R and X instead of the SWR; on the Smith chart each shown file's point
    // nearest the pointer, with its frequency, R, X and SWR against the chart's reference.
    std::string MusInfo() const;
    void VisMusInfo();

    void MusNed(TMusknapp knapp, int x);
    // iKontrollen: the position lies inside the diagram control. While the button is held the
    // control keeps getting the moves wherever the pointer goes; the first one outside ends the
    // drag as leaving the control would.
    void MusFlytt(int x, bool iKontrollen = true);
    // The same with the pointer's height, which the Smith chart reads.
    void MusFlyttXY(int x, int y, bool iKontrollen = true);
    void MusOpp(int x);
    void MusForlat();
    void Dobbeltklikk();
    void Hjul(int delta, int x);

    // The keyboard's cursor: the pointer line moved by whole pixels (on the chart, by measured
    // points), the view stepped by half its width (retning +1 up in frequency), zoom about the
    // cursor as the wheel does, and Escape.
    void FlyttPekeren(int piksler);
    // Home (retning −1) and End: the cursor to the plot's edge, on the chart to the trace's end.
    void FlyttPekerenTilEnden(int retning);
    void Bla(int retning);
    void ZoomVedPekeren(bool inn);
    void AvbrytDrag();

private:
    const TVisningsart& Art() const { return Visningsart(v_.Type); }
    TPekersted Sted() const;
    // The cursor as the view moves it; false where it moves along the plot's columns.
    bool FlyttMarkoren(int steg, bool tilEnden);
    bool IPlottet(int x) const { return u_.Plott.Left <= x && x <= u_.Plott.Right; }
    int HoldIPlottet(int x) const { return std::min(u_.Plott.Right, std::max(u_.Plott.Left, x)); }
    // The view as it is now, on the plot of the last painting.
    TAkser A() const { return Akser(v_, u_); }

    TDiagramEier& eier_;
    const TVisning& v_;
    const TUtforming& u_;
    TPeker& p_;
    const TFilListe& filer_;
    mutable TVerdidekning dekning_;
};
