#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/Geometry.h"

namespace glim {

/// Tells a cut from waving the sword about: the blade meets a plum's top, and then goes down without straying or
/// dawdling.
class PlumStroke {
public:
    struct Plum {
        int number = 0;
        /// Where the blade must meet it, and from where the stroke is then measured.
        Vec2 aim;
        Vec2 top;
    };

    /// One step of the blade over the plums that are still whole. Gives the number of the one that it has cut.
    std::optional<int> move(Vec2 blade, std::span<const Plum> plums, std::int64_t nowMilliseconds);
    void reset() { m_target.reset(); }

private:
    std::optional<Plum> m_target;
    std::int64_t m_metAt = 0;
};

}  // namespace glim
