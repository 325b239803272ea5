/*
 * Rebuilds a single node from its readable state, after finding its kind by dynamic casts. A
 * helper for each family creates the copy with the settings special to it, and the placement that
 * all nodes share is added last.
 */
#include "framework/Cloning.h"

#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"

namespace glim {
namespace {

Node* cloneSprite(const Sprite& source) {
    // A nine-slice is a Sprite too, so without this test it would be copied as a plain one and
    // lose its insets.
    const auto* sliced = dynamic_cast<const NineSliceSprite*>(&source);
    Sprite* copy = sliced ? NineSliceSprite::create() : Sprite::create();
    if (source.getTexture()) copy->setSpriteFrame(&source.getSpriteFrame());
    copy->setBlendFunc(source.getBlendFunc());
    if (sliced) {
        static_cast<NineSliceSprite*>(copy)->setCapInsets(sliced->getCapInsets());
        static_cast<NineSliceSprite*>(copy)->setScale9Enabled(sliced->isScale9Enabled());
        copy->setContentSize(source.getContentSize());
    }
    return copy;
}

Node* cloneColorLayer(const ColorLayer& source) {
    // Decides which create is used, since a gradient needs two colours and a direction where a
    // plain layer takes one colour that includes its opacity.
    const auto* gradient = dynamic_cast<const GradientLayer*>(&source);
    Node* copy = gradient
                     ? GradientLayer::create(gradient->getStartColor(), gradient->getEndColor(), gradient->getVector())
                     : ColorLayer::create(withAlpha(source.getColor(), source.getOpacity()));
    copy->setContentSize(source.getContentSize());
    // This flag changes which point of the layer its position refers to, so the same position
    // needs the same flag.
    copy->setIgnoreAnchorPointForPosition(source.isIgnoreAnchorPointForPosition());
    return copy;
}

}  // namespace

void copyPlace(const Node& from, Node& to) {
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotationSkew(from.getRotationSkewX(), from.getRotationSkewY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

Node* clonePlainNode(const Node& source) {
    Node* copy = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) copy = cloneSprite(*sprite);
    if (const auto* layer = dynamic_cast<const ColorLayer*>(&source)) copy = cloneColorLayer(*layer);
    if (copy) copyPlace(source, *copy);
    return copy;
}

}  // namespace glim
