/*
 * Converts between points in space and points in the window. project() goes from space to the
 * window and getRayThrough() goes back; both rely on the view matrix set by lookAt() and on the
 * focal length, which follows the current window size.
 */
#include "engine/models/Camera.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

#include "engine/scene/Director.h"

namespace glim {
namespace {

struct DefaultCamera : Camera {
    static constexpr float kFieldOfView = 60;
    static constexpr float kNearPlane = 10;
    static constexpr float kFarPlane = 10000;

    DefaultCamera() : Camera(kFieldOfView, kNearPlane, kFarPlane) {}
};

}  // namespace

Camera* Camera::create(float fieldOfView, float nearPlane, float farPlane) {
    return make<Camera>(fieldOfView, nearPlane, farPlane);
}

Camera* Camera::getDefault() {
    if (!director().getRunningScene()) return nullptr;
    Camera& camera = service<DefaultCamera>();
    const Vec2 middle = visibleSize().center();
    // Aimed anew at each call, because the visible size can change. From a distance of one focal
    // length, a unit on the plane z = 0 covers exactly one point.
    camera.lookAt({middle.x, middle.y, camera.getFocalLength()}, {middle.x, middle.y, 0});
    return &camera;
}

Camera::Camera(float fieldOfView, float nearPlane, float farPlane)
    : m_halfViewSlope(std::tan(toRadians(fieldOfView) / 2)), m_nearPlane(nearPlane), m_farPlane(farPlane) {}

void Camera::lookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    m_view = glm::lookAt(eye, target, up);
}

std::optional<Camera::Sighting> Camera::project(glm::vec3 point) const {
    const glm::vec4 seen = m_view * glm::vec4(point, 1);
    // The view looks along negative z, so the sign is turned to make depths in front positive.
    // With a focal length of 500, something 100 to the right at depth 1000 appears 50 right of the
    // middle.
    const float depth = -seen.z;
    const bool inRange = depth >= m_nearPlane && depth <= m_farPlane;
    if (!inRange) return std::nullopt;
    return Sighting{visibleSize().center() + Vec2(seen.x, seen.y) * (getFocalLength() / depth), depth};
}

Ray Camera::getRayThrough(Vec2 point) const {
    // Undoes project(): this is the sideways shift for each unit of depth, hence the -1 in `way`.
    // Scaled by m_nearPlane, `way` ends on the near plane.
    const Vec2 slope = (point - visibleSize().center()) / getFocalLength();
    const glm::vec3 way(slope.x, slope.y, -1);
    const glm::mat4 toWorld = glm::inverse(m_view);
    return {glm::vec3(toWorld * glm::vec4(way * m_nearPlane, 1)),
            glm::normalize(glm::vec3(toWorld * glm::vec4(way, 0)))};
}

float Camera::getFocalLength() const {
    return visibleSize().height / 2 / m_halfViewSlope;
}

}  // namespace glim
