#pragma once

#include <optional>

#include "engine/graphics/Material.h"

namespace glim {

/// The part of a quad that shows something of its texture; nothing when it shows only blank pixels.
/// A quad that is shaded, warped or too small to gain by it comes back whole.
std::optional<Quad> trimBlankMargins(const Quad& quad, const Texture& texture);

}  // namespace glim
