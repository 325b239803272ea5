#pragma once

#include "framework/filters/QFSpriteShader.h"

namespace glim {

/// Blurs with a tent-shaped kernel of any radius.
class QFSpriteShaderBlur : public QFSpriteShader {
public:
    static Program* getShader();

    float getBlurRadius() const { return m_blurRadius; }
    /// In texels. Ignored unless it is positive.
    void setBlurRadius(float radius);
    float getBlurSampleNum() const { return m_blurSampleNum; }
    /// How many steps the radius is cut into. Ignored unless it is more than 1.
    void setBlurSampleNum(float steps);

protected:
    std::string_view getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;
    /// A new picture is blurred with the default radius and steps again.
    void onInitShaderEnded() override;

private:
    static constexpr float kDefaultRadius = 5;
    static constexpr float kDefaultSampleNum = 3;

    float m_blurRadius = kDefaultRadius;
    float m_blurSampleNum = kDefaultSampleNum;
};

}  // namespace glim
