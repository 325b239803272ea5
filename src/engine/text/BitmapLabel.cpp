/*
 * Loads a picture font and turns the label's text into textured quads. Setting a font rebuilds
 * them through the layout, which breaks and measures lines, sizes the label and places the letters
 * from the top down. Drawing then colours and submits the stored quads.
 */
#include "engine/text/BitmapLabel.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
#include "engine/text/LineBreaker.h"

namespace glim {

bool BitmapLabel::setBitmapFont(std::string_view file) {
    const auto text = service<FileSystem>().read(file);
    auto font = text ? BitmapFont::parse(*text) : std::nullopt;
    if (!font) {
        reportMissing(file, text ? "not a bitmap font" : "no such file");
        return false;
    }

    // For a bare file name `rfind` gives npos, and adding 1 wraps to 0, which leaves the folder
    // empty.
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    std::map<int, Ref<Texture>> pages;
    for (const auto& [number, picture] : font->getPages()) {
        // Collected aside, so a page that fails to load leaves the current font and pages in
        // place.
        pages[number] = service<TextureCache>().addImage(folder + picture);
        if (!pages[number]) return false;
    }
    m_bitmapFont = std::move(font);
    m_pages = std::move(pages);
    // Letters hold plain page pointers that the old map kept alive, so they must be rebuilt right
    // after it is replaced.
    layOut();
    return true;
}

void BitmapLabel::layOut() {
    m_letters.clear();
    if (!m_bitmapFont || getString().empty()) return setContentSize(getBoxFor({}));

    const auto measure = [this](std::u32string_view line) { return m_bitmapFont->measure(line); };
    const std::u32string text = decodeUtf8(getString());
    const auto lines = breakLines(text, getDimensions().width, measure);
    Size textSize(0, static_cast<float>(lines.size()) * m_bitmapFont->getLineHeight());
    for (const auto line : lines) textSize.width = std::max(textSize.width, measure(line));
    setContentSize(getBoxFor(textSize));

    float top = getContentSize().height - getTopIndent(textSize.height);
    for (const auto line : lines) {
        const float indent = getLineIndent(measure(line));
        m_bitmapFont->layOut(line, [&](const auto& glyph, float x) { addLetter(glyph, {indent + x, top}); });
        top -= m_bitmapFont->getLineHeight();
    }
}

void BitmapLabel::addLetter(const BitmapFont::Glyph& glyph, Vec2 pen) {
    if (glyph.pixels.isEmpty()) return;
    Texture* page = m_pages.at(glyph.page);
    // The label's y points up but glyph offsets point down: a pen at y 40, an offset of 3 and a
    // height of 10 put the bottom edge at 27.
    const Vec2 corner(pen.x + glyph.offset.x, pen.y - glyph.offset.y - glyph.pixels.height);

    Quad quad = makeQuad({corner, glyph.pixels.size()}, {});
    for (Vertex& vertex : quad) {
        // Maps 0 to 1 across the glyph onto its page: x 64 and width 32 on a page 256 wide give
        // 0.25 to 0.375.
        vertex.texCoord = {(glyph.pixels.x + vertex.texCoord.x * glyph.pixels.width) / page->getSize().width,
                           (glyph.pixels.y + vertex.texCoord.y * glyph.pixels.height) / page->getSize().height};
    }
    m_letters.push_back({page, quad});
}

void BitmapLabel::draw(Renderer& renderer, const Transform& toWorld) {
    const Color4 tint = getTextColor();
    const Color4 color =
        premultiplied(withAlpha(modulate(getDisplayedColor(), tint.rgb()), modulate(getDisplayedOpacity(), tint.a)));
    for (Letter& letter : m_letters) {
        // Coloured at draw time, so a new tint or opacity needs no new layout.
        for (Vertex& vertex : letter.quad) vertex.color = color;
        renderer.drawQuad(getMaterial(letter.page), letter.quad, toWorld);
    }
}

}  // namespace glim
