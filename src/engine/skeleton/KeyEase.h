#pragma once

#include "engine/core/Geometry.h"

namespace glim {

/// How a value travels from one key to the next. Linear unless made otherwise.
class KeyEase {
public:
    /// Stays at the key until the next one.
    static KeyEase hold();
    /// Follows the cubic Bezier curve from (0, 0) to (1, 1) with these inner control points.
    static KeyEase curve(Vec2 first, Vec2 second);

    /// The share of the way gone when this share of the time has passed.
    float operator()(float time) const;

private:
    enum class Kind { Linear, Hold, Curve };

    Kind m_kind = Kind::Linear;
    Vec2 m_first;
    Vec2 m_second;
};

}  // namespace glim
