#pragma once

namespace glim {

class Node;

/// Scale, rotation, anchor point, position and visibility.
void copyPlace(const Node& from, Node& to);
/// A copy of a sprite, a nine-slice or a colour layer, without its children; null for any other kind.
Node* clonePlainNode(const Node& source);

}  // namespace glim
