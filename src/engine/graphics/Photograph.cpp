/*
 * Loads a large picture from a path into a texture, under a looser size limit than the decoder's
 * default. When no texture can be made at full size, the picture is halved and tried again until
 * one is made or a single pixel is left.
 */
#include "engine/graphics/Photograph.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

/// Room for the longest panoramas and the largest sensors.
constexpr DecodeLimit kPhotographLimit{.side = 65535, .pixels = 128 << 20};

Color4 average(Color4 a, Color4 b, Color4 c, Color4 d) {
    // The sum is an int, so four channels cannot overflow a byte. The division rounds down: 255,
    // 255, 255 and 254 give 254.
    const auto mean = [&](std::uint8_t Color4::*channel) {
        return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel) / 4);
    };
    return {mean(&Color4::r), mean(&Color4::g), mean(&Color4::b), mean(&Color4::a)};
}

Image halved(const Image& image) {
    // Odd sides round up, so the last row and column are kept. A width of 5 becomes 3, and column
    // 2 averages column 4 with itself because `right` is held at 4.
    Image half((image.getWidth() + 1) / 2, (image.getHeight() + 1) / 2);
    for (int y = 0; y < half.getHeight(); ++y) {
        const int below = std::min(2 * y + 1, image.getHeight() - 1);
        for (int x = 0; x < half.getWidth(); ++x) {
            const int right = std::min(2 * x + 1, image.getWidth() - 1);
            half.at(x, y) =
                average(image.at(2 * x, 2 * y), image.at(right, 2 * y), image.at(2 * x, below), image.at(right, below));
        }
    }
    return half;
}

}  // namespace

Ref<Texture> loadPhotograph(const std::string& path) {
    const auto bytes = service<FileSystem>().read(path);
    Image image = bytes ? decodeImage(*bytes, kPhotographLimit) : Image();
    if (image.isEmpty()) {
        reportMissing(path, "not a usable PNG or JPEG");
        return nullptr;
    }
    // Must come before any halving: averaging straight colours would let transparent pixels bleed
    // their hidden colour into the edges.
    image.premultiply();
    Ref<Texture> texture = Texture::fromImage(image, path);
    while (!texture && image.getPixels().size() > 1) {
        image = halved(image);
        texture = Texture::fromImage(image, path);
    }
    return texture;
}

}  // namespace glim
