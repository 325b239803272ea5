#pragma once

#include <string_view>

#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Visual.h"

namespace glim {

/// Shows a picture, anchored at its middle. A new picture sets the content size and changes nothing else; a content
/// size set afterwards does not stretch it. Whatever fails to give a picture answers false and keeps the old one.
class Sprite : public Visual {
public:
    Sprite();
    static Sprite* create();
    /// These give null when there is no such picture.
    static Sprite* create(std::string_view file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithSpriteFrame(const SpriteFrame* frame);

    bool setImage(std::string_view file);
    /// Only `rect` of the file, in pixels from its top left corner.
    bool setImage(std::string_view file, const Rect& rect);
    bool setTexture(Texture* texture);
    bool setTexture(Texture* texture, const Rect& rect);
    bool setSpriteFrame(const SpriteFrame* frame);

    Texture* getTexture() const { return m_frame.texture; }
    const Rect& getTextureRect() const { return m_frame.rect; }
    const SpriteFrame& getSpriteFrame() const { return m_frame; }
    /// The path of the texture; empty when there is none.
    std::string_view getImagePath() const;

    /// Flips mirror the picture in place, and leave the children alone.
    bool isFlippedX() const { return m_flippedX; }
    bool isFlippedY() const { return m_flippedY; }
    virtual void setFlippedX(bool flipped);
    virtual void setFlippedY(bool flipped);

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// Called after each change of picture.
    virtual void onPictureChanged() {}

    /// Where the trimmed picture lies in the node.
    Rect getPictureBox() const;
    /// A quad over `box` that shows `part` of the picture, given in fractions from its bottom left corner as seen.
    Quad makePartQuad(const Rect& box, const Rect& part) const;

private:
    void updateQuad();

    Quad m_quad;
    SpriteFrame m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

}  // namespace glim
