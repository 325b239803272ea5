/*
 * Shows a picture from a file, a texture or a sprite frame, and can drop it for a placeholder and
 * load it again later. The loaders here call `beginLoad`, hand the picture to the painting node
 * and pass the result to `finishLoad`. The stored name survives unloading, which is what makes
 * reloading possible. The loaded flag and the load number together decide whether a request is
 * needed and whether a late answer still counts.
 */
#include "framework/QFSprite.h"

#include "bridge/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "framework/filters/QFSpriteShaderGray.h"

namespace glim {
namespace {

constexpr std::string_view kPlaceholder = "base/none.png";

}  // namespace

QFSprite::QFSprite() {
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

QFSprite* QFSprite::create(std::string_view file, bool premultiplied) {
    QFSprite* sprite = create();
    return sprite->initWithFile(file, premultiplied) ? sprite : nullptr;
}

QFSprite* QFSprite::createWithTexture(Texture* texture, std::string_view file) {
    QFSprite* sprite = create();
    sprite->m_spriteFileName = file;
    return sprite->setTexture(texture) ? sprite : nullptr;
}

QFSprite* QFSprite::createWithSpriteFrame(const SpriteFrame* frame) {
    QFSprite* sprite = create();
    return sprite->initWithSpriteFrame(frame) ? sprite : nullptr;
}

QFSprite* QFSprite::createWithSpriteFrameName(std::string_view name) {
    QFSprite* sprite = create();
    return sprite->initWithSpriteFrameName(name) ? sprite : nullptr;
}

QFSprite* QFSprite::createWithSpriteFrame() {
    QFSprite* sprite = create();
    // Marks the sprite so that `loadSpriteTexture` looks its name up among the sprite frames and
    // not as a file.
    sprite->m_fromSpriteFrame = true;
    return sprite;
}

QFSprite* QFSprite::spriteWithoutLoad(std::string_view file) {
    QFSprite* sprite = create();
    sprite->loadLazySpriteTexture();
    sprite->m_spriteFileName = file;
    return sprite;
}

// A new number makes any background load still running stale: if load 3 is under way and load 4
// begins, the texture of 3 is dropped. The flag is set at the start, so asking again during a load
// does nothing.
void QFSprite::beginLoad() {
    ++m_loadNumber;
    m_spriteLoaded = true;
}

bool QFSprite::finishLoad(bool succeeded) {
    if (succeeded) loadTextureAfter();
    return succeeded;
}

bool QFSprite::initWithFile(std::string_view file, bool premultiplied) {
    // Lives until the method returns, and so covers the decoding in `setImage`.
    const StraightAlphaScope decoding(!premultiplied);
    beginLoad();
    m_spriteFileName = file;
    return finishLoad(getPaintingNode()->setImage(m_spriteFileName));
}

bool QFSprite::initWithFile(std::string_view file, const Rect& rect, bool premultiplied) {
    const StraightAlphaScope decoding(!premultiplied);
    beginLoad();
    m_spriteFileName = file;
    return finishLoad(getPaintingNode()->setImage(m_spriteFileName, rect));
}

bool QFSprite::initWithSpriteFrame(const SpriteFrame* frame) {
    beginLoad();
    m_fromSpriteFrame = true;
    return finishLoad(getPaintingNode()->setSpriteFrame(frame));
}

bool QFSprite::initWithSpriteFrameName(std::string_view name) {
    m_spriteFileName = name;
    const SpriteFrame* frame = service<SpriteFrameCache>().find(m_spriteFileName);
    // The null frame is still passed on, so the caller gets the painting node's result.
    if (!frame) reportMissing(m_spriteFileName, "no such sprite frame");
    return initWithSpriteFrame(frame);
}

void QFSprite::loadSpriteTexture(std::string_view file, bool async, bool premultiplied) {
    // Left off for background loads, because the scope ends when this method returns, perhaps
    // before the picture is decoded.
    const StraightAlphaScope decoding(!async && !premultiplied);
    m_spriteFileName = file;
    // Without this, a sprite that already has a picture would return early below and keep the old
    // one.
    m_spriteLoaded = false;
    loadSpriteTexture(async);
}

void QFSprite::loadSpriteTexture(bool async) {
    if (m_spriteLoaded) return;
    if (m_fromSpriteFrame) {
        // Frames come from the cache, so `async` makes no difference here.
        initWithSpriteFrameName(m_spriteFileName);
        return;
    }
    beginLoad();
    if (!async) {
        finishLoad(getPaintingNode()->setImage(m_spriteFileName));
        return;
    }
    // The captured reference keeps the sprite alive until the answer comes. The number is compared
    // then, so a picture overtaken by a newer load or an unload is not shown.
    service<TextureCache>().loadImageAsync(m_spriteFileName, [self = Ref(this), load = m_loadNumber](Texture* texture) {
        if (self->m_loadNumber == load) self->finishLoad(self->getPaintingNode()->setTexture(texture));
    });
}

void QFSprite::loadSpriteTextureAddSuffix(std::string_view separator, std::string_view suffix, bool async) {
    // With this marker the suffix is a complete file name that replaces the current one, not an
    // addition to it.
    if (separator.starts_with(kWholeFileName)) {
        if (!suffix.empty()) loadSpriteTexture(suffix, async);
    } else if (!m_spriteFileName.empty()) {
        loadVariant(QFUtils::addFileSuffix(m_spriteFileName, separator, suffix), async);
    }
}

void QFSprite::loadSpriteTextureRemoveSuffix(std::string_view separator, bool async) {
    if (separator.starts_with(kWholeFileName)) {
        // A replaced name cannot be worked out from the current one, so the normal file name is
        // used.
        if (!getNormalFileName().empty()) loadSpriteTexture(getNormalFileName(), async);
    } else if (!m_spriteFileName.empty()) {
        loadVariant(QFUtils::removeFileSuffix(m_spriteFileName, separator), async);
    }
}

void QFSprite::loadVariant(std::string_view file, bool async) {
    // An unchanged name means the variant is already in place, and loading it would only repeat
    // work.
    if (file != m_spriteFileName) loadSpriteTexture(file, async);
}

void QFSprite::loadLazySpriteTexture() {
    beginLoad();
    finishLoad(getPaintingNode()->setImage(kPlaceholder));
    // Must follow `beginLoad`, which sets the flag: the placeholder does not count as the sprite's
    // picture, so the next `loadSpriteTexture` does load it.
    m_spriteLoaded = false;
}

void QFSprite::unloadSpriteTexture() {
    // The flag is also set while a load is running, so unloading then cancels it. A second unload
    // does nothing.
    if (m_spriteLoaded) loadLazySpriteTexture();
}

void QFSprite::setEnabled(bool enabled, bool withChildren) {
    QFBase::setEnabled(enabled, withChildren);
    const PictureVariant& disabled = getDisabledPicture();
    if (!disabled) return;
    if (enabled) {
        loadSpriteTextureRemoveSuffix(disabled.separator);
    } else {
        loadSpriteTextureAddSuffix(disabled.separator, disabled.suffix);
    }
}

void QFSprite::showGray(bool gray) {
    getPaintingNode()->setProgram(gray ? QFSpriteShaderGray::getShader() : nullptr);
}

void QFSprite::copyLookTo(QFSprite& copy) const {
    copy.setOpacity(getOpacity());
    copy.setColor(getColor());
    copy.setBlendFunc(getBlendFunc());
    copy.setFlippedX(isFlippedX());
    copy.setFlippedY(isFlippedY());
}

QFBase* QFSprite::clone(bool copyTouch, bool clonePlainChildren) {
    QFSprite* copy = create();
    // Takes over the frame on show, so the copy needs no load of its own. The name and flags
    // follow, so that it can unload and reload like the original.
    if (getTexture()) copy->setSpriteFrame(&getSpriteFrame());
    copy->m_spriteFileName = m_spriteFileName;
    copy->m_fromSpriteFrame = m_fromSpriteFrame;
    copy->m_spriteLoaded = m_spriteLoaded;
    copyProperties(this, copy, copyTouch);
    copyLookTo(*copy);
    cloneContentTo(*copy, copyTouch, clonePlainChildren);
    return copy;
}

}  // namespace glim
