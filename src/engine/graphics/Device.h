#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/graphics/Material.h"
#include "engine/graphics/Program.h"

namespace glim {

class Image;
class RenderTarget;

/// Where a pass paints, and how much of the world it shows there.
struct PassOutput {
    /// Null is the window.
    Ref<RenderTarget> target;
    Rect viewport;
    Size view;
};

/// Triangles in world space that share all their state.
struct DrawCall {
    const Vertex* vertices = nullptr;
    std::span<const std::uint16_t> indices;
    Material material;
    BlendEquation equation = BlendEquation::Add;
    std::optional<Rect> clip;
    /// The bitwise and of all the vertex colours: a channel is 255 only if it is so everywhere.
    Color4 commonColor;
};

/// Turns draw calls into OpenGL. Fill rate is what limits a frame, so each gets the least work that gives its pixels.
class Device {
public:
    enum Attribute : unsigned { kPositionAttribute, kColorAttribute, kTexCoordAttribute };

    Device();

    /// Chooses where the following clears and draws go.
    void select(const PassOutput& output);
    void clear(Color4F color);
    void draw(const DrawCall& call);
    /// Fills `image`, bottom row first, from the output's viewport.
    void read(const PassOutput& output, Image& image);
    void finish();

    int getDrawCallCount() const { return m_drawCalls; }
    void resetDrawCallCount() { m_drawCalls = 0; }

private:
    const Program& chooseProgram(const DrawCall& call) const;
    void applyUniforms(const ProgramState& state);
    void applyClip(const std::optional<Rect>& clip);
    static void applyBlend(const DrawCall& call);

    Ref<Program> m_textureOnly;
    Ref<Program> m_colorOnly;
    Ref<Program> m_tinted;
    Ref<Texture> m_white;
    Rect m_viewport;
    Size m_view;
    int m_drawCalls = 0;
};

}  // namespace glim
