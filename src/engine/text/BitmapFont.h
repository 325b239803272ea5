#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Geometry.h"

namespace glim {

/// The description of a font whose letters are cut from pictures. The format is described in docs/formats.md.
class BitmapFont {
public:
    struct Glyph {
        /// In pixels from its page's top left corner.
        Rect pixels;
        /// From the pen, which stands at the top of the line, to the glyph's top left corner; y points down.
        Vec2 offset;
        float advance = 0;
        int page = 0;
    };

    /// Nothing without a line height or a page, or when a glyph lies on an unknown page.
    static std::optional<BitmapFont> parse(std::string_view text);

    float getLineHeight() const { return m_lineHeight; }
    /// The pictures by their numbers, relative to the description's folder.
    const std::map<int, std::string>& getPages() const { return m_pages; }
    const Glyph* findGlyph(char32_t character) const;

    /// Calls `place` with each glyph of a line and the pen's x, and gives the line's width.
    /// A character that the font lacks takes no room.
    template <class Place>
    float layOut(std::u32string_view line, Place place) const {
        float pen = 0;
        char32_t previous = 0;
        for (const char32_t character : line) {
            const Glyph* glyph = findGlyph(character);
            if (!glyph) continue;
            pen += getKerning(std::exchange(previous, character), character);
            place(*glyph, pen);
            pen += glyph->advance;
        }
        return pen;
    }

    float measure(std::u32string_view line) const {
        return layOut(line, [](const Glyph&, float) {});
    }

private:
    void readLine(std::string_view line);
    float getKerning(char32_t first, char32_t second) const;

    float m_lineHeight = 0;
    std::map<int, std::string> m_pages;
    std::map<char32_t, Glyph> m_glyphs;
    std::map<std::pair<char32_t, char32_t>, float> m_kernings;
};

}  // namespace glim
