/*
 * Splits and replaces text, appends padded numbers, and reads numbers, positions and colours. The
 * copying overloads run the in-place ones on a copy, so both follow the same rules. The parsers
 * copy their piece into a std::string first, because strtol and strtof need terminated text.
 */
#include "bridge/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace glim::QFUtils {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
constexpr int kWidestZeroPadding = 9;

float parseFloat(std::string_view text) {
    return std::strtof(std::string(text).c_str(), nullptr);
}

}  // namespace

void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out) {
    // ",a,,b," gives "", "a" and "b"; behind the last one find_first_not_of finds nothing, which
    // ends the loop.
    for (size_t start = 0; start != kNowhere;) {
        const size_t end = text.find_first_of(delimiters, start);
        out.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(delimiters, end);
    }
}

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> tokens;
    split(text, delimiters, tokens);
    return tokens;
}

bool replace(std::string& text, std::string_view from, std::string_view to) {
    const size_t found = text.find(from);
    if (found != kNowhere) text.replace(found, from.size(), to);
    return found != kNowhere;
}

std::string replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string copy(text);
    replace(copy, from, to);
    return copy;
}

bool replaceAll(std::string& text, std::string_view from, std::string_view to) {
    // Empty text is found at every position, so the loop below would not end.
    if (from.empty()) return true;
    // When the new text holds the old, as in "a" to "aa", restarting at 0 would never end, so the
    // search resumes behind the insertion. Otherwise it restarts: "aa" to "a" shrinks "aaa" to
    // "a".
    const bool searchAgain = to.find(from) == kNowhere;
    for (size_t found = text.find(from); found != kNowhere;
         found = text.find(from, searchAgain ? 0 : found + to.size()))
        text.replace(found, from.size(), to);
    return true;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string copy(text);
    replaceAll(copy, from, to);
    return copy;
}

void stringAddInt(std::string& text, int value, int width) {
    // At width 4, 7 becomes 0007. The lower bound of 1 keeps negative widths from fmt, which
    // throws on them.
    text += width > kWidestZeroPadding ? fmt::format("{:{}}", value, width)
                                       : fmt::format("{:0{}}", value, std::max(width, 1));
}

std::string stringAddInt(std::string_view text, int value, int width) {
    std::string copy(text);
    stringAddInt(copy, value, width);
    return copy;
}

int parseInt(std::string_view text) {
    return static_cast<int>(std::clamp<long>(std::strtol(std::string(text).c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

void parseIntString(std::string_view text, std::vector<int>& out) {
    // A field is at least one character long, so a comma right after another belongs to the next field.
    for (size_t start = 0; start < text.size();) {
        // "3,,5" gives 3 and then 0, since the second field is ",5".
        const size_t end = std::min(text.find(',', start + 1), text.size());
        out.push_back(parseInt(text.substr(start, end - start)));
        start = end + 1;
    }
}

void parsePositionString(std::string_view text, float& x, float& y) {
    const size_t comma = text.find(',');
    if (comma == kNowhere) return;
    // The braces are cut off by position, unchecked: "{12.5,-3}" has its comma at 5, so x takes 4
    // characters from 1 and y takes 2 from 6.
    x = parseFloat(text.substr(1, comma - 1));
    y = parseFloat(text.substr(comma + 1, text.size() - comma - 2));
}

Color3 parseColorString(std::string_view text) {
    const size_t first = text.find('|');
    const size_t second = first == kNowhere ? kNowhere : text.find('|', first + 1);
    if (second == kNowhere) return {0, 0, 0};
    // parseInt stops at the next bar, so the whole rest can be passed. The cast keeps the low 8
    // bits: 256 becomes 0.
    const auto channelAt = [text](size_t start) { return static_cast<uint8_t>(parseInt(text.substr(start))); };
    return {channelAt(0), channelAt(first + 1), channelAt(second + 1)};
}

}  // namespace glim::QFUtils
