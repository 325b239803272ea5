/*
 * Draws a picture as up to nine quads. getMiddleSlice finds the part that stretches, cut turns
 * each axis into positions in the node and fractions of the picture, and cell joins neighbouring
 * cuts into boxes. With slicing off the caps are zero, so the same path leaves only the middle
 * cell to draw.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

#include "engine/graphics/Renderer.h"

namespace glim {
namespace {

/// The four cuts along one axis: where they lie in the node, and as fractions of the picture.
struct Cuts {
    std::array<float, 4> points;
    std::array<float, 4> fractions;
};

/// Caps that do not fit shrink together.
Cuts cut(float length, float pictureLength, float firstCap, float lastCap) {
    const float caps = firstCap + lastCap;
    // Caps of 30 and 10 in a length of 20 are halved to 15 and 5, which leaves no middle.
    const float shrink = caps > length ? length / caps : 1;
    // The fractions ignore the shrinking, so a cap that does not fit is squeezed, not cropped. A
    // picture of 60 with caps of 30 and 10 in a length of 100 is cut at 0, 30, 90, 100 and at 0,
    // 0.5, 0.83, 1.
    return {{0, firstCap * shrink, length - lastCap * shrink, length},
            {0, firstCap / pictureLength, 1 - lastCap / pictureLength, 1}};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create() {
    return make<NineSliceSprite>();
}

NineSliceSprite* NineSliceSprite::create(std::string_view file) {
    NineSliceSprite* sprite = create();
    return sprite->setImage(file) ? sprite : nullptr;
}

void NineSliceSprite::draw(Renderer& renderer, const Transform& toWorld) {
    const Size picture = getTextureRect().size();
    const Size size = getContentSize();
    if (picture.isEmpty() || size.isEmpty()) return;

    const Rect middle = getMiddleSlice();
    const Cuts xs = cut(size.width, picture.width, middle.left(), picture.width - middle.right());
    const Cuts ys = cut(size.height, picture.height, middle.bottom(), picture.height - middle.top());
    const Material material = getMaterial(getTexture());
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect box = cell(xs.points, ys.points, column, row);
            if (box.isEmpty()) continue;
            renderer.drawQuad(material, makePartQuad(box, cell(xs.fractions, ys.fractions, column, row)), toWorld);
        }
    }
}

/// In pixels from the bottom left corner of the picture as it is seen.
Rect NineSliceSprite::getMiddleSlice() const {
    const Rect whole{Vec2(), getTextureRect().size()};
    if (!m_sliced) return whole;
    if (m_capInsets == Rect()) return Rect::centeredAt(whole.center(), whole.size() / 3);

    // Clipping to the picture keeps insets that reach past its edge from giving negative caps.
    Rect middle = m_capInsets.intersection(whole);
    if (isFlippedX()) middle.x = whole.width - middle.right();
    // The insets count down from the top, the result up from the bottom: in a height of 60, a
    // slice from 10 to 30 starts at 60 - 30 = 30. A vertical flip turns the picture over as well,
    // so the two cancel and y stays.
    if (!isFlippedY()) middle.y = whole.height - middle.top();
    return middle;
}

}  // namespace glim
