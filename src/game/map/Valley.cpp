/*
 * Builds the strip of pages, sets the icons floating on it and turns a tap into a change of scene.
 * `init` makes the strip before it wires the icons, and `m_icons` then serves both taps and
 * `middleOf`. A tap has to pass `m_mayLeave` before anything plays. The scroll offset is handed
 * from one visit to the next through a service, since a `Valley` goes with its scene.
 */
#include "game/map/Valley.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "list/HVScrollLayer.h"

namespace glim {
namespace {

enum ZOrder { kStripZ = -1, kCaptionZ = 100 };

constexpr int kPages = 4;
constexpr int kOverscroll = 80;

constexpr float kIconLift = 3;
constexpr float kStoneLift = 8;
constexpr float kFloatSeconds = 1;

constexpr float kGlideOutSeconds = 3;
constexpr float kGlideRestSeconds = 0.5f;
constexpr float kGlideBackSeconds = 1.5f;

// Written by `rememberView` and read by the next `initScrollScene`.
struct LastView {
    float offset = 0;
};

/// Each thing starts at a moment of its own, so that they do not bob in step.
void startFloating(Node* node, float lift) {
    // The random wait covers one whole bob, 1 s up and 1 s down. `home` is read when the wait
    // ends, and both moves go to fixed points, so the node does not drift however long it floats.
    HVUtils::delayExecuteWithNode(node, service<Random>().range(0, 2 * kFloatSeconds), [node, lift] {
        const Vec2 home = node->getPosition();
        node->runAction(
            repeatForever(sequence(moveTo(kFloatSeconds, home + Vec2(0, lift)), moveTo(kFloatSeconds, home))),
            HVActionHelper::kSuspenTag);
    });
}

}  // namespace

void Valley::init(GameNumber focus) {
    initScrollScene(focus);
    // In the order of the games, which is the order in which the icons draw their moments to start floating.
    std::array places = kPlaces;
    std::ranges::sort(places, {}, &Place::game);
    for (const Place& place : places) initSceneEntry(place);
}

void Valley::initSceneEntry(const Place& place) {
    QFSkeletonAnimation* icon = m_scene.skeleton(place.name);
    Node* hitArea = m_scene.layer(fmt::format("{}_click", place.name));
    m_icons.emplace(place.game, Icon{icon, hitArea});

    icon->noClickMoveEffect();
    // The layer's box is turned from world space into the icon's own space, where the touch
    // rectangle is kept.
    icon->setCustomizeTouchRect(icon->getWorldToNodeTransform().apply(hitArea->getWorldBoundingBox()), true);
    icon->setOnClick([this, game = place.game](Node*, QFTouchEvent*) { sceneIconClicked(game); });
    auto* caption = m_scene.layout()->findSub<QFSprite>(fmt::format("{}_name", place.name));
    // The caption becomes a child of the icon so that it bobs along with it.
    HVUtils::reorderNodeToOtherParent(caption, icon, kCaptionZ);
    startFloating(icon, kIconLift);
}

void Valley::initScrollScene(GameNumber focus) {
    std::vector<Node*> pages;
    for (int page = 1; page <= kPages; ++page) pages.push_back(m_scene.node(fmt::format("m{:03}", page)));
    m_strip = HVScrollLayer::create(visibleSize(), pages, false, kOverscroll);
    m_strip->setPosition(visibleSize().center());
    m_scene.addChild(m_strip, kStripZ);

    float offset = service<LastView>().offset;
    // A `focus` without a place on the map, such as `P012Main`, keeps the remembered offset.
    if (const auto* place = std::ranges::find(kPlaces, focus, &Place::game); place != kPlaces.end()) {
        // In a view 1024 wide, an icon at 1500 on the strip gives 512 - 1500 = -988, which brings
        // it to the middle.
        offset = visibleSize().center().x - positionIn(m_strip, m_scene.skeleton(place->name)).x;
    }
    m_strip->scrollWithOffset(offset, 0, false);
}

void Valley::startScenery() {
    for (int page = 1; page <= kPages; ++page) {
        startFloating(m_scene.layer(fmt::format("stone_layer_{}", page)), kStoneLift);
        auto* particles = m_scene.layout()->findSub<ParticleSystem>(fmt::format("page_particle_{}", page));
        // A page may have no particles. Tied to their parent, those already in the air move with
        // the page when the strip is dragged.
        if (particles) particles->setSpace(ParticleSpace::Parent);
    }
}

void Valley::rememberView() const {
    service<LastView>().offset = m_strip->getScrollOffset();
}

std::optional<Vec2> Valley::middleOf(GameNumber game) const {
    const auto icon = m_icons.find(game);
    if (icon == m_icons.end()) return std::nullopt;
    return worldPointOf(icon->second.hitArea);
}

float Valley::autoScrollBg() {
    // What lies outside the view: content 4096 wide seen through 1024 leaves 3072 to glide.
    const float range = m_strip->getContentWidth() - m_strip->getContentSize().width;
    m_strip->scrollWithOffset(-range, kGlideOutSeconds, false);
    // The way back starts once the glide out and a short rest are over. The sum returned below is
    // 3 + 0.5 + 1.5 = 5 s, so it has to follow any change to these steps.
    m_strip->runAction(after(kGlideOutSeconds + kGlideRestSeconds,
                             [this, range] { m_strip->scrollWithOffset(range, kGlideBackSeconds, false); }));
    return kGlideOutSeconds + kGlideRestSeconds + kGlideBackSeconds;
}

void Valley::sceneIconClicked(GameNumber game) {
    // Asking also claims the right to leave, so a second tap ends here and cannot start another
    // change of scene.
    if (!m_mayLeave()) return;
    const Icon& icon = m_icons.at(game);
    playEffectAt("particles/circle.plist", &m_scene, worldPointOf(icon.hitArea));
    playEffectAt("particles/magic003.plist", &m_scene, worldPointOf(icon.hitArea));
    playSound("Common:037");
    // Four steps of 0.15 s and a wait of 0.5 s put the change of scene 1.1 s after the tap.
    icon.skeleton->runAction(sequence(scaleTo(0.15, 0.95f), scaleTo(0.15, 1.03f), scaleTo(0.15, 0.98f),
                                      scaleTo(0.15, 1), after(0.5, [game] { Loading::gotoScene(game); })));
}

}  // namespace glim
