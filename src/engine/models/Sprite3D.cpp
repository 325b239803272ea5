/*
 * Poses a glTF model on the CPU and paints it as flat triangles. Loading and posing change the
 * joints' own values, and placeJoints then turns these into the model-space matrices from which
 * boxes and faces are worked out. Each draw projects the triangles through the camera into
 * m_faces, sorts them and paints them. The list outlives the draw for getHiddenStretches to read,
 * so its answers fit the last drawn frame, not a pose set since.
 */
#include "engine/models/Sprite3D.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/Tint.h"

namespace glim {
namespace {

/// Of a face on screen, in square points; a smaller one shows nothing and hides nothing.
constexpr float kSmallestArea = 1e-6f;

/// Where the line between two sightings lies behind a face, if anywhere. On screen, the weights of the face's corners
/// change evenly along the line, and so do the inverses of the depths of the face and of the line.
std::optional<Sprite3D::Stretch> findStretchBehind(const std::array<Vertex, 3>& corners,
                                                   const std::array<float, 3>& depths, const Camera::Sighting& from,
                                                   const Camera::Sighting& to) {
    const auto& [a, b, c] = corners;
    // Signed, so that dividing by it gives positive weights inside the face whichever way it
    // winds.
    const float area = (b.position - a.position).cross(c.position - a.position);
    if (std::abs(area) < kSmallestArea) return std::nullopt;
    const auto weightsAt = [&](Vec2 point) {
        const float weightA = (b.position - point).cross(c.position - point) / area;
        const float weightB = (c.position - point).cross(a.position - point) / area;
        return std::array<float, 3>{weightA, weightB, 1 - weightA - weightB};
    };
    const std::array<float, 3> atStart = weightsAt(from.point);
    const std::array<float, 3> atEnd = weightsAt(to.point);

    Sprite3D::Stretch kept{0, 1};
    // Narrows the stretch to where a value that runs evenly from start to end is not negative.
    // From -1 to 3 it crosses zero at 0.25, which becomes the least first; from 3 to -1 it crosses
    // at 0.75, which becomes the greatest second.
    const auto keepWhereNotNegative = [&](float start, float end) {
        const float change = end - start;
        if (change > 0) {
            kept.first = std::max(kept.first, -start / change);
        } else if (change < 0) {
            kept.second = std::min(kept.second, -start / change);
        } else if (start < 0) {
            // Negative all along the line. As first never drops below 0, this leaves the stretch
            // empty.
            kept.second = -1;
        }
    };
    // How much nearer the face is than the line; equally near hides it too.
    float nearerAtStart = -1 / from.depth;
    float nearerAtEnd = -1 / to.depth;
    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        keepWhereNotNegative(atStart[corner], atEnd[corner]);
        // The corners' inverse depths, weighted, add up to the face's inverse depth at that end of
        // the line. Less the line's own, the sum is positive where the face is nearer.
        nearerAtStart += atStart[corner] / depths[corner];
        nearerAtEnd += atEnd[corner] / depths[corner];
    }
    keepWhereNotNegative(nearerAtStart, nearerAtEnd);
    return kept.first < kept.second ? std::optional(kept) : std::nullopt;
}

glm::quat toRotation(glm::vec4 value) {
    // The values come as x, y, z, w, but glm::quat takes w first. Slerp needs unit length.
    return glm::normalize(glm::quat(value.w, value.x, value.y, value.z));
}

// Blends the two keys around the time. With keys at 0, 1 and 2, a time of 1.25 has passed two, so
// key is 1, next is 2 and share is 0.25. Before the first key or after the last, both indices meet
// and that key's value holds. When they differ, times[next] is later than the time and times[key]
// is not, so the division is never by zero, even with duplicate times.
void applyChannel(const ModelAnimation::Channel& channel, float time, ModelJoint& joint) {
    const std::vector<float>& times = channel.times;
    const auto passed = static_cast<size_t>(std::ranges::upper_bound(times, time) - times.begin());
    const size_t key = passed > 0 ? passed - 1 : 0;
    const size_t next = channel.stepped ? key : std::min(passed, times.size() - 1);
    const float share = next == key ? 0 : (time - times[key]) / (times[next] - times[key]);
    const glm::vec4 from = channel.values[key];
    const glm::vec4 to = channel.values[next];

    using enum ModelAnimation::Channel::Property;
    switch (channel.property) {
        case Translation: joint.translation = glm::mix(from, to, share); break;
        case Rotation: joint.rotation = glm::slerp(toRotation(from), toRotation(to), share); break;
        case Scale: joint.scale = glm::mix(from, to, share); break;
    }
}

glm::mat4 toParentMatrix(const ModelJoint& joint) {
    // Applied from right to left: scale, rotation, translation, then the fixed matrix. The joint's
    // unused form is neutral, so one product serves both.
    return glm::scale(glm::translate(joint.matrix, joint.translation) * glm::mat4_cast(joint.rotation), joint.scale);
}

}  // namespace

bool Sprite3D::loadModel(const std::string& file) {
    auto model = ModelAsset::load(file);
    if (!model) return false;
    m_model = std::move(*model);
    // The matrices must match the new joints in number before a point is posed. A failed load
    // returns earlier and leaves the old model whole.
    placeJoints();
    return true;
}

bool Sprite3D::setTexture(const std::string& file) {
    Texture* texture = service<TextureCache>().addImage(file);
    if (!texture) return false;
    // Reaches only the meshes loaded by now; a later loadModel brings its own textures.
    for (ModelMesh& mesh : m_model.meshes) mesh.texture = texture;
    return true;
}

void Sprite3D::pose(const ModelAnimation& animation, float time) {
    for (const ModelAnimation::Channel& channel : animation.channels) {
        // Channels without a joint here are skipped. Joints without a channel keep the values that
        // an earlier pose gave them.
        if (ModelJoint* joint = findJoint(channel)) applyChannel(channel, time, *joint);
    }
    placeJoints();
}

Box3D Sprite3D::getModelBox() const {
    Box3D box;
    for (const ModelMesh& mesh : m_model.meshes) {
        for (const ModelMesh::Point& point : mesh.points) box.include(getPosedPoint(mesh, point));
    }
    return box;
}

Rect Sprite3D::getLocalBounds() const {
    const Box3D box = getModelBox();
    if (box.isEmpty()) return {};
    const glm::mat4 tilt = getTiltMatrix();
    Box3D tilted;
    // Tilting the box's corners instead of the points is cheaper, but may give bounds looser than
    // the model.
    for (const glm::vec3 corner : box.getCorners()) tilted.include(tilt * glm::vec4(corner, 1));
    return {tilted.min.x, tilted.min.y, tilted.max.x - tilted.min.x, tilted.max.y - tilted.min.y};
}

void Sprite3D::draw(Renderer& renderer, const Transform& toWorld) {
    const Camera* camera = findCamera();
    if (!camera) return;
    m_faces.clear();
    for (const ModelMesh& mesh : m_model.meshes) collectFaces(mesh, *camera, getNodeToWorldMatrix());
    // The depth is the sum over the three corners, which sorts just as their mean would.
    std::ranges::sort(m_faces, std::greater(), &Face::depth);

    constexpr std::array<std::uint16_t, 3> kTriangle{0, 1, 2};
    const Transform transform = getSightingTransform(toWorld);
    for (const Face& face : m_faces)
        renderer.drawTriangles(getMaterial(face.texture), face.vertices, kTriangle, transform);
}

std::vector<Sprite3D::Stretch> Sprite3D::getHiddenStretches(const Camera::Sighting& from,
                                                            const Camera::Sighting& to) const {
    std::vector<Stretch> hidden;
    for (const Face& face : m_faces) {
        if (const auto behind = findStretchBehind(face.vertices, face.depths, from, to)) hidden.push_back(*behind);
    }
    std::ranges::sort(hidden);
    std::vector<Stretch> apart;
    for (const Stretch& stretch : hidden) {
        // Sorted by their starts, stretches can only run into the last one kept. (0.1, 0.4), (0.3,
        // 0.35) and (0.5, 0.6) become (0.1, 0.4) and (0.5, 0.6); the max stops the short inner one
        // from cutting its neighbour back.
        if (!apart.empty() && stretch.first <= apart.back().second) {
            apart.back().second = std::max(apart.back().second, stretch.second);
        } else {
            apart.push_back(stretch);
        }
    }
    return apart;
}

ModelJoint* Sprite3D::findJoint(const ModelAnimation::Channel& channel) {
    auto& joints = m_model.joints;
    // The number counts only if the name agrees too, since the animation may come from another
    // file whose joints are ordered differently. Otherwise the first joint of that name is taken,
    // and a nameless channel finds none.
    if (channel.joint < joints.size() && joints[channel.joint].name == channel.jointName) return &joints[channel.joint];
    if (channel.jointName.empty()) return nullptr;
    const auto found = std::ranges::find(joints, channel.jointName, &ModelJoint::name);
    return found == joints.end() ? nullptr : &*found;
}

// Walks the tree with a stack of its own. A child's slot first holds a copy of its parent's
// finished matrix, and is multiplied by the child's own once popped. This needs each joint to be
// reached just once, from a parent already done.
void Sprite3D::placeJoints() {
    m_jointMatrices.assign(m_model.joints.size(), glm::mat4(1));
    m_pendingJoints = m_model.roots;
    while (!m_pendingJoints.empty()) {
        const size_t joint = m_pendingJoints.back();
        m_pendingJoints.pop_back();
        m_jointMatrices[joint] *= toParentMatrix(m_model.joints[joint]);
        for (const size_t child : m_model.joints[joint].children) {
            m_jointMatrices[child] = m_jointMatrices[joint];
            m_pendingJoints.push_back(child);
        }
    }
}

glm::vec3 Sprite3D::getPosedPoint(const ModelMesh& mesh, const ModelMesh::Point& point) const {
    const glm::vec4 position(point.position, 1);
    if (mesh.skin.empty()) return m_jointMatrices[mesh.joint] * position;

    // Each bone takes the point from the mesh's space into its own, then to where the joint is
    // now. The mesh's own joint plays no part. The sum is not divided by the total weight, so the
    // weights must add up to one.
    glm::vec4 posed(0);
    for (int pull = 0; pull < 4; ++pull) {
        const ModelMesh::SkinBone& bone = mesh.skin[point.bones[pull]];
        posed += m_jointMatrices[bone.joint] * (bone.fromMesh * position) * point.weights[pull];
    }
    return posed;
}

void Sprite3D::collectFaces(const ModelMesh& mesh, const Camera& camera, const glm::mat4& toWorld) {
    const Color4F tint = toFloats(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    // A mirrored mesh shows its front with the other winding.
    const float handedness = glm::determinant(toWorld * m_jointMatrices[mesh.joint]);

    for (size_t first = 0; first < mesh.indices.size(); first += 3) {
        Face face{0, mesh.texture, {}};
        size_t seen = 0;
        for (; seen < face.vertices.size(); ++seen) {
            const ModelMesh::Point& point = mesh.points[mesh.indices[first + seen]];
            const auto sighting = camera.project(toWorld * glm::vec4(getPosedPoint(mesh, point), 1));
            // One corner that the camera cannot project drops the whole triangle; it is not cut at
            // the edge.
            if (!sighting) break;
            face.vertices[seen] = {sighting->point, point.texCoord, toVertexColor(point.color * tint, false)};
            face.depth += sighting->depth;
            face.depths[seen] = sighting->depth;
        }
        const auto& [a, b, c] = face.vertices;
        // Counter-clockwise gives a positive cross product, and a negative determinant flips the
        // test for mirrored meshes. A face seen edge-on gives 0 and stays only if double-sided.
        const bool facesCamera = (b.position - a.position).cross(c.position - a.position) * handedness > 0;
        if (seen == face.vertices.size() && (facesCamera || mesh.doubleSided)) m_faces.push_back(face);
    }
}

}  // namespace glim
