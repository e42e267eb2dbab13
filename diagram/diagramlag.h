// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram painted in two layers: everything but the pointer is kept as an image and painted
// anew only when what it shows changes; a pointer move only lays the pointer over it. The pixels
// are those of a whole painting.
#pragma once

#include "diagram/tegning.h"
#include "diagram/utforming.h"

#include <QImage>

#include <cstdint>
#include <vector>

class QPainter;

class TDiagramlag {
public:
    // Returns the layout the painting went by, which stays until the next painting.
    const TUtforming& Tegn(QPainter& maler, int W, int H, const TVisning& v, const TDiagramData& data);
    const TUtforming& Utforming() const { return utforming_; }

private:
    // Everything the underlay is painted from, as plain values: a change of any makes it old.
    static std::vector<std::uint64_t> Nokkel(int W, int H, double dpr, int dpi, const TVisning& v,
                                             const TDiagramData& data);

    QImage bilde_;
    std::vector<std::uint64_t> nokkel_;
    TUnderlag underlag_;
    TUtforming utforming_;
};
