#pragma once

#include <string>
#include <vector>

#include "paint/PenColors.h"
#include "paint/QFPenSprite.h"

namespace glim {

class RenderTexture;

/// Draws lines and curves into the open render texture as a row of stamps of one brush.
///
/// Within a stroke each call goes on from the last stamp, so that the stamps stay evenly spaced; outside one, each call
/// starts afresh.
class QFPen : public Node {
public:
    /// Null when the brush cannot be had.
    static QFPen* create(std::string_view file) { return makeWithInit<QFPen>(file); }
    using Node::init;
    virtual bool init(std::string_view file);
    /// A plain pen with the same brush, size, colour, opacity, blend and step.
    virtual QFPen* clone() const;
    virtual bool isDoublePen() const { return false; }

    // The brush

    const std::string& getPenImageFileName() const { return m_penImageFileName; }
    virtual void setPenSize(float scale);
    virtual float getPenSize() const { return m_penSprite->getScale(); }
    void setRandomPenSize(float min, float max);
    /// The longer side of a stamp.
    int getPenTextureSize() const;
    void setPenColor(Color3 color) { m_penSprite->setColor(color); }
    Color3 getPenColor() const { return m_penSprite->getColor(); }
    void setPenOpacity(std::uint8_t opacity) { m_penSprite->setOpacity(opacity); }
    std::uint8_t getPenOpacity() const { return m_penSprite->getOpacity(); }
    void setPenRotate(float degrees) { m_penSprite->setRotation(degrees); }
    float getPenRotation() const { return m_penSprite->getRotation(); }
    void setPenBlendMode(BlendFunc blend) { m_penSprite->setBlendFunc(blend); }
    BlendFunc getPenBlendMode() const { return m_penSprite->getBlendFunc(); }
    void setPenEraserMode(bool erases) { setPenBlendMode(erases ? kBlendErase : kBlendNormal); }
    /// The distance between two stamps. Less than 1 is ignored.
    virtual void setDrawStep(int step);
    int getDrawStep() const { return m_drawStep; }

    // A colour for each stamp

    void setPenColorArray(std::vector<Color3> colors) { m_colors.setColors(std::move(colors)); }
    void setRandomPenColorEveryPoint(bool on) { m_randomColorEveryPoint = on; }
    bool isRandomPenColorEveryPoint() const { return m_randomColorEveryPoint; }
    Color3 getPenRandomColor() const { return m_colors.random(); }
    /// Fades through the list, with `steps` stamps from one colour to the next.
    void setSmoothPenColorEveryPoint(bool on, int steps);
    bool isSmoothPenColorEveryPoint() const { return m_smoothColorEveryPoint; }
    void randomSmoothPenColor() { m_colors.jumpAnywhere(); }
    Color3 getNextSmoothPenColor() { return m_colors.next(); }
    /// Does nothing while the list is empty.
    void setSmoothPenColor(int index, int step);
    virtual void randomPenColor();
    virtual void backupPenColor();
    virtual void restorePenColor();

    // An angle for each stamp

    /// Up to `range` degrees either way. A range below 1 turns nothing.
    void setRandomPenRotate(bool on, int range) { m_randomRotateRange = on ? range : 0; }
    /// Turns each stamp's x axis along the stroke.
    void setPenAutoRotate(bool on) { m_penAutoRotate = on; }
    bool isPenAutoRotate() const { return m_penAutoRotate; }

    // Drawing

    virtual void beginDrawContinuousLine();
    virtual void endDrawContinuousLine();
    bool isDrawContinuousLine() const { return m_drawContinuousLine; }
    /// A texture that the pen opens by itself for whatever it draws within a stroke.
    void setDrawContinuousLineRender(RenderTexture* render);

    virtual void drawLine(Vec2 from, Vec2 to);
    virtual void drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end);
    void drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end);
    /// A curve through the points, closed when the last is the first. A smoothness of 0 follows the corners.
    void drawSmoothLine(const std::vector<Vec2>& points, float smoothness);

private:
    void beginDraw();
    void endDraw();
    void beginDrawStep();
    void endDrawStep() { --m_drawStepDepth; }
    void walk(Vec2 from, Vec2 to);
    void stamp(Vec2 position, Vec2 heading);

    std::string m_penImageFileName;
    /// The renderer copies what it is given, so one sprite serves every stamp.
    Ref<QFPenSprite> m_penSprite;
    Weak<RenderTexture> m_continuousLineRender;

    Vec2 m_lastPoint;
    bool m_firstPoint = false;
    bool m_drawContinuousLine = false;
    int m_drawStep = 1;
    int m_drawStepDepth = 0;

    PenColors m_colors;
    bool m_randomColorEveryPoint = false;
    bool m_smoothColorEveryPoint = false;
    Color3 m_backupColor = kBlack;
    PenColors::Place m_backupPlace;

    int m_randomRotateRange = 0;
    bool m_penAutoRotate = false;
    /// The stroke's first stamp still waits for a direction.
    bool m_autoRotatePending = false;
    float m_minPenSize = 1;
    float m_maxPenSize = 1;
};

}  // namespace glim
