/*
 * Plays the daily gift from the opening of the dialog to its removal. `init` builds the dialog for
 * the day that is due, and once the scene transition is over the cards pop up one after another.
 * The last card makes the gift ready, a tap or a timer opens it, and it flies to its target, where
 * it is booked before the dialog closes. `m_state` only moves forward through these phases, so
 * late taps and timers have no effect.
 */
#include "game/bonus/DailyBonus.h"

#include <fmt/core.h>

#include "app/HVUtils.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/actions/Actions.h"
#include "engine/core/Service.h"
#include "engine/io/Settings.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/model/Model.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/stars/StarBar.h"
#include "scenefile/QFLayerJson.h"

namespace glim {
namespace {

constexpr int kBonusZ = 10000;
constexpr int kAboveHeroine = 10;

constexpr float kUnseenScale = 0.01f;
constexpr float kPopScale = 1.3f;

constexpr float kFirstPopDelay = 2;
constexpr double kPopInterval = 0.2;
/// How long the gift waits for a tap before it opens by itself.
constexpr double kPatienceSeconds = 1;
constexpr double kAdmireStarsSeconds = 1;
constexpr double kAdmireItemSeconds = 4;
constexpr float kFarewellSeconds = 1.5f;

/// Today's card turns golden, and a present shows what is in it, by dropping the suffix of its picture.
void reveal(QFSprite* sprite) {
    sprite->loadSpriteTextureRemoveSuffix("_", true);
}

Action* springTo(double seconds, float scale) {
    return ease(Ease::BounceOut, scaleTo(seconds, scale));
}

}  // namespace

int DailyBonus::getGiftDay() {
    const BonusCalendar calendar(DataManager::getGiftLastDays(), DataManager::getGiftLastDate());
    return calendar.dayDueOn(QFUtils::parseInt(QFUtils::getSystemYMD()));
}

DailyBonus* DailyBonus::showInNode(Node* parent, StarBar* starCounter) {
    DailyBonus* bonus = makeWithInit<DailyBonus>(starCounter);
    parent->addChild(bonus, kBonusZ);
    return bonus;
}

bool DailyBonus::init(StarBar* starCounter) {
    m_giftDay = getGiftDay();
    // Day 0 must stop here, because `today` indexes `m_days` with `m_giftDay - 1`.
    if (m_giftDay == 0 || !QFLayer::init()) return false;
    QFLayerJson* layout = createCenteredLayout(kLayout, {"yonna"});
    if (!layout || !findNodes(*layout)) return false;
    m_target = gift().isStars() ? starCounter->getStarSprite() : layout->getSubNode(gift().target);
    m_heroine = Model::create(layout->getSubNode("yonna"), "yonna", false);
    if (!m_target || !m_heroine) return false;

    m_dialog = TQModalDialog::create(layout, true);
    m_dialog->show(TQModalDialogAnimationType::EaseBack);
    m_dialog->setOnDialogClose([this](TQModalDialog*) { onDialogClosing(); });
    const auto onTap = [this](Node*, QFTouchEvent*) { getGift(); };
    // Taps arrive from the start, but `getGift` ignores them until the last card has popped up.
    m_dialog->setOnClickOutside(onTap);
    layout->setOnClick(onTap);
    addChild(m_dialog);

    playSound("Common:015");
    refreshGiftState();
    return true;
}

bool DailyBonus::findNodes(const QFLayerJson& layout) {
    int number = 0;
    for (Day& day : m_days) {
        const std::string name = fmt::format("day{:03}", ++number);
        day = {layout.getSubSprite(name), layout.getSubSprite(name + "_gift"),
               layout.getSubParticle(name + "_particle_1")};
        // One missing node refuses the whole dialog, so the later code can use these pointers
        // unchecked.
        if (!day.card || !day.gift || !day.sparkles) return false;
    }
    return true;
}

void DailyBonus::refreshGiftState() {
    for (const Day& day : m_days) {
        day.card->setScale(kUnseenScale);
        // `playInitAction` starts the sparkles again, so they must not be removed when they run
        // out here.
        day.sparkles->setAutoRemoveOnFinish(false);
        day.sparkles->stopSystem();
        // Comparing addresses within the array compares days: on day 3 the presents of days 1 and
        // 2 are shown opened.
        if (&day < &today()) reveal(day.gift);
    }
    reveal(today().card);
}

void DailyBonus::onEnterTransitionDidFinish() {
    QFLayer::onEnterTransitionDidFinish();
    HVUtils::delayExecuteWithNode(this, kFirstPopDelay, [this] {
        playInitAction();
        playSound("Common:035");
        playSound("Common:015");
    });
}

void DailyBonus::playInitAction() {
    int number = 0;
    for (const Day& day : m_days) {
        const bool isLast = ++number == BonusCalendar::kDays;
        // Card 1 starts after 0.2 seconds and card 7 after 1.4. The lambda refers to the element
        // of `m_days` itself, which outlives the loop.
        day.card->runAction(sequence(after(kPopInterval * number, [&day] { day.sparkles->resetSystem(); }),
                                     springTo(0.2, kPopScale), springTo(0.07, 1),
                                     isLast ? call([this] { becomeReady(); }) : nullptr));
    }
}

void DailyBonus::becomeReady() {
    // The dialog may be closing by now, and must not become ready again.
    if (m_state != State::Opening) return;
    m_state = State::Ready;
    runAction(after(kPatienceSeconds, [this] { getGift(); }));
}

// The gift

void DailyBonus::getGift() {
    // Both the tap and the timer arrive here, and the first to come moves the state on, so the
    // gift is given once.
    if (m_state != State::Ready) return;
    m_state = State::Giving;

    QFSprite* card = today().card;
    const auto knock = [card] {
        HVUtils::playParticle("particles/unlock.plist", card);
        playSound("Common:049");
    };
    const auto unwrap = [this, card] {
        reveal(today().gift);
        HVUtils::playParticle("particles/bubble.plist", card);
    };
    card->setLocalZOrder(m_heroine->getLocalZOrder() + kAboveHeroine);
    card->runAction(sequence(springTo(0.15, kPopScale), call(knock), springTo(0.15, 1), call(unwrap),
                             after(0.1, [this] { showGiftAnimation(); })));
}

void DailyBonus::showGiftAnimation() {
    QFSprite* present = today().gift;
    const Vec2 target = positionFor(present, m_target);
    // Stars are booked as they land, after 0.5 seconds; an item is booked once it has faded, after
    // 0.8. The pause behind that only leaves time to look.
    Action* flight =
        gift().isStars()
            ? sequence(moveTo(0.5, target), call([this] { receiveStars(); }), fadeOut(0.2), delay(kAdmireStarsSeconds))
            : sequence(moveTo(0.6, target), fadeOut(0.2), call([this] { receiveItem(); }), delay(kAdmireItemSeconds));
    present->runAction(sequence(flight, call([this] { m_dialog->close(); })));
}

void DailyBonus::bookGift() const {
    // One write, so that a gift is never kept without its day being spent, nor the other way round.
    service<Settings>().batch([this] {
        if (gift().isStars()) {
            DataManager::addStars(gift().stars, true);
        } else {
            DataManager::setItemWaitGet(gift().itemKey(), true);
        }
        // Spends the day fixed at the opening, even if midnight has passed since.
        DataManager::setCurrentGiftDays(m_giftDay);
        DataManager::setCurrentGiftDate();
    });
}

void DailyBonus::receiveStars() {
    bookGift();
    HVUtils::playVoice("Common:020");
    HVUtils::playParticle(gift().effect, m_target);
    playSound("Common:004");
}

void DailyBonus::receiveItem() {
    bookGift();
    HVUtils::playParticle(gift().effect, m_target);
    putonGift();
    HVUtils::playVoice("Common:021");
    playSound("Common:036");
}

void DailyBonus::putonGift() {
    // P012 calls `restoreClothes` after the dialog, to undo this change on its own Yonna.
    m_heroine->changeDressUp(gift().category, gift().item, false);
    m_heroine->playSpecialAnimation("aniWand", true);
}

void DailyBonus::onDialogClosing() {
    // A gift that has not landed yet stays due.
    m_state = State::Closing;
    // The card's actions lead to the flight and the gift's to the booking, so stopping both keeps
    // either from running later.
    today().card->stopAllActions();
    today().gift->stopAllActions();

    // Played on the parent, because this layer is gone after 1.5 seconds.
    HVUtils::playParticle("particles/yonna.plist", getParent(), true);
    HVUtils::playParticle("particles/bigdecoA.plist", getParent(), true);
    playSound("Common:050");
    HVUtils::delayExecuteWithNode(this, kFarewellSeconds, [this] {
        // The callback comes first, since the removal can destroy this object and `m_onClosed`
        // with it.
        notify(m_onClosed);
        removeFromParent();
        // The pictures are unused only once the frame has let go of the dialog.
        QFUtils::delayExecute(0, [](float) { director().purgeCachedData(); });
    });
}

}  // namespace glim
