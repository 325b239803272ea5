/*
 * Runs the two painting rounds with one set of handlers. Either round enters through begin, which
 * opens a menu and sets the picture folder and the eraser's tip, and leaves through end. Whatever
 * is taken, a menu pen, the tool or the eraser, becomes a copy in m_held, together with a callback
 * in m_putBack that restores things once the copy has gone. Moves shift the copy and pass on to
 * the stroke in Wings; letting go ends the stroke at once but empties the hand only after the
 * flight home. prepare must come before either round, and clearAway after the last.
 */
#include "scenes/p003/WingPaintStep.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "game/play/Staging.h"
#include "scenes/p003/WingMenus.h"
#include "scenes/p003/Wings.h"

namespace glim {
namespace {

// From the finger to where each thing touches the wings.
constexpr Vec2 kPenTip{-50, 94};
constexpr Vec2 kRubberTip{0, 65};
constexpr Vec2 kDusterTip{7, 50};
constexpr float kPenTilt = -25;

// From the nearer side of the screen.
constexpr float kEraserMargin = 200;
constexpr float kToolMargin = 220;

constexpr int kHeldZ = 100;
constexpr int kToolFadeTag = 3010;
constexpr float kFadeSeconds = 0.3f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kToolHintDelay = 5;
constexpr const char* kSlideSound = "Common:003";

Action* slideTo(Vec2 position) {
    return ease(Ease::BackInOut, moveTo(0.5, position));
}

// The tool is hidden and then gets its opacity back unseen, so that a later setVisible(true) shows
// it in full. The tag lets layOutPen stop a fade that would otherwise hide the new pen.
void fadeAway(Node& tool) {
    restart(&tool, kToolFadeTag, sequence(fadeOut(kFadeSeconds), hide(), fadeIn(0)));
}

void standAt(QFSprite& sprite, float worldX) {
    sprite.setWorldPosition({worldX, sprite.getWorldPosition().y});
    sprite.saveCurrentPosition();
}

}  // namespace

void WingPaintStep::prepare() {
    m_tool = m_scene.sprite("tool");
    standAt(*m_tool, visibleSize().width - kToolMargin);
    m_tool->setVisible(false);
    HVActionHelper::playSuspenAction(m_tool);
    listenTo(*m_tool, &WingPaintStep::takeTool);

    // Home is saved before the eraser is parked, because begin slides it back to the saved
    // position.
    m_eraser = m_scene.sprite("eraser");
    standAt(*m_eraser, kEraserMargin);
    m_eraser->setPosition(eraserParkingPlace());
    m_eraser->setEnabled(false);
    listenTo(*m_eraser, &WingPaintStep::takeEraser);

    m_touchLayer = m_scene.layer("touchlayer");
    m_touchLayer->setTouchSwallowsTouches(false);
    listenTo(*m_touchLayer, &WingPaintStep::callTool);
}

// The three handles differ only in `take`, which starts a stroke when it returns true. The free
// hand is tested first, so a second finger takes nothing while a copy is held or still flying
// home.
void WingPaintStep::listenTo(QFBase& handle, bool (WingPaintStep::*take)(QFTouchEvent&)) {
    handle.noClickMoveEffect();
    handle.setOnTouchAble([this, take](Node*, QFTouchEvent* event) { return isHandFree() && (this->*take)(*event); });
    handle.setOnTouchEnded([this](Node*, QFTouchEvent*) { letGo(); });
    handle.setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        moveHand(*event);
        return false;
    });
}

// Keeps the saved x, so the slide is vertical. A box 100 high parks at y = -120.
Vec2 WingPaintStep::eraserParkingPlace() const {
    return {m_eraser->getSavedPosition().x, -1.2f * m_eraser->getBoundingBox().height};
}

// The rounds

void WingPaintStep::initDrawPattern() {
    const int style = m_wings.getStyle();
    playSound(kSlideSound);
    begin(fmt::format("p003_pattern_{}", style), fmt::format("pattern/{:03}", style), kRubberTip);
    // A touch on a pattern stops the hint at once; a star stops it only when it is tapped or pulled out.
    if (m_menu) m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) { m_wings.stopHint(); };
}

void WingPaintStep::initDrawStar() {
    HVUtils::replaceSpritePic(m_eraser, wingsFile("take.png"));
    begin("p003_star", "stars", kDusterTip);
}

// When the menu is missing this returns early and m_menu stays null, so isHandFree refuses every
// take and end does nothing.
void WingPaintStep::begin(const std::string& category, std::string pictureFolder, Vec2 eraserTip) {
    m_menu = createWingMenu(m_scene, category);
    if (!m_menu) return;
    m_pictureFolder = std::move(pictureFolder);
    m_eraserTip = eraserTip;

    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) {
        // While a copy is out, laying a pen out would show the tool beside the copy that stands
        // for it.
        if (isHandFree()) layOutPen(*item);
        showToolHint();
    };
    m_menu->onItemWillMoveTo = [this](MenuItem* item, QFTouchEvent* event) {
        // pullPenOut gives the item its drag node, so the first move that leaves the menu takes
        // the pen and the later ones move it.
        if (item->getDragNode()) {
            moveHand(*event);
        } else if (isHandFree() && m_menu->isDragOut(event)) {
            pullPenOut(*item, *event);
        }
        return true;
    };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) {
        if (item->getDragNode()) letGoOfMenuPen();
        showToolHint();
    };
    m_menu->show(true, 0);
    m_wings.showHintFromMenu(*m_menu, 1.5f);

    for (QFBase* handle : std::initializer_list<QFBase*>{m_tool, m_touchLayer}) handle->setEnabled(true);
    m_eraser->stopAllActions();
    // The eraser can be touched only once it has arrived. If the round ends during the slide,
    // stopAllActions in end drops this call too, and the eraser stays disabled.
    m_eraser->runAction(sequence(slideTo(m_eraser->getSavedPosition()), call([this] {
                                     HVActionHelper::playSuspenAction(m_eraser);
                                     m_eraser->setEnabled(true);
                                 })));
}

void WingPaintStep::end() {
    if (!m_menu) return;
    // The stroke has to end before its paint is protected, and the hand has to be emptied while
    // m_menu is still set, because the put-back callbacks use the menu.
    m_wings.endStroke();
    m_wings.protectPaint();
    emptyHand();
    dismissWingMenu(*std::exchange(m_menu, nullptr));
    for (QFBase* handle : std::initializer_list<QFBase*>{m_tool, m_touchLayer, m_eraser}) handle->setEnabled(false);

    // Cleared only after emptyHand, whose callback may have laid out a pen and set the number
    // again.
    m_toolNumber = 0;
    fadeAway(*m_tool);
    m_eraser->stopAllActions();
    m_eraser->runAction(slideTo(eraserParkingPlace()));
    playSound(kSlideSound);
}

void WingPaintStep::clearAway() {
    m_touchLayer->setVisible(false);
    std::exchange(m_tool, nullptr)->removeFromParent();
    std::exchange(m_eraser, nullptr)->removeFromParent();
}

// Until a pen has been taken there is nothing to point at. Afterwards the hint starts from the
// tool's saved place, which holds even while the tool itself is hidden or away.
void WingPaintStep::showToolHint() {
    if (m_toolNumber == 0) return;
    m_wings.stopHint();
    m_wings.showHint(m_tool->getParent()->convertToWorldSpace(m_tool->getSavedPosition()), kToolHintDelay);
}

void WingPaintStep::layOutPen(const MenuItem& item) {
    m_toolNumber = item.getNumber();
    HVUtils::replaceSpritePic(m_tool, item.getRow().icon);
    m_tool->stopActionByTag(kToolFadeTag);
    m_tool->setOpacity(255);
    m_tool->setVisible(true);
}

// Taking something in hand

void WingPaintStep::pullPenOut(MenuItem& item, QFTouchEvent& event) {
    Node* pen = m_menu->createDragoutNode(&item);
    if (!pen) return;
    m_menu->setItemIsSelected(item.getCategory(), item.getNumber(), true);
    m_menu->holdItemList();
    m_menu->addChild(pen, kHeldZ);
    item.setDragNode(pen);
    pen->setRotation(kPenTilt);
    pen->runAction(moveTo(kGripSeconds, fingerIn(m_menu, &event)));
    playSound("Common:005");

    // Set before paintWith, which builds the picture's path from it. The old tool fades now, and
    // the new one is laid out when this pen has flown to its place.
    m_toolNumber = item.getNumber();
    fadeAway(*m_tool);
    hold(*pen, [this, item = Ref(&item)] {
        m_menu->resumeScroll(item);
        layOutPen(*item);
    });
    paintWith(*pen, event);
}

bool WingPaintStep::takeTool(QFTouchEvent& event) {
    Node* pen = m_scene.touchAbleWithDragItem(m_tool, &event, 1, {});
    if (!pen) return false;
    holdInPlaceOf(*m_tool, *pen);
    paintWith(*pen, event);
    return true;
}

bool WingPaintStep::callTool(QFTouchEvent& event) {
    const Vec2 finger = event.touch->location;
    // A finger on the eraser is left to the eraser, so that the tool does not come to it as well.
    if (!m_tool->isVisible() || m_eraser->getContentRectInWorld().contains(finger)) return false;
    m_wings.stopHint();
    if (!m_wings.isUnder(finger)) return false;

    QFBase* clone = m_tool->cloneToNode(&m_scene, kHeldZ);
    // Saved before the clone jumps to the finger, so that letGo sends it back to where the tool
    // stands.
    clone->saveCurrentProperties();
    Node& pen = *clone->nodeInstance();
    pen.setWorldPosition(finger);
    holdInPlaceOf(*m_tool, pen);
    paintWith(pen, event);
    return true;
}

bool WingPaintStep::takeEraser(QFTouchEvent& event) {
    Node* eraser = m_scene.touchAbleWithDragItem(m_eraser, &event, 1, {});
    if (!eraser) return false;
    holdInPlaceOf(*m_eraser, *eraser);
    HVUtils::playParticle("particles/clean.plist", eraser);
    m_wings.beginErasing(event, m_eraserTip);
    return true;
}

// In the pattern round of style 2, pen 7 uncovers pattern/002/007.png; in the star round it
// uncovers stars/007.png.
void WingPaintStep::paintWith(Node& pen, const QFTouchEvent& event) {
    HVUtils::playParticle("particles/wandwalk.plist", &pen);
    m_wings.beginPainting(event, kPenTip, wingsFile(fmt::format("{}/{:03}.png", m_pictureFolder, m_toolNumber)));
}

void WingPaintStep::hold(Node& copy, Callback putBack) {
    m_wings.stopHint();
    m_held = &copy;
    m_putBack = std::move(putBack);
}

// The menu is disabled so that no other pen can be pulled out meanwhile. The callback undoes all
// of this, and emptyHand runs it after the copy has been removed.
void WingPaintStep::holdInPlaceOf(QFSprite& original, Node& copy) {
    copy.setLocalZOrder(kHeldZ);
    original.setVisible(false);
    m_menu->setEnabled(false, true);
    hold(copy, [this, &original] {
        original.setUserRef(nullptr);
        original.setVisible(true);
        m_menu->setEnabled(true, true);
    });
}

// Moving it and letting go

void WingPaintStep::moveHand(const QFTouchEvent& event) {
    if (!m_held) return;
    m_held->setPosition(m_held->getPosition() + event.offsetFromLast);
    m_wings.continueStroke(event, *m_held);
}

// m_held stays set during the flight home, so for those 0.3 seconds the hand does not count as
// free. Nothing happens if end has already emptied it.
void WingPaintStep::letGo() {
    if (!m_held) return;
    m_wings.endStroke();
    HVActionHelper::restoreNodeToSavedProperty(m_held, kReturnSeconds, [this] { emptyHand(); });
    showToolHint();
}

// This pen goes to the tool's place, not back to the menu, as it is about to become the tool.
// Stopping its actions keeps an unfinished move to the finger from competing with the flight.
void WingPaintStep::letGoOfMenuPen() {
    m_wings.endStroke();
    m_held->stopAllActions();
    m_held->runAction(sequence(moveTo(kReturnSeconds, positionFor(m_held, m_tool)), call([this] { emptyHand(); })));
}

// Both fields are cleared before their old values are used, so a copy is put back only once,
// whether the flight ends or the round does.
void WingPaintStep::emptyHand() {
    if (Node* copy = std::exchange(m_held, nullptr)) copy->removeFromParent();
    notify(std::exchange(m_putBack, {}));
}

}  // namespace glim
