/*
 * Keeps the settings in a map and mirrors them to disk as property list text. Construction fills
 * the map from the current file or, failing that, from the previous one. The getters read only the
 * map, while the changing methods alter it and end in save(). That method compares the new text
 * with m_stored, so an unchanged map costs no write, and m_stored becomes the spare copy once
 * newer text is on disk.
 */
#include "engine/io/Settings.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"

namespace glim {
namespace {

constexpr const char* kCurrentFile = "settings.plist";
constexpr const char* kPreviousFile = "settings.previous.plist";
constexpr const char* kDamagedSuffix = ".damaged";

}  // namespace

Settings::Settings() : m_folder(service<FileSystem>().getWritablePath()) {
    // Writing the recovered values back keeps two good copies on disk.
    if (!load(m_folder + kCurrentFile) && load(m_folder + kPreviousFile))
        service<FileSystem>().write(m_folder + kCurrentFile, m_stored);
}

// Asks has() first, because valueAt() gives null for a missing key and that would read as false
// instead of the fallback. A stored value of another type is converted, not replaced by the
// fallback.
bool Settings::getBool(std::string_view key, bool fallback) const {
    return has(key) ? valueAt(m_values, key).asBool() : fallback;
}

int Settings::getInt(std::string_view key, int fallback) const {
    return has(key) ? valueAt(m_values, key).asInt() : fallback;
}

float Settings::getFloat(std::string_view key, float fallback) const {
    return has(key) ? valueAt(m_values, key).asFloat() : fallback;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const {
    return has(key) ? valueAt(m_values, key).asString() : std::string(fallback);
}

bool Settings::set(std::string_view key, Value value) {
    m_values[std::string(key)] = std::move(value);
    return save();
}

bool Settings::remove(std::string_view key) {
    m_values.erase(std::string(key));
    return save();
}

// The count drops before save(), so the save() of an inner batch still sees an open one and
// returns true without writing. Setters called inside `changes` answer true in the same way, so a
// failed write shows only in the outermost result.
bool Settings::batch(const std::function<void()>& changes) {
    ++m_openBatches;
    changes();
    --m_openBatches;
    return save();
}

bool Settings::load(const std::string& path) {
    FileSystem& files = service<FileSystem>();
    if (!files.exists(path)) return false;
    std::string text = files.read(path).value_or("");
    auto values = parsePlist(text);
    if (!values) {
        logLine("Settings", fmt::format("The settings in {} are damaged and have been set aside", path));
        // Moves the file out of the way so that the next write of the settings does not replace
        // it.
        files.rename(path, path + kDamagedSuffix);
        return false;
    }
    m_values = std::move(*values);
    m_stored = std::move(text);
    return true;
}

bool Settings::save() {
    if (m_openBatches > 0) return true;
    std::string text = formatPlist(m_values);
    if (text == m_stored) return true;

    FileSystem& files = service<FileSystem>();
    if (!files.write(m_folder + kCurrentFile, text)) return false;
    // The change is safe by now; without a fresh spare, an older one serves.
    files.write(m_folder + kPreviousFile, m_stored.empty() ? text : m_stored);
    // Comes last because the spare needs the old text. After a failed write m_stored stays as it
    // was, so the next save() still sees a difference and tries again.
    m_stored = std::move(text);
    return true;
}

}  // namespace glim
