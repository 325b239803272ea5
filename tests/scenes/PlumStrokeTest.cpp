/*
 * Feeds blade positions to a fresh stroke for each case and compares the number of the plum that
 * is cut, or nothing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "scenes/p007/PlumStroke.h"

namespace glim {
namespace {

TEST(PlumStroke, CutsOnlyFromATopStraightDownAndInTime) {
    // The two points of plum 1 lie 20 apart, so a blade at (-81, -10) is about 82 from one and 101
    // from the other.
    constexpr std::array<PlumStroke::Plum, 2> kPlums{{{1, {0, 0}, {20, 0}}, {2, {180, 0}, {180, 0}}}};
    struct Move {
        Vec2 blade;
        int milliseconds = 0;
    };
    struct Case {
        const char* what;
        std::vector<Move> moves;
        std::optional<int> cut;
    };
    // The limits are met from both sides: a depth of 51 cuts and 50 does not, 3000 milliseconds
    // are in time and 3001 are not.
    const Case cases[] = {
        {"straight down", {{{0, 19}}, {{0, -51}, 3000}}, 1},
        {"too shallow", {{{0, 0}}, {{0, -50}}}, {}},
        {"begun below the top", {{{0, -20}}, {{0, -90}}}, {}},
        {"too slow", {{{0, 0}}, {{0, -51}, 3001}, {{0, -90}, 3002}}, {}},
        {"strayed from the top, if not from the aim", {{{0, 0}}, {{-81, -10}}, {{0, -90}}}, {}},
        {"between the two", {{{90, 0}}, {{90, -51}}}, 2},
    };
    for (const Case& test : cases) {
        PlumStroke stroke;
        std::optional<int> cut;
        for (const Move& move : test.moves) {
            // The first cut is kept, and later moves are not fed in.
            if (!cut) cut = stroke.move(move.blade, kPlums, move.milliseconds);
        }
        EXPECT_EQ(cut, test.cut) << test.what;
    }
}

}  // namespace
}  // namespace glim
