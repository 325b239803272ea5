/*
 * Leads the child through making the chosen bag, with control passing along the callbacks given to
 * the steps. Flowers, sewing and tapes follow one another on their own; then the bag slides aside
 * for the big decoration and the stickers, and after each of these a next button waits for a
 * click. At the end the number of lit stars is handed over and the bag layer is saved as a picture
 * for the show.
 */
#include "scenes/p002/P002.h"

#include <fmt/core.h>

#include "app/HVActionHelper.h"
#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "framework/QFButton.h"
#include "game/menus/ScrollLayer.h"
#include "game/play/Staging.h"
#include "game/play/TouchListenerLayer.h"
#include "game/progress/HandOver.h"
#include "game/show/CraftedPictures.h"
#include "game/stars/StarBar.h"
#include "game/stickers/DecorationLayer.h"
#include "scenes/p002/BagChoice.h"
#include "scenes/p002/BagWorkshop.h"

namespace glim {
namespace {

const PLoader kLoader = P002::registration();

constexpr Size kPictureSize{670, 720};
constexpr int kTipTouchZ = 200;
/// From a menu's position, at the edge of the screen, to its items.
constexpr Vec2 kToMenuItems{-60, 0};
/// For this long the hand of a menu's hint outlasts touches elsewhere.
constexpr float kHintGraceSeconds = 2;
constexpr float kCheerSeconds = 2.5f;

// Bag 3 gives p002_flowerbag003.json. Preloading and init both ask here, so they name the same
// file as long as the stored choice stays the same between them.
std::string layoutFile() {
    return fmt::format("game/json/p002_flowerbag{:03}.json", chosenBag());
}

}  // namespace

void P002::asyncLoadSceneResource() {
    QFLayerJsonPreload::getInstance()->asyncPreload(layoutFile());
}

bool P002::init() {
    // The layout has to be loaded before anything below looks up its layers and sprites.
    if (!SceneOf::init() || !initSceneJson(layoutFile())) return false;
    initBag();
    initTipTouchLayer();
    m_flowers.prepare();
    m_tapes.prepare();
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    // The chain stops at the first failure, and init then fails as a whole.
    return m_starBar && m_sewing.prepare(chosenBag()) && m_bigDecoration.prepare() && m_stickers.prepare();
}

void P002::initBag() {
    m_bag = layer("bag");
    m_bag->noClickMoveEffect();
    m_bag->setOnClick([](Node* bag, QFTouchEvent*) { HVActionHelper::playBounceAction(bag, 1, true); });
    // The click handler is in place from the start, but the bag takes no touches until
    // showBigDecorationStep enables it.
    m_bag->setEnabled(false, true);
    sprite("shadow")->setVisible(false);
}

void P002::initTipTouchLayer() {
    m_tipTouchLayer = createTouchListener([this] { HVTipHelper::stopFingerDragTip(this); });
    m_tipTouchLayer->setEnabled(false, true);
    addChild(m_tipTouchLayer, kTipTouchZ);
}

void P002::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    m_starBar->show(0.5f);
    m_flowers.begin();
}

// From step to step

void P002::moveBagAside() {
    cheerForBag(*this);
    m_sewing.removeSeam();
    // The board fades between 0.8 and 1.4 seconds, while the bag sets off at 1.2 and arrives at
    // 1.7, when the next step begins.
    sprite("board")->runAction(sequence(delay(0.8), fadeOut(0.6), hide()));
    m_bag->runAction(
        sequence(delay(1.2), moveTo(0.5, node("movepic")->getPosition()), call([this] { showBigDecorationStep(); })));
}

void P002::showBigDecorationStep() {
    m_bigDecoration.begin();
    showMenuHint(*m_bigDecoration.getMenu());
    sprite("shadow")->setVisible(true);
    HVActionHelper::playBounceAction(m_bag, 1, true);
    m_bag->setEnabled(true, false);
}

void P002::showStickerStep() {
    m_bigDecoration.end();
    runAction(after(0.5, [this] {
        m_bigDecoration.getMenu()->removeFromParent();
        // Comes before the stickers begin, since a bag caught in mid-bounce would give their mask
        // the wrong size.
        stopBagBounce();
        m_stickers.begin();
        showMenuHint(m_stickers.getMenu());
    }));
}

void P002::finishBag() {
    m_tipTouchLayer->stopAllActions();
    handOver().siFlowerStarNum = stars().getLitStars();
    finishAndGoTo(GameNumber::P002_Show, kCheerSeconds, nullptr, "particles/complete.plist", layout());
    m_stickers.getMenu().hide(true, true, 0);
    saveBagRender();
}

void P002::showMenuHint(const Node& menu) {
    // The hand is played on the scene itself, so both ends are turned from world points into the
    // scene's own space.
    const Vec2 from = convertToNodeSpace(menu.getWorldPosition() + kToMenuItems);
    HVTipHelper::playFingerDragTip(this, from, convertToNodeSpace(m_bigDecoration.getDecorationPoint()), 1.5f, kEndless,
                                   {}, 1.3f);
    // Switched off again for each hint, so that a listener left on by the previous one cannot end
    // the new hand within the grace time.
    m_tipTouchLayer->setEnabled(false, true);
    HVUtils::delayExecuteWithNode(m_tipTouchLayer, kHintGraceSeconds,
                                  [this] { m_tipTouchLayer->setEnabled(true, true); });
}

void P002::showFlowerNextButton(Callback onClick) {
    showNextButton()->setOnClick([this, onClick = std::move(onClick)](Node*, QFTouchEvent*) {
        HVTipHelper::stopFingerDragTip(this);
        hideNextButton();
        playSound("Common:button");
        onClick();
    });
}

// The picture

/// The stickers' mask and the picture must both be taken of the bag at its own size.
void P002::stopBagBounce() {
    m_bag->stopActionByTag(HVActionHelper::kBounceTag);
    // Stopping the bounce alone would leave the bag at whatever scale it had reached.
    m_bag->restoreSavedScale();
}

void P002::saveBagRender() {
    stopBagBounce();
    m_stickers.getStickers().setDecorationsDeletingIsVisible(false);
    // Moves the bag's position to the middle of the picture, (335, 360). A bag at (500, 400) is
    // shifted by (-165, -40).
    const Transform toMiddle = Transform::translation(kPictureSize.center() - m_bag->getPosition());
    saveCraftedPicture(*m_bag, toMiddle, kPictureSize, kBagPicture);
    m_stickers.getStickers().setDecorationsDeletingIsVisible(true);
}

}  // namespace glim
