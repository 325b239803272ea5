/*
 * Creates and updates RGBA textures on the device and keeps a running total of their bytes.
 * fromImage checks the size, uploads the pixels and then notes either that the picture is opaque
 * or, if not, where it is blank. write keeps both notes in step with the pixels it replaces.
 */
#include "engine/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/graphics/Coverage.h"
#include "engine/graphics/Image.h"

namespace glim {
namespace {

std::size_t g_totalBytes = 0;

}  // namespace

Ref<Texture> Texture::fromImage(const Image& image, std::string path) {
    if (!canHold(image.getWidth(), image.getHeight())) return nullptr;
    Ref<Texture> texture = makeRef<Texture>(image.getWidth(), image.getHeight(), image.getPixels().data());
    texture->m_opaque = image.isOpaque();
    if (!texture->m_opaque) texture->m_coverage = std::make_unique<Coverage>(image);
    texture->m_path = std::move(path);
    return texture;
}

bool Texture::canHold(int width, int height) {
    GLint deviceLimit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
    // The shorter side must be positive and the longer one within both limits, so 0 x 16 fails on
    // its shorter side.
    return std::min(width, height) > 0 && std::max(width, height) <= std::min(deviceLimit, Image::kMaxSide);
}

Texture::Texture(int width, int height, const void* pixels) : m_width(width), m_height(height) {
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    // OpenGL ES 2 cannot sample a texture whose sides are not powers of two unless it is clamped
    // and filtered without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    g_totalBytes += byteCount();
}

Texture::~Texture() {
    glDeleteTextures(1, &m_handle);
    g_totalBytes -= byteCount();
}

bool Texture::write(const Image& image, int x, int y) {
    // Comparing with the room left cannot overflow as adding to x could. At x = 40 in a width of
    // 64, an image may be 24 wide.
    if (x < 0 || y < 0 || image.getWidth() > m_width - x || image.getHeight() > m_height - y) return false;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getPixels().data());
    // The flag can only fall: an opaque image may cover just a part, and says nothing of the rest.
    m_opaque = m_opaque && image.isOpaque();
    if (m_coverage) m_coverage->write(image, x, y);
    return true;
}

std::size_t Texture::totalBytes() {
    return g_totalBytes;
}

std::size_t Texture::byteCount() const {
    return static_cast<std::size_t>(m_width) * m_height * Image::kBytesPerPixel;
}

}  // namespace glim
