#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Value.h"

namespace glim {

/// The root dictionary of an XML property list; nothing when the text is not one.
std::optional<ValueMap> parsePlist(std::string_view text);
/// Null values are left out.
std::string formatPlist(const ValueMap& root);

/// Reads along the search paths. A missing or malformed file gives nothing and one log line.
std::optional<ValueMap> loadPlist(std::string_view name);
/// Writes atomically; false when that failed.
bool savePlist(const ValueMap& root, const std::string& path);

}  // namespace glim
