/*
 * Blurs with a fixed kernel whose weights are written out in the shader, so texel size is its one
 * uniform of its own.
 */
#include "framework/filters/QFSpriteShaderBlurQuick.h"

namespace glim {
namespace {

constexpr std::string_view kName = "blurQuick";

// The step is the radius of 5 cut into 3. Weights 1, 2, 3, 2, 1 sum to 9 along each axis, hence
// both divisions.
constexpr std::string_view kSource = R"(
uniform vec2 resolution;

const float kStep = 5.0 / 3.0;

vec4 tap(float x, float y) {
    return texture2D(u_texture, v_texCoord + vec2(x, y) * kStep * resolution);
}

vec4 row(float y) {
    return (tap(-2.0, y) + tap(2.0, y) + 2.0 * (tap(-1.0, y) + tap(1.0, y)) + 3.0 * tap(0.0, y)) / 9.0;
}

void main() {
    gl_FragColor = (row(-2.0) + row(2.0) + 2.0 * (row(-1.0) + row(1.0)) + 3.0 * row(0.0)) / 9.0 * v_fragmentColor;
})";

}  // namespace

Program* QFSpriteShaderBlurQuick::getShader() {
    return addShader(kName, kSource);
}

std::string_view QFSpriteShaderBlurQuick::getShaderName() const {
    return kName;
}

std::string QFSpriteShaderBlurQuick::getShaderFrag() const {
    return std::string(kSource);
}

}  // namespace glim
