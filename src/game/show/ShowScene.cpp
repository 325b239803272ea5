/*
 * Runs a stage where a heroine and guests from a scrolling menu wear what was crafted. initShow
 * builds the hidden heroine, the menu and the particle buttons; the end of the scene transition
 * brings in the controls and starts the timer for her entrance. Guests come by a drag or a tap in
 * the menu, and both ways end in addModel. m_sceneModelV is the shared state: picking up, the
 * choice of a column and the search for a guest already present read it.
 */
#include "game/show/ShowScene.h"

#include <algorithm>

#include "app/HVUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonDataCache.h"
#include "game/menus/MenuItem.h"
#include "game/menus/ParticleLayer.h"
#include "game/menus/ScrollLayer.h"
#include "game/play/Staging.h"
#include "game/show/StageColumns.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {
namespace {

enum ZOrder { kParticleZ = 1, kModelZ = 100 };

constexpr const char* kGuestCategory = "p003p006_guest_show";
constexpr int kColumns = 5;
constexpr float kEntranceDelay = 1.2f;
constexpr float kNextButtonRoom = 120;
/// How far a model's feet may sink below the screen, and must stay below its top, in the model's heights.
constexpr float kDeepestSinking = 0.6f;
constexpr float kLeastHeadroom = 0.25f;

void sparkleRound(Model* model) {
    HVUtils::playParticle("particles/character.plist", model);
    playSound("Common:040");
}

}  // namespace

void ShowScene::preloadShow(std::string_view layoutFile) {
    QFLayerJsonPreload::getInstance()->asyncPreload(layoutFile);
    for (const char* person : {"p001/yonna", "p001/fguest", "mirel/mirel"}) {
        const std::string base = std::string("game/skeleton/") + person;
        QFSkeletonDataCache::getInstance()->addSkeletonDataAsync(base + ".json", base + ".atlas");
    }
}

// The casting is stored first because initModel reads the scale from it. initModel also calls
// putOnCraft and addModelAnimation of the derived show, so whatever those two use must be ready
// before this call.
bool ShowScene::initShow(const Casting& casting) {
    m_casting = casting;
    m_particleLayer = ParticleLayer::create(getGameNumber());
    if (!m_particleLayer || !initModel() || !initShowScroll()) return false;
    m_particleLayer->onParticleClicked = [this] { offerNextButton(); };
    addChild(m_particleLayer, kParticleZ);
    addModelMoveEvent();
    return true;
}

void ShowScene::onEnterTransitionDidFinish() {
    PBase::onEnterTransitionDidFinish();
    showCameraButton();
    showHomeButton();
    m_showScroll->show(true, 1);
    // Comes after both buttons are shown, because it measures the gap between them.
    spreadParticleButtons(false, 0);
    m_particleLayer->show();
    runAction(after(kEntranceDelay, [this] { bringOnHeroine(); }));
}

// The heroine

bool ShowScene::initModel() {
    m_princessModel = Model::create(node("yonna"), "yonna", true);
    if (!m_princessModel) return false;
    m_princessModel->setScale(m_casting.modelScale);
    m_princessModel->setLocalZOrder(kModelZ);
    m_princessModel->setVisible(false);
    m_sceneModelV.emplace_back(m_princessModel);
    putOnCraft(*m_princessModel);
    addModelAnimation(*m_princessModel);
    return true;
}

void ShowScene::bringOnHeroine() {
    sparkleRound(m_princessModel);
    // Opacity goes to 0 before the model turns visible, so that she does not flash up in full
    // before the fade.
    m_princessModel->setOpacity(0);
    m_princessModel->setVisible(true);
    m_princessModel->runAction(sequence(fadeIn(0.7), call([this] { speak(*m_princessModel); })));
}

void ShowScene::hideOwnWings(Model& model) {
    for (const char* slot : {"wingl", "wingr"}) model.m_skeleton->setSlotOpacity(slot, 0);
}

void ShowScene::speak(const Model& model) const {
    if (&model == m_princessModel) HVUtils::playVoice(m_casting.heroineVoice);
    if (model.m_modelName.starts_with("fguest")) HVUtils::playVoice(m_casting.princessVoice);
    if (model.m_modelName == "mirel") HVUtils::playVoice(m_casting.mirelVoice);
}

// The guests

bool ShowScene::initShowScroll() {
    m_showScroll = ScrollLayer::create(Side::Right, kGuestCategory, this);
    if (!m_showScroll) return false;
    m_showScroll->onItemWillMoveTo = [this](MenuItem* item, QFTouchEvent* event) {
        return onScrollTouchMove(*item, event);
    };
    m_showScroll->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { onScrollTouchEnd(*item); };
    m_showScroll->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { onScrollClickEnd(*item); };
    hideInPhotos(m_showScroll);
    return true;
}

// A drag begins once isDragOut agrees, and only for a guest who is not yet on stage; after that
// the first line answers false. The guest is dressed here already, but joins m_sceneModelV when
// the touch ends.
bool ShowScene::onScrollTouchMove(MenuItem& item, const QFTouchEvent* event) {
    if (item.getDragNode()) return false;
    if (findGuest(item) || !m_showScroll->isDragOut(event)) return true;
    if (auto* guest = dynamic_cast<Model*>(m_showScroll->beginDragOut(&item, event))) {
        putOnCraft(*guest);
        onDraggedOut(*guest);
    }
    return true;
}

void ShowScene::onScrollTouchEnd(MenuItem& item) {
    if (!item.getDragNode()) return;
    offerNextButton();
    addModel(dynamic_cast<Model*>(m_showScroll->takeDragNode(&item)));
    m_showScroll->setItemIsSelected(kGuestCategory, item.getNumber(), true);
}

void ShowScene::onScrollClickEnd(MenuItem& item) {
    offerNextButton();
    if (Model* guest = findGuest(item)) return removeModel(*guest);
    addModel(dynamic_cast<Model*>(m_showScroll->createDragoutNode(&item)));
}

Model* ShowScene::findGuest(const MenuItem& item) const {
    for (const Ref<Model>& model : m_sceneModelV) {
        if (model->m_modelName == item.getRow().model) return model;
    }
    return nullptr;
}

void ShowScene::addModel(Model* model) {
    if (!model) return;
    model->stopAllActions();
    model->setOpacity(255);
    model->setScale(m_casting.modelScale);
    // A guest who was dragged in has a parent already and skips the search for a column; a tapped
    // one has none and is given a place.
    if (model->getParent()) {
        HVUtils::reorderNodeToOtherParent(model, layout(), kModelZ);
    } else {
        std::vector<float> taken;
        taken.reserve(m_sceneModelV.size());
        // The newcomer joins m_sceneModelV further down, so its own place does not count as taken.
        // The heroine counts even while she is still invisible.
        for (const Ref<Model>& other : m_sceneModelV) taken.push_back(worldPointOf(other).x);
        layout()->addChild(model, kModelZ);
        model->setWorldPosition({freeColumn(visibleSize().width, kColumns, taken), m_casting.floorY});
    }
    m_sceneModelV.emplace_back(model);
    speak(*model);
    putOnCraft(*model);
    addModelAnimation(*model);
    sparkleRound(model);
}

void ShowScene::removeModel(Model& model) {
    // The Ref in the list keeps the model alive while it leaves its parent. After the erase the
    // reference may point to nothing, so no code may use it there.
    model.removeFromParent();
    std::erase_if(m_sceneModelV, [&model](const Ref<Model>& other) { return other.get() == &model; });
}

// Moving models about

void ShowScene::addModelMoveEvent() {
    noClickMoveEffect();
    setOnTouchAble([this](Node*, QFTouchEvent* event) { return pickUp(*event->touch); });
    setOnWillMoveTo([this](Node*, QFTouchEvent* event) {
        carry(event->offsetFromLast);
        return false;
    });
    setOnTouchEnded([this](Node*, QFTouchEvent* event) { putDown(event->isClick()); });
}

bool ShowScene::pickUp(const Touch& touch) {
    m_touchedModel = nullptr;
    const auto touched = std::find_if(m_sceneModelV.rbegin(), m_sceneModelV.rend(), [&touch](const Ref<Model>& model) {
        return model->isVisible() && model->containsTouchLocation(touch);
    });
    if (touched == m_sceneModelV.rend()) return false;

    // Moves the touched model to the end of the vector, the front of the stage, and keeps the
    // order of the others: with A, B, C, D and a touch on B the result is A, C, D, B. This happens
    // even when the last line then refuses the touch.
    std::rotate(m_sceneModelV.rbegin(), touched, std::next(touched));
    m_touchedModel = m_sceneModelV.back().get();
    m_touchedModel->setLocalZOrder(kModelZ);
    return !m_showScroll->getItemList()->isScrollPaused() && canPickUp(*m_touchedModel);
}

void ShowScene::carry(Vec2 step) {
    if (!m_touchedModel) return;
    const float height = m_touchedModel->getBoundingBox().height;
    const Size window = visibleSize();
    // For a model 400 high in a window 768 high, y may run from -240 to 668: the rectangle starts
    // 0.6 heights below the screen, and its own height of 768 + 0.35 * 400 = 908 ends it 0.25
    // heights under the top.
    const Rect reach{0, -kDeepestSinking * height, window.width,
                     window.height + (kDeepestSinking - kLeastHeadroom) * height};
    m_touchedModel->setWorldPosition(reach.clamp(m_touchedModel->getWorldPosition() + step));
    onCarried(*m_touchedModel);
}

void ShowScene::putDown(bool wasTap) {
    if (!m_touchedModel) return;
    onPutDown(*m_touchedModel);
    if (!wasTap) return;
    modelClickAnimation(*m_touchedModel);
    speak(*m_touchedModel);
}

// Buttons

void ShowScene::spreadParticleButtons(bool animated, float roomForNextButton) {
    // The two buttons roll and slide; the toggles go by where they rest.
    const float left = m_homeButton->getSavedPosition().x + m_homeButton->getContentSize().width / 2;
    // With a home button 80 wide at x 60 and a camera button 80 wide at x 960, the toggles get 100
    // to 920; once 120 is kept for the next button, 100 to 800.
    const float right = m_cameraButton->getSavedPosition().x - m_cameraButton->getContentSize().width / 2;
    m_particleLayer->resetParticleButtonsPosition(animated, left, right - roomForNextButton);
}

// Called after a particle click, a drop from the menu and a tap in it; moving a model about does
// not lead here.
void ShowScene::offerNextButton() {
    if (m_nextButton) return;
    showNextButton()->setOnClick([this](Node*, QFTouchEvent*) { finishShow(); });
    spreadParticleButtons(true, kNextButtonRoom);
}

void ShowScene::onSnapshotBefore() {
    PBase::onSnapshotBefore();
    m_particleLayer->setParticleButtonsVisible(false);
}

void ShowScene::onSnapshotClosed() {
    PBase::onSnapshotClosed();
    m_particleLayer->setParticleButtonsVisible(true);
}

}  // namespace glim
