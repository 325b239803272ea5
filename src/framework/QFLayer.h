#pragma once

#include "engine/scene/Layer.h"
#include "framework/FrameworkNode.h"

namespace glim {

/// The framework's container. It passes its colour and opacity on, can clip what it holds, and is as touchable as the
/// framework nodes in it.
class QFLayer : public FrameworkNode<Layer> {
public:
    QFLayer();
    static QFLayer* create() { return makeWithInit<QFLayer>(); }

    QFInstanceType getQFInstanceType() const override { return QFInstanceType::Layer; }

    /// Turns clipping on. A rectangle in the parent's space stays where it is while the layer moves.
    void setClipArea(const Rect& rect, bool inParentSpace);
    void setClipEnabled(bool on) { m_clipEnabled = on; }
    bool isClipAreaEnabled() const { return m_clipEnabled; }

    /// The box around the framework children, or the layer's own when it has none.
    Rect getContentRectInWorld() const override;
    Rect getContentRectInNode() const override;
    Size getContentScaleSize() const override { return getContentRectInWorld().size(); }
    Rect getSelfRectInNode() const { return {Vec2(), getContentSize()}; }
    Rect getSelfRectInWorld() const { return getNodeToWorldTransform().apply(getSelfRectInNode()); }

    /// Shows the layer and loads its framework children's pictures, or hides it and unloads them.
    void spriteTexture(bool load, bool async);
    void loadSpriteTexture(bool async) override { spriteTexture(true, async); }
    void unloadSpriteTexture() override { spriteTexture(false, true); }
    void loadSpriteTextureAddSuffix(std::string_view separator, std::string_view suffix, bool async) override;
    void loadSpriteTextureRemoveSuffix(std::string_view separator, bool async) override;

    /// A plain layer, without the clipping.
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

protected:
    /// Lets a subclass count something besides its framework children into its content rectangle.
    virtual void initContentRectInWorldEdge(float* /*minX*/, float* /*minY*/, float* /*maxX*/, float* /*maxY*/) const {}

    /// Makes the layer take every touch on the window, with no press look.
    void catchTouchesEverywhere();

private:
    Rect m_clipRect;
    bool m_clipEnabled = false;
    bool m_clipInParent = false;
};

}  // namespace glim
