#pragma once

#include <string>

#include "engine/actions/Action.h"

namespace glim {

/// Plays a stretch of one of a glTF file's animations on a `Sprite3D`. The empty name means the file's first, and a
/// `duration` of 0 or less, or one that runs past the end, the rest of it. Null, with one log line, when there is none.
Action* animate3D(const std::string& file, const std::string& name, float fromTime, float duration);

}  // namespace glim
