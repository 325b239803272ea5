/*
 * Gives the game scenes their common frame: layout, music, corner buttons, hints by voice, the
 * star dialog, dragging and photos. init makes the overlay layers before anything is put on them,
 * and only the main map gets its menu and the buttons for grown-ups. Buttons are saved at their
 * place and animated from or back to it, so the saved position is what the motions share. A photo
 * hides the controls, captures the screen and ends in onSnapshotClosed. Scenes hand over through
 * Loading, while the scene just left is remembered in a service.
 */
#include "game/base/PBase.h"

#include <algorithm>
#include <array>

#include "app/Common.h"
#include "app/Debug.h"
#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "app/TestGameMenu.h"
#include "bridge/Capture.h"
#include "bridge/JavaCalls.h"
#include "bridge/JavaProtocol.h"
#include "bridge/Sound.h"
#include "bridge/Time.h"
#include "config/SoundTemplate.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSkeletonDataCache.h"
#include "framework/widgets/TQPopupMenu.h"
#include "framework/widgets/TQSnapshotLayer.h"
#include "game/base/MakerServices.h"
#include "game/photo/SavePhotoLayer.h"
#include "game/photo/Sharing.h"
#include "game/play/Staging.h"
#include "game/progress/DataManager.h"
#include "game/progress/HandOver.h"
#include "game/stars/StarDialog.h"
#include "game/talk/NpcTalking.h"

namespace glim {
namespace {

// The snapshot layer and the icon in a photo lie above the overlays, which hold the buttons.
enum ZOrder { kBackKeyZ = -1, kDragCopyZ = 10, kButtonZ = 100, kOverlayZ = 1000, kSnapshotZ = 9000 };
// A button's motions share one tag, so that a new one replaces the last instead of running against
// it. The voice tag lets setIsRepeatTipVoice find the reminder that it must stop.
enum ActionTag { kButtonMotionTag = 3212, kTipVoiceTag = 3332 };
// These must differ from the WidgetTag values, because both kinds meet in the same switch
// statements below.
enum ButtonTag {
    kEmailTag = 102,
    kShareTag = 104,
    kCameraTag = 109,
    kDeviceAlbumTag = 110,
    kInfoTag = 111,
    kMoreGamesTag = 125,
};

/// From the screen's edges to the middle of a button in a corner.
constexpr float kButtonMargin = 60;
// The camera button moves this far to the left to make room for the next button.
constexpr float kButtonSpacing = 120;
constexpr float kPrivacyButtonX = 480;
constexpr float kRollInSeconds = 0.5f;
constexpr int kCameraIntervalMs = 2000;

// Kept as a service because it must outlive the scenes. It starts with the main map, so
// getFromScene has an answer before any scene has been left.
struct SceneHistory {
    GameNumber s_fromScene = GameNumber::P012Main;
};

const char* musicOf(GameNumber game) {
    using enum GameNumber;
    switch (game) {
        case P003Wings:
        case P003WingsShow:
        case P006Spring:
        case P010Butterfly:
        case P010Butterfly02:
        case P010Butterfly03: return "BGM:003";
        case P007FruitPie:
        case P008HitFlower:
        case P008HitFlower02:
        case P008HitFlower03: return "BGM:004";
        case P004Eliminate:
        case P009HamsterSpy: return "BGM:005";
        case P012Main: return "BGM:006";
        // A new game gets this tune until it is listed above.
        default: return "BGM:002";
    }
}

// Only the end of the path counts. The finger pictures include the slash and so need the whole
// file name, while "tips.png" also matches "game/moretips.png".
bool isHintPicture(std::string_view file) {
    constexpr std::array kEndings{"/finger_001.png", "/finger_002.png", "tips.png", "arrow.png"};
    return std::ranges::any_of(kEndings, [file](const char* ending) { return file.ends_with(ending); });
}

// Makes a node with nothing to show, for require. A skeleton is given a single root bone and a
// particle system an empty recipe, as these two cannot be made without data.
template <class T>
T* makeEmpty() {
    if constexpr (std::is_same_v<T, QFSkeletonAnimation>) {
        return make<T>(std::make_shared<SkeletonData>(SkeletonData{.bones = {{.name = "root"}}}));
    } else if constexpr (std::is_same_v<T, ParticleSystem>) {
        return make<T>(ParticleRecipe(), nullptr);
    } else {
        return make<T>();
    }
}

float rightCornerX() {
    return visibleSize().width - kButtonMargin;
}

}  // namespace

GameNumber PBase::getFromScene() {
    return service<SceneHistory>().s_fromScene;
}

bool PBase::init() {
    if (!QFLayer::init()) return false;
    for (QFLayer** overlay : {&m_uiLayer, &m_secondUiLayer}) {
        *overlay = QFLayer::create();
        (*overlay)->saveCurrentPosition();
        addChild(*overlay, kOverlayZ);
    }
    // Must follow the loop above, because the map's buttons are added to m_uiLayer.
    if (getGameNumber() == GameNumber::P012Main) initMapControls();
    initSnapshot();
    return true;
}

void PBase::onEnterTransitionDidFinish() {
    QFLayer::onEnterTransitionDidFinish();
    playMusic();
    // Both buttons are null outside the main map, which moveRotateInSprite accepts.
    if (!MakerServices::hidesParentsPage()) moveRotateInSprite(m_forParentsButton, kRollInSeconds, kRollInSeconds);
    moveRotateInSprite(m_privacyButton, kRollInSeconds, kRollInSeconds);
    // Waits a moment after the transition, then drops skeletons and other cached data that are no
    // longer used.
    runAction(after(0.1, [] {
        QFSkeletonDataCache::getInstance()->removeUnusedSkeletonData();
        director().purgeCachedData();
    }));
}

void PBase::onExit() {
    // Stores the number that also chooses the music and the stars, and this is what the next scene
    // gets from getFromScene.
    service<SceneHistory>().s_fromScene = getStarGameNumber();
    QFLayer::onExit();
}

void PBase::playMusic() const {
    const char* id = musicOf(getStarGameNumber());
    // Without a row for the tune no new music is started.
    if (const SoundTemplate* row = ConfigDataTemplate<SoundTemplate>::getRow(id)) {
        QFUtils::playBackgroundMusic(Common::sound().getSoundFilePath(id), row->volume);
    }
}

// The layout

bool PBase::initSceneJson(std::string_view file) {
    m_layout = createCenteredLayout(file);
    addChild(m_layout, 0);
    return m_layout != nullptr;
}

template <class T>
T* PBase::require(std::string_view name) {
    // Never returns null, so scenes can use the result without a check. When the node is missing,
    // the scene asks to go home and the caller works on an empty node until it has left.
    if (T* found = m_layout ? m_layout->getSub<T>(name) : nullptr) return found;
    // A request during a switch is dropped, so this one is made until it is heard.
    schedule("leave", 0.0, [this](float) { goHome(); });
    T* standIn = makeEmpty<T>();
    // The node has no parent to hold it, so this list keeps it for as long as the caller may use
    // it.
    m_standIns.emplace_back(standIn);
    return standIn;
}

Node* PBase::node(std::string_view name) {
    return require<Node>(name);
}

QFSprite* PBase::sprite(std::string_view name) {
    return require<QFSprite>(name);
}

QFLayer* PBase::layer(std::string_view name) {
    return require<QFLayer>(name);
}

QFSkeletonAnimation* PBase::skeleton(std::string_view name) {
    return require<QFSkeletonAnimation>(name);
}

ParticleSystem* PBase::particles(std::string_view name) {
    return require<ParticleSystem>(name);
}

void PBase::setSceneJsonNodeShadowIsVisible(const Node* owner, bool visible) {
    const std::string name = m_layout->getSubKeyByNode(owner);
    // A node that the layout does not know has no name and therefore no shadow.
    if (name.empty()) return;
    // The shadow of "apple" is called "apple_shadow". It is looked up with findSub and not through
    // require, since a node without a shadow is normal and must not end the game.
    if (auto* shadow = m_layout->findSub<QFSprite>(name + "_shadow")) shadow->setVisible(visible);
}

// Buttons

QFButton* PBase::addTopButton(std::string_view image, float x, TouchCallback onClick) {
    QFButton* button = createLivelyButton(image, std::move(onClick));
    button->setPosition({x, visibleSize().height - kButtonMargin});
    m_uiLayer->addChild(button, kButtonZ);
    // Saved only after placing: the roll-in ends at this position, and the camera button's step
    // aside is measured from it.
    button->saveCurrentProperties();
    return button;
}

QFButton* PBase::addParkedButton(std::string_view image, float x, TouchCallback onClick) {
    QFButton* button = addTopButton(image, x, std::move(onClick));
    // A full turn looks upright, but it gives moveRotateInSprite 360 degrees to turn back on the
    // way in.
    button->setRotation(360);
    // Comes after addTopButton has saved the place on the screen, so the saved position is still
    // the one to roll in to.
    HVUtils::setNodeOutScreen(button, Side::Top);
    return button;
}

void PBase::moveRotateInSprite(QFSprite* button, float duration, float delaySeconds) {
    if (!button) return;
    // The turn is the opposite of the button's present rotation: 360 when parked, so it turns by
    // -360, or by -90 if a motion was cut short at 90. The last step sets it exactly upright.
    restart(button, kButtonMotionTag,
            sequence(delay(delaySeconds),
                     spawn(moveTo(duration, button->getSavedPosition()), rotateBy(duration, -button->getRotation())),
                     rotateTo(0, 0)));
}

void PBase::showHomeButton() {
    // The button and the back key are made once; later calls only play the roll-in again.
    if (!m_homeButton) {
        m_homeButton = addParkedButton("button/home.png", kButtonMargin,
                                       [this](Node* button, QFTouchEvent* event) { homeClicked(button, event); });
        // Behind everything, so that a dialog in the layout hears the key first.
        addChild(TQToolbar::createBackKey([this] { goHome(); }), kBackKeyZ);
    }
    moveRotateInSprite(m_homeButton, kRollInSeconds, kRollInSeconds);
}

void PBase::homeClicked(Node* /*button*/, QFTouchEvent* /*event*/) {
    playSound("Common:button");
    goHome();
}

void PBase::goHome() {
    // The scene stops taking input only if the switch was accepted. After a refusal it stays
    // enabled, so that the player can ask again.
    if (Loading::gotoScene(GameNumber::P012Main)) setEnabled(false, true);
}

void PBase::showCameraButton() {
    if (!m_cameraButton) {
        m_cameraButton =
            addParkedButton("button/camera.png", rightCornerX(), [this](Node* button, QFTouchEvent* event) {
                // Further taps within two seconds are dropped, so one photo is not followed at
                // once by another.
                if (QFUtils::canClick("click:camera", kCameraIntervalMs)) onCustomCameraClick(button, event);
            });
    }
    moveRotateInSprite(m_cameraButton, kRollInSeconds, kRollInSeconds);
}

QFButton* PBase::showNextButton() {
    if (!m_nextButton) {
        m_nextButton = addTopButton("button/next.png", rightCornerX(), {});
        // Made invisible and disabled. It cannot be tapped until the fade below has ended and
        // offer has run.
        m_nextButton->setOpacity(0);
        m_nextButton->setEnabled(false, true);
        if (ParticleSystem* sparkles = HVUtils::playParticle("particles/hint.plist", m_nextButton)) {
            sparkles->setVisible(false);
            // The sparkles are made now but shown only by offer, so they must not remove
            // themselves before that.
            sparkles->setAutoRemoveOnFinish(false);
        }
    }
    // The lambda holds the button itself and not the member, which hideNextButton may clear in the
    // meantime.
    const auto offer = [button = m_nextButton] {
        button->setEnabled(true, true);
        for (Node* sparkles : button->getChildren()) sparkles->setVisible(true);
    };
    // The button can be tapped about half a second after the call: 0.2 of waiting and 0.3 of
    // fading in.
    restart(m_nextButton, kButtonMotionTag, sequence(delay(0.2), show(), fadeIn(0.3), call(offer)));
    // On a screen 1024 wide both buttons belong at 964, so the camera button goes to 844. Its
    // saved position stays 964 for the way back.
    if (m_cameraButton) {
        // It may still be rolling in, so it is set upright too.
        const Vec2 aside = m_cameraButton->getSavedPosition() - Vec2(kButtonSpacing, 0);
        restart(m_cameraButton, kButtonMotionTag, spawn(moveTo(0.3, aside), rotateTo(0.3, 0)));
    }
    return m_nextButton;
}

void PBase::hideNextButton() {
    // The member is cleared first, so a second call does nothing, and showNextButton can make a
    // new button while this one fades.
    QFButton* button = std::exchange(m_nextButton, nullptr);
    if (!button) return;
    button->removeAllChildren();
    button->setEnabled(false, true);
    // Stops a fade-in that is still running, whose last step would enable the button again.
    button->stopAllActions();
    button->runAction(sequence(fadeOut(0.3), removeSelf()));
    if (m_cameraButton) {
        // Waits for the next button to fade out before it slides back into the corner.
        restart(m_cameraButton, kButtonMotionTag,
                sequence(delay(0.3), moveTo(0.3, m_cameraButton->getSavedPosition())));
    }
}

// The course of a game

void PBase::showNpcTalking(const Callback& onStart, Callback onEnd) {
    // onStart is called at once. If no talk can be shown, onEnd still comes, through an action and
    // not from within this call.
    notify(onStart);
    // A talk that cannot be shown must not keep the game from starting.
    if (!NpcTalking::show(m_layout, getGameNumber(), onEnd)) runAction(call(std::move(onEnd)));
}

void PBase::setIsRepeatTipVoice(const std::string& soundId, bool enable, float firstDelay, float interval) {
    // Stops the former reminder in either case, so the call can turn the voice off or replace it
    // with another without two running together.
    stopActionByTag(kTipVoiceTag);
    if (!enable) return;
    HVUtils::playVoice(soundId, firstDelay);
    remindByVoice(this, kTipVoiceTag, soundId, interval);
}

void PBase::showStarDialog(int stars, float delaySeconds) {
    // Only the first call counts, so a game that reports its end twice is not rewarded twice. The
    // flag also turns off the camera.
    if (std::exchange(m_starDialogShown, true)) return;
    setEnabled(false, true);
    // Recorded before the dialog appears, so the result does not depend on how the player leaves
    // it.
    DataManager::minigameCompleted(getStarGameNumber());

    // Results outside the range are brought to its ends: -1 becomes 0, and too many become
    // kMostStars.
    const int awarded = std::clamp(stars, 0, StarDialog::kMostStars);
    // Set before the dialog, whose callback goes to the main map, so the event is waiting when
    // that scene starts.
    MainEvents::setStarEvent({.pending = true, .game = getStarGameNumber(), .stars = awarded});
    StarDialog::show(*this, awarded, delaySeconds, [] { Loading::gotoScene(GameNumber::P012Main); });
}

// Dragging a copy

Node* PBase::touchAbleWithDragItem(QFSprite* item, QFTouchEvent* event, float scale, Vec2 offset) {
    // The user reference holds the copy being dragged and so marks the item as taken. A second
    // touch gets null until the first copy has flown home.
    if (item->getUserRef()) return nullptr;
    QFBase* clone = item->cloneToNode(this, kDragCopyZ, false, true);
    // Saved before the lift begins, because touchEndedWithDragItem sends the copy back to this
    // state, which is that of the item.
    clone->saveCurrentProperties();
    Node* copy = clone->nodeInstance();
    // The item is only hidden and keeps its place; it reappears when the copy has returned.
    item->setVisible(false);
    item->setUserRef(copy);
    copy->runAction(spawn(moveTo(kGripSeconds, fingerIn(this, event) + offset), scaleTo(kGripSeconds, scale),
                          soundAction("Common:005")));
    setSceneJsonNodeShadowIsVisible(item, false);
    return copy;
}

Node* PBase::touchMoveWithDragItem(QFSprite* item, QFTouchEvent* event) {
    auto* copy = dynamic_cast<Node*>(item->getUserRef());
    // Moved by the finger's step and not to the finger, so the offset given at the pick-up is
    // kept. Without a drag there is no copy, and null is returned.
    if (copy) copy->setPosition(copy->getPosition() + event->offsetFromLast);
    return copy;
}

Node* PBase::touchEndedWithDragItem(QFSprite* item, Callback done) {
    auto* copy = dynamic_cast<Node*>(item->getUserRef());
    // The way back takes half a second, in which the item may be removed, so it is held weakly and
    // checked before it is shown again.
    HVActionHelper::restoreNodeToSavedProperty(copy, 0.5f, [this, copy, home = Weak(item), done = std::move(done)] {
        copy->removeFromParent();
        if (home) {
            home->restoreSavedPosition();
            home->restoreSavedScale();
            // Ends the drag: from here touchAbleWithDragItem accepts the item again.
            home->setUserRef(nullptr);
            home->setVisible(true);
            setSceneJsonNodeShadowIsVisible(home, true);
        }
        notify(done);
    });
    // The copy is still flying when the caller gets it and is removed when it arrives, so the
    // pointer must not be kept.
    return copy;
}

// Photos

void PBase::refreshTipUI(Node* root, bool visible) {
    root->forEachInDrawOrder([root, visible](Node& node) {
        auto* hint = dynamic_cast<QFSprite*>(&node);
        // The root is passed over even if it is a hint picture itself; only nodes below it are
        // changed.
        if (!hint || hint == root || !isHintPicture(hint->getImagePath())) return;
        // Remembered only when hiding. A hint that was visible is saved as true and comes back;
        // one that was hidden is saved as false and stays hidden unless the game shows it
        // meanwhile.
        if (!visible) hint->saveCurrentVisible();
        // The game goes on behind a photo, and a hint that it has shown meanwhile stays.
        hint->setVisible(visible && (hint->getSavedVisible() || hint->isVisible()));
    });
}

void PBase::refreshSnapshotUI(bool visible) {
    refreshTipUI(this, visible);
    for (Node* control : std::initializer_list<Node*>{m_popupMenu, m_homeButton, m_cameraButton, m_nextButton}) {
        // Each of these is made only on demand or only on the main map, so it may be null.
        if (control) control->setVisible(visible);
    }
    for (const auto& control : m_hiddenInPhotos) {
        if (control) control->setVisible(visible);
    }
}

void PBase::photograph(Vec2 iconMargin, float iconScale, const Callback& capture) {
    // The scene is made ready for the picture first. Nothing in this method reverses that, so the
    // callers must see to it that onSnapshotClosed is reached.
    onSnapshotBefore();
    playSound("Common:camera");
    Sprite* icon = Sprite::create("appIcon.png");
    if (icon) {
        icon->setScale(iconScale);
        // Anchored at its lower right corner: with a margin of 50 and 40 on a screen 1024 wide,
        // the icon ends at 974 and stands 40 above the bottom.
        icon->setAnchorPoint({1, 0});
        icon->setPosition({visibleSize().width - iconMargin.x, iconMargin.y});
    }
    addChild(icon, kSnapshotZ);
    // The icon is in the scene only during this call, so the capture must draw the scene before it
    // returns.
    capture();
    removeChild(icon);
}

void PBase::onCustomCameraClick(Node* /*button*/, QFTouchEvent* /*event*/) {
    // The star dialog ends the game, and a photo would now show the dialog and not the play.
    if (m_starDialogShown) return;
    photograph({50, 40}, 1, [this] { QFUtils::captureScreen(this, true); });
    // The photo layer may call this after the scene has gone, so it holds the scene weakly.
    const auto onClosed = [self = Weak(this)] {
        if (self) self->onSnapshotClosed();
    };
    // If the layer cannot be shown, nobody will close it, so the controls are brought back at
    // once.
    if (!SavePhotoLayer::show(onClosed)) onSnapshotClosed();
}

void PBase::showSnapshot() {
    // initSnapshot may have failed to make the layer; then the menu's camera button does nothing.
    if (!m_snapshotLayer) return;
    photograph({15, 15}, TO_SCALE_HEIGHT(), [this] { m_snapshotLayer->snapShow(this, true, true); });
}

void PBase::initSnapshot() {
    m_snapshotLayer =
        TQSnapshotLayer::create([this](Node* button, QFTouchEvent* event) { onSnapshotClick(button, event); });
    // The scene can do without this layer, so a failure here does not make init fail.
    if (!m_snapshotLayer) return;
    // With this tag the back key can find the button as well.
    m_snapshotLayer->addButton("button/snapshot/close.png", kCloseButtonTag);
    const auto addPressable = [this](std::string_view image, int tag, float scale) {
        // The factor is multiplied by the screen's height scale, so the buttons keep their size
        // relative to the picture.
        m_snapshotLayer->addButton(image, tag, TO_SCALE_HEIGHT() * scale, 0, 0, "_", "selected");
    };
    addPressable("button/snapshot/facebook.png", kShareTag, 0.8f);
    addPressable("button/snapshot/email.png", kEmailTag, 0.7f);
    addPressable("button/snapshot/photos.png", kDeviceAlbumTag, 0.7f);
    addChild(m_snapshotLayer, kSnapshotZ);
}

void PBase::onSnapshotClick(Node* button, QFTouchEvent* /*event*/) {
    switch (button->getTag()) {
        case kShareTag: {
            playSound("Common:button");
            const std::string path = Sharing::saveCaptureForSharing();
            // Saving the capture can fail, so the file is checked before it is handed on.
            if (Sharing::hasAttachment(path, "onSnapshotClick")) Sharing::shareOnline(path);
            break;
        }
        case kEmailTag: {
            playSound("Common:button");
            const std::string path = Sharing::saveCaptureForSharing();
            if (Sharing::hasAttachment(path, "onSnapshotClick")) Sharing::sendByEmail(path);
            break;
        }
        case kDeviceAlbumTag:
            // Tested before the sound, so that a tap which is not accepted stays silent.
            if (!Sharing::acceptDeviceAlbumTap()) break;
            playSound("Common:button");
            Sharing::saveCaptureToDeviceAlbum();
            break;
        case kCloseButtonTag:
            playSound("Common:close");
            // Ends what photograph began, just as closing the photo layer does after
            // onCustomCameraClick.
            onSnapshotClosed();
            break;
        default: break;
    }
}

void PBase::contestAlterClicked(int code, const std::string& answer) {
    if (!Sharing::isYesToContest(code, answer)) return;
    // Saves the capture only after a yes. A scene with a picture of its own overrides this method,
    // as the album does.
    const std::string path = Sharing::saveCaptureForSharing();
    if (Sharing::hasAttachment(path, "contestAlterClicked")) Sharing::enterContest(path);
}

// The main map's controls

void PBase::initMapControls() {
    // There is no scene to go back to from the main map, so here the key asks whether to quit.
    addChild(TQToolbar::createBackKey([] { QFUtils::callaction_void(JavaAction::kAskToQuit); }));
    initPopupMenu();
    m_forParentsButton = addParkedButton("button/forParents.png", kButtonMargin, [](Node*, QFTouchEvent*) {
        playSound("Common:button");
        MakerServices::showParentsPage();
    });
    // The button is made even for stores that forbid it, but kept invisible, and
    // onEnterTransitionDidFinish does not roll it in.
    if (MakerServices::hidesParentsPage()) {
        m_forParentsButton->setVisible(false);
        m_forParentsButton->setOpacity(0);
    }
    m_privacyButton = addParkedButton("button/privacypolicy.png", kPrivacyButtonX, [](Node*, QFTouchEvent*) {
        playSound("Common:button");
        MakerServices::showPrivacyPolicy();
    });
}

void PBase::initPopupMenu() {
    // Gives the menu's buttons the same quiet reaction to a tap, instead of their default
    // movement.
    const auto calm = [](QFButton* button) {
        button->setClickAniType(QFButton::ClickAniType::Squash);
        button->noClickMoveEffect();
    };
    m_popupMenu = TQPopupMenu::create([this](Node* button, QFTouchEvent* event) { onPopupMenuClick(button, event); });
    m_popupMenu->setAutoCloseMenu(true);
    calm(m_popupMenu->setMainButton("button/menu.png", rightCornerX(), visibleSize().height - kButtonMargin,
                                    kMenuButtonTag, 1, {}, {}, kButtonZ));
    // The menu widget knows the music button by this tag, and so onPopupMenuClick has no case for
    // it.
    calm(m_popupMenu->addVerticalButton("button/music_on.png", kMusicButtonTag));
    calm(m_popupMenu->addVerticalButton("button/camera.png", kCameraTag));
    if (!MakerServices::hidesInfoDialog()) calm(m_popupMenu->addVerticalButton("button/rate.png", kInfoTag));
    // A debug build always has this button, because there it opens the menu of test games.
    if (DEBUG_APP || MakerServices::offersMoreGames()) {
        calm(m_popupMenu->addFixedVerticalButton("button/moregame.png", kMoreGamesTag));
    }
    m_popupMenu->setMusicButtonFile("button/music_on.png", "button/music_off.png");
    m_popupMenu->saveCurrentPosition();
    m_uiLayer->addChild(m_popupMenu, kOverlayZ);
}

void PBase::onPopupMenuClick(Node* button, QFTouchEvent* /*event*/) {
    switch (button->getTag()) {
        case kMenuButtonTag: playSound("Common:button"); break;
        case kCameraTag:
            // The key differs from that of the corner camera button, so the two intervals are
            // counted apart.
            if (QFUtils::canClick("camera", kCameraIntervalMs)) showSnapshot();
            break;
        case kInfoTag: showInfoDialog(); break;
        case kMoreGamesTag:
            playSound("Common:button");
            // Chosen at compile time, but this is not a template, so both branches must compile in
            // each build.
            if constexpr (DEBUG_APP) {
                TestGameMenu::show();
            } else {
                MakerServices::showMoreGames();
            }
            break;
        default: break;
    }
}

void PBase::showInfoDialog() {
    playSound("Common:popup");
    MakerServices::showInfoDialog();
}

}  // namespace glim
