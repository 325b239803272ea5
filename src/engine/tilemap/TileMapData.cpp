/*
 * Reads a TMX file into plain data and answers questions of geometry about it. `load` parses the
 * document, and `readMap` collects the tile sets and layers through `readTileSet` and `readLayer`.
 * One unusable part makes the whole map fail, and `load` alone logs it. Tiles are cut from
 * pictures with y downward, while cells are placed with y upward.
 */
#include "engine/tilemap/TileMapData.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "engine/tilemap/TileCells.h"

namespace glim {
namespace {

using tinyxml2::XMLDocument;
using tinyxml2::XMLElement;

// Allows 1024 by 1024 cells, and bounds the memory that a layer's size can ask for.
constexpr std::int64_t kMostCells = 1 << 20;

std::string textOf(const XMLElement& element, const char* attribute) {
    // A missing attribute is null, from which a string must not be made.
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

std::string beside(std::string_view file, const std::string& name) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps it to 0: the folder is then empty.
    // "maps/a.tmx" and "t.png" give "maps/t.png".
    return std::string(file.substr(0, file.rfind('/') + 1)) + name;
}

Size tileSizeOf(const XMLElement& element) {
    return {element.IntAttribute("tilewidth"), element.IntAttribute("tileheight")};
}

// The result points into `document`, which must outlive it.
const XMLElement* loadRoot(XMLDocument& document, std::string_view file, const char* rootName) {
    const auto text = service<FileSystem>().read(file);
    if (!text || document.Parse(text->data(), text->size()) != tinyxml2::XML_SUCCESS) return nullptr;
    return document.FirstChildElement(rootName);
}

/// The set is described either in the map or in the file that "source" names.
std::optional<TileSet> readTileSet(const XMLElement& entry, std::string_view mapFile) {
    XMLDocument external;
    const bool isExternal = entry.Attribute("source") != nullptr;
    // The picture's path is relative to the file that describes the set, which need not be the
    // map.
    const std::string file = isExternal ? beside(mapFile, textOf(entry, "source")) : std::string(mapFile);
    const XMLElement* set = isExternal ? loadRoot(external, file, "tileset") : &entry;
    const XMLElement* image = set ? set->FirstChildElement("image") : nullptr;
    if (!image || tileSizeOf(*set).isEmpty()) return std::nullopt;

    const auto gap = [set](const char* name) { return static_cast<float>(std::max(set->IntAttribute(name), 0)); };
    // The first number comes from the map's entry even for an external set, as it depends on the
    // map.
    return TileSet{entry.UnsignedAttribute("firstgid", 1), beside(file, textOf(*image, "source")), tileSizeOf(*set),
                   gap("spacing"), gap("margin")};
}

std::optional<TileGrid> readLayer(const XMLElement& layer, std::size_t cellCount) {
    const XMLElement* data = layer.FirstChildElement("data");
    if (!data) return std::nullopt;

    TileGrid grid{textOf(layer, "name"), layer.BoolAttribute("visible", true), layer.FloatAttribute("opacity", 1)};
    // An element without text gives null.
    const std::string_view text = data->GetText() ? data->GetText() : "";
    if (data->Attribute("encoding", "csv")) {
        grid.cells = cellsFromList(text);
    } else if (data->Attribute("encoding", "base64")) {
        grid.cells = cellsFromBase64(text, !textOf(*data, "compression").empty(), cellCount);
    } else {
        for (auto* tile = data->FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile")) {
            // A tile without a number counts as 0, an empty cell.
            grid.cells.push_back({tile->UnsignedAttribute("gid")});
        }
    }
    // Later code finds a cell's column and row from its index, so the count must match exactly.
    if (grid.cells.size() != cellCount) return std::nullopt;
    return grid;
}

std::optional<TileMapData> readMap(const XMLElement& root, std::string_view file) {
    TileMapData map{
        .columns = root.IntAttribute("width"), .rows = root.IntAttribute("height"), .cellSize = tileSizeOf(root)};
    // Widened before multiplying: 100000 by 100000 does not fit in 32 bits.
    const std::int64_t cellCount = std::int64_t{map.columns} * map.rows;
    // Each side is tested by itself, as two negative ones have a positive product.
    if (map.columns <= 0 || map.rows <= 0 || cellCount > kMostCells || map.cellSize.isEmpty()) return std::nullopt;

    if (root.Attribute("orientation", "isometric")) {
        map.orientation = TileMapData::Orientation::Isometric;
    } else if (!root.Attribute("orientation", "orthogonal")) {
        return std::nullopt;
    }
    for (auto* entry = root.FirstChildElement("tileset"); entry; entry = entry->NextSiblingElement("tileset")) {
        auto set = readTileSet(*entry, file);
        if (!set) return std::nullopt;
        map.tileSets.push_back(std::move(*set));
    }
    // `TileLayer` looks up sets by binary search. Sorting here, before the pictures are loaded,
    // keeps both lists in one order.
    std::ranges::sort(map.tileSets, {}, &TileSet::firstTile);
    for (auto* layer = root.FirstChildElement("layer"); layer; layer = layer->NextSiblingElement("layer")) {
        auto grid = readLayer(*layer, static_cast<std::size_t>(cellCount));
        if (!grid) return std::nullopt;
        map.layers.push_back(std::move(*grid));
    }
    return map;
}

}  // namespace

// `tile` must not be below `firstTile`, or the unsigned subtraction wraps around; `TileLayer`
// picks the set so that this holds.
std::optional<Rect> TileSet::pixelsOf(std::uint32_t tile, Size imageSize) const {
    const Vec2 pitch(tileSize.width + spacing, tileSize.height + spacing);
    // The last tile of a row has no gap after it, so one spacing is added back. Tiles of 32 with
    // spacing 2 and margin 1 in a width of 170 give 170 / 34 = 5 columns.
    const float columns = std::floor((imageSize.width - 2 * margin + spacing) / pitch.x);
    if (columns < 1) return std::nullopt;

    const auto perRow = static_cast<std::uint32_t>(columns);
    // In that picture tile 8 of a set starting at 1 is 7 places on: column 2, row 1, at pixel (69,
    // 35).
    const Vec2 place((tile - firstTile) % perRow, (tile - firstTile) / perRow);
    const Rect pixels(Vec2(margin + place.x * pitch.x, margin + place.y * pitch.y), tileSize);
    if (pixels.y + pixels.height > imageSize.height) return std::nullopt;
    return pixels;
}

std::optional<TileMapData> TileMapData::load(std::string_view file) {
    XMLDocument document;
    const XMLElement* root = loadRoot(document, file, "map");
    auto map = root ? readMap(*root, file) : std::nullopt;
    if (!map) reportMissing(file, service<FileSystem>().exists(file) ? "not a usable tile map" : "no such file");
    return map;
}

Size TileMapData::getSize() const {
    // Each step along a row or a column moves half a cell both ways: 4 columns and 2 rows of 64 by
    // 32 take 192 by 96.
    if (orientation == Orientation::Isometric) return cellSize * (static_cast<float>(columns + rows) / 2);
    return {cellSize.width * static_cast<float>(columns), cellSize.height * static_cast<float>(rows)};
}

Vec2 TileMapData::cornerOf(int column, int row) const {
    // Row 0 is at the top, so it gets the largest y. In the isometric map of 4 by 2, cell (0, 0)
    // lies at (0.5, 2) cells, or (32, 64), and its top edge meets the map's height of 96.
    const Vec2 cells = orientation == Orientation::Isometric
                           ? Vec2(rows - 1 + column - row, columns + rows - 2 - column - row) / 2
                           : Vec2(column, rows - 1 - row);
    return {cells.x * cellSize.width, cells.y * cellSize.height};
}

}  // namespace glim
