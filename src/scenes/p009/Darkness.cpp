#include "scenes/p009/Darkness.h"

#include <cmath>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace glim {
namespace {

/// The window's picture reaches this far under the sheet round it, so that no seam shows at any size of screen.
constexpr float kOverlap = 2;
/// Further than any screen reaches.
constexpr float kFar = 4096;

Size windowSizeFor(const Sprite& spot) {
    return spot.getLocalBounds().expanded(2 * kOverlap).size();
}

}  // namespace

Darkness::Darkness(Sprite* spot) : m_spot(spot), m_window(RenderTexture::create(windowSizeFor(*spot))) {
    setCascadeOpacityEnabled(true);
    spot->setBlendFunc(kBlendErase);
    addChild(spot);
}

Darkness::~Darkness() = default;

void Darkness::setFrozen(bool frozen) {
    m_frozen = frozen;
    m_still = nullptr;
}

void Darkness::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!isVisible()) return;
    const Transform toWorld = parentToWorld * getNodeToParentTransform();
    if (m_frozen) {
        drawStill(renderer, toWorld);
    } else if (m_window && m_spot->getScale() > 0) {
        drawWithWindow(renderer, toWorld);
    } else {
        drawSheet(renderer, toWorld);
    }
}

void Darkness::drawSheet(Renderer& renderer, const Transform& toWorld) {
    for (Node* child : getChildren()) {
        if (child != m_spot) child->visit(renderer, toWorld);
    }
}

void Darkness::drawWithWindow(Renderer& renderer, const Transform& toWorld) {
    const Rect box = getWindowBox();
    // The torch sways whenever anything else on the sheet moves, so a spot at rest means an unchanged window.
    if (m_composedSpot != m_spot->getBoundingBox()) {
        m_composedSpot = m_spot->getBoundingBox();
        compose(renderer, *m_window, box);
    }

    const Rect hole = box.expanded(-kOverlap);
    renderer.pushClip(hole, toWorld);
    m_window->visit(renderer, toWorld);
    renderer.popClip();

    const Rect above{-kFar, hole.top(), 2 * kFar, kFar};
    const Rect below{-kFar, hole.bottom() - kFar, 2 * kFar, kFar};
    const Rect left{hole.left() - kFar, hole.y, kFar, hole.height};
    const Rect right{hole.right(), hole.y, kFar, hole.height};
    for (const Rect& part : {above, below, left, right}) {
        renderer.pushClip(part, toWorld);
        drawSheet(renderer, toWorld);
        renderer.popClip();
    }
}

void Darkness::drawStill(Renderer& renderer, const Transform& toWorld) {
    if (!m_still) {
        const Size size(std::ceil(visibleSize().width), std::ceil(visibleSize().height));
        m_still = RenderTexture::create(size);
        if (!m_still) return drawSheet(renderer, toWorld);
        compose(renderer, *m_still, {convertToNodeSpace({}), size});
    }
    m_still->visit(renderer, toWorld);
}

void Darkness::compose(Renderer& renderer, RenderTexture& picture, const Rect& box) {
    const Transform toPicture = Transform::translation(-box.origin());
    picture.beginWithClear();
    drawSheet(renderer, toPicture);
    picture.drawNode(*m_spot, toPicture);
    picture.end();
    picture.setPosition(box.center());
}

Rect Darkness::getWindowBox() const {
    // On whole points of the world, or the window's corners would be more blurred than the sheet beside them.
    const Size size = windowSizeFor(*m_spot);
    const Vec2 corner = m_spot->getWorldPosition() - size.center();
    return {convertToNodeSpace({std::round(corner.x), std::round(corner.y)}), size};
}

}  // namespace glim
