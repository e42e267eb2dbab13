// SPDX-License-Identifier: GPL-3.0-or-later
// A gate for a load's reading thread, so that a test acts while the load is surely under way.
#pragma once

#include <QTest>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <thread>

// Holds the reading threads from a load's nth file on until the test lets them go, so that the
// test acts while the load is surely under way: every thread that reads more waits too, so none
// hands over a file the test expects still unread. After 30 s it lets go by itself: a test that fails
// before the release, or a load that never gets there, cannot hang.
class TSluse {
public:
    std::function<void(std::size_t)> Etter(std::size_t n) const
    {
        return [d = d_, n](std::size_t lest) {
            if (lest < n)
                return;
            d->Holdt = true;
            for (int i = 0; i < 3000 && !d->Slipp; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        };
    }
    bool Holdt() const { return QTest::qWaitFor([&] { return d_->Holdt.load(); }, 30000); }
    void Slipp() const { d_->Slipp = true; }

private:
    struct TDel {
        std::atomic<bool> Holdt{false}, Slipp{false};
    };
    std::shared_ptr<TDel> d_ = std::make_shared<TDel>();
};
