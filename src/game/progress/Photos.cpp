#include "game/progress/Photos.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "bridge/Capture.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Plist.h"
#include "engine/io/Settings.h"
#include "engine/scene/RenderTexture.h"
#include "game/progress/DataManager.h"

namespace glim::DataManager {
namespace {

using Names = std::vector<std::string>;

constexpr const char* kRecent = "alter";
constexpr const char* kAlbum = "album";
constexpr const char* kEmptyAlbum = "0#0#0#0#0";
/// A photo is written under this name, and takes its own only when both its files are whole.
constexpr const char* kStaged = "staged.jpg";
constexpr int kSaveIntervalMs = 2500;

FileSystem& files() {
    return service<FileSystem>();
}

std::string photoName(const char* list, int number) {
    return fmt::format("{}_{}.jpg", list, number);
}

bool isPhotoName(const std::string& name) {
    for (int number = 1; number <= kPhotoSlots; ++number) {
        if (name == photoName(kRecent, number) || name == photoName(kAlbum, number)) return true;
    }
    return false;
}

std::array<std::string, 2> filesOf(const std::string& name) {
    return {getPhotoIconPath(name), getPhotoPath(name)};
}

void deleteFilesOf(const std::string& name) {
    for (const std::string& path : filesOf(name)) {
        service<TextureCache>().remove(path);
        files().remove(path);
    }
}

bool saveLists(const Names& recent, const Names& album) {
    return service<Settings>().batch([&] {
        saveVectorValue(recent, kRecent);
        if (album != getPhotos(true)) saveVectorValue(album, kAlbum);
    });
}

/// A change of photos is decided when this note is whole: it names the photo, the bytes of its two new files (as
/// their hashes), and the lists to store afterwards. Whoever finds the note finishes the change, or undoes it when it
/// was being undone, so that a kill never leaves a photo with the picture of one and the icon of another.
constexpr const char* kPendingNote = "staged.plist";

std::string pendingNotePath() {
    return files().getWritablePath() + kPendingNote;
}

/// Tells files apart, not safe against forgery; the same in every build.
std::string hashOf(const std::optional<std::string>& bytes) {
    if (!bytes) return "";
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : *bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
    return fmt::format("{:016x}", hash);
}

std::string joined(const Names& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : "#") + name;
    return text;
}

/// A list of the note; names that are not a photo's are dropped or emptied, as `getPhotos` does.
Names listOf(const ValueMap& note, const char* key) {
    Names names = QFUtils::split(valueAt(note, key).asString(), "#");
    if (names.size() == 1 && names.front().empty()) names.clear();
    if (std::string_view(key) == kAlbum) {
        std::ranges::replace_if(names, std::not_fn(isPhotoName), kEmptyAlbumSlot);
    } else {
        std::erase_if(names, std::not_fn(isPhotoName));
    }
    return names;
}

/// The renamed files go back to what they were. Their old bytes wait under the staged names first, where a launch after
/// a kill tells them from the new ones by the note's hashes, and both are back before the note goes. False when a file
/// could not go back: the note must stay then. No file goes back before every old one waits, so that until then each
/// new file is still at hand, and the change can go on.
bool putBack(const std::array<std::string, 2>& staged, const std::array<std::string, 2>& to,
             const std::array<std::optional<std::string>, 2>& oldBytes, std::size_t renamed) {
    for (std::size_t i = 0; i < renamed; ++i) {
        if (oldBytes[i] && !files().write(staged[i], *oldBytes[i])) return false;
    }
    bool isBack = true;
    for (std::size_t i = 0; i < renamed; ++i) {
        if (!oldBytes[i]) continue;
        if (files().rename(staged[i], to[i])) {
            service<TextureCache>().remove(to[i]);
        } else {
            isBack = false;
        }
    }
    return isBack;
}

/// Whether this run has looked for a change that a kill cut short, or that could neither land nor go back.
struct PendingChangeCheck {
    bool done = false;
};

/// Gives the staged photo its name, and only then stores the lists. After a failure it puts back what was there; what
/// cannot go back keeps the note and the staged files, and is settled by the next look, as after a kill.
bool commitStaged(const std::string& name, const Names& recent, const Names& album) {
    const Names oldRecent = getPhotos(false);
    const Names oldAlbum = getPhotos(true);
    const auto from = filesOf(kStaged);
    const auto to = filesOf(name);
    const std::array oldBytes{files().read(to[0]), files().read(to[1])};
    const std::array newBytes{files().read(from[0]), files().read(from[1])};
    if (!newBytes[0] || !newBytes[1]) return false;

    const ValueMap note{{"name", name},
                        {"icon", hashOf(newBytes[0])},
                        {"picture", hashOf(newBytes[1])},
                        {kRecent, joined(recent)},
                        {kAlbum, joined(album)}};
    if (!savePlist(note, pendingNotePath())) return false;

    std::size_t renamed = 0;
    for (; renamed < to.size() && files().rename(from[renamed], to[renamed]); ++renamed) {
        service<TextureCache>().remove(to[renamed]);
    }
    if (renamed == to.size()) {
        if (saveLists(recent, album)) {
            files().remove(pendingNotePath());
            return true;
        }
        saveLists(oldRecent, oldAlbum);
    }
    if (!putBack(from, to, oldBytes, renamed)) {
        logLine("DataManager", fmt::format("commitStaged: {} is left for a later try", name));
        service<PendingChangeCheck>().done = false;
        return false;
    }
    files().remove(pendingNotePath());
    return false;
}

/// The staged files, unless a change that is still pending needs them.
void dropStaged() {
    if (!files().exists(pendingNotePath())) deleteFilesOf(kStaged);
}

/// Finishes a change of photos that a kill cut short, or completes its undoing. False while the change is still
/// pending: a file that could not take its name, or lists that could not be stored, keep the note and the staged files
/// for a later try, and until then no other change may use them.
bool settlePendingChange() {
    // Marked at once, since storing the lists looks at the photos again; a change that stays pending is unmarked.
    PendingChangeCheck& check = service<PendingChangeCheck>();
    check.done = true;
    const auto text = files().read(pendingNotePath());
    if (!text) return true;
    const std::optional<ValueMap> note = parsePlist(*text);
    const std::string name = note ? valueAt(*note, "name").asString() : "";
    if (isPhotoName(name)) {
        const auto staged = filesOf(kStaged);
        const auto to = filesOf(name);
        const std::array hashes{valueAt(*note, "icon").asString(), valueAt(*note, "picture").asString()};
        std::array<bool, 2> waits{};
        std::array<bool, 2> isNew{};
        for (std::size_t i = 0; i < to.size(); ++i) {
            waits[i] = hashOf(files().read(staged[i])) == hashes[i];
            isNew[i] = waits[i] || hashOf(files().read(to[i])) == hashes[i];
        }
        // With both new files at hand the change goes on; otherwise it was being undone, and the old bytes that
        // wait under the staged names go back.
        const bool goesOn = isNew[0] && isNew[1];
        bool isSettled = true;
        for (std::size_t i = 0; i < to.size(); ++i) {
            if (!files().exists(staged[i]) || waits[i] != goesOn) continue;
            if (files().rename(staged[i], to[i])) {
                service<TextureCache>().remove(to[i]);
            } else {
                isSettled = false;
            }
        }
        if (!isSettled || (goesOn && !saveLists(listOf(*note, kRecent), listOf(*note, kAlbum)))) {
            logLine("DataManager", fmt::format("settlePendingChange: {} is left for a later try", name));
            check.done = false;
            return false;
        }
        logLine("DataManager", fmt::format("settlePendingChange: {} {}", name, goesOn ? "finished" : "undone"));
    } else {
        logLine("DataManager", "settlePendingChange: the note is damaged; the change is dropped");
    }
    deleteFilesOf(kStaged);
    files().remove(pendingNotePath());
    return true;
}

/// The first name that is not in use, or else the oldest.
std::string nameForNewPhoto(const Names& recent) {
    for (int number = 1; number <= kPhotoSlots; ++number) {
        std::string name = photoName(kRecent, number);
        if (std::ranges::count(recent, name) == 0) return name;
    }
    return recent.front();
}

}  // namespace

Names getPhotos(bool album) {
    if (!service<PendingChangeCheck>().done) settlePendingChange();
    Names names = album ? loadVectorValue(kAlbum, kEmptyAlbum) : loadVectorValue(kRecent);
    if (album) {
        std::ranges::replace_if(names, std::not_fn(isPhotoName), kEmptyAlbumSlot);
    } else {
        std::erase_if(names, std::not_fn(isPhotoName));
    }
    return names;
}

std::string getPhotoPath(const std::string& name) {
    return files().getWritablePath() + name;
}

std::string getPhotoIconPath(const std::string& name) {
    return getPhotoPath(QFUtils::replace(std::string_view(name), ".jpg", "_icon.png"));
}

bool savePhotoToAlter(const RenderTexture* icon) {
    if (!QFUtils::canClick("save_photo", kSaveIntervalMs) || !icon || !settlePendingChange()) return false;

    Names recent = getPhotos(false);
    const std::string name = nameForNewPhoto(recent);
    std::erase(recent, name);
    recent.push_back(name);
    while (std::ssize(recent) > kPhotoSlots) recent.erase(recent.begin());

    const bool saved = QFUtils::saveLastScreenShot(getPhotoPath(kStaged), true, false) &&
                       icon->saveToFile(getPhotoIconPath(kStaged)) && commitStaged(name, recent, getPhotos(true));
    dropStaged();
    return saved;
}

void removePhoto(const std::string& name, bool album) {
    Names names = getPhotos(album);
    const auto found = std::ranges::find(names, name);
    if (found == names.end() || (album && std::ssize(names) != kPhotoSlots)) return;
    if (album) {
        *found = kEmptyAlbumSlot;
    } else {
        names.erase(found);
    }
    saveVectorValue(names, album ? kAlbum : kRecent);
}

bool setAlterAsAlbum(const std::string& alterName, int slot) {
    if (!settlePendingChange()) return false;
    Names album = getPhotos(true);
    if (slot < 1 || slot > kPhotoSlots || std::ssize(album) != kPhotoSlots || !isPhotoName(alterName)) return false;

    const std::string albumName = album[slot - 1] = photoName(kAlbum, slot);
    Names recent = getPhotos(false);
    std::erase(recent, alterName);

    const auto from = filesOf(alterName);
    const auto staged = filesOf(kStaged);
    const bool moved =
        files().copy(from[0], staged[0]) && files().copy(from[1], staged[1]) && commitStaged(albumName, recent, album);
    dropStaged();
    if (moved && std::ranges::count(album, alterName) == 0) deleteFilesOf(alterName);
    return moved;
}

}  // namespace glim::DataManager
