#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace glim {

class RenderTexture;
class Sprite;

/// Shows its children as one sheet, through which a spot of light cuts a window.
///
/// Cutting needs a picture of its own, and filling one as large as the screen would double the cost of a frame. So
/// only the square round the spot is put together off the screen, and the rest of the sheet is drawn straight onto it.
class Darkness : public Node {
public:
    /// The spot becomes a child. Its picture's alpha is the window's shape, and it must not grow beyond scale 1.
    explicit Darkness(Sprite* spot);
    ~Darkness() override;

    /// While frozen, the sheet keeps the look that it has when it is next drawn.
    void setFrozen(bool frozen);
    bool isFrozen() const { return m_frozen; }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    void drawSheet(Renderer& renderer, const Transform& toWorld);
    void drawWithWindow(Renderer& renderer, const Transform& toWorld);
    void drawStill(Renderer& renderer, const Transform& toWorld);
    /// Fills `picture` with the part of the cut sheet that lies in `box`, and puts it there.
    void compose(Renderer& renderer, RenderTexture& picture, const Rect& box);
    Rect getWindowBox() const;

    Sprite* m_spot;
    Ref<RenderTexture> m_window;
    /// Where the spot was when the window was last put together.
    std::optional<Rect> m_composedSpot;
    Ref<RenderTexture> m_still;
    bool m_frozen = false;
};

}  // namespace glim
