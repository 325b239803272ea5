/*
 * Shows a broken crystal bound to a bone of the tree and swaps its picture once the mended one has
 * flown in. The kind is drawn once, at construction, and both image paths follow from it, so the
 * broken and the repaired picture match. The sprite stays disabled until invite enables it, and a
 * tap disables it again before the callback runs. Its handlers hold this object's address, so the
 * object has to stay in place while they can run.
 */
#include "scenes/p006/Crystal.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kKinds = 3;
constexpr int kZ = 10;
constexpr float kScale = 0.85f;
constexpr float kInviteSeconds = 0.5f;
constexpr float kVoiceSeconds = 2;
constexpr Vec2 kRise{0, 250};
constexpr float kFlightSeconds = 0.5f;

}  // namespace

Crystal::Crystal(PlayScene& scene, Callback onTap)
    : m_kind(service<Random>().between(1, kKinds)), m_sprite(QFSprite::create()) {
    QFSkeletonAnimation* tree = scene.skeleton("bg_skeleton");
    m_sprite->loadSpriteTexture(getBrokenImage());
    m_sprite->setName("crystal");
    tree->addChild(m_sprite, kZ);
    tree->bindNodeToBone(m_sprite, "crystal");
    // An update of zero seconds lets the binding take effect without moving the animation on,
    // before the properties are saved below.
    tree->update(0);

    m_sprite->setEnabled(false);
    m_sprite->noClickMoveEffect();
    m_sprite->setScale(kScale);
    m_sprite->saveCurrentProperties();
    m_sprite->setOnClick([this, onTap = std::move(onTap)](Node*, QFTouchEvent*) {
        HVTipHelper::stopPropertyTip(m_sprite);
        m_sprite->setEnabled(false);
        onTap();
    });
}

std::string Crystal::getBrokenImage() const {
    // Kind 2 gives "crystal002.png", and "crystal002_g.png" when repaired.
    return fmt::format("game/03_minigame/p006/crystal{:03}.png", m_kind);
}

std::string Crystal::getRepairedImage() const {
    return fmt::format("game/03_minigame/p006/crystal{:03}_g.png", m_kind);
}

void Crystal::invite() {
    m_sprite->runActionDelay(kInviteSeconds, [this] {
        m_sprite->setEnabled(true);
        HVTipHelper::playBounceTip(m_sprite, kEndless, true);
    });
    HVUtils::playVoice("P006:007", kVoiceSeconds);
}

void Crystal::receive(Node* picture, Callback onRepaired) {
    HVUtils::playParticle("particles/unlockend.plist", picture);
    // The goal is absolute and worked out now, so the rise that runs first does not shift it. The
    // picture shrinks or grows to the crystal's own scale, to match it on arrival.
    Action* flight = spawn(scaleTo(kFlightSeconds, kScale), moveTo(kFlightSeconds, positionFor(picture, m_sprite)));
    // The crystal is repaired after 1 + 0.3 + 0.5 = 1.8 seconds, at the moment of arrival. The
    // callback follows the repair, and the picture goes last.
    picture->runAction(sequence(moveBy(1, kRise), delay(0.3), flight, call([this] { repair(); }),
                                call(std::move(onRepaired)), removeSelf()));
}

void Crystal::repair() {
    m_sprite->loadSpriteTexture(getRepairedImage());
    playEffectBeside("particles/magic003.plist", m_sprite);
    if (Node* magic = playEffectBeside("particles/magic.plist", m_sprite)) magic->setLocalZOrder(kZ + 1);
    HVUtils::playParticle("particles/crystal.plist", m_sprite);
    playSound("P006:014");
}

}  // namespace glim
