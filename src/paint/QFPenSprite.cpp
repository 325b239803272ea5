/*
 * Makes the brush sprite from an image file or a texture, giving null when the texture cannot be
 * set, and flushes the renderer after each stamp when canvases do not queue their drawing.
 */
#include "paint/QFPenSprite.h"

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "paint/QFCanvas.h"

namespace glim {

QFPenSprite* QFPenSprite::create(std::string_view file) {
    return createWithTexture(service<TextureCache>().addImage(file));
}

QFPenSprite* QFPenSprite::createWithTexture(Texture* texture) {
    auto* sprite = make<QFPenSprite>();
    return sprite->setTexture(texture) ? sprite : nullptr;
}

void QFPenSprite::draw(Renderer& renderer, const Transform& toWorld) {
    Sprite::draw(renderer, toWorld);
    if (!QFCanvas::isUseRenderQueueMode()) renderer.flush();
}

}  // namespace glim
