#include "scenes/p004/BoardEffects.h"

#include <fmt/core.h>

#include <utility>

#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "framework/Particles.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "scenes/p004/SpriteShape.h"

namespace glim {
namespace {

constexpr int kEffectZ = 3333;
/// Clearings that follow each other within this time are cheered with ever more joy.
constexpr std::int64_t kComboMs = 2000;
constexpr int kComboVoices = 4;

}  // namespace

void BoardEffects::burst(SpriteShape& tile, bool byBomb) {
    if (tile.getTile().isLineClearer()) sweepLine(tile);
    // On the tile itself, so that the puff shrinks with it and is gone when it is.
    const char* puff = byBomb ? "particles/singleboom.plist" : "particles/single.plist";
    QFUtils::playParticle(puff, &tile, kEffectZ, true, true);
}

void BoardEffects::sweepLine(const SpriteShape& clearer) {
    HVUtils::playVoice("P004:009");
    playSound("P004:014");
    const bool isRow = clearer.getTile().mode == DisplayMode::RowClearer;
    const Vec2 middle = m_scene.node("line_center")->getPosition();
    const Vec2 at = isRow ? Vec2(middle.x, clearer.getPositionY()) : Vec2(clearer.getPositionX(), middle.y);
    QFUtils::playParticle("particles/line.plist", m_scene.layer("foods"), kEffectZ, true, false, at, 1, isRow ? 90 : 0);
}

void BoardEffects::blast() {
    // The blast is the whole board's, so it goes off in the middle of the scene and not where the bomb lay.
    QFUtils::playParticle("particles/boom002.plist", m_scene.layout(), kEffectZ, true, true);
}

void BoardEffects::cheer(const Clearing& clearing) {
    if (clearing.byDraggedBomb) {
        HVUtils::playVoice("P004:008");
        playSound("P004:016");
    } else if (!clearing.endsWithLineClearer) {
        playComboVoice();
    }
}

void BoardEffects::playComboVoice() {
    const std::int64_t now = QFUtils::millisecond();
    const bool followsOn = now - std::exchange(m_lastGreatTime, now) <= kComboMs;
    m_greatCount = followsOn ? (m_greatCount + 1) % kComboVoices : 0;
    playSound(fmt::format("P004:013_{}", m_greatCount + 1));
}

}  // namespace glim
