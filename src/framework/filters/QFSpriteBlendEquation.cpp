/*
 * Draws a sprite and its children under a chosen blend equation, switched on the renderer for the
 * length of the base visit.
 */
#include "framework/filters/QFSpriteBlendEquation.h"

#include "engine/graphics/Renderer.h"

namespace glim {

QFSpriteBlendEquation* QFSpriteBlendEquation::create(const std::string& file) {
    auto* sprite = make<QFSpriteBlendEquation>();
    sprite->initWithFile(file, true);
    return sprite;
}

void QFSpriteBlendEquation::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Add leaves the renderer's equation alone, so such a sprite inside a subtracting one is
    // subtracted too.
    if (m_blendEquationMode == BlendEquation::Add) return QFSprite::visit(renderer, parentToWorld);

    const BlendEquation outer = renderer.setBlendEquation(m_blendEquationMode);
    QFSprite::visit(renderer, parentToWorld);
    renderer.setBlendEquation(outer);
}

}  // namespace glim
