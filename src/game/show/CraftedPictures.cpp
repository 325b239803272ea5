#include "game/show/CraftedPictures.h"

#include "bridge/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "framework/QFSprite.h"

namespace glim {

bool saveCraftedPicture(const RenderTexture* picture, const std::string& name) {
    if (picture && picture->saveToFile(name)) return true;
    logLine("Workshop", "could not save " + name);
    QFUtils::deleteFile(QFUtils::getWritableFolderPath() + name);
    return false;
}

Texture* loadCraftedPicture(const std::string& name) {
    const std::string path = QFUtils::getWritableFolderPath() + name;
    const QFSprite* picture = QFUtils::fileExists(path) ? QFSprite::create(path) : nullptr;
    return picture ? picture->getTexture() : nullptr;
}

}  // namespace glim
