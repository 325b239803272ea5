#pragma once

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

#include "support/Player.h"

namespace glim {

/// Runs one line of a script and gives its reply, a line of JSON. A bad command is an answer like any other.
std::string runCommand(Player& player, const std::string& line);

/// Throws `std::invalid_argument` unless the whole text is a finite number.
template <class Number>
Number parseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number))) {
        throw std::invalid_argument("not a number: " + std::string(text));
    }
    return number;
}

}  // namespace glim
