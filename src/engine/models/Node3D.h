#pragma once

#include "engine/models/Camera.h"
#include "engine/scene/Visual.h"

namespace glim {

/// A node with depth. It is placed like any other, its x scale serving for z too, and can also be tilted and lifted.
/// It draws what a camera sees of it as flat triangles, in its turn among the other nodes.
class Node3D : public Visual {
public:
    /// Degrees about the x and y axes, counter-clockwise as seen from their tips; y turns first.
    Vec2 getTilt() const { return m_tilt; }
    void setTilt(Vec2 degrees) { m_tilt = degrees; }
    /// Towards the viewer.
    float getPositionZ() const { return m_positionZ; }
    void setPositionZ(float z) { m_positionZ = z; }

    Camera* getCamera3d() const { return m_camera3d; }
    void setCamera3d(Camera* camera) { m_camera3d = camera; }
    /// Its own camera, else that of a parent with depth, else the default one.
    Camera* findCamera() const;

    glm::mat4 getNodeToWorldMatrix() const;

protected:
    glm::mat4 getTiltMatrix() const;
    /// Takes what the camera sees, in world points, to where `draw` was asked to put the node.
    Transform getSightingTransform(const Transform& toWorld) const { return toWorld * getWorldToNodeTransform(); }

private:
    Vec2 m_tilt;
    float m_positionZ = 0;
    Ref<Camera> m_camera3d;
};

}  // namespace glim
