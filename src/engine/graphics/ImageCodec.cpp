/*
 * Converts between PNG or JPEG bytes and pixels through SDL_image, wholly in memory. Decoding
 * first scans the raw bytes for a size within the limit and an end marker, and only then lets the
 * library allocate and decode. Encoding wraps the pixels in a surface, drops alpha where it is not
 * wanted, and collects the output in a string through a custom stream. Both directions start the
 * library first.
 */
#include "engine/graphics/ImageCodec.h"

#include <SDL_image.h>

#include <climits>

#include "engine/graphics/Surface.h"

namespace glim {
namespace {

constexpr int kJpegQuality = 92;

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)>;

/// The library sets itself up on first use, which is not safe on two threads at once.
void startCodecs() {
    // A function-local static is initialised once even when several threads arrive together; the
    // later ones wait for it.
    [[maybe_unused]] static const int kStarted = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Bytes past the end read as nothing.
size_t readBigEndian(std::string_view bytes, size_t offset, size_t count) {
    size_t value = 0;
    for (const char byte : bytes.substr(std::min(offset, bytes.size()), count)) {
        value = value << CHAR_BIT | static_cast<unsigned char>(byte);
    }
    return value;
}

bool fits(size_t width, size_t height, DecodeLimit limit) {
    // The sides are tested first, so the product is taken only of numbers already within the limit
    // and cannot overflow at the sides used here.
    return width <= limit.side && height <= limit.side && width * height <= limit.pixels;
}

// The decoders believe any size in a header, and paint the missing end of a JPEG grey, so both are checked first.

bool isWholePng(std::string_view bytes, DecodeLimit limit) {
    constexpr size_t kWidthOffset = 16;
    constexpr size_t kHeightOffset = 20;
    return bytes.starts_with("\x89PNG") && bytes.rfind("IEND") != std::string_view::npos &&
           fits(readBigEndian(bytes, kWidthOffset, 4), readBigEndian(bytes, kHeightOffset, 4), limit);
}

// Walks the segments from just after the start marker until the scan begins. The scan is accepted
// only if a frame header with a fitting size came before it and an end marker follows.
bool isWholeJpeg(std::string_view bytes, DecodeLimit limit) {
    constexpr size_t kPadding = 0xffff;
    constexpr size_t kStartOfScan = 0xffda;
    constexpr size_t kFirstFrameKind = 0xffc0;
    constexpr size_t kLastFrameKind = 0xffc2;
    if (!bytes.starts_with("\xff\xd8")) return false;

    bool sizeFits = false;
    for (size_t at = 2; at < bytes.size();) {
        const size_t marker = readBigEndian(bytes, at, 2);
        if (marker == kStartOfScan) return sizeFits && bytes.find("\xff\xd9", at) != std::string_view::npos;
        if (marker >= kFirstFrameKind && marker <= kLastFrameKind) {
            // A frame header holds a two-byte marker, a two-byte length and one byte of precision,
            // then the height at 5 and the width at 7.
            sizeFits = fits(readBigEndian(bytes, at + 7, 2), readBigEndian(bytes, at + 5, 2), limit);
            if (!sizeFits) return false;
        }
        // A segment's length counts its own two bytes but not the marker: one at offset 2 with
        // length 16 leads to offset 20. Every step is at least one byte, so the loop ends.
        at += marker == kPadding ? 1 : 2 + readBigEndian(bytes, at + 2, 2);
    }
    return false;
}

// The stream keeps a pointer to `bytes`, which must outlive it.
Stream appendingTo(std::string& bytes) {
    Stream stream(SDL_AllocRW(), SDL_FreeRW);
    stream->hidden.unknown.data1 = &bytes;
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

Surface toSurface(const Image& image, bool keepAlpha) {
    if (image.isEmpty()) return nullptr;
    // The view is only read.
    auto* pixels = const_cast<Color4*>(image.getPixels().data());
    // The surface borrows the image's pixels, so with alpha kept the image must outlive the
    // result. The RGB conversion below makes its own copy.
    Surface view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, image.getWidth(), image.getHeight(), 32,
                                                    image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (keepAlpha) return view;
    return Surface(SDL_ConvertSurfaceFormat(view.get(), SDL_PIXELFORMAT_RGB24, 0));
}

template <class Save>
std::string encode(const Surface& surface, Save save) {
    startCodecs();
    std::string bytes;
    if (!surface || save(surface.get(), appendingTo(bytes).get()) != 0) return {};
    return bytes;
}

}  // namespace

Image decodeImage(std::string_view bytes, DecodeLimit limit) {
    const bool png = isWholePng(bytes, limit);
    // SDL takes the length as an int, so a longer input is refused before the cast.
    if (bytes.size() > INT_MAX || (!png && !isWholeJpeg(bytes, limit))) return {};
    startCodecs();
    const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_FreeRW);
    return toImage(Surface(png ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get())));
}

std::string encodePng(const Image& image, bool keepAlpha) {
    return encode(toSurface(image, keepAlpha),
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

std::string encodeJpeg(const Image& image) {
    return encode(toSurface(image, false),
                  [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, kJpegQuality); });
}

}  // namespace glim
