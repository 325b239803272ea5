#pragma once

#include <vector>

namespace glim {

/// The x at which a newcomer joins those who stand at `taken`: the first free one of the stage's five columns, from
/// the middle outwards, or else the least crowded.
float freeColumn(float stageWidth, const std::vector<float>& taken);

}  // namespace glim
