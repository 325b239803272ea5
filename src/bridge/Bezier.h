#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Action;

/// A point that a path passes through, with the handles by which it arrives and leaves.
struct BezierPoint {
    Vec2 anchor;
    Vec2 inHandle;
    Vec2 outHandle;
};

/// Path files: property lists with "points" ("{x,y}|{x,y}|{x,y}") and "curves" ("0,1,2", indices of points).
/// Each reader gives one entry a curve; a missing or malformed file gives no curves and one log line.
namespace QFUtils {

std::vector<std::vector<BezierPoint>> preReadBezierPlist(const std::string& path);
/// Points about `step` apart along each curve, ending in its last anchor.
std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& path, int step, int samples);
/// A placement at each curve's first point and then a move to each further one. With `close` the last move leads to
/// the file's first point instead.
std::vector<std::vector<Ref<Action>>> readBezierActionPlist(const std::string& path, float segmentDuration, bool close);

/// Appends points about `step` apart from `p0` up to, but without, `p3`. The length is estimated from `samples` points.
void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, int step, int samples);

}  // namespace QFUtils
}  // namespace glim
