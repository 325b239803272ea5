#pragma once

#include "engine/core/Geometry.h"

namespace glim {

/// The direction of a list. Items run to the right or downwards, so the list travels left or up to show later ones.
struct ScrollAxis {
    bool horizontal = true;

    constexpr float of(Vec2 point) const { return horizontal ? point.x : point.y; }
    constexpr float of(Size size) const { return horizontal ? size.width : size.height; }
    /// `point` with another coordinate along the axis.
    constexpr Vec2 with(Vec2 point, float value) const {
        return horizontal ? Vec2(value, point.y) : Vec2(point.x, value);
    }
    /// The sign of the list's travel towards its later items.
    constexpr float forward() const { return horizontal ? -1 : 1; }
    /// The offset from an item to a place `distance` further down the list.
    constexpr Vec2 later(float distance) const { return with({}, -forward() * distance); }
};

}  // namespace glim
