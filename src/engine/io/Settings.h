#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Value.h"

namespace glim {

/// The stored settings, a property list in the writable folder: `service<Settings>()`. Main thread only.
///
/// Every change is written at once, and the copy before it is kept for the day the file is found damaged. When a
/// write fails the setter answers false; the new value still holds for this run and goes out with the next write.
class Settings {
public:
    Settings();

    bool has(std::string_view key) const { return m_values.contains(key); }
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    /// Every stored key with its typed value.
    const ValueMap& getAll() const { return m_values; }

    /// Stores a boolean, number or text under its own type.
    bool set(std::string_view key, Value value);
    bool remove(std::string_view key);
    /// Runs `changes` and stores all that it sets and removes in one write, so that a kill keeps all of it or none.
    /// Batches nest; the outermost one writes.
    bool batch(const std::function<void()>& changes);

private:
    bool load(const std::string& path);
    bool save();

    std::string m_folder;
    ValueMap m_values;
    /// The text last known to be on disk.
    std::string m_stored;
    int m_openBatches = 0;
};

}  // namespace glim
