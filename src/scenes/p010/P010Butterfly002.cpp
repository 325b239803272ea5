/*
 * Lets a caterpillar eat a mushroom by rubbing the picture away under its mouth. init() builds the
 * eraser on the mushroom sprite and starts the frame updates; the caterpillar first walks in by
 * itself and then obeys the finger. Each update turns the bite to match the head, erases at the
 * mouth and checks how much is gone. When enough is eaten the updates stop and the next scene gets
 * the same entry data.
 */
#include "scenes/p010/P010Butterfly002.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "framework/Particles.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "paint/HVEraserLayer.h"
#include "scenes/p010/Caterpillar.h"
#include "scenes/p010/MushroomChoice.h"

namespace glim {
namespace {

const PLoader kLoader = P010Butterfly002::registration();

constexpr int kGardenStars = 2;
constexpr int kCaterpillarZ = 100;
constexpr int kCrumbsZ = 100;
constexpr Size kCellSize{10, 10};
constexpr float kEatenShare = 0.99f;
constexpr int kCheckIntervalMs = 100;
constexpr float kTurnUpSeconds = 1;
constexpr float kHandOverSeconds = 1.5f;
constexpr float kCheerSeconds = 2;

}  // namespace

bool P010Butterfly002::init() {
    if (!SceneOf::init()) return false;
    initEraserLayer();
    m_caterpillar = Caterpillar::create();
    // update() and the touch handlers use both pointers unchecked, so the scene must not open
    // without them.
    if (!m_eraser || !m_caterpillar) return false;
    layout()->addChild(m_caterpillar, kCaterpillarZ);
    stars().lightToStar(kGardenStars, false, false);
    scheduleUpdate();
    return true;
}

void P010Butterfly002::initEraserLayer() {
    QFSprite* mushroom = sprite("mushroom");
    // The picture is swapped before the eraser is made from the sprite. Choice 2 loads
    // mushroom002_f.png, and without a choice the layout's own picture stays.
    if (const auto choice = MushroomChoice::fromSceneData(m_sceneData)) {
        mushroom->loadSpriteTexture(fmt::format("game/03_minigame/p010/mushroom00{}_f.png", *choice));
    }
    m_eraser = HVEraserLayer::create(mushroom, kCellSize);
    if (m_eraser) m_eraser->setPen("game/03_minigame/p010/quekou.png", 1, 0);
}

void P010Butterfly002::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    crawlIn();
    // The finger takes over at 1.5 seconds, after the walk's last order at 1 second, so that order
    // cannot override the child's.
    HVUtils::delayExecuteWithNode(this, kHandOverSeconds, [this] { enableCaterpillarTouch(); });
}

void P010Butterfly002::crawlIn() {
    const float mushroomX = sprite("mushroom")->getWorldPosition().x;
    // The walk has two legs: level to below the mushroom, then up to a third of the visible
    // height, which is 256 on a screen 768 high.
    m_caterpillar->MoveToPoint({mushroomX, m_caterpillar->getPositionY()});
    runAction(after(kTurnUpSeconds, [this, mushroomX] {
        playSound("P010:022");
        m_caterpillar->MoveToPoint({mushroomX, visibleSize().height / 3});
    }));
}

void P010Butterfly002::enableCaterpillarTouch() {
    HVUtils::playVoice("P010:008");
    TouchListener* listener = service<Input>().addTouchListener(*this);
    listener->onBegan = [this](const Touch& touch) {
        m_caterpillar->MoveToPoint(touch.location);
        return true;
    };
    listener->onMoved = [this](const Touch& touch) { m_caterpillar->MoveToPoint(touch.location); };
    listener->onEnded = [this](const Touch&) { m_caterpillar->stopMove(); };
}

void P010Butterfly002::update(float /*seconds*/) {
    // The bite is turned first, so that this frame already erases with the head's new angle.
    turnBiteWithHead();
    const Vec2 mouth = m_caterpillar->getMouthPosition();
    if (m_eraser->erasePoint(mouth)) munch(mouth);
    if (m_eraser->isEraseFinish(kCheckIntervalMs, kEatenShare)) changeButterflyScene();
}

void P010Butterfly002::turnBiteWithHead() {
    const float rotation = m_caterpillar->head().getRotation();
    // exchange() stores the new angle and hands back the old one, so the pen is loaded again only
    // when the head has turned. The member starts empty and equals no angle, so the first update
    // sets the pen in any case.
    if (std::exchange(m_biteRotation, rotation) == rotation) return;
    m_eraser->setPen("game/03_minigame/p010/queKou2.png", 1, rotation);
}

void P010Butterfly002::munch(Vec2 mouth) {
    QFSkeletonAnimation* head = m_caterpillar->head().getSkeleton();
    // Half the animation's length in milliseconds: 0.8 seconds times 500 gives 400. The mouth may
    // erase in many frames running, and this gap keeps the sound, the animation and the crumbs
    // from starting anew in each of them.
    const auto halfABiteMs = static_cast<int64_t>(head->getAnimationDuration("aniEat") * 500);
    if (!QFUtils::canClick("aniEatKey", halfABiteMs)) return;
    playSound("P010:012");
    head->playAnimation("aniEat", false);
    QFUtils::playParticle("particles/bite.plist", this, kCrumbsZ, true, false, mouth);
}

void P010Butterfly002::changeButterflyScene() {
    logLine("P010", "isClear:1");
    // Without this the next update would find the mushroom eaten again and ask for the change of
    // scene once more.
    unscheduleUpdate();
    finishAndGoTo(GameNumber::P010Butterfly03, kCheerSeconds, m_sceneData, "particles/complete.plist", layout());
}

}  // namespace glim
