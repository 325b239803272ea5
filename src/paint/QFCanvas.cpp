/*
 * Keeps a picture in a render texture and lets a pen stamp into it. A stroke runs from
 * `beginContinuousLine` to `endContinuousLine`; within it, each piece is drawn between `beginDraw`
 * and `endDraw`, which open and close the texture that `strokeTarget` picks: the picture itself,
 * or a temporary one that can be drawn into the picture at the end. Touches take the same path
 * from `doTouchBegan` to `doTouchEnded`, whether the canvas hears them itself or an owner passes
 * them on. With undo on, the picture is stored before a touch's first stamp.
 */
#include "paint/QFCanvas.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/graphics/Texture.h"
#include "engine/input/Touch.h"
#include "engine/scene/RenderTexture.h"
#include "paint/QFPenDouble.h"
#include "paint/Smoothing.h"

namespace glim {
namespace {

enum ZOrder { kPictureZ = 0, kStrokeZ = 10, kFirstLayerZ = 98, kSecondLayerZ = 99, kPenZ = 100 };

/// A smoothed stroke drops the samples that lie closer together.
constexpr float kLeastSampleDistance = 5;

struct DrawingMode {
    bool s_useRenderQueueMode = true;
};

void logUndo(std::string_view function, std::string_view what, int count) {
    logLine("QFUtils", fmt::format("{}: {} {}", function, what, count));
}

/// Where a texture of the canvas sits, and where a picture is copied to: the halves of the size, in whole points.
Vec2 middleOf(Size size) {
    // A size of 101 by 75 gives (50, 37).
    return {static_cast<int>(size.width) / 2, static_cast<int>(size.height) / 2};
}

/// From 0 up to 1, in steps of 2^-31.
float randomChannel() {
    return static_cast<float>(service<Random>().next() >> 1) * 0x1p-31f;
}

/// Draws the picture of a texture, hidden or not, into the middle of the open `target`.
void drawCentered(RenderTexture& picture, RenderTexture& target) {
    target.drawNode(*picture.getSprite(), Transform::translation(target.getTexture()->getSize().center()));
}

}  // namespace

QFCanvas* QFCanvas::create(float width, float height) {
    auto* canvas = makeWithInit<QFCanvas>();
    // A canvas is handed out only once it has a picture, which is why the other methods use
    // `m_canvasRender` without a test. Fractions of the size are cut off: 99.9 becomes 99.
    return canvas && canvas->setCanvasSize(static_cast<int>(width), static_cast<int>(height)) ? canvas : nullptr;
}

void QFCanvas::setUseRenderQueueMode(bool queued) {
    service<DrawingMode>().s_useRenderQueueMode = queued;
}

bool QFCanvas::isUseRenderQueueMode() {
    return service<DrawingMode>().s_useRenderQueueMode;
}

bool QFCanvas::setCanvasSize(int width, int height) {
    const Size size{width, height};
    if (m_canvasRender && size == getCanvasSize()) return true;
    // The new texture is made before anything old is touched, so a failure leaves the canvas as it
    // was.
    RenderTexture* picture = RenderTexture::create(width, height);
    if (!picture) return false;

    if (m_canvasRender) copyPictureTo(*picture);
    // The stroke's textures go next, so the pen has to end its line first. `freshRender` makes
    // them again in the new size when a stroke needs them.
    if (m_pen) m_pen->endDrawContinuousLine();
    for (RenderTexture** render : {&m_canvasRender, &m_tempRender, &m_penRender1, &m_penRender2}) {
        removeChild(std::exchange(*render, nullptr));
    }
    setContentSize(size);
    m_touchDraw.startArea = {Vec2(), size};
    m_canvasRender = picture;
    picture->setPosition(middleOf(size));
    addChild(picture, kPictureZ);
    // Pictures of the old size would no longer fit the canvas.
    if (isUndoAble()) clearUndo(true);
    return true;
}

Sprite* QFCanvas::getCanvasSprite() const {
    return m_canvasRender->getSprite();
}

void QFCanvas::setPen(QFPen* pen) {
    if (pen == m_pen) return;
    removeChild(std::exchange(m_pen, pen));
    addChild(pen, kPenZ);
}

RenderTexture& QFCanvas::freshRender(RenderTexture*& render, int z) {
    // Made on first use and then kept, but emptied on every call. It starts out hidden, and the
    // caller decides whether it shows.
    if (!render) {
        render = RenderTexture::create(getCanvasSize());
        render->setPosition(middleOf(getCanvasSize()));
        render->setVisible(false);
        addChild(render, z);
    }
    render->clear();
    return *render;
}

// Drawing with the pen

RenderTexture* QFCanvas::strokeTarget() const {
    // Outside a line, the pen stamps straight into the picture. A double pen gets no target, since
    // it fills two textures of its own that `endDraw` merges. Other lines use the temporary
    // texture only when they are to vanish or to be redrawn smoothly.
    if (!m_pen->isDrawContinuousLine()) return m_canvasRender;
    if (m_pen->isDoublePen()) return nullptr;
    return (m_touchDraw.tempLine || m_touchDraw.smooth) && m_tempRender ? m_tempRender : m_canvasRender;
}

void QFCanvas::beginDraw() {
    // A second begin while a texture is open is ignored, so pairs do not nest: the first `endDraw`
    // closes it.
    if (!m_pen || m_openRender) return;
    m_openRender = strokeTarget();
    if (m_openRender) m_openRender->begin();
}

void QFCanvas::beginDrawWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    beginDraw();
}

void QFCanvas::endDraw() {
    // With nothing open, only a double pen's line gets past the tests below. Its two textures hold
    // the line so far, so the temporary one is emptied and put together anew, the second layer
    // over the first.
    if (const Ref<RenderTexture> open = std::exchange(m_openRender, nullptr)) return open->end();
    if (!m_pen || strokeTarget() || !m_penRender1 || !m_tempRender) return;
    m_tempRender->beginWithClear();
    drawCentered(*m_penRender1, *m_tempRender);
    drawCentered(*m_penRender2, *m_tempRender);
    m_tempRender->end();
}

void QFCanvas::drawLine(Vec2 from, Vec2 to) {
    if (m_pen) m_pen->drawLine(from, to);
}

void QFCanvas::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    if (m_pen) m_pen->drawBezier(start, control1, control2, end);
}

void QFCanvas::drawSmoothLine(const std::vector<Vec2>& points, float smoothness) {
    if (m_pen) m_pen->drawSmoothLine(points, smoothness);
}

void QFCanvas::beginContinuousLine(bool tempWhenNeeded) {
    if (!m_pen) return;
    auto* doublePen = dynamic_cast<QFPenDouble*>(m_pen);
    if (doublePen) {
        doublePen->setPenRender(&freshRender(m_penRender1, kFirstLayerZ), &freshRender(m_penRender2, kSecondLayerZ));
    }
    // A double pen needs the temporary texture in any case, because `endDraw` merges its two
    // layers there.
    if (!tempWhenNeeded || doublePen || m_touchDraw.tempLine || m_touchDraw.smooth) {
        freshRender(m_tempRender, kStrokeZ).setVisible(true);
    }
    m_pen->beginDrawContinuousLine();
}

void QFCanvas::endContinuousLine(bool commit) {
    if (!m_pen) return;
    // A visible texture means that a stroke is waiting. Committing a `tempLine` stroke only hides
    // it, and its pixels stay until `freshRender` empties them; other waiting strokes are drawn
    // into the picture.
    const bool hasStroke = m_tempRender && m_tempRender->isVisible();
    const bool isDropped = commit && m_touchDraw.tempLine;
    if (hasStroke && commit && !isDropped && m_touchDraw.smooth) redrawSmoothly();

    // Before the stroke is committed, because a pen that turns along it may still owe its only stamp.
    beginDraw();
    // The line must still be open at `beginDraw`, or `strokeTarget` would send the last stamp
    // straight into the picture.
    m_pen->endDrawContinuousLine();
    endDraw();

    if (hasStroke) {
        m_tempRender->setVisible(false);
        if (!isDropped) {
            m_canvasRender->begin();
            drawCentered(*m_tempRender, *m_canvasRender);
            m_canvasRender->end();
        }
    }
    if (auto* doublePen = dynamic_cast<QFPenDouble*>(m_pen)) doublePen->setPenRender(nullptr, nullptr);
}

void QFCanvas::redrawSmoothly() {
    // Goes back to the colour saved at the first touch, so that the smooth line starts from the
    // same one. Beginning the line again then empties the temporary texture, which removes the
    // rough line.
    m_pen->restorePenColor();
    computeBezierCurveKeyPoint(m_touchDrawPoints, m_touchDrawSmoothPoints);
    beginContinuousLine(true);
    beginDraw();
    drawSmoothLine(m_touchDrawSmoothPoints, 0);
    endDraw();
}

void QFCanvas::computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& keyPoints) {
    keyPoints = Smoothing::keyPointsOf(points);
}

// The whole picture

void QFCanvas::clear(float r, float g, float b, float a) {
    m_canvasRender->clear({r, g, b, a});
}

void QFCanvas::clearWithRandomColor() {
    if (!m_groundColors.isEmpty()) return m_canvasRender->clear(toFloats(withAlpha(m_groundColors.random())));
    const float red = randomChannel();
    const float green = randomChannel();
    m_canvasRender->clear({red, green, randomChannel(), 1});
}

void QFCanvas::drawSprite(Sprite* sprite, Vec2 position) {
    sprite->setPosition(position);
    beginRenderVisit();
    m_canvasRender->drawNode(*sprite);
    endRenderVisit();
}

void QFCanvas::beginRenderVisit() {
    m_canvasRender->begin();
}

void QFCanvas::endRenderVisit() {
    m_canvasRender->end();
}

Image QFCanvas::getCanvasImageNew() const {
    return m_canvasRender->toImage();
}

void QFCanvas::readCanvasImage(Image& image) const {
    m_canvasRender->readImage(image);
}

void QFCanvas::copyPictureTo(RenderTexture& other) const {
    // A new sprite is used because callers may have changed the blending of the one that
    // `getCanvasSprite` gives. Nothing is scaled: a picture of 100 by 100 copied into 60 by 60
    // loses 20 points on every side.
    Sprite* plain = Sprite::createWithTexture(m_canvasRender->getTexture());
    plain->setFlippedY(true);
    plain->setPosition(middleOf(other.getTexture()->getSize()));
    other.beginWithClear();
    other.drawNode(*plain);
    other.end();
}

void QFCanvas::cloneTo(QFCanvas* other) const {
    copyPictureTo(*other->m_canvasRender);
    other->setPen(m_pen ? m_pen->clone() : nullptr);
}

QFBase* QFCanvas::clone(bool copyTouch, bool clonePlainChildren) {
    QFCanvas* copy = create(getCanvasSize().width, getCanvasSize().height);
    if (!copy) return nullptr;
    copy->setIgnoreAnchorPointForPosition(isIgnoreAnchorPointForPosition());
    copyProperties(this, copy, copyTouch);
    cloneTo(copy);
    copy->m_touchDraw = m_touchDraw;
    copy->m_touchDraw.offsetInNodeSpace = true;
    // The copy takes over the undo limit but none of the stored pictures.
    copy->m_undoMaxCount = m_undoMaxCount;
    if (copyTouch) copy->m_callbacks = m_callbacks;
    cloneSubNodes(this, copy, copyTouch, clonePlainChildren);
    return copy;
}

// Fingers

void QFCanvas::setTouchDrawEnabled(bool enabled, bool tempLine, bool smooth, bool pointOnly) {
    m_touchDraw.enabled = enabled;
    m_touchDraw.tempLine = tempLine;
    m_touchDraw.smooth = smooth;
    m_touchDraw.pointOnly = pointOnly;
}

void QFCanvas::setTouchDrawOffset(Vec2 offset, bool inNodeSpace) {
    m_touchDraw.offset = offset;
    m_touchDraw.offsetInNodeSpace = inNodeSpace;
}

Vec2 QFCanvas::penPointOf(const Touch& touch) const {
    // On an unrotated canvas at scale 2, an offset of (0, 40) moves the pen by 40 canvas points in
    // node space, but by only 20 when it is added in the world.
    const Vec2 point = m_touchDraw.offsetInNodeSpace ? convertToNodeSpace(touch.location) + m_touchDraw.offset
                                                     : convertToNodeSpace(touch.location + m_touchDraw.offset);
    // A canvas that is scaled to nothing sees every finger far away, and a line to there would never end.
    const Vec2 near = getSelfRectInNode().expanded(Image::kMaxSide).clamp(point);
    // With a height of 200, a flipped y of 30 becomes 170.
    return {near.x, m_touchDraw.flipY ? getCanvasSize().height - near.y : near.y};
}

void QFCanvas::doTouchBegan(const Touch& touch) {
    if (!m_pen) return;
    m_touchDrawing = true;
    m_lastPoint = penPointOf(touch);
    notify(m_callbacks.began, this, touch);
    // Comes before the first stamp, so that undoing removes the whole stroke. The pen is tested
    // again below because the listener has run in between and may have changed it.
    pushUndo();
    if (m_touchDraw.smooth && m_pen) {
        m_touchDrawPoints = {m_lastPoint};
        m_touchDrawSmoothPoints.clear();
        m_pen->backupPenColor();
    }
    beginContinuousLine(true);
    beginDraw();
    drawPoint(m_lastPoint);
    endDraw();
    notify(m_callbacks.beganAfter, this, touch);
}

void QFCanvas::doTouchMoved(const Touch& touch) {
    if (!m_pen || !m_touchDrawing || m_touchDraw.pointOnly) return;
    const Vec2 point = penPointOf(touch);
    if (m_touchDraw.smooth) {
        // A dropped sample leaves `m_lastPoint` alone, so short moves add up: after two of 3
        // points in one direction the distance is 6, and the second is kept.
        if (point.distance(m_lastPoint) < kLeastSampleDistance) return;
        m_touchDrawPoints.push_back(point);
    }
    beginDraw();
    drawLine(std::exchange(m_lastPoint, point), point);
    endDraw();
    notify(m_callbacks.drawing, this, touch);
}

void QFCanvas::doTouchEnded(const Touch& touch) {
    if (!m_touchDrawing) return;
    endContinuousLine(true);
    notify(m_callbacks.end, this, touch);
    // Reset last, so `touchBegan` refuses a new finger until the listener has returned.
    m_touchDrawing = false;
}

void QFCanvas::onEnter() {
    QFLayer::onEnter();
    addTouchEventListener(true, false);
}

void QFCanvas::onExit() {
    removeTouchEventListener();
    // The finger's end will not be heard, and a stroke left open would refuse every later one.
    if (std::exchange(m_touchDrawing, false)) endContinuousLine(true);
    QFLayer::onExit();
}

bool QFCanvas::touchBegan(const Touch& touch) {
    if (!m_touchDraw.enabled || !isEnabled() || m_touchDrawing) return false;
    // The pen's tip must lie in the area, offset included, and not the finger.
    if (!m_touchDraw.startsOutside && !m_touchDraw.startArea.contains(penPointOf(touch))) return false;
    QFLayer::touchBegan(touch);
    doTouchBegan(touch);
    return true;
}

void QFCanvas::touchMoved(const Touch& touch) {
    if (!m_touchDraw.enabled) return;
    QFLayer::touchMoved(touch);
    doTouchMoved(touch);
}

void QFCanvas::touchEnded(const Touch& touch) {
    // Runs even when drawing was disabled in mid-stroke, so that the stroke is still closed.
    QFLayer::touchEnded(touch);
    doTouchEnded(touch);
}

// Undo

void QFCanvas::setEnableUndo(bool enable, long maxCount, UndoImages images) {
    m_undoMaxCount = enable ? maxCount : 0;
    m_undoImages = isEnableUndo() ? std::move(images) : UndoImages();
}

void QFCanvas::pushUndo() {
    if (!isEnableUndo()) return;
    // With a limit of 3 and 3 pictures stored, the oldest goes and the count stays 3.
    const bool isFull = getUndoSize() >= m_undoMaxCount;
    if (isFull) {
        m_undoImages.pop_front();
        logUndo("pushUndo", "pop first:", getUndoSize());
    }
    m_undoImages.push_back(m_canvasRender->toImage(false));
    doEventUndoChanged(isFull ? CanvasUndoType::PushedAndDropped : CanvasUndoType::Pushed);
    logUndo("pushUndo", "push undo:", getUndoSize());
}

bool QFCanvas::undo() {
    if (!isUndoAble()) return false;
    logUndo("undo", "undo:", getUndoSize());
    // A picture of another size would land in a corner, or nowhere.
    const Image& last = m_undoImages.back();
    if (Size(last.getWidth(), last.getHeight()) != getCanvasSize() || !m_canvasRender->replaceWithImage(last)) {
        return false;
    }
    // `last` refers into the list, so the picture is removed only after its use. A failed undo has
    // returned by now and keeps it.
    m_undoImages.pop_back();
    doEventUndoChanged(CanvasUndoType::Undone);
    return true;
}

void QFCanvas::clearUndo(bool report) {
    m_undoImages.clear();
    if (report) doEventUndoChanged(CanvasUndoType::Cleared);
}

}  // namespace glim
