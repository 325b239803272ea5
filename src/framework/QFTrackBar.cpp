#include "framework/QFTrackBar.h"

#include "framework/QFSprite.h"

namespace glim {

QFTrackBar::QFTrackBar() {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint(kAnchorCenter);
}

void QFTrackBar::setSpriteFile(std::string_view itemFile, std::string_view selectedFile, float itemScale,
                               float itemSpace) {
    m_itemFile = itemFile;
    m_selectedFile = selectedFile;
    m_itemScale = itemScale;
    m_itemSpace = itemSpace;
    recreateSprites();
}

void QFTrackBar::setCount(int count) {
    if (count < 1) return;
    m_count = count;
    recreateSprites();
    setSelectIndex(1);
}

QFSprite* QFTrackBar::addPicture(std::string_view file, int z, int tag) {
    QFSprite* picture = QFSprite::create(file);
    if (!picture) return nullptr;
    picture->setScale(m_itemScale);
    picture->setAnchorPoint({0, 0});
    addChild(picture, z, tag);
    return picture;
}

void QFTrackBar::recreateSprites() {
    removeAllChildren();
    m_selectedSprite = m_count < 1 || m_itemFile.empty() ? nullptr : addPicture(m_selectedFile, 1, kNoTag);
    if (!m_selectedSprite) return;
    m_selectedSprite->setVisible(false);

    const Size cell = m_selectedSprite->getBoundingBox().size();
    const float pitch = cell.width + m_itemSpace;
    setContentSize({static_cast<float>(m_count) * pitch - m_itemSpace, cell.height});
    for (int i = 0; i < m_count; ++i) {
        QFSprite* mark = addPicture(m_itemFile, 0, i);
        if (!mark) return;
        mark->setPositionX(static_cast<float>(i) * pitch);
    }
}

void QFTrackBar::setSelectIndex(int index) {
    Node* mark = index >= 0 && index < m_count ? getChildByTag(index) : nullptr;
    if (!mark || !m_selectedSprite) return;
    if (Node* previous = m_selectedIndex >= 0 ? getChildByTag(m_selectedIndex) : nullptr) previous->setVisible(true);
    m_selectedIndex = index;
    m_selectedSprite->setPosition(mark->getPosition());
    m_selectedSprite->setVisible(true);
    mark->setVisible(false);
}

QFBase* QFTrackBar::clone(bool /*copyTouch*/, bool /*clonePlainChildren*/) {
    QFTrackBar* copy = create();
    copyProperties(this, copy, true);
    copy->m_count = m_count;
    copy->setSpriteFile(m_itemFile, m_selectedFile, m_itemScale, m_itemSpace);
    copy->setSelectIndex(m_selectedIndex);
    return copy;
}

}  // namespace glim
