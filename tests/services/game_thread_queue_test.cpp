#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "services/game_thread_queue.h"

namespace volley::services {
namespace {

// Rewards raised on many service threads at once: the game thread handles
// every one exactly once, and each thread's in the order it raised them.
TEST(GameThreadQueue, WorkFromManyThreadsRunsOnceEachInArrivalOrder) {
    constexpr int kThreads = 8;
    constexpr int kEach = 400;
    GameThreadQueue queue;
    std::vector<std::pair<int, int>> handled;  // touched only by the draining thread
    std::atomic<bool> go = false;
    std::vector<std::thread> raisers;
    for (int t = 0; t < kThreads; ++t) {
        raisers.emplace_back([&, t] {
            while (!go) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) queue.Post([&handled, t, i] { handled.emplace_back(t, i); });
        });
    }
    go = true;
    // The game thread drains while the raisers are still posting, as frames do.
    int drains = 0;
    while (handled.size() < size_t{kThreads} * kEach) {
        queue.Drain();
        ++drains;
        ASSERT_LT(drains, 10'000'000);
    }
    for (std::thread& raiser : raisers) raiser.join();
    queue.Drain();

    ASSERT_EQ(handled.size(), size_t{kThreads} * kEach);
    std::vector<int> next(kThreads, 0);
    for (const auto& [thread, index] : handled) {
        ASSERT_EQ(index, next[static_cast<size_t>(thread)]) << "thread " << thread << " out of order";
        ++next[static_cast<size_t>(thread)];
    }
    EXPECT_TRUE(queue.Empty());
}

TEST(GameThreadQueue, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    GameThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

}  // namespace
}  // namespace volley::services
