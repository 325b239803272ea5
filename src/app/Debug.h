#pragma once

namespace glim {

/// Whether the more-games button opens the `TestGameMenu` instead. Set by the CMake option GLIMMERDALE_DEBUG_MENU.
#ifdef GLIMMERDALE_DEBUG_MENU
inline constexpr bool DEBUG_APP = true;
#else
inline constexpr bool DEBUG_APP = false;
#endif

}  // namespace glim
