/*
 * Keeps a framework node's states and turns them into looks, and copies nodes with their settings.
 * Enabling and greying travel down the tree child by child, while selection goes through the press
 * look and then raises its event. Cloning starts in each kind's own clone, which can use
 * copyProperties for the settings and cloneSubNodes for the children; cloneToNode then fits the
 * result to another parent.
 */
#include "framework/QFBase.h"

#include "engine/scene/Sprite.h"
#include "framework/Cloning.h"
#include "framework/filters/QFSpriteShaderGray.h"

namespace glim {
namespace {

constexpr std::uint8_t kDefaultEffectOpacity = 180;

}  // namespace

std::vector<QFBase*> frameworkChildren(const Node& node) {
    std::vector<QFBase*> found;
    for (Node* child : node.getChildren()) {
        if (QFBase* base = QFBase::convertToQFBase(child)) found.push_back(base);
    }
    return found;
}

QFBase::QFBase(Node& node)
    : Touchable(*this), SavedProperties(node), NodePlacement(node), ActionHelpers(node), m_node(node) {}

QFBase* QFBase::convertToQFBase(Node* node) {
    return dynamic_cast<QFBase*>(node);
}

QFInstanceType QFBase::nodeQFInstanceType(Node* node) {
    const QFBase* base = convertToQFBase(node);
    return base ? base->getQFInstanceType() : QFInstanceType::Other;
}

// States

void QFBase::setEnabled(bool enabled, bool withChildren) {
    m_enabled = enabled;
    if (!withChildren) return;
    for (QFBase* child : frameworkChildren(m_node)) child->setEnabled(enabled, true);
}

void QFBase::setGrayEnabled(bool gray, bool withChildren) {
    // The exchange stores the new value and returns the old one, so the node switches its own
    // drawing only on a change; the children are visited even without one, as they may differ.
    if (std::exchange(m_gray, gray) != gray) showGray(gray);
    if (!withChildren) return;
    for (Node* child : m_node.getChildren()) {
        if (QFBase* base = convertToQFBase(child)) {
            base->setGrayEnabled(gray, true);
        } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
            // A plain sprite keeps no grey flag, so its program is set on every call, and the walk
            // stops at it.
            sprite->setProgram(gray ? QFSpriteShaderGray::getShader() : nullptr);
        }
    }
}

void QFBase::setIsSelected(bool selected) {
    m_selected = selected;
    setEffect(selected);
    doEventSelected(&m_node, selected);
}

// The press look

bool QFBase::hasPressLook() const {
    // A pressed picture counts for clicks and moves alike, but only while the node takes that
    // gesture: a node that can only be dragged still gets a look from its picture.
    return (isClickAble() && (m_pressLook.onClick || m_pressedPicture)) ||
           (isMoveAble() && (m_pressLook.onMove || m_pressedPicture));
}

void QFBase::setEffect(bool on) {
    m_pressLookShown = on;
    if (m_pressedPicture && on) {
        loadSpriteTextureAddSuffix(m_pressedPicture.separator, m_pressedPicture.suffix, m_pressedPicture.async);
    } else if (m_pressedPicture) {
        loadSpriteTextureRemoveSuffix(m_pressedPicture.separator, m_pressedPicture.async);
    }
    if (m_pressLook.tints) setColorAndChildren(on ? m_pressLook.color : kWhite);
    if (m_pressLook.fades) setOpacityAndChildren(on ? m_pressLook.opacity : 255);
}

// Switches off the tint and the fade only; a pressed picture set earlier still counts in
// hasPressLook and still shows.
void QFBase::noClickMoveEffect() {
    m_pressLook = {.onClick = false, .onMove = false, .fades = false, .tints = false, .opacity = 255, .color = kWhite};
}

void QFBase::defaultClickMoveEffect() {
    m_pressLook = {.opacity = kDefaultEffectOpacity};
}

void QFBase::setSelectedSpriteSuffix(std::string_view separator, std::string_view suffix, bool async) {
    m_pressedPicture = {std::string(separator), std::string(suffix), async};
}

void QFBase::setDisabledSpriteSuffix(std::string_view separator, std::string_view suffix) {
    m_disabledPicture = {std::string(separator), std::string(suffix)};
}

// Cloning

void QFBase::copyProperties(const QFBase* from, QFBase* to, bool copyTouch) {
    copyPlace(from->m_node, to->m_node);
    to->m_node.setName(from->m_node.getName());
    // An empty source string does not erase one that the copy already has.
    if (!from->m_userString.empty()) to->m_userString = from->m_userString;
    to->m_userTag = from->m_userTag;
    to->m_enabled = from->m_enabled;

    if (copyTouch) to->m_pressLook = from->m_pressLook;
    // The picture and the press look must be in place before the selection is copied, since
    // setIsSelected shows or removes them at once.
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
    // The source's place as seen from the new parent replaces the local one that the clone may
    // bring along: a source scaled 1.5 inside a parent scaled 2 gets 3 under an unscaled parent.
    const Vec2 scale = getScaleInNode(parent);
    copy->m_node.setPosition(getPositionInNode(parent));
    copy->m_node.setRotation(getRotationInNode(parent));
    copy->m_node.setScale(scale.x, scale.y);
    parent->addChild(&copy->m_node, zOrder == kSameZOrder ? m_node.getLocalZOrder() : zOrder);
    return copy;
}

}  // namespace glim
