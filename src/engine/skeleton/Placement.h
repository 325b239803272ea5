#pragma once

#include "engine/core/Geometry.h"

namespace glim {

/// Where a bone or a picture stands in the space of the bone above it.
struct Placement {
    Vec2 position;
    /// Degrees, counter-clockwise: the other way round from nodes.
    float rotation = 0;
    Vec2 scale{1, 1};

    /// Takes a transform apart. A mirrored one gets a negative y scale; shear is lost.
    static Placement of(const Transform& transform);
    Transform toTransform() const;
};

}  // namespace glim
