#pragma once

#include "framework/filters/QFSpriteShader.h"

namespace glim {

/// Shows the picture in square cells on the window's pixel grid. The sprite's colour and opacity have no effect.
class QFSpriteShaderMosaic : public QFSpriteShader {
public:
    static Program* getShader();

    float getMosaic() const { return m_mosaic; }
    /// A cell's side in pixels. Ignored unless it is positive.
    void setMosaic(float side);

protected:
    std::string_view getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override;
    /// A new picture is shown in cells of the default size again.
    void onInitShaderEnded() override { m_mosaic = kDefaultMosaic; }

private:
    static constexpr float kDefaultMosaic = 12;

    float m_mosaic = kDefaultMosaic;
};

}  // namespace glim
