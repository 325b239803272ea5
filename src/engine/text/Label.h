#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Visual.h"

namespace glim {

class Font;
class Image;

enum class TextAlignX { Left, Center, Right };
enum class TextAlignY { Top, Center, Bottom };

/// UTF-8 text in a TrueType font, anchored at its middle. Its content size is always that of the text as laid out.
///
/// Without a font file it uses the system font, which under any name is the pack's Latin one. A character that the
/// font lacks comes from the pack's Chinese font.
class Label : public Visual {
public:
    Label();
    ~Label() override;
    static Label* create();
    static Label* createWithSystemFont(std::string_view text, float fontSize);
    /// Null, and a log line, when the font file is unusable.
    static Label* createWithTTF(std::string_view text, std::string_view fontFile, float fontSize);

    const std::string& getString() const { return m_text; }
    void setString(std::string_view text);

    /// Empty for the system font.
    const std::string& getFontFile() const { return m_fontFile; }
    /// An unusable file is logged and changes nothing.
    bool setFontFile(std::string_view file);
    float getFontSize() const { return m_fontSize; }
    void setFontSize(float size);

    Size getDimensions() const { return m_dimensions; }
    /// Lines wrap at the width, and the text is aligned in the box. A side of 0 follows the text.
    void setDimensions(Size dimensions);
    TextAlignX getHorizontalAlignment() const { return m_alignX; }
    TextAlignY getVerticalAlignment() const { return m_alignY; }
    void setAlignment(TextAlignX x, TextAlignY y);
    int getLineCount() const { return static_cast<int>(m_lines.size()); }

    /// The colour of the letters alone; the node's colour tints the outline and the shadow too.
    Color4 getTextColor() const { return m_textColor; }
    void setTextColor(Color4 color);
    void enableOutline(Color4 color, int width);
    void enableShadow(Color4 color, Vec2 offset);

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    /// Called after each change to set the content size. A label with another kind of font overrides this and `draw`.
    virtual void layOut();
    /// The content size for text that takes `textSize`.
    Size getBoxFor(Size textSize) const;
    /// How far from the left of the content a line starts, and how far below its top the first line does.
    float getLineIndent(float lineWidth) const;
    float getTopIndent(float textHeight) const;

private:
    struct Line {
        std::u32string text;
        float width = 0;
    };

    /// The room around the text in its texture.
    int getMargin() const;
    void rasterise();
    void paintLines(Image& picture, Vec2 offset, Color4 color, int outline) const;

    std::string m_text;
    std::string m_fontFile;
    float m_fontSize = 12;
    Size m_dimensions;
    TextAlignX m_alignX = TextAlignX::Left;
    TextAlignY m_alignY = TextAlignY::Top;
    Color4 m_textColor;
    Color4 m_outlineColor;
    int m_outlineWidth = 0;
    Color4 m_shadowColor = kTransparent;
    Vec2 m_shadowOffset;

    Ref<Font> m_font;
    std::vector<Line> m_lines;
    Size m_textSize;
    /// Made when the label is first drawn after a change.
    Ref<Texture> m_texture;
    bool m_textureStale = false;
};

}  // namespace glim
