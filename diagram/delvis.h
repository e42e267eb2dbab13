// SPDX-License-Identifier: GPL-3.0-or-later
// A painting done a slice at a time, so that a hundred thousand curves never hold the window up:
// each slice goes through the painting from its start, silently up to where the last one stopped,
// then draws until its deadline, a file at a time in the steps that go through every file. The
// painting is the same each time, so the slices add up to the very pixels of one in one go.
#pragma once

#include <chrono>
#include <cstddef>

class TLerret;

class TDelvis {
public:
    using TKlokke = std::chrono::steady_clock;
    // Where a slice stopped: in the painting's per-file step number Steg, before file Fil.
    struct TSted {
        int Steg = 0;
        std::size_t Fil = 0;
        friend bool operator==(const TSted&, const TSted&) = default;
    };

    // The canvas is silent from the start when the slice does not begin at the beginning.
    TDelvis(TLerret& lerret, TSted fra, TKlokke::time_point frist);

    // One per-file step: f(i) for each file i it has not done, unless the slice has stopped.
    template <class F>
    void Steg(std::size_t antall, F&& f)
    {
        const int nr = neste_++;
        if (stoppet_ || nr < fra_.Steg)
            return; // an earlier slice did it, or this one is over
        std::size_t i = nr == fra_.Steg ? fra_.Fil : 0;
        Hoyt();
        for (; i < antall; ++i) {
            f(i);
            if (i + 1 < antall && TKlokke::now() >= frist_) {
                Stopp({nr, i + 1});
                return;
            }
        }
    }

    bool Stoppet() const { return stoppet_; }
    TSted Sted() const { return sted_; } // where the next slice begins

private:
    void Hoyt();
    void Stopp(TSted sted);

    TLerret& lerret_;
    TSted fra_;
    TKlokke::time_point frist_;
    int neste_ = 0;
    bool stoppet_ = false;
    TSted sted_;
};
