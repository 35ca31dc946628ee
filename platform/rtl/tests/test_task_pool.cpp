/*
 * Checks a worker pool from the UI thread: tasks run on pool threads, while their reports wait in
 * the UI queue until CheckSynchronize runs them. The first test pumps that queue until six reports
 * are in; the second destroys a busy pool and counts what still ran.
 */
#include "platform/rtl/task_pool.h"

#include "platform/rtl/mainthread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace {

TEST(AufgabenPool, TasksRunOnWorkersAndReportOnTheUiThread) {
    TAufgabenPool pool(2);
    std::atomic<int> gelaufen{0};
    std::set<std::thread::id> arbeiter;
    // Guards arbeiter, which two workers may fill at once; berichte needs no lock because the
    // reports are expected on the UI thread.
    std::mutex m;
    int berichte = 0;
    bool immerUI = true;
    for (int i = 0; i < 6; ++i)
        pool.Starte(
            [&] {
                {
                    std::lock_guard<std::mutex> g(m);
                    arbeiter.insert(std::this_thread::get_id());
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                ++gelaufen;
            },
            [&] {
                immerUI = immerUI && IsMainThread();
                ++berichte;
            });
    // Gives up after 300 rounds of about 10 ms, so a lost report fails the test instead of hanging
    // it.
    for (int i = 0; i < 300 && berichte < 6; ++i) CheckSynchronize(10);
    EXPECT_EQ(gelaufen, 6);
    EXPECT_EQ(berichte, 6);
    EXPECT_TRUE(immerUI);
    EXPECT_EQ(arbeiter.count(std::this_thread::get_id()), 0u);
    EXPECT_LE(arbeiter.size(), 2u);
}

TEST(AufgabenPool, GoingAwayLetsTheRunningTaskEndAndDropsTheRest) {
    std::atomic<int> gelaufen{0};
    int berichte = 0;
    {
        TAufgabenPool pool(1);
        for (int i = 0; i < 5; ++i)
            pool.Starte(
                [&] {
                    // Ends early once the pool is going away, otherwise after 50 steps of 5 ms.
                    for (int t = 0; t < 50 && !pool.Abgebrochen(); ++t) std::this_thread::sleep_for(std::chrono::milliseconds(5));
                    ++gelaufen;
                },
                [&] { ++berichte; });
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    // Pumps once more, so a report left in the queue would show up in berichte.
    CheckSynchronize(20);
    EXPECT_EQ(gelaufen, 1);
    EXPECT_EQ(berichte, 0);
}

}  // namespace
