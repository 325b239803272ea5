#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier): the font library chose the name.

namespace glim {

class Image;

/// Where and how a line of text is painted.
struct Ink {
    /// The left end of the baseline, in pixels from the picture's top left corner.
    int x = 0;
    int baseline = 0;
    Color4 color;
    /// When positive, a stroke along the letters' edges that reaches this far out is painted in place of their insides.
    int outline = 0;
};

/// A TrueType font at one size. What it lacks is measured and painted with the fallback font.
class Font : public Object {
public:
    /// Null when the bytes are not a font.
    static Ref<Font> open(std::shared_ptr<const std::string> bytes, int size);
    ~Font() override;

    int getLineHeight() const;
    int getAscent() const;
    int measure(std::u32string_view line);
    /// Blends a line over a premultiplied picture.
    void paint(Image& picture, std::u32string_view line, Ink ink);

private:
    friend struct Factory;

    Font(std::shared_ptr<const std::string> bytes, int size);

    Font& fontFor(char32_t character);
    /// Calls `visitor` with each stretch of the line that one font shows.
    template <class Visitor>
    void forEachRun(std::u32string_view line, Visitor visitor);
    int measureRun(std::u32string_view run) const;
    void paintRun(Image& picture, std::u32string_view run, const Ink& ink);

    /// The library reads from these for as long as the font is open.
    std::shared_ptr<const std::string> m_bytes;
    int m_size;
    _TTF_Font* m_handle = nullptr;
    Ref<Font> m_fallback;
};

}  // namespace glim
