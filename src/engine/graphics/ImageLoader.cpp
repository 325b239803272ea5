#include "engine/graphics/ImageLoader.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

constexpr int kThreadCount = 3;

}  // namespace

ImageLoader::ImageLoader() {
    for (int i = 0; i < kThreadCount; ++i) m_threads.emplace_back([this] { work(); });
}

ImageLoader::~ImageLoader() {
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_jobGiven.notify_all();
    for (std::thread& thread : m_threads) thread.join();
}

void ImageLoader::request(std::string path) {
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({std::move(path), std::nullopt});
    ++m_waitingCount;
    m_jobGiven.notify_one();
}

std::optional<Image> ImageLoader::takeResult() {
    const std::lock_guard lock(m_mutex);
    if (m_jobs.empty() || !m_jobs.front().result) return std::nullopt;
    Image image = std::move(*m_jobs.front().result);
    m_jobs.pop_front();
    return image;
}

void ImageLoader::waitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_jobDone.wait(
        lock, [this] { return std::ranges::all_of(m_jobs, [](const Job& job) { return job.result.has_value(); }); });
}

void ImageLoader::work() {
    std::unique_lock lock(m_mutex);
    while (true) {
        m_jobGiven.wait(lock, [this] { return m_stopping || m_waitingCount > 0; });
        if (m_stopping) return;

        // A deque keeps its elements in place while others join and leave at its ends.
        Job& job = m_jobs[m_jobs.size() - m_waitingCount--];
        lock.unlock();
        Image image = Image::decode(service<FileSystem>().read(job.path).value_or("")).value_or(Image());
        lock.lock();
        job.result = std::move(image);
        m_jobDone.notify_all();
    }
}

}  // namespace glim
