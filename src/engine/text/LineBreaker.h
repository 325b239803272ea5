#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/text/Utf8.h"

namespace glim {

using MeasureText = std::function<float(std::u32string_view)>;

/// Splits `text` at its line feeds and, when `maxWidth` is positive, wherever a line would grow wider: at spaces and
/// between Chinese characters, never before closing punctuation, and inside a word only when it fills a whole line.
/// The lines are views into `text`.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth, const MeasureText& measure);

}  // namespace glim
