/*
 * Drives a skeleton from its animation tracks and draws it. Each step advances the tracks, poses
 * the skeleton and then reports, so listeners see the new pose. Notices from the tracks are passed
 * on to the node's own listeners, which may change the tracks or remove the node. Drawing reads
 * the pose and changes no bone or slot.
 */
#include "engine/skeleton/SkeletonNode.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/Tint.h"

namespace glim {
namespace {

/// Takes a share of the listener, which may replace itself during the call.
template <class Listener, class... Args>
void tell(std::shared_ptr<Listener> listener, const Args&... args) {
    if (listener) (*listener)(args...);
}

// Texture coordinates are shares of the page, measured from its top left: on a page 256 wide, a
// region at x = 64 with width 32 runs from 0.25 to 0.375. The corners come bottom first, hence
// `bottom` in the first two vertices.
Quad makeRegionQuad(const Attachment::Corners& corners, const Rect& pixels, Size page, Color4 color) {
    const float left = pixels.x / page.width;
    const float right = (pixels.x + pixels.width) / page.width;
    const float top = pixels.y / page.height;
    const float bottom = (pixels.y + pixels.height) / page.height;
    return {{{corners[0], {left, bottom}, color},
             {corners[1], {right, bottom}, color},
             {corners[2], {left, top}, color},
             {corners[3], {right, top}, color}}};
}

}  // namespace

SkeletonNode::SkeletonNode(std::shared_ptr<const SkeletonData> data) : m_skeleton(std::move(data)) {}

bool SkeletonNode::setSkin(std::string_view name) {
    const Skin* skin = getSkeletonData().findSkin(name);
    // An empty name that matches no skin goes on with null, which takes the skin off.
    if (!skin && !name.empty()) return false;
    m_skeleton.setSkin(skin);
    return true;
}

std::string SkeletonNode::getSkinName() const {
    return m_skeleton.getSkin() ? m_skeleton.getSkin()->name : "";
}

void SkeletonNode::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void SkeletonNode::onEnter() {
    // The node may be drawn before its first step, and must not flash its setup pose.
    pose();
    scheduleUpdate();
    Visual::onEnter();
}

void SkeletonNode::update(float seconds) {
    // A listener may remove the node from the stage and drop its last reference; this one keeps it
    // alive until the step is over.
    const Ref<Node> self = this;
    m_tracks.advance(seconds * m_timeScale);
    pose();
    // The pose is not worked out again afterwards, so an entry started here shows from the next
    // pose on.
    m_tracks.report();
}

void SkeletonNode::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4F tint = toFloats(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    // Later quads cover earlier ones, so the order must run from back to front.
    for (const size_t index : m_skeleton.getDrawOrder()) {
        const Slot& slot = m_skeleton.getSlots()[index];
        const Attachment* attachment = m_skeleton.getAttachment(slot);
        if (!attachment) continue;
        const auto& [page, pixels] = attachment->getRegion();
        Texture* texture = page->getTexture();
        // A page without a texture costs just its own pictures; the other slots are still drawn.
        if (!texture) continue;

        // The slot's colour is multiplied by the node's, so fading or tinting the node affects all
        // its pictures.
        const Quad quad = makeRegionQuad(attachment->getCorners(slot.bone->toSkeleton), pixels, texture->getSize(),
                                         toVertexColor(slot.color * tint, slot.data->additive));
        renderer.drawQuad(getMaterial(texture), quad, toWorld);
    }
}

void SkeletonNode::onAnimationStart(int track) {
    tell(m_onStart, track);
}

void SkeletonNode::onAnimationEnd(int track) {
    tell(m_onEnd, track);
}

void SkeletonNode::onAnimationComplete(int track, int loopCount) {
    tell(m_onComplete, track, loopCount);
}

void SkeletonNode::onAnimationEvent(int track, const SkeletonEvent& event) {
    tell(m_onEvent, track, event);
}

void SkeletonNode::pose() {
    m_tracks.pose(m_skeleton);
    // Tracks work on local placements, so this must follow them. It also picks up placements that
    // code has written since the last pose.
    m_skeleton.placeBones();
}

}  // namespace glim
