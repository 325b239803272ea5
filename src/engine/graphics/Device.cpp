/*
 * Carries out draw calls through OpenGL ES. `select` has to come before `clear` and `draw`: it
 * binds the framebuffer and stores the viewport and view, from which `draw` works out the
 * projection and the clip box. `draw` sets program, textures, blending and scissor anew for each
 * call, then submits the triangles. `read` selects its own output and leaves it selected, so
 * drawing elsewhere afterwards needs another `select`.
 */
#include "engine/graphics/Device.h"

#include <GLES2/gl2.h>

#include <cmath>

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTarget.h"

namespace glim {
namespace {

constexpr GLint kSecondTextureUnit = 1;

Ref<Texture> makeWhiteTexture() {
    Image pixel(1, 1);
    pixel.at(0, 0) = withAlpha(kWhite);
    return Texture::fromImage(pixel);
}

GLint toPixel(float value) {
    return static_cast<GLint>(std::lround(value));
}

GLenum toGl(BlendEquation equation) {
    if (equation == BlendEquation::Subtract) return GL_FUNC_SUBTRACT;
    return equation == BlendEquation::ReverseSubtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD;
}

/// True when blending would give the new pixels unchanged.
bool coversWhatIsBelow(const DrawCall& call) {
    const Material& material = call.material;
    if (call.equation != BlendEquation::Add) return false;
    if (material.blend == kBlendReplace) return true;
    // A custom program may output any alpha, so only the built-in ones qualify. With an alpha of
    // 1, both blends below come to 1 * new + 0 * old.
    const bool opaque =
        !material.program && call.commonColor.a == 255 && (!material.texture || material.texture->isOpaque());
    return opaque && (material.blend == kBlendNormal || material.blend == kBlendStraight);
}

}  // namespace

Device::Device()
    : m_textureOnly(Program::compile("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }")),
      m_colorOnly(Program::compile("void main() { gl_FragColor = v_fragmentColor; }")),
      m_tinted(Program::compile("void main() { gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord); }")),
      m_white(makeWhiteTexture()) {
    // Enabled once for good, since `draw` points the same three attributes at its vertices
    // whichever program it picks.
    for (const GLuint attribute : {kPositionAttribute, kColorAttribute, kTexCoordAttribute}) {
        glEnableVertexAttribArray(attribute);
    }
    // OpenGL ES starts with dithering on, which may alter the stored colours slightly.
    glDisable(GL_DITHER);
}

void Device::select(const PassOutput& output) {
    m_viewport = output.viewport;
    m_view = output.view;
    // Without a target, framebuffer 0, the default one, is bound.
    glBindFramebuffer(GL_FRAMEBUFFER, output.target ? output.target->m_framebuffer : 0);
    glViewport(toPixel(m_viewport.x), toPixel(m_viewport.y), toPixel(m_viewport.width), toPixel(m_viewport.height));
}

void Device::clear(Color4F color) {
    // `glClear` obeys the scissor box, so a clip left by the last draw would keep the rest from
    // being cleared. The viewport does not limit it: the whole framebuffer is cleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::draw(const DrawCall& call) {
    const Material& material = call.material;
    const Program& program = chooseProgram(call);
    glUseProgram(program.m_handle);
    // Clip space is 2 units across, so in a view 800 wide a length of 800 becomes 800 * 2 / 800 =
    // 2.
    glUniform2f(program.m_projectionLocation, 2 / m_view.width, 2 / m_view.height);
    if (material.program) applyUniforms(*material.program);
    // The white pixel stands in for a missing texture, so a custom program that samples here does
    // not read one left from an earlier call.
    glBindTexture(GL_TEXTURE_2D, (material.texture ? material.texture : m_white.get())->m_handle);
    applyBlend(call);
    applyClip(call.clip);

    // These are addresses in the caller's memory, which OpenGL accepts only while no buffer object
    // is bound. The data must stay valid until `glDrawElements` returns. Indices are 16 bits wide,
    // so a call can reach at most 65536 vertices.
    glVertexAttribPointer(kPositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &call.vertices->position);
    glVertexAttribPointer(kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &call.vertices->color);
    glVertexAttribPointer(kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &call.vertices->texCoord);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.indices.size()), GL_UNSIGNED_SHORT, call.indices.data());
    ++m_drawCalls;
}

void Device::read(const PassOutput& output, Image& image) {
    select(output);
    const int width = toPixel(m_viewport.width);
    const int height = toPixel(m_viewport.height);
    if (image.getWidth() != width || image.getHeight() != height) image = Image(width, height);
    // Rows arrive bottom first. At four bytes a pixel they meet the default pack alignment of 4,
    // so no padding comes between them.
    glReadPixels(toPixel(m_viewport.x), toPixel(m_viewport.y), width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
}

void Device::finish() {
    glFinish();
}

const Program& Device::chooseProgram(const DrawCall& call) const {
    if (call.material.program) return *call.material.program->getProgram();
    if (!call.material.texture) return *m_colorOnly;
    // A white tint would multiply by 1, so the cheaper program gives the same picture.
    return call.commonColor == withAlpha(kWhite) ? *m_textureOnly : *m_tinted;
}

// Must follow `glUseProgram`, because the `glUniform` calls write to the program in use.
void Device::applyUniforms(const ProgramState& state) {
    for (const auto& [location, count, values] : state.m_uniforms) {
        switch (count) {
            case 1: glUniform1fv(location, 1, values.data()); break;
            case 2: glUniform2fv(location, 1, values.data()); break;
            case 3: glUniform3fv(location, 1, values.data()); break;
            case 4: glUniform4fv(location, 1, values.data()); break;
            default: break;
        }
    }
    glUniform1i(state.m_samplerLocation, kSecondTextureUnit);
    glActiveTexture(GL_TEXTURE0 + kSecondTextureUnit);
    glBindTexture(GL_TEXTURE_2D, (state.m_sampled ? state.m_sampled : m_white)->m_handle);
    // `draw` binds the material's own texture next, and that has to land on unit 0.
    glActiveTexture(GL_TEXTURE0);
}

void Device::applyClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The clip is in view units, but the scissor box is in framebuffer pixels. With a view 400
    // wide and a viewport 800 wide at x = 100, a clip from 10 to 60 becomes 120 to 220.
    const Transform toPixels = Transform::translation(m_viewport.origin()) *
                               Transform::scaling(m_viewport.width / m_view.width, m_viewport.height / m_view.height);
    const Rect box = toPixels.apply(*clip);
    const GLint left = toPixel(box.left());
    const GLint bottom = toPixel(box.bottom());
    glEnable(GL_SCISSOR_TEST);
    // The size is the difference of the rounded edges, so adjoining clips neither overlap nor
    // leave a gap: 10.4 to 20.6 covers 10 up to 21, and a neighbour from 20.6 starts at 21.
    glScissor(left, bottom, toPixel(box.right()) - left, toPixel(box.top()) - bottom);
}

void Device::applyBlend(const DrawCall& call) {
    // The function and equation may stay out of date here: they have no effect while blending is
    // off, and both are set whenever it is turned on.
    if (coversWhatIsBelow(call)) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(static_cast<GLenum>(call.material.blend.source), static_cast<GLenum>(call.material.blend.destination));
    glBlendEquation(toGl(call.equation));
}

}  // namespace glim
