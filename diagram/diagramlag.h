// SPDX-License-Identifier: GPL-3.0-or-later
// The diagram painted in two layers: everything but the pointer is kept as an image and painted
// anew only when what it shows changes; a pointer move only lays the pointer over it. The pixels
// are those of a whole painting. What it shows is the owner's to say (Forkast): the kept image
// itself knows only the canvas and the drag band.
#pragma once

#include "diagram/delvis.h"
#include "diagram/tegning.h"
#include "diagram/utforming.h"

#include <QImage>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

class QPainter;

class TDiagramlag {
public:
    // Returns the layout the painting went by, which stays until the next painting. Many files
    // are painted a slice at a time: a call paints for about Tid, and Ferdig tells whether the
    // underlay is whole; until it is, each call goes on where the last one stopped.
    const TUtforming& Tegn(QPainter& maler, int W, int H, const TVisning& v, const TDiagramData& data);
    const TUtforming& Utforming() const { return utforming_; }
    bool Ferdig() const { return ferdig_; }
    // What it shows changed: the next painting paints the underlay anew. Until then the layout
    // has no history points, whose files may be gone.
    void Forkast();
    // How many underlays were begun: a painting that kept the last one adds none.
    std::size_t Underlagstegninger() const { return underlagstegninger_; }

    // A slice's time, and from how many shown files a painting goes in slices (below it, one
    // painting is quick whatever it holds).
    static constexpr std::chrono::milliseconds Tid{25};
    static constexpr std::size_t DelvisFra = 1000;
    void SettDelvis(std::chrono::milliseconds tid, std::size_t fra)
    {
        tid_ = tid;
        delvisFra_ = fra;
    }

private:
    // The canvas, and the drag band while it is drawn (the pointer's own, which no one else
    // announces): a change of any makes the underlay old.
    static std::vector<std::uint64_t> Nokkel(int W, int H, double dpr, int dpi, const TPeker& p);

    QImage bilde_;
    std::vector<std::uint64_t> nokkel_;
    bool ferdig_ = true;
    TDelvis::TSted sted_; // where the next slice begins
    std::chrono::milliseconds tid_ = Tid;
    std::size_t delvisFra_ = DelvisFra;
    std::size_t underlagstegninger_ = 0;
    TUnderlag underlag_;
    TUtforming utforming_;
};
