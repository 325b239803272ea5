#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace glim {

/// One place of a layer's grid, as the file stores it: a tile's number and, in the top bits, how it is mirrored.
struct TileCell {
    std::uint32_t bits = 0;

    /// 0 is an empty cell.
    std::uint32_t tile() const { return bits & 0x0FFFFFFF; }
    bool flippedX() const { return bits & 0x80000000; }
    bool flippedY() const { return bits & 0x40000000; }
    /// Its axes are swapped before it is flipped.
    bool transposed() const { return bits & 0x20000000; }
};

/// A picture cut into tiles, which are numbered row by row from `firstTile` on.
struct TileSet {
    std::uint32_t firstTile = 1;
    std::string image;
    Size tileSize;
    float spacing = 0;
    float margin = 0;

    /// In pixels from the top left corner; nothing when a picture of that size has no such tile.
    std::optional<Rect> pixelsOf(std::uint32_t tile, Size imageSize) const;
};

struct TileGrid {
    std::string name;
    bool visible = true;
    float opacity = 1;
    /// Row by row from the top left.
    std::vector<TileCell> cells;
};

/// The content of a TMX file; docs/formats.md says which of its features are read.
struct TileMapData {
    enum class Orientation { Orthogonal, Isometric };

    /// Nothing, and a log line, when the file is missing or malformed.
    static std::optional<TileMapData> load(std::string_view file);

    Size getSize() const;
    /// The bottom left corner of the box around a cell.
    Vec2 cornerOf(int column, int row) const;

    Orientation orientation = Orientation::Orthogonal;
    int columns = 0;
    int rows = 0;
    Size cellSize;
    /// In the order of their first tiles.
    std::vector<TileSet> tileSets;
    /// Back to front.
    std::vector<TileGrid> layers;
};

}  // namespace glim
