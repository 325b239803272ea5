#pragma once

#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace glim {

/// Knows everyone who runs worker threads, as `service<BackgroundWork>()`, so that a host that wants the same game
/// every time can hold the clock still until they are done.
class BackgroundWork {
public:
    /// `waitUntilIdle` blocks until the owner's workers have finished all that they were given. It only waits: results
    /// are still collected by the owner's own timer. The entry ends with `owner`.
    void add(Object* owner, Callback waitUntilIdle) { m_waits.emplace_back(owner, std::move(waitUntilIdle)); }

    void waitUntilIdle() const {
        for (const auto& [owner, wait] : m_waits) {
            if (!owner.expired()) wait();
        }
    }

private:
    std::vector<std::pair<Weak<Object>, Callback>> m_waits;
};

}  // namespace glim
