/*
 * Holds colours as bytes or floats and converts between them, with rounding and clamping kept in
 * modulate and toChannel for the other helpers to share.
 */
#pragma once

#include <cstdint>

namespace glim {

struct Color3 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color3&) const = default;
};

struct Color4 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color4&) const = default;
    constexpr Color3 rgb() const { return {r, g, b}; }
};

/// Channels from 0 to 1.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color4F&) const = default;
};

inline constexpr Color3 kWhite{255, 255, 255};
inline constexpr Color3 kBlack{0, 0, 0};
inline constexpr Color3 kGray{166, 166, 166};
inline constexpr Color4 kTransparent{0, 0, 0, 0};

/// The product of two channels, where 255 stands for 1.
constexpr std::uint8_t modulate(std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest value, and 255 leaves the other channel unchanged. For 128
    // and 128 it is 16511 / 255, so 64.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

constexpr Color3 modulate(Color3 a, Color3 b) {
    return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)};
}

/// The nearest channel value to a number that may lie outside 0 to 255.
constexpr std::uint8_t toChannel(float value) {
    // The range is tested before the cast, since casting a float that does not fit is undefined.
    // 254.7 gives 255, and NaN fails both tests and gives 0.
    return static_cast<std::uint8_t>(value >= 255 ? 255 : value > 0 ? value + 0.5f : 0);
}

constexpr Color4 withAlpha(Color3 color, std::uint8_t alpha = 255) {
    return {color.r, color.g, color.b, alpha};
}

// Alpha itself is kept: {200, 100, 0, 128} becomes {100, 50, 0, 128}. At alpha 0 the colour is
// lost for good.
constexpr Color4 premultiplied(Color4 color) {
    return {modulate(color.r, color.a), modulate(color.g, color.a), modulate(color.b, color.a), color.a};
}

constexpr Color4F toFloats(Color4 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Channels beyond 0 to 1 are clamped, so 1.2 becomes 255.
constexpr Color4 toBytes(Color4F color) {
    return {toChannel(color.r * 255), toChannel(color.g * 255), toChannel(color.b * 255), toChannel(color.a * 255)};
}

}  // namespace glim
