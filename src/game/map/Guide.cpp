/*
 * Moves the map's heroine in and out of view and runs the idea bubble that leads to a game.
 * `initYonna` must succeed before anything else is called, since the other methods use `m_yonna`
 * unchecked. Coming into view wakes her and starts the bubble, whose callback fills it with the
 * picture of one place; tapping that picture leaves the map for its game.
 */
#include "game/map/Guide.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kHeroineZ = 300;
constexpr int kMoveTag = 321;

constexpr Vec2 kOutOfSight{0, -550};
constexpr double kRiseSeconds = 0.3;

constexpr float kBubbleDelay = 2;
constexpr Vec2 kSuggestionPosition{-140, 115};
constexpr float kSuggestionScale = 0.7f;
constexpr float kLeaveSeconds = 1;

constexpr Vec2 kSparklePoint{0.5f, 0.8f};

}  // namespace

bool Guide::initYonna() {
    m_yonna = Model::create(m_scene.node("yonna"), "yonna", true);
    if (!m_yonna) return false;
    HVUtils::reorderNodeToOtherParent(m_yonna, &m_scene, kHeroineZ);
    // Saved only after the move to the scene, because `setInView` measures from this position.
    m_yonna->saveCurrentProperties();

    // Picked once, so the picture and the game behind it agree for as long as this guide lives.
    m_suggestion = service<Random>().pick(kPlaces);
    m_yonna->m_ideaBubbleCallback = [this](Node* bubble) { fillBubble(*bubble); };
    return true;
}

void Guide::setInView(bool inView, bool animated) {
    // Saved at (200, 300), she hides at (200, -250).
    const Vec2 target = m_yonna->getSavedPosition() + (inView ? Vec2() : kOutOfSight);
    // A move still under way would pull against the new target.
    m_yonna->stopActionByTag(kMoveTag);
    if (animated) {
        m_yonna->runAction(moveTo(kRiseSeconds, target), kMoveTag);
    } else {
        m_yonna->setPosition(target);
    }

    const bool wasInView = std::exchange(m_inView, inView);
    if (!inView) m_yonna->endPopIdeaBubble();
    // A second call with `inView` true does not start the bubble again.
    if (inView && !wasInView) wake();
}

void Guide::wake() {
    m_yonna->startPopIdeaBubble(kBubbleDelay, true);
    m_yonna->m_autoVoice = "Home:041";
    m_yonna->setAutoAnimationFromConfig();
    m_yonna->setAutoAnimationEnable(true);
    m_yonna->m_clickVoice = "Home:042";
    m_yonna->setClickAnimationFromConfig();
    m_yonna->setClickAnimationEnable(true);
}

void Guide::fillBubble(Node& bubble) {
    if (bubble.getChildrenCount() > 0) return;
    QFSprite* picture = QFSprite::create(fmt::format("game/02_main/icon/{}.png", m_suggestion.name));
    if (!picture) return;

    // The bubble is mirrored, and what it shows must not be.
    const float scale = kSuggestionScale / bubble.getScaleY();
    picture->setName("suggestion");
    picture->setPosition(kSuggestionPosition);
    // In a bubble with a vertical scale of 0.5, `scale` is 0.7 / 0.5 = 1.4, so the picture appears
    // at 0.7.
    picture->setScale(-scale, scale);
    picture->saveCurrentProperties();
    picture->setOnClick([this](Node* tapped, QFTouchEvent*) { followSuggestion(tapped); });
    bubble.addChild(picture);
}

void Guide::followSuggestion(Node* picture) {
    if (!m_mayLeave()) return;
    playSound("Common:048");
    HVActionHelper::playBounceAction(picture);
    HVUtils::playParticle("particles/click.plist", m_yonna->getIdealBubble());
    HVUtils::delayExecuteWithNode(&m_scene, kLeaveSeconds, [game = m_suggestion.game] { Loading::gotoScene(game); });
}

void Guide::restoreClothes() {
    m_yonna->repaintClothes();
}

void Guide::sparkle() {
    playSound("Common:037");
    playEffectAt("particles/magic003.plist", m_yonna, worldPointOf(m_yonna, kSparklePoint));
}

}  // namespace glim
