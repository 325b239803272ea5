#pragma once

#include "list/QFScrollItem.h"
#include "list/ScrollAxis.h"

namespace glim {

bool compareNodeByPositionX(const Node* a, const Node* b);
bool compareNodeByPositionY(const Node* a, const Node* b);

/// Makes items of the framework nodes among `children`, from the left or from the top, where they stand.
/// Each slot reaches to the middle of the gaps on both its sides, and across the whole of `listSize`.
QFScrollItem::List itemsFromPlacedNodes(Node::Children children, ScrollAxis axis, Size listSize);

}  // namespace glim
