#pragma once

#include <string_view>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace glim {

class RenderTarget;
class Sprite;
class Texture;

/// A picture that nodes are drawn into, shown centred on this node's origin. It starts transparent.
///
///     picture->beginWithClear();
///     picture->drawNode(*bag);
///     picture->end();
///
/// This works at any time, also in the middle of a frame or inside another render texture's begin and end, and the
/// pixels are there as soon as `end` returns. World point (0, 0) is the picture's bottom left corner.
class RenderTexture : public Node {
public:
    /// Null, and a log line, for an empty or impossible size.
    static RenderTexture* create(int width, int height);
    /// Cuts the size to whole pixels.
    static RenderTexture* create(Size size);
    explicit RenderTexture(Ref<RenderTarget> target);

    /// The child that shows the picture; set its blend pair or program to change how.
    Sprite* getSprite() const;
    /// Its first row is the bottom one, so another sprite must be flipped to show it upright.
    Texture* getTexture() const;

    void begin();
    void beginWithClear(Color4F color = {0, 0, 0, 0});
    /// Draws a visible node and all below it, by its own transform and none of its ancestors'.
    void drawNode(Node& node, const Transform& parentToWorld = {});
    void end();
    void clear(Color4F color = {0, 0, 0, 0});

    /// Queued drawing, the default, is painted in one go at `end`; direct drawing after each `drawNode`.
    void setQueueRenderMode(bool queued) { m_queued = queued; }

    /// The premultiplied pixels.
    Image toImage(bool topRowFirst = true) const;
    /// The same, bottom row first, into an image whose memory is reused.
    void readImage(Image& image) const;
    /// Takes the pixels of an image of the same size whose bottom row is first.
    bool replaceWithImage(const Image& image);
    /// Textures are overwritten in place, so the framebuffer stays good; only drawing still queued has to be painted.
    void qf_renderTextureChanged();

    /// Writes a PNG or a JPEG, upright, that looks the same when it is loaded, and has the texture cache forget the
    /// file. A relative name lies in the writable folder.
    bool saveToFile(std::string_view name, bool keepAlpha = true) const;

private:
    Ref<RenderTarget> m_target;
    Ref<Sprite> m_sprite;
    bool m_queued = true;
};

}  // namespace glim
