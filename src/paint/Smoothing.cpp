/*
 * Reduces a raw path to key points and computes the handles for curves through them. keyPointsOf
 * picks corners by turn and distance walked; handlesAt puts both control points on one line
 * through the point, so that adjoining curves share a tangent there.
 */
#include "paint/Smoothing.h"

#include "bridge/Geometry.h"

namespace glim::Smoothing {
namespace {

constexpr float kLeastTurnDegrees = 5;
constexpr float kLeastStretch = 10;

constexpr float kFoldDegrees = 15;
constexpr float kStraightDegrees = 135;
constexpr float kFullSmoothness = 1.0f / 3;

/// 180 where the path goes straight on, 0 where it folds back.
float angleAt(Vec2 previous, Vec2 point, Vec2 next) {
    return QFUtils::subDegree(QFUtils::twoPointDegreeNormal(previous, point),
                              QFUtils::twoPointDegreeNormal(next, point));
}

/// The sharpest corner strictly between two indices, or `last` when there is no point between them.
std::size_t sharpestCorner(const std::vector<Vec2>& path, std::size_t first, std::size_t last) {
    std::size_t corner = last;
    float sharpest = 360;
    for (std::size_t i = first + 1; i < last; ++i) {
        const float angle = angleAt(path[i - 1], path[i], path[i + 1]);
        if (angle >= sharpest) continue;
        sharpest = angle;
        corner = i;
    }
    return corner;
}

float smoothnessFor(float angle) {
    // No reach puts both handles on the point itself, which keeps a fold sharp.
    if (angle <= kFoldDegrees) return 0;
    return angle >= kStraightDegrees ? kFullSmoothness : (angle - kFoldDegrees) / 90 * kFullSmoothness;
}

}  // namespace

std::vector<Vec2> keyPointsOf(const std::vector<Vec2>& path) {
    if (path.size() < 3) return path;

    std::vector<Vec2> keys{path.front()};
    std::size_t anchor = 0;
    float walked = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        walked += path[i].distance(path[i - 1]);
        const float turn = QFUtils::subDegree(QFUtils::twoPointDegreeNormal(path[i], path[anchor]),
                                              QFUtils::twoPointDegreeNormal(path[anchor + 1], path[anchor]));
        // Both limits must be passed since the last anchor, so a tremor or a tiny hook yields no
        // key point.
        if (turn <= kLeastTurnDegrees || walked <= kLeastStretch) continue;
        // The corner lies after anchor + 1 and not beyond i, so the keys stay in path order. The
        // next search starts from i, not from the corner.
        keys.push_back(path[sharpestCorner(path, anchor + 1, i)]);
        anchor = i;
        walked = 0;
    }
    keys.push_back(path.back());
    return keys;
}

Handles handlesAt(Vec2 previous, Vec2 point, Vec2 next, float smoothness) {
    const float lengthBefore = point.distance(previous);
    const float length = lengthBefore + point.distance(next);
    // All three points coincide, and the division below would be 0 by 0.
    if (length == 0) return {point, point};

    const float reach = smoothness != 0 ? smoothness : smoothnessFor(angleAt(previous, point, next));
    const float reachBefore = reach * lengthBefore / length;
    const Vec2 backwards = previous - next;
    // The reach is shared in proportion to the two distances: for 0, 10 and 40 on one axis with a
    // smoothness of 0.3, the handles lie at 7 and 19.
    return {point + backwards * reachBefore, point - backwards * (reach - reachBefore)};
}

}  // namespace glim::Smoothing
