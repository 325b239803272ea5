#pragma once

#include <cmath>

#include "engine/core/Geometry.h"

/// Headings in degrees, counter-clockwise from the x axis.
namespace glim::FloatPos {

/// From 0 up to 360; 0 between a point and itself.
inline float GetAngleToOneRotation(Vec2 from, Vec2 to) {
    const float degrees = toDegrees((to - from).angle());
    return degrees < 0 ? degrees + 360 : degrees;
}

/// Folds a positive angle into one turn; any other comes back as it is.
inline float GetAngleToOneRotation(float angle) {
    return angle > 0 ? std::fmod(angle, 360.0f) : angle;
}

/// The offset of that length along a heading.
inline Vec2 GetPostionWithVectorAndLength(float length, float angle) {
    return Vec2(length, 0).rotated(toRadians(angle));
}

}  // namespace glim::FloatPos
