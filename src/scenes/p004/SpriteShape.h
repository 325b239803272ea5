#pragma once

#include <string>

#include "engine/scene/Sprite.h"
#include "scenes/p004/FoodGrid.h"

namespace glim {

class QFSprite;

/// The plain picture of a food, as tiles and wishes show it.
std::string foodPicture(int food);

/// A tile of the match-three board as the player sees it: a food on its border, which pulses once the tile is special.
class SpriteShape : public Sprite {
public:
    static SpriteShape* create(const FoodTile& tile) { return makeWithInit<SpriteShape>(tile); }

    const FoodTile& getTile() const { return m_tile; }
    void setDisplayMode(DisplayMode mode);

private:
    friend struct Factory;
    using Sprite::init;
    bool init(const FoodTile& tile);

    FoodTile m_tile;
    QFSprite* m_border = nullptr;
};

}  // namespace glim
