#include "scenefile/PreloadInfo.h"

#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "engine/skeleton/Atlas.h"
#include "framework/QFSkeletonDataCache.h"
#include "scenefile/QFLayerJson1x.h"
#include "scenefile/QFLayerJson2x.h"

namespace glim {

void PreloadJsonResourceInfo::addImage(std::string_view file) {
    if (!file.empty() && service<FileSystem>().exists(file)) imageFiles.emplace(file);
}

void PreloadJsonResourceInfo::addSkeleton(std::string_view skeletonFile, std::string_view atlasFile) {
    parseAtlasFile(std::string(atlasFile));
    skeletonFiles.emplace(skeletonFile, atlasFile);
}

void PreloadJsonResourceInfo::addBitmapFont(std::string_view fontFile) {
    addImage(QFUtils::replace(fontFile, ".fnt", ".png"));
}

void PreloadJsonResourceInfo::work() {
    if (stage == Stage::LoadSkeletons) {
        for (const auto& [skeleton, atlas] : skeletonFiles) {
            QFSkeletonDataCache::getInstance()->addSkeletonData(skeleton, atlas);
        }
    } else if (owner.atlasFileName.empty()) {
        parseJson();
    } else {
        addSkeleton(owner.fileName, owner.atlasFileName);
    }
}

void PreloadJsonResourceInfo::parseJson() {
    const JsonDocument document = QFLayerJson::readJsonFromFile(owner.fileName);
    if (QFLayerJson::isJson1x(document.root())) {
        QFLayerJson1x::parseJsonPreloadRoot(*this, document.root());
    } else {
        QFLayerJson2x::parseJsonPreloadRoot(*this, document.root());
    }
}

void PreloadJsonResourceInfo::parseAtlasFile(const std::string& atlasFile) {
    const auto atlas = Atlas::load(atlasFile);
    if (!atlas) return;
    for (const auto& page : atlas->getPages()) addImage(page->getPath());
}

}  // namespace glim
