#include "scenefile/PreloadWorkers.h"

#include <algorithm>

namespace glim {
namespace {

constexpr int kThreadCount = 2;

}  // namespace

PreloadWorkers::PreloadWorkers() {
    for (int i = 0; i < kThreadCount; ++i) m_threads.emplace_back([this] { parseJsonThreadRun(); });
}

PreloadWorkers::~PreloadWorkers() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_jobGiven.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void PreloadWorkers::give(Job job) {
    const std::lock_guard lock(m_mutex);
    m_slots.push_back({std::move(job)});
    ++m_waitingCount;
    m_jobGiven.notify_one();
}

PreloadWorkers::Job PreloadWorkers::takeFinished() {
    const std::lock_guard lock(m_mutex);
    if (m_slots.empty() || !m_slots.front().done) return nullptr;
    Job job = std::move(m_slots.front().job);
    m_slots.pop_front();
    return job;
}

void PreloadWorkers::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_jobDone.wait(lock, [this] { return std::ranges::all_of(m_slots, &Slot::done); });
}

void PreloadWorkers::parseJsonThreadRun() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_jobGiven.wait(lock, [this] { return m_stopping || m_waitingCount > 0; });
        if (m_stopping) return;

        // A deque keeps its elements in place while others join and leave at its ends.
        Slot& slot = m_slots[m_slots.size() - m_waitingCount--];
        lock.unlock();
        slot.job->work();
        lock.lock();
        slot.done = true;
        m_jobDone.notify_all();
    }
}

}  // namespace glim
