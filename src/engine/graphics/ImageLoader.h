#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Image.h"

namespace glim {

/// A few threads that decode picture files. The results come back in the order given, whichever thread was faster.
class ImageLoader {
public:
    ImageLoader();
    /// Drops the files that are still waiting.
    ~ImageLoader();

    void request(std::string path);
    /// The oldest result, when it is ready. A file that could not be decoded gives an empty image.
    std::optional<Image> takeResult();
    void waitUntilIdle();

private:
    struct Job {
        std::string path;
        std::optional<Image> result;
    };

    void work();

    std::mutex m_mutex;
    std::condition_variable m_jobGiven;
    std::condition_variable m_jobDone;
    std::deque<Job> m_jobs;
    /// The jobs at the back that no thread has taken yet.
    std::size_t m_waitingCount = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

}  // namespace glim
