/*
 * Loads a glTF file, text or binary, and converts it to joints, meshes and animations. load()
 * reads the bytes, parse() runs the parser with a decoder that collects textures by image index,
 * and Converter then builds the asset from the parsed model. Joints keep the order of the file's
 * nodes, so a node index serves as a joint index in meshes, skins and channels alike. A failure at
 * any stage discards the whole asset.
 */
#include "engine/models/ModelAsset.h"

#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include <algorithm>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Tint.h"
#include "engine/io/FileSystem.h"
#include "engine/models/GltfAccessor.h"

namespace glim {
namespace {

using Textures = std::map<int, Ref<Texture>>;

/// Turns a parsed file into an asset. Every step answers false at the first thing that does not add up.
class Converter {
public:
    // Holds the parsed file by reference, so the file must outlive the converter.
    Converter(const tinygltf::Model& file, Textures textures) : m_file(file), m_textures(std::move(textures)) {}

    // Moves the asset out, so it can be called only once for each converter.
    std::optional<ModelAsset> convert() {
        const bool sound =
            addJoints() && addMeshes() &&
            std::ranges::all_of(m_file.animations, [this](const auto& each) { return addAnimation(each); });
        return sound ? std::optional(std::move(m_asset)) : std::nullopt;
    }

private:
    // Adds one joint for each node, in order, even for nodes without a mesh, since indices
    // elsewhere count on it.
    bool addJoints() {
        std::vector<bool> hasParent(m_file.nodes.size());
        for (const tinygltf::Node& node : m_file.nodes) {
            ModelJoint& joint = m_asset.joints.emplace_back();
            joint.name = node.name;
            const auto& turn = node.rotation;
            if (node.matrix.size() == 16) joint.matrix = glm::make_mat4(node.matrix.data());
            if (node.translation.size() == 3) joint.translation = glm::make_vec3(node.translation.data());
            // The file stores x, y, z, w, while the constructor takes w first.
            if (turn.size() == 4) joint.rotation = glm::dquat(turn[3], turn[0], turn[1], turn[2]);
            if (node.scale.size() == 3) joint.scale = glm::make_vec3(node.scale.data());
            // The child index comes straight from the file, so findItem() has to confirm it before
            // it is used on hasParent.
            for (const int child : node.children) {
                // With one parent each, no walk from a root can come round in a circle.
                if (!findItem(m_file.nodes, child) || hasParent[child]) return false;
                hasParent[child] = true;
                joint.children.push_back(child);
            }
        }
        // Nodes that form a circle all have parents, so none becomes a root. If node 0 stands
        // alone while 1 and 2 name each other as children, the only root is 0.
        for (size_t joint = 0; joint < hasParent.size(); ++joint) {
            if (!hasParent[joint]) m_asset.roots.push_back(joint);
        }
        return true;
    }

    // Makes one mesh for each triangle primitive of each node that uses it: a source mesh with two
    // such primitives, shared by three nodes, gives six. Other kinds of primitive are skipped
    // without failing the file.
    bool addMeshes() {
        for (size_t joint = 0; joint < m_file.nodes.size(); ++joint) {
            const tinygltf::Node& node = m_file.nodes[joint];
            if (node.mesh < 0) continue;
            const auto* source = findItem(m_file.meshes, node.mesh);
            if (!source) return false;
            for (const tinygltf::Primitive& primitive : source->primitives) {
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;
                ModelMesh& mesh = m_asset.meshes.emplace_back();
                mesh.joint = joint;
                // The order matters: readPoints() checks bones against the skin, and readIndices()
                // checks indices against the points. The material comes after them because it
                // recolours the points.
                if (!readSkin(node.skin, mesh) || !readPoints(primitive, mesh) || !readIndices(primitive, mesh))
                    return false;
                applyMaterial(primitive.material, mesh);
            }
        }
        return true;
    }

    bool readSkin(int index, ModelMesh& mesh) const {
        const auto* skin = findItem(m_file.skins, index);
        // A negative index means the node has no skin, which is fine. Any other index that finds
        // nothing is an error.
        if (!skin) return index < 0;
        const GltfAccessor matrices(m_file, skin->inverseBindMatrices);
        for (size_t i = 0; i < skin->joints.size(); ++i) {
            if (!findItem(m_file.nodes, skin->joints[i])) return false;
            // getMatrix() answers the identity for a missing matrix, so a skin without inverse
            // bind matrices still works.
            mesh.skin.push_back({static_cast<size_t>(skin->joints[i]), matrices.getMatrix(i)});
        }
        return true;
    }

    bool readPoints(const tinygltf::Primitive& primitive, ModelMesh& mesh) const {
        // An absent attribute becomes index -1 and so an empty accessor, whose get() always
        // answers the fallback. Optional arrays need no further checks.
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return GltfAccessor(m_file, found == primitive.attributes.end() ? -1 : found->second);
        };
        const GltfAccessor positions = attribute("POSITION");
        const GltfAccessor texCoords = attribute("TEXCOORD_0");
        const GltfAccessor colors = attribute("COLOR_0");
        const GltfAccessor bones = attribute("JOINTS_0");
        const GltfAccessor weights = attribute("WEIGHTS_0");

        // The positions decide how many points there are, and shorter arrays are filled up. The
        // fallback of 1 makes a point without a colour white and gives a colour of three
        // components full alpha.
        for (size_t i = 0; i < positions.size(); ++i) {
            const glm::vec4 texCoord = texCoords.get(i);
            const glm::vec4 color = colors.get(i, glm::vec4(1));
            ModelMesh::Point& point = mesh.points.emplace_back();
            point.position = positions.get(i);
            point.texCoord = {texCoord.x, texCoord.y};
            point.color = {color.r, color.g, color.b, color.a};
            if (mesh.skin.empty()) continue;

            point.weights = weights.get(i);
            for (int pull = 0; pull < 4; ++pull) {
                // This number is a place in the skin's list, not a joint index. All four are
                // checked, even those whose weight is 0.
                const float bone = bones.get(i)[pull];
                if (!isIndex(bone, mesh.skin.size())) return false;
                point.bones[pull] = static_cast<unsigned>(bone);
            }
        }
        // Missing or unreadable positions end up here as an empty list.
        return !mesh.points.empty();
    }

    bool readIndices(const tinygltf::Primitive& primitive, ModelMesh& mesh) const {
        const GltfAccessor indices(m_file, primitive.indices);
        // Without an index array the accessor is empty and each get() below answers its fallback,
        // i itself, so six points give 0 to 5 and two triangles. An index array that is named but
        // unreadable has size 0 and fails at the end.
        const size_t count = primitive.indices < 0 ? mesh.points.size() : indices.size();
        for (size_t i = 0; i < count; ++i) {
            const float index = indices.get(i, glm::vec4(static_cast<float>(i))).x;
            if (!isIndex(index, mesh.points.size())) return false;
            mesh.indices.push_back(static_cast<std::uint32_t>(index));
        }
        return count > 0 && count % 3 == 0;
    }

    // A material is optional: with none found, the mesh stays as it is.
    void applyMaterial(int index, ModelMesh& mesh) {
        const auto* material = findItem(m_file.materials, index);
        if (!material) return;
        mesh.doubleSided = material->doubleSided;
        const auto& look = material->pbrMetallicRoughness;
        if (const auto* texture = findItem(m_file.textures, look.baseColorTexture.index)) {
            // The textures are keyed by image, so the lookup takes the texture's source and not
            // its own index. A source without an entry yields a default Ref.
            mesh.texture = m_textures[texture->source];
        }
        if (look.baseColorFactor.size() != 4) return;
        const glm::vec4 base = glm::make_vec4(look.baseColorFactor.data());
        // The base colour is worked into the points themselves, so they must have been read by
        // now.
        for (ModelMesh::Point& point : mesh.points) point.color = point.color * Color4F{base.r, base.g, base.b, base.a};
    }

    bool addAnimation(const tinygltf::Animation& source) {
        using Property = ModelAnimation::Channel::Property;
        ModelAnimation& animation = m_asset.animations.emplace_back();
        animation.name = source.name;
        for (const tinygltf::AnimationChannel& link : source.channels) {
            // Skipped before a channel is added, so these links leave no trace in the animation.
            if (link.target_path == "weights") continue;
            const auto* node = findItem(m_file.nodes, link.target_node);
            const auto* sampler = findItem(source.samplers, link.sampler);
            ModelAnimation::Channel& channel = animation.channels.emplace_back();
            // The channel is already in the list when this fails, which does no harm because the
            // asset is then dropped.
            if (!node || !sampler || !readKeys(*sampler, channel)) return false;

            channel.joint = link.target_node;
            channel.jointName = node->name;
            // A path other than these two leaves the property at its initial value.
            if (link.target_path == "rotation") channel.property = Property::Rotation;
            if (link.target_path == "scale") channel.property = Property::Scale;
            // readKeys() has made sure that the times are sorted and not empty, so the last one is
            // the channel's end. Channels ending at 1.5 and 2 give a duration of 2.
            animation.duration = std::max(animation.duration, channel.times.back());
        }
        return true;
    }

    bool readKeys(const tinygltf::AnimationSampler& sampler, ModelAnimation::Channel& channel) const {
        const GltfAccessor times(m_file, sampler.input);
        const GltfAccessor values(m_file, sampler.output);
        // A spline keeps each value between two tangents; it is played as straight lines through the values.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        channel.stepped = sampler.interpolation == "STEP";
        for (size_t key = 0; key < times.size(); ++key) {
            channel.times.push_back(times.get(key).x);
            // Picks the middle of three for a spline: key 2 reads element 2 * 3 + 1 = 7. With one
            // value per key, perKey / 2 is 0 and key 2 reads element 2.
            channel.values.push_back(values.get(key * perKey + perKey / 2));
        }
        // Checking the sizes after the loop is enough, because get() answers its fallback past the
        // end. Sorted times are what addAnimation() relies on for the duration.
        return times.size() > 0 && values.size() == times.size() * perKey && std::ranges::is_sorted(channel.times);
    }

    // Also turns down NaN, since it fails both comparisons. Callers convert the number to an
    // integer only after this test.
    static bool isIndex(float number, size_t count) { return number >= 0 && number < static_cast<float>(count); }

    const tinygltf::Model& m_file;
    Textures m_textures;
    ModelAsset m_asset;
};

// The parser calls this for an image's bytes. `textures` is the map handed over in parse(), and an
// image that cannot be decoded gets no entry there.
bool decodeTexture(tinygltf::Image*, int index, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void* textures) {
    const auto image = Image::decode({reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)});
    if (image) (*static_cast<Textures*>(textures))[index] = Texture::fromImage(*image);
    return image.has_value();
}

std::optional<ModelAsset> parse(const std::string& bytes, const std::string& folder) {
    Textures textures;
    tinygltf::TinyGLTF parser;
    // The parser keeps only the address, so the map has to stay in place until loading is done.
    parser.SetImageLoader(decodeTexture, &textures);

    tinygltf::Model file;
    std::string remarks;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    // A binary glTF file begins with these four characters; everything else is tried as JSON text.
    const bool parsed = bytes.starts_with("glTF")
                            ? parser.LoadBinaryFromMemory(&file, &remarks, &remarks, binary, size, folder)
                            : parser.LoadASCIIFromString(&file, &remarks, &remarks, bytes.data(), size, folder);
    // The parser can succeed although an image never reached the decoder. The map then has fewer
    // entries than the file has images, and the model is refused.
    if (!parsed || textures.size() != file.images.size()) return std::nullopt;
    return Converter(file, std::move(textures)).convert();
}

}  // namespace

std::optional<ModelAsset> ModelAsset::load(const std::string& file) {
    const auto bytes = service<FileSystem>().read(file);
    if (!bytes) {
        reportMissing(file);
        return std::nullopt;
    }
    const std::string path = service<FileSystem>().fullPath(file);
    // The parser needs the folder to find buffers and images that the file names by relative path:
    // "models/hero/body.gltf" gives "models/hero".
    auto asset = parse(*bytes, path.substr(0, path.rfind('/')));
    if (!asset) reportMissing(file, "not a sound glTF model");
    return asset;
}

}  // namespace glim
