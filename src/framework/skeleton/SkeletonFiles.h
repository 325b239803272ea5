#pragma once

#include <memory>
#include <string>

namespace glim {

class Atlas;
struct SkeletonData;

// Both give null, and log why, when a file is missing or malformed. Any thread may call them.

std::shared_ptr<const SkeletonData> readSkeletonFiles(const std::string& jsonFile, const std::string& atlasFile,
                                                      float scale = 1);
/// `atlasFile` only names the atlas in the log.
std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& jsonFile, const Atlas& atlas,
                                                     const std::string& atlasFile, float scale);

}  // namespace glim
