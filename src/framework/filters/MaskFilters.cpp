#include "framework/filters/MaskFilters.h"

#include <fmt/core.h>

#include "framework/filters/HslSource.h"

namespace glim {
namespace {

/// A program whose result is an expression of the texels `picture` and `mask`.
std::string blendSource(std::string_view result) {
    return fmt::format(R"(
uniform sampler2D u_mask;

void main() {{
    vec4 picture = texture2D(u_texture, v_texCoord);
    vec4 mask = texture2D(u_mask, v_texCoord);
    gl_FragColor = v_fragmentColor * ({});
}})",
                       result);
}

/// A program that takes from the mask those of hue, saturation and lightness that `fromMask` marks with a 1.
std::string hslBlendSource(std::string_view fromMask) {
    const std::string blended = fmt::format("toRgb(mix(toHsl(picture.rgb), toHsl(mask.rgb), vec3({})))", fromMask);
    return std::string(kHslSource) +
           blendSource(fmt::format("picture.a == 0.0 || mask.a == 0.0 ? picture : vec4({}, picture.a)", blended));
}

}  // namespace

std::string QFSpriteShaderHue::getShaderFrag() const {
    return hslBlendSource("1, 0, 0");
}

std::string QFSpriteShaderSaturation::getShaderFrag() const {
    return hslBlendSource("0, 1, 0");
}

std::string QFSpriteShaderColor::getShaderFrag() const {
    return hslBlendSource("1, 1, 0");
}

std::string QFSpriteShaderLuminosity::getShaderFrag() const {
    return hslBlendSource("0, 0, 1");
}

std::string QFSpriteShaderOverlay::getShaderFrag() const {
    return blendSource(
        "vec4(mix(2.0 * picture * mask, 1.0 - 2.0 * (1.0 - picture) * (1.0 - mask), step(0.5, picture)).rgb, "
        "picture.a)");
}

std::string QFSpriteShaderScreen::getShaderFrag() const {
    return blendSource("vec4(1.0 - (1.0 - picture.rgb) * (1.0 - mask.rgb), picture.a)");
}

std::string QFSpriteShaderMultiply::getShaderFrag() const {
    return blendSource("picture * mask");
}

}  // namespace glim
