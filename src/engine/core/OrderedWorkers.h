#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace glim {

/// A few threads that work through jobs. The jobs come back in the order in which they were given, whichever thread
/// was faster.
template <class Job>
class OrderedWorkers {
public:
    /// `work` runs on the worker threads, with no lock held, and touches nothing but its job.
    OrderedWorkers(int threadCount, std::function<void(Job&)> work) : m_work(std::move(work)) {
        for (int i = 0; i < threadCount; ++i) m_threads.emplace_back([this] { run(); });
    }

    /// Lets the jobs in hand finish, and drops those that have not begun.
    ~OrderedWorkers() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_jobGiven.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    void give(Job job) {
        const std::lock_guard lock(m_mutex);
        m_slots.push_back({std::move(job)});
        ++m_waitingCount;
        m_jobGiven.notify_one();
    }

    /// The oldest job, once it is done.
    std::optional<Job> takeFinished() {
        const std::lock_guard lock(m_mutex);
        if (m_slots.empty() || !m_slots.front().done) return std::nullopt;
        std::optional<Job> job = std::move(m_slots.front().job);
        m_slots.pop_front();
        return job;
    }

    void waitUntilIdle() {
        std::unique_lock lock(m_mutex);
        m_jobDone.wait(lock, [this] { return std::ranges::all_of(m_slots, &Slot::done); });
    }

private:
    struct Slot {
        Job job;
        bool done = false;
    };

    void run() {
        std::unique_lock lock(m_mutex);
        while (true) {
            m_jobGiven.wait(lock, [this] { return m_stopping || m_waitingCount > 0; });
            if (m_stopping) return;

            // A deque keeps its elements in place while others join and leave at its ends.
            Slot& slot = m_slots[m_slots.size() - m_waitingCount--];
            lock.unlock();
            m_work(slot.job);
            lock.lock();
            slot.done = true;
            m_jobDone.notify_all();
        }
    }

    const std::function<void(Job&)> m_work;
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
