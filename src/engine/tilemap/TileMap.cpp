/*
 * Builds a node tree from a tile map file: it loads the data, then the pictures, then adds a layer
 * for each grid.
 */
#include "engine/tilemap/TileMap.h"

#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "engine/tilemap/TileLayer.h"

namespace glim {

TileMap* TileMap::create(std::string_view file) {
    const auto data = TileMapData::load(file);
    if (!data) return nullptr;

    std::vector<Ref<Texture>> textures;
    for (const TileSet& set : data->tileSets) {
        // Keeps the order of `tileSets`, as `TileLayer` uses one index for both.
        if (!textures.emplace_back(service<TextureCache>().addImage(set.image))) return nullptr;
    }
    auto* map = make<TileMap>();
    map->setContentSize(data->getSize());
    for (const TileGrid& grid : data->layers)
        map->addChild(make<TileLayer>(*data, grid, textures), map->getChildrenCount());
    return map;
}

}  // namespace glim
