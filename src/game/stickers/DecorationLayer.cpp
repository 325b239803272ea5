/*
 * Puts stickers on a picture and keeps them to its opaque parts. init draws the picture once into
 * m_mask, and the random choice of a place and the check after a drag ask that mask. m_decorations
 * holds the stickers as nodes, while m_stickers lists them by category in the order they were
 * added; a sticker being thrown away has left the list but can still be a node. A touch runs
 * through pickUp, the moves and putDown.
 */
#include "game/stickers/DecorationLayer.h"

#include <algorithm>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "bridge/Time.h"
#include "engine/scene/RenderTexture.h"
#include "framework/QFSkeletonAnimation.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kStickerZ = 10;
constexpr int kCommonMaximum = 200;
/// How far beside the picture a sticker still holds.
constexpr int kReach = 20;
constexpr int kMostRandomDraws = 5000;
constexpr float kThrowSeconds = 2;

/// The picture as it looks when its middle is that of its own canvas; empty when it has no size.
Image renderMask(Node& picture) {
    RenderTexture* canvas = RenderTexture::create(picture.getContentSize());
    if (!canvas) return {};
    const Vec2 middle = picture.getContentSize().center();
    canvas->beginWithClear();
    // drawNode applies the picture's own position, scale and rotation, so this shift brings its
    // middle back to that of the canvas. If a middle of (100, 50) lands at (400, 300), the shift
    // is (-300, -250).
    canvas->drawNode(picture, Transform::translation(middle - picture.getNodeToParentTransform().apply(middle)));
    canvas->end();
    return canvas->toImage();
}

Node* createSticker(const std::string& file) {
    if (file.ends_with(".png")) return QFSprite::create(file);
    return QFSkeletonAnimation::createWithFile(file);
}

}  // namespace

bool DecorationLayer::init(Node* picture) {
    if (!picture || !picture->getParent() || !QFLayer::init()) return false;
    m_mask = renderMask(*picture);
    m_maximums[kCommonCategory] = kCommonMaximum;

    // The layer takes over size, anchor and position because its own coordinates serve as points
    // in the mask. Scale and rotation are already drawn into the mask.
    setContentSize(picture->getContentSize());
    setIgnoreAnchorPointForPosition(picture->isIgnoreAnchorPointForPosition());
    setAnchorPoint(picture->getAnchorPoint());
    setPosition(picture->getPosition());
    picture->getParent()->addChild(this, picture->getLocalZOrder() + 1);

    m_decorations = QFLayer::create();
    // addDecoration turns points into the space of this layer and uses them as positions inside
    // m_decorations, so the two must coincide.
    m_decorations->setContentSize(getContentSize());
    addChild(m_decorations);
    addTouchEvent();
    return true;
}

void DecorationLayer::setMaxDecorations(int max, const std::string& category) {
    m_maximums[category] = max;
}

int DecorationLayer::getMaxDecosCount(const std::string& category) const {
    const auto found = m_maximums.find(category);
    return found == m_maximums.end() ? 0 : found->second;
}

int DecorationLayer::getDecorationsCount(const std::string& category) const {
    const auto found = m_stickers.find(category);
    return found == m_stickers.end() ? 0 : static_cast<int>(found->second.size());
}

// Placing

bool DecorationLayer::isOpaqueAt(Vec2 point) const {
    return !HVUtils::isPointTransparentInImage(point, &m_mask);
}

bool DecorationLayer::isAddDecorationEnable(Vec2 worldPoint) const {
    const Vec2 point = convertToNodeSpace(worldPoint);
    // Looks along a cross of four arms and not along diagonals: a point 15 to the left of an
    // opaque edge passes, while a lone opaque spot 15 to the right and 15 up is missed.
    for (int distance = 0; distance <= kReach; ++distance) {
        for (const Vec2 direction : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
            if (isOpaqueAt(point + direction * static_cast<float>(distance))) return true;
        }
    }
    return false;
}

std::optional<Vec2> DecorationLayer::findRandomPlace() const {
    for (int draw = 0; draw < kMostRandomDraws; ++draw) {
        const Vec2 point{static_cast<float>(QFUtils::randomInt(m_mask.getWidth())),
                         static_cast<float>(QFUtils::randomInt(m_mask.getHeight()))};
        if (isOpaqueAt(point)) return point;
    }
    return std::nullopt;
}

Node* DecorationLayer::addDecoration(const std::string& file, std::optional<Vec2> worldPoint, bool movable,
                                     const std::string& category) {
    if (getDecorationsCount(category) >= getMaxDecosCount(category)) return nullptr;
    const std::optional<Vec2> point = worldPoint ? convertToNodeSpace(*worldPoint) : findRandomPlace();
    Node* sticker = point ? createSticker(file) : nullptr;
    if (!sticker) return nullptr;

    QFBase* base = convertToQFBase(sticker);
    base->setEnabled(movable);
    // putDown reads the category back from here to find the sticker's list.
    base->setUserString(category);
    base->noClickMoveEffect();
    sticker->setPosition(*point);
    m_decorations->addChild(sticker, kStickerZ);
    m_stickers[category].emplace_back(sticker);

    HVActionHelper::playClockSwingAction(sticker, 1);
    if (QFUtils::canClick("Common:039", 500)) playSound("Common:039");
    return sticker;
}

// Deleting

void DecorationLayer::deleteDecoration(const std::string& category, int index, bool animated) {
    // Also stops deleteLatestDecoration on an empty category, where the index is -1, and keeps
    // unknown categories from being added to m_stickers below.
    if (index < 0 || index >= getDecorationsCount(category)) return;
    std::vector<Ref<Node>>& stickers = m_stickers[category];
    // This Ref keeps the sticker alive once the list has let go of it. Its place in the category
    // is free at once, even while it still flies.
    const Ref<Node> sticker = stickers[index];
    stickers.erase(stickers.begin() + index);
    if (!animated) return sticker->removeFromParent();

    QFBase* base = convertToQFBase(sticker);
    base->setEnabled(false);
    // Selected means being thrown away: pickUp passes over it, and setDecorationsDeletingIsVisible
    // finds it by this mark. Disabled alone would not tell enough, since stickers that may not be
    // moved are disabled too.
    base->setIsSelected(true);
    if (QFUtils::canClick("throw_sound", 300)) playSound("Common:027");
    // The direction leads from the middle of the layer to the sticker: at (300, 200) in a layer of
    // 400 by 400 it is (100, 0), to the right.
    HVActionHelper::playThrowAction(sticker, sticker->getPosition() - getContentSize().center(), kThrowSeconds);
}

void DecorationLayer::deleteLatestDecoration(const std::string& category) {
    deleteDecoration(category, getDecorationsCount(category) - 1, true);
}

void DecorationLayer::delteFirstDecoration(const std::string& category, bool animated) {
    deleteDecoration(category, 0, animated);
}

void DecorationLayer::setDecorationsDeletingIsVisible(bool visible) {
    for (QFBase* sticker : frameworkChildren(*m_decorations)) {
        if (sticker->isSelected()) sticker->nodeInstance()->setVisible(visible);
    }
}

// Moving

void DecorationLayer::addTouchEvent() {
    noClickMoveEffect();
    setOnTouchAble([this](Node*, QFTouchEvent* event) { return pickUp(*event->touch); });
    setOnTouchEnded([this](Node*, QFTouchEvent*) { putDown(); });
    setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        if (m_touched) m_touched->setWorldPosition(m_touched->getWorldPosition() + event->offsetFromLast);
        return false;
    });
}

bool DecorationLayer::pickUp(const Touch& touch) {
    const std::vector<QFBase*> stickers = frameworkChildren(*m_decorations);
    const auto frontmost = std::find_if(stickers.rbegin(), stickers.rend(), [&touch](QFBase* sticker) {
        return sticker->isEnabled() && !sticker->isSelected() && sticker->containsTouchLocation(touch);
    });
    if (frontmost == stickers.rend()) return false;
    m_touched = (*frontmost)->nodeInstance();
    m_touched->setLocalZOrder(kStickerZ);
    return true;
}

void DecorationLayer::putDown() {
    // Cleared first, so that a later move cannot drag a sticker that is being thrown.
    Node* sticker = std::exchange(m_touched, nullptr);
    if (!sticker) return;
    if (isAddDecorationEnable(sticker->getWorldPosition())) {
        HVActionHelper::playClockSwingAction(sticker, 1);
        return;
    }
    const std::string category = convertToQFBase(sticker)->getUserString();
    const std::vector<Ref<Node>>& stickers = m_stickers[category];
    const auto found = std::ranges::find_if(stickers, [sticker](const Node* other) { return other == sticker; });
    // A sticker that is not in the list gives the list's size as index, which deleteDecoration
    // turns away.
    deleteDecoration(category, static_cast<int>(found - stickers.begin()), true);
}

}  // namespace glim
