#pragma once

#include "engine/graphics/Texture.h"

namespace glim {

/// A texture that can be drawn into, between `Renderer::beginTarget` and `endTarget`. Its first row is the bottom one.
class RenderTarget : public Object {
public:
    /// Starts transparent. Null, and a log line, for a size that the device cannot draw into.
    static Ref<RenderTarget> withSize(int width, int height);
    ~RenderTarget() override;

    Texture* getTexture() const { return m_texture; }

private:
    friend struct Factory;
    friend class Device;

    explicit RenderTarget(Ref<Texture> texture);

    Ref<Texture> m_texture;
    unsigned m_framebuffer = 0;
    bool m_complete = false;
};

}  // namespace glim
