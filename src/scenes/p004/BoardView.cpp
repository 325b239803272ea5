/*
 * Acts out the rules in stages kept in m_next, which advance() enters once no tile has an action
 * running. A drag in Stage::Swap leads to Check, which clears and goes on to Fill, and Fill leads
 * back to Check until nothing more is removed. updateMap() then returns to Swap with a hint, or
 * empties the board for Deal. The rules in m_board change at once and the tiles follow with
 * actions, so m_tiles must be brought in step with the grid at each stage.
 */
#include "scenes/p004/BoardView.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "app/HVActionHelper.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "game/base/PBase.h"
#include "game/play/Staging.h"
#include "scenes/p004/MoveSearch.h"
#include "scenes/p004/SpriteShape.h"

namespace glim {
namespace {

constexpr std::string_view kCycleKey = "board";

/// A tile is gripped in a square round it, and swapped when the finger enters the next such square.
constexpr Size kTouchSquare{65, 65};
constexpr float kTouchStep = 64;

constexpr float kSwapSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.2f;
constexpr float kStandOffSeconds = 2;
constexpr float kRevealSeconds = 0.2f;
constexpr float kRevealSpin = 720;
constexpr float kDropPerRow = 72;
constexpr float kFallSpeed = 400;

}  // namespace

BoardView::BoardView(PBase& scene, MatchBoard board, FoodHandler onFood)
    : m_scene(scene),
      m_foods(*scene.layer("foods")),
      m_board(std::move(board)),
      m_onFood(std::move(onFood)),
      m_effects(scene),
      m_hints(scene) {
    for (const BoardCell cell : kCellsByRow) {
        Node* marker = scene.node(fmt::format("line_{}_{}", cell.row, cell.col));
        marker->setVisible(false);
        m_positions[cell] = marker->getPosition();
    }
    TouchListener* listener = service<Input>().addTouchListener(scene);
    listener->onBegan = [this](const Touch& touch) { return touchBegan(touch); };
    listener->onMoved = [this](const Touch& touch) { touchMoved(touch); };
    listener->onEnded = listener->onCancelled = [this](const Touch& touch) { touchEnded(touch); };
}

void BoardView::start() {
    initActionMap();
    m_scene.schedule(kCycleKey, 0.0, [this](float) { advance(); });
}

void BoardView::stop() {
    m_scene.unschedule(kCycleKey);
    m_next = Stage::None;
    m_hints.withdraw();
}

// Fingers

bool BoardView::touchBegan(const Touch& touch) {
    m_hints.cancelShapeTips();
    if (!takesTouches()) return false;
    // The latest finger on a tile has the say, so that a hand resting on the screen does not block the board.
    const auto touched =
        std::ranges::find_if(kCellsByRow, [&](BoardCell c) { return isInSquare(touch, m_positions[c]); });
    if (touched != kCellsByRow.end()) m_grip = {touch.id, *touched};
    return true;
}

void BoardView::touchMoved(const Touch& touch) {
    if (!m_grip || m_grip->finger != touch.id || !takesTouches()) return;
    const BoardCell from = m_grip->cell;
    for (const BoardCell step : kBoardSteps) {
        // Measured from the cell's centre, not from where the finger came down. With the centre at
        // (100, 100), the square to the right spans 131.5 to 196.5 in x.
        if (!isInSquare(touch, m_positions[from] + Vec2(step.col, step.row) * kTouchStep)) continue;
        // Beyond the edge there is nothing to swap with, and the finger may still turn another way.
        return (from + step).isOnBoard() ? swapSprite(from, from + step) : updateMap();
    }
}

void BoardView::touchEnded(const Touch& touch) {
    if (m_grip && m_grip->finger == touch.id) m_grip.reset();
    m_hints.rearm();
}

bool BoardView::isInSquare(const Touch& touch, Vec2 center) const {
    return Rect::centeredAt(center, kTouchSquare).contains(m_foods.convertToNodeSpace(touch.location));
}

// The cycle

void BoardView::advance() {
    if (m_next == Stage::Swap || isAnyTileMoving()) return;
    if (m_next == Stage::Check) {
        checkAndRemoveSprite();
    } else if (m_next == Stage::Fill) {
        fillSprite();
    } else if (m_next == Stage::Deal) {
        m_board.redeal();
        initActionMap();
    }
}

// Any action counts, the endless bounce of a hint too, so hints must be withdrawn before a stage
// is to follow, or advance() would wait for ever.
bool BoardView::isAnyTileMoving() const {
    return std::ranges::any_of(kCellsByRow, [this](BoardCell cell) {
        return m_tiles[cell] && m_tiles[cell]->getNumberOfRunningActions() > 0;
    });
}

void BoardView::swapSprite(BoardCell from, BoardCell to) {
    m_grip.reset();
    m_hints.withdraw();
    // Also after a refused swap: when nothing is cleared, that check leads back to Stage::Swap
    // through updateMap().
    m_next = Stage::Check;

    const auto slide = [this](BoardCell cell) { return moveTo(kSwapSeconds, m_positions[cell]); };
    if (m_board.swap(from, to)) {
        m_tiles[from]->runAction(slide(to));
        m_tiles[to]->runAction(slide(from));
        std::swap(m_tiles[from], m_tiles[to]);
    } else {
        m_tiles[from]->runAction(sequence(slide(to), soundAction("P004:012"), slide(from)));
        m_tiles[to]->runAction(sequence(slide(from), slide(to)));
    }
}

void BoardView::checkAndRemoveSprite() {
    const Clearing clearing = m_board.clear();
    for (const auto& [cell, mode] : clearing.promotions) {
        // Must come before the new mode is set, since offerFood() passes on plain tiles only.
        offerFood(*m_tiles[cell], false);
        m_tiles[cell]->setDisplayMode(mode);
    }
    if (clearing.removed.empty()) return updateMap();

    for (const BoardCell cell : clearing.removed) {
        m_effects.burst(*m_tiles[cell], clearing.byBomb);
        explodeSprite(cell, 0, true);
    }
    if (clearing.blast) m_effects.blast();
    m_effects.cheer(clearing);
    m_next = Stage::Fill;
}

void BoardView::explodeSprite(BoardCell cell, float wait, bool feeds) {
    // Runs after the shrinking, so that isAnyTileMoving() sees the tile until then, and before
    // removeSelf(), while its world position still holds.
    const auto leaveCell = [this, cell, feeds] {
        const SpriteShape* tile = std::exchange(m_tiles[cell], nullptr);
        if (feeds) offerFood(*tile, true);
    };
    m_tiles[cell]->runAction(sequence(delay(wait), scaleTo(kShrinkSeconds, 0), call(leaveCell), removeSelf()));
}

void BoardView::offerFood(const SpriteShape& tile, bool cleared) const {
    if (tile.getTile().mode == DisplayMode::Plain) m_onFood(tile.getTile().food, tile.getWorldPosition(), cleared);
}

void BoardView::fillSprite() {
    for (const auto& [from, to] : m_board.refill()) {
        // Each source cell is emptied as its tile is taken, since a later move may fill it.
        SpriteShape* tile = from.isOnBoard() ? std::exchange(m_tiles[from], nullptr) : createSprite(to);
        m_tiles[to] = tile;
        const Vec2 target = m_positions[to];
        // A new tile is created on its target, so only its height needs changing. From row 5 to
        // row 3 it starts 2 * 72 = 144 higher and falls for 144 / 400 = 0.36 seconds.
        if (!from.isOnBoard()) tile->setPositionY(target.y + float(from.row - to.row) * kDropPerRow);
        tile->runAction(sequence(moveTo((tile->getPositionY() - target.y) / kFallSpeed, target),
                                 call([tile] { HVActionHelper::playWhereaboutsAction(tile); })));
    }
    m_next = Stage::Check;
}

// Also called when a drag leaves the board, to offer again the move that the touch had made the
// hints forget. If there is neither a move nor a bomb, every tile goes without feeding anyone, and
// Stage::Deal replaces Stage::Swap.
void BoardView::updateMap() {
    m_next = Stage::Swap;
    if (const std::vector<BoardCell> move = standJudgment(m_board.grid()); !move.empty()) {
        m_hints.offerMove({m_tiles[move[0]], m_tiles[move[1]], m_tiles[move[2]]});
    } else if (const std::optional<BoardCell> bomb = findBomb(m_board.grid())) {
        // The hand drags upward, except from the top row 4, where it goes down to row 3.
        const BoardCell neighbour = *bomb + ((*bomb + kStepUp).isOnBoard() ? kStepUp : -kStepUp);
        m_hints.offerBomb(m_tiles[*bomb]->getWorldPosition(), m_tiles[neighbour]->getWorldPosition());
    } else {
        logLine("match", "stand-off");
        for (const BoardCell cell : kCellsByRow) explodeSprite(cell, kStandOffSeconds, false);
        m_next = Stage::Deal;
    }
}

// Row 0 turns up at once and row 4 after 0.8 seconds; the delays count as actions, so the check
// waits for all. The old pointers are overwritten, so every cell must be empty before.
void BoardView::initActionMap() {
    for (const BoardCell cell : kCellsByRow) {
        SpriteShape* tile = m_tiles[cell] = createSprite(cell);
        tile->setVisible(false);
        tile->runAction(
            sequence(delay(float(cell.row) * kRevealSeconds), show(), rotateTo(kRevealSeconds, kRevealSpin)));
    }
    m_next = Stage::Check;
}

// The rules must already hold a tile for the cell, as the grid's value is used unchecked.
SpriteShape* BoardView::createSprite(BoardCell cell) {
    SpriteShape* tile = SpriteShape::create(*m_board.grid()[cell]);
    tile->setPosition(m_positions[cell]);
    m_foods.addChild(tile);
    return tile;
}

}  // namespace glim
