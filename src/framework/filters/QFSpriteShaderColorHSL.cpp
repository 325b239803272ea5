/*
 * Recolours a picture in HSL space, with the mask colour and two scales sent as uniforms at each
 * draw.
 */
#include "framework/filters/QFSpriteShaderColorHSL.h"

#include "engine/graphics/Program.h"
#include "framework/filters/HslSource.h"

namespace glim {

std::string QFSpriteShaderColorHSL::getShaderFrag() const {
    // The HSL functions come first because GLSL needs them declared before use. A mask lightness
    // of 0.5 and a picture lightness of 0.6 give 0.3 at scale 1.
    return std::string(kHslSource) + R"(
uniform vec3 c_mask;
uniform float s_scale;
uniform float l_scale;

void main() {
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec3 dyed = toHsl(c_mask) * vec3(1.0, toHsl(picture.rgb).yz * vec2(s_scale, l_scale));
    gl_FragColor = v_fragmentColor * vec4(toRgb(dyed), picture.a);
})";
}

void QFSpriteShaderColorHSL::onDrawBindParameters(ProgramState& state) {
    state.setUniform("c_mask", {m_maskColor.r, m_maskColor.g, m_maskColor.b});
    state.setUniform("s_scale", {m_saturationScale});
    state.setUniform("l_scale", {m_luminosityScale});
}

}  // namespace glim
