#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Texture.h"
#include "scenefile/NestingChain.h"
#include "scenefile/QFLayerJsonPreload.h"

namespace glim {

/// What a caller asked the preloader for.
struct PreloadInfo {
    std::string fileName;
    /// Empty for a layout.
    std::string atlasFileName;
    void* userData = nullptr;
    QFLayerJsonPreload::Completion callback;
    /// The layouts that this one is nested in.
    NestingChain chain;
};

/// A request and what it turns out to need, by the names written in its files. It goes to a worker to be read, to the
/// main thread for its pictures, and to a worker again for its skeletons; it is made and destroyed on the main thread.
struct PreloadJsonResourceInfo {
    enum class Stage { ReadFiles, LoadSkeletons };

    /// A file that does not exist is left out.
    void addImage(std::string_view file);
    /// Adds the atlas's pages too. A skeleton keeps the first atlas named for it.
    void addSkeleton(std::string_view skeletonFile, std::string_view atlasFile);
    void addBitmapFont(std::string_view fontFile);

    /// Does a worker's part of the present stage.
    void work();

    PreloadInfo owner;
    Stage stage = Stage::ReadFiles;
    std::set<std::string> imageFiles;
    /// From skeleton file to atlas file.
    std::map<std::string, std::string> skeletonFiles;
    std::set<std::string> nestedLayoutFiles;
    /// Held until the request completes, so that a purge in between does not undo it.
    std::vector<Ref<Texture>> textures;

private:
    void parseJson();
    void parseAtlasFile(const std::string& atlasFile);
};

}  // namespace glim
