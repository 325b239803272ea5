/*
 * Loads skeleton data in two stages, first the atlas and then the JSON file that is read against
 * it. The stage that fails does the logging, notes its own file and returns null.
 */
#include "framework/skeleton/SkeletonFiles.h"

#include <fmt/core.h>

#include "bridge/JavaProtocol.h"
#include "engine/core/Log.h"
#include "engine/core/Monitor.h"
#include "engine/skeleton/SkeletonReader.h"

namespace glim {

std::shared_ptr<const SkeletonData> readSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale) {
    // From here the second stage reports its own failures, so the atlas is not blamed for a bad
    // JSON file.
    if (const auto atlas = Atlas::load(atlasFile)) return readSkeletonFile(jsonFile, *atlas, atlasFile, scale);

    logLine(kLogTag, fmt::format("create skeleton atlas failed: {}, {}", jsonFile, atlasFile));
    noteMissing(atlasFile);
    return nullptr;
}

std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& jsonFile, const Atlas& atlas,
                                                     const std::string& atlasFile, float scale) {
    SkeletonReader reader(atlas, scale);
    if (auto data = reader.load(jsonFile)) return data;

    // The reader's reason is logged first, then a line with the files alone.
    logLine(kLogTag, fmt::format("create skeleton read skeleton data file error: {}, {}, {}", reader.getError(),
                                 jsonFile, atlasFile));
    logLine(kLogTag, fmt::format("create skeleton data failed: {}, {}", jsonFile, atlasFile));
    // A malformed file is noted here just like an absent one.
    noteMissing(jsonFile);
    return nullptr;
}

}  // namespace glim
