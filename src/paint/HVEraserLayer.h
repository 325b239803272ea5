#pragma once

#include <vector>

#include "engine/graphics/Image.h"
#include "framework/QFLayer.h"

namespace glim {

class QFCanvas;

inline constexpr std::string_view kSolidBrush = "pen/solid_brush.png";

/// Stands in for a node with a picture of it that can be rubbed out, and tells how much of that is gone.
///
/// The measure is a grid: a cell is gone, for good, once the pixel in its middle has been seen transparent.
class HVEraserLayer : public QFLayer {
public:
    /// Takes the node's place, just in front of it, and hides it. For a node without a parent the caller adds the
    /// layer. Null for an empty node or cell.
    static HVEraserLayer* create(Node* node, Size cellSize) { return makeWithInit<HVEraserLayer>(node, cellSize); }

    /// A brush that cannot be had changes nothing.
    void setPen(std::string_view brushFile, float size, float rotation);

    /// `offset` leads from the finger to the eraser's tip.
    void eraseTouchBegin(const QFTouchEvent* event, Vec2 offset);
    void eraseTouchMove(const QFTouchEvent* event);
    void eraseTouchEnd(const QFTouchEvent* event);
    /// Takes one bite. False within a cell's width of the last one, and where the last check found nothing left.
    bool erasePoint(Vec2 worldPoint);
    void eraseAll();

    /// Whether `ratio` of the picture's cells are gone. It reads the picture back, so it answers false without looking
    /// until `intervalMs` have passed since any layer's last check.
    bool isEraseFinish(int intervalMs, float ratio) { return isEraseFinish(false, intervalMs, ratio); }
    /// Without `fullPass` it stops looking as soon as too much is left.
    bool isEraseFinish(bool fullPass, int intervalMs, float ratio);
    /// The middles of the cells that have not been seen gone, in the layer's space.
    const std::vector<Vec2>& getCells() const { return m_cells; }

private:
    friend struct Factory;
    using QFLayer::init;
    bool init(Node* node, Size cellSize);
    bool initCanvas();
    void renderNodeInCanvas(Node& node);
    bool isInsidePicture(Vec2 point) const;
    bool wasClearAt(Vec2 point) const;

    QFCanvas* m_canvas = nullptr;
    /// As of the last check, bottom row first.
    Image m_canvasImage;
    std::vector<Vec2> m_cells;
    int m_initialCellCount = 0;
    Size m_cellSize;
    Vec2 m_lastErasePoint;
};

}  // namespace glim
