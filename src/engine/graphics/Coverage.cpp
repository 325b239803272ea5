/*
 * Packs a picture into one bit per pixel, row by row in 64-bit words, and uses the bits to shrink
 * a rectangle to what is visible. The constructor and later patches both go through `write`;
 * `trim` then scans each row it needs with `findInRow` and joins the results. Each row starts on a
 * new word, so a width of 65 takes two words per row.
 */
#include "engine/graphics/Coverage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/graphics/Image.h"

namespace glim {
namespace {

/// Filtering spreads a pixel half a pixel beyond its edges; the other half is for rounding.
constexpr int kReach = 1;

// Walks backwards so that the first pixel ends up in the lowest bit. A pixel is blank only if all
// four bytes are 0; colour with zero alpha still counts, as additive blending would show it.
// `count` must not exceed 64.
std::uint64_t bitsOf(const Color4* pixels, int count) {
    std::uint64_t bits = 0;
    for (int i = count - 1; i >= 0; --i) bits = bits << 1 | (std::bit_cast<std::uint32_t>(pixels[i]) != 0 ? 1 : 0);
    return bits;
}

}  // namespace

Coverage::Coverage(const Image& image)
    : m_width(image.getWidth()),
      m_height(image.getHeight()),
      m_wordsInRow((m_width + kWordBits - 1) / kWordBits),
      m_words(static_cast<std::size_t>(m_wordsInRow) * m_height) {
    write(image, 0, 0);
}

void Coverage::write(const Image& patch, int x, int y) {
    for (int row = 0; row < patch.getHeight(); ++row) {
        for (int column = 0; column < patch.getWidth();) {
            const int offset = (x + column) % kWordBits;
            const int count = std::min(kWordBits - offset, patch.getWidth() - column);
            // Marks the bits this piece replaces. Ten pixels from x = 60 go in two pieces: 4 at
            // bits 60 to 63, then 6 at bits 0 to 5 of the next word. `count` is at least 1, so the
            // shift stays below 64.
            const Word replaced = ~Word{0} >> (kWordBits - count) << offset;
            Word& word = m_words[indexOf(y + row, (x + column) / kWordBits)];
            word = (word & ~replaced) | bitsOf(&patch.at(column, row), count) << offset;
            column += count;
        }
    }
}

std::optional<Rect> Coverage::trim(const Rect& area) const {
    const auto sampled = [](float from, float to, int limit) {
        return Run{std::max(static_cast<int>(from) - kReach, 0),
                   std::min(static_cast<int>(std::ceil(to)) + kReach, limit)};
    };
    // Edges from 10.5 to 20.2 give columns 9 up to 22, cut off at the picture's borders.
    const Run columns = sampled(area.left(), area.right(), m_width);
    const Run rows = sampled(area.bottom(), area.top(), m_height);

    // Both start inside out, so the first row with a find sets them, and they stay empty if there
    // is none.
    Run across{columns.end, columns.first};
    Run down{rows.end, rows.first};
    for (int row = rows.first; row < rows.end; ++row) {
        const Run found = findInRow(row, columns);
        if (found.isEmpty()) continue;
        across = {std::min(across.first, found.first), std::max(across.end, found.end)};
        down = {std::min(down.first, row), row + 1};
    }
    if (down.isEmpty()) return std::nullopt;
    // Finds in columns 12 to 15 give a box from 11 to 17, which is 16 - 12 + 2 = 6 wide. The
    // intersection removes whatever this margin adds beyond `area`.
    const Size size{across.end - across.first + 2 * kReach, down.end - down.first + 2 * kReach};
    return area.intersection({Vec2(across.first - kReach, down.first - kReach), size});
}

Coverage::Run Coverage::findInRow(int row, Run columns) const {
    const auto wordAt = [&](int index) {
        const int start = index * kWordBits;
        // Masks off pixels outside `columns`: for 70 up to 100, word 1 keeps bits 6 to 35.
        const Word fromFirst = ~Word{0} << std::max(columns.first - start, 0);
        const Word beforeEnd = ~Word{0} >> std::max(start + kWordBits - columns.end, 0);
        return m_words[indexOf(row, index)] & fromFirst & beforeEnd;
    };
    int first = columns.first / kWordBits;
    int last = (columns.end - 1) / kWordBits;
    while (first <= last && wordAt(first) == 0) ++first;
    // Past this point some word is not zero, so the search from the back stops at `first` at the
    // latest.
    if (first > last) return {};
    while (wordAt(last) == 0) --last;
    return {first * kWordBits + std::countr_zero(wordAt(first)),
            (last + 1) * kWordBits - std::countl_zero(wordAt(last))};
}

}  // namespace glim
