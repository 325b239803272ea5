/*
 * Fills three plates with the food of the game that led to the finale, and lets the child drag a
 * copy of each away. prepare() sets up places, touches and empty plates; serve() then loads the
 * pictures and fades the foods in one by one. m_isReady blocks touches until the last plate is
 * revealed. A food's enabled flag tells whether it is still there, and its user reference holds
 * the copy being dragged.
 */
#include "scenes/p007/FinaleFoods.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "game/progress/HandOver.h"
#include "game/show/CraftedPictures.h"

namespace glim {
namespace {

constexpr int kPlates = 3;
constexpr int kFruitKinds = 6;
constexpr float kServingInterval = 0.3f;
constexpr float kFadeSeconds = 0.15f;
constexpr Vec2 kGripOffset{-30, 30};

/// How a game's food lies on a plate.
struct Dish {
    std::string_view shadow;
    Vec2 shadowOffset{};
    float scale = 1;
    float rotation = 0;
};

constexpr Dish kFruit{
    .shadow = "game/03_minigame/p006/food/foodfinish_y.png", .shadowOffset = {4, -27}, .rotation = 40};
constexpr Dish kPie{.shadow = "game/03_minigame/p007/p007_food_shadow.png", .shadowOffset = {-3, -4}, .scale = 0.5f};
constexpr Dish kFlowerPotion{.shadow = "game/03_minigame/p008/finished_y.png"};

// Any game other than the spring and pie ones gets the potion's dish.
const Dish& dishOf(GameNumber game) {
    if (game == GameNumber::P006Spring) return kFruit;
    return game == GameNumber::P007FruitPie ? kPie : kFlowerPotion;
}

/// A picture for each plate, or none when the child's own pie has not been saved: the layout's pie then stands in.
std::vector<std::string> picturesOf(GameNumber game) {
    if (game == GameNumber::P006Spring) {
        std::vector<std::string> fruit;
        // Shuffling the numbers 1 to 6 gives six different pictures; serve() uses the first three,
        // so no fruit comes twice.
        for (const int kind : HVUtils::getShuffleVector(1, kFruitKinds)) {
            fruit.push_back(fmt::format("game/03_minigame/p006/food/foodfinish{:03}.png", kind));
        }
        return fruit;
    }
    const bool isPie = game == GameNumber::P007FruitPie;
    const std::string picture = isPie ? findCraftedPicture(kPiePicture) : "game/03_minigame/p008/finished.png";
    // Either three equal pictures or an empty vector, which serve() has to check before it
    // indexes.
    return std::vector(picture.empty() ? 0 : kPlates, picture);
}

}  // namespace

QFSprite* FinaleFoods::food(int plate) const {
    return m_scene.sprite(fmt::format("food{}", plate + 1));
}

QFSprite* FinaleFoods::shadow(int plate) const {
    return m_scene.sprite(fmt::format("food{}_shadow", plate + 1));
}

void FinaleFoods::prepare() {
    for (int plate = 0; plate < kPlates; ++plate) {
        arrange(plate);
        addFoodEvent(food(plate));
        food(plate)->setOpacity(0);
        shadow(plate)->setVisible(false);
    }
    m_scene.layout()->playAnimation("foodflow", false, true);
}

// Scale and rotation are set before the properties are saved, so the saved state is that of the
// dish. The shadow is placed relative to the food: for fruit 4 added to x and 27 taken from y.
void FinaleFoods::arrange(int plate) {
    const Dish& dish = dishOf(handOver().finaleGame);
    QFSprite* item = food(plate);
    item->setScale(dish.scale);
    item->setRotation(dish.rotation);
    item->saveCurrentProperties();
    shadow(plate)->loadSpriteTexture(dish.shadow);
    shadow(plate)->setPosition(item->getPosition() + dish.shadowOffset);
}

void FinaleFoods::serve() {
    // Shut again at each serving, so that no food can be grabbed while others are still to come.
    m_isReady = false;
    const std::vector<std::string> pictures = picturesOf(handOver().finaleGame);
    for (int plate = 0; plate < kPlates; ++plate) {
        QFSprite* item = food(plate);
        if (!pictures.empty()) item->loadSpriteTexture(pictures[plate]);
        item->setOpacity(0);
        item->setVisible(true);
        item->setEnabled(true);
        // The waits are 0.3, 0.6 and 0.9 seconds, each followed by a fade of 0.15, so the plates
        // are revealed at 0.45, 0.75 and 1.05.
        item->runAction(sequence(delay(kServingInterval * (plate + 1)), fadeIn(kFadeSeconds),
                                 call([this, plate] { reveal(plate); })));
    }
}

void FinaleFoods::reveal(int plate) {
    playSound("Common:042");
    shadow(plate)->setVisible(true);
    playEffectBeside("particles/magic.plist", food(plate));
    // False for the plates 0 and 1, true for plate 2, which is the last since the waits grow with
    // the number.
    m_isReady = plate == kPlates - 1;
}

QFSprite* FinaleFoods::pickAny() const {
    for (const int plate : HVUtils::getShuffleVector(0, kPlates - 1)) {
        // release() disables a food once its copy is taken over, so the enabled ones are those
        // left.
        if (food(plate)->isEnabled()) return food(plate);
    }
    return nullptr;
}

void FinaleFoods::addFoodEvent(QFSprite* item) {
    item->noClickMoveEffect();
    item->setOnTouchAble([this, item](Node*, QFTouchEvent* event) {
        // The readiness test comes first, so that no copy is made for a touch that is turned down.
        if (!m_isReady || !m_scene.touchAbleWithDragItem(item, event, item->getScale(), kGripOffset)) return false;
        notify(onPickUp);
        return true;
    });
    item->setOnWillMoveTo([this, item](Node*, QFTouchEvent* event) {
        m_scene.touchMoveWithDragItem(item, event);
        return false;
    });
    item->setOnTouchEnded([this, item](Node*, QFTouchEvent*) { release(item); });
}

void FinaleFoods::release(QFSprite* item) {
    auto* copy = dynamic_cast<Node*>(item->getUserRef());
    // No copy means that nothing is being dragged, so there is nothing to drop.
    if (!copy) return;
    // onDrop is called without a check, so it has to be set before a food can be dropped. When it
    // answers true, the reference is cleared, as the copy is now the receiver's concern.
    if (onDrop(*copy)) {
        item->setUserRef(nullptr);
        item->setEnabled(false);
    } else {
        m_scene.touchEndedWithDragItem(item);
    }
}

}  // namespace glim
