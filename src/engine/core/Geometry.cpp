/*
 * Implements the vector, box and affine map operations that are not inline in the header, with
 * boxes rebuilt from their edges by between.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace glim {
namespace {

constexpr float kFarAway = 1e9f;

Rect between(float left, float bottom, float right, float top) {
    return {left, bottom, right - left, top - bottom};
}

}  // namespace

float Vec2::length() const {
    return std::sqrt(dot(*this));
}

float Vec2::angle() const {
    // From -pi to pi, and 0 for the zero vector.
    return std::atan2(y, x);
}

Vec2 Vec2::normalized() const {
    const float size = length();
    return size > 0 ? *this / size : Vec2();
}

Vec2 Vec2::rotated(float radians) const {
    return Transform::rotation(radians).apply(*this);
}

// An empty box still counts by its position: the zero box united with {5, 5, 1, 1} is {0, 0, 6,
// 6}.
Rect Rect::united(const Rect& other) const {
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(top(), other.top()));
}

Rect Rect::intersection(const Rect& other) const {
    // Boxes that only touch pass this test and give a box of no width or height at the shared
    // edge.
    if (!intersects(other)) return {};
    return between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                   std::min(top(), other.top()));
}

Vec2 Rect::clamp(Vec2 point) const {
    return {std::max(x, std::min(point.x, right())), std::max(y, std::min(point.y, top()))};
}

Transform Transform::rotation(float radians) {
    const float sine = std::sin(radians);
    const float cosine = std::cos(radians);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Rect Transform::apply(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    // The images of the two sides fix the box; their negative parts move its corner. A quarter
    // turn of {0, 0, 2, 1} gives (0, 2) and (-1, 0), so about {-1, 0, 1, 2}.
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    // Also catches determinants that are NaN, infinite or too tiny to divide by.
    if (!std::isnormal(determinant)) return {0, 0, 0, 0, kFarAway, kFarAway};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Vec2 cubicBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
    const float u = 1 - t;
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
}

}  // namespace glim
