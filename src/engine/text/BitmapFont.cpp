/*
 * Turns a textual font description into lookup tables for glyphs, kerning and pages. Parsing feeds
 * the text line by line into the tables and checks the whole at the end. Afterwards the lookups
 * serve the layout, where a missing glyph is skipped and a missing kerning pair counts as zero.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>

namespace glim {
namespace {

/// The value of `key=value` in a line, without its quotes; empty when the key is absent.
std::string_view valueOf(std::string_view line, std::string_view key) {
    // The leading space rules out longer keys that merely end in the same letters.
    const std::string marker = ' ' + std::string(key) + '=';
    const std::size_t start = line.find(marker);
    if (start == std::string_view::npos) return {};

    line.remove_prefix(start + marker.size());
    // A bare value runs to the next space or the end of the line; a quoted one may hold spaces.
    if (!line.starts_with('"')) return line.substr(0, line.find(' '));
    line.remove_prefix(1);
    return line.substr(0, line.find('"'));
}

int numberOf(std::string_view line, std::string_view key) {
    const std::string_view value = valueOf(line, key);
    // Stays 0 when the key is absent or its value does not start with a number.
    int number = 0;
    std::from_chars(value.data(), value.data() + value.size(), number);
    return number;
}

}  // namespace

std::optional<BitmapFont> BitmapFont::parse(std::string_view text) {
    BitmapFont font;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
        font.readLine(line);
        // Steps over one line break character, or none at the end of the text. A CR LF pair thus
        // yields an extra empty line, which matches no prefix.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    // Checked after the last line, so a glyph may come before its page.
    const auto hasPage = [&font](const auto& entry) { return font.m_pages.contains(entry.second.page); };
    if (font.m_lineHeight <= 0 || font.m_pages.empty() || !std::ranges::all_of(font.m_glyphs, hasPage)) {
        return std::nullopt;
    }
    return font;
}

void BitmapFont::readLine(std::string_view line) {
    const auto number = [line](std::string_view key) { return numberOf(line, key); };
    const auto character = [&](std::string_view key) { return static_cast<char32_t>(number(key)); };
    const auto length = [&](std::string_view key) { return static_cast<float>(number(key)); };

    // The space in each prefix keeps lines that start with `chars` or `kernings` from being read
    // as entries.
    if (line.starts_with("common ")) {
        m_lineHeight = length("lineHeight");
    } else if (line.starts_with("page ")) {
        m_pages[number("id")] = valueOf(line, "file");
    } else if (line.starts_with("char ")) {
        m_glyphs[character("id")] = {{length("x"), length("y"), length("width"), length("height")},
                                     {length("xoffset"), length("yoffset")},
                                     length("xadvance"),
                                     number("page")};
    } else if (line.starts_with("kerning ")) {
        m_kernings[{character("first"), character("second")}] = length("amount");
    }
}

const BitmapFont::Glyph* BitmapFont::findGlyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? nullptr : &found->second;
}

float BitmapFont::getKerning(char32_t first, char32_t second) const {
    const auto found = m_kernings.find({first, second});
    return found == m_kernings.end() ? 0 : found->second;
}

}  // namespace glim
