#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/graphics/Image.h"

namespace glim {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

/// Owns a picture that one of the SDL libraries made.
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The surface's pixels as they are; empty when there is no surface or it cannot be converted.
Image toImage(const Surface& surface);

}  // namespace glim
