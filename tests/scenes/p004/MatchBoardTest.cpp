/*
 * Checks the rules of the matching board, the search for a hint, and both together under a long
 * random game. Boards are mostly drawn as text, where the last string is row 0 and rows count
 * upwards. A turn goes through swap(), then clear() and refill() in alternation until clear()
 * removes nothing. The random player follows that path and checks the board after each turn.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <set>

#include "engine/core/Random.h"
#include "scenes/p004/MatchBoard.h"
#include "scenes/p004/MoveSearch.h"
#include "support/FoodGrids.h"

namespace glim {

// Lets the test library print a cell readably. It stands outside the unnamed namespace, next to
// BoardCell, so that argument-dependent lookup finds it.
void PrintTo(BoardCell cell, std::ostream* out) {
    *out << fmt::format("({}, {})", cell.row, cell.col);
}

namespace {

using Sketch = std::vector<std::string_view>;
using Cells = std::vector<BoardCell>;

TEST(MatchBoard, DealsSixFoodsWithNoRunAndAMove) {
    std::set<int> everDealt;
    for (int seed = 0; seed < 300; ++seed) {
        Random random(seed);
        const MatchBoard board(random);
        ASSERT_EQ(faultOf(board.grid()), "") << "seed " << seed;
        ASSERT_FALSE(standJudgment(board.grid()).empty());
        ASSERT_THAT(board.foods().size(), testing::AllOf(testing::Ge(3u), testing::Le(6u)));
        // One board holds from three to six foods, but over all the seeds each of the eight must
        // turn up.
        everDealt.insert(board.foods().begin(), board.foods().end());
    }
    EXPECT_EQ(everDealt.size(), 8u);
}

TEST(MatchBoard, ASwapWithoutARunOrOverTheEdgeChangesNothingEvenWithABomb) {
    // The bomb in the corner is pulled over the left and the bottom edge, and neither may set it
    // off.
    Random random;
    const FoodGrid grid = sketchGrid({"*.ab"});
    MatchBoard board(random, grid);
    EXPECT_FALSE(board.swap({0, 2}, {0, 3}));
    EXPECT_FALSE(board.swap({0, 0}, {0, -1}));
    EXPECT_FALSE(board.swap({0, 0}, {-1, 0}));
    EXPECT_THAT(board.clear().removed, testing::IsEmpty());
    EXPECT_TRUE(board.grid() == grid);
}

TEST(MatchBoard, ASwapClearsWhatTheRulesSay) {
    using enum DisplayMode;
    // In "three" the upper a drops between two others and 3 tiles go. A run of four removes only
    // 3, because the tile in the dragged cell stays as a clearer. A row clearer takes the 10 tiles
    // of its row; one that also sets off a column of 5 takes 10 + 5 - 1 = 14, as the shared tile
    // counts once. A bomb dragged onto an a takes the three a's and itself, 4 in all, and two
    // bombs take the whole board of 50.
    const struct {
        const char* name;
        Sketch sketch;
        BoardCell from, to;
        std::size_t removed;
        /// What lies in `to` afterwards.
        std::optional<DisplayMode> left;
    } cases[] = {
        {"three", {".a", "aba"}, {1, 1}, {0, 1}, 3, {}},
        {"a level four", {".a", "abaa"}, {1, 1}, {0, 1}, 3, ColumnClearer},
        {"an upright four", {"a", "a", "ba", "a"}, {1, 1}, {1, 0}, 3, RowClearer},
        {"five in line", {"..a", "aabaa"}, {1, 2}, {0, 2}, 4, ColumnClearer},
        {"a corner", {".a", ".a", "abaa"}, {0, 0}, {0, 1}, 4, Bomb},
        {"a row clearer", {".a", "-ba"}, {1, 1}, {0, 1}, 10, {}},
        {"a clearer that sets off another", {".a", "-ba...|"}, {1, 1}, {0, 1}, 14, {}},
        {"a bomb in a cleared line", {".a", "-ba...*"}, {1, 1}, {0, 1}, 10, {}},
        {"a bomb onto a food", {"a..a", "*a.b"}, {0, 0}, {0, 1}, 4, {}},
        {"a food onto a bomb", {"a..a", "*a.b"}, {0, 1}, {0, 0}, 4, {}},
        {"a bomb that a clearer saves", {"...-", "*a"}, {0, 0}, {0, 1}, 2, Bomb},
        {"two bombs", {"**"}, {0, 0}, {0, 1}, 50, {}},
    };
    for (const auto& [name, sketch, from, to, removed, left] : cases) {
        SCOPED_TRACE(name);
        Random random;
        MatchBoard board(random, sketchGrid(sketch));
        ASSERT_TRUE(board.swap(from, to));
        EXPECT_EQ(board.clear().removed.size(), removed);
        // Read before any refill, so an empty cell means that nothing was left there.
        const auto& tile = board.grid()[to];
        EXPECT_EQ(tile ? std::optional(tile->mode) : std::nullopt, left);
    }
}

TEST(MatchBoard, AFourThatNobodyDraggedLeavesItsLastTile) {
    Random random;
    MatchBoard board(random, sketchGrid({"a", "a", "a", "a.bbbb"}));
    EXPECT_EQ(board.clear().removed.size(), 6u);
    // There is no dragged cell here, so the special tile stays at the end with the highest index:
    // the top of the upright run and the right end of the level one. Eight tiles in two runs thus
    // lose six.
    EXPECT_TRUE((board.grid()[{3, 0}] == FoodTile{0, DisplayMode::RowClearer}));
    EXPECT_TRUE((board.grid()[{0, 5}] == FoodTile{1, DisplayMode::ColumnClearer}));
}

TEST(MatchBoard, ABombBlastsOnceAndTheGapsAreFilledFromAbove) {
    Random random;
    MatchBoard board(random, sketchGrid({"bc", "*a"}));
    board.swap({0, 0}, {0, 1});
    const Clearing clearing = board.clear();
    EXPECT_EQ(clearing.blast, (BoardCell{0, 1}));
    EXPECT_TRUE(clearing.byDraggedBomb);

    const std::vector<TileFall> falls = board.refill();
    // The bomb and the a vanish from row 0. In both columns four tiles move down by one and a new
    // one enters from row 5, just above the board, which makes 2 * 5 falls.
    ASSERT_EQ(falls.size(), 10u);
    EXPECT_EQ(falls.back().from, (BoardCell{5, 1}));
    // The b and the c, foods 1 and 2, have dropped from row 1.
    EXPECT_TRUE(board.grid().holds({0, 0}, 1) && board.grid().holds({0, 1}, 2));
    EXPECT_FALSE(board.clear().byBomb);
}

TEST(MoveSearch, FindsTheFirstMoveOfThoseThatItKnows) {
    // An answer names the three tiles that would form the run. In the second case they are the
    // pair in rows 2 and 3 and the one in row 0, which a swap lifts into the gap. An empty answer
    // only means that no known pattern fits: the bent three of the sixth case is found one row
    // higher, in the seventh.
    const std::pair<Sketch, Cells> cases[] = {
        {{}, {}},
        {{"a", "a", ".", "a"}, {{2, 0}, {3, 0}, {0, 0}}},
        {{"a", ".a", ".a", "..a"}, {{1, 1}, {2, 1}, {3, 0}}},
        {{"bb.b", ".", ".aa.a"}, {{2, 0}, {2, 1}, {2, 3}}},
        {{"....a", ".....a", "....a", "."}, {{1, 4}, {2, 5}, {3, 4}}},
        {{"....a", "...a", "....a", "."}, {}},
        {{"....a", "...a", "....a", ".", "."}, {{3, 3}, {4, 4}, {2, 4}}},
        {{"....a", "...a.a", ".", "."}, {{2, 3}, {3, 4}, {2, 5}}},
        {{"...a.a", "....a", "."}, {}},
        {{"...a.a", "....a", ".", ".", "."}, {{4, 3}, {3, 4}, {4, 5}}},
    };
    for (const auto& [sketch, move] : cases) {
        EXPECT_EQ(standJudgment(sketchGrid(sketch)), move) << testing::PrintToString(sketch);
    }
}

/// Half of its moves are good ones. The others are blind: over the edge, or to no purpose. It is fond of bombs, and
/// of pulling them off the bottom row.
class RandomPlayer {
public:
    explicit RandomPlayer(int seed) : m_random(seed), m_board(m_random) {}

    void move() {
        const std::optional<BoardCell> bomb = findBomb(m_board.grid());
        BoardCell from;
        BoardCell to;
        // A thinking player draws again until a swap on a copy of the board succeeds. This ends
        // because each move leaves a board on which canMove() holds.
        const bool thinks = m_random.below(2) == 0;
        do {
            from = bomb && m_random.below(4) == 0 ? *bomb : m_random.pick(kCellsByRow);
            to = from + m_random.pick(kBoardSteps);
        } while (thinks && !MatchBoard(m_board).swap(from, to));
        // This can replace a move that was thought out. Row 0 is the bottom, so the target lies
        // off the board.
        if (bomb && bomb->row == 0 && m_random.below(2) == 0) {
            from = *bomb;
            to = from + -kStepUp;
        }
        if (!to.isOnBoard()) ++(from == bomb ? m_bombsOverTheEdge : m_overTheEdge);

        const FoodGrid before = m_board.grid();
        const bool kept = m_board.swap(from, to);
        m_swaps += kept;
        // A swap is kept exactly when it leads to at least one clearing. One that is refused must
        // leave the grid as it was.
        ASSERT_EQ(settle() > 0, kept);
        ASSERT_TRUE(kept || m_board.grid() == before);
        // The redeal has to come before the checks below, which demand a board with a possible
        // move.
        if (m_board.isStandOff()) {
            ++m_standOffs;
            m_board.redeal();
        }
        ASSERT_EQ(faultOf(m_board.grid()), "");
        ASSERT_TRUE(canMove());
    }

    // Without these rare events a run would pass and prove little about them.
    bool hasSeenEverything() const { return m_bombsOverTheEdge > 0 && m_blasts > 0 && m_standOffs > 0; }
    std::string summary() const {
        return fmt::format(
            "{} swaps, {} foods and {} bombs over the edge, {} blasts, {} stand-offs, longest cascade {}", m_swaps,
            m_overTheEdge, m_bombsOverTheEdge, m_blasts, m_standOffs, m_longestCascade);
    }

private:
    // Clears and refills until the board is at rest, and returns the number of clearings. A run
    // that falls together after the first clearing makes it 2. It returns a value, so it can use
    // only the checks that do not abort.
    int settle() {
        for (int clearings = 0;; ++clearings) {
            const Clearing clearing = m_board.clear();
            m_longestCascade = std::max(m_longestCascade, clearings);
            if (clearing.removed.empty()) return clearings;
            m_blasts += clearing.blast.has_value();
            EXPECT_FALSE(clearing.blast && clearings > 0) << "a blast without a swap";
            const auto isNew = [](const TileFall& fall) { return !fall.from.isOnBoard(); };
            // The refill happens inside this check and is part of the loop's work. New tiles start
            // off the board, and there must be as many as were removed.
            EXPECT_EQ(std::ranges::count_if(m_board.refill(), isNew), std::ssize(clearing.removed));
        }
    }

    /// A tile of the hint, or else the bomb, really can be swapped.
    bool canMove() const {
        Cells hinted = standJudgment(m_board.grid());
        if (const auto bomb = findBomb(m_board.grid()); bomb && hinted.empty()) hinted = {*bomb};
        for (const BoardCell cell : hinted) {
            for (const BoardCell step : kBoardSteps) {
                // Tries the swap on a copy, so looking for a move does not make one.
                if (MatchBoard(m_board).swap(cell, cell + step)) return true;
            }
        }
        return false;
    }

    // Must be declared before m_board, whose constructor takes it.
    Random m_random;
    MatchBoard m_board;
    int m_swaps = 0;
    int m_overTheEdge = 0;
    int m_bombsOverTheEdge = 0;
    int m_blasts = 0;
    int m_standOffs = 0;
    int m_longestCascade = 0;
};

/// GLIMMERDALE_MOVES in the environment makes it a longer run.
TEST(MatchBoard, StaysFullSettledAndPlayableUnderARandomPlayer) {
    // Text that is not a number counts as zero moves, and the run then fails because it has seen
    // nothing.
    const char* wanted = std::getenv("GLIMMERDALE_MOVES");
    const int moves = wanted ? std::atoi(wanted) : 3000;
    RandomPlayer player(7);
    // A fatal failure in move() only leaves move(), so the macro is needed to end the run at the
    // first bad turn.
    for (int move = 0; move < moves; ++move) ASSERT_NO_FATAL_FAILURE(player.move()) << "move " << move;
    EXPECT_TRUE(player.hasSeenEverything());
    fmt::print("{} moves: {}\n", moves, player.summary());
}

}  // namespace
}  // namespace glim
