#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Geometry.h"

namespace glim {

class Image;

/// Remembers, a bit each, which pixels of a picture are not blank, so that its blank margins need not be painted.
class Coverage {
public:
    explicit Coverage(const Image& image);

    /// Takes note that `patch`, which must fit, has replaced the pixels from column `x` of row `y` on.
    void write(const Image& patch, int x, int y);

    /// The part of `area` outside which linear filtering gives only blank pixels; nothing when all of it is blank.
    /// Both are measured in pixels from the start of the first row, and `area` must lie within the picture.
    std::optional<Rect> trim(const Rect& area) const;

private:
    using Word = std::uint64_t;
    static constexpr int kWordBits = 64;

    /// From `first` up to, but not including, `end`.
    struct Run {
        int first = 0;
        int end = 0;

        bool isEmpty() const { return first >= end; }
    };

    std::size_t indexOf(int row, int word) const { return static_cast<std::size_t>(row) * m_wordsInRow + word; }
    /// From the first to the last pixel of the row, among `columns`, that is not blank.
    Run findInRow(int row, Run columns) const;

    int m_width;
    int m_height;
    int m_wordsInRow;
    std::vector<Word> m_words;
};

}  // namespace glim
