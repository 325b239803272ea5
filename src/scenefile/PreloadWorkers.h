#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "scenefile/PreloadInfo.h"

namespace glim {

/// The preloader's two threads. Jobs come back in the order in which they were given, whichever thread was faster.
class PreloadWorkers {
public:
    using Job = std::unique_ptr<PreloadJsonResourceInfo>;

    PreloadWorkers();
    /// Lets the jobs in hand finish, and drops those that have not begun.
    ~PreloadWorkers();

    void give(Job job);
    /// The oldest job, or null while that is not done.
    Job takeFinished();
    void waitUntilIdle();

private:
    struct Slot {
        Job job;
        bool done = false;
    };

    void parseJsonThreadRun();

    std::mutex m_mutex;
    std::condition_variable m_jobGiven;
    std::condition_variable m_jobDone;
    std::deque<Slot> m_slots;
    /// The slots at the back that no thread has taken yet.
    std::size_t m_waitingCount = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace glim
