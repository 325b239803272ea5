/*
 * Tries the columns from the middle outwards and measures how far each stands from its nearest
 * neighbour.
 */
#include "game/show/StageColumns.h"

#include <algorithm>
#include <cmath>

namespace glim {
namespace {

constexpr float kAllowedOverlap = 10;

}  // namespace

float freeColumn(float stageWidth, int columns, const std::vector<float>& taken) {
    const float columnWidth = stageWidth / static_cast<float>(columns);
    float roomiest = stageWidth / 2;
    float mostRoom = 0;
    for (int turn = 0; turn < columns; ++turn) {
        // For five columns the turns give 0, -1, 1, -2, 2.
        const int fromMiddle = turn % 2 == 0 ? turn / 2 : -(turn + 1) / 2;
        const float x = stageWidth / 2 + columnWidth * static_cast<float>(fromMiddle);
        float room = stageWidth;
        for (const float other : taken) room = std::min(room, std::abs(x - other));
        // On a stage 1000 wide with five columns, 190 of room is enough.
        if (room >= columnWidth - kAllowedOverlap) return x;
        if (room > mostRoom) {
            mostRoom = room;
            roomiest = x;
        }
    }
    return roomiest;
}

}  // namespace glim
