#include "framework/SavedProperties.h"

#include "engine/actions/Actions.h"
#include "framework/QFActions.h"
#include "framework/QFBase.h"

namespace glim {

void SavedProperties::saveCurrentProperties() {
    saveCurrentPosition();
    saveCurrentRotation();
    saveCurrentScale();
    saveCurrentZOrder();
    saveCurrentGlobalZOrder();
    saveCurrentVisible();
    saveCurrentEnabled(false);
    saveCurrentOpacity();
}

void SavedProperties::saveCurrentPosition() {
    m_savedPosition = m_node.getPosition();
}

void SavedProperties::saveCurrentScale() {
    m_savedScale = {m_node.getScaleX(), m_node.getScaleY()};
}

void SavedProperties::saveCurrentRotation() {
    m_savedRotation = m_node.getRotation();
}

void SavedProperties::saveCurrentZOrder() {
    m_savedZ = m_node.getLocalZOrder();
}

void SavedProperties::saveCurrentGlobalZOrder() {
    m_savedGlobalZ = static_cast<int>(m_node.getGlobalZOrder());
}

void SavedProperties::saveCurrentVisible() {
    m_savedVisible = m_node.isVisible();
}

void SavedProperties::saveCurrentOpacity() {
    m_savedOpacity = m_node.getOpacity();
}

void SavedProperties::saveCurrentEnabled(bool withChildren) {
    m_savedEnabled = QFBase::convertToQFBase(&m_node)->isEnabled();
    if (!withChildren) return;
    for (QFBase* child : frameworkChildren(m_node)) child->saveCurrentEnabled(true);
}

void SavedProperties::restoreSavedPosition(float duration) {
    if (duration > 0) {
        m_node.runAction(moveTo(duration, m_savedPosition));
    } else {
        m_node.setPosition(m_savedPosition);
    }
}

void SavedProperties::restoreSavedPosition(float duration, bool enabledAtStart, bool enabledAtEnd, bool withChildren,
                                           float delay, Callback onArrival) {
    m_node.runAction(sequence(QFActionSetEnabled::create(enabledAtStart, withChildren), glim::delay(delay),
                              moveTo(duration, m_savedPosition), QFActionSetEnabled::create(enabledAtEnd, withChildren),
                              call(std::move(onArrival))));
}

void SavedProperties::restoreSavedScale(float duration) {
    if (duration > 0) {
        m_node.runAction(scaleTo(duration, m_savedScale.x, m_savedScale.y));
    } else {
        m_node.setScale(m_savedScale.x, m_savedScale.y);
    }
}

void SavedProperties::restoreSavedRotation(float duration) {
    if (duration > 0) {
        m_node.runAction(rotateTo(duration, m_savedRotation));
    } else {
        m_node.setRotation(m_savedRotation);
    }
}

void SavedProperties::restoreSavedOpacity(float duration) {
    if (duration > 0) {
        m_node.runAction(fadeTo(duration, m_savedOpacity));
    } else {
        m_node.setOpacity(m_savedOpacity);
    }
}

void SavedProperties::restoreSavedZOrder() {
    if (m_node.getLocalZOrder() != m_savedZ) m_node.setLocalZOrder(m_savedZ);
}

void SavedProperties::restoreSavedGlobalZOrder() {
    m_node.setGlobalZOrder(static_cast<float>(m_savedGlobalZ));
}

void SavedProperties::restoreSavedVisible() {
    m_node.setVisible(m_savedVisible);
}

void SavedProperties::restoreSavedEnabled(bool withChildren) {
    QFBase::convertToQFBase(&m_node)->setEnabled(m_savedEnabled, false);
    if (!withChildren) return;
    for (QFBase* child : frameworkChildren(m_node)) child->restoreSavedEnabled(true);
}

void SavedProperties::setSavedEnabled(bool enabled, bool withChildren) {
    m_savedEnabled = enabled;
    if (!withChildren) return;
    for (QFBase* child : frameworkChildren(m_node)) child->setSavedEnabled(enabled, false);
}

}  // namespace glim
