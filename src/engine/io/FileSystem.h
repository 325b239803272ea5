#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glim {

/// The game's one way to files: `service<FileSystem>()`. Any thread may look up and read; only the main thread
/// configures and writes.
///
/// A *name* is looked up along the search paths and then in the resource root, unless it is absolute.
/// A *path* is used as it stands. Every folder that this class hands out ends in '/'.
class FileSystem {
public:
    /// Forgets the search paths and creates the writable folder if need be.
    void configure(std::string_view resourceRoot, std::string_view writableFolder);
    const std::string& getResourceRoot() const { return m_resourceRoot; }
    const std::string& getWritablePath() const { return m_writableFolder; }

    /// A relative folder lies under the resource root.
    void addSearchPath(std::string_view folder, bool inFront = false);
    std::vector<std::string> getSearchPaths() const;

    /// The absolute path of the file, or the empty text when there is none.
    std::string fullPath(std::string_view name) const;
    bool exists(std::string_view name) const { return !fullPath(name).empty(); }
    /// The whole file. Logs nothing: only the caller knows whether the file was optional.
    std::optional<std::string> read(std::string_view name) const;

    /// Replaces the file atomically: whenever the process dies, it is wholly old or wholly new.
    /// Its folder must exist. A failure is logged and leaves the old file as it was.
    bool write(const std::string& path, std::string_view bytes);
    /// Like `write`; a source that cannot be read leaves the destination alone.
    bool copy(std::string_view fromName, const std::string& toPath);
    bool rename(const std::string& fromPath, const std::string& toPath);
    /// False when nothing was removed.
    bool remove(const std::string& path);

    static bool isFolder(const std::string& path);
    /// Creates every missing level; true when the folder exists afterwards.
    static bool createFolder(const std::string& path);
    /// The names of the folder's files, sorted; nothing when the folder cannot be opened.
    static std::optional<std::vector<std::string>> listFiles(const std::string& folder);

    /// Asked before each write, copy and rename with its destination; answering false makes it fail as on a full disk.
    using WriteGate = std::function<bool(const std::string& path)>;
    void setWriteGate(WriteGate gate) { m_writeGate = std::move(gate); }

private:
    bool mayWrite(const std::string& path) const;
    void forgetLookups();

    std::string m_resourceRoot;
    std::string m_writableFolder;
    WriteGate m_writeGate;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_searchPaths;
    mutable std::map<std::string, std::string, std::less<>> m_found;
};

}  // namespace glim
