/*
 * Runs a dress-up scene in which items from a side menu are tapped, or dragged onto the heroine.
 * Both ways lead to wear(), which alone changes her clothes and ignores what she already has on.
 * Putting something on is then celebrated with particles, a gesture, a sound and praise. One table
 * supplies both the menu's tabs and the celebrations, and its category names also find the
 * configured point on her body where items land and effects start.
 */
#include "scenes/p001/P001.h"

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Bezier.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "config/ConfigDataTemplate.h"
#include "config/DressConfig.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "game/menus/ScrollDoubleLayer.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

const PLoader kLoader = P001::registration();

constexpr float kFirstIdleGesture = 6;
constexpr float kLandingSeconds = 0.3f;
// The rests for canClick() are in milliseconds, unlike the seconds around them.
constexpr int kEffectRestMs = 1000;
constexpr float kPraiseRestSeconds = 3;
constexpr int kRackRestMs = 2500;

constexpr const char* kSwirlPaths = "game/03_minigame/p001/dress.plist";
constexpr float kSwirlSegmentSeconds = 0.15f;

/// How a change of clothes is celebrated.
struct Celebration {
    // This must match the menu's category, the key of the DressConfig row and the name under which
    // the heroine keeps her dress index.
    std::string category;
    bool swirls;
    std::vector<const char*> effects;
    /// One of them, by chance.
    std::vector<const char*> gestures;
};

/// In the order of the menu's tabs.
const Celebration kCelebrations[] = {
    {"hair", false, {"particles/head.plist"}, {"aniHair", "aniSmile", "aniLookup"}},
    {"acc", false, {"particles/head.plist"}, {"aniHair", "aniSmile", "aniLookup"}},
    {"crown", false, {"particles/head.plist"}, {"aniWow", "aniLookdown"}},
    {"dress",
     true,
     {"particles/reborn003.plist", "particles/change04.plist"},
     {"aniSmile", "aniWow", "aniSalute", "aniNod"}},
    {"face", false, {"particles/head.plist"}, {"aniSmile", "aniWow", "aniSalute", "aniNod"}},
    {"shoes", false, {"particles/deco008.plist"}, {"aniWow", "aniLookdown"}},
    {"wings",
     true,
     {"particles/reborn003.plist", "particles/change04.plist"},
     {"aniSmile", "aniWow", "aniSalute", "aniNod"}},
};

}  // namespace

bool P001::init() {
    // The heroine comes before the menu, because the menu's callbacks use her. A failure at either
    // stops the scene from being set up.
    if (!SceneOf::init() || !initHeroine() || !initScrollMenu()) return false;

    QFLayer* rack = layer("dreees");
    rack->noClickMoveEffect();
    rack->setOnClick([this](Node*, QFTouchEvent*) { shakeRack(); });

    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    return m_starBar != nullptr;
}

bool P001::initHeroine() {
    m_heroine = Model::create(node("yonna"), "yonna", true);
    if (!m_heroine) return false;
    m_heroine->setAutoAnimationEnable(true, kFirstIdleGesture);
    m_heroine->setAutoAnimationFromConfig();
    m_heroine->setClickAnimationEnable(true);
    m_heroine->setClickAnimationFromConfig();
    m_heroine->m_autoVoice = m_heroine->m_clickVoice = "P001:004";
    return true;
}

bool P001::initScrollMenu() {
    m_menu = ScrollDoubleLayer::create(Side::Right, this);
    if (!m_menu) return false;

    // Taken from the table, so a category added there gets its tab and its celebration together.
    std::vector<std::string> categories;
    for (const Celebration& celebration : kCelebrations) categories.push_back(celebration.category);
    m_menu->initCategoryIcons(categories);
    // A child's first sight of the menu is of things to put on.
    m_menu->openCategory("dress");
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { onDressItemClicked(item); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent* event) { onDressItemDropped(item, event); };
    hideInPhotos(m_menu);
    return true;
}

// The star bar and the menu are used here without a check, which holds because init() fails when
// either is missing.
void P001::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showCameraButton();
    showHomeButton();
    m_starBar->show(0.5f);
    m_menu->show(true, 1);
    HVActionHelper::playScrollBarDemoAction(m_menu->getCategoryList(), 1.5f, "p001_cate_scroll");
}

void P001::shakeRack() {
    // Taps during the rest of 2500 ms are dropped, so that neither the shaking nor its sound piles
    // up.
    if (!QFUtils::canClick("P001:002", kRackRestMs)) return;
    layout()->playAnimation("animation0", false, false);
    playSound("P001:002");
}

// Dressing

void P001::onDressItemClicked(MenuItem* item) {
    // A tap works as a switch: the first on item 3 chooses it and she wears 3, the next one
    // unchooses it and she wears 0, which is nothing.
    wear(item->getCategory(), item->isChosen() ? item->getNumber() : 0);
}

void P001::onDressItemDropped(MenuItem* item, QFTouchEvent* event) {
    // Without a drag node nothing was dragged, and the touch is left to the click callback.
    if (!item->getDragNode()) return;
    // Category and number are copied, because the landing callback runs later and should not
    // depend on the item still being there.
    const std::string category = item->getCategory();
    const int number = item->getNumber();
    const std::optional<Vec2> anchor = anchorOf(category);
    // A category without a configured point cannot be landed on, so its item goes back even when
    // it is dropped on her.
    if (anchor && m_heroine->containsTouchLocation(*event->touch)) {
        return m_menu->deliver(item, *anchor, kLandingSeconds, 255,
                               [this, category, number] { wear(category, number); });
    }
    m_menu->sendBack(item);
    // If it stayed selected, the next tap on it would take off what she wears instead of putting it on.
    if (number != m_heroine->getDressIndex(category)) m_menu->setItemIsSelected(category, number, false);
}

void P001::wear(const std::string& category, int number) {
    // This also keeps a second report of the same item from celebrating twice.
    if (m_heroine->getDressIndex(category) == number) return;
    m_heroine->changeDressUp(category, number, true);
    // Taking something off, which is number 0, is not celebrated.
    if (number > 0) playParticle(category);
}

std::optional<Vec2> P001::anchorOf(const std::string& category) const {
    const DressConfig* row = ConfigDataTemplate<DressConfig>::getRow(category);
    if (!row) return std::nullopt;
    Vec2 point;
    QFUtils::parsePositionString(row->dressPoint, point.x, point.y);
    // The configured point counts from the skeleton's own origin, so it moves and scales with her;
    // landing and effects need it in world coordinates.
    return m_heroine->m_skeleton->convertToWorldSpace(point);
}

// Celebrating

void P001::playParticle(const std::string& category) {
    const Celebration* celebration = std::ranges::find(kCelebrations, category, &Celebration::category);
    const std::optional<Vec2> anchor = anchorOf(category);
    // canClick() is asked last, so a rest begins only when there is something to celebrate. It is
    // kept per category: hair followed at once by shoes celebrates both, but two changes of hair
    // within 1000 ms only the first.
    if (celebration == std::end(kCelebrations) || !anchor || !QFUtils::canClick(category, kEffectRestMs)) return;

    handOver().changedDress = true;
    if (celebration->swirls) swirlRoundHeroine();
    for (const char* effect : celebration->effects) playEffectAt(effect, this, *anchor);
    m_heroine->playSpecialAnimation(service<Random>().pick(celebration->gestures), false);
    playSound("P001:003");
    HVUtils::playVoice("P001:001", 0, kPraiseRestSeconds);
}

void P001::swirlRoundHeroine() {
    // Both come from the same file, so index i means the same curve in each: the first gives the
    // starting point, the second the flight.
    const auto curves = QFUtils::preReadBezierPlist(kSwirlPaths);
    const auto flights = QFUtils::readBezierActionPlist(kSwirlPaths, kSwirlSegmentSeconds, false);
    // The second curve flies first.
    for (const std::size_t i : {1u, 0u}) {
        if (i >= flights.size() || curves[i].empty()) continue;
        ParticleSystem* trail = HVUtils::playParticle("particles/change01.plist", layout());
        if (!trail) continue;
        // One below the heroine's parent lets the trail pass behind her. With that parent at z 20
        // the trail gets 19, still in front of a sibling at 10.
        trail->setLocalZOrder(m_heroine->getParent()->getLocalZOrder() - 1);
        // The trail is put at the start of its curve before it flies, or its first particles would
        // appear elsewhere.
        trail->setPosition(curves[i].front().anchor);

        std::vector<Action*> steps(flights[i].begin(), flights[i].end());
        // Stopping only ends the emission, so particles already in the air fade out by themselves.
        // The trail runs this action itself and is therefore still alive when the call comes.
        steps.push_back(call([trail] { trail->stopSystem(); }));
        trail->runAction(sequence(steps));
    }
}

}  // namespace glim
