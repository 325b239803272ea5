/*
 * Carries pictures from one scene to the next as files: saving draws a node into an off-screen
 * texture and writes that out, and loading finds the file by the same bare name and hands out its
 * texture.
 */
#include "game/show/CraftedPictures.h"

#include "bridge/Files.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "framework/QFSprite.h"

namespace glim {

bool saveCraftedPicture(Node& craft, const Transform& parentToPicture, Size size, const std::string& name) {
    if (RenderTexture* picture = RenderTexture::create(size)) {
        picture->beginWithClear();
        picture->drawNode(craft, parentToPicture);
        picture->end();
        // A texture that could not be made and a file that could not be written both end in the
        // steps below.
        if (picture->saveToFile(name)) return true;
    }
    logLine("Workshop", "could not save " + name);
    QFUtils::deleteFile(QFUtils::getWritableFolderPath() + name);
    return false;
}

std::string findCraftedPicture(const std::string& name) {
    const std::string path = QFUtils::getWritableFolderPath() + name;
    return QFUtils::fileExists(path) ? path : "";
}

Texture* loadCraftedPicture(const std::string& name) {
    const std::string path = findCraftedPicture(name);
    const QFSprite* picture = path.empty() ? nullptr : QFSprite::create(path);
    return picture ? picture->getTexture() : nullptr;
}

}  // namespace glim
