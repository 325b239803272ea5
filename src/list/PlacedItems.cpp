/*
 * Turns nodes that already have their places into list items, sorting them along the axis and
 * sharing the gaps between neighbours out to their slots.
 */
#include "list/PlacedItems.h"

#include <algorithm>
#include <optional>

namespace glim {
namespace {

/// Where a node begins and ends, counted from the list's left or top edge.
struct Extent {
    float start;
    float end;
};

Extent extentOf(const Node& node, ScrollAxis axis, Size listSize) {
    const Rect box = node.getBoundingBox();
    if (axis.horizontal) return {box.left(), box.right()};
    // Heights count upwards but the list runs down: in a list 400 high, a top at 380 starts at 20.
    return {listSize.height - box.top(), listSize.height - box.bottom()};
}

}  // namespace

bool compareNodeByPositionX(const Node* a, const Node* b) {
    return a->getPositionX() < b->getPositionX();
}

bool compareNodeByPositionY(const Node* a, const Node* b) {
    return a->getPositionY() < b->getPositionY();
}

QFScrollItem::List itemsFromPlacedNodes(Node::Children children, ScrollAxis axis, Size listSize) {
    std::ranges::stable_sort(children, axis.horizontal ? compareNodeByPositionX : compareNodeByPositionY);
    if (!axis.horizontal) std::ranges::reverse(children);

    QFScrollItem::List items;
    std::optional<float> previousEnd;
    for (std::size_t i = 0; i < children.size(); ++i) {
        QFBase* content = QFBase::convertToQFBase(children[i]);
        if (!content) continue;
        const Extent own = extentOf(*children[i], axis, listSize);
        const float nextStart = i + 1 < children.size() ? extentOf(*children[i + 1], axis, listSize).start : own.end;
        // Nodes at 10 to 50 and 70 to 110 meet at 60, so the first slot is 60 long and takes in
        // the leading gap; the second is 50 and stops at its node's end.
        const float length = (own.end + nextStart) / 2 - (previousEnd ? (*previousEnd + own.start) / 2 : 0);
        const Vec2 slot = axis.with(listSize.toVec2(), length);
        items.emplace_back(QFScrollItem::create(content, slot.x, slot.y));
        previousEnd = own.end;
    }
    return items;
}

}  // namespace glim
