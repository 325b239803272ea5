/*
 * Redirects the renderer into an off-screen target and shows the result through a child sprite
 * that shares the target's texture. Drawing goes between begin and end, while clear is a complete
 * pair of its own. Pixels are read back from the target bottom row first, and toImage turns them
 * over on request.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/core/Service.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
#include "engine/scene/Sprite.h"

namespace glim {

RenderTexture* RenderTexture::create(int width, int height) {
    const Ref<RenderTarget> target = RenderTarget::withSize(width, height);
    return target ? make<RenderTexture>(target) : nullptr;
}

RenderTexture* RenderTexture::create(Size size) {
    // The range is checked before the cast because converting a float that does not fit an int is
    // undefined. NaN fails both comparisons and becomes 0, as does 0.5, while 64.9 becomes 64.
    const auto toPixels = [](float side) { return side >= 1 && side <= Image::kMaxSide ? static_cast<int>(side) : 0; };
    return create(toPixels(size.width), toPixels(size.height));
}

RenderTexture::RenderTexture(Ref<RenderTarget> target) : m_target(std::move(target)), m_sprite(makeRef<Sprite>()) {
    m_sprite->setTexture(m_target->getTexture());
    // A sprite takes the first texture row as the top one, but here it is the bottom one.
    m_sprite->setFlippedY(true);
    addChild(m_sprite);
}

Sprite* RenderTexture::getSprite() const {
    return m_sprite;
}

Texture* RenderTexture::getTexture() const {
    return m_target->getTexture();
}

void RenderTexture::begin() {
    service<Renderer>().beginTarget(*m_target);
}

void RenderTexture::beginWithClear(Color4F color) {
    begin();
    service<Renderer>().clear(color);
}

void RenderTexture::drawNode(Node& node, const Transform& parentToWorld) {
    Renderer& renderer = service<Renderer>();
    node.visit(renderer, parentToWorld);
    if (!m_queued) renderer.flush();
}

void RenderTexture::end() {
    service<Renderer>().endTarget();
}

void RenderTexture::clear(Color4F color) {
    beginWithClear(color);
    end();
}

Image RenderTexture::toImage(bool topRowFirst) const {
    Image image;
    readImage(image);
    if (topRowFirst) image.flipRows();
    return image;
}

void RenderTexture::readImage(Image& image) const {
    service<Renderer>().readTarget(*m_target, image);
}

bool RenderTexture::replaceWithImage(const Image& image) {
    // Drawing still queued may use the old pixels, so it has to be painted before they are
    // overwritten.
    qf_renderTextureChanged();
    return getTexture()->qf_replaceTextureFromImage(image);
}

void RenderTexture::qf_renderTextureChanged() {
    service<Renderer>().flush();
}

bool RenderTexture::saveToFile(std::string_view name, bool keepAlpha) const {
    std::string path = name.starts_with('/') ? std::string() : service<FileSystem>().getWritablePath();
    path += name;
    Image image = toImage();
    // The pixels are premultiplied but PNG stores straight alpha, so the colours are divided back
    // first.
    if (keepAlpha && path.ends_with(".png")) image.unpremultiply();
    if (!image.save(path, keepAlpha)) return false;
    service<TextureCache>().remove(path);
    return true;
}

}  // namespace glim
