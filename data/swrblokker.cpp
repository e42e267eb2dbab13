// SPDX-License-Identifier: GPL-3.0-or-later
// Range questions about SWR, R and X answered block by block. Blocks are visited in index order and a
// later candidate wins only when strictly better, so "first" means the same as in a plain walk.
#include "data/blokkvis.h"

#include <algorithm>
#include <limits>
#include <system_error>
#include <thread>

namespace {

// Makes per-block summaries of a sweep's SWR, R, X and Γ, then uses them to find extremes over a
// range of points. The Bygg functions size the tables in fil.Analyse first and fill them
// afterwards, since the filling writes by index. The queries take the file as const and build
// nothing: they hand GjennomgaaBlokkvis one callback for a single point and one for a block's
// summary, and both feed the same running result.
constexpr std::size_t K = SWRBlokkstorrelse;

// The lowest and the highest value seen, each with the first index that had it.
struct TYtterst {
    double Min, Maks;
    std::size_t MinIndeks, MaksIndeks;

    // Seeded with a real point rather than infinities, so both indices name an existing point from
    // the start.
    TYtterst(double v, std::size_t k) : Min(v), Maks(v), MinIndeks(k), MaksIndeks(k) {}
    void Ta(double min, std::size_t iMin, double maks, std::size_t iMaks)
    {
        if (min < Min) {
            Min = min;
            MinIndeks = iMin;
        }
        if (maks > Maks) {
            Maks = maks;
            MaksIndeks = iMaks;
        }
    }
    void Ta(double v, std::size_t k) { Ta(v, k, v, k); }
};

// Rounds up so a short last block is counted: 10 points in blocks of 4 give 13 / 4 = 3. No points
// give 0 blocks.
std::size_t AntallBlokker(std::size_t punkter, std::size_t storrelse) { return (punkter + storrelse - 1) / storrelse; }

// Blocks b0 … b1 − 1 of SWRBlokker, already sized.
void FyllSWRBlokker(TMaalefil& fil, std::size_t b0, std::size_t b1)
{
    const TSveip& p = fil.Sveip();
    for (std::size_t b = b0; b < b1; ++b) {
        // The last block may be short, so its end is cut to the number of points; the rounded-up
        // block count keeps start itself a valid point.
        const std::size_t start = b * K, slutt = std::min(p.Antall(), start + K);
        TYtterst swr(p.SWR(start), start);
        for (std::size_t k = start + 1; k < slutt; ++k)
            swr.Ta(p.SWR(k), k);
        // The indices kept are positions in the whole sweep, not within the block, so a query can
        // return them as they are.
        fil.Analyse.SWRBlokker[b] = {swr.Min, swr.Maks, swr.MinIndeks, swr.MaksIndeks};
    }
}

// Blocks b0 … b1 − 1 of RXBlokker, and their quarters' Gammabokser, already sized.
void FyllRXBlokker(TMaalefil& fil, std::size_t b0, std::size_t b1)
{
    const TSveip& p = fil.Sveip();
    constexpr std::size_t F = Gammaboksstorrelse;
    for (std::size_t b = b0; b < b1; ++b) {
        const std::size_t start = b * K, slutt = std::min(p.Antall(), start + K);
        const TKompleks z0 = p.Impedans(start);
        TYtterst r(z0.Re, start), x(z0.Im, start);
        TGammaboks blokk{};
        for (std::size_t fra = start; fra < slutt; fra += F) {
            const TKompleks g0 = p.Gamma(fra);
            // Seeded from the box's own first point; starting at zero would stretch every box to
            // the origin.
            TGammaboks q{g0.Re, g0.Re, g0.Im, g0.Im};
            for (std::size_t k = fra; k < std::min(slutt, fra + F); ++k) {
                const TKompleks z = p.Impedans(k);
                r.Ta(z.Re, k);
                x.Ta(z.Im, k);
                const TKompleks g = p.Gamma(k);
                q = {std::min(q.MinRe, g.Re), std::max(q.MaksRe, g.Re), std::min(q.MinIm, g.Im),
                     std::max(q.MaksIm, g.Im)};
            }
            // fra / F gives each box its own slot only while K is a multiple of F: with four boxes
            // to a block, block 2 fills slots 8 to 11.
            fil.Analyse.Gammabokser[fra / F] = q;
            // The first box replaces the zeroed blokk instead of being merged with it, or the
            // block's bounds would take in Γ = 0 even where no point lies there.
            blokk = fra == start ? q
                                 : TGammaboks{std::min(blokk.MinRe, q.MinRe), std::max(blokk.MaksRe, q.MaksRe),
                                              std::min(blokk.MinIm, q.MinIm), std::max(blokk.MaksIm, q.MaksIm)};
        }
        fil.Analyse.RXBlokker[b] = {r.Min, r.Maks, x.Min, x.Maks, r.MinIndeks, r.MaksIndeks, x.MinIndeks,
                            x.MaksIndeks, blokk.MinRe, blokk.MaksRe, blokk.MinIm, blokk.MaksIm};
    }
}

// Below this the second thread costs about what it saves.
constexpr std::size_t MinsteDelteBlokker = std::size_t{1} << 16;

// Sizes SWRBlokker for the current points; the number of blocks.
std::size_t GiPlassTilSWR(TMaalefil& fil)
{
    fil.Analyse.SWRBlokker.assign(AntallBlokker(fil.Sveip().Antall(), K), {});
    return fil.Analyse.SWRBlokker.size();
}

// Sizes RXBlokker and Gammabokser for the current points; the number of blocks.
std::size_t GiPlassTilRX(TMaalefil& fil)
{
    fil.Analyse.Gammabokser.assign(AntallBlokker(fil.Sveip().Antall(), Gammaboksstorrelse), {});
    fil.Analyse.RXBlokker.assign(AntallBlokker(fil.Sveip().Antall(), K), {});
    return fil.Analyse.RXBlokker.size();
}

} // namespace

void ByggSWRBlokker(TMaalefil& fil) { FyllSWRBlokker(fil, 0, GiPlassTilSWR(fil)); }

void ByggRXBlokker(TMaalefil& fil) { FyllRXBlokker(fil, 0, GiPlassTilRX(fil)); }

void ByggBlokkene(TMaalefil& fil)
{
    // All three tables get their size before any thread starts, because assign may move the
    // elements the other half is writing. SWRBlokker and RXBlokker both use K, so n holds for
    // either.
    GiPlassTilSWR(fil);
    const std::size_t n = GiPlassTilRX(fil);
    const auto fyll = [&fil](std::size_t b0, std::size_t b1) {
        FyllSWRBlokker(fil, b0, b1);
        FyllRXBlokker(fil, b0, b1);
    };
    // Each block stands alone: a big file's are made in two halves at once.
    std::thread andre;
    // The threshold is in points, hence the division by K. hardware_concurrency may return 0 when
    // the count is unknown, and then one thread does it all.
    if (n >= MinsteDelteBlokker / K && std::thread::hardware_concurrency() >= 2) {
        try {
            // If the system can't start a thread, andre stays unjoinable and the call below takes
            // every block. With n = 257 the halves are 0 to 127 and 128 to 256.
            andre = std::thread(fyll, n / 2, n);
        } catch (const std::system_error&) {
        }
    }
    fyll(0, andre.joinable() ? n / 2 : n);
    // Destroying a joinable thread ends the program, and the tables are complete only after the
    // join.
    if (andre.joinable())
        andre.join();
}

std::size_t ForsteLaveste(const TMaalefil& fil, std::size_t fra, std::size_t til)
{
    // An empty range answers til, which the caller can tell from a found point because that lies
    // below til.
    if (fra >= til)
        return til;
    const TSveip& p = fil.Sveip();
    std::size_t m = fra;
    double laveste = p.SWR(fra);
    GjennomgaaBlokkvis(
        fil, fil.Analyse.SWRBlokker, fra, til,
        [&](std::size_t k) {
            if (p.SWR(k) < laveste) {
                laveste = p.SWR(k);
                m = k;
            }
        },
        [&](const TSWRBlokk& b) {
            if (b.MinSWR < laveste) {
                laveste = b.MinSWR;
                m = b.MinIndeks;
            }
            return true;
        });
    return m;
}

void LavesteOgHoyeste(const TMaalefil& fil, std::size_t fra, std::size_t til, std::size_t& lav,
                      std::size_t& hoy)
{
    const TSveip& p = fil.Sveip();
    // Point fra is read before the range is looked at, so unlike ForsteLaveste this needs a
    // non-empty range.
    TYtterst y(p.SWR(fra), fra);
    GjennomgaaBlokkvis(
        fil, fil.Analyse.SWRBlokker, fra, til, [&](std::size_t k) { y.Ta(p.SWR(k), k); },
        [&](const TSWRBlokk& b) {
            y.Ta(b.MinSWR, b.MinIndeks, b.MaksSWR, b.MaksIndeks);
            return true;
        });
    lav = y.MinIndeks;
    hoy = y.MaksIndeks;
}

void LavesteOgHoyesteOhm(const TMaalefil& fil, bool reaktans, std::size_t fra, std::size_t til,
                         std::size_t& lav, std::size_t& hoy)
{
    const TSveip& p = fil.Sveip();
    // The same choice between X and R is made here for single points and below for blocks; the two
    // must agree, or the extremes would mix the quantities.
    const auto verdi = [&](std::size_t k) { return reaktans ? p.X(k) : p.R(k); };
    TYtterst y(verdi(fra), fra);
    GjennomgaaBlokkvis(
        fil, fil.Analyse.RXBlokker, fra, til, [&](std::size_t k) { y.Ta(verdi(k), k); },
        [&](const TRXBlokk& b) {
            if (reaktans)
                y.Ta(b.MinX, b.MinXIndeks, b.MaksX, b.MaksXIndeks);
            else
                y.Ta(b.MinR, b.MinRIndeks, b.MaksR, b.MaksRIndeks);
            return true;
        });
    lav = y.MinIndeks;
    hoy = y.MaksIndeks;
}

void RXGrenser(const TMaalefil& fil, std::size_t fra, std::size_t til, double& lo, double& hi)
{
    const TSveip& p = fil.Sveip();
    // Starting from opposite infinities lets the first value set both limits; if no point is
    // visited, lo stays above hi. R and X share one scale: R = 50 and X = −20 give lo = −20, hi =
    // 50.
    lo = std::numeric_limits<double>::infinity();
    hi = -lo;
    GjennomgaaBlokkvis(
        fil, fil.Analyse.RXBlokker, fra, til,
        [&](std::size_t k) {
            const TKompleks z = p.Impedans(k);
            lo = std::min({lo, z.Re, z.Im});
            hi = std::max({hi, z.Re, z.Im});
        },
        [&](const TRXBlokk& b) {
            lo = std::min({lo, b.MinR, b.MinX});
            hi = std::max({hi, b.MaksR, b.MaksX});
            return true;
        });
}
