/*
 * Turns lines and curves into evenly spaced stamps of one sprite. The line and curve calls end in
 * walk, which measures from the last stamp and has stamp choose colour, angle and size before the
 * sprite is visited. A depth counter tells where a run of stamps begins: the outermost
 * beginDrawStep raises m_firstPoint, and a stroke holds the counter above zero until
 * endDrawContinuousLine, so the calls in between continue one run.
 */
#include "paint/QFPen.h"

#include <algorithm>

#include "bridge/Geometry.h"
#include "bridge/Time.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/RenderTexture.h"
#include "paint/Smoothing.h"

namespace glim {
namespace {

/// A curve is walked as chords of about this length.
constexpr int kChordLength = 4;

}  // namespace

bool QFPen::init(std::string_view file) {
    m_penImageFileName = file;
    m_penSprite = QFPenSprite::create(file);
    return m_penSprite != nullptr;
}

QFPen* QFPen::clone() const {
    QFPen* copy = create(m_penImageFileName);
    if (!copy) return nullptr;
    copy->setPenSize(getPenSize());
    // Must follow setPenSize, which collapses the random range to a single value.
    copy->setRandomPenSize(m_minPenSize, m_maxPenSize);
    copy->setPenColor(getPenColor());
    copy->setPenOpacity(getPenOpacity());
    copy->setPenBlendMode(getPenBlendMode());
    copy->setDrawStep(m_drawStep);
    return copy;
}

void QFPen::setPenSize(float scale) {
    m_minPenSize = m_maxPenSize = scale;
    m_penSprite->setScale(scale);
}

void QFPen::setRandomPenSize(float min, float max) {
    if (min == max) return setPenSize(min);
    m_minPenSize = min;
    m_maxPenSize = max;
}

int QFPen::getPenTextureSize() const {
    const Size size = m_penSprite->getContentSize();
    return static_cast<int>(std::max(size.width, size.height) * m_penSprite->getScale());
}

void QFPen::setDrawStep(int step) {
    // walk advances by this step, so a step of 0 would keep its loop from ending.
    if (step > 0) m_drawStep = step;
}

void QFPen::setSmoothPenColorEveryPoint(bool on, int steps) {
    m_colors.setSteps(steps);
    m_smoothColorEveryPoint = on;
    if (on) randomSmoothPenColor();
}

void QFPen::setSmoothPenColor(int index, int step) {
    if (m_colors.isEmpty()) return;
    m_colors.jumpTo(index, step);
    setPenColor(m_colors.current());
}

void QFPen::randomPenColor() {
    // While fading, only the place in the list moves; the brush keeps its colour until a stamp
    // sets another.
    m_smoothColorEveryPoint ? randomSmoothPenColor() : setPenColor(getPenRandomColor());
}

void QFPen::backupPenColor() {
    m_backupColor = getPenColor();
    m_backupPlace = m_colors.getPlace();
}

void QFPen::restorePenColor() {
    setPenColor(m_backupColor);
    m_colors.setPlace(m_backupPlace);
}

void QFPen::setDrawContinuousLineRender(RenderTexture* render) {
    m_continuousLineRender = render;
}

void QFPen::beginDrawContinuousLine() {
    m_autoRotatePending = m_penAutoRotate;
    m_drawContinuousLine = true;
    m_drawStepDepth = 0;
    beginDrawStep();
}

void QFPen::endDrawContinuousLine() {
    if (!m_drawContinuousLine) return;
    // A rotation that is still pending means walk never covered a full step; a cleared
    // m_firstPoint means m_lastPoint holds a real position.
    if (std::exchange(m_autoRotatePending, false) && !m_firstPoint) {
        // The finger never moved, so its one stamp points anywhere.
        beginDraw();
        stamp(m_lastPoint, {QFUtils::randomInt(10), QFUtils::randomInt(10)});
        endDraw();
    }
    m_drawContinuousLine = false;
    endDrawStep();
}

void QFPen::drawLine(Vec2 from, Vec2 to) {
    beginDraw();
    walk(from, to);
    endDraw();
}

void QFPen::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    const float outline = start.distance(control1) + control1.distance(control2) + control2.distance(end);
    const int chords = static_cast<int>(outline) / kChordLength;
    beginDraw();
    for (int i = 0; i < chords; ++i) {
        // Only the first walk of a run uses start; later ones go on from the last stamp. An
        // outline of 41 gives 10 chords, with the curve parameter running from 0 to 0.9, and the
        // walk after the loop heads for the end.
        walk(start, cubicBezier(start, control1, control2, end, static_cast<float>(i) / static_cast<float>(chords)));
    }
    walk(start, end);
    endDraw();
}

void QFPen::drawQuadraticBezier(Vec2 start, Vec2 control, Vec2 end) {
    // The same curve as a cubic one: along one axis, 0, 3, 6 becomes 0, 2, 4, 6.
    drawBezier(start, mix(start, control, 2.0f / 3), mix(end, control, 2.0f / 3), end);
}

void QFPen::drawSmoothLine(const std::vector<Vec2>& points, float smoothness) {
    if (points.empty()) return;
    if (points.size() < 3) return drawLine(points.front(), points.back());

    const std::size_t last = points.size() - 1;
    const bool closed = points.front() == points.back();
    const auto handles = [&](std::size_t i) {
        // In a closed line the first and last points coincide, so the neighbours there are the
        // second point and the last but one.
        const bool isSeam = i == 0 || i == last;
        return Smoothing::handlesAt(points[isSeam ? last - 1 : i - 1], points[i], points[isSeam ? 1 : i + 1],
                                    smoothness);
    };
    for (std::size_t i = 0; i < last; ++i) {
        if (!closed && i == 0) {
            // An open end has no neighbour beyond it to give it a handle, so the inner point's
            // handle alone shapes this piece.
            drawQuadraticBezier(points[0], handles(1).before, points[1]);
        } else if (!closed && i + 1 == last) {
            drawQuadraticBezier(points[i], handles(i).after, points[last]);
        } else {
            drawBezier(points[i], handles(i).after, handles(i + 1).before, points[i + 1]);
        }
    }
}

void QFPen::beginDraw() {
    // This test and the one in endDraw must come out alike, or the texture's begin and end would
    // not pair up.
    if (m_continuousLineRender && m_drawContinuousLine) m_continuousLineRender->begin();
    beginDrawStep();
}

void QFPen::endDraw() {
    if (m_continuousLineRender && m_drawContinuousLine) m_continuousLineRender->end();
    endDrawStep();
}

void QFPen::beginDrawStep() {
    if (m_drawStepDepth++ == 0) m_firstPoint = true;
}

void QFPen::walk(Vec2 from, Vec2 to) {
    const bool isFirst = std::exchange(m_firstPoint, false);
    if (isFirst) m_lastPoint = from;
    // Starting at the last stamp carries the unused rest over. With a step of 4, a first line from
    // 0 to 10 stamps at 0, 4 and 8, and the next one to 13 stamps at 12.
    const Vec2 start = m_lastPoint;
    const Vec2 heading = to - start;
    const float length = heading.length();
    const bool stampsItsStart = isFirst && !m_penAutoRotate;

    if (length < static_cast<float>(m_drawStep)) {
        if (stampsItsStart) stamp(to, heading);
        // Later short moves leave m_lastPoint alone, so that their distance adds up to a full
        // step.
        if (isFirst) m_lastPoint = to;
        return;
    }
    if (std::exchange(m_autoRotatePending, false) || stampsItsStart) stamp(start, heading);
    for (int walked = m_drawStep; static_cast<float>(walked) <= length; walked += m_drawStep) {
        m_lastPoint = start + heading * (static_cast<float>(walked) / length);
        stamp(m_lastPoint, heading);
    }
}

void QFPen::stamp(Vec2 position, Vec2 heading) {
    auto& random = service<Random>();
    m_penSprite->setPosition(position);
    if (m_randomColorEveryPoint) {
        setPenColor(getPenRandomColor());
    } else if (m_smoothColorEveryPoint) {
        setPenColor(getNextSmoothPenColor());
    }
    // A random angle takes precedence over the direction of the stroke.
    if (m_randomRotateRange > 0) {
        setPenRotate(static_cast<float>(random.between(1 - m_randomRotateRange, m_randomRotateRange)));
    } else if (m_penAutoRotate) {
        setPenRotate(-QFUtils::twoPointDegreeNormal(heading, {}));
    }
    if (m_minPenSize != m_maxPenSize) m_penSprite->setScale(random.range(m_minPenSize, m_maxPenSize));
    m_penSprite->visit(service<Renderer>(), {});
}

}  // namespace glim
