/*
 * Builds one textured quad for each visible tile of a grid and draws them in that order. The
 * constructor finds the tile set of each cell, and `addTile` works out where the quad lies and
 * which pixels it shows. Positions and texture coordinates are settled there once; `draw` renews
 * only the colour.
 */
#include "engine/tilemap/TileLayer.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace glim {
namespace {

/// Sampling stays half a pixel inside a tile, so that filtering picks up nothing of its neighbours.
constexpr float kSamplingInset = 0.5f;

/// Which point of the tile's picture shows at a point of the cell; both are fractions from the top left.
Vec2 mirrored(TileCell cell, Vec2 point) {
    if (cell.flippedX()) point.x = 1 - point.x;
    if (cell.flippedY()) point.y = 1 - point.y;
    // The flips act on the cell's point, before the swap. Transposed and flipped in x, the top
    // left (0, 0) becomes (1, 0) and then (0, 1), the picture's bottom left.
    return cell.transposed() ? Vec2(point.y, point.x) : point;
}

}  // namespace

TileLayer::TileLayer(const TileMapData& map, const TileGrid& grid, std::span<const Ref<Texture>> textures) {
    setName(grid.name);
    setContentSize(map.getSize());
    setVisible(grid.visible);
    setOpacity(toChannel(grid.opacity * 255));

    for (int i = 0; i < std::ssize(grid.cells); ++i) {
        const TileCell cell = grid.cells[i];
        // Needs sets sorted by first tile. With sets from 1 and 101, tile 100 finds the second as
        // `after` and belongs to the first.
        const auto after = std::ranges::upper_bound(map.tileSets, cell.tile(), {}, &TileSet::firstTile);
        if (cell.tile() == 0 || after == map.tileSets.begin()) continue;
        const auto set = static_cast<std::size_t>(after - map.tileSets.begin() - 1);
        addTile(cell, map.cornerOf(i % map.columns, i / map.columns), map.tileSets[set], textures[set]);
    }
}

void TileLayer::addTile(TileCell cell, Vec2 corner, const TileSet& set, Texture* texture) {
    const Size whole = texture->getSize();
    const auto pixels = set.pixelsOf(cell.tile(), whole);
    if (!pixels) return;

    const Rect source = pixels->expanded(-kSamplingInset);
    // A transposed tile of 16 by 32 covers 32 by 16.
    const Size size = cell.transposed() ? Size(set.tileSize.height, set.tileSize.width) : set.tileSize;
    Quad quad = makeQuad({corner, size}, {});
    for (Vertex& vertex : quad) {
        const Vec2 point = mirrored(cell, vertex.texCoord);
        vertex.texCoord = {(source.x + point.x * source.width) / whole.width,
                           (source.y + point.y * source.height) / whole.height};
    }
    m_tiles.push_back({texture, quad});
}

void TileLayer::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 color = getVertexColor();
    for (Tile& tile : m_tiles) {
        // The node's colour or opacity may have changed since the last draw.
        for (Vertex& vertex : tile.quad) vertex.color = color;
        renderer.drawQuad(getMaterial(tile.texture), tile.quad, toWorld);
    }
}

}  // namespace glim
