#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace glim {

/// Between these two calls the calling thread decodes pictures without multiplying their colours by alpha. They nest.
void setPremultiplyAlphaOff();
void setPremultiplyAlphaOn();

/// Holds premultiplying off for as long as it lives, unless `active` is false.
class StraightAlphaScope {
public:
    explicit StraightAlphaScope(bool active = true) : m_active(active) {
        if (m_active) setPremultiplyAlphaOff();
    }
    ~StraightAlphaScope() {
        if (m_active) setPremultiplyAlphaOn();
    }
    StraightAlphaScope(const StraightAlphaScope&) = delete;
    StraightAlphaScope& operator=(const StraightAlphaScope&) = delete;

private:
    bool m_active;
};

/// A picture in memory: rows of RGBA bytes, the top row first unless its source says otherwise. Any thread may use it.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    /// No side of an image or a texture is longer.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    /// A transparent picture.
    Image(int width, int height);

    /// Decodes a PNG or a JPEG and premultiplies it; nothing when the bytes are neither, or are cut short. Logs
    /// nothing.
    static std::optional<Image> decode(std::string_view bytes);
    /// Reads along the search paths. A missing or malformed file gives nothing and one log line.
    static std::optional<Image> load(std::string_view name);
    /// Writes the pixels as they are, atomically: JPEG when the path ends in ".jpg" or ".jpeg", otherwise PNG.
    bool save(const std::string& path, bool keepAlpha = true) const;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    bool isEmpty() const { return m_pixels.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    /// The pixel in column `x` of row `y`, which must be inside the picture.
    Color4& at(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Color4& at(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    std::vector<Color4>& getPixels() { return m_pixels; }
    const std::vector<Color4>& getPixels() const { return m_pixels; }

    bool isOpaque() const;
    void flipRows();
    void premultiply();
    /// Undoes `premultiply`; files hold straight alpha.
    void unpremultiply();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Color4> m_pixels;
};

}  // namespace glim
