#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/graphics/Material.h"

namespace glim {

class Device;
class Image;
class RenderPass;
class RenderTarget;
struct PassOutput;

/// Collects triangles and paints them in as few draw calls as their order allows, as `service<Renderer>()`.
///
/// Drawing goes to the innermost open pass: the frame, or a target begun inside or outside it. A pass is painted when
/// it ends, by global z and then in the order given. Everything is copied at the call, so a node may be changed and
/// drawn again at once. What lies outside the view, or could not change a pixel, is skipped.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Clears the window to black and shows the world from (0, 0) to `visibleSize` in the pixels of `viewport`.
    void beginFrame(const Rect& viewport, Size visibleSize);
    void endFrame();

    /// Draws into `target`, a pixel to a world point, with no clip and the plain blend equation, until `endTarget`.
    void beginTarget(RenderTarget& target);
    void endTarget();
    /// Fills the open pass with a colour, in place of all that was drawn so far.
    void clear(Color4F color);
    /// Paints now what has been drawn into an open target. The frame always waits for its end, to keep its order.
    void flush();

    void drawQuad(const Material& material, const Quad& quad, const Transform& toWorld);
    void drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld);
    void drawTriangles(const Material& material, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices, const Transform& toWorld);
    /// Runs `command` in its turn while the pass is painted. It must not draw.
    void addCommand(Callback command, float globalZ = 0);

    /// Confines drawing to the world box around `box`, within any clip already there, until `popClip`.
    /// What is drawn at another global z is lifted out of the clip.
    void pushClip(const Rect& box, const Transform& toWorld, float globalZ = 0);
    void popClip();

    /// Holds for what is drawn from now on in the open pass; returns the equation before.
    BlendEquation setBlendEquation(BlendEquation equation);

    /// Waits until the device has really painted everything.
    void finish();
    /// The last frame's viewport, opaque and top row first. Read it before the window presents the frame.
    Image readScreen();
    /// Fills `image`, bottom row first, with the target's pixels.
    void readTarget(RenderTarget& target, Image& image);
    /// Since the last frame began.
    int getDrawCallCount() const;

private:
    RenderPass* openPass() const { return m_depth > 0 ? m_passes[m_depth - 1].get() : nullptr; }
    RenderPass* openTargetPass() const;
    void pushPass(PassOutput output);
    void popPass();

    std::unique_ptr<Device> m_device;
    /// Passes are kept when they end, so that their buffers are allocated only once.
    std::vector<std::unique_ptr<RenderPass>> m_passes;
    std::size_t m_depth = 0;
    Rect m_screenViewport;
};

}  // namespace glim
