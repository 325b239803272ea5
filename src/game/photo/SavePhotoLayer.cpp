#include "game/photo/SavePhotoLayer.h"

#include <algorithm>

#include "app/HVUtils.h"
#include "bridge/Capture.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "framework/QFSprite.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/photo/PhotoShape.h"
#include "game/photo/Sharing.h"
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

enum class Fit { Cover, Inside };

/// Begins a picture of `size` with the capture in its middle.
RenderTexture* beginPicture(Texture& capture, Size size, Fit fit) {
    RenderTexture* picture = RenderTexture::create(size);
    if (!picture) return nullptr;
    const float byWidth = size.width / capture.getSize().width;
    const float byHeight = size.height / capture.getSize().height;
    Sprite* photo = Sprite::createWithTexture(&capture);
    photo->setScale(fit == Fit::Cover ? std::max(byWidth, byHeight) : std::min(byWidth, byHeight));
    photo->setPosition(size.center());
    picture->beginWithClear();
    picture->drawNode(*photo);
    return picture;
}

}  // namespace

SavePhotoLayer* SavePhotoLayer::show(Callback closed) {
    auto* layer = makeWithInit<SavePhotoLayer>(std::move(closed));
    director().getRunningScene()->addChild(layer, kLayerZ);
    return layer;
}

bool SavePhotoLayer::init(Callback closed) {
    m_layout = createCenteredLayout("game/json/savealbum.json", {"bg001", "cancel"});
    if (!m_layout || !QFLayer::init() || !chooseFrame() || !initAlbumIcon()) return false;
    initSparkles();

    m_dialog = TQModalDialog::create(m_layout, false);
    m_dialog->setOnDialogClose([this, closed = std::move(closed)](TQModalDialog*) {
        HVUtils::delayExecuteWithNode(this, kCloseSeconds, [this, closed] {
            notify(closed);
            removeFromParent();
            // By the next step this layer is gone, and its pictures can go too.
            service<Scheduler>().scheduleOnce(nullptr, "", 2 * kStepSeconds, [] { director().purgeCachedData(); });
        });
    });
    addChild(m_dialog);

    initButtonsClickEvent();
    if (Texture* capture = QFUtils::getLastScreenShotTexture()) {
        initRenderShow(*capture);
        initIconRender(*capture);
    }
    m_dialog->show(TQModalDialogAnimationType::EaseBack);
    return true;
}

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
    const float windowLeft = (m_layout->getContentSize().width - visibleSize().width) / 2;
    m_albumIcon->setAnchorPoint({});
    m_albumIcon->setScale(0.9f);
    m_albumIcon->setPosition({windowLeft + kAlbumIconMargin, kAlbumIconMargin});
    m_albumIcon->setOpacity(0);
    m_layout->addChild(m_albumIcon, kAlbumIconZ);
    return true;
}

void SavePhotoLayer::initSparkles() {
    Node* panel = m_layout->getSubNode("bg001");
    QFLayer* catcher = QFLayer::create();
    panel->getParent()->addChild(catcher, panel->getLocalZOrder());
    catcher->setCustomizeTouchRect({Vec2(), director().getDesignSize()}, true);

    catcher->setOnTouchAble([this, panel](Node*, QFTouchEvent* event) {
        if (panel->getLocalBounds().contains(fingerIn(panel, event))) return false;
        if (!m_sparkles) m_sparkles = HVUtils::playParticle("particles/change01.plist", this);
        if (!m_sparkles) return false;
        m_sparkles->setAutoRemoveOnFinish(false);
        m_sparkles->resetSystem();
        m_sparkles->setPosition(fingerIn(this, event));
        return true;
    });
    catcher->setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        m_sparkles->setPosition(fingerIn(this, event));
        return false;
    });
    catcher->setOnTouchEnded([this](Node*, QFTouchEvent*) { m_sparkles->stopSystem(); });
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
        Sharing::shareOnline(Sharing::saveCaptureForSharing());
    });
    onClick("show", [] {
        playSound("Common:button");
        Sharing::askAboutContest(contestAlterClicked);
    });
    onClick("email", [] {
        playSound("Common:button");
        Sharing::sendByEmail(Sharing::saveCaptureForSharing());
    });
    onClick("toipad", [this] { saveToDeviceAlbum(); });
    onClick("togame", [this] { saveToGameAlbum(); });
}

void SavePhotoLayer::contestAlterClicked(int code, const std::string& answer) {
    if (Sharing::isYesToContest(code, answer)) Sharing::enterContest(Sharing::saveCaptureForSharing());
}

void SavePhotoLayer::initRenderShow(Texture& capture) {
    const Size size = m_frame->getContentSize();
    RenderTexture* photo = beginPicture(capture, size, Fit::Cover);
    if (!photo) return;
    Sprite* mask = Sprite::createWithSpriteFrame(&m_frame->getSpriteFrame());
    mask->setPosition(size.center());
    mask->setBlendFunc(kBlendMask);
    photo->drawNode(*mask);
    photo->end();

    photo->setPosition(m_frame->getPosition());
    photo->setScale(m_frame->getScale());
    m_frame->getParent()->addChild(photo, m_frame->getLocalZOrder());
    m_frame->setVisible(false);
}

void SavePhotoLayer::initIconRender(Texture& capture) {
    m_icon = beginPicture(capture, kIconSize, Fit::Inside);
    if (!m_icon) return;
    m_icon->end();
    m_icon->setCascadeOpacityEnabled(true);
    m_icon->setVisible(false);
    m_layout->addChild(m_icon, kAlbumIconZ + 1);
}

void SavePhotoLayer::saveToDeviceAlbum() {
    if (!Sharing::acceptDeviceAlbumTap()) return;
    playSound("Common:button");
    if (Sharing::saveCaptureToDeviceAlbum()) HVUtils::playVoice("Common:044");
}

void SavePhotoLayer::saveToGameAlbum() {
    if (!DataManager::savePhotoToAlter(m_icon)) return;
    playSound("Common:button");
    playPhotoIntoAlbumAni();
    setSavedPhotos(true);
}

void SavePhotoLayer::playPhotoIntoAlbumAni() {
    m_albumIcon->stopAllActions();
    m_albumIcon->runAction(fadeIn(0.3));

    m_icon->stopAllActions();
    m_icon->setVisible(true);
    m_icon->setOpacity(255);
    m_icon->setScale(1);
    m_icon->setPosition(positionFor(m_icon, m_frame));

    const Vec2 album = m_layout->convertToNodeSpace(worldPointOf(m_albumIcon));
    const auto arrive = [this] {
        playSound("Common:037");
        HVUtils::playParticle("particles/magic002.plist", m_albumIcon);
        HVUtils::playVoice("Common:044");
    };
    m_icon->runAction(
        sequence(spawn(moveTo(kFlightSeconds, album), scaleTo(kFlightSeconds, 0.05f), rotateBy(kFlightSeconds, 720)),
                 call(arrive), ease(Ease::BackOut, rotateBy(0.1, 15)), ease(Ease::BackOut, rotateBy(0.1, -15)),
                 fadeOut(0.15), hide(), after(0.35, [this] { m_albumIcon->runAction(fadeOut(0.3)); })));
}

}  // namespace glim
