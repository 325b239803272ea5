/*
 * Keeps one particle system beside a tool and moves it to the tool's tip on each follow();
 * attach() has to come first, as it supplies both the tool and the sparkles.
 */
#include "scenes/p007/SparkleTrail.h"

#include "app/HVUtils.h"
#include "game/play/Fireplace.h"

namespace glim {

void SparkleTrail::attach(Node* tool, Vec2 tip) {
    m_tool = tool;
    m_tip = tip;
    m_sparkles = HVUtils::playParticle("particles/wandwalk.plist", tool->getParent());
    // One below the tool, so that the sparkles show behind it.
    if (m_sparkles) m_sparkles->setLocalZOrder(tool->getLocalZOrder() - 1);
    putOut(m_sparkles);
}

Vec2 SparkleTrail::getTip() const {
    return m_tool ? m_tool->convertToWorldSpace(m_tip) : Vec2();
}

void SparkleTrail::start() {
    rekindle(m_sparkles);
    follow();
}

void SparkleTrail::follow() {
    if (m_sparkles) m_sparkles->setWorldPosition(getTip());
}

void SparkleTrail::stop() {
    if (m_sparkles) m_sparkles->stopSystem();
}

}  // namespace glim
