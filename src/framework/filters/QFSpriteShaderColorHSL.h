#pragma once

#include "framework/filters/QFSpriteShader.h"

namespace glim {

/// Dyes the picture: it takes the mask colour's hue, and its saturation and lightness are multiplied by the mask
/// colour's.
class QFSpriteShaderColorHSL : public QFSpriteShader {
public:
    void setMaskColor(Color3 color) { m_maskColor = toFloats(withAlpha(color)); }
    void setSaturationScale(float scale) { m_saturationScale = scale; }
    void setLuminosityScale(float scale) { m_luminosityScale = scale; }

protected:
    std::string_view getShaderName() const override { return "colorhsl"; }
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;

private:
    Color4F m_maskColor{0, 0, 0, 1};
    float m_saturationScale = 1;
    float m_luminosityScale = 1;
};

}  // namespace glim
