/*
 * Lets a group of nodes act as one. Loading, unloading and picture suffixes are handed down to the
 * framework children, whose boxes in turn make up the layer's bounds; plain engine children are
 * passed over in both. Clipping wraps the drawing of the whole subtree, and the layer can also be
 * made to catch touches over the visible area.
 */
#include "framework/QFLayer.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"

namespace glim {
namespace {

constexpr float kBeyondAnyEdge = 99999;

}  // namespace

QFLayer::QFLayer() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

void QFLayer::setClipArea(const Rect& rect, bool inParentSpace) {
    m_clipEnabled = true;
    m_clipRect = rect;
    m_clipInParent = inParentSpace;
}

void QFLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_clipEnabled || !isVisible()) return Layer::visit(renderer, parentToWorld);
    // A rectangle in the layer's own space moves with the layer; one in the parent's space stays
    // put while the layer slides beneath it.
    const Transform clipToWorld = m_clipInParent ? parentToWorld : parentToWorld * getNodeToParentTransform();
    renderer.pushClip(m_clipRect, clipToWorld, getGlobalZOrder());
    Layer::visit(renderer, parentToWorld);
    // Each pushed clip must be popped again, or nodes drawn later would be clipped as well.
    renderer.popClip();
}

Rect QFLayer::getContentRectInWorld() const {
    if (getChildren().empty()) return getSelfRectInWorld();
    // The low edges start above the high ones, so the first box replaces all four. Boxes from 0 to
    // 100 and from 50 to 200 give a width of 200; an untouched low.x means that nothing was
    // measured.
    Vec2 low(kBeyondAnyEdge, kBeyondAnyEdge);
    Vec2 high = -low;
    initContentRectInWorldEdge(&low.x, &low.y, &high.x, &high.y);
    for (Node* child : getChildren()) {
        const QFBase* base = convertToQFBase(child);
        if (!base) continue;
        const Rect box = base->getContentRectInWorld();
        low = {std::min(low.x, box.left()), std::min(low.y, box.bottom())};
        high = {std::max(high.x, box.right()), std::max(high.y, box.top())};
    }
    return low.x == kBeyondAnyEdge ? getSelfRectInWorld() : Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

Rect QFLayer::getContentRectInNode() const {
    return getWorldToNodeTransform().apply(getContentRectInWorld());
}

void QFLayer::spriteTexture(bool load, bool async) {
    // Loading also shows the layer and unloading hides it, whatever its visibility was before.
    setVisible(load);
    for (QFBase* child : frameworkChildren(*this)) {
        if (load) {
            child->loadSpriteTexture(async);
        } else {
            child->unloadSpriteTexture();
        }
    }
}

void QFLayer::loadSpriteTextureAddSuffix(std::string_view separator, std::string_view suffix, bool async) {
    // The layer changes no picture of its own, so pressing it with a suffix set changes its
    // framework children's pictures.
    for (QFBase* child : frameworkChildren(*this)) child->loadSpriteTextureAddSuffix(separator, suffix, async);
}

void QFLayer::loadSpriteTextureRemoveSuffix(std::string_view separator, bool async) {
    for (QFBase* child : frameworkChildren(*this)) child->loadSpriteTextureRemoveSuffix(separator, async);
}

QFBase* QFLayer::clone(bool copyTouch, bool clonePlainChildren) {
    QFLayer* copy = create();
    copy->setContentSize(getContentSize());
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyTouch);
    cloneContentTo(*copy, copyTouch, clonePlainChildren);
    return copy;
}

void QFLayer::catchTouchesEverywhere() {
    setClickAble(true);
    noClickMoveEffect();
    setCustomizeTouchRect(visibleRect(), false);

    // Framework nodes follow one finger at a time. The others must not get through to a scene's own listener.
    TouchListener* otherFingers = service<Input>().addTouchListener(*this);
    otherFingers->swallows = true;
    otherFingers->onBegan = [this](const Touch& touch) {
        // While finger 0 is held, finger 1 is claimed here; finger 0 itself, or a touch while no
        // finger is held, is not.
        const int holding = globalMovingTouchId();
        return holding >= 0 && holding != touch.id && takesTouches() && isTouchSwallowsTouches();
    };
}

}  // namespace glim
