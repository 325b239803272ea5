#pragma once

#include <vector>

#include "engine/core/Callback.h"
#include "engine/graphics/Device.h"

namespace glim {

/// What is waiting to be painted on one output, as batches of triangles in world space.
class RenderPass {
public:
    void open(PassOutput output);
    void close();
    const PassOutput& getOutput() const { return m_output; }

    void clear(Color4F color);
    void add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
             const Transform& toWorld);
    /// Leaves out the blank margins of the picture, where they could not change a pixel.
    void addQuad(const Material& material, const Quad& quad, const Transform& toWorld);
    void addCommand(Callback command, float globalZ);

    void pushClip(const Rect& worldBox, float globalZ);
    void popClip();
    BlendEquation setBlendEquation(BlendEquation equation) { return std::exchange(m_equation, equation); }

    /// Paints what is waiting, and forgets it.
    void paint(Device& device);

private:
    static constexpr int kNone = -1;

    struct Clip {
        Rect box;
        float globalZ;
    };

    struct Batch {
        float globalZ = 0;
        /// The place in the order given, which decides among equal global z.
        std::size_t arrival = 0;
        /// Indices into the pass's lists.
        int command = kNone;
        int program = kNone;

        Ref<Texture> texture;
        BlendFunc blend;
        BlendEquation equation = BlendEquation::Add;
        std::optional<Rect> clip;

        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        Color4 commonColor;
    };

    const Rect* findClip(float globalZ) const;
    bool blankChangesNothing(const Material& material) const;
    bool couldShow(const Material& material, std::span<const Vertex> vertices) const;
    bool continues(const Batch& batch, const Material& material, const Rect* clip) const;
    Batch& batchFor(const Material& material, const Rect* clip, std::size_t firstVertex);
    DrawCall toDrawCall(const Batch& batch) const;
    void discard();

    PassOutput m_output;
    std::optional<Color4F> m_clearColor;
    std::vector<Clip> m_clips;
    BlendEquation m_equation = BlendEquation::Add;

    std::vector<Batch> m_batches;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
    std::vector<ProgramState> m_programs;
    std::vector<Callback> m_commands;
};

}  // namespace glim
