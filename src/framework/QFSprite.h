#pragma once

#include "engine/scene/Sprite.h"
#include "framework/FrameworkNode.h"

namespace glim {

/// The framework's picture. It remembers its file, can swap it for another or for a variant of it, and can put off
/// loading it. It passes its colour and opacity on to its children.
///
/// `premultiplied` false decodes the file with straight alpha, unless its texture is cached already.
class QFSprite : public FrameworkNode<Sprite> {
public:
    QFSprite();
    static QFSprite* create() { return makeWithInit<QFSprite>(); }
    /// These give null when there is no such picture.
    static QFSprite* create(std::string_view file, bool premultiplied = true);
    static QFSprite* spriteWithFile(std::string_view file) { return create(file); }
    static QFSprite* createWithTexture(Texture* texture, std::string_view file = {});
    static QFSprite* createWithSpriteFrame(const SpriteFrame* frame);
    static QFSprite* createWithSpriteFrameName(std::string_view name);
    /// An empty sprite that will take the names it is given for those of sprite frames.
    static QFSprite* createWithSpriteFrame();
    /// Shows the placeholder until `loadSpriteTexture`.
    static QFSprite* spriteWithoutLoad(std::string_view file = {});

    QFInstanceType getQFInstanceType() const override { return QFInstanceType::Sprite; }

    virtual bool initWithFile(std::string_view file, bool premultiplied = true);
    virtual bool initWithFile(std::string_view file, const Rect& rect, bool premultiplied);
    bool initWithSpriteFrame(const SpriteFrame* frame);
    bool initWithSpriteFrameName(std::string_view name);

    const std::string& getSpriteFileName() const { return m_spriteFileName; }
    /// Loads nothing.
    void setSpriteFileName(std::string_view file) { m_spriteFileName = file; }
    /// Also true while the load is under way, and after it has failed.
    bool isSpriteLoaded() const { return m_spriteLoaded; }

    /// Swaps the picture, and keeps the old one when the file cannot be had. A background load always premultiplies.
    void loadSpriteTexture(std::string_view file, bool async = false, bool premultiplied = true);
    /// Without this a literal would be taken for the flag of the overload below.
    void loadSpriteTexture(const char* file) { loadSpriteTexture(std::string_view(file)); }
    /// Loads the remembered file, unless it is loaded.
    void loadSpriteTexture(bool async) override;
    void loadSpriteTextureAddSuffix(std::string_view separator, std::string_view suffix, bool async = false) override;
    void loadSpriteTextureRemoveSuffix(std::string_view separator, bool async = false) override;
    /// Shows the placeholder and keeps the file's name.
    virtual void loadLazySpriteTexture();
    void unloadSpriteTexture() override;

    /// Also swaps to and from the disabled picture, if there is one.
    void setEnabled(bool enabled, bool withChildren = true) override;
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

protected:
    /// The sprite that really paints this node's picture.
    virtual Sprite* getPaintingNode() { return this; }
    void showGray(bool gray) override;
    /// Called when the painting node has been given a picture by any of the operations above.
    virtual void loadTextureAfter() {}
    void copyLookTo(QFSprite& copy) const;

private:
    /// Any load that is still under way is overtaken by what follows.
    void beginLoad();
    bool finishLoad(bool succeeded);
    void loadVariant(std::string_view file, bool async);

    std::string m_spriteFileName;
    unsigned m_loadNumber = 0;
    bool m_spriteLoaded = true;
    bool m_fromSpriteFrame = false;
};

}  // namespace glim
