/*
 * Compares layout files by their normalised full paths, so that two spellings of one file count as
 * the same.
 */
#include "scenefile/NestingChain.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"

namespace glim {
namespace {

std::string identityOf(std::string_view file) {
    const std::string path = service<FileSystem>().fullPath(file);
    // A file that the file system cannot find is known by its name as written.
    return path.empty() ? std::string(file) : std::filesystem::path(path).lexically_normal().string();
}

}  // namespace

NestingChain NestingChain::with(std::string_view file) const {
    // The copy leaves this chain unchanged, so layouts nested side by side do not count as nested
    // in each other.
    NestingChain longer = *this;
    longer.m_paths.push_back(identityOf(file));
    return longer;
}

bool NestingChain::admits(std::string_view file) const {
    if (std::find(m_paths.begin(), m_paths.end(), identityOf(file)) == m_paths.end()) return true;
    reportMissing(file, "the layout is nested in itself");
    return false;
}

}  // namespace glim
