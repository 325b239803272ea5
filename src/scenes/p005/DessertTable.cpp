/*
 * Lays six desserts, lets the child drag one to a mouth, and has the eater chew and change size.
 * prepare() must run before serve(), as it finds the sprites and hangs the touch handlers on them;
 * serve() then refills the same plates for each set. A touch picks a dessert up, drop() looks for
 * a mouth nearby, and eatFood() hands over to chew(), whose length also times the next set.
 * m_foodCount keeps one set from being laid over another, and m_isFoodReady holds touches off
 * until the last dessert has appeared.
 */
#include "scenes/p005/DessertTable.h"

#include <fmt/core.h>

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "game/play/PlayScene.h"
#include "game/play/Staging.h"
#include "scenes/p005/PartySeats.h"

namespace glim {
namespace {

/// In the order of the dessert pictures, of which each size has three.
constexpr std::array kSizes{SizeType::Big, SizeType::Normal, SizeType::Small};
constexpr int kPicturesPerSize = 3;

constexpr float kServingInterval = 0.3f;
constexpr float kAppearSeconds = 0.15f;
constexpr Vec2 kGripOffset{-30, 30};
constexpr float kMouthRadius = 100;
constexpr float kBiteSeconds = 0.3f;
constexpr float kSettleSeconds = 0.4f;
constexpr Vec2 kBesideMouth{50, 0};
constexpr int kNextSetTag = 3333;

constexpr const char* kTipTimer = "food-tip";
constexpr Timing kTipTiming{.interval = 12, .delay = 6};

// The first three plates get one size each and the other three a random one; the shuffle then
// breaks up that order. Before it, a draw might be Big, Normal, Small, Small, Big, Small.
std::array<SizeType, DessertTable::kPlates> drawSizes() {
    Random& random = service<Random>();
    std::array<SizeType, DessertTable::kPlates> sizes{};
    for (std::size_t i = 0; i < sizes.size(); ++i) sizes[i] = i < kSizes.size() ? kSizes[i] : random.pick(kSizes);
    random.shuffle(sizes);
    return sizes;
}

// Relies on SizeType counting up by one from Small through Normal to Big. Big gives group 0 and so
// picture 1, 2 or 3; Small gives group 2 and picture 7, 8 or 9.
int drawPicture(SizeType size) {
    const int group = static_cast<int>(SizeType::Big) - static_cast<int>(size);
    return group * kPicturesPerSize + service<Random>().between(1, kPicturesPerSize);
}

// A skeleton without this bone falls back to the point of the model itself.
Vec2 getMouthPosWorld(const Model& model) {
    QFSkeletonAnimation* skeleton = model.m_skeleton;
    return skeleton->findBone("zui") ? skeleton->getBoneWorldPosition("zui") : worldPointOf(&model);
}

}  // namespace

void DessertTable::prepare() {
    for (int number = 1; Plate & plate : m_plates) {
        plate.dessert = m_scene.sprite(fmt::format("dessert{:03}", number++));
        plate.dessert->setOpacity(0);
        addFoodEvent(plate);
    }
}

// Serving

void DessertTable::serve() {
    // P005::sitTo() calls this whenever a guest sits down at a full table, even in the middle of a
    // set.
    if (m_foodCount > 0) return;
    m_foodCount = kPlates;
    m_isFoodReady = false;
    const auto sizes = drawSizes();
    for (int i = 0; i < kPlates; ++i) {
        fill(m_plates[i], sizes[i]);
        reveal(m_plates[i], i + 1);
    }
    // The first bite sets the flag for good, so later sets come without the hint.
    if (!m_isFoodTipStopped) m_scene.schedule(kTipTimer, kTipTiming, [this](float) { showFoodTip(); });
}

void DessertTable::fill(Plate& plate, SizeType size) {
    const int picture = drawPicture(size);
    QFSprite* dessert = plate.dessert;
    plate.size = size;
    dessert->loadSpriteTexture(fmt::format("game/03_minigame/p005/dessert{:03}.png", picture));
    // eatFood() disabled the dessert; it comes back to life here only if the scene itself is
    // enabled.
    dessert->setEnabled(m_scene.isEnabled());
    dessert->setVisible(true);
    dessert->setOpacity(0);

    // Made on the first fill and kept for later sets, as a sibling one step beneath the dessert.
    if (!plate.shadow) {
        plate.shadow = QFSprite::create();
        dessert->getParent()->addChild(plate.shadow, dessert->getLocalZOrder() - 1);
    }
    // The layout holds a pair of nodes for each picture, and their distance tells where the shadow
    // falls: for picture 4, dessert_4_s minus dessert_4.
    const Vec2 offset = m_scene.node(fmt::format("dessert_{}_s", picture))->getPosition() -
                        m_scene.node(fmt::format("dessert_{}", picture))->getPosition();
    plate.shadow->loadSpriteTexture(fmt::format("game/03_minigame/p005/dessert{:03}_s.png", picture));
    plate.shadow->setPosition(dessert->getPosition() + offset);
    plate.shadow->setVisible(false);
}

// The fades start 0.3 seconds apart: turn 1 at 0.3, turn 6 at 1.8, which is done at 1.95 and opens
// the whole set to touches.
void DessertTable::reveal(Plate& plate, int turn) {
    const auto onShown = [this, &plate, turn] {
        plate.shadow->setVisible(true);
        if (turn == kPlates) m_isFoodReady = true;
        playSound("Common:042");
        playEffectBeside("particles/magic.plist", plate.dessert);
    };
    plate.dessert->runAction(sequence(delay(turn * kServingInterval), fadeIn(kAppearSeconds), call(onShown)));
}

// Feeding

void DessertTable::addFoodEvent(Plate& plate) {
    QFSprite* dessert = plate.dessert;
    dessert->noClickMoveEffect();
    dessert->setOnTouchAble([this, &plate, dessert](Node*, QFTouchEvent* event) {
        if (!m_isFoodReady || !m_scene.touchAbleWithDragItem(dessert, event, dessert->getScale(), kGripOffset)) {
            return false;
        }
        cancelFoodTip();
        plate.shadow->setVisible(false);
        return true;
    });
    dessert->setOnWillMoveTo([this, dessert](Node*, QFTouchEvent* event) {
        m_scene.touchMoveWithDragItem(dessert, event);
        return false;
    });
    dessert->setOnTouchEnded([this, &plate](Node*, QFTouchEvent*) { drop(plate); });
}

void DessertTable::drop(Plate& plate) {
    auto* morsel = dynamic_cast<Node*>(plate.dessert->getUserRef());
    // The dragged copy is read from the dessert's user ref. eatFood() clears that, so a dessert
    // already eaten ends here.
    if (!morsel) return;
    for (Model* model : m_seats.models()) {
        const bool isAtMouth = getMouthPosWorld(*model).distance(morsel->getWorldPosition()) < kMouthRadius;
        // Someone still chewing is disabled and passed over, so the morsel goes back as if dropped
        // beside the mouth.
        if (isAtMouth && model->isEnabled()) return eatFood(*model, plate, *morsel);
    }
    m_scene.touchEndedWithDragItem(plate.dessert, [&plate] { plate.shadow->setVisible(true); });
}

void DessertTable::eatFood(Model& eater, Plate& plate, Node& morsel) {
    m_isFoodTipStopped = true;
    plate.dessert->setEnabled(false);
    plate.dessert->setUserRef(nullptr);

    // moveTo() works in the coordinates of the morsel's parent, not in those of the world.
    const Vec2 mouth = morsel.getParent()->convertToNodeSpace(getMouthPosWorld(eater));
    morsel.stopAllActions();
    morsel.runAction(sequence(
        spawn(moveTo(kBiteSeconds, mouth), scaleTo(kBiteSeconds, 0), rotateBy(kBiteSeconds, -360)), removeSelf()));

    m_seats.setSize(eater, plate.size);
    const float seconds = chew(eater);
    // The last dessert of a set books the next one for when its eater is done: with 2 seconds of
    // chewing, after 0.3 + 2 + 0.4 = 2.7 seconds.
    if (--m_foodCount == 0) restart(&m_scene, kNextSetTag, after(seconds, [this] { serve(); }));
}

float DessertTable::chew(Model& eater) {
    const char* animation = eater.m_modelName.starts_with("c_") ? "aniEat02" : "aniEat";
    const float chewSeconds = eater.m_skeleton->getAnimationDuration(animation);
    const auto bite = [this, &eater, animation] {
        playEffectAtMouth("particles/love.plist", eater);
        playSound(eatingVoiceOf(eater));
        eater.playSpecialAnimation(animation, true);
    };
    const auto transform = [this, &eater] {
        m_scene.stars().lightToStar(1, true, true);
        m_seats.changeModel(eater, true);
    };
    const auto finish = [this, &eater] {
        playEffectAtMouth("particles/eat.plist", eater);
        eater.setEnabled(m_scene.isEnabled());
        m_onEaten();
    };
    // Disabled until finish runs, which is what drop() checks. Stopping the eater's actions before
    // then would leave it disabled.
    eater.setEnabled(false);
    eater.runAction(sequence(after(kBiteSeconds, bite), after(chewSeconds, transform), after(kSettleSeconds, finish)));
    return kBiteSeconds + chewSeconds + kSettleSeconds;
}

void DessertTable::playEffectAtMouth(const char* file, const Model& eater) {
    playEffectAt(file, &m_scene, getMouthPosWorld(eater) + kBesideMouth);
}

// The hint

void DessertTable::showFoodTip() {
    const Vec2 mouth = m_scene.convertToNodeSpace(getMouthPosWorld(m_seats.heroine()));
    HVTipHelper::playFingerDragTip(&m_scene, positionIn(&m_scene, m_scene.node("dessert005")), mouth, 0, 1);
}

void DessertTable::cancelFoodTip() {
    m_scene.unschedule(kTipTimer);
    HVTipHelper::stopFingerDragTip(&m_scene);
}

}  // namespace glim
