/*
 * Keeps three star sprites in step with the count m_lit: a lit star rests at scale 1, an unlit one
 * at 0. lightToStar and clearStars change the count and leave the sprites to updateStarLight. init
 * saves the place at the edge and then shifts the bar out of view, and show brings it back there.
 */
#include "game/stars/StarProgressBar.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

constexpr int kBarZ = 800;
constexpr float kChimeDelay = 0.5f;

}  // namespace

bool StarProgressBar::init(Node* parent, Side side) {
    QFLayerJson* layout = createLayout(kBarsLayout, {"star_progress_layer"});
    if (!layout || !QFLayer::init()) return false;
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i] = layout->getSubSprite(fmt::format("progress_star_{}", i + 1));
        if (!m_stars[i]) return false;
    }

    m_side = side;
    const bool right = side == Side::Right;
    if (QFSprite* frame = layout->getSubSprite("progress_bar")) frame->setFlippedX(right);
    adoptPanel(*this, *layout->getSubNode("star_progress_layer"), {right ? 1 : 0, 0.5f});
    parent->addChild(this, kBarZ);
    setWorldPosition({right ? visibleSize().width : 0, visibleSize().height / 2});
    clearStars();

    // Saved at the edge, then moved out by one width: in a parent at the origin, a bar 100 wide on
    // the right of a window 1024 wide rests at 1024 and waits at 1124.
    saveCurrentProperties();
    setPositionX(getPositionX() + (right ? 1.0f : -1.0f) * getContentSize().width);
    return true;
}

void StarProgressBar::show(bool animated, float delaySeconds, bool sound) {
    if (!animated) return restoreSavedPosition();
    HVActionHelper::playEaseMoveInScreenAction(this, Side::Left, getSavedPosition(), delaySeconds);
    if (sound) playSoundAfter(delaySeconds, "Common:002");
}

void StarProgressBar::hide() {
    HVActionHelper::playEaseMoveOutScreenAction(this, m_side, false, 0, true);
}

void StarProgressBar::lightToStar(int count, bool sound, bool effect) {
    if (count < 1 || count > std::ssize(m_stars) || count == m_lit) return;
    const int before = std::exchange(m_lit, count);
    // Starting at the smaller count leaves settled stars alone: from 1 to 3 the second and third
    // light up, and from 3 to 1 the same two vanish.
    updateStarLight(std::min(before, count), sound && effect);
    if (effect) playEffectBeside("particles/starRank002.plist", m_stars[count - 1]);
    if (sound) playSound("Common:007");
}

void StarProgressBar::clearStars() {
    m_lit = 0;
    updateStarLight(0, false);
}

void StarProgressBar::updateStarLight(int from, bool animate) {
    for (int i = from; i < std::ssize(m_stars); ++i) {
        QFSprite* star = m_stars[i];
        if (i < m_lit && animate) {
            HVActionHelper::playScaleRotateInAction(star);
            HVUtils::delayExecuteWithNode(this, kChimeDelay, [] { playSound("Common:008"); });
        } else {
            // A pop-in still running would go on changing the scale set below.
            star->stopAllActions();
            star->setScale(i < m_lit ? 1 : 0);
        }
    }
}

}  // namespace glim
