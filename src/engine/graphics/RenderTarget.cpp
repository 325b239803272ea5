/*
 * Ties a texture to a framebuffer so that drawing can land in it; the constructor records whether
 * the device accepts the pair, and the factory hands out only targets that passed.
 */
#include "engine/graphics/RenderTarget.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include "engine/core/Log.h"

namespace glim {

Ref<RenderTarget> RenderTarget::withSize(int width, int height) {
    if (Texture::canHold(width, height)) {
        Ref<RenderTarget> target = makeRef<RenderTarget>(makeRef<Texture>(width, height, nullptr));
        if (target->m_complete) return target;
    }
    logLine("Renderer", fmt::format("cannot draw into a picture of {} x {}", width, height));
    return nullptr;
}

// The device binds its framebuffer and sets the scissor before every use, so neither needs restoring.
RenderTarget::RenderTarget(Ref<Texture> texture) : m_texture(std::move(texture)) {
    glGenFramebuffers(1, &m_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->m_handle, 0);
    m_complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // glClear obeys the scissor, so a clip left on would leave part of a texture made without
    // pixels undefined.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &m_framebuffer);
}

}  // namespace glim
