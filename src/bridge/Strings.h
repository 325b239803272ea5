#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace glim::QFUtils {

/// Appends the tokens between any of the delimiters. A run of delimiters counts as one, a leading run gives an empty
/// token, a trailing one none; the empty text gives one empty token.
void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out);
std::vector<std::string> split(std::string_view text, std::string_view delimiters);

/// A `std::string` variable is changed in place; any other text gives a changed copy.
/// Replaces the first occurrence, and tells whether there was one.
bool replace(std::string& text, std::string_view from, std::string_view to);
[[nodiscard]] std::string replace(std::string_view text, std::string_view from, std::string_view to);
/// Also replaces the occurrences that replacing creates, unless `to` itself holds `from`.
bool replaceAll(std::string& text, std::string_view from, std::string_view to);
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Widths up to 9 pad with zeros, greater ones with blanks.
void stringAddInt(std::string& text, int value, int width);
[[nodiscard]] std::string stringAddInt(std::string_view text, int value, int width);

inline bool startWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}
inline bool endWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}
inline bool equals(std::string_view a, std::string_view b) {
    return a == b;
}

/// The integer at the start of the text, after any blanks; 0 when there is none. Saturates.
int parseInt(std::string_view text);
/// Appends the numbers of "3,10,2".
void parseIntString(std::string_view text, std::vector<int>& out);
/// Reads "{12.5,-3}"; without a comma, `x` and `y` stay as they are.
void parsePositionString(std::string_view text, float& x, float& y);
inline void parsePositionCString(const char* text, float& x, float& y) {
    parsePositionString(text, x, y);
}
/// Reads "255|128|0"; black for anything with fewer parts.
Color3 parseColorString(std::string_view text);

}  // namespace glim::QFUtils
