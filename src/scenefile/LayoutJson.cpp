/*
 * Reads typed values from a JSON object, with a fallback for a key that has none; a number or flag
 * of the wrong type becomes 0 or false instead of the fallback.
 */
#include "scenefile/LayoutJson.h"

#include <cmath>
#include <string>

namespace glim {
namespace {

/// Keeps a number that has two decimals already, such as 0.29, from losing a hundredth to binary rounding.
constexpr double kCutAllowance = 1e-6;

}  // namespace

bool LayoutJson::flag(std::string_view key, bool fallback) const {
    const Json value = m_object[key];
    return value ? value.isBool() && value.asBool() : fallback;
}

int LayoutJson::integer(std::string_view key, int fallback) const {
    const Json value = m_object[key];
    return !value ? fallback : value.isNumber() ? value.asInt() : 0;
}

float LayoutJson::number(std::string_view key, float fallback) const {
    const Json value = m_object[key];
    return !value ? fallback : value.isNumber() ? value.asFloat() : 0;
}

std::string_view LayoutJson::text(std::string_view key, std::string_view fallback) const {
    const Json value = m_object[key];
    return value ? value.asString() : fallback;
}

std::uint8_t LayoutJson::channel(std::string_view key) const {
    // A missing channel counts as 255, but one that is not a number as 0.
    return toChannel(static_cast<float>(integer(key, 255)));
}

float LayoutJson::cutNumber(std::string_view key, float fallback) const {
    const Json value = m_object[key];
    if (!value.isNumber()) return number(key, fallback);
    const double hundredths = value.asDouble() * 100;
    // Cuts toward zero at two decimals: 1.239 becomes 1.23 and -1.239 becomes -1.23. For 0.29 the
    // product falls just below 29, and the allowance, which takes the value's sign, lifts it past
    // 29 before the cut.
    return static_cast<float>(std::trunc(hundredths + std::copysign(kCutAllowance, hundredths)) / 100);
}

Size LayoutJson::size(std::string_view key) const {
    const Vec2 extent = point(key);
    return {extent.x, extent.y};
}

Vec2 LayoutJson::scalePair(std::string_view key, float fallback) const {
    const LayoutJson pair = m_object[key];
    return {pair.cutNumber("ScaleX", fallback), pair.cutNumber("ScaleY", fallback)};
}

Color3 LayoutJson::prefixedColor(std::string_view prefix) const {
    const std::string key(prefix);
    // A prefix for which all three keys are missing gives white.
    return {channel(key + 'R'), channel(key + 'G'), channel(key + 'B')};
}

}  // namespace glim
