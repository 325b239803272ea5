#pragma once

#include "engine/scene/NineSliceSprite.h"
#include "framework/QFSprite.h"

namespace glim {

/// A sprite whose picture fills whatever content size it is given, stretched as a whole or in nine slices.
/// A picture that cannot be had is logged and leaves the view as it was; it always loads at once.
class QFSpriteImageView : public QFSprite {
public:
    QFSpriteImageView();
    static QFSpriteImageView* create() { return makeWithInit<QFSpriteImageView>(); }
    static QFSpriteImageView* create(std::string_view file, bool premultiplied = true);

    using QFSprite::loadSpriteTexture;
    void loadSpriteTexture(bool /*async*/) override { QFSprite::loadSpriteTexture(false); }
    /// Until the picture comes back, the view has the placeholder's size, whatever size it keeps for the picture.
    void loadLazySpriteTexture() override;

    void setContentSize(Size size) override;
    /// While this is on, the first size that is set holds for good. Otherwise each picture brings its own.
    void keepContentSize(bool keep) { m_keepContentSize = keep; }

    void setScale9Enabled(bool enabled) { m_scale9Sprite->setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return m_scale9Sprite->isScale9Enabled(); }
    void setCapInsets(const Rect& middle) { m_scale9Sprite->setCapInsets(middle); }
    const Rect& getCapInsets() const { return m_scale9Sprite->getCapInsets(); }
    void setBlendFunc(BlendFunc blend) override;
    void setFlippedX(bool flipped) override;
    void setFlippedY(bool flipped) override;

    /// Always a plain image view, also of a button.
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

protected:
    NineSliceSprite* getPaintingNode() override { return m_scale9Sprite; }
    void loadTextureAfter() override;

private:
    bool isSizeFixed() const { return m_keepContentSize && m_keptContentSize != Size(); }
    void resize(Size size);

    Ref<NineSliceSprite> m_scale9Sprite;
    Size m_keptContentSize;
    bool m_keepContentSize = false;
};

}  // namespace glim
