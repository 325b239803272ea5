#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Texture;

/// A place in a model's own tree, which meshes hang from and animations move.
struct ModelJoint {
    std::string name;
    std::vector<size_t> children;
    /// The file gives either this or the three below; the others stay neutral.
    glm::mat4 matrix{1};
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

/// Triangles of one material.
struct ModelMesh {
    struct Point {
        glm::vec3 position{0};
        Vec2 texCoord;
        Color4F color;
        /// The bones of the mesh's skin that pull this point, and how hard.
        glm::uvec4 bones{0};
        glm::vec4 weights{0};
    };

    struct SkinBone {
        size_t joint = 0;
        glm::mat4 fromMesh{1};
    };

    size_t joint = 0;
    /// Empty for a rigid mesh, which simply moves with its joint.
    std::vector<SkinBone> skin;
    std::vector<Point> points;
    /// Three to a triangle, counter-clockwise from the front.
    std::vector<std::uint32_t> indices;
    Ref<Texture> texture;
    bool doubleSided = false;
};

struct ModelAnimation {
    struct Channel {
        enum class Property { Translation, Rotation, Scale };

        size_t joint = 0;
        std::string jointName;
        Property property = Property::Translation;
        bool stepped = false;
        /// As many of each, at least one, in order of time.
        std::vector<float> times;
        std::vector<glm::vec4> values;
    };

    std::string name;
    float duration = 0;
    std::vector<Channel> channels;
};

/// What a glTF file holds, every index checked.
struct ModelAsset {
    /// Reads text or binary glTF along the search paths. A missing or malformed file gives nothing and one log line.
    static std::optional<ModelAsset> load(const std::string& file);

    std::vector<ModelJoint> joints;
    /// The joints without a parent.
    std::vector<size_t> roots;
    std::vector<ModelMesh> meshes;
    std::vector<ModelAnimation> animations;
};

}  // namespace glim
