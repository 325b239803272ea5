#pragma once

#include <vector>

namespace glim {

/// The x at which a newcomer joins those who stand at `taken`: the first free one of an odd number of columns, from
/// the middle outwards and left before right, or else the least crowded.
float freeColumn(float stageWidth, int columns, const std::vector<float>& taken);

}  // namespace glim
