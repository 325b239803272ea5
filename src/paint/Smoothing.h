#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// Turns the shaky path of a finger into a few smooth curves.
namespace glim::Smoothing {

/// The control points on either side of a point through which a smooth curve runs.
struct Handles {
    Vec2 before;
    Vec2 after;
};

/// The path's two ends and the corners between them.
std::vector<Vec2> keyPointsOf(const std::vector<Vec2>& path);

/// A `smoothness` of 0 follows from the angle at `point`: the sharper the corner, the less it is rounded.
Handles handlesAt(Vec2 previous, Vec2 point, Vec2 next, float smoothness);

}  // namespace glim::Smoothing
