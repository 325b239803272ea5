/*
 * Finds out what a layout or a skeleton needs before it is shown. In its first stage `work` either
 * parses the layout, whose reader fills the sets of this object, or notes the one skeleton that
 * was asked for; in its second it loads the skeletons collected. The sets drop names that come up
 * twice.
 */
#include "scenefile/PreloadInfo.h"

#include "bridge/Files.h"
#include "bridge/Strings.h"
#include "engine/core/Service.h"
#include "engine/io/FileSystem.h"
#include "framework/QFSkeletonDataCache.h"
#include "scenefile/QFLayerJson1x.h"
#include "scenefile/QFLayerJson2x.h"

namespace glim {

void PreloadJsonResourceInfo::addImage(std::string_view file) {
    if (!file.empty() && service<FileSystem>().exists(file)) imageFiles.emplace(file);
}

void PreloadJsonResourceInfo::addSkeleton(std::string_view skeletonFile, std::string_view atlasFile) {
    // The pages are looked up even when the skeleton is known already, since another atlas may
    // have other pages.
    parseAtlasFile(std::string(atlasFile));
    skeletonFiles.emplace(skeletonFile, atlasFile);
}

void PreloadJsonResourceInfo::addBitmapFont(std::string_view fontFile) {
    // Takes the font's picture to have the font file's name with ".png"; if there is no such file,
    // addImage drops it.
    addImage(QFUtils::replace(fontFile, ".fnt", ".png"));
}

void PreloadJsonResourceInfo::work() {
    if (stage == Stage::LoadSkeletons) {
        for (const auto& [skeleton, atlas] : skeletonFiles) {
            QFSkeletonDataCache::getInstance()->addSkeletonData(skeleton, atlas);
        }
    } else if (owner.atlasFileName.empty()) {
        // Without an atlas the request is for a layout.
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
    // Only the pages matter here, so the regions are not read: a page's name is a line that follows an empty one. The
    // first line follows none, and text that no line feed ends is not a line.
    const std::string text = QFLayerJson::readJsonFileData(atlasFile);
    const std::string folder = QFUtils::getFilePath(atlasFile);
    bool afterEmptyLine = false;
    for (size_t start = 0, end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string_view line(text.data() + start, end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        // In an empty line, "hero.png" and "size: 8,8", only "hero.png" follows an empty line and
        // is taken. Page names are relative to the atlas's folder.
        if (afterEmptyLine && !line.empty()) addImage(folder + std::string(line));
        afterEmptyLine = line.empty();
    }
}

}  // namespace glim
