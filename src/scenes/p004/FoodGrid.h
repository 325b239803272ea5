#pragma once

#include <array>
#include <optional>
#include <vector>

namespace glim {

inline constexpr int kBoardRows = 5;
inline constexpr int kBoardColumns = 10;

/// A place on the board, or a step from one to another. Row 0 is at the bottom, and column 0 on the left.
struct BoardCell {
    int row = 0;
    int col = 0;

    constexpr bool operator==(const BoardCell&) const = default;
    constexpr BoardCell operator+(BoardCell step) const { return {row + step.row, col + step.col}; }
    constexpr BoardCell operator-() const { return {-row, -col}; }
    constexpr bool isOnBoard() const { return row >= 0 && row < kBoardRows && col >= 0 && col < kBoardColumns; }
};

inline constexpr BoardCell kStepUp{1, 0};
inline constexpr BoardCell kStepRight{0, 1};
inline constexpr std::array kBoardSteps{kStepUp, -kStepUp, -kStepRight, kStepRight};

/// Every cell, row by row from the bottom.
inline constexpr auto kCellsByRow = [] {
    std::array<BoardCell, kBoardRows * kBoardColumns> cells;
    for (int i = 0; i < int(cells.size()); ++i) cells[i] = {i / kBoardColumns, i % kBoardColumns};
    return cells;
}();

/// Every cell, column by column from the left.
inline constexpr auto kCellsByColumn = [] {
    std::array<BoardCell, kBoardRows * kBoardColumns> cells;
    for (int i = 0; i < int(cells.size()); ++i) cells[i] = {i % kBoardRows, i / kBoardRows};
    return cells;
}();

/// One value for each cell of the board.
template <class T>
class PerCell {
public:
    T& operator[](BoardCell cell) { return m_values[cell.row * kBoardColumns + cell.col]; }
    const T& operator[](BoardCell cell) const { return m_values[cell.row * kBoardColumns + cell.col]; }
    bool operator==(const PerCell&) const = default;

private:
    std::array<T, kBoardRows * kBoardColumns> m_values{};
};

/// In rising order of strength.
enum class DisplayMode { Plain, RowClearer, ColumnClearer, Bomb };

struct FoodTile {
    /// What a bomb has for a food, so that it lines up with other bombs only.
    static constexpr int kNoFood = -1;

    int food = 0;
    DisplayMode mode = DisplayMode::Plain;

    bool operator==(const FoodTile&) const = default;
    bool isBomb() const { return mode == DisplayMode::Bomb; }
    bool isLineClearer() const { return mode == DisplayMode::RowClearer || mode == DisplayMode::ColumnClearer; }
};

/// What lies where. A cell is empty only between a clearing and the refill.
class FoodGrid : public PerCell<std::optional<FoodTile>> {
public:
    /// So many equal foods in a line make a run.
    static constexpr std::size_t kShortestRun = 3;

    /// False for an empty cell, and beyond the board.
    bool holds(BoardCell cell, int food) const;
    /// The cell itself, then the equal foods that follow it against `step`, then those along `step`.
    std::vector<BoardCell> chain(BoardCell cell, BoardCell step) const;
    bool isInRun(BoardCell cell) const;
};

}  // namespace glim
