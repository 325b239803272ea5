/*
 * Chooses the picture files for a tile and its border and animates the border of special tiles.
 * Both init and later promotions go through setDisplayMode, which keeps the tile, the image and
 * the border in step.
 */
#include "scenes/p004/SpriteShape.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "framework/QFSprite.h"
#include "game/play/Staging.h"

namespace glim {
namespace {

constexpr int kPulseTag = 202;
constexpr float kPulseSeconds = 1;

std::string picture(int food, std::string_view suffix) {
    // Foods count from 0 and files from 1, so food 2 as a row clearer is 003_a.png on the border
    // 003_c.png.
    const std::string name = food == FoodTile::kNoFood ? "boom" : fmt::format("{:03}", food + 1);
    return fmt::format("game/03_minigame/p004/food/{}{}.png", name, suffix);
}

std::string_view suffixOf(DisplayMode mode) {
    return mode == DisplayMode::RowClearer ? "_a" : mode == DisplayMode::ColumnClearer ? "_b" : "";
}

}  // namespace

std::string foodPicture(int food) {
    return picture(food, "");
}

bool SpriteShape::init(const FoodTile& tile) {
    if (!Sprite::init()) return false;
    m_tile = tile;
    m_border = QFSprite::create();
    addChild(m_border, -1);
    setDisplayMode(tile.mode);
    return true;
}

void SpriteShape::setDisplayMode(DisplayMode mode) {
    m_tile.mode = mode;
    if (m_tile.isBomb()) m_tile.food = FoodTile::kNoFood;
    setImage(picture(m_tile.food, suffixOf(mode)));
    m_border->loadSpriteTexture(picture(m_tile.food, "_c"));
    // Centred after the new image is set, since the content size follows from it.
    m_border->setPosition(getContentSize().center());
    if (mode == DisplayMode::Plain) return;
    // One pulse takes two seconds, one to fade out and one to return.
    restart(m_border, kPulseTag, repeatForever(sequence(fadeOut(kPulseSeconds), fadeIn(kPulseSeconds))));
}

}  // namespace glim
