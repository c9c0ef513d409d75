/*
 * Exercises a worker pool through its two ways of taking work: run(), which returns when a whole
 * indexed batch is done, and post(), which queues a single job. A batch is shared between the
 * helper threads and the calling thread, while a posted job is taken by a helper or by a thread
 * calling helpOne(). The parameterised tests repeat this with 0, 1, 3 and 7 helpers; those that
 * check order use no helpers, so that one thread does everything.
 */
#include "engine/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(WorkerPool, HelpersAreOneFewerThanTheProcessorsAndAtMostSeven) {
    // The caller counts as one worker, so 6 processors give 5 helpers, and 64 are held to 7. Zero,
    // which the standard library may report for an unknown count, must not wrap round when one is
    // taken off.
    const struct {
        unsigned processors, helpers;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 5}, {8, 7}, {64, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(eng::WorkerPool::helpersFor(c.processors), c.helpers) << c.processors;
}

struct PoolSize {
    const char* name;
    unsigned helpers;
};
void PrintTo(const PoolSize& size, std::ostream* out) {
    *out << size.name;
}

class WorkerPoolTest : public ::testing::TestWithParam<PoolSize> {};

// Batches of every size, one after another on one pool: each job runs once, and its result is
// there when run() returns.
TEST_P(WorkerPoolTest, EachJobOfEachBatchRunsOnceBeforeTheBatchReturns) {
    eng::WorkerPool pool(GetParam().helpers);
    // Small batches follow large ones, so state left over from the 1000 jobs would show in the
    // next 2.
    for (std::size_t count : {0u, 1u, 2u, 3u, 64u, 1000u, 2u, 0u, 500u}) {
        std::vector<int> runs(count, 0);
        // Each job writes only its own element, so plain ints need no lock. A skipped job leaves 0
        // and a repeated one 2.
        pool.run(count, [&](std::size_t i) { ++runs[i]; });
        EXPECT_EQ(runs, std::vector<int>(count, 1)) << "a batch of " << count;
    }
}

// The jobs of one batch share the helpers and the caller; the caller is never left out.
TEST_P(WorkerPoolTest, ABatchRunsOnTheCallerAndOnEveryHelper) {
    const unsigned helpers = GetParam().helpers;
    eng::WorkerPool pool(helpers);
    // With 3 helpers, 4 jobs must land on 4 different threads; with none, the single job meets its
    // own condition at once.
    const std::size_t jobs = helpers + 1;
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<std::size_t> arrived{0};
    pool.run(jobs, [&](std::size_t) {
        {
            // The lock ends before the wait below, or the other jobs could not get past it to be
            // counted.
            const std::lock_guard<std::mutex> hold(mutex);
            threads.insert(std::this_thread::get_id());
        }
        // Each job waits for all to have begun, so no thread can take two of them; the limit
        // only keeps a pool that leaves a helper idle from hanging the test.
        ++arrived;
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (arrived < jobs && std::chrono::steady_clock::now() < limit)
            std::this_thread::yield();
    });
    EXPECT_EQ(arrived, jobs);
    EXPECT_EQ(threads.size(), jobs);
    EXPECT_TRUE(threads.contains(std::this_thread::get_id()));
}

TEST(WorkerPool, WithoutHelpersEveryJobRunsOnTheCallerInOrder) {
    eng::WorkerPool pool(0);
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::size_t> order;
    pool.run(5, [&](std::size_t i) {
        EXPECT_EQ(std::this_thread::get_id(), caller);
        order.push_back(i);
    });
    EXPECT_EQ(order, (std::vector<std::size_t>{0, 1, 2, 3, 4}));
}

TEST_P(WorkerPoolTest, APostedJobRunsOnAHelperOrWhenTheCallerHelps) {
    eng::WorkerPool pool(GetParam().helpers);
    std::atomic<int> ran{0};
    pool.post([&] { ran.fetch_add(1); });
    // Only without helpers is this certain: a helper may already have run the job by now.
    if (!pool.hasHelpers()) {
        EXPECT_EQ(ran.load(), 0) << "without helpers nothing runs by itself";
    }
    while (ran.load() == 0) pool.helpOne();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_FALSE(pool.helpOne()) << "no job is left";
}

TEST(WorkerPool, AnUrgentJobRunsBeforeTheJobsWaiting) {
    // With no helpers, nothing is taken until all three jobs are queued, so the order seen is the
    // queue's own.
    eng::WorkerPool pool(0);
    std::vector<std::string> order;
    pool.post([&] { order.push_back("first"); });
    pool.post([&] { order.push_back("second"); });
    pool.post([&] { order.push_back("urgent"); }, true);
    while (pool.helpOne()) {
    }
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "first", "second"}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WorkerPoolTest,
                         ::testing::Values(PoolSize{"NoHelpers", 0}, PoolSize{"OneHelper", 1},
                                           PoolSize{"ThreeHelpers", 3},
                                           PoolSize{"SevenHelpers", 7}),
                         [](const ::testing::TestParamInfo<PoolSize>& info) {
                             // GoogleTest builds the test's name from this, so it must be unique
                             // and free of spaces.
                             return std::string(info.param.name);
                         });

}  // namespace
