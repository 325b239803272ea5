#pragma once

#include <string_view>
#include <vector>

#include "engine/tilemap/TileMapData.h"

/// The encodings of a tile layer. Damaged data gives fewer cells than the layer has.
namespace glim {

/// Decimal numbers between commas.
std::vector<TileCell> cellsFromList(std::string_view text);
/// Little-endian words, perhaps compressed in zlib or gzip form. No more than `expected` are unpacked.
std::vector<TileCell> cellsFromBase64(std::string_view text, bool compressed, std::size_t expected);

}  // namespace glim
