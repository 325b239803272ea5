#pragma once

#include "engine/core/Geometry.h"

namespace glim {

/// One finger on the screen, in world points.
struct Touch {
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    Vec2 delta() const { return location - previousLocation; }
};

}  // namespace glim
