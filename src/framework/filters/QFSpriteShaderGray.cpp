/*
 * Supplies one cached program that turns colours into their weighted brightness.
 */
#include "framework/filters/QFSpriteShaderGray.h"

#include "framework/filters/QFSpriteShader.h"

namespace glim {
namespace {

// The tint is applied first, so it turns grey too. The weights sum to 1, which keeps white white.
constexpr std::string_view kGraySource = R"(
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

}  // namespace

Program* QFSpriteShaderGray::getShader() {
    return QFSpriteShader::addShader("gray", kGraySource);
}

}  // namespace glim
