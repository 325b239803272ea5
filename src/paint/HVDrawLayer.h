#pragma once

#include <map>
#include <optional>
#include <string>

#include "framework/QFLayer.h"

namespace glim {

class HVEraserLayer;
class QFCanvas;
class QFSprite;
class RenderTexture;

/// Lets a finger colour a picture that is made of named parts, without ever going over their edges.
///
/// Its owner registers the parts, chooses what strokes do, and hands it its own touches. A stroke shows as it is made,
/// and sinks into the parts when it ends.
class HVDrawLayer : public QFLayer {
public:
    /// Null for an empty size, or without the brush.
    static HVDrawLayer* create(Size size) { return makeWithInit<HVDrawLayer>(size); }

    /// Makes a part in the shape and the place of a framework node, which stands in this layer's space or has its size.
    /// Gives the texture that holds the part's paint; null for a plain or an empty node.
    RenderTexture* addRenderTexture(const std::string& name, Node* partNode);

    // What strokes do. A file that cannot be had, or a part that is not there, changes nothing.

    /// They paint with the brush's own colours. The brush also stays for the other three.
    bool setPen(std::string_view file, float size, float step);
    /// They uncover one picture, in the middle of the layer.
    void changeCommonSprite(std::string_view file);
    /// They uncover a picture of each part's own.
    void changeRenderSprite(const std::string& name, QFSprite* sprite);
    /// They erase, in the stroke's part or in all.
    void changeToEraser(bool allParts);

    /// The empty name paints every part. `offset` leads from the finger to the pen's tip.
    void drawTouchAble(const QFTouchEvent* event, std::string_view partName, Vec2 offset);
    void drawTouchMove(const QFTouchEvent* event);
    void drawTouchEnd(const QFTouchEvent* event);
    /// Makes the stroke that is under way cover everything.
    void showFullContent();
    /// Puts all paint so far out of the eraser's reach.
    void protectRender();

    /// From now on, measures how much of the common picture is painted. Does nothing before there is one.
    void enableDrawFinish(Size cellSize);
    /// See `HVEraserLayer::isEraseFinish`.
    bool isDrawFinish(float ratio, int intervalMs);

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    enum class Mode { Eraser, Pen, CommonSprite, RenderSprites };

    struct Part {
        RenderTexture* paint = nullptr;
        Ref<Node> shape;
        Ref<QFSprite> picture;
    };

    friend struct Factory;
    using QFLayer::init;
    bool init(Size size);
    RenderTexture* createRender(Size size, Vec2 position, int z);
    bool isInStroke(const std::string& partName) const;
    /// Holds every stamp that the pen may have made near its tip.
    Rect boxRoundPen() const;
    void onStrokeChanged(const Rect& box);
    void eraseFromParts(const Rect& box);
    void composeStroke(const Rect& box);

    /// Hidden: it holds the bare stroke.
    QFCanvas* m_canvas = nullptr;
    /// The stroke as it is seen, cut to the parts.
    RenderTexture* m_strokeRender = nullptr;
    RenderTexture* m_protectRender = nullptr;
    HVEraserLayer* m_finishChecker = nullptr;
    std::map<std::string, Part> m_parts;
    Ref<QFSprite> m_commonSprite;

    Mode m_drawMode = Mode::Pen;
    bool m_eraseAllParts = false;
    std::string m_partName;
    bool m_drawing = false;
    /// Round the whole stroke so far.
    std::optional<Rect> m_strokeBox;
    /// The stroke is composed only where it has changed, and only when somebody needs it.
    std::optional<Rect> m_staleBox;
};

}  // namespace glim
