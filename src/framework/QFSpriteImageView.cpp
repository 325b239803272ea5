#include "framework/QFSpriteImageView.h"

namespace glim {

QFSpriteImageView::QFSpriteImageView() : m_scale9Sprite(NineSliceSprite::create()) {
    m_scale9Sprite->setAnchorPoint({0, 0});
    m_scale9Sprite->setScale9Enabled(false);
    getProtectedNode()->addChild(m_scale9Sprite);
}

QFSpriteImageView* QFSpriteImageView::create(std::string_view file, bool premultiplied) {
    QFSpriteImageView* view = create();
    view->initWithFile(file, premultiplied);
    return view;
}

void QFSpriteImageView::loadTextureAfter() {
    resize(isSizeFixed() ? m_keptContentSize : m_scale9Sprite->getOriginalSize());
}

void QFSpriteImageView::loadLazySpriteTexture() {
    QFSprite::loadLazySpriteTexture();
    resize(m_scale9Sprite->getOriginalSize());
}

void QFSpriteImageView::setContentSize(Size size) {
    if (isSizeFixed()) return;
    m_keptContentSize = size;
    resize(size);
}

void QFSpriteImageView::resize(Size size) {
    QFSprite::setContentSize(size);
    m_scale9Sprite->setContentSize(size);
}

void QFSpriteImageView::setBlendFunc(BlendFunc blend) {
    QFSprite::setBlendFunc(blend);
    m_scale9Sprite->setBlendFunc(blend);
}

void QFSpriteImageView::setFlippedX(bool flipped) {
    QFSprite::setFlippedX(flipped);
    m_scale9Sprite->setFlippedX(flipped);
}

void QFSpriteImageView::setFlippedY(bool flipped) {
    QFSprite::setFlippedY(flipped);
    m_scale9Sprite->setFlippedY(flipped);
}

QFBase* QFSpriteImageView::clone(bool copyTouch, bool clonePlainChildren) {
    QFSpriteImageView* copy = create();
    copy->setSpriteFileName(getSpriteFileName());
    copy->m_keptContentSize = m_keptContentSize;
    copy->m_keepContentSize = m_keepContentSize;
    if (isSpriteLoaded() && m_scale9Sprite->getTexture()) {
        copy->m_scale9Sprite->setSpriteFrame(&m_scale9Sprite->getSpriteFrame());
        copy->resize(getContentSize());
    }
    copyProperties(this, copy, copyTouch);
    copyLookTo(*copy);
    copy->setCapInsets(getCapInsets());
    copy->setScale9Enabled(isScale9Enabled());
    cloneSubNodes(this, copy, copyTouch, clonePlainChildren);
    return copy;
}

}  // namespace glim
