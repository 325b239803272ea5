#pragma once

#include "engine/scene/Visual.h"

namespace glim {

/// A box of the node's colour and opacity. Like any layer it is placed by its corner and starts as large as the window.
class ColorLayer : public Visual {
public:
    explicit ColorLayer(Color4 color);
    static ColorLayer* create(Color4 color);
    static ColorLayer* create(Color4 color, Size size);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace glim
