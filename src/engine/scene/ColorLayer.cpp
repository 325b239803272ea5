/*
 * Draws one flat box. The colour given at creation is split into the node's colour and opacity,
 * and each draw builds the quad from the current content size, so a resize needs no extra step.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace glim {

ColorLayer::ColorLayer(Color4 color) {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(kAnchorCenter);
    Node::setContentSize(visibleSize());
    Node::setColor(color.rgb());
    Node::setOpacity(color.a);
}

ColorLayer* ColorLayer::create(Color4 color) {
    return make<ColorLayer>(color);
}

ColorLayer* ColorLayer::create(Color4 color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

void ColorLayer::draw(Renderer& renderer, const Transform& toWorld) {
    renderer.drawQuad(getMaterial(nullptr), makeQuad({Vec2(), getContentSize()}, getVertexColor()), toWorld);
}

}  // namespace glim
