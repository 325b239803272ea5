/*
 * Lets the child put toppings, dolls and titbits on the pie from a scrolling menu. start() makes
 * the decoration layer and the menu, and setUpMenu() routes taps, drags and drops to three
 * handlers, which meet in addDeco(). That one picks the place, adds the decoration and rewards it
 * with a sound, an effect and in time a star. The step ends when the next button is clicked.
 */
#include "scenes/p007/DecorationStep.h"

#include <fmt/core.h>

#include <array>

#include "app/HVTipHelper.h"
#include "config/ScrollItemsConfig.h"
#include "engine/input/Touch.h"
#include "framework/QFButton.h"
#include "game/menus/MenuItem.h"
#include "game/menus/ScrollDoubleLayer.h"
#include "game/play/Staging.h"
#include "game/stickers/DecorationLayer.h"

namespace glim {
namespace {

/// Toppings cover the whole pie, and stay where they are. Dolls and titbits stand anywhere, and can be moved.
constexpr const char* kToppings = "p007_bigdeco";
constexpr const char* kDolls = "p007_dolldeco";
constexpr const char* kTitbits = "p007_littledeco";

constexpr const char* kVoice = "P007:010";
constexpr int kDecorationsZ = 500;
constexpr int kDecorationsForThirdStar = 5;

/// The effects take turns, and go on doing so from one pie to the next.
struct EffectTurns {
    std::size_t toppings = 0;
    std::size_t others = 0;
};

// Each group has its own counter, and the remainder wraps it: toppings get bigdecoB, bigdecoA,
// bigdecoB, while the others repeat after four. The counters live in a service, so a new step
// doesn't reset them.
std::string nextEffect(bool isTopping) {
    constexpr std::array kForToppings{"bigdecoB", "bigdecoA"};
    constexpr std::array kForOthers{"deco006", "deco007", "deco008", "deco005"};
    EffectTurns& turns = service<EffectTurns>();
    return fmt::format("particles/{}.plist", isTopping ? kForToppings[turns.toppings++ % kForToppings.size()]
                                                       : kForOthers[turns.others++ % kForOthers.size()]);
}

}  // namespace

void DecorationStep::start() {
    m_decorations = DecorationLayer::create(m_scene.node("pinched_wrapper"));
    m_menu = ScrollDoubleLayer::create(Side::Right, &m_scene);
    // Without the layer or the menu nothing can be decorated, so the next button comes at once and
    // the child can still go on.
    if (!m_decorations || !m_menu) return showNext();

    m_decorations->setLocalZOrder(kDecorationsZ);
    m_decorations->setMaxDecorations(50, kToppings);
    m_decorations->setMaxDecorations(100, kDolls);
    m_decorations->setMaxDecorations(200, kTitbits);
    setUpMenu();
}

void DecorationStep::hideDiscarded() {
    // The layer is null until start() has made it.
    if (m_decorations) m_decorations->setDecorationsDeletingIsVisible(false);
}

void DecorationStep::setUpMenu() {
    m_scene.hideInPhotos(m_menu);
    m_menu->initCategoryIcons({kToppings, kDolls, kTitbits});
    m_menu->onItemClicked = [this](MenuItem* item, QFTouchEvent*) { onItemTapped(*item); };
    m_menu->onItemWillMoveTo = [this](MenuItem* item, QFTouchEvent* event) { return onItemDragged(*item, *event); };
    m_menu->onItemTouchEnded = [this](MenuItem* item, QFTouchEvent* event) { onItemDropped(*item, *event); };
    m_menu->onCategoryClicked = [this](Node*, QFTouchEvent*) { HVTipHelper::stopFingerDragTip(&m_scene); };
    // The two waits add up: the menu comes after 1.5 seconds, and the reminder voice starts 5
    // seconds later, at 6.5.
    m_scene.runAction(sequence(after(1.5, [this] { m_menu->show(true, 1); }),
                               after(5, [this] { m_scene.setIsRepeatTipVoice(kVoice, true, 0, kReminderSeconds); })));
}

void DecorationStep::onItemTapped(MenuItem& item) {
    // A cancel item adds nothing; it takes back the latest decoration of its own category.
    if (item.isCancel()) return m_decorations->deleteLatestDecoration(item.getCategory());
    addDeco(item);
    showNext();
}

bool DecorationStep::onItemDragged(MenuItem& item, const QFTouchEvent& event) {
    // A topping needs no chosen spot, so it is added as soon as it is dragged out of the menu.
    // Cancelling the touch ends that drag, so that one drag adds one topping.
    if (item.getCategory() != kToppings || !m_menu->isDragOut(&event)) return false;
    item.cancelThisTouch();
    addDeco(item);
    return true;
}

void DecorationStep::onItemDropped(MenuItem& item, const QFTouchEvent& event) {
    Node* copy = item.getDragNode();
    if (!copy) return;
    // The finger's location decides whether a decoration may go here; if not, nothing is added.
    if (!m_decorations->isAddDecorationEnable(event.touch->location)) {
        return m_menu->deliver(&item, copy->getWorldPosition(), 0.2f, 0, {});
    }
    addDeco(item);
    m_menu->resumeScroll(&item);
}

void DecorationStep::addDeco(const MenuItem& item) {
    m_scene.setIsRepeatTipVoice(kVoice, false);
    const bool isTopping = item.getCategory() == kToppings;
    // A tapped doll or titbit has no dragged copy and keeps the random place; a dropped one lands
    // where its copy is. A topping is centred on the layer's own point.
    std::optional<Vec2> place = DecorationLayer::kRandomPlace;
    if (isTopping) {
        place = worldPointOf(m_decorations);
    } else if (const Node* copy = item.getDragNode()) {
        place = copy->getWorldPosition();
    }
    const Node* added = m_decorations->addDecoration(item.getRow().resource, place, !isTopping, item.getCategory());
    // When the layer adds nothing, there is no sound, effect or star either.
    if (!added) return;

    playSound(isTopping ? "Common:008" : "Common:037");
    playEffectAt(nextEffect(isTopping), &m_scene, added->getWorldPosition());
    if (m_decorations->getDecorationsCount() >= kDecorationsForThirdStar) m_scene.stars().lightToStar(3, true, true);
}

void DecorationStep::showNext() {
    // The exchange sets the flag and returns its old value, so later taps don't bring the button
    // in again.
    if (std::exchange(m_nextIsShown, true)) return;
    m_scene.showNextButton()->setOnClick([this](Node*, QFTouchEvent*) { finish(); });
}

}  // namespace glim
