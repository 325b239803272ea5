/*
 * Converts between a transform and a position, rotation and scale.
 */
#include "engine/skeleton/Placement.h"

#include <cmath>

namespace glim {

Placement Placement::of(const Transform& transform) {
    const auto& [a, b, c, d, tx, ty] = transform;
    const float scaleX = std::hypot(a, b);
    // The determinant's sign shows mirroring. Mirroring in x (a = -1, d = 1) comes out as 180
    // degrees with a y scale of -1, which builds the same transform.
    const float scaleY = std::copysign(std::hypot(c, d), a * d - b * c);
    return {{tx, ty}, toDegrees(std::atan2(b, a)), {scaleX, scaleY}};
}

Transform Placement::toTransform() const {
    const float cosine = std::cos(toRadians(rotation));
    const float sine = std::sin(toRadians(rotation));
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

}  // namespace glim
