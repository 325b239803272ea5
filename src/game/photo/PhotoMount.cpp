/*
 * Draws a photo into an off-screen picture at a fitting scale. For mountPhoto it covers a mask's
 * area and is cut by a copy of the mask. For createThumbnail it stays whole and uncut.
 */
#include "game/photo/PhotoMount.h"

#include <algorithm>

#include "engine/graphics/Texture.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

namespace glim {
namespace {

enum class Fit { Cover, Inside };

RenderTexture* drawFitted(Texture& photo, Size size, Fit fit, Sprite* cutter) {
    RenderTexture* picture = RenderTexture::create(size);
    if (!picture) return nullptr;
    const float byWidth = size.width / photo.getSize().width;
    const float byHeight = size.height / photo.getSize().height;
    Sprite* sprite = Sprite::createWithTexture(&photo);
    // For a 1000 by 500 photo in 200 by 200 the ratios are 0.2 and 0.4: Cover takes 0.4 and crops
    // the sides, Inside takes 0.2 and leaves bands above and below.
    sprite->setScale(fit == Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight));

    const Transform toMiddle = Transform::translation(size.center());
    picture->beginWithClear();
    picture->drawNode(*sprite, toMiddle);
    // Drawn after the photo, because its blending works on the pixels already there.
    if (cutter) picture->drawNode(*cutter, toMiddle);
    picture->end();
    // Lets a fade of the picture reach the sprite inside it.
    picture->setCascadeOpacityEnabled(true);
    return picture;
}

}  // namespace

RenderTexture* mountPhoto(Texture& photo, Sprite& mask, int zAboveMask) {
    Sprite* cutter = Sprite::createWithSpriteFrame(&mask.getSpriteFrame());
    if (!cutter) return nullptr;
    cutter->setBlendFunc(kBlendMask);
    RenderTexture* picture = drawFitted(photo, mask.getContentSize(), Fit::Cover, cutter);
    // Leaving here keeps the mask on view, since it is hidden only once the picture stands in its
    // place.
    if (!picture) return nullptr;

    picture->setPosition(mask.getPosition());
    picture->setScale(mask.getScale());
    mask.getParent()->addChild(picture, mask.getLocalZOrder() + zAboveMask);
    mask.setVisible(false);
    return picture;
}

RenderTexture* createThumbnail(Texture& photo, Size size) {
    return drawFitted(photo, size, Fit::Inside, nullptr);
}

}  // namespace glim
