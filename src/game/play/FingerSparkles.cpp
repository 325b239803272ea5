/*
 * Keeps one particle system and moves it with the finger. A touch starts it, a move carries it
 * along, and the end of the touch stops it. The pointers are weak, so a canvas, spared node or
 * effect that has gone reads as null.
 */
#include "game/play/FingerSparkles.h"

#include "app/HVUtils.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "game/play/Staging.h"

namespace glim {

FingerSparkles::FingerSparkles(Node& canvas, Node* spared) : m_canvas(&canvas), m_spared(spared) {
    catchTouchesEverywhere();
    setOnTouchAble([this](Node*, QFTouchEvent* event) { return start(*event); });
    setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        if (m_sparkles) m_sparkles->setWorldPosition(event->touch->location);
        return false;
    });
    setOnTouchEnded([this](Node*, QFTouchEvent*) {
        if (m_sparkles) m_sparkles->stopSystem();
    });
}

bool FingerSparkles::start(const QFTouchEvent& event) {
    // Both the bounds and the finger are in the spared node's own space. Returning false leaves
    // the touch unclaimed.
    if (m_spared && m_spared->getLocalBounds().contains(fingerIn(m_spared, &event))) return false;
    if (!m_sparkles) m_sparkles = HVUtils::playParticle("particles/change01.plist", m_canvas);
    if (!m_sparkles) return false;
    // Without this the effect would remove itself once stopped, and could not be reset for the
    // next touch.
    m_sparkles->setAutoRemoveOnFinish(false);
    m_sparkles->resetSystem();
    m_sparkles->setWorldPosition(event.touch->location);
    return true;
}

}  // namespace glim
