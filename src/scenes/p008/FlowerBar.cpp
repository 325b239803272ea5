/*
 * Shows progress as a fill picture beneath a frame, with a sparkle at the end of the fill.
 */
#include "scenes/p008/FlowerBar.h"

#include "app/HVUtils.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "framework/QFSprite.h"

namespace glim {

bool FlowerBar::init() {
    if (!QFLayer::init()) return false;
    m_fill = ProgressBar::create("game/03_minigame/p008/framewater.png");
    QFSprite* frame = QFSprite::create("game/03_minigame/p008/frame.png");
    if (!m_fill || !frame) return false;
    addChild(m_fill, 0);
    addChild(frame, 1);
    return true;
}

void FlowerBar::fillTo(float share) {
    m_fill->setPercentage(100 * share);
    if (ParticleSystem* sparkle = HVUtils::playParticle("particles/icon.plist", this)) {
        // Measured from the middle of the bar: at a width of 400, a share of 0.75 puts it at x =
        // 100.
        sparkle->setPosition({m_fill->getContentSize().width * (share - 0.5f), 0});
    }
}

}  // namespace glim
