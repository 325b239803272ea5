/*
 * Breaks text into lines, first at line feeds and then by width. `breakLines` hands each paragraph
 * to `wrap`, which cuts off one line at a time until the rest fits. Nothing is copied, so the text
 * must outlive the lines.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace glim {
namespace {

using Text = std::u32string_view;

constexpr Text kClosing = U"，。！？、；：…～）》」』”’,.!?;:~)";
constexpr Text kOpening = U"（《「『“‘(";

/// Chinese characters, kana, and their full-width signs.
bool isWide(char32_t character) {
    return (character >= 0x2e80 && character <= 0x9fff) || (character >= 0xff00 && character <= 0xffef);
}

bool mayBreakBetween(char32_t before, char32_t after) {
    // Tested before the punctuation, so a space always allows a break in front of it.
    if (after == U' ') return true;
    if (kClosing.find(after) != Text::npos || kOpening.find(before) != Text::npos) return false;
    return before == U' ' || isWide(before) || isWide(after);
}

Text withoutTrailingSpaces(Text text) {
    return text.substr(0, text.find_last_not_of(U' ') + 1);
}

/// How many characters go on the first line; at least one, so that any width makes progress.
size_t firstLineLength(Text text, float maxWidth, const MeasureText& measure) {
    size_t fitting = 1;
    while (fitting < text.size() && measure(text.substr(0, fitting + 1)) <= maxWidth) ++fitting;
    // Goes back from the longest fit to the nearest allowed break. With characters 10 wide and a
    // width of 75, "hello big" fits 7 characters and breaks after 6; the trailing space is trimmed
    // later.
    for (size_t length = fitting; length > 0 && length < text.size(); --length) {
        if (mayBreakBetween(text[length - 1], text[length])) return length;
    }
    return fitting;
}

void wrap(Text paragraph, float maxWidth, const MeasureText& measure, std::vector<Text>& lines) {
    while (maxWidth > 0 && !paragraph.empty() && measure(paragraph) > maxWidth) {
        const size_t length = firstLineLength(paragraph, maxWidth, measure);
        lines.push_back(withoutTrailingSpaces(paragraph.substr(0, length)));
        const size_t next = paragraph.find_first_not_of(U' ', length);
        // Only spaces were left, and they get no line of their own.
        if (next == Text::npos) return;
        paragraph.remove_prefix(next);
    }
    lines.push_back(paragraph);
}

}  // namespace

std::vector<Text> breakLines(Text text, float maxWidth, const MeasureText& measure) {
    std::vector<Text> lines;
    // An empty paragraph still gives a line: "a\n" gives "a" and "", while empty text gives none.
    for (size_t start = 0; !text.empty() && start <= text.size();) {
        const size_t end = std::min(text.find(U'\n', start), text.size());
        wrap(text.substr(start, end - start), maxWidth, measure, lines);
        start = end + 1;
    }
    return lines;
}

}  // namespace glim
