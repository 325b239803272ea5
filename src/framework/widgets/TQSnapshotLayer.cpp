/*
 * Shows a captured picture in a stretched frame with a row of buttons below it. Both capturing
 * calls end in `show`, which replaces the photo sprite, fits the frame to the photo's proportions,
 * places the buttons and shrinks the layer if the frame is too large. With a flash, the controls
 * stay hidden until the flash action has run; otherwise they come up at once. Which row buttons
 * may appear is decided by the visibility saved when the layer first enters the stage.
 */
#include "framework/widgets/TQSnapshotLayer.h"

#include "bridge/Capture.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/widgets/TQToolbar.h"

namespace glim {
namespace {

constexpr std::string_view kFrameFile = "snapshotBg.png";
constexpr std::string_view kFlashFile = "snapshotEffect.png";

enum ZOrder { kFrameZ, kPhotoZ, kButtonZ, kFlashZ = 10010 };

constexpr float kFlashScale = 1000;
constexpr double kFlashSeconds = 0.25;
constexpr double kPauseAfterFlash = 0.3;

// Distances that are measured on the frame's picture stretch with it; the others are in points.
constexpr float kPortraitFrameTrim = 15;
constexpr float kPortraitPhotoShare = 0.8f;
constexpr float kPortraitCloseInset = 5;
constexpr float kSideShadowsOnFrame = 16;
constexpr float kLandscapeFrameTrim = 20;
constexpr float kLandscapePhotoShare = 0.775f;
constexpr float kLandscapeTopShare = 0.4f;
constexpr Vec2 kCloseInsetOnFrame{66, 42};
constexpr float kBottomShadowOnFrame = 34;
constexpr float kLoneButtonInset = 20;

}  // namespace

TQSnapshotLayer* TQSnapshotLayer::create(TouchCallback onButtonClick) {
    Sprite* frame = Sprite::create(kFrameFile);
    return frame ? make<TQSnapshotLayer>(*frame, std::move(onButtonClick)) : nullptr;
}

// The default scales come from the window as it is now: a picture 600 wide in a window 720 wide
// gives 1.2.
TQSnapshotLayer::TQSnapshotLayer(Sprite& frame, TouchCallback onButtonClick)
    : m_frameSprite(&frame),
      m_onButtonClick(std::move(onButtonClick)),
      m_scaleToWidth(visibleSize().width / frame.getContentSize().width),
      m_scaleToHeight(visibleSize().height / frame.getContentSize().height) {
    catchTouchesEverywhere();
    setVisible(false);
    QFLayer::setEnabled(false);
    addChild(m_frameSprite, kFrameZ);
    addChild(TQToolbar::createBackKey([this] { hide(true); }));
}

void TQSnapshotLayer::onEnter() {
    QFLayer::onEnter();
    // Later entries must not save again: `hide` leaves the row buttons invisible, and that would
    // be recorded as their own state.
    if (!std::exchange(m_saveVisibleOnEnter, false)) return;
    for (QFButton* button : m_buttons) button->saveCurrentVisible();
}

QFButton* TQSnapshotLayer::addButton(std::string_view file, int tag, float scale, float x, float y,
                                     std::string_view separator, std::string_view suffix, int touchPriority) {
    QFButton* button = QFButton::create(file);
    button->setGlobalZOrder(getGlobalZOrder());
    button->setScale(scale);
    button->setPosition({x, y});
    button->setSelectedSpriteSuffix(separator, suffix);
    if (!separator.empty() && !suffix.empty()) button->noClickMoveEffect();
    button->setTouchPriority(touchPriority);
    button->setOnClick([layer = Weak(this)](Node* node, QFTouchEvent* event) {
        if (layer) layer->onButtonClick(node, event);
    });
    button->setEnabled(false);
    if (tag == kCloseButtonTag) {
        m_closeButton = button;
    } else {
        m_buttons.emplace_back(button);
    }
    addChild(button, kButtonZ, tag);
    return button;
}

void TQSnapshotLayer::onButtonClick(Node* node, QFTouchEvent* event) {
    // Hides without a report, as the `notify` below already delivers this click.
    if (node->getTag() == kCloseButtonTag) hide(false);
    notify(m_onButtonClick, node, event);
}

// Showing and hiding

void TQSnapshotLayer::snapShow(Node* node, const Rect& rect, bool flash, bool framePixels) {
    show(QFUtils::captureScreen(node, rect, framePixels), flash);
}

void TQSnapshotLayer::snapShow(const std::string& imageFile, bool flash) {
    show(QFUtils::captureScreenFromFile(imageFile), flash);
}

void TQSnapshotLayer::show(Texture* texture, bool flash) {
    if (!texture) return;
    removeChild(m_snapshotSprite);
    m_snapshotSprite = Sprite::createWithTexture(texture);
    // Anchored at the middle of its top edge, which is the point both layouts position.
    m_snapshotSprite->setAnchorPoint({0.5f, 1});
    addChild(m_snapshotSprite, kPhotoZ);

    m_frameSprite->setPosition(visibleSize().center());
    if (visibleSize().height > visibleSize().width) {
        layOutPortrait();
    } else {
        layOutLandscape();
    }
    // The row needs the photo and the frame in their final scale and place, so it comes after
    // either layout.
    layOutButtonRow();
    shrinkToWindow();

    setVisible(true);
    if (flash) {
        playCameraEffect();
    } else {
        setControlVisibleEnabled(true);
    }
}

void TQSnapshotLayer::hide(bool report) {
    setVisible(false);
    setControlVisibleEnabled(false);
    if (report && m_closeButton) notify(m_onButtonClick, m_closeButton.get(), nullptr);
}

void TQSnapshotLayer::setControlVisibleEnabled(bool on) {
    setEnabled(on, true);
    for (QFButton* button : m_buttons) button->setVisible(on && button->getSavedVisible());
    if (m_closeButton) m_closeButton->setVisible(on);
    if (m_snapshotSprite) m_snapshotSprite->setVisible(on);
    m_frameSprite->setVisible(on);
}

void TQSnapshotLayer::playCameraEffect() {
    if (!m_flashSprite) {
        m_flashSprite = Sprite::create();
        m_flashSprite->setImage(kFlashFile);
        m_flashSprite->setScale(kFlashScale);
        addChild(m_flashSprite, kFlashZ);
    }
    setControlVisibleEnabled(false);
    m_flashSprite->setWorldPosition(visibleSize().center());
    m_flashSprite->stopAllActions();
    m_flashSprite->setVisible(true);
    m_flashSprite->setOpacity(255);
    // The controls come up 0.25 + 0.3 = 0.55 seconds after the start. The last step asks
    // `isVisible`, so a layer closed in the meantime does not get its controls back. The prefix on
    // `hide` is needed because the member of that name would be found first.
    m_flashSprite->runAction(sequence(fadeOut(kFlashSeconds), glim::hide(),
                                      after(kPauseAfterFlash, [this] { setControlVisibleEnabled(isVisible()); })));
}

// Layout

void TQSnapshotLayer::layOutPortrait() {
    const Size photo = m_snapshotSprite->getContentSize();
    const Size frame = m_frameSprite->getContentSize();
    // Gives the frame the photo's proportions, less 15 points of height. A frame 600 points wide
    // after scaling and a photo of 600 by 1000 make it 600 * 1000 / 600 - 15 = 985 high.
    const float frameHeight = frame.width * m_scaleToWidth * photo.height / photo.width - kPortraitFrameTrim;
    m_frameSprite->setScale(m_scaleToWidth, frameHeight / frame.height);
    const Rect box = m_frameSprite->getBoundingBox();

    const float photoWidth = visibleSize().width * kPortraitPhotoShare;
    // The margin left at each side, without the shadows, is used above the photo as well. With a
    // 600 point window and a frame at scale 1 that is 600 wide: (600 - 16 - 480) / 2 = 52.
    const float margin = (box.width - kSideShadowsOnFrame * m_scaleToWidth - photoWidth) / 2;
    m_snapshotSprite->setScale(photoWidth / photo.width);
    m_snapshotSprite->setPosition({box.center().x, box.top() - margin});

    if (!m_closeButton) return;
    m_closeButton->setAnchorPoint({1, 1});
    m_closeButton->setPosition({box.right() - kPortraitCloseInset, box.top()});
}

void TQSnapshotLayer::layOutLandscape() {
    const Size photo = m_snapshotSprite->getContentSize();
    const Size frame = m_frameSprite->getContentSize();
    const float frameWidth = frame.height * m_scaleToHeight * photo.width / photo.height - kLandscapeFrameTrim;
    m_frameSprite->setScale(frameWidth / frame.width, m_scaleToHeight);
    const Rect box = m_frameSprite->getBoundingBox();

    const float photoHeight = visibleSize().height * kLandscapePhotoShare;
    m_snapshotSprite->setScale(photoHeight / photo.height);
    // Of the free height, 40% goes above the photo and 60% below, where the buttons sit. In a
    // frame and window 720 high the photo takes 558 and leaves 162: 64.8 above and 97.2 below.
    m_snapshotSprite->setPosition({box.center().x, box.top() - (box.height - photoHeight) * kLandscapeTopShare});

    if (!m_closeButton) return;
    m_closeButton->setAnchorPoint(kAnchorCenter);
    m_closeButton->setPosition({box.right() - kCloseInsetOnFrame.x * m_frameSprite->getScaleX(),
                                box.top() - kCloseInsetOnFrame.y * m_frameSprite->getScaleY()});
}

void TQSnapshotLayer::layOutButtonRow() {
    const Rect photo = m_snapshotSprite->getBoundingBox();
    const float floor = m_frameSprite->getBoundingBox().bottom() + kBottomShadowOnFrame * m_frameSprite->getScaleY();
    const float y = (photo.bottom() + floor) / 2;

    float spare = photo.width;
    // Hidden buttons are counted as well and keep their place in the row.
    for (const QFButton* button : m_buttons) spare -= button->getContentScaleSize().width;
    // Several buttons get equal gaps, also at both ends: a photo 600 wide and two buttons of 100
    // leave 400 / 3 = 133.3. A lone button of 100 gets 480 before it and ends 20 short of the
    // photo's right edge.
    const float gap = m_buttons.size() == 1 ? spare - kLoneButtonInset : spare / (m_buttons.size() + 1.0f);
    float x = photo.left();
    for (QFButton* button : m_buttons) {
        const float width = button->getContentScaleSize().width;
        button->setPosition({x + gap + width / 2, y});
        x += gap + width;
    }
}

void TQSnapshotLayer::shrinkToWindow() {
    const Size window = visibleSize();
    // The box is in the layer's own coordinates, so the layer's scale does not enter into it. A
    // frame 900 high in a window 720 high gives 0.8, and a frame that fits leaves the scale as it
    // was.
    const Size frame = m_frameSprite->getBoundingBox().size();
    if (frame.width > window.width) {
        setScale(window.width / frame.width);
    } else {
        setScale(frame.height > window.height ? window.height / frame.height : getScale());
    }
}

}  // namespace glim
