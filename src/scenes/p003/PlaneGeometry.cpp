/*
 * Tells how points, segments and polygons lie to each other, using the sign of cross for the side
 * of a line a point is on. That sign knows only endless lines, so box tests confine the answer to
 * the segments.
 */
#include "scenes/p003/PlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace glim {
namespace {

constexpr double kTolerance = std::numeric_limits<double>::epsilon();

// The ends may come in either order, and touching counts: 5 to 1 meets 5 to 9.
bool overlap(float a1, float a2, float b1, float b2) {
    return std::max(a1, a2) >= std::min(b1, b2) && std::max(b1, b2) >= std::min(a1, a2);
}

bool boxesMeet(const Line& a, const Line& b) {
    return overlap(a.start.x, a.end.x, b.start.x, b.end.x) && overlap(a.start.y, a.end.y, b.start.y, b.end.y);
}

bool straddles(const Line& segment, const Line& line) {
    // Ends on opposite sides give a negative product, and an end on the line gives 0.
    return cross(line.start, line.end, segment.start) * cross(line.start, line.end, segment.end) <= 0;
}

/// A vertex that is level with the point counts as below it, so the two edges that meet there are never both missed.
bool crossesRayToTheRight(Vec2 point, const Line& edge) {
    // For a point at y = 2, an edge from 2 up to 5 counts and one from 0 up to 2 does not, so
    // their shared vertex counts once.
    const bool rises = edge.end.y > point.y;
    if (rises == (edge.start.y > point.y)) return false;
    return rises == (cross(edge.start, edge.end, point) > 0);
}

}  // namespace

double cross(Vec2 a, Vec2 b, Vec2 c) {
    return (b - a).cross(c - a);
}

bool IsOnline(Vec2 point, const Line& line) {
    return std::abs(cross(line.start, line.end, point)) < kTolerance && boxesMeet({point, point}, line);
}

bool Intersect(const Line& a, const Line& b) {
    return boxesMeet(a, b) && isLineCross(a, b);
}

bool isLineCross(const Line& a, const Line& b) {
    return straddles(a, b) && straddles(b, a);
}

bool PointInPolygon(Vec2 point, std::span<const Vec2> vertices) {
    bool inside = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Line edge{vertices[i], vertices[(i + 1) % vertices.size()]};
        if (IsOnline(point, edge)) return true;
        if (crossesRayToTheRight(point, edge)) inside = !inside;
    }
    return inside;
}

}  // namespace glim
