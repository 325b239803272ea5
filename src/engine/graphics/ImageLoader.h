#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/graphics/Image.h"

namespace glim {

/// A thread that decodes picture files in the order given.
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
    void work();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    /// The front path stays here while it is being decoded.
    std::deque<std::string> m_paths;
    std::deque<Image> m_results;
    bool m_stopping = false;
    std::thread m_thread;
};

}  // namespace glim
