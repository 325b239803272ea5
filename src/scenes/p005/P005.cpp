/*
 * Runs the tea party from the greeting to the way into the group photo. The menu's callbacks lead
 * a guest either to sitTo() or to sendBack(), and a full table makes the DessertTable serve. Each
 * finished dessert comes back through showNext(), which offers the next button once. When that is
 * clicked, goToGroupPhoto() leaves the guest list in the PartyGuests service, where P005_002 picks
 * it up.
 */
#include "scenes/p005/P005.h"

#include "app/HVTipHelper.h"
#include "app/HVUtils.h"
#include "app/Loading.h"
#include "bridge/Nodes.h"
#include "bridge/Time.h"
#include "engine/core/Random.h"
#include "framework/QFButton.h"
#include "framework/QFSkeletonDataCache.h"
#include "game/menus/ScrollDoubleLayer.h"
#include "game/play/Staging.h"
#include "game/stars/StarBar.h"

namespace glim {
namespace {

// Exists for its initializer, which calls registration() during static initialization, before the
// scene is asked for.
const PLoader kLoader = P005::registration();

constexpr float kFadeInSeconds = 0.2f;
constexpr float kGreetingDelay = 3;

constexpr const char* kHideMenuTimer = "hide-menu";
constexpr float kHideMenuDelay = 5;
constexpr int kSeatingRestMs = 1000;
constexpr float kReturnSeconds = 0.3f;
constexpr float kAnimalIconScale = 0.5f;
constexpr float kGuestIconScale = 0.2f;

constexpr float kFarewellSeconds = 2.5f;

}  // namespace

void P005::asyncLoadSceneResource() {
    SceneOf::asyncLoadSceneResource();
    QFSkeletonDataCache::getInstance()->addSkeletonDataAsync("game/skeleton/p001/yonna.json",
                                                             "game/skeleton/p001/yonna.atlas");
}

bool P005::init() {
    // The base class comes first, as the steps after it look up nodes of the layout; a failure in
    // one skips the rest.
    if (!SceneOf::init() || !m_seats.seatHeroine() || !initDoubleScroll()) return false;
    node("shadow_layer")->setVisible(false);
    m_desserts.prepare();
    m_starBar = StarBar::create(this, 1);
    hideInPhotos(m_starBar);
    return m_starBar != nullptr;
}

void P005::onEnterTransitionDidFinish() {
    SceneOf::onEnterTransitionDidFinish();
    showNpcTalking({}, [this] { welcome(); });
}

void P005::welcome() {
    showControls();
    m_starBar->show(0.5f);
    m_menu->show(true, 1);

    Model& heroine = m_seats.heroine();
    HVUtils::playParticle("particles/character.plist", &heroine, true);
    // The greeting comes 3 seconds after the fade of 0.2, and until then the heroine has no idle
    // or click animations from here.
    heroine.runAction(sequence(fadeIn(kFadeInSeconds), after(kGreetingDelay, [&heroine] {
                                   HVUtils::playVoice("P005:007");
                                   addModelAnimation(heroine);
                               })));
}

// The menu

bool P005::initDoubleScroll() {
    m_menu = ScrollDoubleLayer::create(Side::Right, this);
    if (!m_menu) return false;
    m_menu->initCategoryIcons({"guest_food", "animal_food"});
    // Keeps the menu from sliding away under the finger; itemTouchEnd() starts the countdown
    // afresh.
    m_menu->onItemTouchBegan = [this](MenuItem*, QFTouchEvent*) { unschedule(kHideMenuTimer); };
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { itemClicked(item); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent*) { itemTouchEnd(item); };
    m_menu->onCategoryClicked = [this](Node*, QFTouchEvent*) {
        HVTipHelper::stopFingerDragTip(this);
        hideMenuSoon();
    };
    hideInPhotos(m_menu);
    return true;
}

// Each call starts the 5 seconds over, so the menu goes only after a pause in its use. The flag
// falls when the timer fires, not when it is set, so a countdown that was cut short can be
// repeated.
void P005::hideMenuSoon() {
    unschedule(kHideMenuTimer);
    if (!m_seats.isFull() || !m_isAutoHideScroll) return;
    scheduleOnce(kHideMenuTimer, kHideMenuDelay, [this] {
        m_isAutoHideScroll = false;
        m_menu->hide(true, false, 0);
    });
}

void P005::clearItemIcon(MenuItem* item, bool animated) {
    Node* dragged = item->getDragNode();
    if (!dragged) return;
    // Let go of first, so that the item can take a new drag node while the old one is still
    // fading.
    item->setDragNode(nullptr);
    dragged->stopAllActions();
    dragged->runAction(sequence(fadeOut(animated ? kReturnSeconds : 0), removeSelf()));
}

void P005::showFingerDragTip() {
    const auto& entries = m_menu->getItemList()->getItems();
    if (entries.empty()) return;
    const Node* seat = sprite(service<Random>().below(2) == 0 ? "left" : "right");
    const Vec2 first = convertToNodeSpace(worldPointOf(entries.front()->getContentNode()));
    HVTipHelper::playFingerDragTip(this, first, positionIn(this, seat));
}

// Seating

void P005::itemClicked(MenuItem* item) {
    if (auto* guest = dynamic_cast<Model*>(m_menu->createDragoutNode(item))) {
        sitTo(item, *guest, m_seats.getAnyoneSit());
    }
}

void P005::itemTouchEnd(MenuItem* item) {
    // Before the drop seats anyone: the guest who fills the table does not send the menu away by itself.
    hideMenuSoon();
    auto* guest = dynamic_cast<Model*>(item->getDragNode());
    if (!guest) return;
    const std::optional<int> seat = m_seats.seatNear(*guest);
    // A drop on a seat within a second of the last seating is turned down, and the guest flies
    // back to the menu like one dropped elsewhere.
    if (seat && QFUtils::canClick("sit", kSeatingRestMs)) return sitTo(item, *guest, *seat);
    // The heroine's place can't be taken: she shakes her head or body by animation, and the guest
    // is still sent back below.
    if (!seat && m_seats.isNearHeroine(*guest)) m_seats.heroine().playSpecialAnimation("aniShake", false);
    sendBack(item, *guest);
}

void P005::sitTo(MenuItem* item, Model& guest, int seat) {
    // Has to be read before the drag node is cleared a few lines down.
    const bool wasDragged = item->getDragNode() == &guest;
    // A guest remembers its item, which returns to the menu when another takes the seat.
    guest.setUserString(item->getCategory());
    guest.setUserTag(static_cast<float>(item->getNumber()));
    item->setDragNode(nullptr);
    m_menu->removeScrollItem(item->getCategory(), item->getNumber(), true, true);
    m_menu->pauseLists();

    // The Ref keeps the former guest alive while its item is read from it, even if sit() has taken
    // it off the stage.
    const Ref<Model> previous = m_seats.sit(guest, seat, wasDragged);
    // Copied out, because the Ref is gone by the time the action runs 0.3 seconds later. A seat
    // that was free gives number -1, and the call is made all the same.
    const std::string category = previous ? previous->getUserString() : "";
    const int number = previous ? static_cast<int>(previous->getUserTag()) : -1;
    m_menu->runAction(after(kReturnSeconds, [this, category, number] { m_menu->insertScrollItem(category, number); }));
    // This also holds when a guest is swapped at a full table; serve() itself ignores the call
    // while desserts are left.
    if (m_seats.isFull()) m_desserts.serve();
}

void P005::sendBack(MenuItem* item, Model& guest) {
    m_menu->pauseLists();
    // Stopped so that it can't run against the scaling of the flight.
    guest.stopActionByTag(ScrollBaseLayer::kGrowTag);
    // Done before positionFor() is asked, so that the target is worked out for the centred anchor.
    QFUtils::setNodeAnchorPoint(&guest, kAnchorCenter);
    Action* flight = spawn(moveTo(kReturnSeconds, positionFor(&guest, item)),
                           scaleTo(kReturnSeconds, guest.isAnimal() ? kAnimalIconScale : kGuestIconScale));
    // Holds its own Ref to the item, which must last for the 0.3 seconds of the flight.
    const auto arrive = [this, item = Ref(item)] {
        item->setDragNode(nullptr);
        m_menu->insertScrollItem(item->getCategory(), item->getNumber());
    };
    // removeSelf() has to stay last: once the guest is off the stage, its actions no longer run
    // and the item would not return.
    guest.runAction(sequence(flight, call(arrive), removeSelf()));
}

// On to the photo

void P005::showNext() {
    // DessertTable reports each dessert eaten, and one button is enough.
    if (m_nextButton) return;
    showNextButton()->setOnClick([this](Node*, QFTouchEvent*) {
        playSound("Common:button");
        setEnabled(false, true);
        HVUtils::playParticle("particles/complete.plist", this);
        playSound("Common:015");
        scheduleOnce("finish", kFarewellSeconds, [this] { goToGroupPhoto(); });
    });
}

void P005::goToGroupPhoto() {
    // The list is stored only if the change of scene is accepted. P005_002::init() takes it from
    // the service, so it has to be there before that runs.
    if (Loading::gotoScene(GameNumber::P005TakePhoto02)) service<PartyGuests>() = m_seats.guestList();
}

}  // namespace glim
