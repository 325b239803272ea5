#include "game/show/StageColumns.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glim {
namespace {

constexpr std::array kColumnOrder{3, 2, 4, 1, 5};
constexpr float kAllowedOverlap = 10;

}  // namespace

float freeColumn(float stageWidth, const std::vector<float>& taken) {
    const float columnWidth = stageWidth / kColumnOrder.size();
    float roomiest = stageWidth / 2;
    float mostRoom = 0;
    for (const int column : kColumnOrder) {
        const float x = columnWidth * (column - 0.5f);
        float room = stageWidth;
        for (const float other : taken) room = std::min(room, std::abs(x - other));
        if (room >= columnWidth - kAllowedOverlap) return x;
        if (room > mostRoom) {
            mostRoom = room;
            roomiest = x;
        }
    }
    return roomiest;
}

}  // namespace glim
