/*
 * Draws a node into a canvas once, hides the node, and lets touches rub that picture out. A grid
 * of cell middles is laid over it, and each check reads the pixels back and strikes off cells
 * found transparent, so the list only shrinks. `erasePoint` relies on the pixels of the last
 * check, the first of which runs during `init`.
 */
#include "paint/HVEraserLayer.h"

#include "bridge/Time.h"
#include "engine/scene/RenderTexture.h"
#include "paint/QFCanvas.h"
#include "paint/QFRotatePen.h"

namespace glim {
namespace {

constexpr int kMostClearAlpha = 4;

}  // namespace

bool HVEraserLayer::init(Node* node, Size cellSize) {
    if (!node || cellSize.isEmpty() || !QFLayer::init()) return false;
    m_cellSize = cellSize;
    setContentSize(node->getContentSize());
    if (!initCanvas()) return false;

    setIgnoreAnchorPointForPosition(node->isIgnoreAnchorPointForPosition());
    setAnchorPoint(node->getAnchorPoint());
    setPosition(node->getPosition());
    setScale(node->getScale());
    if (Node* parent = node->getParent()) parent->addChild(this, node->getLocalZOrder() + 1);
    // Place, anchor and scale must be set before this, because the drawing undoes the layer's own
    // transform. The node is hidden only afterwards.
    renderNodeInCanvas(*node);
    node->setVisible(false);
    return true;
}

bool HVEraserLayer::initCanvas() {
    m_canvas = QFCanvas::create(getContentSize().width, getContentSize().height);
    if (!m_canvas) return false;
    // An owner that lets the canvas take fingers itself still hears them, wherever they begin.
    m_canvas->setTouchDrawOutside(true);
    m_canvas->setTouchSwallowsTouches(false);
    addChild(m_canvas);
    setPen(kSolidBrush, 1, 0);
    return true;
}

void HVEraserLayer::setPen(std::string_view brushFile, float size, float rotation) {
    QFPen* pen = QFRotatePen::create(brushFile);
    if (!pen) return;
    pen->setPenRotate(rotation);
    pen->setPenSize(size);
    pen->setPenEraserMode(true);
    m_canvas->setPen(pen);
}

void HVEraserLayer::renderNodeInCanvas(Node& node) {
    m_canvas->beginRenderVisit();
    m_canvas->getRender()->drawNode(node, getNodeToParentTransform().inverse());
    m_canvas->endRenderVisit();

    const Size size = getContentSize();
    for (int row = 0; row * m_cellSize.height < size.height; ++row) {
        for (int column = 0; column * m_cellSize.width < size.width; ++column) {
            m_cells.emplace_back((column + 0.5f) * m_cellSize.width, (row + 0.5f) * m_cellSize.height);
        }
    }
    // No cells have been counted yet, so the answer does not matter. The full pass strikes off the
    // middles that are clear from the start, and these then never count towards the ratio.
    isEraseFinish(true, 0, 1);
    m_initialCellCount = static_cast<int>(m_cells.size());
}

void HVEraserLayer::eraseTouchBegin(const QFTouchEvent* event, Vec2 offset) {
    m_canvas->setTouchDrawOffset(offset, true);
    m_canvas->doTouchBegan(*event->touch);
}

void HVEraserLayer::eraseTouchMove(const QFTouchEvent* event) {
    m_canvas->doTouchMoved(*event->touch);
}

void HVEraserLayer::eraseTouchEnd(const QFTouchEvent* event) {
    m_canvas->doTouchEnded(*event->touch);
}

bool HVEraserLayer::erasePoint(Vec2 worldPoint) {
    const Vec2 point = convertToNodeSpace(worldPoint);
    // The pixels are those of the last check, so a spot rubbed out since then still counts as
    // there and can be bitten again.
    if (point.distance(m_lastErasePoint) <= m_cellSize.width || wasClearAt(point)) return false;
    m_lastErasePoint = point;
    m_canvas->beginDraw();
    m_canvas->drawPoint(point);
    m_canvas->endDraw();
    return true;
}

void HVEraserLayer::eraseAll() {
    // With no cells left, later checks have nothing to count.
    m_cells.clear();
    m_canvas->clear(0, 0, 0, 0);
}

bool HVEraserLayer::isEraseFinish(bool fullPass, int intervalMs, float ratio) {
    if (intervalMs > 0 && !QFUtils::canClick("erase_check", intervalMs)) return false;
    // Of 200 cells at a ratio of 0.75, 50 may stay. Finding a 51st settles the answer, so without
    // a full pass the remaining cells are kept unread.
    const int allowed = static_cast<int>((1.0f - ratio) * static_cast<float>(m_initialCellCount));
    m_canvas->readCanvasImage(m_canvasImage);

    int left = 0;
    std::erase_if(m_cells, [&](Vec2 cell) {
        if ((!fullPass && left > allowed) || !isInsidePicture(cell)) return false;
        if (wasClearAt(cell)) return true;
        ++left;
        return false;
    });
    return left <= allowed;
}

bool HVEraserLayer::isInsidePicture(Vec2 point) const {
    const Size size{m_canvasImage.getWidth(), m_canvasImage.getHeight()};
    return point.x > 0 && point.y > 0 && point.x < size.width && point.y < size.height;
}

bool HVEraserLayer::wasClearAt(Vec2 point) const {
    // Points outside are answered first, since they have no pixel to read.
    return !isInsidePicture(point) ||
           m_canvasImage.at(static_cast<int>(point.x), static_cast<int>(point.y)).a <= kMostClearAlpha;
}

}  // namespace glim
