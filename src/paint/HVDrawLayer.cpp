/*
 * Turns touches into paint that keeps to the shapes of registered parts. A hidden canvas collects
 * the bare stroke, and each change widens a box round the whole stroke and a box round what still
 * has to be composed. `visit` composes that stale box before a frame is drawn; when the stroke
 * ends, its whole box is composed again and drawn into the texture of each part it concerns.
 * Erasing skips this and takes paint from the parts at every touch. Moves and ends count only
 * after `drawTouchAble`.
 */
#include "paint/HVDrawLayer.h"

#include <cmath>

#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "framework/QFSprite.h"
#include "paint/HVEraserLayer.h"
#include "paint/QFCanvas.h"

namespace glim {
namespace {

// Protected paint lies under the parts, so later strokes cover it, while the live stroke lies over
// the parts it will sink into.
enum ZOrder { kProtectedZ = 10, kPartZ = 20, kStrokeZ = 30, kCheckerZ = 1000 };

/// A shorter part name stands for every part.
constexpr std::size_t kShortestPartName = 3;

constexpr BlendFunc kBlendClear{BlendFactor::Zero, BlendFactor::Zero};

/// Opens one of the layer's textures for drawing within `box` alone. Gives the way from the layer's space into it.
Transform beginWithin(RenderTexture& target, const Rect& box) {
    // A texture of 100 by 100 that sits at (150, 200) gives a shift of (-100, -150), so the
    // layer's point (150, 200) falls on the texture's middle, (50, 50). The target stays open, and
    // the caller must end it.
    const Transform toTarget = Transform::translation(target.getTexture()->getSize().center() - target.getPosition());
    target.begin();
    service<Renderer>().pushClip(box, toTarget);
    return toTarget;
}

/// Draws what one of the layer's textures has within `box` into another, where it lies over it.
void drawOver(RenderTexture& source, RenderTexture& target, const Rect& box) {
    target.drawNode(source, beginWithin(target, box));
    target.end();
}

void widen(std::optional<Rect>& box, const Rect& more) {
    box = box ? box->united(more) : more;
}

}  // namespace

bool HVDrawLayer::init(Size size) {
    m_canvas = QFCanvas::create(size.width, size.height);
    QFPen* pen = QFPen::create(kSolidBrush);
    if (!m_canvas || !pen || !QFLayer::init()) return false;
    m_canvas->setPen(pen);
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    m_canvas->setVisible(false);
    addChild(m_canvas);
    m_strokeRender = createRender(size, m_canvas->getCanvasSize().center(), kStrokeZ);
    m_strokeRender->setVisible(false);
    return true;
}

RenderTexture* HVDrawLayer::createRender(Size size, Vec2 position, int z) {
    RenderTexture* render = RenderTexture::create(size);
    if (render) render->setPosition(position);
    addChild(render, z);
    return render;
}

RenderTexture* HVDrawLayer::addRenderTexture(const std::string& name, Node* partNode) {
    QFBase* source = convertToQFBase(partNode);
    if (!source) return nullptr;
    const Size size = partNode->getContentSize();
    // A node within one point of the layer's size is centred by its size alone, wherever it
    // stands: in a layer of 300 by 200, one of 299.5 by 200 goes to (149.75, 100). Other nodes
    // keep the middle of their bounding box.
    const bool fillsLayer =
        std::abs(size.width - getContentSize().width) <= 1 && std::abs(size.height - getContentSize().height) <= 1;
    const Vec2 middle = fillsLayer ? size.center() : partNode->getBoundingBox().center();
    RenderTexture* paint = createRender(size, middle, kPartZ);
    if (!paint) return nullptr;

    Part& part = m_parts[name];
    if (!part.paint) part.paint = paint;
    part.shape = source->clone(false, false)->nodeInstance();
    part.shape->setIgnoreAnchorPointForPosition(false);
    part.shape->setAnchorPoint(kAnchorCenter);
    part.shape->setPosition(middle);
    part.shape->setVisible(true);
    return paint;
}

bool HVDrawLayer::setPen(std::string_view file, float size, float step) {
    QFPen* pen = QFPen::create(file);
    if (!pen) return false;
    pen->setPenSize(size);
    pen->setDrawStep(static_cast<int>(step));
    m_canvas->setPen(pen);
    m_drawMode = Mode::Pen;
    return true;
}

void HVDrawLayer::changeCommonSprite(std::string_view file) {
    QFSprite* picture = QFSprite::create(file);
    if (!picture) return;
    picture->setBlendFunc(kBlendInside);
    picture->setPosition(getContentSize().center());
    // Stored before the mode changes, and no method takes it away again, so `composeStroke` can
    // count on a picture in this mode.
    m_commonSprite = picture;
    m_drawMode = Mode::CommonSprite;
    director().purgeCachedData();
}

void HVDrawLayer::changeRenderSprite(const std::string& name, QFSprite* sprite) {
    const auto part = m_parts.find(name);
    if (part == m_parts.end() || !sprite) return;
    sprite->setBlendFunc(kBlendInside);
    sprite->setPosition(part->second.paint->getPosition());
    part->second.picture = sprite;
    m_drawMode = Mode::RenderSprites;
    director().purgeCachedData();
}

void HVDrawLayer::changeToEraser(bool allParts) {
    m_eraseAllParts = allParts;
    m_drawMode = Mode::Eraser;
}

// With the eraser, the flag decides about parts other than the named one; in the other modes, a
// name under three characters does. So "" or "ab" paints every part and "arm" only its own, while
// erasing "ab" without the flag touches only "ab".
bool HVDrawLayer::isInStroke(const std::string& partName) const {
    return partName == m_partName ||
           (m_drawMode == Mode::Eraser ? m_eraseAllParts : m_partName.size() < kShortestPartName);
}

void HVDrawLayer::drawTouchAble(const QFTouchEvent* event, std::string_view partName, Vec2 offset) {
    m_partName = partName;
    m_drawing = true;
    m_canvas->setTouchDrawOffset(offset, true);
    m_canvas->doTouchBegan(*event->touch);
    if (m_finishChecker) m_finishChecker->eraseTouchBegin(event, offset);
    onStrokeChanged(boxRoundPen());
}

void HVDrawLayer::drawTouchMove(const QFTouchEvent* event) {
    if (!m_drawing) return;
    // Taken before the move overwrites the last point, so that the two boxes together hold the
    // whole segment. From (50, 50) to (80, 50) with a reach of 14, that is x from 36 to 94 and y
    // from 36 to 64.
    const Rect before = boxRoundPen();
    m_canvas->doTouchMoved(*event->touch);
    if (m_finishChecker) m_finishChecker->eraseTouchMove(event);
    onStrokeChanged(before.united(boxRoundPen()));
}

void HVDrawLayer::drawTouchEnd(const QFTouchEvent* event) {
    if (!std::exchange(m_drawing, false)) return;
    m_canvas->doTouchEnded(*event->touch);
    if (m_finishChecker) m_finishChecker->eraseTouchEnd(event);

    const Rect box = std::exchange(m_strokeBox, {}).value_or(Rect());
    if (m_drawMode != Mode::Eraser) {
        composeStroke(box);
        for (const auto& [name, part] : m_parts) {
            if (isInStroke(name)) drawOver(*m_strokeRender, *part.paint, box);
        }
    }
    // Dropped so that the next `visit` does not compose and show again the stroke that has just
    // sunk in.
    m_staleBox.reset();
    m_strokeRender->setVisible(false);
    m_strokeRender->clear();
    m_canvas->clear(0, 0, 0, 0);
    director().purgeCachedData();
}

void HVDrawLayer::showFullContent() {
    if (!m_drawing) return;
    m_canvas->clear(1, 0, 0, 1);
    onStrokeChanged(getSelfRectInNode());
}

Rect HVDrawLayer::boxRoundPen() const {
    // The last stamp may lag a step behind the tip.
    const QFPen& pen = *m_canvas->getPen();
    const int reach = pen.getPenTextureSize() / 2 + pen.getDrawStep() + 1;
    return Rect(m_canvas->getLastTouchDrawPoint(), Size()).expanded(static_cast<float>(reach));
}

void HVDrawLayer::onStrokeChanged(const Rect& box) {
    widen(m_strokeBox, box);
    // The eraser works at once and leaves nothing stale. Paint only widens the box, so several
    // moves between two frames are composed in one go.
    if (m_drawMode == Mode::Eraser) return eraseFromParts(box);
    widen(m_staleBox, box);
}

void HVDrawLayer::eraseFromParts(const Rect& box) {
    m_canvas->getCanvasSprite()->setBlendFunc(kBlendErase);
    for (const auto& [name, part] : m_parts) {
        if (isInStroke(name)) drawOver(*m_canvas->getRender(), *part.paint, box);
    }
}

// The order matters: empty the box, lay down the shapes, let the stroke act on their alpha, then
// let the pictures colour what is left. Before the shapes, the stroke would find only an emptied
// box.
void HVDrawLayer::composeStroke(const Rect& box) {
    m_strokeRender->setVisible(true);
    beginWithin(*m_strokeRender, box);
    // A plain clear would not keep to the box.
    m_canvas->getCanvasSprite()->setBlendFunc(kBlendClear);
    m_strokeRender->drawNode(*m_canvas->getRender());
    for (const auto& [name, part] : m_parts) {
        if (isInStroke(name)) m_strokeRender->drawNode(*part.shape);
    }

    // The shapes have left their alpha. The stroke either colours it, or cuts it down for a picture to colour.
    m_canvas->getCanvasSprite()->setBlendFunc(m_drawMode == Mode::Pen ? kBlendInside : kBlendMask);
    m_strokeRender->drawNode(*m_canvas->getRender());
    if (m_drawMode == Mode::CommonSprite) m_strokeRender->drawNode(*m_commonSprite);
    for (const auto& [name, part] : m_parts) {
        const bool uncovers = m_drawMode == Mode::RenderSprites && part.picture && isInStroke(name);
        if (uncovers) m_strokeRender->drawNode(*part.picture);
    }
    m_strokeRender->end();
}

void HVDrawLayer::protectRender() {
    if (!m_protectRender) m_protectRender = createRender(getContentSize(), m_strokeRender->getPosition(), kProtectedZ);
    // Each part's paint is copied before it is emptied. The eraser goes through `m_parts` alone,
    // which does not hold the protected texture.
    for (const auto& [name, part] : m_parts) {
        drawOver(*part.paint, *m_protectRender, getSelfRectInNode());
        part.paint->clear();
    }
}

void HVDrawLayer::enableDrawFinish(Size cellSize) {
    if (m_finishChecker || !m_commonSprite) return;
    m_finishChecker = HVEraserLayer::create(QFSprite::create(m_commonSprite->getSpriteFileName()), cellSize);
    if (!m_finishChecker) return;
    m_finishChecker->setPosition(getContentSize().center());
    m_finishChecker->setVisible(false);
    addChild(m_finishChecker, kCheckerZ);
}

bool HVDrawLayer::isDrawFinish(float ratio, int intervalMs) {
    return m_finishChecker && m_finishChecker->isEraseFinish(intervalMs, ratio);
}

void HVDrawLayer::visit(Renderer& renderer, const Transform& parentToWorld) {
    // Composing comes before the children are drawn, so this very frame shows the change. A hidden
    // layer keeps its stale box until it is visible again.
    if (m_staleBox && isVisible()) composeStroke(*std::exchange(m_staleBox, {}));
    QFLayer::visit(renderer, parentToWorld);
}

}  // namespace glim
