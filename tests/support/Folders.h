#pragma once

#include <string>
#include <string_view>

namespace glim {

/// The resource pack that the build made. Like every folder here, it ends in "/".
std::string packFolder();
/// The source folder `tests/`, for fixtures that are files.
std::string testsFolder();

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return m_path; }
    /// Makes a folder below this one, and gives its path.
    std::string subfolder(std::string_view name) const;
    /// Writes a file below this folder, making the folders on the way, and gives its path.
    std::string write(std::string_view name, std::string_view bytes) const;

private:
    std::string m_path;
};

}  // namespace glim
