/*
 * Reads Bezier paths from a plist of points and of curves that list point indices. One parser
 * checks the file, and the readers turn its result into raw curves, into trails of evenly sampled
 * points or into move actions. A file that fails gives an empty result, so callers get no curves
 * instead of an error.
 */
#include "bridge/Bezier.h"

#include <algorithm>

#include "bridge/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/io/Plist.h"

namespace glim::QFUtils {
namespace {

/// More than any screen has room for; it keeps a wild coordinate from exhausting the memory.
constexpr float kMostPointsInSegment = 100000;

struct PathFile {
    std::vector<BezierPoint> points;
    /// Every index names one of the points.
    std::vector<std::vector<int>> curves;
};

Vec2 parsePosition(std::string_view text) {
    Vec2 position;
    parsePositionString(text, position.x, position.y);
    return position;
}

// One bad entry rejects the whole file: a missing key, a point without exactly three parts, or an
// index outside the points. The readers rely on this and index without checks.
std::optional<PathFile> parsePathFile(const ValueMap& root) {
    if (!root.contains("points") || !root.contains("curves")) return std::nullopt;
    PathFile file;
    for (const Value& point : valueAt(root, "points").asVector()) {
        const auto positions = split(point.asString(), "|");
        if (positions.size() != 3) return std::nullopt;
        file.points.push_back({parsePosition(positions[0]), parsePosition(positions[1]), parsePosition(positions[2])});
    }
    const auto isPoint = [&](int index) { return index >= 0 && index < std::ssize(file.points); };
    for (const Value& curve : valueAt(root, "curves").asVector()) {
        parseIntString(curve.asString(), file.curves.emplace_back());
        if (!std::ranges::all_of(file.curves.back(), isPoint)) return std::nullopt;
    }
    return file;
}

PathFile loadPathFile(const std::string& path) {
    const auto root = loadPlist(path);
    auto file = root ? parsePathFile(*root) : std::nullopt;
    // Reports only a plist that was loaded but has the wrong content.
    if (root && !file) reportMissing(path, "not a path file");
    return std::move(file).value_or(PathFile());
}

/// The move leaves by the handle of the point before it in the file, whichever point the curve came from.
Action* moveToPoint(const std::vector<BezierPoint>& points, int index, float seconds) {
    // Point 0 has none before it, so the last point of the file stands in, and a closed path runs
    // on through its end.
    const BezierPoint& before = index == 0 ? points.back() : points[index - 1];
    return bezierTo(seconds, before.outHandle, points[index].inHandle, points[index].anchor);
}

}  // namespace

std::vector<std::vector<BezierPoint>> preReadBezierPlist(const std::string& path) {
    const PathFile file = loadPathFile(path);
    std::vector<std::vector<BezierPoint>> curves;
    for (const auto& indices : file.curves) {
        auto& curve = curves.emplace_back();
        for (const int index : indices) curve.push_back(file.points[index]);
    }
    return curves;
}

std::vector<std::vector<Vec2>> readBezierPonitsFromPlist(const std::string& path, int step, int samples) {
    std::vector<std::vector<Vec2>> trails;
    for (const auto& curve : preReadBezierPlist(path)) {
        auto& trail = trails.emplace_back();
        for (size_t i = 1; i < curve.size(); ++i)
            getPointVector(trail, curve[i - 1].anchor, curve[i - 1].outHandle, curve[i].inHandle, curve[i].anchor, step,
                           samples);
        // Each segment leaves out its own end, because the next one begins there; only the last
        // anchor has to be added. A curve of one point gives an empty trail.
        if (curve.size() > 1) trail.push_back(curve.back().anchor);
    }
    return trails;
}

std::vector<std::vector<Ref<Action>>> readBezierActionPlist(const std::string& path, float segmentDuration,
                                                            bool close) {
    const PathFile file = loadPathFile(path);
    std::vector<std::vector<Ref<Action>>> flights;
    for (std::vector<int> indices : file.curves) {
        auto& flight = flights.emplace_back();
        // Keeps `front` and `back` off an empty list, while the empty flight stays so that flights
        // and curves match by position.
        if (indices.empty()) continue;
        flight.emplace_back(place(file.points[indices.front()].anchor));
        // Closing replaces the last index and adds none: 0, 1, 2, 3 becomes 0, 1, 2, 0. The loop
        // works on a copy of the indices for this.
        if (close) indices.back() = 0;
        for (size_t i = 1; i < indices.size(); ++i)
            flight.emplace_back(moveToPoint(file.points, indices[i], segmentDuration));
    }
    return flights;
}

// Adds up short chords to estimate the length, then spreads the points evenly over the curve's
// parameter. An estimate of 100 with a step of 8 gives 12 points, at 0, 1/12 and so on to 11/12.
void getPointVector(std::vector<Vec2>& out, Vec2 p0, Vec2 c1, Vec2 c2, Vec2 p3, int step, int samples) {
    const auto pointAt = [&](int index, int count) {
        return cubicBezier(p0, c1, c2, p3, static_cast<float>(index) / static_cast<float>(count));
    };

    // The last piece is left out of the estimate, so the points lie a little more than a step apart.
    const int pieces = std::max(samples, 2);
    float length = 0;
    for (int i = 1; i < pieces; ++i) length += pointAt(i - 1, pieces).distance(pointAt(i, pieces));

    // The limit is applied before the cast, since a float too large for an int has no defined
    // result. A step below 1 counts as 1, which rules out a division by zero.
    const int count = static_cast<int>(std::min(kMostPointsInSegment, length / static_cast<float>(std::max(step, 1))));
    // A segment shorter than a step has a count of 0 and adds nothing, so `pointAt` never divides
    // by that 0.
    for (int i = 0; i < count; ++i) out.push_back(pointAt(i, count));
}

}  // namespace glim::QFUtils
