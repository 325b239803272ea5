/*
 * Grows a box around points and tests rays against it. The hit test carries the ray into the box's
 * own space, where the faces stay aligned with the axes however the box is placed.
 */
#include "engine/models/Box3D.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace glim {

// The starting limits are inverted, so the first point becomes both min and max.
void Box3D::include(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

Box3D::Corners Box3D::getCorners() const {
    return {{{min.x, max.y, max.z},
             {min.x, min.y, max.z},
             {max.x, min.y, max.z},
             {max.x, max.y, max.z},
             {max.x, max.y, min.z},
             {max.x, min.y, min.z},
             {min.x, min.y, min.z},
             {min.x, max.y, min.z}}};
}

bool Box3D::isHitBy(const Ray& ray, const glm::mat4& placement) const {
    // A placement that flattens an axis, such as a scale of 0, has no inverse.
    if (isEmpty() || glm::determinant(placement) == 0) return false;
    const glm::mat4 toBox = glm::inverse(placement);
    const glm::vec3 origin(toBox * glm::vec4(ray.origin, 1));
    // The 0 keeps translation out of the direction. Its length is not normalised, so distances
    // along the ray mean the same in both spaces.
    const glm::vec3 direction(toBox * glm::vec4(ray.direction, 0));

    // The stretch of the ray that lies between every pair of opposite faces.
    float enter = 0;
    // As `enter` starts at 0, a box behind the origin is missed: faces at -3 and -1 give a `leave`
    // of -1.
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces never crosses them, and dividing by 0 could give NaN. It
        // only has to start between them.
        if (direction[axis] == 0) {
            if (origin[axis] < min[axis] || origin[axis] > max[axis]) return false;
            continue;
        }
        const float toMin = (min[axis] - origin[axis]) / direction[axis];
        const float toMax = (max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave;
}

}  // namespace glim
