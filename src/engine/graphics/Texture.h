#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace glim {

class Coverage;
class Image;

/// RGBA pixels on the graphics device, filtered linearly and clamped at the edges. Main thread only.
/// Texture coordinate (0, 0) is the start of the first row, which for a decoded picture is its top left corner.
class Texture : public Object {
public:
    /// Null for an empty image or one that the device cannot hold.
    static Ref<Texture> fromImage(const Image& image, std::string path = {});
    ~Texture() override;

    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    Size getSize() const { return {m_width, m_height}; }
    /// The name under which the picture was first asked for; empty when it was made in memory.
    const std::string& getPath() const { return m_path; }
    /// True only while every pixel is known to be opaque.
    bool isOpaque() const { return m_opaque; }
    /// Where the picture is blank. Null for an opaque one, and for one that is written or drawn into.
    const Coverage* getCoverage() const { return m_coverage.get(); }

    /// Overwrites the pixels from column `x` of row `y` on; false when the image would stick out of the texture.
    bool write(const Image& image, int x = 0, int y = 0);
    /// Overwrites all pixels with those of an image of the same size.
    bool qf_replaceTextureFromImage(const Image& image) { return write(image); }

    /// The memory that all living textures take.
    static std::size_t totalBytes();

private:
    friend struct Factory;
    friend class Device;
    friend class RenderTarget;

    static bool canHold(int width, int height);
    /// Null pixels leave the contents undefined.
    Texture(int width, int height, const void* pixels);
    std::size_t byteCount() const;

    unsigned m_handle = 0;
    int m_width;
    int m_height;
    bool m_opaque = false;
    std::unique_ptr<Coverage> m_coverage;
    std::string m_path;
};

}  // namespace glim
