/*
 * Works out the data and pictures folders from environment variables, the password database and
 * the desktop's `user-dirs.dirs`. Where one source yields nothing, the next is tried, and the
 * folder that is found gets a slash at its end.
 */
#include "UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace glim {
namespace {

/// Relative paths are invalid in all of these variables.
std::string folderIn(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

std::string home() {
    if (std::string folder = folderIn("HOME"); !folder.empty()) return folder;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

std::string baseFolder(const char* variable, const char* underHome) {
    if (std::string folder = folderIn(variable); !folder.empty()) return folder;
    return home().empty() ? "" : home() + underHome;
}

/// The desktop names the folder in a line such as XDG_PICTURES_DIR="$HOME/Bilder".
std::string configuredPicturesFolder() {
    constexpr std::string_view kStart = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME";
    std::ifstream file(baseFolder("XDG_CONFIG_HOME", "/.config") + "/user-dirs.dirs");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(kStart)) continue;
        // Takes what stands between the opening quote and the last one: `$HOME/Bilder`, which
        // becomes /home/me/Bilder for the home /home/me. Without a closing quote, `rfind` meets
        // the opening one, the count wraps round to `npos`, and the rest of the line is taken.
        std::string folder = line.substr(kStart.size(), line.rfind('"') - kStart.size());
        if (folder.starts_with(kHome)) folder.replace(0, kHome.size(), home());
        // A path that is still relative is passed over, and the search goes on with the next line.
        if (folder.starts_with('/')) return folder;
    }
    return "";
}

}  // namespace

std::string userDataFolder() {
    const std::string base = baseFolder("XDG_DATA_HOME", "/.local/share");
    return base.empty() ? "" : base + "/glimmerdale/";
}

std::string userPicturesFolder() {
    if (std::string folder = configuredPicturesFolder(); !folder.empty())
        return folder.ends_with('/') ? folder : folder + '/';
    return home().empty() ? "" : home() + "/Pictures/";
}

}  // namespace glim
