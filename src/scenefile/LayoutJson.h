#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/io/Json.h"

namespace glim {

/// An object of a layout file, read by the rules that both generations share: an absent key gives the fallback, and a
/// key of another type than the one asked for gives 0, false or no text.
class LayoutJson {
public:
    LayoutJson(Json object) : m_object(object) {}

    Json operator[](std::string_view key) const { return m_object[key]; }
    bool has(std::string_view key) const { return static_cast<bool>(m_object[key]); }
    bool hasText(std::string_view key) const { return m_object[key].isString(); }

    bool flag(std::string_view key, bool fallback = false) const;
    int integer(std::string_view key, int fallback = 0) const;
    float number(std::string_view key, float fallback = 0) const;
    std::string_view text(std::string_view key, std::string_view fallback = "") const;
    /// A colour channel or an opacity; full when absent.
    std::uint8_t channel(std::string_view key) const;
    /// The "Path" of a file reference; empty when there is none.
    std::string_view path(std::string_view key) const { return LayoutJson(m_object[key]).text("Path"); }

    /// A number cut to two decimals, toward zero.
    float cutNumber(std::string_view key, float fallback = 0) const;
    /// This object's own "X" and "Y", cut.
    Vec2 asPoint() const { return {cutNumber("X"), cutNumber("Y")}; }
    Vec2 point(std::string_view key) const { return LayoutJson(m_object[key]).asPoint(); }
    Size size(std::string_view key) const;
    /// An object of "ScaleX" and "ScaleY", cut.
    Vec2 scalePair(std::string_view key, float fallback) const;
    /// An object of "R", "G" and "B".
    Color3 color(std::string_view key) const { return LayoutJson(m_object[key]).prefixedColor(""); }
    /// Three keys side by side, such as "colorR", "colorG" and "colorB".
    Color3 prefixedColor(std::string_view prefix) const;

private:
    Json m_object;
};

}  // namespace glim
