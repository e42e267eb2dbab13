// SPDX-License-Identifier: GPL-3.0-or-later
// The whole diagram, painted from the state each time: background, bands, drag band, grids,
// frame, curves, dips, band and pointer markers, legend, B − A line and caption.
#pragma once

#include "diagram/utforming.h"
#include "diagram/visning.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class TDelvis;
class TLerret;
struct TNettverksbilde;

inline const QString DiagramFont = QStringLiteral("Segoe UI");

// The caption that names the visible range: a band, the whole plan ("Hele HF"), or the free range
// in MHz.
QString Overskriftstekst(const TVisning& v);

// The user's markers (MHz, in the order they came) and the two their delta is between (til − fra).
struct TMarkorvalg {
    std::vector<double> MHz;
    std::pair<std::size_t, std::size_t> Delta{0, 1};
};

// The ten file colours, by Fargeindeks.
QColor Filfarge(int fargeindeks);

struct TDiagramData {
    const TFilListe& Filer;
    const TMaalefil* A = nullptr;
    const TMaalefil* B = nullptr;
    bool VisDipper = true;
    TPeker Peker = {};
    bool VisBaandbredde = false; // with a band selected: each file's width at SWR 2
    std::optional<double> MaalMHz = std::nullopt; // the trim advice's target, marked by a line
    // The L-networks the Smith chart draws; none without a matching asked for.
    std::shared_ptr<const TNettverksbilde> Nettverk = nullptr;
    // The markers every view shows; none by default.
    TMarkorvalg Markorer = {};
};

// The layout of the view for a canvas of W × H, measured with the diagram's font on the canvas.
TUtforming DiagramUtforming(TLerret& lerret, int W, int H, const TVisning& v,
                            const TDiagramData& data);

// Paints on a canvas of W × H pixels, and returns the layout it painted by.
TUtforming TegnDiagram(TLerret& lerret, int W, int H, const TVisning& v, const TDiagramData& data);

// The same painting in two layers: everything but the pointer, which only the rest of the state
// changes, and the pointer over it. The pointer comes before the legend in the painting; the
// legend's opaque boxes are where the pointer must not show.
struct TUnderlag {
    bool MedPeker = false;   // the painting gets as far as the pointer
    std::vector<QRect> Bokser; // opaque boxes over the plot, painted after the pointer
    bool HelForklaring = true; // every shown file got its whole legend line
};
TUnderlag TegnUnderlag(TLerret& lerret, int W, int H, const TUtforming& u, const TVisning& v,
                       const TDiagramData& data, TDelvis* delvis = nullptr);
void TegnPeker(TLerret& lerret, const TUtforming& u, const TVisning& v, const TDiagramData& data,
               const TUnderlag& underlag);

// The same painting into an image, as a screen at 96 dots per inch would show it; the layout it
// went by into *utforming when asked for.
QImage TegnDiagramBilde(int W, int H, const TVisning& v, const TDiagramData& data,
                        TUtforming* utforming = nullptr);
// That image as the bytes of a PNG file; empty if it could not be encoded.
QByteArray DiagramSomPNG(int W, int H, const TVisning& v, const TDiagramData& data);
