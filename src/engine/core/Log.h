#pragma once

#include <string_view>

namespace glim {

/// Writes one line to the log. Safe on any thread.
void logLine(std::string_view tag, std::string_view message);

/// Logs that a file, layout node or animation was asked for and could not be had. Safe on any thread.
/// Looking for something optional is a test for existence, and does not come here.
void reportMissing(std::string_view name, std::string_view reason = "not found");

}  // namespace glim
