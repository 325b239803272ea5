/*
 * Keeps the items in `m_items` stacked from the top of the scroll area. Inserting or taking out an
 * item changes that list first, then has `refreshCoordinate` work out every place anew, and
 * measures the content again once the slide is over.
 */
#include "game/menus/HVVScrollLayer.h"

#include <algorithm>

#include "app/HVUtils.h"
#include "engine/actions/Actions.h"

namespace glim {
namespace {

constexpr float kShiftSeconds = 0.3f;
constexpr float kVanishSeconds = 0.15f;

}  // namespace

void HVVScrollLayer::refreshCoordinate(bool animated, int jumpIndex) {
    float y = getScrollRect().top();
    for (int i = 0; i < getItemCount(); ++i) {
        Node* node = m_items[i]->getContentNode();
        QFBase* content = m_items[i]->getContentBase();
        const Vec2 place(node->getPositionX(), y);
        // The drawn height counts: from 600, an item 100 tall at scale 0.5 with a spacing of 10
        // puts the next at 540.
        y -= node->getContentSize().height * node->getScaleY() + getSpacing();

        // Ends a fade still running from `removeItem`, which would otherwise hide the node again.
        node->stopAllActions();
        node->setVisible(true);
        node->setTag(i);
        content->setSavedPosition(place);
        // The item at `jumpIndex` starts on its place and only fades in, while the others slide.
        if (!animated || i == jumpIndex) node->setPosition(place);
        if (animated) {
            node->runAction(sequence(spawn(fadeIn(kShiftSeconds), moveTo(kShiftSeconds, place)),
                                     call([content] { content->setEnabled(true); })));
        } else {
            node->setOpacity(255);
            content->setEnabled(true);
        }
    }
}

void HVVScrollLayer::insertItem(int index, QFScrollItem* item, ListCallback onDone) {
    // An index past the end appends: 9 in a list of 4 becomes 4.
    index = std::clamp(index, 0, getItemCount());
    if (std::ranges::none_of(m_items, [item](const QFScrollItem* listed) { return listed == item; })) {
        m_items.emplace(m_items.begin() + index, item);
    }
    if (item->getContentNode()->getParent() != this) HVUtils::reorderNodeToOtherParent(item->getContentNode(), this);
    refreshCoordinate(true, index);
    measureLater(std::move(onDone));
}

void HVVScrollLayer::removeItem(QFScrollItem* item, bool animated, bool takeOut, ListCallback onDone) {
    Node* node = item->getContentNode();
    node->stopAllActions();
    item->getContentBase()->setEnabled(false);
    node->runAction(sequence(fadeOut(kVanishSeconds), hide()));
    // An item left in the list is shown again by the next `refreshCoordinate`.
    if (!takeOut) return;

    // Once out of the list, the item is passed over by `refreshCoordinate`, so its fade runs on
    // undisturbed.
    std::erase_if(m_items, [item](const QFScrollItem* listed) { return listed == item; });
    refreshCoordinate(animated);
    measureLater(std::move(onDone));
}

void HVVScrollLayer::measureLater(ListCallback onDone) {
    // Each change has a call of its own: a later one must not swallow the `onDone` that lets the list scroll again.
    runAction(after(kShiftSeconds, [this, onDone = std::move(onDone)] {
        // Measured before `onDone`, so that the callback finds the new size.
        refreshScrollContent();
        notify(onDone, this);
    }));
}

}  // namespace glim
