/*
 * Finds slot textures by name, trying a shared map of registered ones before the texture cache.
 * The map holds weak references, so an entry whose texture has died reads as null, like a name
 * never registered.
 */
#include "engine/skeleton/SlotTextures.h"

#include <map>

#include "engine/core/Service.h"
#include "engine/graphics/TextureCache.h"

namespace glim {
namespace {

struct SlotTextureRegistry {
    std::map<std::string, Weak<Texture>> textures;
};

auto& registered() {
    return service<SlotTextureRegistry>().textures;
}

}  // namespace

void _addSlotAttachmentTexture(const std::string& name, Texture* texture) {
    // An entry left by a dead texture counts as free and is replaced here.
    if (!_getSlotAttachmentTexture(name)) registered()[name] = texture;
}

Texture* _getSlotAttachmentTexture(const std::string& name) {
    const auto found = registered().find(name);
    return found == registered().end() ? nullptr : found->second.get();
}

void _removeSlotAttachmentTexture(const std::string& name) {
    registered().erase(name);
}

void _clearSlotAttachmentTexture() {
    registered().clear();
}

Texture* findSlotTexture(const std::string& name) {
    if (Texture* texture = _getSlotAttachmentTexture(name)) return texture;
    return service<TextureCache>().addImage(name);
}

}  // namespace glim
