#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/Image.h"

namespace glim {

/// The largest picture that is decoded.
struct DecodeLimit {
    std::size_t side = Image::kMaxSide;
    std::size_t pixels = side * side;
};

/// The pixels of a PNG or JPEG file, as stored. Empty when it is neither, is cut short or is too large.
Image decodeImage(std::string_view bytes, DecodeLimit limit = {});

/// The bytes of a file; empty on failure.
std::string encodePng(const Image& image, bool keepAlpha);
std::string encodeJpeg(const Image& image);

}  // namespace glim
