/*
 * Turns a texture, or a frame within one, into a quad. The creators and setters all end in
 * setSpriteFrame, which copies the frame, rebuilds the quad and takes over the content size. Flips
 * rebuild the same quad, and draw adds the current colour before handing it to the renderer.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"

namespace glim {

Sprite::Sprite() {
    setAnchorPoint(kAnchorCenter);
}

Sprite* Sprite::create() {
    return make<Sprite>();
}

Sprite* Sprite::create(std::string_view file) {
    Sprite* sprite = create();
    return sprite->setImage(file) ? sprite : nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    return sprite->setTexture(texture) ? sprite : nullptr;
}

Sprite* Sprite::createWithSpriteFrame(const SpriteFrame* frame) {
    Sprite* sprite = create();
    return sprite->setSpriteFrame(frame) ? sprite : nullptr;
}

bool Sprite::setImage(std::string_view file) {
    return setTexture(service<TextureCache>().addImage(file));
}

bool Sprite::setImage(std::string_view file, const Rect& rect) {
    return setTexture(service<TextureCache>().addImage(file), rect);
}

bool Sprite::setTexture(Texture* texture) {
    return texture && setTexture(texture, {Vec2(), texture->getSize()});
}

bool Sprite::setTexture(Texture* texture, const Rect& rect) {
    // A plain texture area becomes a frame that is neither rotated nor trimmed, so the rest of the
    // class handles one kind of picture.
    const SpriteFrame frame{.texture = texture, .rect = rect, .originalSize = rect.size()};
    return setSpriteFrame(&frame);
}

bool Sprite::setSpriteFrame(const SpriteFrame* frame) {
    // Checked before anything is stored, which is what keeps the old picture after a failure.
    if (!frame || !frame->texture) return false;
    m_frame = *frame;
    updateQuad();
    // An override may take a size as the user's wish, and this one is only the picture's.
    Node::setContentSize(m_frame.originalSize);
    // The hook runs last, so an override already finds the new frame, quad and size.
    onPictureChanged();
    return true;
}

std::string_view Sprite::getImagePath() const {
    return m_frame.texture ? std::string_view(m_frame.texture->getPath()) : std::string_view();
}

void Sprite::setFlippedX(bool flipped) {
    m_flippedX = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    m_flippedY = flipped;
    updateQuad();
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_frame.texture) return;
    const Color4 color = getVertexColor();
    // The quad outlives many frames while colour and opacity may change in between, so the colour
    // is refreshed at every draw.
    for (Vertex& vertex : m_quad) vertex.color = color;
    renderer.drawQuad(getMaterial(m_frame.texture), m_quad, toWorld);
}

Rect Sprite::getPictureBox() const {
    // The margins on the right and top. An original width of 100, a trimmed width of 60 and an
    // offset of 10 leave 30, where the picture starts once it is flipped in x.
    const Vec2 farMargins = m_frame.originalSize.toVec2() - m_frame.rect.size().toVec2() - m_frame.offset;
    const Vec2 corner{m_flippedX ? farMargins.x : m_frame.offset.x, m_flippedY ? farMargins.y : m_frame.offset.y};
    return {corner, m_frame.rect.size()};
}

Quad Sprite::makePartQuad(const Rect& box, const Rect& part) const {
    Quad quad = makeQuad(box, getVertexColor());
    const Quad fractions = makeQuad(part, {});
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 seen = fractions[i].position;
        // A flip mirrors the lookup and not the box: the part from 0 to 0.25 reads the texture
        // from 1 to 0.75.
        quad[i].texCoord = m_frame.texCoordAt({m_flippedX ? 1 - seen.x : seen.x, m_flippedY ? 1 - seen.y : seen.y});
    }
    return quad;
}

void Sprite::updateQuad() {
    // Texture coordinates need a texture's size. A flip set before there is one takes effect when
    // setSpriteFrame calls this.
    if (m_frame.texture) m_quad = makePartQuad(getPictureBox(), {0, 0, 1, 1});
}

}  // namespace glim
