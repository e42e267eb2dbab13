// SPDX-License-Identifier: GPL-3.0-or-later
// A kind of view of the files (SWR, impedance, Smith chart, history) behind one interface: its
// layout on a canvas, its painting, the pointer's read-out, the keys it takes and what it does
// with a file that has no impedance. The diagram, the pointer, the report and the window ask the
// kind of the view in force (Visningsart), never which kind it is. Over a kind's underlay go the
// overlays (TLag) registered for it, each with its part of the read-out.
#pragma once

#include "diagram/visning.h"
#include "diagram/visningsarter.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QColor;
class QPolygon;
class QRect;
class TDiagramEier;
class TLerret;
struct TAkser;
struct TDiagramData;
struct TTekstmaal;
struct TUnderlag;
struct TUtforming;
namespace maling {
struct Maler;
}

// Where the pointer reads: the view, the layout of the last painting, the pointer and the files.
class TVerdidekning;

// The files a read-out at the pointer names, and marks on their curves; past them it only counts:
// thousands of names and marks would say nothing and cost every move.
inline constexpr std::size_t MestNavngitteFiler = 40;

struct TPekersted {
    const TVisning& V;
    const TUtforming& U;
    const TPeker& P;
    const TFilListe& Filer;
    // Counts the files with a value at a frequency without visiting each; none: visit them.
    const TVerdidekning* Dekning = nullptr;
};

// Where the keyboard's cursor went: along the plot's columns as in every view, to where the view
// put it, or nowhere (the view has nothing to put it on).
enum class TMarkorflytt { Kolonner, Flyttet, Uendret };

// F1's words for a key that does something of the view's own there; none where the key does
// what it does in every view.
struct TTasteord {
    const char* Skala = nullptr; // Ctrl+Up / Ctrl+Down
    const char* Piler = nullptr; // Left / Right
    const char* Ender = nullptr; // Home / End
};

class TVisningsart {
public:
    virtual ~TVisningsart() = default;
    virtual const TVisningsnavn& Navn() const = 0;

    // The layout on a canvas of W × H: the plot, and the view's own part of it (a TFlate);
    // forklaringsrom pixels above the plot are left to a legend.
    virtual void Utform(TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
                        const TTekstmaal& maal, int forklaringsrom) const = 0;
    // Where the legend goes, for the layout u measured on l; without it the painting puts the
    // legend at its usual place.
    virtual void PlasserForklaring(TLerret&, TUtforming&, const TVisning&, const TDiagramData&, int /*W*/,
                                   int /*H*/, const TTekstmaal&) const
    {
    }

    // Everything but the pointer, and the pointer over it.
    virtual TUnderlag TegnUnderlag(maling::Maler& m) const = 0;
    virtual void TegnPeker(maling::Maler& m) const = 0;
    // A file's mark in the legend, from (x0, y): a solid line.
    virtual void Forklaringsstrek(maling::Maler& m, const QColor& farge, int x0, int y) const;
    // The legend's key to the view's kinds of line, below its entries; none without.
    virtual const char* Linjenokkel() const { return nullptr; }

    // It draws a file only with its impedance (R and X, or Γ): one of SWR alone is left out and
    // its legend line says "ingen impedans i denne filen".
    virtual bool TrengerImpedans() const { return false; }

    // The read-out at the pointer.
    virtual std::string Avlesning(const TPekersted& s) const = 0;
    // Its plot is the view's frequency across: a drag zooms to its columns, the wheel zooms about
    // the pointer's frequency, and Ctrl+M takes it as the trim advice's target.
    virtual bool OverFrekvens() const { return false; }
    // The frequency the pointer is at, for a marker or a matching: none where the view has none
    // (the history); spor is the file whose point the Smith chart takes.
    virtual std::optional<double> FrekvensVedPekeren(const TPekersted&, const TMaalefil* /*spor*/) const
    {
        return std::nullopt;
    }
    // It shows the view's range of frequencies, which the wheel and the page keys move.
    virtual bool ViserOmraadet() const { return true; }
    // The keyboard's cursor steg steps on, or to an end (steg's sign) with tilEnden; spor: the
    // file the window wants it to follow (A), or none.
    virtual TMarkorflytt FlyttMarkoren(TPeker&, const TPekersted&, const TMaalefil* /*spor*/, int /*steg*/,
                                       bool /*tilEnden*/) const
    {
        return TMarkorflytt::Kolonner;
    }
    // Ctrl+Up (steg 1) and Ctrl+Down (−1): the SWR scale's next top.
    virtual void Skalasteg(TDiagramEier& eier, int steg) const;
    virtual TTasteord Tasteord() const { return {}; }
};

// A view over frequency (SWR, impedance): the frequency axis across and the files' values up.
// Its layout places the legend where it hides none of what it describes.
class TFrekvensvisning : public TVisningsart {
public:
    bool OverFrekvens() const override { return true; }
    void PlasserForklaring(TLerret& l, TUtforming& u, const TVisning& v, const TDiagramData& data, int W, int H,
                           const TTekstmaal& maal) const override; // forklaring.cpp
    // "f = … MHz" and each shown file's values there.
    std::string Avlesning(const TPekersted& s) const override; // peker.cpp
    // The pointer's column's, over the plot.
    std::optional<double> FrekvensVedPekeren(const TPekersted& s, const TMaalefil* spor) const override; // peker.cpp

    // The title over the value axis.
    virtual const char* Aksetittel() const = 0;
    // A file's values at f for the read-out, after its name; false where it has none there, which
    // is where f lies outside its points (the read-out counts the files past those it names by
    // their ranges alone).
    virtual bool Avles(const TMaalefil& fil, double f, std::string& tekst) const = 0;
    // A file's curves on the axes a, as the legend weighs how much of them it would cover.
    virtual std::vector<QPolygon> Kurvene(const TMaalefil& fil, const TAkser& a) const = 0;
    // The rows each of a file's curves reaches over fra … til (the rows of its highest and of
    // its lowest value there), for the legend to keep off.
    virtual void Baandspenn(const maling::Maler& m, const TMaalefil& fil, double fra, double til,
                            std::vector<std::pair<int, int>>& rader) const = 0;
    // What else the legend must not cover.
    virtual void Hindringer(const maling::Maler&, std::vector<QRect>&) const {}
    // How many pixels of its curves a legend in the plot may cover, on a plot this wide.
    virtual long TaaltDekning(int bredde) const = 0;
};

// Something drawn over a view's underlay (a matching network on the Smith chart, markers in every
// view): painted after the view's own underlay, under the pointer, and with its part of the
// pointer's read-out after the view's.
class TLag {
public:
    virtual ~TLag() = default;
    virtual void Tegn(maling::Maler& m) const = 0;
    // Its part of the read-out; none when it has nothing at the pointer.
    virtual std::string Avlesning(const TPekersted&) const { return {}; }
};

// F1's words for a key: felles, what it does in every view, and after it what it does of their
// own in the views that have one ("…; i Smith-diagrammet til sporets ende").
std::string Tasteord(const char* TTasteord::*tast, std::string_view felles);

// The kinds in the selector's order, and the kind of a view.
std::span<const TVisningsart* const> Visningsarter();
const TVisningsart& Visningsart(TDiagramtype type);

// The overlays over a view, in the order they were registered: those for every view, and those
// for its kind.
std::vector<const TLag*> Lagene(TDiagramtype type);

// An overlay registered while this lives: over one kind of view, or over every view without one.
// Registered before the painting that shows it, not during one.
class TLagregistrering {
public:
    TLagregistrering(const TLag& lag, std::optional<TDiagramtype> type = std::nullopt);
    ~TLagregistrering();
    TLagregistrering(const TLagregistrering&) = delete;
    TLagregistrering& operator=(const TLagregistrering&) = delete;

private:
    const TLag& lag_;
};
