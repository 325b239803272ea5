/*
 * Moves pictures between encoded bytes and a block of RGBA pixels, and reworks those pixels in
 * place. Loading reads a file, decodes it, then multiplies colour by alpha, unless the calling
 * thread has switched that off through a thread-local counter. Saving picks the format from the
 * path's ending and passes the encoded bytes to the file system.
 */
#include "engine/graphics/Image.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

static_assert(sizeof(Color4) == Image::kBytesPerPixel);

// How many switch-offs are open on this thread, so that the end of an inner pair does not turn
// premultiplying back on for the outer one.
thread_local int t_straightAlphaDepth = 0;

bool namesJpeg(std::string_view path) {
    return path.ends_with(".jpg") || path.ends_with(".jpeg");
}

}  // namespace

void setPremultiplyAlphaOff() {
    ++t_straightAlphaDepth;
}

void setPremultiplyAlphaOn() {
    if (t_straightAlphaDepth > 0) --t_straightAlphaDepth;
}

Image::Image(int width, int height)
    : m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_pixels(static_cast<size_t>(m_width) * m_height, kTransparent) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    Image image = decodeImage(bytes);
    if (image.isEmpty()) return std::nullopt;
    if (t_straightAlphaDepth == 0) image.premultiply();
    return image;
}

std::optional<Image> Image::load(std::string_view name) {
    const auto bytes = service<FileSystem>().read(name);
    if (!bytes) {
        reportMissing(name);
        return std::nullopt;
    }
    auto image = decode(*bytes);
    if (!image) reportMissing(name, "not a usable PNG or JPEG");
    return image;
}

bool Image::save(const std::string& path, bool keepAlpha) const {
    const std::string bytes = namesJpeg(path) ? encodeJpeg(*this) : encodePng(*this, keepAlpha);
    if (bytes.empty()) {
        logLine("Image", "could not encode " + path);
        return false;
    }
    return service<FileSystem>().write(path, bytes);
}

bool Image::isOpaque() const {
    return std::ranges::all_of(m_pixels, [](Color4 pixel) { return pixel.a == 255; });
}

void Image::flipRows() {
    if (isEmpty()) return;
    // Rows trade places from the outside in: with height 5, rows 0 and 1 swap with 4 and 3, and
    // row 2 stays.
    for (int y = 0; y < m_height / 2; ++y) std::swap_ranges(&at(0, y), &at(0, y) + m_width, &at(0, m_height - 1 - y));
}

void Image::premultiply() {
    for (Color4& pixel : m_pixels) {
        if (pixel.a != 255) pixel = premultiplied(pixel);
    }
}

void Image::unpremultiply() {
    for (Color4& pixel : m_pixels) {
        // Alpha 0 would divide by zero, and 255 needs no change. At alpha 51 the gain is 5, so a
        // stored 20 becomes 100.
        if (pixel.a == 0 || pixel.a == 255) continue;
        const float gain = 255.0f / pixel.a;
        pixel = {toChannel(pixel.r * gain), toChannel(pixel.g * gain), toChannel(pixel.b * gain), pixel.a};
    }
}

}  // namespace glim
