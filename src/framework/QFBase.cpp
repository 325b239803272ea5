#include "framework/QFBase.h"

#include "engine/scene/Sprite.h"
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
    if (std::exchange(m_gray, gray) != gray) showGray(gray);
    if (!withChildren) return;
    for (Node* child : m_node.getChildren()) {
        if (QFBase* base = convertToQFBase(child)) {
            base->setGrayEnabled(gray, true);
        } else if (auto* sprite = dynamic_cast<Sprite*>(child)) {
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

}  // namespace glim
