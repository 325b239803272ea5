/*
 * Lays out, paints and draws a piece of text. Changes to the shape of the text go through
 * `layOut`, which picks the font, breaks and measures the lines and sets the content size; changes
 * of colour, outline and shadow only mark the texture stale. `draw` repaints a stale texture
 * first, so several changes between two draws cost one repaint. Letters, outline and shadow share
 * one picture, with a margin around the text.
 */
#include "engine/text/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/text/FontCache.h"
#include "engine/text/LineBreaker.h"

namespace glim {
namespace {

constexpr float kLargestFontSize = 512;
constexpr int kWidestOutline = 32;
constexpr Rect kShadowOffsets{-64, -64, 128, 128};
/// Letters may reach out of their line by this share of its height.
constexpr float kOverhang = 0.2f;

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// How much of the spare room goes before the text: none, half or all.
template <class Alignment>
float share(Alignment alignment) {
    // Relies on the order of the enumerators: the first gives 0, the second 0.5 and the third 1.
    return static_cast<float>(alignment) / 2;
}

Font* findFont(std::string_view file, float size) {
    return service<FontCache>().get(file.empty() ? kSystemFontFile : file, rounded(size));
}

}  // namespace

Label::Label() {
    setAnchorPoint(kAnchorCenter);
}

Label::~Label() = default;

Label* Label::create() {
    return make<Label>();
}

Label* Label::createWithSystemFont(std::string_view text, float fontSize) {
    return createWithTTF(text, {}, fontSize);
}

Label* Label::createWithTTF(std::string_view text, std::string_view fontFile, float fontSize) {
    Label* label = create();
    // The size comes first so that the file is tried at that size, and the text last so that the
    // earlier steps have no lines to lay out.
    label->setFontSize(fontSize);
    if (!label->setFontFile(fontFile)) return nullptr;
    label->setString(text);
    return label;
}

void Label::setString(std::string_view text) {
    if (text == m_text) return;
    m_text = text;
    layOut();
}

bool Label::setFontFile(std::string_view file) {
    if (!file.empty() && !findFont(file, m_fontSize)) return false;
    m_fontFile = file;
    layOut();
    return true;
}

void Label::setFontSize(float size) {
    // A size that is not a number fails the comparison and becomes 1 too.
    m_fontSize = size >= 1 ? std::min(size, kLargestFontSize) : 1;
    layOut();
}

void Label::setDimensions(Size dimensions) {
    m_dimensions = dimensions;
    layOut();
}

void Label::setAlignment(TextAlignX x, TextAlignY y) {
    m_alignX = x;
    m_alignY = y;
    layOut();
}

void Label::setTextColor(Color4 color) {
    m_textColor = color;
    m_textureStale = true;
}

void Label::enableOutline(Color4 color, int width) {
    m_outlineColor = color;
    m_outlineWidth = std::clamp(width, 0, kWidestOutline);
    m_textureStale = true;
}

void Label::enableShadow(Color4 color, Vec2 offset) {
    m_shadowColor = color;
    m_shadowOffset = kShadowOffsets.clamp(offset);
    m_textureStale = true;
}

void Label::layOut() {
    m_lines.clear();
    m_textSize = {};
    // Without text or a font the text size stays zero, which keeps `rasterise` from using the null
    // font.
    m_font = m_text.empty() ? nullptr : findFont(m_fontFile, m_fontSize);
    if (m_font) {
        const auto measure = [this](std::u32string_view line) { return static_cast<float>(m_font->measure(line)); };
        const std::u32string text = decodeUtf8(m_text);
        for (const std::u32string_view line : breakLines(text, m_dimensions.width, measure)) {
            // The lines are views into the local `text`, so each is copied to outlive it.
            m_lines.push_back({std::u32string(line), measure(line)});
            m_textSize = {std::max(m_textSize.width, m_lines.back().width),
                          m_textSize.height + m_font->getLineHeight()};
        }
    }
    m_textureStale = true;
    setContentSize(getBoxFor(m_textSize));
}

Size Label::getBoxFor(Size textSize) const {
    return {m_dimensions.width > 0 ? m_dimensions.width : textSize.width,
            m_dimensions.height > 0 ? m_dimensions.height : textSize.height};
}

float Label::getLineIndent(float lineWidth) const {
    return (getContentSize().width - lineWidth) * share(m_alignX);
}

float Label::getTopIndent(float textHeight) const {
    return (getContentSize().height - textHeight) * share(m_alignY);
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_textureStale) rasterise();
    if (!m_texture) return;
    // This is the bottom left corner, as y grows upward: text 40 high at the top of a box 100 high
    // starts at 60.
    const Vec2 corner{getLineIndent(m_textSize.width),
                      getContentSize().height - getTopIndent(m_textSize.height) - m_textSize.height};
    const Rect box = Rect(corner, m_textSize).expanded(static_cast<float>(getMargin()));
    renderer.drawQuad(getMaterial(m_texture), makeQuad(box, getVertexColor()), toWorld);
}

int Label::getMargin() const {
    const float shadow = std::max(std::abs(m_shadowOffset.x), std::abs(m_shadowOffset.y));
    // An outline of 2, a shadow offset of (3, -5) and a line height of 40 give 2 + (5 + 8) = 15.
    // There must be a font, so call this only when there is text.
    return m_outlineWidth + rounded(shadow + m_font->getLineHeight() * kOverhang);
}

void Label::rasterise() {
    // Cleared before the early return, so that text too large for a picture is not tried again at
    // each draw.
    m_textureStale = false;
    m_texture.reset();
    if (m_textSize.isEmpty() || std::max(m_textSize.width, m_textSize.height) > Image::kMaxSide) return;

    const int margin = getMargin();
    Image picture(rounded(m_textSize.width) + 2 * margin, rounded(m_textSize.height) + 2 * margin);
    // Later layers cover earlier ones, so the shadow goes first. With an outline it takes two
    // passes, to have the shape of the outlined letters.
    if (m_shadowColor.a > 0) {
        if (m_outlineWidth > 0) paintLines(picture, m_shadowOffset, m_shadowColor, m_outlineWidth);
        paintLines(picture, m_shadowOffset, m_shadowColor, 0);
    }
    if (m_outlineWidth > 0) paintLines(picture, {}, m_outlineColor, m_outlineWidth);
    paintLines(picture, {}, m_textColor, 0);
    m_texture = Texture::fromImage(picture);
}

void Label::paintLines(Image& picture, Vec2 offset, Color4 color, int outline) const {
    const int margin = getMargin();
    // Rows of the picture count downward, so an upward offset is subtracted.
    int baseline = margin + m_font->getAscent() - rounded(offset.y);
    for (const Line& line : m_lines) {
        // Aligns the line in the text block, while `draw` aligns the block in the box. Centred, a
        // line of 60 in a block of 100 in a box of 200 gets 20 + 50 = 70, the same as
        // `getLineIndent(60)`.
        const int x = margin + rounded(offset.x + (m_textSize.width - line.width) * share(m_alignX));
        m_font->paint(picture, line.text, {x, baseline, color, outline});
        baseline += m_font->getLineHeight();
    }
}

}  // namespace glim
