#pragma once

#include <string>

#include "framework/QFSprite.h"

namespace glim {

/// A sprite that can be subtracted from what lies behind it, or have that subtracted from it. So are its children.
class QFSpriteBlendEquation : public QFSprite {
public:
    /// An empty sprite when the picture cannot be had.
    static QFSpriteBlendEquation* create(const std::string& file);

    void setBlendGlFuncAdd() { m_blendEquationMode = BlendEquation::Add; }
    /// The sprite less the background.
    void setBlendGlFuncSubtract() { m_blendEquationMode = BlendEquation::Subtract; }
    /// The background less the sprite.
    void setBlendGlFuncReverseSutract() { m_blendEquationMode = BlendEquation::ReverseSubtract; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    BlendEquation m_blendEquationMode = BlendEquation::Add;
};

}  // namespace glim
