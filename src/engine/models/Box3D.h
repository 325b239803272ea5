#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <limits>

namespace glim {

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

/// An axis-aligned box in space. It starts empty.
struct Box3D {
    /// Round the near face (the higher z) from its top left, then round the far face so that corner `7 - i` lies
    /// behind corner `i`.
    using Corners = std::array<glm::vec3, 8>;

    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};

    bool isEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    void include(glm::vec3 point);
    Corners getCorners() const;
    /// Whether the ray meets the box once `placement` has moved, turned and stretched it.
    bool isHitBy(const Ray& ray, const glm::mat4& placement) const;
};

}  // namespace glim
