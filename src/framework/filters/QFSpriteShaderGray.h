#pragma once

#include "framework/QFSprite.h"

namespace glim {

/// The home of the program behind every framework node's grey look.
class QFSpriteShaderGray : public QFSprite {
public:
    static Program* getShader();

    /// Turns this sprite and its children grey.
    virtual void onInit() { setGrayEnabled(true, true); }
};

}  // namespace glim
