/*
 * Keeps a stack of passes and sends each drawing call to the innermost one, or drops it when none
 * is open. A pass collects work and is painted when it ends or, for a target, also on a flush.
 * beginFrame opens a pass without a target, beginTarget stacks one with a target, and endFrame
 * closes whatever is still open. m_depth counts the open passes; entries of m_passes beyond it are
 * closed ones waiting for reuse.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderPass.h"
#include "engine/graphics/RenderTarget.h"

namespace glim {
namespace {

constexpr Color4F kBackground{0, 0, 0, 1};

PassOutput outputOf(RenderTarget& target) {
    const Size size = target.getTexture()->getSize();
    return {&target, {Vec2(), size}, size};
}

}  // namespace

Renderer::Renderer() : m_device(std::make_unique<Device>()) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Rect& viewport, Size visibleSize) {
    m_device->resetDrawCallCount();
    m_screenViewport = viewport;
    pushPass({nullptr, viewport, visibleSize});
    clear(kBackground);
}

void Renderer::endFrame() {
    while (openPass()) popPass();
}

void Renderer::beginTarget(RenderTarget& target) {
    // What an outer target has drawn of this one must show it as it was.
    flush();
    pushPass(outputOf(target));
}

void Renderer::endTarget() {
    // With the frame's own pass innermost this does nothing, so an endTarget too many cannot end
    // the frame.
    if (openTargetPass()) popPass();
}

void Renderer::clear(Color4F color) {
    if (RenderPass* pass = openPass()) pass->clear(color);
}

void Renderer::flush() {
    if (RenderPass* pass = openTargetPass()) pass->paint(*m_device);
}

void Renderer::drawQuad(const Material& material, const Quad& quad, const Transform& toWorld) {
    if (RenderPass* pass = openPass()) pass->addQuad(material, quad, toWorld);
}

void Renderer::drawQuads(const Material& material, std::span<const Quad> quads, const Transform& toWorld) {
    for (const Quad& quad : quads) drawQuad(material, quad, toWorld);
}

void Renderer::drawTriangles(const Material& material, std::span<const Vertex> vertices,
                             std::span<const std::uint16_t> indices, const Transform& toWorld) {
    if (RenderPass* pass = openPass()) pass->add(material, vertices, indices, toWorld);
}

void Renderer::addCommand(Callback command, float globalZ) {
    if (RenderPass* pass = openPass()) pass->addCommand(std::move(command), globalZ);
}

void Renderer::pushClip(const Rect& box, const Transform& toWorld, float globalZ) {
    if (RenderPass* pass = openPass()) pass->pushClip(toWorld.apply(box), globalZ);
}

void Renderer::popClip() {
    if (RenderPass* pass = openPass()) pass->popClip();
}

BlendEquation Renderer::setBlendEquation(BlendEquation equation) {
    return openPass() ? openPass()->setBlendEquation(equation) : BlendEquation::Add;
}

void Renderer::finish() {
    m_device->finish();
}

Image Renderer::readScreen() {
    Image image;
    m_device->read({nullptr, m_screenViewport}, image);
    image.flipRows();
    for (Color4& pixel : image.getPixels()) pixel.a = 255;
    return image;
}

void Renderer::readTarget(RenderTarget& target, Image& image) {
    // What was collected must reach the texture before its pixels are read. A target outside the
    // innermost one was already painted when beginTarget opened the inner one.
    flush();
    m_device->read(outputOf(target), image);
}

int Renderer::getDrawCallCount() const {
    return m_device->getDrawCallCount();
}

RenderPass* Renderer::openTargetPass() const {
    return openPass() && openPass()->getOutput().target ? openPass() : nullptr;
}

void Renderer::pushPass(PassOutput output) {
    // With two passes stored and m_depth at 1, the second is reused; at 2, a third is made. The
    // vector holds pointers, so growing it does not move a pass that is open.
    if (m_depth == m_passes.size()) m_passes.push_back(std::make_unique<RenderPass>());
    m_passes[m_depth++]->open(std::move(output));
}

void Renderer::popPass() {
    openPass()->paint(*m_device);
    openPass()->close();
    // The depth falls last, because openPass() uses it to find the pass being painted and closed.
    --m_depth;
}

}  // namespace glim
