#include "engine/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace {

TEST(WorkerPool, HelpersAreOneFewerThanTheProcessorsAndAtMostSeven) {
    const struct {
        unsigned processors, helpers;
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {6, 5}, {8, 7}, {64, 7}};
    for (const auto& c : cases)
        EXPECT_EQ(eng::WorkerPool::helpersFor(c.processors), c.helpers) << c.processors;
}

struct Pool {
    const char* name;
    unsigned helpers;
};
const Pool kPools[] = {{"NoHelper", 0}, {"ThreeHelpers", 3}};

class WorkerPoolTest : public ::testing::TestWithParam<Pool> {};

TEST_P(WorkerPoolTest, ABatchRunsEachJobOnceAndReturnsWhenAllHaveRun) {
    eng::WorkerPool pool(GetParam().helpers);
    for (int round = 0; round < 3; ++round) {
        std::vector<std::atomic<int>> runs(500);
        pool.run(runs.size(), [&](std::size_t i) { runs[i].fetch_add(1); });
        for (std::size_t i = 0; i < runs.size(); ++i) ASSERT_EQ(runs[i].load(), 1) << i;
    }
}

TEST_P(WorkerPoolTest, APostedJobRunsOnAHelperOrWhenTheCallerHelps) {
    eng::WorkerPool pool(GetParam().helpers);
    std::atomic<int> ran{0};
    pool.post([&] { ran.fetch_add(1); });
    if (!pool.hasHelpers()) {
        EXPECT_EQ(ran.load(), 0) << "without helpers nothing runs by itself";
    }
    while (ran.load() == 0) pool.helpOne();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_FALSE(pool.helpOne()) << "no job is left";
}

INSTANTIATE_TEST_SUITE_P(Pools, WorkerPoolTest, ::testing::ValuesIn(kPools),
                         [](const ::testing::TestParamInfo<Pool>& info) {
                             return std::string(info.param.name);
                         });

TEST(WorkerPool, AnUrgentJobRunsBeforeTheJobsWaiting) {
    eng::WorkerPool pool(0);
    std::vector<std::string> order;
    pool.post([&] { order.push_back("first"); });
    pool.post([&] { order.push_back("second"); });
    pool.post([&] { order.push_back("urgent"); }, true);
    while (pool.helpOne()) {
    }
    EXPECT_EQ(order, (std::vector<std::string>{"urgent", "first", "second"}));
}

}  // namespace
