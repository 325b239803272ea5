#pragma once

#include <optional>
#include <string>

#include "engine/models/Sprite3D.h"
#include "framework/FrameworkNode.h"

namespace glim {

class DrawNode3D;

/// A 3D model that can be clicked and dragged: a touch hits it when the camera's ray meets its touch box.
class QFSprite3D : public FrameworkNode<Sprite3D> {
public:
    /// Null when the model cannot be had. Without a camera the default one is used.
    static QFSprite3D* create(const std::string& modelFile, Camera* camera = nullptr);
    static QFSprite3D* create(const std::string& modelFile, const std::string& textureFile, Camera* camera = nullptr);
    bool initWithFile(const std::string& modelFile, Camera* camera);

    const std::string& getModelFileName() const { return m_modelFileName; }
    const std::string& getModelTextureFileName() const { return m_modelTextureFileName; }

    /// Plays a stretch of an animation `times` times, or for ever when that is below 1. The empty file means the
    /// model's own, and the empty name the file's first animation. Null when there is none.
    Action* playAnimation(const std::string& animFile, const std::string& animName, float fromTime, float duration,
                          int times, bool stopOthers);
    Action* playAnimation(float fromTime, float duration, int times, bool stopOthers) {
        return playAnimation("", "", fromTime, duration, times, stopOthers);
    }

    /// In the model's space: the box that was set, or else the one round the model as it is posed.
    Box3D getTouchAABB() const { return m_customizeTouchAABB ? *m_customizeTouchAABB : getModelBox(); }
    void setCustomizeTouchAABB(const Box3D& box) { m_customizeTouchAABB = box; }
    void cancelCustomizeTouchAABB() { m_customizeTouchAABB.reset(); }
    bool containsTouchLocation(const Touch& touch) override;

    /// Shows the touch box as a green wire cube.
    void setDebugDrawEnabled(bool enabled);
    bool isDebugDrawEnabled() const { return static_cast<bool>(m_debugDrawNode); }

    QFInstanceType getQFInstanceType() const override { return QFInstanceType::Sprite3D; }
    Size getContentScaleSize() const override { return getBoundingBox().size(); }
    /// The copy has no camera. Null when the model can no longer be had.
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

    // A model has no one picture to load or swap.
    void loadSpriteTexture(bool) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(std::string_view, std::string_view, bool) override {}
    void loadSpriteTextureRemoveSuffix(std::string_view, bool) override {}

    void update(float seconds) override;

private:
    std::string m_modelFileName;
    std::string m_modelTextureFileName;
    std::optional<Box3D> m_customizeTouchAABB;
    Ref<DrawNode3D> m_debugDrawNode;
};

}  // namespace glim
