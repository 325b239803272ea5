#include "engine/graphics/Surface.h"

#include <cstring>

namespace glim {

Image toImage(const Surface& surface) {
    if (!surface || surface->w <= 0) return {};
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        return toImage(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    }
    Image image(surface->w, surface->h);
    const auto* row = static_cast<const char*>(surface->pixels);
    for (int y = 0; y < image.getHeight(); ++y, row += surface->pitch) {
        std::memcpy(static_cast<void*>(&image.at(0, y)), row, image.getWidth() * sizeof(Color4));
    }
    return image;
}

}  // namespace glim
