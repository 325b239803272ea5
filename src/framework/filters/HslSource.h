#pragma once

#include <string_view>

namespace glim {

/// Shader functions between RGB and hue, saturation and lightness, all from 0 to 1.
inline constexpr std::string_view kHslSource = R"(
vec3 toHsl(vec3 rgb) {
    float low = min(rgb.r, min(rgb.g, rgb.b));
    float high = max(rgb.r, max(rgb.g, rgb.b));
    float spread = high - low;
    float lightness = (high + low) / 2.0;
    if (spread == 0.0) return vec3(0.0, 0.0, lightness);

    float sixths = rgb.r == high ? (rgb.g - rgb.b) / spread
                 : rgb.g == high ? (rgb.b - rgb.r) / spread + 2.0
                                 : (rgb.r - rgb.g) / spread + 4.0;
    return vec3(fract(sixths / 6.0), spread / (lightness < 0.5 ? high + low : 2.0 - high - low), lightness);
}

vec3 toRgb(vec3 hsl) {
    vec3 pure = clamp(abs(mod(hsl.x * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0);
    return hsl.z + (pure - 0.5) * hsl.y * (1.0 - abs(2.0 * hsl.z - 1.0));
}
)";

}  // namespace glim
