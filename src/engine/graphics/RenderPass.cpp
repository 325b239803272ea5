/*
 * Collects triangles and callbacks for one output, then paints them in order of global z. Each
 * accepted draw is moved to world space, appended to shared vertex and index lists, and joined to
 * the latest batch when all its state matches. Draws that cannot change a pixel are left out
 * early. Batches refer to the shared lists by position, so the lists are only emptied together.
 * Painting selects the output, clears if asked, sorts the batches, and sends each to the device or
 * calls its command.
 */
#include "engine/graphics/RenderPass.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Trimming.h"

namespace glim {
namespace {

/// Indices have 16 bits.
constexpr std::size_t kMaxBatchVertices = 1 << 16;
// Two triangles that share the diagonal from bottom right to top left and wind the same way, for
// corners in the order of `Quad`.
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 2, 1, 3};

// A transparent premultiplied source is zero in every channel, so each of these factors comes to
// one and the destination is kept.
bool leavesAloneWhereTransparent(BlendFunc blend) {
    return blend.destination == BlendFactor::OneMinusSrcAlpha || blend.destination == BlendFactor::One ||
           blend.destination == BlendFactor::OneMinusSrcColor;
}

// Tests the bounding box of the vertices, so a slanted shape may pass though it misses the box.
// Merely touching an edge does not count, and an empty span reaches nothing because its bounds
// stay infinite.
bool reaches(std::span<const Vertex> vertices, const Rect& box) {
    constexpr float kFar = std::numeric_limits<float>::infinity();
    Vec2 low{kFar, kFar};
    Vec2 high{-kFar, -kFar};
    for (const Vertex& vertex : vertices) {
        low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
        high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
    }
    return low.x < box.right() && high.x > box.left() && low.y < box.top() && high.y > box.bottom();
}

void keepCommonBits(Color4& common, Color4 color) {
    common.r &= color.r;
    common.g &= color.g;
    common.b &= color.b;
    common.a &= color.a;
}

}  // namespace

void RenderPass::open(PassOutput output) {
    m_output = std::move(output);
    m_equation = BlendEquation::Add;
    m_clips.clear();
}

void RenderPass::close() {
    // Lets go of the target, so that a closed pass does not keep it alive.
    m_output.target.reset();
}

void RenderPass::clear(Color4F color) {
    // The clear itself waits for `paint`, which runs it before the batches. Anything queued
    // earlier has to go, or it would show on top of the clear.
    discard();
    m_clearColor = color;
}

void RenderPass::add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                     const Transform& toWorld) {
    // This test needs no world positions, so it comes before anything is copied.
    if (!couldShow(material, vertices)) return;

    const std::size_t first = m_vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    const std::span<Vertex> added = std::span(m_vertices).subspan(first);
    for (Vertex& vertex : added) vertex.position = toWorld.apply(vertex.position);

    const Rect* clip = findClip(material.globalZ);
    // A draw outside the clip, or outside the view when there is none, is taken back by cutting
    // the list to its old length. No batch or index has been added yet.
    if (!reaches(added, clip ? *clip : Rect(Vec2(), m_output.view))) return m_vertices.resize(first);

    Batch& batch = batchFor(material, clip, first);
    for (const Vertex& vertex : vertices) keepCommonBits(batch.commonColor, vertex.color);
    // Indices count from the batch's first vertex. If the batch starts at vertex 100 and these
    // begin at 104, the base is 4 and index 3 becomes 7.
    const std::size_t base = first - batch.firstVertex;
    for (const std::uint16_t index : indices) m_indices.push_back(static_cast<std::uint16_t>(base + index));
    batch.indexCount += indices.size();
}

void RenderPass::addQuad(const Material& material, const Quad& quad, const Transform& toWorld) {
    const bool mayTrim = material.texture && blankChangesNothing(material);
    // Nothing comes back when no part of the picture is left to show, and then nothing is added.
    if (const auto shown = mayTrim ? trimBlankMargins(quad, *material.texture) : quad) {
        add(material, *shown, kQuadIndices, toWorld);
    }
}

void RenderPass::addCommand(Callback command, float globalZ) {
    // The command's index is the list's size before the push below, so the two pushes belong
    // together. A command batch also keeps later draws from joining those before it.
    m_batches.push_back({globalZ, m_batches.size(), static_cast<int>(m_commands.size())});
    m_commands.push_back(std::move(command));
}

void RenderPass::pushClip(const Rect& worldBox, float globalZ) {
    const Rect* outer = findClip(globalZ);
    // A clip can only narrow the one around it at the same global z; the outermost is cut to the
    // view.
    m_clips.push_back({worldBox.intersection(outer ? *outer : Rect(Vec2(), m_output.view)), globalZ});
}

void RenderPass::popClip() {
    if (!m_clips.empty()) m_clips.pop_back();
}

void RenderPass::paint(Device& device) {
    if (m_batches.empty() && !m_clearColor) return;
    device.select(m_output);
    if (m_clearColor) device.clear(*m_clearColor);
    m_clearColor.reset();

    // A stable sort would allocate.
    const auto order = [](const Batch& batch) { return std::tuple(batch.globalZ, batch.arrival); };
    // Arrival breaks ties, so equal global z keeps the order given: z values 0, 1, 0 paint as the
    // first, third, then second. A list already in order skips the sort.
    if (!std::ranges::is_sorted(m_batches, {}, order)) std::ranges::sort(m_batches, {}, order);

    for (const Batch& batch : m_batches) {
        if (batch.command == kNone) {
            device.draw(toDrawCall(batch));
        } else {
            notify(m_commands[batch.command]);
            // The callback may have selected another output or changed OpenGL state, so the output
            // is chosen again for the batches that follow.
            device.select(m_output);
        }
    }
    discard();
}

const Rect* RenderPass::findClip(float globalZ) const {
    // Searches from the newest, so the innermost clip with exactly this global z wins. The pointer
    // holds only until the clips change.
    for (auto clip = m_clips.rbegin(); clip != m_clips.rend(); ++clip) {
        if (clip->globalZ == globalZ) return &clip->box;
    }
    return nullptr;
}

// A program of the caller's may give colour where the picture is blank, so only the built-in
// painting qualifies.
bool RenderPass::blankChangesNothing(const Material& material) const {
    return !material.program && m_equation != BlendEquation::Subtract && leavesAloneWhereTransparent(material.blend);
}

bool RenderPass::couldShow(const Material& material, std::span<const Vertex> vertices) const {
    // A texture cannot be read while it is being drawn into.
    if (m_output.target && material.texture == m_output.target->getTexture()) return false;
    // When blank pixels do have an effect, even fully transparent vertices must be drawn.
    if (!blankChangesNothing(material)) return true;
    return std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color != kTransparent; });
}

// The new vertices are already in the list, so the last test covers the batch as it would be after
// joining, and its indices still fit in 16 bits. Only the latest batch is ever tried, which keeps
// the painting order.
bool RenderPass::continues(const Batch& batch, const Material& material, const Rect* clip) const {
    const bool sameProgram =
        batch.program == kNone ? !material.program : material.program && *material.program == m_programs[batch.program];
    const bool sameClip = clip ? batch.clip == *clip : !batch.clip;
    return batch.command == kNone && batch.texture.get() == material.texture && batch.blend == material.blend &&
           batch.equation == m_equation && batch.globalZ == material.globalZ && sameProgram && sameClip &&
           m_vertices.size() - batch.firstVertex <= kMaxBatchVertices;
}

RenderPass::Batch& RenderPass::batchFor(const Material& material, const Rect* clip, std::size_t firstVertex) {
    if (!m_batches.empty() && continues(m_batches.back(), material, clip)) return m_batches.back();

    // The program index is taken before the state is copied in below, so it names the entry about
    // to be added.
    m_batches.push_back({.globalZ = material.globalZ,
                         .arrival = m_batches.size(),
                         .program = material.program ? static_cast<int>(m_programs.size()) : kNone,
                         .texture = material.texture,
                         .blend = material.blend,
                         .equation = m_equation,
                         .clip = clip ? std::optional(*clip) : std::nullopt,
                         .firstVertex = firstVertex,
                         .firstIndex = m_indices.size()});
    if (material.program) m_programs.push_back(*material.program);
    return m_batches.back();
}

// The result points into the pass's lists, so it must be used before they grow or are emptied.
DrawCall RenderPass::toDrawCall(const Batch& batch) const {
    return {.vertices = m_vertices.data() + batch.firstVertex,
            .indices = std::span(m_indices).subspan(batch.firstIndex, batch.indexCount),
            .material = {batch.texture, batch.blend, batch.program == kNone ? nullptr : &m_programs[batch.program]},
            .equation = batch.equation,
            .clip = batch.clip,
            .commonColor = batch.commonColor};
}

// Clearing a vector keeps its memory for the next frame, but destroys the entries and so releases
// their textures, programs and callbacks.
void RenderPass::discard() {
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();
    m_programs.clear();
    m_commands.clear();
}

}  // namespace glim
