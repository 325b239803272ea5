#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/models/ModelAsset.h"
#include "engine/models/Node3D.h"

namespace glim {

/// Shows a glTF model, unlit, with its origin at the node's and one point to its unit. Triangles are painted from the
/// farthest to the nearest, so those that cut through each other come out wrong.
class Sprite3D : public Node3D {
public:
    /// False, with one log line, when the file cannot be had.
    bool loadModel(const std::string& file);
    /// Puts one picture on every mesh; false when it cannot be had.
    bool setTexture(const std::string& file);

    /// Moves the joints that the animation names, or numbers if they have no names, to where they are at `time`.
    void pose(const ModelAnimation& animation, float time);

    /// Round the model as it is posed now, in its own space.
    Box3D getModelBox() const;
    /// The tilted model box, seen straight on.
    Rect getLocalBounds() const override;

    void draw(Renderer& renderer, const Transform& toWorld) override;

    /// From and to a fraction of the way along a line.
    using Stretch = std::pair<float, float>;
    /// Where the line between two sightings lies behind the faces that the model showed when it was last drawn, as a
    /// depth test would find: sorted, and apart.
    std::vector<Stretch> getHiddenStretches(const Camera::Sighting& from, const Camera::Sighting& to) const;

private:
    struct Face {
        float depth;
        Texture* texture;
        std::array<Vertex, 3> vertices;
        std::array<float, 3> depths;
    };

    ModelJoint* findJoint(const ModelAnimation::Channel& channel);
    void placeJoints();
    glm::vec3 getPosedPoint(const ModelMesh& mesh, const ModelMesh::Point& point) const;
    void collectFaces(const ModelMesh& mesh, const Camera& camera, const glm::mat4& toWorld);

    ModelAsset m_model;
    /// From each joint's space to the model's.
    std::vector<glm::mat4> m_jointMatrices;
    // Kept between frames only for their memory.
    std::vector<size_t> m_pendingJoints;
    std::vector<Face> m_faces;
};

}  // namespace glim
