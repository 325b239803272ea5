#pragma once

#include <memory>
#include <vector>

#include "engine/core/Geometry.h"

namespace glim {

/// What a conversion to device pixels does with the bars around the design area.
enum class QFAlignment { KeepOffset, DropOffset, DoubleOffset };

namespace QFUtils {

int design2RuntimeX(int x, QFAlignment alignment);
int design2RuntimeY(int y, QFAlignment alignment);
int design2RuntimeW(int width);
int design2RuntimeH(int height);
float runtime2DesignW(int width);
float runtime2DesignH(int height);

constexpr float radianToDegree(float radians) {
    return radians * 57.29578f;
}
constexpr float degreeToRadian(float degrees) {
    return degrees * 0.017453292f;
}
/// The slope of the line through both points, in (-pi/2, pi/2].
float twoPointRadian(Vec2 p1, Vec2 p2);
/// The direction from `p2` to `p1`, counter-clockwise from the x axis, within one turn. Equal points give half a turn.
float twoPointRadianNormal(Vec2 p1, Vec2 p2);
float twoPointDegreeNormal(Vec2 p1, Vec2 p2);
/// The angle between two directions given in [0, 360), from 0 to 180.
float subDegree(float a, float b);

/// Scales the rectangle about its centre, in place.
Rect& zoomRect(Rect& rect, float factor);

using PointArray = std::vector<Vec2>;
inline std::unique_ptr<PointArray> clonePointArray(const PointArray& points) {
    return std::make_unique<PointArray>(points);
}
inline void clearPointArray(PointArray& points) {
    points.clear();
}
inline void releasePointArray(std::unique_ptr<PointArray>& points) {
    points.reset();
}

}  // namespace QFUtils
}  // namespace glim
