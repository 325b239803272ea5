/*
 * Converts between design points and device pixels, and does small calculations on angles and
 * rectangles. Positions go through toDevice, which adds the viewport's offset for their axis,
 * while lengths are only scaled. Scale and viewport are read from the director on each call, so a
 * stored result is out of date once they change.
 */
#include "bridge/Geometry.h"

#include <cmath>

#include "engine/scene/Director.h"

namespace glim::QFUtils {
namespace {

float pixelsPerPoint() {
    return director().getPixelsPerPoint();
}

// Truncates toward zero. With 2 pixels per point, position 10 and an offset of 30, KeepOffset
// gives 50, DropOffset 20 and DoubleOffset 80.
int toDevice(int position, float viewportOffset, QFAlignment alignment) {
    float pixel = std::fma(pixelsPerPoint(), static_cast<float>(position), viewportOffset);
    if (alignment == QFAlignment::DropOffset) pixel -= viewportOffset;
    if (alignment == QFAlignment::DoubleOffset) pixel += viewportOffset;
    return static_cast<int>(pixel);
}

}  // namespace

int design2RuntimeX(int x, QFAlignment alignment) {
    return toDevice(x, director().getViewport().x, alignment);
}

int design2RuntimeY(int y, QFAlignment alignment) {
    return toDevice(y, director().getViewport().y, alignment);
}

int design2RuntimeW(int width) {
    return static_cast<int>(pixelsPerPoint() * static_cast<float>(width));
}

int design2RuntimeH(int height) {
    return design2RuntimeW(height);
}

float runtime2DesignW(int width) {
    return static_cast<float>(width) / pixelsPerPoint();
}

float runtime2DesignH(int height) {
    return runtime2DesignW(height);
}

float twoPointRadian(Vec2 p1, Vec2 p2) {
    const Vec2 offset = p1 - p2;
    // Comes first so that equal points give 0 and not the quarter turn of a vertical line.
    if (offset.y == 0) return 0;
    return offset.x == 0 ? kPi / 2 : std::atan(offset.y / offset.x);
}

float twoPointRadianNormal(Vec2 p1, Vec2 p2) {
    if (p1 == p2) return kPi;
    const float angle = (p1 - p2).angle();
    return angle < 0 ? angle + 2 * kPi : angle;
}

float twoPointDegreeNormal(Vec2 p1, Vec2 p2) {
    return radianToDegree(twoPointRadianNormal(p1, p2));
}

float subDegree(float a, float b) {
    const float difference = std::abs(a - b);
    // Takes the shorter way round: 350 and 10 differ by 340, which gives 20.
    return difference > 180 ? 360 - difference : difference;
}

Rect& zoomRect(Rect& rect, float factor) {
    return rect = Rect::centeredAt(rect.center(), rect.size() * factor);
}

}  // namespace glim::QFUtils
