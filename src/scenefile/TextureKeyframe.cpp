/*
 * Changes the picture at the moment the timeline enters the key; a node of another class, or an
 * empty name, is left as it is.
 */
#include "scenefile/TextureKeyframe.h"

#include "engine/core/Service.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/QFSprite.h"

namespace glim {

void TextureKeyframe::onEnter(const KeyEntry& entry) const {
    auto* sprite = dynamic_cast<QFSprite*>(entry.node);
    if (!sprite || m_name.empty()) return;
    if (service<SpriteFrameCache>().find(m_name)) {
        sprite->initWithSpriteFrameName(m_name);
    } else {
        sprite->loadSpriteTexture(m_name, false, true);
    }
}

}  // namespace glim
