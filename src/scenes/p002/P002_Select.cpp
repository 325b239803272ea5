/*
 * Lets the child choose which bag to make. After the opening talk a repeating action on the scene
 * swings one bag at a time in shuffled order, while a spoken reminder waits for a pause in the
 * touches. A tap ends the swinging, stores the bag's number for the workshop and leaves once the
 * chosen bag has bounced.
 */
#include "scenes/p002/P002_Select.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "engine/actions/Actions.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"
#include "game/play/TouchListenerLayer.h"
#include "game/stars/StarBar.h"
#include "scenes/p002/BagChoice.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

const PLoader kLoader = P002_Select::registration();

// kSwingTag marks both the repeating action on the scene and the swing of a single bag; they run
// on different nodes, so they do not clash.
enum ActionTag { kSwingTag = 21831, kReminderTag };

constexpr float kSwingDegrees = 14;
constexpr float kQuarterSwingSeconds = 0.3f;
/// Two whole swings.
constexpr float kTurnSeconds = 8 * kQuarterSwingSeconds;
constexpr float kReminderSeconds = 12;

// Half a swing: 0.3 seconds out and 0.3 back. bagAnimation plays one to each side, twice over,
// which makes 4 x 0.6 = 2.4 seconds, the same as kTurnSeconds, so the next bag starts as this one
// comes to rest.
Action* swingOut(float degrees) {
    return sequence(ease(Ease::SineOut, rotateTo(kQuarterSwingSeconds, degrees)), soundAction("P002:007"),
                    ease(Ease::SineIn, rotateTo(kQuarterSwingSeconds, 0)));
}

}  // namespace

bool P002_Select::init() {
    if (!SceneOf::init()) return false;
    for (int number = 1; number <= kBagCount; ++number) {
        bag(number)->setOnClick([this, number](Node*, QFTouchEvent*) { replaceSceneToBag(number); });
    }
    initSoundTip();
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    return m_starBar != nullptr;
}

QFSprite* P002_Select::bag(int number) {
    return sprite(fmt::format("{:03}", number));
}

/// Any touch starts the reminder's wait anew.
void P002_Select::initSoundTip() {
    QFLayer* listener = createTouchListener([this] { stopActionByTag(kReminderTag); });
    listener->setOnTouchEnded([this](Node*, QFTouchEvent*) { startReminder(); });
    layout()->addChild(listener, bag(kBagCount)->getLocalZOrder() + 1);
}

void P002_Select::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { startBagSelect(); });
}

void P002_Select::startBagSelect() {
    showCameraButton();
    showHomeButton();
    m_starBar->show(0.5f);
    restart(this, kSwingTag, repeatForever(sequence(call([this] { bagAnimation(); }), delay(kTurnSeconds))));
    HVUtils::playVoice("P002:011", 2);
    startReminder();
}

void P002_Select::startReminder() {
    remindByVoice(this, kReminderTag, "P002:012", kReminderSeconds);
}

void P002_Select::bagAnimation() {
    // A new order is drawn only when the last is used up, so each bag swings once in every round
    // of seven.
    if (m_bagOrder.empty()) m_bagOrder = HVUtils::getShuffleVector(1, kBagCount);
    restart(bag(m_bagOrder.back()), kSwingTag, repeat(sequence(swingOut(kSwingDegrees), swingOut(-kSwingDegrees)), 2));
    m_bagOrder.pop_back();
}

void P002_Select::replaceSceneToBag(int number) {
    setEnabled(false, true);
    // Stopped before the loop below, or the next turn could set a bag swinging again after it was
    // straightened.
    stopActionByTag(kSwingTag);
    for (int each = 1; each <= kBagCount; ++each) {
        bag(each)->stopAllActions();
        bag(each)->restoreSavedRotation();
    }
    // Has to be stored before leaving, because the workshop picks its layout by this number.
    service<Settings>().set(kChosenBagKey, number);

    // It swung from its handle, and bounces round its middle.
    QFSprite* chosen = bag(number);
    chosen->setAnchorPoint(kAnchorCenter);
    // With the anchor moved from the top to the middle, the position drops by half the height to
    // keep the picture where it was: 600 becomes 500 for an unscaled bag 200 high.
    chosen->setPosition(chosen->getSavedPosition() - Vec2(0, chosen->getContentSize().height / 2));
    sparkleAt(*this, chosen->getWorldPosition());
    const float seconds = HVActionHelper::playBounceAction(chosen);
    scheduleOnce("leave for the workshop", seconds + 1, [] { Loading::gotoScene(GameNumber::P002FlowerBag); });
}

}  // namespace glim
