#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/graphics/Image.h"
#include "framework/QFLayer.h"
#include "paint/QFPen.h"

namespace glim {

class RenderTexture;

enum class CanvasUndoType { Cleared, Pushed, Undone, PushedAndDropped };

/// A picture that a finger draws into with a pen.
///
/// A stroke goes straight into the picture, unless it is smoothed, temporary or made by a double pen: those are drawn
/// in a stroke texture above it until the finger lifts.
class QFCanvas : public QFLayer {
public:
    using StrokeCallback = std::function<void(QFCanvas*, const Touch&)>;
    using UndoCallback = std::function<void(QFCanvas*, CanvasUndoType)>;
    /// Oldest first, and each with its bottom row first.
    using UndoImages = std::deque<Image>;

    /// Null for a size that no texture can have.
    static QFCanvas* create(float width, float height);

    /// For every canvas: whether stamps are painted in batches, as by default, or one by one.
    static void setUseRenderQueueMode(bool queued);
    static bool isUseRenderQueueMode();

    /// What is drawn stays, in the middle, but can no longer be undone. An impossible size changes nothing.
    bool setCanvasSize(int width, int height);
    Size getCanvasSize() const { return m_canvasRender ? getContentSize() : Size(); }
    RenderTexture* getRender() const { return m_canvasRender; }
    Sprite* getCanvasSprite() const;
    void setPen(QFPen* pen);
    QFPen* getPen() const { return m_pen; }

    // Drawing with the pen, between `beginDraw` and `endDraw`. Without a pen, none of these does anything.

    void beginDraw();
    void beginDrawWithClear(float r, float g, float b, float a);
    void endDraw();
    void drawPoint(Vec2 point) { drawLine(point, point); }
    void drawLine(Vec2 from, Vec2 to);
    void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    void drawSmoothLine(const std::vector<Vec2>& points, float smoothness);
    /// With false, the stroke goes through the stroke texture even where it need not.
    void beginContinuousLine(bool tempWhenNeeded);
    /// With false, the stroke is kept just as it was drawn: not smoothed, and not dropped for being temporary.
    void endContinuousLine(bool commit);

    // The whole picture

    void clear(float r, float g, float b, float a);
    void clearWithRandomColor();
    void setRandomCanvasColorArray(std::vector<Color3> colors) { m_groundColors.setColors(std::move(colors)); }
    void drawSprite(Sprite* sprite, Vec2 position);
    /// For drawing other nodes into the picture, with `getRender()->drawNode`.
    void beginRenderVisit();
    void endRenderVisit();
    /// Top row first.
    Image getCanvasImageNew() const;
    /// Bottom row first.
    void readCanvasImage(Image& image) const;
    /// Gives `other` this picture and a copy of this pen.
    void cloneTo(QFCanvas* other) const;
    QFBase* clone(bool copyTouch, bool clonePlainChildren) override;

    // Fingers

    /// `enabled` lets the canvas take touches itself; an owner may instead hand them to the `doTouch` calls.
    void setTouchDrawEnabled(bool enabled, bool tempLine = false, bool smooth = false, bool pointOnly = false);
    bool isTouchDrawEnabled() const { return m_touchDraw.enabled; }
    /// From the finger to the pen's tip, in the canvas's space or else in the world.
    void setTouchDrawOffset(Vec2 offset, bool inNodeSpace);
    Vec2 getTouchDrawOffset() const { return m_touchDraw.offset; }
    void setTouchDrawFlipY(bool flip) { m_touchDraw.flipY = flip; }
    bool isTouchDrawFlipY() const { return m_touchDraw.flipY; }
    /// Where a stroke may start, which after each change of size is the whole canvas; or anywhere.
    void setCustomizeTouchRect(const Rect& rect) { m_touchDraw.startArea = rect; }
    void setTouchDrawOutside(bool allowed) { m_touchDraw.startsOutside = allowed; }

    void doTouchBegan(const Touch& touch);
    void doTouchMoved(const Touch& touch);
    void doTouchEnded(const Touch& touch);
    bool isTouchDrawing() const { return m_touchDrawing; }
    /// Where the finger last had the pen's tip, in the canvas's space.
    Vec2 getLastTouchDrawPoint() const { return m_lastPoint; }
    /// The raw path of a smoothed stroke, and its key points.
    const std::vector<Vec2>& getTouchDrawPoints() const { return m_touchDrawPoints; }
    const std::vector<Vec2>& getTouchDrawSmoothPoints() const { return m_touchDrawSmoothPoints; }
    static void computeBezierCurveKeyPoint(const std::vector<Vec2>& points, std::vector<Vec2>& keyPoints);

    void setOnTouchDrawBegan(StrokeCallback callback) { m_callbacks.began = std::move(callback); }
    void setOnTouchDrawBeganAfter(StrokeCallback callback) { m_callbacks.beganAfter = std::move(callback); }
    void setOnTouchDrawing(StrokeCallback callback) { m_callbacks.drawing = std::move(callback); }
    void setOnTouchDrawEnd(StrokeCallback callback) { m_callbacks.end = std::move(callback); }

    // Undo, one stroke at a time

    /// Starts with `images` on the stack. A bound below 1 leaves undo off.
    void setEnableUndo(bool enable, long maxCount, UndoImages images = {});
    bool isEnableUndo() const { return m_undoMaxCount > 0; }
    bool isUndoAble() const { return !m_undoImages.empty(); }
    int getUndoSize() const { return static_cast<int>(m_undoImages.size()); }
    void pushUndo();
    /// False, and nothing changes, when the last picture does not have the canvas's size.
    bool undo();
    void clearUndo(bool report);
    void releaseUndoTextures() { setEnableUndo(false, 0); }
    void setOnUndoChanged(UndoCallback callback) { m_callbacks.undoChanged = std::move(callback); }

    void onEnter() override;
    void onExit() override;
    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch& touch) override;

protected:
    virtual void doEventUndoChanged(CanvasUndoType type) { notify(m_callbacks.undoChanged, this, type); }

private:
    struct TouchDraw {
        bool enabled = false;
        bool tempLine = false;
        bool smooth = false;
        bool pointOnly = false;
        bool flipY = false;
        bool startsOutside = false;
        bool offsetInNodeSpace = true;
        Vec2 offset;
        Rect startArea;
    };

    struct Callbacks {
        StrokeCallback began;
        StrokeCallback beganAfter;
        StrokeCallback drawing;
        StrokeCallback end;
        UndoCallback undoChanged;
    };

    /// Empties one of the hidden working textures, which is made on first use.
    RenderTexture& freshRender(RenderTexture*& render, int z);
    /// Where the pen's stamps go now; null while a double pen opens its own layers.
    RenderTexture* strokeTarget() const;
    void copyPictureTo(RenderTexture& other) const;
    void redrawSmoothly();
    Vec2 penPointOf(const Touch& touch) const;

    RenderTexture* m_canvasRender = nullptr;
    RenderTexture* m_tempRender = nullptr;
    RenderTexture* m_penRender1 = nullptr;
    RenderTexture* m_penRender2 = nullptr;
    /// Between `beginDraw` and `endDraw`.
    Ref<RenderTexture> m_openRender;
    QFPen* m_pen = nullptr;
    PenColors m_groundColors;

    TouchDraw m_touchDraw;
    Callbacks m_callbacks;
    bool m_touchDrawing = false;
    Vec2 m_lastPoint;
    std::vector<Vec2> m_touchDrawPoints;
    std::vector<Vec2> m_touchDrawSmoothPoints;

    UndoImages m_undoImages;
    long m_undoMaxCount = 0;
};

}  // namespace glim
