#include "game/progress/Photos.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "bridge/Capture.h"
#include "bridge/Strings.h"
#include "bridge/Time.h"
#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileSystem.h"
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

/// Gives the staged photo its name, and only then stores the lists. After a failure it puts back what was there.
bool commitStaged(const std::string& name, const Names& recent, const Names& album) {
    const Names oldRecent = getPhotos(false);
    const Names oldAlbum = getPhotos(true);
    const auto from = filesOf(kStaged);
    const auto to = filesOf(name);
    const std::array oldBytes{files().read(to[0]), files().read(to[1])};

    std::size_t replaced = 0;
    for (; replaced < to.size() && files().rename(from[replaced], to[replaced]); ++replaced) {
        service<TextureCache>().remove(to[replaced]);
    }
    if (replaced == to.size()) {
        if (saveLists(recent, album)) return true;
        saveLists(oldRecent, oldAlbum);
    }
    for (std::size_t i = 0; i < replaced; ++i) {
        if (const auto& bytes = oldBytes[i]) files().write(to[i], *bytes);
    }
    return false;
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
    if (!QFUtils::canClick("save_photo", kSaveIntervalMs) || !icon) return false;

    Names recent = getPhotos(false);
    const std::string name = nameForNewPhoto(recent);
    std::erase(recent, name);
    recent.push_back(name);
    while (std::ssize(recent) > kPhotoSlots) recent.erase(recent.begin());

    const bool saved = QFUtils::saveLastScreenShot(getPhotoPath(kStaged), true, false) &&
                       icon->saveToFile(getPhotoIconPath(kStaged)) && commitStaged(name, recent, getPhotos(true));
    deleteFilesOf(kStaged);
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
    Names album = getPhotos(true);
    if (slot < 1 || slot > kPhotoSlots || std::ssize(album) != kPhotoSlots || !isPhotoName(alterName)) return false;

    const std::string albumName = album[slot - 1] = photoName(kAlbum, slot);
    Names recent = getPhotos(false);
    std::erase(recent, alterName);

    const auto from = filesOf(alterName);
    const auto staged = filesOf(kStaged);
    const bool moved =
        files().copy(from[0], staged[0]) && files().copy(from[1], staged[1]) && commitStaged(albumName, recent, album);
    deleteFilesOf(kStaged);
    if (moved && std::ranges::count(album, alterName) == 0) deleteFilesOf(alterName);
    return moved;
}

}  // namespace glim::DataManager
