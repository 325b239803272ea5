/*
 * Blurs by averaging a square grid of samples around each texel, weighted by their distance from
 * the centre. The grid's spacing is the radius divided by the step count, worked out at each draw.
 * The cost grows with the square of the step count, not with the radius.
 */
#include "framework/filters/QFSpriteShaderBlur.h"

#include "engine/graphics/Program.h"

namespace glim {
namespace {

constexpr std::string_view kName = "blur";

// Radius 5 in 3 steps puts samples at -10/3, -5/3, 0, 5/3 and 10/3 texels on each axis, weighted
// 1:2:3:2:1. Counting starts at 1 because the sample at the very edge would weigh nothing.
// Dividing by the total keeps a flat colour unchanged.
constexpr std::string_view kSource = R"(
uniform vec2 resolution;
uniform float blurRadius;
uniform float sampleNum;
uniform float sampleStep;

// A loop needs a constant bound.
const float kMostSteps = 256.0;

void main() {
    vec4 sum = vec4(0.0);
    float total = 0.0;
    for (float column = 1.0; column < kMostSteps; column++) {
        if (column >= 2.0 * sampleNum) break;
        for (float row = 1.0; row < kMostSteps; row++) {
            if (row >= 2.0 * sampleNum) break;
            vec2 offset = vec2(column, row) * sampleStep - blurRadius;
            vec2 weights = blurRadius - abs(offset);
            sum += texture2D(u_texture, v_texCoord + offset * resolution) * weights.x * weights.y;
            total += weights.x * weights.y;
        }
    }
    gl_FragColor = sum / total * v_fragmentColor;
})";

}  // namespace

Program* QFSpriteShaderBlur::getShader() {
    return addShader(kName, kSource);
}

void QFSpriteShaderBlur::setBlurRadius(float radius) {
    if (radius > 0) m_blurRadius = radius;
}

void QFSpriteShaderBlur::setBlurSampleNum(float steps) {
    // One step would leave the centre sample alone, and so no blur.
    if (steps > 1) m_blurSampleNum = steps;
}

std::string_view QFSpriteShaderBlur::getShaderName() const {
    return kName;
}

std::string QFSpriteShaderBlur::getShaderFrag() const {
    return std::string(kSource);
}

void QFSpriteShaderBlur::onInitShaderEnded() {
    m_blurRadius = kDefaultRadius;
    m_blurSampleNum = kDefaultSampleNum;
}

void QFSpriteShaderBlur::onDrawBindParameters(ProgramState& state) {
    bindTexelSize(state);
    state.setUniform("blurRadius", {m_blurRadius});
    state.setUniform("sampleNum", {m_blurSampleNum});
    state.setUniform("sampleStep", {m_blurRadius / m_blurSampleNum});
}

}  // namespace glim
