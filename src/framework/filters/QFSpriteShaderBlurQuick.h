#pragma once

#include "framework/filters/QFSpriteShader.h"

namespace glim {

/// The default blur of `QFSpriteShaderBlur`, as a fixed kernel of 25 samples.
class QFSpriteShaderBlurQuick : public QFSpriteShader {
public:
    /// Another node that uses the program sets "resolution" to one over its texture's width and height.
    static Program* getShader();

protected:
    std::string_view getShaderName() const override;
    std::string getShaderFrag() const override;
    void onDrawBindParameters(ProgramState& state) override { bindTexelSize(state); }
};

}  // namespace glim
