#pragma once

#include <cstdint>

namespace glim {

/// The numbers are OpenGL's, which is also how layout and particle files store them.
enum class BlendFactor : std::uint16_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstAlpha,
    OneMinusDstAlpha,
    DstColor,
    OneMinusDstColor,
};

/// The factor that a file stores as `number`, or `fallback` when the number names none.
constexpr BlendFactor toBlendFactor(int number, BlendFactor fallback) {
    const bool known = number == 0 || number == 1 ||
                       (number >= static_cast<int>(BlendFactor::SrcColor) &&
                        number <= static_cast<int>(BlendFactor::OneMinusDstColor));
    return known ? static_cast<BlendFactor>(number) : fallback;
}

/// What the new pixel and the one already there are multiplied by, colour and alpha alike.
struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc&) const = default;
};

/// Paints premultiplied pixels over what is there: the default.
inline constexpr BlendFunc kBlendNormal{};
/// The same for pixels that are not premultiplied.
inline constexpr BlendFunc kBlendStraight{BlendFactor::SrcAlpha, BlendFactor::OneMinusSrcAlpha};
inline constexpr BlendFunc kBlendAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kBlendReplace{BlendFactor::One, BlendFactor::Zero};
/// Clears what is there wherever the new picture is opaque.
inline constexpr BlendFunc kBlendErase{BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha};
/// Keeps what is there only where the new picture is opaque.
inline constexpr BlendFunc kBlendMask{BlendFactor::Zero, BlendFactor::SrcAlpha};
/// Shows the new picture only where what is there is opaque.
inline constexpr BlendFunc kBlendInside{BlendFactor::DstAlpha, BlendFactor::Zero};

enum class BlendEquation : std::uint8_t { Add, Subtract, ReverseSubtract };

}  // namespace glim
