#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "scenefile/JsonNodeType.h"
#include "scenefile/LayoutJson.h"

/// The steps of reading a layout that are the same in both generations.
namespace glim {

/// The number by which timelines find the node; 0 when it has none.
int actionTagOf(Node& node);
void setActionTag(Node& node, int tag);

/// Passes colour and opacity on to the children. Null stays null.
Node* withCascades(Node* node);

/// Makes a list of the children that the file has placed in a scroll view; any other node is left alone.
void adoptListItems(Node& node);
/// Moves the children of a vertical list view down until the first one no longer sticks out at the top.
void startListAtTop(Node& node, JsonNodeType type);

/// Calls `visit` for a node object and, where that answers true, for its children.
void walkLayoutNodes(LayoutJson node, const std::function<bool(LayoutJson)>& visit, int depth = 0);

}  // namespace glim
