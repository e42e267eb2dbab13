// SPDX-License-Identifier: GPL-3.0-or-later
// Work over many files done in parts, a part per core, for the steps that run through every file
// of a list at once (a new band plan, the CSV of thousands of files). Each part is given its own
// stretch [fra, til) of the list; all are done when this returns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <system_error>
#include <thread>
#include <vector>

template <class F>
void IDeler(std::size_t antall, std::size_t minstPerDel, F&& del)
{
    const std::size_t deler = std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()),
                                                    (antall + minstPerDel - 1) / std::max<std::size_t>(1, minstPerDel));
    if (deler <= 1) {
        del(std::size_t{0}, antall);
        return;
    }
    const auto grense = [&](std::size_t k) { return antall * k / deler; };
    std::vector<std::thread> traader;
    traader.reserve(deler - 1);
    for (std::size_t k = 1; k < deler; ++k) {
        try {
            traader.emplace_back([&, k] { del(grense(k), grense(k + 1)); });
        } catch (const std::system_error&) {
            del(grense(k), grense(k + 1)); // no thread to spare: here
        }
    }
    del(std::size_t{0}, grense(1));
    for (std::thread& t : traader)
        t.join();
}
