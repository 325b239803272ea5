/*
 * Finds files by name, reads them whole and replaces them atomically, on top of POSIX calls.
 * `fullPath` tries the search paths in order, then the resource root, and keeps hits in `m_found`;
 * `read` builds on it, and `copy` on `read` and `write`. `m_mutex` guards the search paths and
 * that cache, which is emptied when the folders change or this class alters a file. Call
 * `configure` before adding relative search paths, since it sets the root they are resolved
 * against and drops the paths added so far.
 */
#include "engine/io/FileSystem.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "engine/core/Log.h"

namespace glim {
namespace {

// The unfinished file lies beside its target, because a rename cannot cross file systems.
constexpr std::string_view kUnfinishedSuffix = ".part";
constexpr mode_t kFileMode = 0644;

/// An open file that is closed when it goes out of scope.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_descriptor(::open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (m_descriptor >= 0) ::close(m_descriptor);
    }

    std::optional<std::string> readAll() const {
        struct stat status {};
        if (::fstat(m_descriptor, &status) != 0) return std::nullopt;
        std::string bytes(static_cast<size_t>(status.st_size), '\0');
        for (size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(m_descriptor, bytes.data() + done, bytes.size() - done);
            if (count < 0 && errno == EINTR) continue;
            // Zero means that the file has shrunk since `fstat`; that fails instead of giving a
            // text padded with NULs.
            if (count <= 0) return std::nullopt;
            done += static_cast<size_t>(count);
        }
        return bytes;
    }

    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // The system may take fewer bytes than offered: of 10 it may write 4, and the next
            // turn offers the remaining 6.
            const ssize_t count = ::write(m_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<size_t>(count));
        }
        return true;
    }

    bool isOpen() const { return m_descriptor >= 0; }
    bool sync() const { return ::fsync(m_descriptor) == 0; }

private:
    int m_descriptor;
};

/// The system reads a path only up to a NUL, so a path that holds one would name another file.
bool isFile(const std::string& path) {
    struct stat status {};
    return path.find('\0') == std::string::npos && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::string withSlash(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    return folder;
}

std::string absoluteFolder(std::string_view folder) {
    std::error_code ignored;
    // The path is normalized as text alone, so the folder need not exist yet: "/a/b/../c" becomes
    // "/a/c/".
    return withSlash(std::filesystem::absolute(folder.empty() ? "." : folder, ignored).lexically_normal());
}

bool writeDurably(const std::string& path, std::string_view bytes) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // Synced before the caller renames; otherwise a power cut could leave the final name on a file
    // whose bytes never reached the disk.
    return file.isOpen() && file.writeAll(bytes) && file.sync();
}

/// Makes a rename survive a power cut. Some file systems cannot, and the file is whole either way.
void syncFolderOf(const std::string& path) {
    const OpenFile folder(std::filesystem::path(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) folder.sync();
}

bool reportFailedWrite(const std::string& path, int error) {
    logLine("FileSystem", fmt::format("Cannot write {}: {}", path, std::generic_category().message(error)));
    return false;
}

}  // namespace

void FileSystem::configure(std::string_view resourceRoot, std::string_view writableFolder) {
    const std::lock_guard lock(m_mutex);
    m_resourceRoot = absoluteFolder(resourceRoot);
    m_writableFolder = absoluteFolder(writableFolder);
    m_searchPaths.clear();
    m_found.clear();
    // `createFolder` takes no lock, so it may run while `m_mutex` is held.
    createFolder(m_writableFolder);
}

void FileSystem::addSearchPath(std::string_view folder, bool inFront) {
    const std::lock_guard lock(m_mutex);
    // With the root "/game/", "fonts" becomes "/game/fonts/". Adding a known folder again moves it
    // instead of listing it twice.
    std::string path = withSlash(folder.starts_with('/') ? std::string(folder) : m_resourceRoot + std::string(folder));
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(inFront ? m_searchPaths.begin() : m_searchPaths.end(), std::move(path));
    m_found.clear();
}

std::vector<std::string> FileSystem::getSearchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::string FileSystem::fullPath(std::string_view name) const {
    const std::string file(name);
    if (file.starts_with('/')) return isFile(file) ? file : "";

    const std::lock_guard lock(m_mutex);
    // A hit is returned without another look at the disk. Misses are not kept, so a file that
    // appears later is found on the next call.
    if (const auto found = m_found.find(name); found != m_found.end()) return found->second;
    const auto folder = std::ranges::find_if(m_searchPaths, [&](const auto& each) { return isFile(each + file); });
    if (folder != m_searchPaths.end()) return m_found[file] = *folder + file;
    if (isFile(m_resourceRoot + file)) return m_found[file] = m_resourceRoot + file;
    return "";
}

std::optional<std::string> FileSystem::read(std::string_view name) const {
    // A name that is not found opens an empty path, which fails, so missing and unreadable files
    // both give nothing.
    const OpenFile file(fullPath(name), O_RDONLY);
    return file.isOpen() ? file.readAll() : std::nullopt;
}

bool FileSystem::write(const std::string& path, std::string_view bytes) {
    if (!mayWrite(path)) return reportFailedWrite(path, ENOSPC);
    const std::string unfinished = path + std::string(kUnfinishedSuffix);
    if (!writeDurably(unfinished, bytes) || ::rename(unfinished.c_str(), path.c_str()) != 0) {
        // Saved before `unlink`, which may overwrite `errno`.
        const int error = errno;
        ::unlink(unfinished.c_str());
        return reportFailedWrite(path, error);
    }
    syncFolderOf(path);
    // The new file may lie in a search path ahead of the one that a cached hit points to.
    forgetLookups();
    return true;
}

bool FileSystem::copy(std::string_view fromName, const std::string& toPath) {
    // The source is read whole and closed before writing starts, so a file can be copied onto
    // itself.
    const auto bytes = read(fromName);
    if (!bytes) logLine("FileSystem", fmt::format("Cannot copy {}: it cannot be read", fromName));
    return bytes && write(toPath, *bytes);
}

bool FileSystem::rename(const std::string& fromPath, const std::string& toPath) {
    if (!mayWrite(toPath)) return reportFailedWrite(toPath, ENOSPC);
    if (::rename(fromPath.c_str(), toPath.c_str()) != 0) return reportFailedWrite(toPath, errno);
    syncFolderOf(toPath);
    forgetLookups();
    return true;
}

bool FileSystem::remove(const std::string& path) {
    const bool removed = std::remove(path.c_str()) == 0;
    forgetLookups();
    return removed;
}

bool FileSystem::isFolder(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_directory(path, ignored);
}

bool FileSystem::createFolder(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    // Asks the disk, because `create_directories` also returns false for a folder that was already
    // there.
    return isFolder(path);
}

std::optional<std::vector<std::string>> FileSystem::listFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        if (isFile(entry->path())) names.push_back(entry->path().filename());
    // An error partway discards the names gathered so far, so a caller never takes a partial list
    // for the whole.
    if (error) return std::nullopt;
    std::ranges::sort(names);
    return names;
}

bool FileSystem::mayWrite(const std::string& path) const {
    return !m_writeGate || m_writeGate(path);
}

void FileSystem::forgetLookups() {
    const std::lock_guard lock(m_mutex);
    m_found.clear();
}

}  // namespace glim
