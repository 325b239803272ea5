/*
 * Repeats each stroke call on a second pen once the first has finished it. Each pen keeps its own
 * last stamp, so size, step and stroke limits are forwarded to keep the two in line. Smooth and
 * quadratic curves need no override, since QFPen builds them from the virtual drawLine and
 * drawBezier.
 */
#include "paint/QFPenDouble.h"

namespace glim {

QFPenDouble* QFPenDouble::create(std::string_view file, std::uint8_t opacity, std::string_view secondFile) {
    auto* pen = makeWithInit<QFPenDouble>(file);
    QFPen* second = QFPen::create(secondFile);
    if (!pen || !second) return nullptr;
    pen->setPenOpacity(opacity);
    pen->m_secondPen = second;
    pen->addChild(second, 1);
    return pen;
}

void QFPenDouble::setPenRender(RenderTexture* first, RenderTexture* second) {
    // Each pen opens and closes its texture within its own drawing call, so one is closed before
    // the other opens.
    setDrawContinuousLineRender(first);
    m_secondPen->setDrawContinuousLineRender(second);
}

void QFPenDouble::setPenSize(float scale) {
    QFPen::setPenSize(scale);
    m_secondPen->setPenSize(scale);
}

void QFPenDouble::setDrawStep(int step) {
    QFPen::setDrawStep(step);
    m_secondPen->setDrawStep(step);
}

void QFPenDouble::beginDrawContinuousLine() {
    QFPen::beginDrawContinuousLine();
    m_secondPen->beginDrawContinuousLine();
}

void QFPenDouble::endDrawContinuousLine() {
    QFPen::endDrawContinuousLine();
    m_secondPen->endDrawContinuousLine();
}

void QFPenDouble::drawLine(Vec2 from, Vec2 to) {
    QFPen::drawLine(from, to);
    m_secondPen->drawLine(from, to);
}

void QFPenDouble::drawBezier(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
    QFPen::drawBezier(start, control1, control2, end);
    m_secondPen->drawBezier(start, control1, control2, end);
}

}  // namespace glim
