// SPDX-License-Identifier: GPL-3.0-or-later
// The job that reads many files at once: every file once, handed over in the files' order
// whatever the number of threads, and called off without a half result.
#include "data/lesejobb.h"
#include "support/filer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// Takes the job's results as they come, with a bounded wait; false when they stop coming.
bool TaAlt(TLesejobb& jobb, std::mutex& laas, std::condition_variable& klar, bool& vekket,
           std::vector<TLesing>& alle, std::size_t stoppEtter = static_cast<std::size_t>(-1))
{
    // One deadline covers the whole call, not each wait, and it is looked at only when there is
    // nothing to take.
    const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Nothing is taken once Ferdig() is true, so a full count afterwards also shows that it stayed
    // false until the last result was handed over.
    while (!jobb.Ferdig()) {
        std::vector<TLesing> klare = jobb.Hent();
        for (TLesing& l : klare)
            alle.push_back(std::move(l));
        // Tested after a whole batch, so alle may end up with more than stoppEtter results. The
        // default is the largest size_t, which is never reached.
        if (alle.size() >= stoppEtter)
            return true;
        // Moving the elements out leaves the vector's size as it was, so this still tells whether
        // the batch was empty.
        if (klare.empty()) {
            std::unique_lock l(laas);
            if (!klar.wait_until(l, frist, [&] { return vekket; }))
                return false;
            // Cleared under the lock and before the next Hent(), so a signal that comes after this
            // is kept and ends the next wait at once.
            vekket = false;
        }
    }
    return true;
}

} // namespace

TEST(Lesejobb, HverFilEnGangIRekkefolgeUansettTraader)
{
    // 300 files, every seventh no measurement, every eleventh passed over, one a folder.
    MidlertidigMappe mappe;
    std::vector<std::string> stier;
    std::vector<bool> hopp;
    for (int i = 0; i < 300; ++i) {
        const std::string sti = mappe.Sti("f" + std::to_string(i) + ".s1p").string();
        // The good files get 20 to 24 points by number, so a swapped result shows: file 8 must
        // have 23.
        if (i % 7 == 3)
            mappe.Skriv("f" + std::to_string(i) + ".s1p", "ingen måling\n");
        else
            syntetisk::SkrivFil(sti, 20 + i % 5, syntetisk::Format::RI);
        stier.push_back(sti);
        // File 38 is both passed over and no measurement (38 = 5·7 + 3 = 3·11 + 5); being passed
        // over counts first below.
        hopp.push_back(i % 11 == 5);
    }
    stier[100] = mappe.Rot().string();
    for (const unsigned traader : {1u, 2u, 3u, 8u, 32u}) {
        SCOPED_TRACE(traader);
        // Declared before the job, and so destroyed after it, because the callback holds
        // references to them.
        std::mutex laas;
        std::condition_variable klar;
        bool vekket = false;
        TLesejobb jobb(stier, hopp, HFPlan(), [&] {
            {
                const std::lock_guard l(laas);
                vekket = true;
            }
            klar.notify_one();
        }, traader);
        std::vector<TLesing> alle;
        ASSERT_TRUE(TaAlt(jobb, laas, klar, vekket, alle));
        ASSERT_EQ(alle.size(), stier.size());
        for (std::size_t i = 0; i < alle.size(); ++i) {
            ASSERT_EQ(alle[i].Nr, i);
            EXPECT_EQ(alle[i].Hoppet, hopp[i]) << i;
            if (hopp[i])
                continue;
            EXPECT_EQ(alle[i].Mappe, i == 100) << i;
            const bool god = i % 7 != 3 && i != 100;
            EXPECT_EQ(alle[i].Fil != nullptr, god) << i << ": " << alle[i].Grunn;
            if (god)
                EXPECT_EQ(alle[i].Fil->AntallPunkter(), static_cast<int>(20 + i % 5)) << i;
            else
                EXPECT_FALSE(alle[i].Grunn.empty()) << i;
        }
        // Files passed over and files that failed count as done too.
        EXPECT_EQ(jobb.Gjort(), stier.size());
    }
}

TEST(Lesejobb, AvbruttGirIngenHalvResultatOgEnSlutt)
{
    MidlertidigMappe mappe;
    std::vector<std::string> stier;
    for (int i = 0; i < 2000; ++i) {
        const std::string sti = mappe.Sti("f" + std::to_string(i) + ".s1p").string();
        syntetisk::SkrivFil(sti, 30, syntetisk::Format::RI);
        stier.push_back(sti);
    }
    std::mutex laas;
    std::condition_variable klar;
    bool vekket = false;
    TLesejobb jobb(stier, {}, HFPlan(), [&] {
        {
            const std::lock_guard l(laas);
            vekket = true;
        }
        klar.notify_one();
    }, 4);
    std::vector<TLesing> alle;
    // Returns with at least ten results, while most of the 2000 files should still be waiting.
    ASSERT_TRUE(TaAlt(jobb, laas, klar, vekket, alle, 10));
    jobb.Avbryt();
    EXPECT_TRUE(jobb.Avbrutt());
    // Goes on filling the same vector, so the order check below spans the call-off.
    ASSERT_TRUE(TaAlt(jobb, laas, klar, vekket, alle)) << "the threads end";
    EXPECT_TRUE(jobb.Ferdig());
    EXPECT_LT(alle.size(), stier.size());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        EXPECT_EQ(alle[i].Nr, i) << "in order, none missing before the last";
        ASSERT_TRUE(alle[i].Fil) << i << ": a result is whole or not there";
        EXPECT_EQ(alle[i].Fil->AntallPunkter(), 30);
    }
}
