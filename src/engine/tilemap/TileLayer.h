#pragma once

#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Visual.h"
#include "engine/tilemap/TileMapData.h"

namespace glim {

/// One layer of a `TileMap`, as large as the map. A cell whose tile is in none of the sets stays empty.
class TileLayer : public Visual {
public:
    /// `textures` holds the picture of each of the map's tile sets.
    TileLayer(const TileMapData& map, const TileGrid& grid, std::span<const Ref<Texture>> textures);

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    struct Tile {
        Ref<Texture> texture;
        Quad quad;
    };

    void addTile(TileCell cell, Vec2 corner, const TileSet& set, Texture* texture);

    /// Back to front.
    std::vector<Tile> m_tiles;
};

}  // namespace glim
