#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace glim::search {

/// The screen, in the own space of `space`.
inline Rect screenIn(const Node& space) {
    return space.getWorldToNodeTransform().apply(visibleRect());
}

}  // namespace glim::search
