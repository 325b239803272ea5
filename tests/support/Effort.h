#pragma once

#include <cstdlib>

namespace glim {

/// A number from the environment, by which a test that the suite runs briefly can be run at length.
inline int effortFrom(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? static_cast<int>(std::strtol(text, nullptr, 10)) : usual;
}

}  // namespace glim
