#pragma once

#include "engine/scene/Sprite.h"

namespace glim {

/// A picture that fills its content size: the corners keep their size, and the edges and the middle stretch.
class NineSliceSprite : public Sprite {
public:
    static NineSliceSprite* create();
    /// Null when there is no such picture.
    static NineSliceSprite* create(std::string_view file);

    const Rect& getCapInsets() const { return m_capInsets; }
    /// The middle slice, in pixels from the picture's top left corner. The zero rectangle cuts the picture in thirds.
    void setCapInsets(const Rect& middle) { m_capInsets = middle; }

    bool isScale9Enabled() const { return m_sliced; }
    /// While this is off the picture stretches as a whole.
    void setScale9Enabled(bool enabled) { m_sliced = enabled; }

    /// The size of the picture, unstretched.
    Size getOriginalSize() const { return getSpriteFrame().originalSize; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

private:
    Rect getMiddleSlice() const;

    Rect m_capInsets;
    bool m_sliced = true;
};

}  // namespace glim
