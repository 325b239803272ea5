#include "engine/scene/GradientLayer.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/QFBase.h"

namespace glim {
namespace {

void copyPlace(const Node& from, Node& to) {
    to.setScale(from.getScaleX(), from.getScaleY());
    to.setRotationSkew(from.getRotationSkewX(), from.getRotationSkewY());
    to.setAnchorPoint(from.getAnchorPoint());
    to.setPosition(from.getPosition());
    to.setVisible(from.isVisible());
}

Node* cloneSprite(const Sprite& source) {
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
    const auto* gradient = dynamic_cast<const GradientLayer*>(&source);
    Node* copy = gradient
                     ? GradientLayer::create(gradient->getStartColor(), gradient->getEndColor(), gradient->getVector())
                     : ColorLayer::create(withAlpha(source.getColor(), source.getOpacity()));
    copy->setContentSize(source.getContentSize());
    copy->setIgnoreAnchorPointForPosition(source.isIgnoreAnchorPointForPosition());
    return copy;
}

/// Null for a kind that cannot be cloned. The children stay behind.
Node* clonePlainNode(const Node& source) {
    Node* copy = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&source)) copy = cloneSprite(*sprite);
    if (const auto* layer = dynamic_cast<const ColorLayer*>(&source)) copy = cloneColorLayer(*layer);
    if (copy) copyPlace(source, *copy);
    return copy;
}

}  // namespace

void QFBase::copyProperties(const QFBase* from, QFBase* to, bool copyTouch) {
    copyPlace(from->m_node, to->m_node);
    to->m_node.setName(from->m_node.getName());
    if (!from->m_userString.empty()) to->m_userString = from->m_userString;
    to->m_userTag = from->m_userTag;
    to->m_enabled = from->m_enabled;

    if (copyTouch) to->m_pressLook = from->m_pressLook;
    to->setSelectedSpriteSuffix(from->m_pressedPicture.separator, from->m_pressedPicture.suffix);
    to->setIsSelected(from->m_selected);
    // Last, so that the source's selection callback does not hear the line above.
    to->copyTouchSettings(*from, copyTouch);
}

void QFBase::cloneSubNodes(const Node* from, Node* to, bool copyTouch, bool clonePlainChildren) {
    for (Node* child : Node::Children(from->getChildren())) {
        Node* copy = nullptr;
        if (QFBase* base = convertToQFBase(child)) {
            if (const QFBase* cloned = base->clone(copyTouch, clonePlainChildren)) copy = cloned->nodeInstance();
        } else if (clonePlainChildren) {
            copy = clonePlainNode(*child);
        }
        to->addChild(copy, child->getLocalZOrder(), child->getTag());
    }
}

QFBase* QFBase::cloneToNode(Node* parent, int zOrder, bool copyTouch, bool clonePlainChildren) {
    QFBase* copy = parent ? clone(copyTouch, clonePlainChildren) : nullptr;
    if (!copy) return nullptr;
    const Vec2 scale = getScaleInNode(parent);
    copy->m_node.setPosition(getPositionInNode(parent));
    copy->m_node.setRotation(getRotationInNode(parent));
    copy->m_node.setScale(scale.x, scale.y);
    parent->addChild(&copy->m_node, zOrder == kSameZOrder ? m_node.getLocalZOrder() : zOrder);
    return copy;
}

}  // namespace glim
