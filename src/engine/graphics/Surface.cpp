#include "engine/graphics/Surface.h"

namespace glim {

Image toImage(const Surface& surface) {
    if (!surface || surface->w <= 0) return {};
    // Only what needs a palette or a colour key pays for a second surface.
    const Uint32 format = surface->format->format;
    if (format != SDL_PIXELFORMAT_RGBA32 && (SDL_ISPIXELFORMAT_INDEXED(format) || SDL_HasColorKey(surface.get()))) {
        return toImage(Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0)));
    }
    Image image(surface->w, surface->h);
    if (SDL_ConvertPixels(surface->w, surface->h, format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                          image.getPixels().data(), surface->w * Image::kBytesPerPixel) != 0) {
        return {};
    }
    return image;
}

}  // namespace glim
