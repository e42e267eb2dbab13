// SPDX-License-Identifier: GPL-3.0-or-later
// Which pixels of a rectangle a line through many points covers. A curve too rough to stroke
// piece by piece (thousands of long chords across the Smith chart) is drawn from this instead:
// each segment costs the pixels it crosses, and what is painted costs the rows of the rectangle,
// however many points there were.
#pragma once

#include <cstdint>
#include <vector>

// How long the part of the segment from (x0, y0) to (x1, y1) inside the rectangle of pixels
// x venstre … venstre + bredde − 1, y topp … topp + hoyde − 1 is, in pixels.
double LengdeInnenfor(int venstre, int topp, int bredde, int hoyde, double x0, double y0, double x1,
                      double y1);

class TDekning {
public:
    // The rectangle of pixels x venstre … venstre + bredde − 1, y topp … topp + hoyde − 1.
    TDekning(int venstre, int topp, int bredde, int hoyde);

    // A curve that fills a round region about this point (a noisy sweep on the Smith chart): once
    // a disc about it is covered, a segment with both ends inside that disc is known to add
    // nothing and costs no walk.
    void SettSentrum(double x, double y);

    // The pixels the segment from (x0, y0) to (x1, y1) passes through, pixel (i, j) being the
    // square [i, i + 1) × [j, j + 1); only its part inside the rectangle is visited.
    void Strek(double x0, double y0, double x1, double y1);
    // Every covered pixel grows to a square of the pen's width.
    void Utvid(int bredde);

    // Every run of covered pixels, row by row from the top, left to right: f(x1, y, x2) for
    // pixels x1 … x2 − 1 of row y.
    template <class F>
    void Strekninger(F&& f) const
    {
        for (int j = 0; j < hoyde_; ++j) {
            const std::uint8_t* rad = &piksler_[static_cast<std::size_t>(j) * bredde_];
            for (int i = 0; i < bredde_;) {
                if (!rad[i]) {
                    ++i;
                    continue;
                }
                const int start = i;
                while (i < bredde_ && rad[i])
                    ++i;
                f(venstre_ + start, topp_ + j, venstre_ + i);
            }
        }
    }

private:
    void VoksDisken();
    // Strek in the rectangle's own coordinates, with no disc to spare the walk.
    void Gaa(double x0, double y0, double x1, double y1);

    int venstre_, topp_, bredde_, hoyde_;
    bool harSentrum_ = false;
    double cx_ = 0.0, cy_ = 0.0; // in the rectangle's own coordinates
    int radius_ = 0; // every pixel whose centre lies within this of the centre is covered
    const std::uint8_t* hull_ = nullptr; // the uncovered pixel that stopped the disc last
    long tilNesteVekst_ = 0; // pixel steps to walk before the disc next tries to grow
    std::vector<std::uint8_t> piksler_;
    int fliser_; // tiles of 8 × 8 pixels in a row
    std::vector<std::uint8_t> fulle_; // covered pixels of each tile; 64 when it is full
    int storeFliser_; // tiles of 64 × 64 pixels in a row
    std::vector<std::uint8_t> storeFulle_; // full 8 × 8 tiles in each; 64 when it is full
};
