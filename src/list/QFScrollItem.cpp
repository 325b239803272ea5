/*
 * Builds list items, either round given content or from picture files, pairing each with the slot
 * it fills.
 */
#include "list/QFScrollItem.h"

#include "framework/QFSprite.h"

namespace glim {

QFScrollItem* QFScrollItem::create(QFBase* content, float width, float height) {
    return content ? make<QFScrollItem>(*content, Size(width, height)) : nullptr;
}

QFScrollItem::List QFScrollItem::create(const std::vector<std::string>& files, float x, float y, float scale) {
    List items;
    for (const std::string& file : files) {
        QFSprite* sprite = QFSprite::create(file);
        if (!sprite) continue;
        // Counts only the sprites that were made, so a file that is skipped leaves no hole in the
        // numbering.
        sprite->setTag(static_cast<int>(items.size()));
        sprite->setPosition({x, y});
        sprite->setScale(scale);
        items.push_back(makeRef<QFScrollItem>(*sprite, sprite->getContentScaleSize()));
    }
    return items;
}

}  // namespace glim
