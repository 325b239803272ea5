#pragma once

#include <memory>

#include "engine/core/OrderedWorkers.h"
#include "scenefile/PreloadInfo.h"

namespace glim {

/// The preloader's two threads. Jobs come back in the order in which they were given, whichever thread was faster.
class PreloadWorkers {
public:
    using Job = std::unique_ptr<PreloadJsonResourceInfo>;

    PreloadWorkers();

    void give(Job job) { m_workers.give(std::move(job)); }
    /// The oldest job, or null while that is not done.
    Job takeFinished() { return m_workers.takeFinished().value_or(nullptr); }
    void waitUntilIdle() { m_workers.waitUntilIdle(); }

private:
    /// Lets the jobs in hand finish when it goes, and drops those that have not begun.
    OrderedWorkers<Job> m_workers;
};

}  // namespace glim
