#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace glim {

/// A byte that is not part of a UTF-8 sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

using MeasureText = std::function<float(std::u32string_view)>;

/// Splits `text` at its line feeds and, when `maxWidth` is positive, wherever a line would grow wider: at spaces and
/// between Chinese characters, never before closing punctuation, and inside a word only when it fills a whole line.
/// The lines are views into `text`.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth, const MeasureText& measure);

}  // namespace glim
