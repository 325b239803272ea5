#pragma once

#include "scenefile/JsonNodeType.h"
#include "scenefile/LayoutJson.h"

/// What the keys of a second-generation node object do to its node.
namespace glim {

class Node;
class QFLayer;

/// The keys of the node's own kind.
void readJsonNodeOptions(LayoutJson object, Node& node);
/// Size, clipping and backgrounds.
void readJsonNodeOptionsLayer(LayoutJson object, QFLayer& layer);
/// The keys that every kind has. They come after the kind's own.
void readJsonNodeOptionsGeneral(LayoutJson object, Node& node, JsonNodeType type);

}  // namespace glim
