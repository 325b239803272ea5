/*
 * Runs the map: it sets up the valley, the guide, the witch and the corner controls, then plays
 * the events that are waiting. Once the transition is over, a due daily gift comes first, and then
 * either the arrival of stars or the witch followed by a scroll through the valley. These paths
 * end in `comeToRest`, which brings the guide up and enables the controls. `m_state` tells whether
 * the map is busy, at rest or being left.
 */
#include "game/map/P012.h"

#include "app/Common.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/core/Events.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonDataCache.h"
#include "framework/widgets/TQPopupMenu.h"
#include "game/base/MakerServices.h"
#include "game/bonus/DailyBonus.h"
#include "game/map/AlbumIcon.h"
#include "game/map/StarArrival.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarBar.h"
#include "list/HVScrollLayer.h"

namespace glim {
namespace {

const PLoader kLoader = P012::registration();

enum ZOrder { kUnderlayZ = -1, kAgeBadgeZ = 150 };

constexpr const char* kWelcomeSound = "Common:017";

constexpr int kStarBarSlot = 1;
constexpr float kBadgeX = 50;
constexpr float kBadgeScale = 0.5f;
constexpr Vec2 kMenuParkingOffset{150, 0};

constexpr float kSlideInDelay = 0.5f;
constexpr float kSlideInSeconds = 0.5f;
constexpr float kBonusDelay = 1.5f;
constexpr float kEventDelay = 1;
constexpr double kGreetingDelay = 0.3;

}  // namespace

void P012::asyncLoadSceneResource() {
    SceneOf::asyncLoadSceneResource();
    QFSkeletonDataCache::getInstance()->addSkeletonDataAsync("game/skeleton/p001/yonna.json",
                                                             "game/skeleton/p001/yonna.atlas");
    if (DailyBonus::isDiayBonusEnable()) QFLayerJsonPreload::getInstance()->asyncPreload(DailyBonus::kLayout);
}

bool P012::init() {
    // The layout has to be loaded first, because the guide takes her node from it.
    if (!SceneOf::init() || !m_guide.initYonna()) return false;
    m_starBar = StarBar::create(this, kStarBarSlot);
    if (!m_starBar) return false;

    // A game's first completion is acknowledged on the first return from it.
    if (DataManager::isMiniGameFirstComplete(getFromScene())) DataManager::minigameCompleted(getFromScene());

    addChild(ColorLayer::create({0, 0, 0, 255}), kUnderlayZ);
    const EventAddStar award = MainEvents::getStarEvent();
    m_valley.init(award.stars > 0 ? award.game : GameNumber::None);
    m_witch.initWitch();
    initCorners();
    // She is up from the start only if neither the witch nor a gift is to come first.
    setPrincessIsVisible(DataManager::isWitchMagic() && !DailyBonus::isDiayBonusEnable(), false);

    service<Events>().listen(this, kEnterForegroundEvent, [this] { onForeground(); });
    return true;
}

void P012::initCorners() {
    const Vec2 badgePosition(kBadgeX, visibleSize().center().y);
    if (QFSprite* ageBadge = QFSprite::create("button/uiButton_age008.png")) {
        ageBadge->setScale(kBadgeScale);
        ageBadge->setPosition(badgePosition);
        addChild(ageBadge, kAgeBadgeZ);
    }
    MakerServices::addChannelButton(*this, badgePosition, kBadgeScale);
    HVUtils::setIsShowLayerJsonNodes(layout(), false, {"rategift"});

    // Saved before the menu is parked 150 to the right, so that `slideInControls` knows where to
    // bring it back.
    m_popupMenu->saveCurrentProperties();
    m_popupMenu->setPosition(m_popupMenu->getSavedPosition() + kMenuParkingOffset);
    // The privacy button and the age badge stay in the picture.
    hideInPhotos(m_starBar);
    if (!MakerServices::hidesParentsPage()) hideInPhotos(m_forParentsButton);
}

void P012::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    slideInControls();
    playSound(kWelcomeSound);
    m_valley.startScenery();
    if (DailyBonus::isDiayBonusEnable()) {
        showDailyBonus([this] { doMainEventQueue(); });
    } else {
        doMainEventQueue();
    }
}

void P012::slideInControls() {
    m_starBar->show(kSlideInDelay);
    m_popupMenu->runActionMoveTo(kSlideInSeconds, m_popupMenu->getSavedPosition(), kSlideInDelay);
}

void P012::onExit() {
    stopSound(kWelcomeSound);
    m_valley.rememberView();
    // Reading the star event does not use it up, as `init` and `showAddStar` both read it, so it
    // is cleared when the map is left.
    MainEvents::clear();
    SceneOf::onExit();
}

// The events

void P012::showDailyBonus(Callback onClosed) {
    // Set before the wait, so that a return to the foreground in those 1.5 seconds does not open a
    // second dialog.
    m_state = State::Busy;
    setPrincessIsVisible(false, false);
    HVUtils::delayExecuteWithNode(this, kBonusDelay, [this, onClosed = std::move(onClosed)] {
        DailyBonus* bonus = DailyBonus::showInNode(this, m_starBar);
        // Without a dialog the caller's next step must still run, or the controls would stay
        // disabled.
        if (!bonus) return onClosed();
        bonus->setOnClosed([this, onClosed] {
            m_guide.restoreClothes();
            onClosed();
        });
    });
}

void P012::onForeground() {
    // Only comes to rest afterwards, as the events of this visit have already been played.
    if (isAtRest() && DailyBonus::isDiayBonusEnable()) showDailyBonus([this] { comeToRest(); });
}

void P012::doMainEventQueue() {
    if (DataManager::isWitchMagic()) {
        showAddStar(kEventDelay);
    } else {
        m_witch.showWitch(kEventDelay, [this] { showValley(); });
    }
}

void P012::showValley() {
    runAction(sequence(after(m_valley.autoScrollBg(), [this] { comeToRest(); }),
                       after(kGreetingDelay, [] { HVUtils::playVoice("P012:005"); })));
}

void P012::showAddStar(float delaySeconds) {
    const EventAddStar award = MainEvents::getStarEvent();
    // Done at once and not after the delay, so that the controls cannot be used before the stars
    // arrive.
    if (award.stars > 0) setControlsEnabled(false);

    runAction(after(delaySeconds, [this, award] {
        if (award.stars > 0) {
            // The stars start from the middle of the screen when the valley has no place for the
            // game.
            const Vec2 from = m_valley.middleOf(award.game).value_or(visibleSize().center());
            StarArrival::addStar(*this, *m_starBar, award.stars, from, [this] { comeToRest(); });
        } else {
            comeToRest();
        }
        // The mark is cleared as it is read, so one change of dress sparkles once.
        if (std::exchange(handOver().changedDress, false)) m_guide.sparkle();
    }));
}

void P012::comeToRest() {
    // A late callback must not enable the controls again while the scene is being left.
    if (m_state == State::Leaving) return;
    m_state = State::AtRest;
    setPrincessIsVisible(true, true);
}

// The controls

void P012::setPrincessIsVisible(bool visible, bool animated) {
    // Made before `setControlsEnabled`, so that a new icon is switched with the rest. If there is
    // none yet, it is tried again the next time she comes into view.
    if (visible && !m_guide.isInView() && !m_albumIcon) m_albumIcon = AlbumIcon::addTo(*this, m_mayLeave);
    m_guide.setInView(visible, animated);
    setControlsEnabled(visible);
}

void P012::setControlsEnabled(bool enabled) {
    for (QFBase* control :
         std::initializer_list<QFBase*>{m_forParentsButton, m_popupMenu, m_valley.strip(), m_albumIcon}) {
        if (control) control->setEnabled(enabled, true);
    }
}

bool P012::beginLeaving() {
    setEnabled(false, true);
    // Only the first call returns true, so two quick taps cannot both leave.
    return std::exchange(m_state, State::Leaving) != State::Leaving;
}

}  // namespace glim
