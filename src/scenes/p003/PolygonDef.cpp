/*
 * Places a body's polygons in the world by its pose; a point inside any one of them is a hit.
 */
#include "scenes/p003/PolygonDef.h"

#include <algorithm>

#include "scenes/p003/PlaneGeometry.h"

namespace glim {

bool PolygonDef::contains(Vec2 worldPoint) const {
    return std::ranges::any_of(m_polygons,
                               [worldPoint](const MulPolygon& polygon) { return PointInPolygon(worldPoint, polygon); });
}

void PolygonDef::setPose(const Pose& pose) {
    // The new pose is stored either way; an equal one needs no recalculation.
    if (std::exchange(m_pose, pose) == pose) return;
    // Applied from right to left: with scale 2, rotation 90 and centre (10, 0), the point (1, 0)
    // goes to (2, 0), (0, 2) and then (10, 2).
    const Transform toWorld = Transform::translation(pose.centre) * Transform::rotation(toRadians(pose.rotation)) *
                              Transform::scaling(pose.scale.x, pose.scale.y);
    for (std::size_t i = 0; i < m_pristine.size(); ++i) {
        std::ranges::transform(m_pristine[i], m_polygons[i].begin(), [&toWorld](Vec2 p) { return toWorld.apply(p); });
    }
}

}  // namespace glim
