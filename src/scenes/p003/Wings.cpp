/*
 * Keeps the pair of wings through all steps: swaps their style pictures, passes strokes on to the
 * paint layer and saves each wing as a picture. prepare comes first, and initDrawLayer follows
 * once the style is settled, as it ties masks and hit shapes to that style. A stroke runs from one
 * of the begin methods through continueStroke to endStroke, and a non-empty m_strokeSound marks it
 * as running. If there is no paint layer no stroke starts, and the later calls do nothing.
 */
#include "scenes/p003/Wings.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/Common.h"
#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "framework/QFSprite.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "game/show/CraftedPictures.h"
#include "paint/HVDrawLayer.h"
#include "scenes/p003/PolygonShape.h"

namespace glim {
namespace {

/// What each wing is called in the layout, in the colouring layer and in the shape file.
struct Wing {
    const char* sprite;
    const char* mask;
    const char* part;
    int body;
    bool mirrored;
};

constexpr Wing kWings[] = {{"001", "001_mask", "wing_left", 1, false}, {"002", "002_mask", "wing_right", 2, true}};

/// From a menu's position, at the edge of the screen, to its items.
constexpr Vec2 kToMenuItems{-60, 0};
constexpr float kHintMoveSeconds = 1.3f;

constexpr Size kPictureSize{496, 746};
/// From the point where the wings meet to the nearer edge of a wing's picture.
constexpr float kRootMargin = 42;
/// The tall style is saved smaller, and with its root lower down.
constexpr int kTallStyle = 1;
constexpr float kTallScale = 0.9f;
constexpr float kTallRootHeight = 0.415f;

}  // namespace

std::string wingsFile(const std::string& name) {
    return "game/03_minigame/p003/" + name;
}

void Wings::prepare() {
    m_layer = m_scene.layer("wing_mask");
    m_layer->setScale(0);
    showStyle(m_style);
}

void Wings::bounce() {
    HVActionHelper::playBounceAction(m_layer, 1, true);
}

// Tests the upright boxes, which is coarser than the outlines that continueStroke uses for the
// sound.
bool Wings::isUnder(Vec2 worldPoint) const {
    return std::ranges::any_of(kWings, [this, worldPoint](const Wing& wing) {
        return m_scene.sprite(wing.sprite)->getContentRectInWorld().contains(worldPoint);
    });
}

// Hints

void Wings::showHint(Vec2 from, float delay) {
    HVTipHelper::playFingerDragTip(&m_scene, m_scene.convertToNodeSpace(from), positionIn(&m_scene, m_layer), delay,
                                   kEndless, {}, kHintMoveSeconds);
}

void Wings::showHintFromMenu(const Node& menu, float delay) {
    showHint(menu.getWorldPosition() + kToMenuItems, delay);
}

void Wings::stopHint() {
    HVTipHelper::stopFingerDragTip(&m_scene);
}

// The style

void Wings::showStyle(int style) {
    // Both wings share one picture and one mask: style 3 uses style/003.png and style/003_s.png.
    for (const Wing& wing : kWings) {
        HVUtils::replaceSpritePic(m_scene.sprite(wing.sprite), wingsFile(fmt::format("style/{:03}.png", style)));
        HVUtils::replaceSpritePic(m_scene.sprite(wing.mask), wingsFile(fmt::format("style/{:03}_s.png", style)));
    }
}

void Wings::replaceWings(int style) {
    m_style = style;
    showStyle(style);
    HVUtils::playParticle("particles/wingchange002.plist", m_layer);
    HVUtils::playParticle("particles/wingchange003.plist", m_layer);
    playSound("P003:012");
    bounce();
}

// Paint

void Wings::initDrawLayer() {
    // Without a paint layer m_paint stays null, which the begin methods and protectPaint check.
    m_paint = HVDrawLayer::create(m_layer->getContentSize());
    if (!m_paint) return;
    m_paint->setAnchorPoint({0, 0});
    m_layer->addChild(m_paint);
    bringToFront(m_paint, m_layer);

    PolygonShape* shapes = PolygonShape::getInstance();
    shapes->addShapesWithFile(wingsFile("wingstyle.plist"));
    for (const Wing& wing : kWings) {
        // The mask goes to the paint layer before it is taken out of the layout. For style 3 the
        // bodies bound are style3_1 on the left and style3_2 on the right.
        m_paint->addRenderTexture(wing.part, m_scene.sprite(wing.mask));
        m_scene.layout()->removeSubNode(wing.mask);
        shapes->bindShapeToSprite(fmt::format("style{}_{}", m_style, wing.body), m_scene.sprite(wing.sprite));
    }
    shapes->mountNode(&m_scene, true, false);
}

void Wings::beginPainting(const QFTouchEvent& event, Vec2 tip, const std::string& picture) {
    if (!m_paint) return;
    for (const Wing& wing : kWings) {
        QFSprite* sprite = QFSprite::create(picture);
        // Returning here leaves m_strokeSound empty, so the moves that follow draw nothing.
        if (!sprite) return;
        sprite->setFlippedX(wing.mirrored);
        m_paint->changeRenderSprite(wing.part, sprite);
    }
    beginStroke(event, tip, "P003:014");
}

void Wings::beginErasing(const QFTouchEvent& event, Vec2 tip) {
    if (!m_paint) return;
    m_paint->changeToEraser(true);
    beginStroke(event, tip, "P003:013");
}

void Wings::beginStroke(const QFTouchEvent& event, Vec2 tip, const char* sound) {
    // The touch is copied, because endStroke may have to make up a lift when no event is at hand.
    m_finger = *event.touch;
    m_tip = tip;
    m_strokeSound = sound;
    m_paint->drawTouchAble(&event, "", tip);
}

void Wings::continueStroke(const QFTouchEvent& event, const Node& tool) {
    if (m_strokeSound.empty()) return;
    m_finger = *event.touch;
    m_paint->drawTouchMove(&event);

    const bool isOnAWing = std::ranges::any_of(kWings, [this, &tool](const Wing& wing) {
        return PolygonShape::getInstance()->isPointInPolygon(tool.getWorldPosition() + m_tip,
                                                             m_scene.sprite(wing.sprite));
    });
    // Moves come faster than the sound ends, so it is started again only when it has run out.
    if (isOnAWing && !Common::sound().isPlaying(m_strokeSound)) playSound(m_strokeSound);
}

void Wings::endStroke() {
    // Taking the sound away marks the stroke as over, so a second call, such as the one from
    // WingPaintStep::end after a release, does nothing.
    if (std::exchange(m_strokeSound, {}).empty()) return;
    QFTouchEvent lift;
    lift.touch = &m_finger;
    m_paint->drawTouchEnd(&lift);
}

void Wings::protectPaint() {
    if (m_paint) m_paint->protectRender();
}

// The pictures

void Wings::saveWingRender() {
    const bool isTall = m_style == kTallStyle;
    // The root is at y = 373 for most styles and about 309.6 for the tall one. In x it is at 454
    // for the left wing and 42 for the right.
    const float rootY = kPictureSize.height * (isTall ? kTallRootHeight : 0.5f);
    // A bounce still running would go on changing the scale that is set for the pictures.
    m_layer->stopActionByTag(HVActionHelper::kBounceTag);
    m_layer->setScale(isTall ? kTallScale : 1);
    saveWing(kLeftWingPicture, {kPictureSize.width - kRootMargin, rootY});
    saveWing(kRightWingPicture, {kRootMargin, rootY});
    m_layer->setScale(1);
}

void Wings::saveWing(const char* name, Vec2 root) {
    // The shift brings the layer's position onto the root. With the layer at (500, 300) and a root
    // at (454, 373), all moves by (-46, 73).
    saveCraftedPicture(*m_layer, Transform::translation(root - m_layer->getPosition()), kPictureSize, name);
}

}  // namespace glim
