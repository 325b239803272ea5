#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace glim {

/// Shows a TMX file. Its children are the file's tile layers, under their names and with z-orders from 0 up.
class TileMap : public Node {
public:
    /// Null, and a log line, when the file or one of its pictures is unusable.
    static TileMap* create(std::string_view file);
};

}  // namespace glim
