// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagram/dekning.h"

#include <algorithm>
#include <cmath>
#include <limits>

TDekning::TDekning(int venstre, int topp, int bredde, int hoyde)
    : venstre_(venstre), topp_(topp), bredde_(std::max(bredde, 0)), hoyde_(std::max(hoyde, 0)),
      piksler_(static_cast<std::size_t>(bredde_) * static_cast<std::size_t>(hoyde_), 0),
      fliser_((bredde_ + 7) / 8),
      fulle_(static_cast<std::size_t>(fliser_) * static_cast<std::size_t>((hoyde_ + 7) / 8), 0),
      storeFliser_((bredde_ + 63) / 64),
      storeFulle_(static_cast<std::size_t>(storeFliser_) * static_cast<std::size_t>((hoyde_ + 63) / 64), 0)
{
}

namespace {

// Liang–Barsky: narrows [t0, t1] of p + t·d to where lo ≤ p + t·d ≤ hi; false when nothing is left.
bool Klipp(double p, double d, double lo, double hi, double& t0, double& t1)
{
    if (d == 0.0)
        return p >= lo && p <= hi;
    double a = (lo - p) / d;
    double b = (hi - p) / d;
    if (a > b)
        std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
}

// The part of the segment inside a rectangle [0, b) × [0, h) as t0 ≤ t ≤ t1; false when none.
bool Innenfor(double x0, double y0, double dx, double dy, int b, int h, double& t0, double& t1)
{
    t0 = 0.0;
    t1 = 1.0;
    return std::isfinite(dx) && std::isfinite(dy) && b > 0 && h > 0 &&
           Klipp(x0, dx, 0.0, b - 1e-9, t0, t1) && Klipp(y0, dy, 0.0, h - 1e-9, t0, t1);
}

} // namespace

double LengdeInnenfor(int venstre, int topp, int bredde, int hoyde, double x0, double y0, double x1,
                      double y1)
{
    const double dx = x1 - x0, dy = y1 - y0;
    double t0 = 0.0, t1 = 0.0;
    if (!Innenfor(x0 - venstre, y0 - topp, dx, dy, bredde, hoyde, t0, t1))
        return 0.0;
    return (t1 - t0) * std::hypot(dx, dy);
}

void TDekning::SettSentrum(double x, double y)
{
    harSentrum_ = true;
    cx_ = x - venstre_;
    cy_ = y - topp_;
}

void TDekning::VoksDisken()
{
    // The gap that stopped the last try is looked at first: while it is open, nothing is scanned.
    if (hull_ && !*hull_)
        return;
    hull_ = nullptr;
    // Ring by ring: the pixels whose centres lie more than r and at most r + 1 from the centre.
    for (;;) {
        const double r = radius_, r1 = radius_ + 1.0;
        for (int j = static_cast<int>(std::floor(cy_ - r1)); j <= static_cast<int>(std::ceil(cy_ + r1)); ++j) {
            const double dy = j + 0.5 - cy_;
            if (dy * dy > r1 * r1)
                continue;
            if (j < 0 || j >= hoyde_)
                return; // the disc would reach past the rectangle
            const double ytre = std::sqrt(r1 * r1 - dy * dy);
            const double indre = dy * dy <= r * r ? std::sqrt(r * r - dy * dy) : -1.0;
            // Pixel i has its centre at i + 0.5: those with indre < |i + 0.5 − cx| ≤ ytre.
            const int fra = static_cast<int>(std::ceil(cx_ - ytre - 0.5));
            const int til = static_cast<int>(std::floor(cx_ + ytre - 0.5));
            if (fra < 0 || til >= bredde_)
                return;
            const std::uint8_t* rad = &piksler_[static_cast<std::size_t>(j) * bredde_];
            const auto dekket = [&](int a, int b) {
                for (int i = a; i <= b; ++i)
                    if (!rad[i]) {
                        hull_ = &rad[i];
                        return false;
                    }
                return true;
            };
            if (indre < 0.0) {
                if (!dekket(fra, til))
                    return;
                continue;
            }
            // Left and right of the inner circle: |i + 0.5 − cx| > indre.
            const int venstreSlutt = static_cast<int>(std::ceil(cx_ - indre - 0.5)) - 1;
            const int hoyreStart = static_cast<int>(std::floor(cx_ + indre - 0.5)) + 1;
            if (!dekket(fra, std::min(til, venstreSlutt)) || !dekket(std::max(fra, hoyreStart), til))
                return;
        }
        ++radius_;
    }
}

void TDekning::Strek(double x0, double y0, double x1, double y1)
{
    // In the rectangle's own coordinates.
    x0 -= venstre_;
    x1 -= venstre_;
    y0 -= topp_;
    y1 -= topp_;
    if (!harSentrum_) {
        Gaa(x0, y0, x1, y1);
        return;
    }
    // A try costs up to a ring of pixels; it is made once the walks since the last one have
    // cost a few rings, so trying never costs more than walking.
    if (tilNesteVekst_ <= 0) {
        VoksDisken();
        tilNesteVekst_ = 32 * (radius_ + 1);
    }
    // The part of the segment a pixel inside the covered disc adds nothing: only the parts
    // before and after it are walked.
    const double rho = radius_ - 1.0;
    const double dx = x1 - x0, dy = y1 - y0, fx = x0 - cx_, fy = y0 - cy_;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - rho * rho;
    const double diskriminant = b * b - 4 * a * c;
    if (radius_ <= 1 || !(diskriminant > 0.0) || !(a > 0.0)) {
        if (!(radius_ > 1 && a == 0.0 && c <= 0.0))
            Gaa(x0, y0, x1, y1);
        return;
    }
    const double rot = std::sqrt(diskriminant);
    const double inn = (-b - rot) / (2 * a), ut = (-b + rot) / (2 * a);
    if (inn >= 1.0 || ut <= 0.0) {
        Gaa(x0, y0, x1, y1);
        return;
    }
    if (inn > 0.0)
        Gaa(x0, y0, x0 + inn * dx, y0 + inn * dy);
    if (ut < 1.0)
        Gaa(x0 + ut * dx, y0 + ut * dy, x1, y1);
}

void TDekning::Gaa(double x0, double y0, double x1, double y1)
{
    // Clipped to the rectangle (a hair inside its far edges).
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    double t0 = 0.0, t1 = 0.0;
    if (!Innenfor(x0, y0, dx, dy, bredde_, hoyde_, t0, t1))
        return;
    const double ax = x0 + t0 * dx, ay = y0 + t0 * dy;
    const double bx = x0 + t1 * dx, by = y0 + t1 * dy;
    // One sample per pixel along the longer direction, both ends included, in fixed point with
    // 16 bits of fraction: the rectangle is far below 2^15 pixels on a side.
    const double lengde = std::max(std::abs(bx - ax), std::abs(by - ay));
    const int steg = static_cast<int>(std::ceil(lengde));
    tilNesteVekst_ -= steg + 1;
    constexpr double En = 65536.0;
    const auto fast = [&](double v) { return static_cast<std::int64_t>(v * En); };
    std::int64_t x = fast(ax), y = fast(ay);
    const std::int64_t sx = steg > 0 ? fast((bx - ax) / steg) : 0;
    const std::int64_t sy = steg > 0 ? fast((by - ay) / steg) : 0;
    const std::int64_t xMaks = std::int64_t{bredde_ - 1} << 16, yMaks = std::int64_t{hoyde_ - 1} << 16;
    // Inside a tile that is covered already the walk jumps to where it leaves the tile, a tile of
    // 64 × 64 pixels whose 64 tiles of 8 × 8 are full first: once a noisy sweep has filled the
    // chart, its chords cost a few jumps each, not their pixels.
    // Steps from v until v + n·s leaves [lo, hi): estimated in floating point, made exact in
    // integers (a division per jump would cost more than the pixels it saves).
    const double ix = sx != 0 ? 1.0 / static_cast<double>(sx) : 0.0;
    const double iy = sy != 0 ? 1.0 / static_cast<double>(sy) : 0.0;
    const auto skritt = [](std::int64_t v, std::int64_t s, double invers, std::int64_t lo,
                           std::int64_t hi) {
        if (s > 0) {
            auto n = static_cast<std::int64_t>(static_cast<double>(hi - v) * invers);
            while (v + n * s < hi)
                ++n;
            while (n > 1 && v + (n - 1) * s >= hi)
                --n;
            return n;
        }
        if (s < 0) {
            auto n = static_cast<std::int64_t>(static_cast<double>(lo - v) * invers);
            while (v + n * s >= lo)
                ++n;
            while (n > 1 && v + (n - 1) * s < lo)
                --n;
            return n;
        }
        return std::numeric_limits<std::int64_t>::max();
    };
    std::int64_t k = 0;
    // Steps to the edge of the tile of 2^skift pixels the walk is in.
    const auto ut = [&](std::int64_t i, std::int64_t j, int skift) {
        const std::int64_t fx = (i >> skift) << (skift + 16), fy = (j >> skift) << (skift + 16);
        const std::int64_t side = std::int64_t{1} << (skift + 16);
        const std::int64_t n =
            std::max<std::int64_t>(1, std::min(skritt(x, sx, ix, fx, fx + side), skritt(y, sy, iy, fy, fy + side)));
        k += n;
        x += n * sx;
        y += n * sy;
    };
    std::uint8_t* p = piksler_.data();
    while (k <= steg) {
        const std::int64_t i = std::clamp<std::int64_t>(x, 0, xMaks) >> 16;
        const std::int64_t j = std::clamp<std::int64_t>(y, 0, yMaks) >> 16;
        const std::size_t stor = static_cast<std::size_t>((j >> 6) * storeFliser_ + (i >> 6));
        if (storeFulle_[stor] == 64) {
            ut(i, j, 6);
            continue;
        }
        const std::size_t flis = static_cast<std::size_t>((j >> 3) * fliser_ + (i >> 3));
        if (fulle_[flis] == 64) {
            ut(i, j, 3);
            continue;
        }
        std::uint8_t& piksel = p[j * bredde_ + i];
        if (!piksel) {
            piksel = 1;
            if (++fulle_[flis] == 64)
                ++storeFulle_[stor];
        }
        ++k;
        x += sx;
        y += sy;
    }
}

void TDekning::Utvid(int bredde)
{
    // A square of side `bredde` about each pixel, from −(bredde − 1) / 2 to bredde / 2: rows first,
    // then columns, each as a running window over a copy.
    const int fra = -(bredde - 1) / 2;
    const int til = bredde / 2;
    if (bredde <= 1 || piksler_.empty())
        return;
    const auto bredt = [&](int n, auto&& ved) {
        std::vector<std::uint8_t> gammel(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            gammel[static_cast<std::size_t>(i)] = ved(i);
        for (int i = 0; i < n; ++i) {
            std::uint8_t v = 0;
            for (int k = std::max(0, i - til); k <= std::min(n - 1, i - fra) && !v; ++k)
                v = gammel[static_cast<std::size_t>(k)];
            ved(i) = v;
        }
    };
    for (int j = 0; j < hoyde_; ++j)
        bredt(bredde_, [&](int i) -> std::uint8_t& {
            return piksler_[static_cast<std::size_t>(j) * bredde_ + i];
        });
    for (int i = 0; i < bredde_; ++i)
        bredt(hoyde_, [&](int j) -> std::uint8_t& {
            return piksler_[static_cast<std::size_t>(j) * bredde_ + i];
        });
}
