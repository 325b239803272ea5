#pragma once

#include <functional>

#include "scenes/p004/BoardEffects.h"
#include "scenes/p004/BoardHints.h"
#include "scenes/p004/MatchBoard.h"

namespace glim {

class PBase;
class SpriteShape;
struct Touch;

/// The match-three board on the screen. It turns drags into swaps and acts out what the rules answer, one stage at a
/// time: each begins when no tile moves any more, and touches are taken only when the last has ended.
class BoardView {
public:
    /// A plain tile has shrunk away (`cleared`), or is just becoming a special one.
    using FoodHandler = std::function<void(int food, Vec2 worldPoint, bool cleared)>;

    /// Lives on the layer "foods" of the scene's layout, and must live as long as the scene.
    BoardView(PBase& scene, MatchBoard board, FoodHandler onFood);
    BoardView(const BoardView&) = delete;

    /// Reveals the tiles.
    void start();
    void allowTouches() { m_touchesAllowed = true; }
    /// For good, wherever the tiles are.
    void stop();

    bool takesTouches() const { return m_touchesAllowed && m_next == Stage::Swap; }
    const MatchBoard& rules() const { return m_board; }

private:
    enum class Stage { None, Swap, Check, Fill, Deal };

    struct Grip {
        int finger = 0;
        BoardCell cell;
    };

    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchEnded(const Touch& touch);
    bool isInSquare(const Touch& touch, Vec2 center) const;

    void advance();
    bool isAnyTileMoving() const;
    void swapSprite(BoardCell from, BoardCell to);
    void checkAndRemoveSprite();
    void explodeSprite(BoardCell cell, float wait, bool feeds);
    void offerFood(const SpriteShape& tile, bool cleared) const;
    void fillSprite();
    void updateMap();
    void initActionMap();

    SpriteShape* createSprite(BoardCell cell);

    PBase& m_scene;
    Node& m_foods;
    MatchBoard m_board;
    FoodHandler m_onFood;
    BoardEffects m_effects;
    BoardHints m_hints;
    PerCell<Vec2> m_positions;
    /// A tile stays in its cell until it has shrunk away.
    PerCell<SpriteShape*> m_tiles;
    Stage m_next = Stage::None;
    bool m_touchesAllowed = false;
    std::optional<Grip> m_grip;
};

}  // namespace glim
