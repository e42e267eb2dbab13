// SPDX-License-Identifier: GPL-3.0-or-later
// Where a view lies on a canvas, worked out before anything is painted: the plot's rectangle,
// the impedance view's ohm axis with its labels, the Smith chart's circle. The painter draws by
// it and the pointer reads it; the view itself only says what the user chose.
#pragma once

#include "data/historikk.h"
#include "diagram/smith.h"
#include "diagram/visning.h"

#include <QString>

#include <functional>
#include <vector>

// The diagram's text as the target will draw it: a line's height, and a text's width.
struct TDiagramData;

// The SWR axis's candidate lines; a view shows those below its top that do not crowd it.
inline constexpr double SWRLinjer[] = {1, 1.2, 1.5, 2, 2.5, 3, 5, 7, 10, 20, 30, 50};

struct TTekstmaal {
    int Hoyde = 0;
    std::function<int(const QString&)> Bredde;
};

// A line of an axis: its value and its label.
struct TMerke {
    double Verdi = 0.0;
    QString Etikett;
};

// The history view: the shown files' points of the selected band in time order, a time axis
// across and the band's dip-search window up the left side (SWR on the right, as the SWR view's).
struct THistorikkflate {
    bool Baand = false; // a band is selected; without one there is nothing to show
    double FraTid = 0.0, TilTid = 1.0; // wall time
    double FraMHz = 0.0, TilMHz = 1.0;
    std::vector<TMerke> Tidsmerker, MHzMerker;
    std::vector<THistoriepunkt> Punkter;
};

// Where the layout put the legend of a view over frequency: in the plot where it covers neither
// a curve over a band nor a dip, or else in rows above the plot, which gives up their room (in
// the title's row, when the legend is one row that fits beside the title and the caption).
struct TForklaringsplass {
    bool Satt = false;     // the layout placed it; the Smith chart's stands beside the chart
    int X0 = 0, Y0 = 0;    // the first entry's mark begins at X0, its text 30 pixels on; its top
    int Bredde = 0;        // the room of a text
    int Plass = 0;         // lines for the files (in rows: entries)
    bool Kort = false;     // one line per file, the name and the dip, even where whole ones fit
    int Kolonner = 1;      // in rows: entries side by side, Kolonnebredde apart
    int Kolonnebredde = 0;
};

struct TUtforming {
    TRekt Plott;
    bool Tegnbar = false;  // the plot is large enough to paint in
    int Teksthoyde = 0;
    TOhmAkse Ohm;          // the impedance view's axis, bottom to top
    std::vector<TMerke> Ohmmerker; // its lines, bottom to top, with their labels
    TSmithflate Smith;     // the Smith chart's circle
    std::vector<TMerke> Frekvensmerker; // the views over frequency: the lines of the frequency axis
    std::vector<TAksedel> Frekvensdeler; // a broken frequency axis's parts; none for a straight one
    std::vector<TMerke> SWRMerker;      // the SWR view's lines, the first (SWR 1) the plot's bottom
    QString SWRTopp;                    // the label of the SWR axis's top
    THistorikkflate Historikk;
    TForklaringsplass Forklaring;
};

// The layout of a canvas of W × H; forklaringsrom pixels above the plot are left to the legend.
TUtforming Utforming(const TVisning& v, const TDiagramData& data, int W, int H,
                     const TTekstmaal& maal, int forklaringsrom = 0);

// The view's axes on the canvas the layout found for it.
inline TAkser Akser(const TVisning& v, const TUtforming& u)
{
    return {v.FraMHz, v.TilMHz, v.SkalaTopp, u.Plott, u.Ohm, u.Frekvensdeler.empty() ? nullptr : &u.Frekvensdeler};
}

// The history view's maps: a time to a column, a frequency to a row.
int TidTilX(const TUtforming& u, double tid);
int HistorikkMHzTilY(const TUtforming& u, double mhz);
// The point of the history nearest column x; −1 with none.
int NaermesteHistoriepunkt(const TUtforming& u, int x);
