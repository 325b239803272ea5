/*
 * Builds the group photo from the party's guests and lets the menu add characters, remove them, or
 * change the background. init() takes the guest list out of its service, hands it to GroupPicture,
 * and marks the same characters as chosen in the menu. From then on an item's chosen state and the
 * picture are kept in step by clickedModelIcon(). Backgrounds and particles report their changes
 * back, and updateStar() works out the stars anew from both.
 */
#include "scenes/p005/P005_002.h"

#include <utility>

#include "app/HVUtils.h"
#include "config/ConfigDataTemplate.h"
#include "config/ScrollCategoryConfig.h"
#include "engine/scene/Director.h"
#include "framework/QFButton.h"
#include "framework/widgets/TQModalDialog.h"
#include "game/menus/ParticleLayer.h"
#include "game/menus/ScrollDoubleLayer.h"
#include "game/play/Staging.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

// Exists for its initializer, which calls registration() during static initialization.
const PLoader kLoader = P005_002::registration();

constexpr const char* kAnimals = "animal_show";
constexpr const char* kGuests = "guest_show";
constexpr const char* kBackgrounds = "p005_bg";

constexpr int kParticleZ = 500;
constexpr int kCrowdDialogZ = 8001;
constexpr float kLandingSeconds = 0.3f;
constexpr std::uint8_t kLandedOpacity = 50;
// Width kept free to the left of the camera button once the next button is there.
constexpr float kNextButtonRoom = 120;
constexpr int kParticleKindsForStar = 3;

bool isBackground(const MenuItem& item) {
    return item.getCategory() == kBackgrounds;
}

// The first background stands for a photo of the child's own from the device, so it has no picture
// to show directly.
bool isDevicePhoto(const MenuItem& item) {
    return isBackground(item) && item.getNumber() == 1;
}

}  // namespace

bool P005_002::init() {
    // Taking the list also empties the service, so that a later visit without a party doesn't find
    // old guests. This happens even if init() fails below.
    const PartyGuests guests = std::exchange(service<PartyGuests>(), {});
    if (!SceneOf::init() || !initCrowdDialog() || !initMenu()) return false;
    m_starBar = StarBar::create(this, 1);
    m_particleLayer = ParticleLayer::create(getGameNumber());
    if (!m_starBar || !m_particleLayer) return false;

    hideInPhotos(m_starBar);
    // The first star was won at the party, whose star record this scene shares, so it is lit from
    // the start.
    stars().lightToStar(1, false, false);
    m_particleLayer->onParticleClicked = [this] { onParticleKindsChanged(); };
    addChild(m_particleLayer, kParticleZ);

    m_picture.initGuests(guests);
    // Needs the menu, which initMenu() has made by now.
    for (const PartyGuests::Character& guest : guests.characters) markInMenu(guest.name);
    return true;
}

bool P005_002::initCrowdDialog() {
    QFLayerJson* content = createCenteredLayout("game/json/crowd.json", {"cancel"});
    if (!content) return false;
    m_crowdDialog = TQModalDialog::create(content, false);
    addChild(m_crowdDialog, kCrowdDialogZ);
    content->setSubNodeOnClick("cancel", [this](Node*, QFTouchEvent*) { m_crowdDialog->close(); });
    return true;
}

void P005_002::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showControls();
    m_starBar->show(0.5f);
    m_menu->show(true, 1);
    // Placed without animation before the layer is shown, so that the buttons don't jump.
    spreadParticleButtons(false);
    m_particleLayer->show();
}

void P005_002::onSnapshotBefore() {
    SceneOf::onSnapshotBefore();
    // Hides the buttons for the snapshot; onSnapshotClosed() brings them back.
    m_particleLayer->setParticleButtonsVisible(false);
}

void P005_002::onSnapshotClosed() {
    SceneOf::onSnapshotClosed();
    m_particleLayer->setParticleButtonsVisible(true);
}

// The menu

bool P005_002::initMenu() {
    m_menu = ScrollDoubleLayer::create(Side::Right, this);
    if (!m_menu) return false;
    m_menu->initCategoryIcons({kAnimals, kGuests, kBackgrounds});
    m_menu->onItemWillMoveTo = [this](MenuItem* item, QFTouchEvent* event) { return itemWillMoveTo(item, event); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { itemTouchEnd(item); };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { itemClicked(item); };
    hideInPhotos(m_menu);
    return true;
}

// Tries the numbers from 1 to count() in both character categories. The break leaves just the
// inner loop, so a name listed in both is marked in both; a category without a row is skipped.
void P005_002::markInMenu(const std::string& modelName) {
    for (const char* category : {kAnimals, kGuests}) {
        const auto* listing = ConfigDataTemplate<ScrollCategoryConfig>::getRow(category);
        for (int number = 1; listing && number <= listing->count(); ++number) {
            const auto* row =
                ConfigDataTemplate<ScrollItemsConfig>::getRow(ScrollItemsConfig::makeKey(category, number));
            if (row && row->model == modelName) {
                m_menu->setItemIsSelected(category, number, true);
                break;
            }
        }
    }
}

bool P005_002::itemWillMoveTo(MenuItem* item, QFTouchEvent* event) {
    // A character already in the picture gets the same answer, true, as the device photo does
    // below.
    if (!isDevicePhoto(*item)) return m_picture.contains(item->getRow().model);
    // Opens the choice of photo only when the finger has really left the menu, not while it
    // scrolls.
    if (m_menu->isDragOut(event)) m_background.selectBgFromDevice();
    return true;
}

void P005_002::itemTouchEnd(MenuItem* item) {
    Node* dragged = item->getDragNode();
    if (!dragged) return;
    setNextButton();
    dragged->stopAllActions();
    if (!isBackground(*item)) return clickedModelIcon(item);
    // The picture flies to the middle in 0.3 seconds, and the background changes on landing. The
    // file name is taken now, so the landing doesn't depend on the item.
    m_menu->deliver(item, visibleSize().center(), kLandingSeconds, kLandedOpacity,
                    [this, file = item->getRow().resource] { m_background.showPicture(file); });
}

void P005_002::itemClicked(MenuItem* item) {
    if (m_menu->getItemList()->isScrollPaused()) return;
    if (isDevicePhoto(*item)) return m_background.selectBgFromDevice();
    if (isBackground(*item)) return m_background.showPicture(item->getRow().resource);
    clickedModelIcon(item);
}

// The chosen state decides: an item no longer chosen takes its character out, a chosen one brings
// it in if it is absent. A character already there is left alone, so a second call for the same
// item adds no double.
void P005_002::clickedModelIcon(MenuItem* item) {
    setNextButton();
    const std::string& name = item->getRow().model;
    if (!item->isChosen()) {
        m_picture.removeModel(name);
    } else if (!m_picture.contains(name)) {
        bringIn(item);
    }
    m_menu->resumeScroll(item);
}

void P005_002::bringIn(MenuItem* item) {
    // With nine in the picture the item loses its mark again, as otherwise the menu would show a
    // character who isn't there.
    if (m_picture.isFull()) {
        HVUtils::playVoice("P005:012");
        m_menu->setItemIsSelected(item->getCategory(), item->getNumber(), false);
        m_crowdDialog->show(TQModalDialogAnimationType::EaseBack);
        return;
    }
    // After a drag the node under the finger itself joins the picture, where addModel() keeps its
    // place; after a click a new one is made.
    Node* newcomer = item->getDragNode() ? m_menu->takeDragNode(item) : m_menu->createDragoutNode(item);
    if (auto* model = dynamic_cast<Model*>(newcomer)) m_picture.addModel(*model);
}

// Stars

void P005_002::spreadParticleButtons(bool animated) {
    // The left edge of the camera button, with its position taken as the centre. Saved at 900 and
    // 100 wide, it gives 850, or 730 once the next button needs its 120.
    const float camera = m_cameraButton->getSavedPosition().x - m_cameraButton->getContentSize().width / 2;
    m_particleLayer->resetParticleButtonsPosition(animated, m_starBar->getWorldBoundingBox().right(),
                                                  m_nextButton ? camera - kNextButtonRoom : camera);
}

void P005_002::onParticleKindsChanged() {
    updateStar();
    setNextButton();
}

void P005_002::onBackgroundChanged() {
    m_isBgChanged = true;
    updateStar();
}

void P005_002::updateStar() {
    const bool isParticlesUsed = m_particleLayer->clickedCountOfDifferentParticles() >= kParticleKindsForStar;
    // One star for the party, one for a changed background, one for three kinds of particles. With
    // a new background and two kinds that makes 2.
    stars().lightToStar(1 + (m_isBgChanged ? 1 : 0) + (isParticlesUsed ? 1 : 0), true, true);
}

void P005_002::setNextButton() {
    if (m_nextButton) return;
    showNextButton()->setOnClick([this](Node*, QFTouchEvent*) {
        playSound("Common:button");
        // Read at the click, so stars won after the button appeared count too.
        showStarDialog(stars().getLitStars(), 0);
    });
    // Follows showNextButton(), because the room is kept only once m_nextButton is set.
    spreadParticleButtons(true);
}

}  // namespace glim
