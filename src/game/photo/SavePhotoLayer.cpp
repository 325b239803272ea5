/*
 * Shows the last screen capture in a frame that suits the window, and routes the buttons to
 * sharing, e-mail, the contest, the device album or the game album. init builds the layout first,
 * because the frame, the album icon and the dialog all hang on it. The buttons that send write the
 * capture to a file at the moment of the tap and go on only if there is a path. Saving to the game
 * album ends in a flight of the thumbnail into the album icon. Closing the dialog tells the caller
 * and removes the layer.
 */
#include "game/photo/SavePhotoLayer.h"

#include "app/HVUtils.h"
#include "bridge/Capture.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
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

constexpr int kLayerZ = 9001;
constexpr int kAlbumIconZ = 1000;
constexpr float kAlbumIconMargin = 10;
constexpr float kCloseSeconds = 0.7f;
constexpr float kFlightSeconds = 0.5f;
constexpr Size kIconSize{216, 162};

}  // namespace

SavePhotoLayer* SavePhotoLayer::show(Callback closed) {
    auto* layer = makeWithInit<SavePhotoLayer>(std::move(closed));
    director().getRunningScene()->addChild(layer, kLayerZ);
    return layer;
}

bool SavePhotoLayer::init(Callback closed) {
    m_layout = createCenteredLayout("game/json/savealbum.json", {"bg001", "cancel"});
    if (!m_layout || !QFLayer::init() || !chooseFrame() || !initAlbumIcon()) return false;
    Node* panel = m_layout->getSubNode("bg001");
    // The panel is spared, so its buttons keep their touches and only those beside it raise
    // sparkles.
    panel->getParent()->addChild(FingerSparkles::create(*this, panel), panel->getLocalZOrder());

    m_dialog = TQModalDialog::create(m_layout, false);
    m_dialog->setOnDialogClose([this, closed = std::move(closed)](TQModalDialog*) {
        // The layer stays for 0.7 seconds after the dialog closes, and only then reports and goes.
        HVUtils::delayExecuteWithNode(this, kCloseSeconds, [this, closed] {
            // Comes before the removal, which can destroy the layer; nothing after that call
            // touches a member.
            notify(closed);
            removeFromParent();
            // By the next step this layer is gone, and its pictures can go too.
            service<Scheduler>().scheduleOnce(nullptr, "", 2 * kStepSeconds, [] { director().purgeCachedData(); });
        });
    });
    addChild(m_dialog);

    initButtonsClickEvent();
    // Without a capture the bare mask stays in the frame and m_icon stays null.
    if (Texture* capture = QFUtils::getLastScreenShotTexture()) {
        mountPhoto(*capture, *m_frame);
        initIconRender(*capture);
    }
    m_dialog->show(TQModalDialogAnimationType::EaseBack);
    return true;
}

// Shows one pair of photo and border nodes and hides the other two. A visible size of 960 by 640
// has the ratio 1.5, so "photo_iphone4" becomes m_frame. A layout without that node makes init
// fail.
bool SavePhotoLayer::chooseFrame() {
    const std::string chosen = photoShapeFor(visibleSize());
    for (const PhotoShape& shape : kPhotoShapes) {
        const std::string suffix(shape.suffix);
        HVUtils::setIsShowLayerJsonNodes(m_layout, suffix == chosen, {"photo_" + suffix, "border_" + suffix});
    }
    m_frame = m_layout->getSubSprite("photo_" + chosen);
    return m_frame != nullptr;
}

bool SavePhotoLayer::initAlbumIcon() {
    m_albumIcon = QFSprite::create("game/01_common/ui/albumicon.png");
    if (!m_albumIcon) return false;
    // The layout is centred, so the window's left edge lies at half the difference of the widths.
    // With a layout of 1024 and a window of 960 that is 32, and the icon starts at 42.
    const float windowLeft = (m_layout->getContentSize().width - visibleSize().width) / 2;
    m_albumIcon->setAnchorPoint({});
    m_albumIcon->setScale(0.9f);
    m_albumIcon->setPosition({windowLeft + kAlbumIconMargin, kAlbumIconMargin});
    // Stays unseen until a photo is saved to the game album.
    m_albumIcon->setOpacity(0);
    m_layout->addChild(m_albumIcon, kAlbumIconZ);
    return true;
}

void SavePhotoLayer::initButtonsClickEvent() {
    const auto onClick = [this](std::string_view name, Callback action) {
        m_layout->setSubNodeOnClick(name, [action = std::move(action)](Node*, QFTouchEvent*) { action(); });
    };
    onClick("cancel", [this] {
        m_dialog->close();
        playSound("Common:close");
    });
    onClick("share", [] {
        playSound("Common:button");
        const std::string path = Sharing::saveCaptureForSharing();
        if (Sharing::hasAttachment(path, "initButtonsClickEvent")) Sharing::shareOnline(path);
    });
    onClick("show", [] {
        playSound("Common:button");
        // The handler is static and holds no layer, so the answer may come after this dialog has
        // gone.
        Sharing::askAboutContest(contestAlterClicked);
    });
    onClick("email", [] {
        playSound("Common:button");
        const std::string path = Sharing::saveCaptureForSharing();
        if (Sharing::hasAttachment(path, "initButtonsClickEvent")) Sharing::sendByEmail(path);
    });
    onClick("toipad", [this] { saveToDeviceAlbum(); });
    onClick("togame", [this] { saveToGameAlbum(); });
}

void SavePhotoLayer::contestAlterClicked(int code, const std::string& answer) {
    if (!Sharing::isYesToContest(code, answer)) return;
    const std::string path = Sharing::saveCaptureForSharing();
    if (Sharing::hasAttachment(path, "contestAlterClicked")) Sharing::enterContest(path);
}

void SavePhotoLayer::initIconRender(Texture& capture) {
    m_icon = createThumbnail(capture, kIconSize);
    if (!m_icon) return;
    m_icon->setVisible(false);
    // One above the album icon, so that the photo flies in over it.
    m_layout->addChild(m_icon, kAlbumIconZ + 1);
}

void SavePhotoLayer::saveToDeviceAlbum() {
    // Asked first, so that a tap that does not count is silent and saves nothing. The voice is
    // kept for a save that succeeded.
    if (!Sharing::acceptDeviceAlbumTap()) return;
    playSound("Common:button");
    if (Sharing::saveCaptureToDeviceAlbum()) HVUtils::playVoice("Common:044");
}

void SavePhotoLayer::saveToGameAlbum() {
    // A failed save ends here, with no sound, no flight and no news for the main map.
    if (!DataManager::savePhotoToAlter(m_icon)) return;
    playSound("Common:button");
    playPhotoIntoAlbumAni();
    setSavedPhotos(true);
}

// Puts the thumbnail back to full size over the frame before each flight, since the previous one
// left it tiny, faded and hidden.
void SavePhotoLayer::playPhotoIntoAlbumAni() {
    m_albumIcon->stopAllActions();
    m_albumIcon->runAction(fadeIn(0.3));

    // Also cancels the last step of an earlier flight, which would fade the album icon out during
    // this one.
    m_icon->stopAllActions();
    m_icon->setVisible(true);
    m_icon->setOpacity(255);
    m_icon->setScale(1);
    m_icon->setPosition(positionFor(m_icon, m_frame));

    // The icon is anchored at its corner, so a point on its area is taken in world space and
    // brought into the layout, where the thumbnail moves.
    const Vec2 album = m_layout->convertToNodeSpace(worldPointOf(m_albumIcon));
    const auto arrive = [this] {
        playSound("Common:037");
        HVUtils::playParticle("particles/magic002.plist", m_albumIcon);
        HVUtils::playVoice("Common:044");
    };
    // The flight lasts 0.5 seconds, by which time the album icon has faded in. Shaking, fading and
    // waiting add 0.7, so the icon starts to fade at 1.2 and is gone at 1.5. The turn of 720
    // degrees and the opposite shakes of 15 leave the thumbnail upright.
    m_icon->runAction(
        sequence(spawn(moveTo(kFlightSeconds, album), scaleTo(kFlightSeconds, 0.05f), rotateBy(kFlightSeconds, 720)),
                 call(arrive), ease(Ease::BackOut, rotateBy(0.1, 15)), ease(Ease::BackOut, rotateBy(0.1, -15)),
                 fadeOut(0.15), hide(), after(0.35, [this] { m_albumIcon->runAction(fadeOut(0.3)); })));
}

}  // namespace glim
