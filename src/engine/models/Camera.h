#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/models/Box3D.h"

namespace glim {

/// A perspective view of the world that fills the window. The world's z axis points out of the screen.
class Camera : public Object {
public:
    /// Where a point of space appears: in world points, and how far in front of the camera.
    struct Sighting {
        Vec2 point;
        float depth = 0;
    };

    /// `fieldOfView` is in degrees from bottom to top. It starts at the origin, looking into the screen.
    static Camera* create(float fieldOfView, float nearPlane, float farPlane);
    /// Sees the plane z = 0 just as flat nodes are shown. Null while no scene runs.
    static Camera* getDefault();

    Camera(float fieldOfView, float nearPlane, float farPlane);

    void lookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up = {0, 1, 0});

    /// Nothing for a point that lies outside the near and far planes.
    std::optional<Sighting> project(glm::vec3 point) const;
    /// From the near plane through all that appears at this world point.
    Ray getRayThrough(Vec2 point) const;

private:
    /// How many points of the window one unit covers at a depth of 1.
    float getFocalLength() const;

    float m_halfViewSlope;
    float m_nearPlane;
    float m_farPlane;
    glm::mat4 m_view{1};
};

}  // namespace glim
