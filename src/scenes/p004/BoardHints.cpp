/*
 * Shows a hint once the player has been idle for eight seconds. offerMove() and offerBomb() drop
 * the hint before them, store the new one and start the wait through rearm(), after which
 * sShapeTips() sets the tiles or the hand going. One shared tag lets cancelShapeTips() end the
 * wait and the reminders together.
 */
#include "scenes/p004/BoardHints.h"

#include <utility>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

/// The wait and both reminders run on the scene under this tag.
constexpr int kHintTag = 4001;
constexpr float kIdleSeconds = 8;
/// One bounce and its rest.
constexpr float kBeatSeconds = 3.6f;
constexpr float kVoiceInterval = 10;

}  // namespace

void BoardHints::offerMove(std::vector<Weak<Node>> tiles) {
    withdraw();
    m_tipShapes = std::move(tiles);
    rearm();
}

void BoardHints::offerBomb(Vec2 worldFrom, Vec2 worldTo) {
    withdraw();
    m_tipBomb = {m_scene.convertToNodeSpace(worldFrom), m_scene.convertToNodeSpace(worldTo)};
    rearm();
}

void BoardHints::cancelShapeTips() {
    for (const auto& tile : std::exchange(m_tipShapes, {})) {
        if (!tile) continue;
        tile->stopActionByTag(HVActionHelper::kBounceTag);
        // A bounce stopped halfway would leave the tile at some other size.
        tile->setScale(1);
    }
    m_scene.stopAllActionsByTag(kHintTag);
    HVTipHelper::stopFingerDragTip(&m_scene);
}

void BoardHints::rearm() {
    if (m_tipShapes.empty() && !m_tipBomb) return;
    restart(&m_scene, kHintTag, after(kIdleSeconds, [this] { sShapeTips(); }));
}

void BoardHints::withdraw() {
    cancelShapeTips();
    m_tipBomb.reset();
}

void BoardHints::sShapeTips() {
    for (const auto& tile : m_tipShapes) HVActionHelper::playBounceAction(tile, kEndless);
    if (m_tipBomb) HVTipHelper::playFingerDragTip(&m_scene, m_tipBomb->from, m_tipBomb->to);

    const auto urge = [] { HVUtils::playVoice("P004:007"); };
    m_scene.runAction(repeatForever(sequence(call([this] { chime(); }), delay(kBeatSeconds))), kHintTag);
    m_scene.runAction(repeatForever(sequence(call(urge), delay(kVoiceInterval))), kHintTag);
}

// Sounds on every other beat of 3.6 seconds, so 7.2 apart. The toggle is not reset between hints,
// so one may begin with a silent beat.
void BoardHints::chime() {
    if (m_tipVoiceToggle) playSound("P004:011");
    m_tipVoiceToggle = !m_tipVoiceToggle;
}

}  // namespace glim
