#pragma once

namespace glim {

class Node;

/// From now on a butterfly crosses the garden every so often, as its child at that z-order.
void sendButterflies(Node& garden, int z);

}  // namespace glim
