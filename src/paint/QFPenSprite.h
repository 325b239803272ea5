#pragma once

#include "engine/scene/Sprite.h"

namespace glim {

/// A pen's stamp. In the direct drawing mode it is painted at once instead of with the rest of its batch.
class QFPenSprite : public Sprite {
public:
    static QFPenSprite* create(std::string_view file);
    static QFPenSprite* createWithTexture(Texture* texture);

    void draw(Renderer& renderer, const Transform& toWorld) override;
};

}  // namespace glim
