/*
 * Builds a node's 4x4 world matrix by lifting each flat transform into depth and tilting it,
 * climbing through parents with depth until a flat one ends the climb.
 */
#include "engine/models/Node3D.h"

#include <glm/ext/matrix_transform.hpp>

#include <cmath>

namespace glim {
namespace {

glm::mat4 lift(const Transform& flat, float z) {
    // The length of the turned x axis, so it stays the same at any angle.
    const float scaleZ = std::hypot(flat.a, flat.b);
    return {{flat.a, flat.b, 0, 0}, {flat.c, flat.d, 0, 0}, {0, 0, scaleZ, 0}, {flat.tx, flat.ty, z, 1}};
}

}  // namespace

Camera* Node3D::findCamera() const {
    if (m_camera3d) return m_camera3d;
    const auto* parent = dynamic_cast<const Node3D*>(getParent());
    return parent ? parent->findCamera() : Camera::getDefault();
}

glm::mat4 Node3D::getNodeToWorldMatrix() const {
    const auto* parent = dynamic_cast<const Node3D*>(getParent());
    // The flat world transform already takes in the ancestors above.
    if (!parent) return lift(getNodeToWorldTransform(), m_positionZ) * getTiltMatrix();
    return parent->getNodeToWorldMatrix() * lift(getNodeToParentTransform(), m_positionZ) * getTiltMatrix();
}

glm::mat4 Node3D::getTiltMatrix() const {
    const glm::mat4 aboutX = glm::rotate(glm::mat4(1), toRadians(m_tilt.x), {1, 0, 0});
    return glm::rotate(aboutX, toRadians(m_tilt.y), {0, 1, 0});
}

}  // namespace glim
