// Where a view lies on a canvas, worked out before anything is painted: the plot's rectangle,
// the impedance view's ohm axis with its labels, the Smith chart's circle. The painter draws by
// it and the pointer reads it; the view itself only says what the user chose.
#pragma once

#include "diagram/smith.h"
#include "diagram/visning.h"

#include <QString>

#include <functional>
#include <vector>

// The diagram's text as the target will draw it: a line's height, and a text's width.
struct TDiagramData;

struct TTekstmaal {
    int Hoyde = 0;
    std::function<int(const QString&)> Bredde;
};

struct TOhmmerke {
    double Ohm = 0.0;
    QString Etikett;
};

struct TUtforming {
    TRekt Plott;
    bool Tegnbar = false;  // the plot is large enough to paint in
    int Teksthoyde = 0;
    TOhmAkse Ohm;          // the impedance view's axis, bottom to top
    std::vector<TOhmmerke> Ohmmerker; // its lines, bottom to top, with their labels
    TSmithflate Smith;     // the Smith chart's circle
};

TUtforming Utforming(const TVisning& v, const TDiagramData& data, int W, int H,
                     const TTekstmaal& maal);

// The view's axes on the canvas the layout found for it.
inline TAkser Akser(const TVisning& v, const TUtforming& u)
{
    return {v.FraMHz, v.TilMHz, v.SkalaTopp, u.Plott, u.Ohm};
}
