/*
 * Builds the album scene and lets the player hang recent photos in the tree's frames. The set-up
 * makes one frame per slot, lays the recent photos out as draggable candidates and moves one share
 * layout into a dialog. A dropped candidate goes through replacePhoto, which flies it to a frame,
 * and then hang, which saves the choice before it changes the frame's picture. A tapped frame
 * leads to showFrameDialog, which also sets m_sharedFile, the file that the share and contest
 * buttons send. A frame's enabled state tells whether it holds a photo, and both the taps and the
 * drag hint depend on it.
 */
#include "game/album/P011.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "bridge/Files.h"
#include "bridge/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/photo/PhotoMount.h"
#include "game/photo/PhotoShape.h"
#include "game/photo/Sharing.h"
#include "game/play/FingerSparkles.h"
#include "game/play/Staging.h"
#include "game/progress/Photos.h"

namespace glim {
namespace {

// Nothing else here reads this constant; it exists for the call, which runs with the program's
// static initialization.
const PLoader kLoader = P011::registration();

// kSparklesZ and kDialogZ order children of the scene, while kHeldZ lifts a candidate among the
// siblings in its own parent.
enum ZOrder { kSparklesZ = -1, kHintZ = 1, kHeldZ = 1000, kDialogZ = 1000 };
/// The dialog's photo lies this much over its mask.
constexpr int kPhotoOverMaskZ = 1;

// Indexed by slot - 1, so slot 3 hangs at 38.
constexpr std::array<float, DataManager::kPhotoSlots> kFrameTilts{-25, 10, 38, 15, -15};
// Measured in world coordinates between the dropped photo and a frame; a distance of exactly 150
// is already a miss.
constexpr float kHangRadius = 150;
constexpr float kHangSeconds = 0.3f;
constexpr float kLiftSeconds = 0.2f;
constexpr const char* kFrameTapKey = "click_photo";
constexpr int kFrameTapIntervalMs = 800;

/// Null for an empty slot, and for a photo whose icon is gone.
QFSprite* createIcon(const std::string& photoName) {
    if (photoName == DataManager::kEmptyAlbumSlot) return nullptr;
    return QFSprite::create(DataManager::getPhotoIconPath(photoName));
}

// The user tag is a float, but slot numbers are small whole numbers, so the cast gives back
// exactly what initPhotoIcons stored.
int slotOf(const QFSprite& frame) {
    return static_cast<int>(frame.getUserTag());
}

}  // namespace

bool P011::init() {
    if (!SceneOf::init()) return false;
    addChild(FingerSparkles::create(*this), kSparklesZ);
    initPhotoIcons();
    initAlterIcons();
    initShareDialog();
    // initPhotoIcons stops at the first frame it cannot build, so a short list means that the
    // scene must fail. Later code can then count on a frame for each slot.
    return std::ssize(m_frames) == DataManager::kPhotoSlots;
}

void P011::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showHomeButton();
    tipAlterIcon(2);
    if (!m_candidates.empty()) HVUtils::playVoice("P011:008", 0, 2);
}

void P011::initPhotoIcons() {
    QFSkeletonAnimation* tree = skeleton("leaf");
    auto photos = DataManager::getPhotos(true);
    // The resize pads as well as cuts: with two photos in the album, slots 3 to 5 get the empty
    // marker, and photos[slot - 1] is valid for each slot.
    photos.resize(DataManager::kPhotoSlots, DataManager::kEmptyAlbumSlot);

    for (int slot = 1; slot <= DataManager::kPhotoSlots; ++slot) {
        QFSprite* icon = createIcon(photos[slot - 1]);
        // An empty slot and a lost icon both end up with the outline picture, and both are
        // disabled below, so neither opens the dialog.
        QFSprite* frame = icon ? icon : QFSprite::create("game/03_minigame/p011/photoline.png");
        if (!frame || !tree->getParent()) return;

        // The first bone has no number: slot 1 hangs on "pho", slot 2 on "pho2".
        const std::string bone = slot == 1 ? "pho" : fmt::format("pho{}", slot);
        frame->setName(bone);
        frame->setUserTag(static_cast<float>(slot));
        frame->setEnabled(icon != nullptr);
        frame->setOnClick([this, frame](Node*, QFTouchEvent*) { clickedPhotoIcon(*frame); });
        frame->setAnchorPoint(tree->getSlotAnchorPoint(bone));
        // One step below the tree, so that the tree is drawn over the frames.
        tree->getParent()->addChild(frame, tree->getLocalZOrder() - 1);
        tree->bindNodeToBone(frame, bone, {}, true, kFrameTilts[slot - 1]);
        m_frames.push_back(frame);
    }
}

void P011::initAlterIcons() {
    const auto photos = DataManager::getPhotos(false);
    for (int i = 0; i < DataManager::kPhotoSlots; ++i) {
        // The layout's places serve only as patterns for position and order. They stay hidden, and
        // a candidate is put beside each one that has a photo.
        QFSprite* place = sprite(fmt::format("alter_{}", i + 1));
        place->setVisible(false);
        // The index is tested before photos[i] is read, because there may be fewer recent photos
        // than places.
        QFSprite* candidate = i < std::ssize(photos) && place->getParent() ? createIcon(photos[i]) : nullptr;
        if (!candidate) continue;

        copyProperties(place, candidate, false);
        candidate->setScale(1);
        candidate->setVisible(true);
        place->getParent()->addChild(candidate, place->getLocalZOrder());
        // Saved once the candidate is in place: this is the state to which a missed drop or a
        // failed save brings it back.
        candidate->saveCurrentProperties();
        // hang passes this name to setAlterAsAlbum, so it must stay the name of the photo's file.
        candidate->setUserString(photos[i]);
        addIconEvent(candidate);
        m_candidates.push_back(candidate);
    }
}

void P011::initShareDialog() {
    // The layout holds one share layer for each photo shape. All are hidden first, then the one
    // that suits the screen is taken out and given to the dialog.
    for (const PhotoShape& shape : kPhotoShapes) layer(fmt::format("share_layer_{}", shape.suffix))->setVisible(false);

    const std::string shape = photoShapeFor(visibleSize());
    QFLayer* content = layer("share_layer_" + shape);
    content->removeFromParent(false);
    content->setVisible(true);
    content->setPosition(visibleSize().center());
    m_dialog = TQModalDialog::create(content, false);
    addChild(m_dialog, kDialogZ);
    // The mask is never shown itself; showFrameDialog uses it to mount the photo.
    m_dialogMask = sprite("photo_" + shape);
    m_dialogMask->setVisible(false);

    sprite("close_" + shape)->setOnClick([this](Node*, QFTouchEvent*) {
        playSound("Common:close");
        // Counts as a tap on a frame, so that a double tap does not open the one under the button.
        QFUtils::canClick(kFrameTapKey, 1);
        logLine("QFUtils", "initShareDialog: close file");
        m_dialog->close();
    });
    sprite("share_" + shape)->setOnClick([this](Node*, QFTouchEvent*) {
        playSound("Common:button");
        // The member is read at the tap, not when the handler is made, so the file is that of the
        // photo now in the dialog.
        if (Sharing::hasAttachment(m_sharedFile, "initShareDialog")) Sharing::shareOnline(m_sharedFile);
    });
    // The answer arrives through a callback that may come after the scene has gone, hence the weak
    // reference.
    sprite("show_" + shape)->setOnClick([self = Weak(this)](Node*, QFTouchEvent*) {
        playSound("Common:button");
        Sharing::askAboutContest([self](int code, const std::string& answer) {
            if (self) self->contestAlterClicked(code, answer);
        });
    });
}

void P011::tipAlterIcon(float delay) {
    if (m_candidates.empty()) return;
    QFSprite* candidate = m_candidates.back();
    HVUtils::delayExecuteWithNode(candidate, delay, [this, candidate] {
        std::vector<QFSprite*> empty = m_frames;
        // Enabled frames hold photos, so erasing them leaves the empty ones. When none is left,
        // the hint points at any frame, since a full one can take a new photo too.
        std::erase_if(empty, std::mem_fn(&QFSprite::isEnabled));
        const QFSprite* target = service<Random>().pick(empty.empty() ? m_frames : empty);

        HVActionHelper::playBounceAction(candidate, kEndless, true);
        QFSprite* hand = HVTipHelper::playFingerDragTip(this, worldPointOf(candidate), worldPointOf(target));
        if (hand) hand->setLocalZOrder(kHintZ);
    });
}

void P011::addIconEvent(QFSprite* candidate) {
    candidate->noClickMoveEffect();
    candidate->setMoveAble(true);
    candidate->setOnTouchAble([this, candidate](Node*, QFTouchEvent* event) {
        playSound("Common:006");
        HVTipHelper::stopFingerDragTip(this);
        // The hint's endless bounce must stop before scale and opacity are restored, or it would
        // go on changing them.
        candidate->stopAllActions();
        candidate->restoreSavedScale();
        candidate->restoreSavedOpacity();
        candidate->setLocalZOrder(kHeldZ);
        candidate->runAction(
            spawn(moveTo(kLiftSeconds, fingerIn(candidate->getParent(), event)), rotateTo(kLiftSeconds, 0)));
        return true;
    });
    candidate->setOnTouchEnded([this, candidate](Node*, QFTouchEvent*) {
        if (!replacePhoto(candidate)) HVActionHelper::restoreNodeToSavedProperty(candidate, kHangSeconds);
        // After a hit the photo has already left m_candidates, so the next hint uses another one,
        // or none if the list is empty.
        tipAlterIcon(1.5f);
    });
}

bool P011::replacePhoto(QFSprite* candidate) {
    // The search runs in slot order and takes the first frame within the radius: a photo 140 from
    // slot 2 and 30 from slot 3 goes to slot 2.
    const auto near = std::ranges::find_if(m_frames, [candidate](const QFSprite* frame) {
        return worldPointOf(frame).distance(candidate->getWorldPosition()) < kHangRadius;
    });
    if (near == m_frames.end()) return false;

    QFSprite* frame = *near;
    // Disabled and taken off the list for the flight, so that it can be neither picked up again
    // nor chosen for a hint. hang undoes both if the save fails.
    candidate->setEnabled(false);
    candidate->stopAllActions();
    std::erase(m_candidates, candidate);
    // The move runs in the coordinates of the candidate's parent, while the frame hangs elsewhere
    // in the tree of nodes, so its position goes through world space.
    const Vec2 middle = candidate->getParent()->convertToNodeSpace(worldPointOf(frame));
    candidate->runAction(sequence(
        spawn(moveTo(kHangSeconds, middle), rotateTo(kHangSeconds, frame->getRotation() + 720), fadeOut(kHangSeconds)),
        call([this, candidate, frame] { hang(candidate, frame); })));
    return true;
}

void P011::hang(QFSprite* candidate, QFSprite* frame) {
    if (!DataManager::setAlterAsAlbum(candidate->getUserString(), slotOf(*frame))) {
        // It is still a recent photo, so it goes back among them.
        m_candidates.push_back(candidate);
        candidate->setEnabled(true);
        HVActionHelper::restoreNodeToSavedProperty(candidate, kHangSeconds);
        return;
    }
    playSound("P011:010");
    // The album is read again after the save, so the frame shows what was stored.
    frame->loadSpriteTexture(DataManager::getPhotoIconPath(DataManager::getPhotos(true)[slotOf(*frame) - 1]));
    // A frame that was empty can be tapped from now on.
    frame->setEnabled(true);
    playEffectAt("particles/magic.plist", this, worldPointOf(frame));
    candidate->removeFromParent();
    director().purgeCachedData();
}

void P011::clickedPhotoIcon(const QFSprite& frame) {
    // All frames share one key, so a tap on one also holds back the others for 800 ms.
    if (QFUtils::canClick(kFrameTapKey, kFrameTapIntervalMs)) showFrameDialog(slotOf(frame));
}

void P011::showFrameDialog(int slot) {
    const auto photos = DataManager::getPhotos(true);
    // The list is not padded here as it is in initPhotoIcons, so the slot may lie beyond its end.
    if (slot > std::ssize(photos)) return;
    const std::string& name = photos[slot - 1];
    Texture* photo = service<TextureCache>().addImage(DataManager::getPhotoPath(name));
    // Leaves before anything is changed, so the last photo and its shared file stay as they were.
    if (!photo) return;

    const std::string folder = QFUtils::getTemporaryFolderPath();
    // Folder and name are joined with nothing between them, so the folder's path must end in a
    // separator. A failed copy leaves m_sharedFile empty.
    const bool copied = !folder.empty() && QFUtils::copyFile(DataManager::getPhotoPath(name), folder + name);
    m_sharedFile = copied ? folder + name : "";
    logLine("QFUtils", "share file:" + m_sharedFile);

    if (m_dialogPhoto) m_dialogPhoto->removeFromParent();
    m_dialogPhoto = mountPhoto(*photo, *m_dialogMask, kPhotoOverMaskZ);
    // Comes after mountPhoto has used the texture and the former photo has left the dialog, so the
    // purge cannot take the picture too early.
    director().purgeCachedData();
    m_dialog->show(TQModalDialogAnimationType::EaseBack);
    playSound("Common:popup");
    HVUtils::playVoice("P011:009", 1);
}

void P011::contestAlterClicked(int code, const std::string& answer) {
    // The base class sends a capture of the screen; the album sends the copy of the photo in the
    // dialog instead.
    if (Sharing::isYesToContest(code, answer) && Sharing::hasAttachment(m_sharedFile, "contestAlterClicked")) {
        Sharing::enterContest(m_sharedFile);
    }
}

}  // namespace glim
