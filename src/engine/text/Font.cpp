/*
 * Measures and paints lines of text with SDL_ttf, sharing the work with a fallback font. A line is
 * cut into runs by the font chosen for their characters; measuring adds up the run widths, and
 * painting moves the pen by the same widths, so both agree. A run is rendered as a white strip
 * whose alpha is then stamped in the ink's colour.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/graphics/Surface.h"
#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

namespace glim {
namespace {

// Both colours are premultiplied, so a channel of `top` is at most its alpha and leaves room for
// the dimmed one below.
Color4 over(Color4 top, Color4 below) {
    const auto channel = [&](std::uint8_t Color4::*part) {
        return static_cast<std::uint8_t>(top.*part + modulate(below.*part, 255 - top.a));
    };
    return {channel(&Color4::r), channel(&Color4::g), channel(&Color4::b), channel(&Color4::a)};
}

/// Paints `color` through the alpha of `stencil`.
void stamp(Image& picture, const Image& stencil, int left, int top, Color4 color) {
    for (int y = 0; y < stencil.getHeight(); ++y) {
        for (int x = 0; x < stencil.getWidth(); ++x) {
            const std::uint8_t alpha = modulate(stencil.at(x, y).a, color.a);
            // Clips what hangs over the picture's edges, such as an outline left of x 0.
            if (alpha == 0 || !picture.contains(left + x, top + y)) continue;
            Color4& pixel = picture.at(left + x, top + y);
            pixel = over(premultiplied(withAlpha(color.rgb(), alpha)), pixel);
        }
    }
}

}  // namespace

Ref<Font> Font::open(std::shared_ptr<const std::string> bytes, int size) {
    const Ref<Font> font = makeRef<Font>(std::move(bytes), size);
    return font->m_handle ? font : nullptr;
}

Font::Font(std::shared_ptr<const std::string> bytes, int size) : m_bytes(std::move(bytes)), m_size(size) {
    // The library counts its users.
    TTF_Init();
    // The 1 makes the library free the stream, even when opening fails.
    m_handle = TTF_OpenFontRW(SDL_RWFromConstMem(m_bytes->data(), static_cast<int>(m_bytes->size())), 1, size);
    // Labels are scaled and turned, so fitting their shapes to the pixel grid would only bend them.
    if (m_handle) TTF_SetFontHinting(m_handle, TTF_HINTING_NONE);
}

Font::~Font() {
    if (m_handle) TTF_CloseFont(m_handle);
    // Balances the constructor's `TTF_Init`, also when no font was opened, and must follow the
    // close.
    TTF_Quit();
}

int Font::getLineHeight() const {
    return TTF_FontHeight(m_handle);
}

int Font::getAscent() const {
    return TTF_FontAscent(m_handle);
}

template <class Visitor>
void Font::forEachRun(std::u32string_view line, Visitor visitor) {
    while (!line.empty()) {
        Font& font = fontFor(line.front());
        // Two letters, one character of the fallback font and another letter make three runs.
        size_t length = 1;
        while (length < line.size() && &fontFor(line[length]) == &font) ++length;
        visitor(font, line.substr(0, length));
        line.remove_prefix(length);
    }
}

int Font::measure(std::u32string_view line) {
    int width = 0;
    forEachRun(line, [&](Font& font, std::u32string_view run) { width += font.measureRun(run); });
    return width;
}

void Font::paint(Image& picture, std::u32string_view line, Ink ink) {
    forEachRun(line, [&](Font& font, std::u32string_view run) {
        font.paintRun(picture, run, ink);
        // `ink` is a copy, so its x can serve as the pen; the common baseline lines up fonts of
        // different ascents.
        ink.x += font.measureRun(run);
    });
}

Font& Font::fontFor(char32_t character) {
    if (TTF_GlyphIsProvided32(m_handle, character)) return *this;
    // The fallback is kept once found; a failed search is repeated at the next character that is
    // lacking.
    if (!m_fallback) {
        Font* fallback = service<FontCache>().get(kFallbackFontFile, m_size);
        // Fonts of one file share their bytes, and that font cannot help itself.
        if (!fallback || fallback->m_bytes == m_bytes) return *this;
        m_fallback = fallback;
    }
    return *m_fallback;
}

int Font::measureRun(std::u32string_view run) const {
    int width = 0;
    TTF_SizeUTF8(m_handle, encodeUtf8(run).c_str(), &width, nullptr);
    return width;
}

void Font::paintRun(Image& picture, std::u32string_view run, const Ink& ink) {
    // The rendered strip grows upwards when a letter is taller than the font says.
    int ascent = getAscent();
    for (const char32_t character : run) {
        int top = 0;
        TTF_GlyphMetrics32(m_handle, character, nullptr, nullptr, nullptr, &top, nullptr);
        ascent = std::max(ascent, top);
    }

    // Open fonts are shared, so the outline is set back after rendering; left on, it would affect
    // later measuring and painting.
    if (ink.outline > 0) TTF_SetFontOutline(m_handle, ink.outline);
    const Surface strip(TTF_RenderUTF8_Blended(m_handle, encodeUtf8(run).c_str(), {255, 255, 255, 255}));
    if (ink.outline > 0) TTF_SetFontOutline(m_handle, 0);
    // With x 10, baseline 40, ascent 30 and outline 2, the strip's top left corner lands at 8, 8.
    stamp(picture, toImage(strip), ink.x - ink.outline, ink.baseline - ascent - ink.outline, ink.color);
}

}  // namespace glim
