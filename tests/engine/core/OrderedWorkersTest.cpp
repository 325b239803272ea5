/*
 * Checks that jobs run on two threads are handed back in the order they were given, not the order
 * they finished. Each job waits at a gate carried inside it, so the test decides which can
 * proceed. Promises tell when a job is done, which avoids any reliance on timing.
 */
#include <gtest/gtest.h>

#include <array>
#include <future>

#include "engine/core/OrderedWorkers.h"

namespace glim {
namespace {

struct Job {
    int id;
    std::shared_future<void> gate;
    int result = 0;
};

TEST(OrderedWorkersTest, JobsComeBackInTheOrderGivenWhenALaterOneFinishesFirst) {
    std::promise<void> gate;
    // Indexed by job id. Declared before the workers, so it is destroyed after them.
    std::array<std::promise<void>, 3> finished;
    OrderedWorkers<Job> workers(2, [&finished](Job& job) {
        job.gate.wait();
        job.result = job.id * 10;
        finished.at(job.id).set_value();
    });

    std::promise<void> open;
    open.set_value();
    workers.give({0, gate.get_future().share()});
    const std::shared_future<void> opened = open.get_future().share();
    workers.give({1, opened});
    workers.give({2, opened});

    // The second thread does both later jobs while the first is held.
    finished[1].get_future().wait();
    finished[2].get_future().wait();
    // Jobs 1 and 2 are done, but job 0 is still at its gate and holds back both.
    EXPECT_FALSE(workers.takeFinished());

    gate.set_value();
    workers.waitUntilIdle();
    for (int id = 0; id < 3; ++id) {
        const std::optional<Job> job = workers.takeFinished();
        ASSERT_TRUE(job);
        EXPECT_EQ(job->id, id);
        EXPECT_EQ(job->result, id * 10);
    }
    EXPECT_FALSE(workers.takeFinished());
}

}  // namespace
}  // namespace glim
