/*
 * Gives the two folders fixed at build time, and makes and removes temporary ones.
 */
#include "support/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace glim {

namespace fs = std::filesystem;

std::string packFolder() {
    return GLIMMERDALE_PACK "/";
}

std::string testsFolder() {
    return GLIMMERDALE_TESTS "/";
}

TemporaryFolder::TemporaryFolder() : m_path(fs::temp_directory_path() / "glimmerdale-XXXXXX") {
    // mkdtemp replaces the X's in place and wants them at the very end, so the slash is added only
    // afterwards.
    if (!mkdtemp(m_path.data())) std::abort();
    m_path += '/';
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::subfolder(std::string_view name) const {
    std::string folder = m_path + std::string(name) + '/';
    fs::create_directories(folder);
    return folder;
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const {
    const fs::path file = m_path + std::string(name);
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace glim
