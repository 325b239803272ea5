#pragma once

#include <span>

#include "engine/core/Geometry.h"

namespace glim {

struct Line {
    Vec2 start;
    Vec2 end;
};

/// Twice the signed area of the triangle: positive when its corners turn counter-clockwise.
double cross(Vec2 a, Vec2 b, Vec2 c);
bool IsOnline(Vec2 point, const Line& line);
/// Whether the segments share a point.
bool Intersect(const Line& a, const Line& b);
/// Whether each segment reaches the other's line, which any two on one line do.
bool isLineCross(const Line& a, const Line& b);
/// The edges belong to the polygon.
bool PointInPolygon(Vec2 point, std::span<const Vec2> vertices);

}  // namespace glim
