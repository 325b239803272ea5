#pragma once

#include <optional>
#include <string>

#include "engine/core/OrderedWorkers.h"
#include "engine/graphics/Image.h"

namespace glim {

/// A few threads that decode picture files. The results come back in the order given, whichever thread was faster.
class ImageLoader {
public:
    ImageLoader();

    void request(std::string path);
    /// The oldest result, when it is ready. A file that could not be decoded gives an empty image.
    std::optional<Image> takeResult();
    void waitUntilIdle() { m_workers.waitUntilIdle(); }

private:
    struct Job {
        std::string path;
        Image result;
    };

    /// Drops the files that are still waiting when it goes.
    OrderedWorkers<Job> m_workers;
};

}  // namespace glim
