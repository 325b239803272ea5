/*
 * Averages a block of texels for each cell of a grid fixed to the window, so the cells stay put
 * while the sprite moves. Each fragment finds its cell's corner and sums the block itself, so a
 * side of 12 costs 144 samples a fragment.
 */
#include "framework/filters/QFSpriteShaderMosaic.h"

#include "engine/graphics/Program.h"
#include "engine/graphics/Texture.h"

namespace glim {
namespace {

constexpr std::string_view kName = "mosaic";

// A fragment 6.5 pixels into its cell steps back 6.5 texels to the corner. At one texel to a
// window pixel, all fragments of a cell therefore reach the same corner and the same average.
constexpr std::string_view kSource = R"(
uniform vec2 resolution;
uniform float mosaic;

// A loop needs a constant bound.
const float kLargestCell = 128.0;

void main() {
    // A picture's rows run downwards, and the window's upwards.
    vec2 pixel = vec2(1.0, -1.0) / resolution;
    vec2 corner = v_texCoord - mod(gl_FragCoord.xy, mosaic) * pixel;
    vec4 sum = vec4(0.0);
    float count = 0.0;
    for (float x = 0.0; x < kLargestCell; x++) {
        if (x >= mosaic) break;
        for (float y = 0.0; y < kLargestCell; y++) {
            if (y >= mosaic) break;
            sum += texture2D(u_texture, corner - vec2(x, y) * pixel);
            count++;
        }
    }
    gl_FragColor = sum / count;
})";

}  // namespace

Program* QFSpriteShaderMosaic::getShader() {
    return addShader(kName, kSource);
}

void QFSpriteShaderMosaic::setMosaic(float side) {
    // A side of 0 would leave nothing to divide the sum by.
    if (side > 0) m_mosaic = side;
}

std::string_view QFSpriteShaderMosaic::getShaderName() const {
    return kName;
}

std::string QFSpriteShaderMosaic::getShaderFrag() const {
    return std::string(kSource);
}

void QFSpriteShaderMosaic::onDrawBindParameters(ProgramState& state) {
    const Size pixels = getTexture()->getSize();
    // This is the size itself, unlike what bindTexelSize sends, because the shader does the
    // division.
    state.setUniform("resolution", {pixels.width, pixels.height});
    state.setUniform("mosaic", {m_mosaic});
}

}  // namespace glim
