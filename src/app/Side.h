#pragma once

namespace glim {

/// A side of the screen.
enum class Side { Left, Right, Top, Bottom };
using _eDirection = Side;

}  // namespace glim
